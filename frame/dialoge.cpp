/*
 * Turns a Dialogaufruf into a dialog ready to run. vorbereitet picks the member pointer by
 * aufruf.welcher and has einmal create the dialog only on the first request, then writes the
 * request's selectors into it on every call. Parameter dialogs are built on the frame's sets with
 * a callback that refreshes all windows. Display dialogs are built on option records with a
 * callback that redraws one window by number.
 */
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

// The dialog kept in `dialog`, created by `neu` on first use.
template <class Dialog, class Erzeugung>
Dialog* einmal(Dialog*& dialog, Erzeugung neu) {
    // The pointer is taken by reference, so the new dialog is stored in the Dialogsammlung member
    // and later calls return it without calling `neu`.
    if (!dialog) {
        dialog = neu();
    }
    return dialog;
}

// A parameter dialog of the frame: it edits the frame's sets and refreshes
// all windows on OK.
template <class Dialog>
Dialog* parameterdialog(Dialog*& dialog, CMainFrame& rahmen) {
    return einmal(dialog, [&rahmen] {
        // The refresh callback captures the frame by reference, and the frame is also passed as
        // the dialog's parent.
        return new Dialog(rahmen.saetze(), [&rahmen] { rahmen.alleFensterAktualisieren(); }, &rahmen);
    });
}

template <class Dialog>
Dialog* mitSatz(Dialog* dialog, const Dialogaufruf& aufruf) {
    // Written on every call, not only at creation, so a reused dialog works on the set of the
    // current request.
    dialog->satzwahl = aufruf.wahl;
    return dialog;
}

// The FM/PM dialogs also take the kind (1 = FM, 0 = PM).
template <class Dialog>
Dialog* mitArt(Dialog* dialog, const Dialogaufruf& aufruf) {
    dialog->artwahl = aufruf.artwahl;
    return mitSatz(dialog, aufruf);
}

// The display dialogs redraw only the windows whose records they changed.
template <class Dialog, class... Records>
Dialog* anzeigedialog(Dialog*& dialog, CMainFrame& rahmen, Records&... records) {
    // The outer lambda runs inside einmal before this call returns, so its by-reference captures
    // of the records are used only then. The redraw callback takes the number of the window to
    // redraw.
    return einmal(dialog, [&] {
        return new Dialog(records..., [&rahmen](int fenster) { rahmen.fensterNeuZeichnen(fenster); }, &rahmen);
    });
}

} // namespace

QDialog* Dialogsammlung::vorbereitet(const Dialogaufruf& aufruf) {
    CMainFrame& r = rahmen_;
    switch (aufruf.welcher) {
    case Dialogwahl::AmModulator: return mitSatz(parameterdialog(ampMod_, r), aufruf);
    case Dialogwahl::PmModulator: return mitArt(parameterdialog(pmmod_, r), aufruf);
    case Dialogwahl::Koeffizienten:
        // Stored before the dialog is looked up or created, so the value follows each request,
        // even on the dialog's first opening.
        koeffizientenSatzwahl = aufruf.wahl;
        return mitSatz(parameterdialog(koeffizienten_, r), aufruf);
    case Dialogwahl::BandPass: return mitSatz(parameterdialog(bandPass_, r), aufruf);
    case Dialogwahl::GaussTp: return mitSatz(parameterdialog(gaussTp_, r), aufruf);
    case Dialogwahl::PhasenVer: return mitSatz(parameterdialog(phasenVer_, r), aufruf);
    case Dialogwahl::AmDemodulator: return mitSatz(parameterdialog(ampDemod_, r), aufruf);
    case Dialogwahl::PmDemodulator: return mitArt(parameterdialog(pmDemod_, r), aufruf);
    case Dialogwahl::AusgabeZeit: {
        // Both time and spectrum dialogs are built on ausgabeoptionen, and the request's wahl goes
        // into fensterwahl instead of satzwahl.
        CAusgoptzeit* d = anzeigedialog(ausgabeZeit_, r, r.ausgabeoptionen());
        d->fensterwahl = aufruf.wahl;
        return d;
    }
    case Dialogwahl::AusgabeSpektrum: {
        CAusgoptspektrum* d = anzeigedialog(ausgabeSpektrum_, r, r.ausgabeoptionen());
        d->fensterwahl = aufruf.wahl;
        return d;
    }
    case Dialogwahl::AusgabeKomplex: return anzeigedialog(ausgabeKomplex_, r, r.komplexoptionen());
    case Dialogwahl::Ort: return anzeigedialog(ort_, r, r.komplexoptionen(), r.ortsverlaufsachsen());
    }
    // Reached for a welcher value that no case names.
    return nullptr;
}

} // namespace signalwerk
