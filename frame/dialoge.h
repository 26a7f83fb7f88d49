// The option dialogs of the program: one instance each, created when it is
// first needed (none of them is part of the first picture) and kept for the
// whole run, so that every dialog keeps its selectors between openings.
// They are children of the frame, which deletes them with itself.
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
    explicit Dialogsammlung(CMainFrame& rahmen) : rahmen_(rahmen) {}

    // The dialog of a request with its selectors set, ready to run;
    // nullptr for a dialog the program does not have.
    QDialog* vorbereitet(const Dialogaufruf& aufruf);

    // The set the coefficient dialog and the pattern signals work on
    // (1 = set 1, 0 = set 2), kept here so that it is there before the
    // dialog is first shown.
    int koeffizientenSatzwahl = 1;

private:
    CMainFrame& rahmen_;
    CAmpMod* ampMod_ = nullptr;
    CPmmod* pmmod_ = nullptr;
    CXysignal* koeffizienten_ = nullptr;
    CBandPass* bandPass_ = nullptr;
    CGaussTp* gaussTp_ = nullptr;
    CPhasenVer* phasenVer_ = nullptr;
    CAmpDemod* ampDemod_ = nullptr;
    CPmDemod* pmDemod_ = nullptr;
    CAusgoptzeit* ausgabeZeit_ = nullptr;
    CAusgoptspektrum* ausgabeSpektrum_ = nullptr;
    CAusgoptkomplex* ausgabeKomplex_ = nullptr;
    CDlgOrt* ort_ = nullptr;
};

} // namespace signalwerk
