/*
 * Sets up the "Parameterwahl" commands for both parameter sets and the six "Optionen" commands.
 * SATZAKTIONEN pairs each set-1 command id of SATZBEFEHLE with an action and, where the row shows
 * a check mark, a field getter and the value that checks it. A static_assert proves at compile
 * time that this table and SATZBEFEHLE agree. richteSatzEin walks SATZBEFEHLE once per set and
 * turns each row's id into that set's id. It registers the handler and, for rows with a field, a
 * rule that checks the row while the set's field equals the row's value. The actions change the
 * frame's Parametersatz, flag the changed stage and refresh every window.
 */
#include "frame/parameterbefehle.h"

#include <array>

#include "animation/Komplexfenster.h"
#include "core/quelle.h"
#include "core/satzteile.h"
#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "resources/befehlsids.h"
#include "resources/satzbefehle.h"

namespace signalwerk {

namespace {

Parametersatz& satz(CMainFrame& r, Satz n) { return r.saetze()[index(n)]; }


// A window counts as open only when its flag is exactly 1.
bool ortskurveOffen(CMainFrame& r) { return r.fenster().offen[index(Fensterart::Ortskurve)] == 1; }

// --- What the set commands do -----------------------------------------------

struct Satzaktion;
using Aktion = void (*)(CMainFrame&, Satz n, const Satzaktion&);
using Satzfeld = std::int32_t (*)(const Parametersatz&);

// What a row of the set commands (resources/satzbefehle.h, joined by its
// set-1 id) does for set n, and the field whose value `wert` puts the check
// mark on it (none without a field).
struct Satzaktion {
    // The key that joins this entry to a SATZBEFEHLE row: the row's `id[0]`.
    Befehlsid satz1;
    // nullptr means the row carries no check mark.
    Satzfeld feld;
    // Also the pattern that mustersignal passes on.
    std::int32_t wert;
    Aktion aktion;
    // Read only by parameterdialog. The default serves the rows that open no dialog.
    Dialogwahl dialog = Dialogwahl::Koeffizienten;
    // The FM/PM kind selector: 1 = FM, 0 = PM.
    int artwahl = 0;
};

std::int32_t quelle(const Parametersatz& s) { return s.quellenart; }
std::int32_t modulation(const Parametersatz& s) { return s.modulator.modulationsart; }
std::int32_t kanal(const Parametersatz& s) { return s.kanalart; }
std::int32_t demodulation(const Parametersatz& s) { return s.demodulator.demodulationsart; }
// Maps the on/off state to 0 or 1, so the value 1 in the table checks the "aktiv" row while the
// set is on.
std::int32_t aktiv(const Parametersatz& s) { return istAktiv(s) ? 1 : 0; }

// The source choice is 0 from here on, even if the dialog is cancelled.
void koeffizienteneingabe(CMainFrame& r, Satz n, const Satzaktion&) {
    // The coefficient dialog and the pattern commands read this selector to find their set.
    r.koeffizientenSatzwahl() = satzwahl(n);
    satz(r, n).quellenart = KOEFFIZIENTENEINGABE;
    r.zeigeDialog(Dialogwahl::Koeffizienten, satzwahl(n));
}

// The pattern goes to the set the coefficient dialog works on, which this
// command points at its own set first.
void mustersignal(CMainFrame& r, Satz n, const Satzaktion& b) {
    r.koeffizientenSatzwahl() = satzwahl(n);
    // The selector was just set from `n`, so this reaches set n itself.
    waehleMustersignal(satz(r, satzAusWahl(r.koeffizientenSatzwahl())), b.wert);
    r.alleFensterAktualisieren();
}

// The dialog stores, switches the kind and refreshes on OK itself.
void parameterdialog(CMainFrame& r, Satz n, const Satzaktion& b) {
    r.zeigeDialog(b.dialog, satzwahl(n), b.artwahl);
}

void keineModulation(CMainFrame& r, Satz n, const Satzaktion&) {
    Parametersatz& s = satz(r, n);
    s.modulator.modulationsart = KEINE_MODULATION;
    // Marks the modulator as changed for whatever reads the set next.
    s.modulator.geaendert = 1;
    // The warning comes only for an active set while the locus window is open. The change is made
    // either way.
    if (istAktiv(s) && ortskurveOffen(r)) {
        ortskurvenwarnung(&r);
    }
    r.alleFensterAktualisieren();
}

void idealerKanal(CMainFrame& r, Satz n, const Satzaktion&) {
    Parametersatz& s = satz(r, n);
    s.kanalart = IDEALER_KANAL;
    s.kanalIdealGeaendert = 1;
    r.alleFensterAktualisieren();
}

void keineDemodulation(CMainFrame& r, Satz n, const Satzaktion&) {
    Parametersatz& s = satz(r, n);
    s.demodulator.demodulationsart = KEINE_DEMODULATION;
    s.demodulator.geaendert = 1;
    r.alleFensterAktualisieren();
}

// --- Copying a set and switching it on and off -------------------------------

void kopieren(CMainFrame& r, Satz n, const Satzaktion&) {
    // For set 1 the other set is set 2, which matches the row "SATZ1_WIE_SATZ2".
    uebernimmParameter(satz(r, n), satz(r, andererSatz(n)));
    r.alleFensterAktualisieren();
}

// At least one set always stays on: the last one refuses to go.
void aktivUmschalten(CMainFrame& r, Satz n, const Satzaktion&) {
    Parametersatz& dieser = satz(r, n);
    const Parametersatz& anderer = satz(r, andererSatz(n));
    // Example: set 1 is on and set 2 is off. Switching set 1 off shows "…Parametersatzes 1 …
    // Parametersatz 2 aktivieren" and changes nothing.
    if (istAktiv(dieser) && !istAktiv(anderer)) {
        meldung(&r,
                QStringLiteral("Vor der Deaktivierung des Parametersatzes %1\nParametersatz %2 aktivieren")
                    .arg(nummer(n))
                    .arg(nummer(andererSatz(n))),
                QStringLiteral("Achtung"), Symbol::Ausrufezeichen, Knoepfe::Ok);
        return;
    }
    if (istAktiv(dieser)) {
        dieser.aktiv = 0;
    } else {
        dieser.aktiv = 1;
        // Switching on a set without modulation while the locus window is open warns, but the set
        // still goes on.
        if (ortskurveOffen(r) && dieser.modulator.modulationsart == KEINE_MODULATION) {
            ortskurvenwarnung(&r);
        }
    }
    r.alleFensterAktualisieren();
}

// The order of the entries does not matter, because aktionVon searches by id. The size must equal
// the number of command rows, or the static_assert fails.
constexpr std::array<Satzaktion, 20> SATZAKTIONEN = {{
    {SATZ1_KOEFFIZIENTEN, quelle, KOEFFIZIENTENEINGABE, koeffizienteneingabe},
    {SATZ1_MUSTERSIGNAL_1, quelle, MUSTERSIGNAL_1, mustersignal},
    {SATZ1_MUSTERSIGNAL_2, quelle, MUSTERSIGNAL_2, mustersignal},
    {SATZ1_DREIECK, quelle, DREIECKSIGNAL, mustersignal},
    {SATZ1_RAMPE, quelle, RAMPENSIGNAL, mustersignal},
    {SATZ1_TRAPEZ, quelle, TRAPEZSIGNAL, mustersignal},
    {SATZ1_KEINE_MODULATION, modulation, KEINE_MODULATION, keineModulation},
    {SATZ1_AM, modulation, AMPLITUDENMODULATION, parameterdialog, Dialogwahl::AmModulator},
    {SATZ1_FM, modulation, FREQUENZMODULATION, parameterdialog, Dialogwahl::PmModulator, 1},
    {SATZ1_PM, modulation, PHASENMODULATION, parameterdialog, Dialogwahl::PmModulator, 0},
    {SATZ1_IDEALER_KANAL, kanal, IDEALER_KANAL, idealerKanal},
    {SATZ1_BANDBEGRENZUNG, kanal, BANDBEGRENZUNG, parameterdialog, Dialogwahl::BandPass},
    {SATZ1_DAEMPFUNGSVERZERRUNG, kanal, DAEMPFUNGSVERZERRUNGEN, parameterdialog, Dialogwahl::GaussTp},
    {SATZ1_PHASENVERZERRUNG, kanal, PHASENVERZERRUNGEN, parameterdialog, Dialogwahl::PhasenVer},
    {SATZ1_KEINE_DEMODULATION, demodulation, KEINE_DEMODULATION, keineDemodulation},
    {SATZ1_AM_DEMODULATION, demodulation, AM_DEMODULATION, parameterdialog, Dialogwahl::AmDemodulator},
    {SATZ1_FM_DEMODULATION, demodulation, FM_DEMODULATION, parameterdialog, Dialogwahl::PmDemodulator, 1},
    {SATZ1_PM_DEMODULATION, demodulation, PM_DEMODULATION, parameterdialog, Dialogwahl::PmDemodulator, 0},
    {SATZ1_WIE_SATZ2, nullptr, 0, kopieren},
    {SATZ1_AKTIV, aktiv, 1, aktivUmschalten},
}};

// A linear search, constexpr so the static_assert can use it. Returns nullptr for an id not in the
// table.
constexpr const Satzaktion* aktionVon(int satz1) {
    for (const Satzaktion& a : SATZAKTIONEN) {
        if (a.satz1 == satz1) {
            return &a;
        }
    }
    return nullptr;
}

// Every command row of the table has its action, and a check mark rule
// exactly where the table gives it a check mark.
constexpr bool jedeZeileHatIhreAktion() {
    int befehle = 0;
    for (const Satzzeile& z : SATZBEFEHLE) {
        if (z.art == Satzzeilenart::Befehl) {
            const Satzaktion* a = aktionVon(z.id[0]);
            // Fails on a row without an action, and on a row whose check mark disagrees with the
            // entry having a field.
            if (a == nullptr || (a->feld != nullptr) != z.haken) {
                return false;
            }
            ++befehle;
        }
    }
    // With every row matched, an equal count leaves no entries in the table that no row uses.
    return befehle == static_cast<int>(SATZAKTIONEN.size());
}
static_assert(jedeZeileHatIhreAktion());

void richteSatzEin(CMainFrame& r, Befehlstabelle& befehle, Satz n) {
    for (const Satzzeile& z : SATZBEFEHLE) {
        if (z.art != Satzzeilenart::Befehl) {
            continue;
        }
        // The static_assert guarantees that an entry is found, so this dereference never meets
        // nullptr.
        const Satzaktion& b = *aktionVon(z.id[0]);
        // `n` is captured by value. `b` points into the constexpr table, which has static storage.
        befehle.behandle(z.idVon(nummer(n)), [&r, n, &b] { b.aktion(r, n, b); });
        if (b.feld != nullptr) {
            befehle.regel(
                z.idVon(nummer(n)), [&r, n, &b] { return Befehlszustand{true, b.feld(satz(r, n)) == b.wert}; }, true);
        }
    }
}

constexpr std::array<Befehlsid, 6> OPTIONEN = {OPTIONEN_FENSTER_1, OPTIONEN_FENSTER_2, OPTIONEN_FENSTER_3,
                                               OPTIONEN_FENSTER_4, OPTIONEN_FENSTER_5, OPTIONEN_FENSTER_6};

} // namespace

Dialogaufruf optionsdialogVon(Fensterart fenster) {
    switch (fenster) {
    case Fensterart::Zeitsignal1:
    // Zeitsignal1 gives {AusgabeZeit, 1} and Zeitsignal2 gives {AusgabeZeit, 0}. The spectrum pair
    // follows the same pattern.
    case Fensterart::Zeitsignal2: return {Dialogwahl::AusgabeZeit, fenster == Fensterart::Zeitsignal1 ? 1 : 0};
    case Fensterart::Spektrum1:
    case Fensterart::Spektrum2: return {Dialogwahl::AusgabeSpektrum, fenster == Fensterart::Spektrum1 ? 1 : 0};
    case Fensterart::Zeigerdiagramm: return {Dialogwahl::AusgabeKomplex};
    // Every other kind, such as the locus window, opens the locus dialog with both selectors at 0.
    default: return {Dialogwahl::Ort};
    }
}

void richteParameterbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    richteSatzEin(rahmen, befehle, Satz::Eins);
    richteSatzEin(rahmen, befehle, Satz::Zwei);
    // The loop index is captured by value. OPTIONEN's order is the order of the window indices
    // that fensterMitIndex maps.
    for (int fenster = 0; fenster < static_cast<int>(OPTIONEN.size()); ++fenster) {
        befehle.behandle(OPTIONEN[fenster], [&rahmen, fenster] { rahmen.optionenZeigen(fensterMitIndex(fenster)); });
    }
}

} // namespace signalwerk
