// The tests' way into the main frame: the record of the dialogs it was asked
// for, and how its modal dialogs run (a test answers them instead of a
// person). The program itself keeps both to the frame.
#pragma once

#include <functional>
#include <vector>

#include "frame/MainFrm.h"

namespace signalwerk {

class Rahmenprobe {
public:
    static std::function<void(QDialog&)>& modalAusfuehren(CMainFrame& rahmen) { return rahmen.modallauf_; }
    static const std::vector<Dialogaufruf>& dialogaufrufe(const CMainFrame& rahmen) { return rahmen.dialogaufrufe_; }
};

} // namespace signalwerk
