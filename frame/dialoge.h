// The option dialogs of the program: one instance each, created with the
// main frame and kept for the whole run, so that every dialog keeps its
// selectors between openings. They are children of the frame, which
// deletes them with itself.
#pragma once

#include "frame/parameterbefehle.h"

class QDialog;

namespace signalwerk {

class CMainFrame;
class CAmpMod;
class CPmmod;
class CXysignal;
class CAusgoptzeit;
class CAusgoptspektrum;
class CAusgoptkomplex;
class CDlgOrt;
class CBandPass;
class CGaussTp;
class CPhasenVer;
class CAmpDemod;
class CPmDemod;

class Dialogsammlung {
public:
    explicit Dialogsammlung(CMainFrame& rahmen);

    // The dialog of a request with its selectors set, ready to run;
    // nullptr for a dialog the program does not have.
    QDialog* vorbereitet(const Dialogaufruf& aufruf);

    CXysignal& koeffizienten() { return *koeffizienten_; }

private:
    CAmpMod* ampMod_;
    CPmmod* pmmod_;
    CXysignal* koeffizienten_;
    CBandPass* bandPass_;
    CGaussTp* gaussTp_;
    CPhasenVer* phasenVer_;
    CAmpDemod* ampDemod_;
    CPmDemod* pmDemod_;
    CAusgoptzeit* ausgabeZeit_;
    CAusgoptspektrum* ausgabeSpektrum_;
    CAusgoptkomplex* ausgabeKomplex_;
    CDlgOrt* ort_;
};

} // namespace signalwerk
