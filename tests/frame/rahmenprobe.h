// The tests' way into the main frame: the record of the dialogs it was asked
// for, and how its modal dialogs run (a test answers them instead of a
// person). The program itself keeps both to the frame.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "frame/MainFrm.h"

namespace signalwerk {

class Rahmenprobe {
public:
    static std::function<void(QDialog&)>& modalAusfuehren(CMainFrame& rahmen) { return rahmen.modallauf_; }
    static const std::vector<Dialogaufruf>& dialogaufrufe(const CMainFrame& rahmen) { return rahmen.dialogaufrufe_; }
    // Modal dialogs are not run; their class names are noted in `dialoge`.
    static void dialogeMerken(CMainFrame& rahmen, std::vector<QString>& dialoge) {
        modalAusfuehren(rahmen) = [&dialoge](QDialog& d) { dialoge.push_back(d.metaObject()->className()); };
    }
};

} // namespace signalwerk
