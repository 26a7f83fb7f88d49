#include "frame/dialoge.h"

#include "dialogs/AmpDemod.h"
#include "dialogs/AmpMod.h"
#include "dialogs/Ausgoptkomplex.h"
#include "dialogs/Ausgoptspektrum.h"
#include "dialogs/Ausgoptzeit.h"
#include "dialogs/BandPass.h"
#include "dialogs/DlgOrt.h"
#include "dialogs/GaussTp.h"
#include "dialogs/PhasenVer.h"
#include "dialogs/PmDemod.h"
#include "dialogs/Pmmod.h"
#include "dialogs/Xysignal_1.h"
#include "frame/MainFrm.h"

namespace signalwerk {

namespace {

// A parameter dialog of the frame: it edits the frame's sets and refreshes
// all windows on OK.
template <class Dialog>
Dialog* parameterdialog(CMainFrame& rahmen) {
    return new Dialog(rahmen.saetze(), [&rahmen] { rahmen.alleFensterAktualisieren(); }, &rahmen);
}

template <class Dialog>
Dialog* mitSatz(Dialog* dialog, const Dialogaufruf& aufruf) {
    dialog->satzwahl = aufruf.wahl;
    return dialog;
}

// The FM/PM dialogs also take the kind (1 = FM, 0 = PM).
template <class Dialog>
Dialog* mitArt(Dialog* dialog, const Dialogaufruf& aufruf) {
    dialog->artwahl = aufruf.artwahl;
    return mitSatz(dialog, aufruf);
}

} // namespace

Dialogsammlung::Dialogsammlung(CMainFrame& rahmen)
    : ampMod_(parameterdialog<CAmpMod>(rahmen)),
      pmmod_(parameterdialog<CPmmod>(rahmen)),
      koeffizienten_(parameterdialog<CXysignal>(rahmen)),
      bandPass_(parameterdialog<CBandPass>(rahmen)),
      gaussTp_(parameterdialog<CGaussTp>(rahmen)),
      phasenVer_(parameterdialog<CPhasenVer>(rahmen)),
      ampDemod_(parameterdialog<CAmpDemod>(rahmen)),
      pmDemod_(parameterdialog<CPmDemod>(rahmen)) {
    // The display dialogs redraw only the windows whose records they changed.
    auto neuZeichnen = [&rahmen](int fenster) { rahmen.fensterNeuZeichnen(fenster); };
    ausgabeZeit_ = new CAusgoptzeit(rahmen.ausgabeoptionen(), neuZeichnen, &rahmen);
    ausgabeSpektrum_ = new CAusgoptspektrum(rahmen.ausgabeoptionen(), neuZeichnen, &rahmen);
    ausgabeKomplex_ = new CAusgoptkomplex(rahmen.komplexoptionen(), neuZeichnen, &rahmen);
    ort_ = new CDlgOrt(rahmen.komplexoptionen(), rahmen.ortsverlaufsachsen(), neuZeichnen, &rahmen);
}

QDialog* Dialogsammlung::vorbereitet(const Dialogaufruf& aufruf) {
    switch (aufruf.welcher) {
    case Dialogwahl::AmModulator: return mitSatz(ampMod_, aufruf);
    case Dialogwahl::PmModulator: return mitArt(pmmod_, aufruf);
    case Dialogwahl::Koeffizienten: return mitSatz(koeffizienten_, aufruf);
    case Dialogwahl::BandPass: return mitSatz(bandPass_, aufruf);
    case Dialogwahl::GaussTp: return mitSatz(gaussTp_, aufruf);
    case Dialogwahl::PhasenVer: return mitSatz(phasenVer_, aufruf);
    case Dialogwahl::AmDemodulator: return mitSatz(ampDemod_, aufruf);
    case Dialogwahl::PmDemodulator: return mitArt(pmDemod_, aufruf);
    case Dialogwahl::AusgabeZeit: ausgabeZeit_->fensterwahl = aufruf.wahl; return ausgabeZeit_;
    case Dialogwahl::AusgabeSpektrum: ausgabeSpektrum_->fensterwahl = aufruf.wahl; return ausgabeSpektrum_;
    case Dialogwahl::AusgabeKomplex: return ausgabeKomplex_;
    case Dialogwahl::Ort: return ort_;
    }
}

} // namespace signalwerk
