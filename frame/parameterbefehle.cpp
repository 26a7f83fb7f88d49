#include "frame/parameterbefehle.h"

#include <array>

#include "animation/Komplexfenster.h"
#include "core/quelle.h"
#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "resources/befehlsids.h"

namespace signalwerk {

namespace {

constexpr int ORTSKURVE = 5; // window 6 in the window table

Parametersatz& satz(CMainFrame& r, int n) { return r.saetze()[n - 1]; }

// The dialogs' set selector: 1 names set 1, 0 names set 2.
int satzwahl(int n) { return n == 1 ? 1 : 0; }


bool ortskurveOffen(CMainFrame& r) { return r.fenster().offen[ORTSKURVE] == 1; }

// --- The choices of a set: source, modulator, channel, demodulator ---------

struct Wahlbefehl;
using Wahlaktion = void (*)(CMainFrame&, int n, const Wahlbefehl&);
using Wahlfeld = std::int32_t (*)(const Parametersatz&);

// One choice for both sets: its ids, the field whose value `wert` puts the
// check mark on it, and what choosing it does.
struct Wahlbefehl {
    Befehlsid satz1, satz2;
    Wahlfeld feld;
    std::int32_t wert;
    Wahlaktion aktion;
    Dialogwahl dialog = Dialogwahl::Koeffizienten;
    int artwahl = 0;
};

std::int32_t quelle(const Parametersatz& s) { return s.quellenart; }
std::int32_t modulation(const Parametersatz& s) { return s.modulator.modulationsart; }
std::int32_t kanal(const Parametersatz& s) { return s.kanalart; }
std::int32_t demodulation(const Parametersatz& s) { return s.demodulator.demodulationsart; }

// The source choice is 0 from here on, even if the dialog is cancelled.
void koeffizienteneingabe(CMainFrame& r, int n, const Wahlbefehl&) {
    r.koeffizientenSatzwahl() = satzwahl(n);
    satz(r, n).quellenart = KOEFFIZIENTENEINGABE;
    r.zeigeDialog(Dialogwahl::Koeffizienten, satzwahl(n));
}

// The pattern goes to the set the coefficient dialog works on, which this
// command points at its own set first.
void mustersignal(CMainFrame& r, int n, const Wahlbefehl& b) {
    r.koeffizientenSatzwahl() = satzwahl(n);
    waehleMustersignal(satz(r, r.koeffizientenSatzwahl() == 1 ? 1 : 2), b.wert);
    r.alleFensterAktualisieren();
}

// The dialog stores, switches the kind and refreshes on OK itself.
void parameterdialog(CMainFrame& r, int n, const Wahlbefehl& b) { r.zeigeDialog(b.dialog, satzwahl(n), b.artwahl); }

void keineModulation(CMainFrame& r, int n, const Wahlbefehl&) {
    Parametersatz& s = satz(r, n);
    s.modulator.modulationsart = KEINE_MODULATION;
    s.modulator.geaendert = 1;
    if (istAktiv(s) && ortskurveOffen(r)) {
        ortskurvenwarnung(&r);
    }
    r.alleFensterAktualisieren();
}

void idealerKanal(CMainFrame& r, int n, const Wahlbefehl&) {
    Parametersatz& s = satz(r, n);
    s.kanalart = IDEALER_KANAL;
    s.kanalIdealGeaendert = 1;
    r.alleFensterAktualisieren();
}

void keineDemodulation(CMainFrame& r, int n, const Wahlbefehl&) {
    Parametersatz& s = satz(r, n);
    s.demodulator.demodulationsart = KEINE_DEMODULATION;
    s.demodulator.geaendert = 1;
    r.alleFensterAktualisieren();
}

const std::array<Wahlbefehl, 18> WAHLBEFEHLE = {{
    {SATZ1_KOEFFIZIENTEN, SATZ2_KOEFFIZIENTEN, quelle, KOEFFIZIENTENEINGABE, koeffizienteneingabe},
    {SATZ1_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_1, quelle, MUSTERSIGNAL_1, mustersignal},
    {SATZ1_MUSTERSIGNAL_2, SATZ2_MUSTERSIGNAL_2, quelle, MUSTERSIGNAL_2, mustersignal},
    {SATZ1_DREIECK, SATZ2_DREIECK, quelle, DREIECKSIGNAL, mustersignal},
    {SATZ1_RAMPE, SATZ2_RAMPE, quelle, RAMPENSIGNAL, mustersignal},
    {SATZ1_TRAPEZ, SATZ2_TRAPEZ, quelle, TRAPEZSIGNAL, mustersignal},
    {SATZ1_KEINE_MODULATION, SATZ2_KEINE_MODULATION, modulation, KEINE_MODULATION, keineModulation},
    {SATZ1_AM, SATZ2_AM, modulation, AMPLITUDENMODULATION, parameterdialog, Dialogwahl::AmModulator},
    {SATZ1_FM, SATZ2_FM, modulation, FREQUENZMODULATION, parameterdialog, Dialogwahl::PmModulator, 1},
    {SATZ1_PM, SATZ2_PM, modulation, PHASENMODULATION, parameterdialog, Dialogwahl::PmModulator, 0},
    {SATZ1_IDEALER_KANAL, SATZ2_IDEALER_KANAL, kanal, IDEALER_KANAL, idealerKanal},
    {SATZ1_BANDBEGRENZUNG, SATZ2_BANDBEGRENZUNG, kanal, BANDBEGRENZUNG, parameterdialog, Dialogwahl::BandPass},
    {SATZ1_DAEMPFUNGSVERZERRUNG, SATZ2_DAEMPFUNGSVERZERRUNG, kanal, DAEMPFUNGSVERZERRUNGEN, parameterdialog,
     Dialogwahl::GaussTp},
    {SATZ1_PHASENVERZERRUNG, SATZ2_PHASENVERZERRUNG, kanal, PHASENVERZERRUNGEN, parameterdialog,
     Dialogwahl::PhasenVer},
    {SATZ1_KEINE_DEMODULATION, SATZ2_KEINE_DEMODULATION, demodulation, KEINE_DEMODULATION, keineDemodulation},
    {SATZ1_AM_DEMODULATION, SATZ2_AM_DEMODULATION, demodulation, AM_DEMODULATION, parameterdialog,
     Dialogwahl::AmDemodulator},
    {SATZ1_FM_DEMODULATION, SATZ2_FM_DEMODULATION, demodulation, FM_DEMODULATION, parameterdialog,
     Dialogwahl::PmDemodulator, 1},
    {SATZ1_PM_DEMODULATION, SATZ2_PM_DEMODULATION, demodulation, PM_DEMODULATION, parameterdialog,
     Dialogwahl::PmDemodulator, 0},
}};

// --- Copying a set and switching it on and off -------------------------------

// Every parameter record of `quelle`, but neither whether the set is on nor
// its computed buffers; with every flag raised, the next paint recomputes
// them.
void uebernimmParameter(Parametersatz& ziel, const Parametersatz& quelle) {
    ziel.koeffizienten = quelle.koeffizienten;
    ziel.quellenart = quelle.quellenart;
    ziel.amModulator = quelle.amModulator;
    ziel.modulator = quelle.modulator;
    ziel.pmModulator = quelle.pmModulator;
    ziel.fmModulator = quelle.fmModulator;
    ziel.kanalart = quelle.kanalart;
    ziel.bandbegrenzung = quelle.bandbegrenzung;
    ziel.gaussbandpass = quelle.gaussbandpass;
    ziel.phasenverzerrung.grenzfrequenz = quelle.phasenverzerrung.grenzfrequenz;
    ziel.amDemodulator = quelle.amDemodulator;
    ziel.demodulator = quelle.demodulator;
    ziel.fmDemodulator = quelle.fmDemodulator;
    ziel.pmDemodulator = quelle.pmDemodulator;
    alleFlagsSetzen(ziel);
}

// At least one set always stays on: the last one refuses to go.
void aktivUmschalten(CMainFrame& r, int n) {
    Parametersatz& dieser = satz(r, n);
    const Parametersatz& anderer = satz(r, 3 - n);
    if (istAktiv(dieser) && !istAktiv(anderer)) {
        meldung(&r,
                QStringLiteral("Vor der Deaktivierung des Parametersatzes %1\nParametersatz %2 aktivieren")
                    .arg(n)
                    .arg(3 - n),
                QStringLiteral("Achtung"), Symbol::Ausrufezeichen, Knoepfe::Ok);
        return;
    }
    if (istAktiv(dieser)) {
        dieser.aktiv = 0;
    } else {
        dieser.aktiv = 1;
        if (ortskurveOffen(r) && dieser.modulator.modulationsart == KEINE_MODULATION) {
            ortskurvenwarnung(&r);
        }
    }
    r.alleFensterAktualisieren();
}

void richteSatzEin(CMainFrame& r, Befehlstabelle& befehle, int n) {
    const auto id = [n](Befehlsid satz1, Befehlsid satz2) { return n == 1 ? satz1 : satz2; };
    for (const Wahlbefehl& b : WAHLBEFEHLE) {
        befehle.behandle(id(b.satz1, b.satz2), [&r, n, &b] { b.aktion(r, n, b); });
        befehle.regel(
            id(b.satz1, b.satz2), [&r, n, &b] { return Befehlszustand{true, b.feld(satz(r, n)) == b.wert}; }, true);
    }
    befehle.behandle(id(SATZ1_WIE_SATZ2, SATZ2_WIE_SATZ1), [&r, n] {
        uebernimmParameter(satz(r, n), satz(r, 3 - n));
        r.alleFensterAktualisieren();
    });
    befehle.behandle(id(SATZ1_AKTIV, SATZ2_AKTIV), [&r, n] { aktivUmschalten(r, n); });
    befehle.regel(id(SATZ1_AKTIV, SATZ2_AKTIV), [&r, n] { return Befehlszustand{true, istAktiv(satz(r, n))}; }, true);
}

constexpr std::array<Befehlsid, 6> OPTIONEN = {OPTIONEN_FENSTER_1, OPTIONEN_FENSTER_2, OPTIONEN_FENSTER_3,
                                               OPTIONEN_FENSTER_4, OPTIONEN_FENSTER_5, OPTIONEN_FENSTER_6};

} // namespace

Dialogaufruf optionsdialogVon(int fenster) {
    switch (fenster) {
    case 0:
    case 1: return {Dialogwahl::AusgabeZeit, fenster == 0 ? 1 : 0};
    case 2:
    case 3: return {Dialogwahl::AusgabeSpektrum, fenster == 2 ? 1 : 0};
    case 4: return {Dialogwahl::AusgabeKomplex};
    default: return {Dialogwahl::Ort};
    }
}

void richteParameterbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    richteSatzEin(rahmen, befehle, 1);
    richteSatzEin(rahmen, befehle, 2);
    for (int fenster = 0; fenster < static_cast<int>(OPTIONEN.size()); ++fenster) {
        befehle.behandle(OPTIONEN[fenster], [&rahmen, fenster] { rahmen.optionenZeigen(fenster); });
    }
}

} // namespace signalwerk
