#include "dialogs/layout/parameteruebersicht.h"

namespace signalwerk {

namespace {

// Collects the texts of one set in its own columns and colour.
class Spalte {
public:
    Spalte(std::vector<Uebersichtstext>& texte, Satz satz)
        : texte_(texte), satz_(satz), spalten_(uebersichtsspalten(satz)) {}

    void ueberschrift(int y, std::string text) { setze(spalten_.ueberschrift, y, std::move(text)); }
    void beschreibung(int y, std::string text) { setze(spalten_.beschreibung, y, std::move(text)); }

    // A row: label, value and, where there is one, unit.
    void zeile(int y, std::string bezeichnung, std::string wert, std::string einheit = {}) {
        setze(spalten_.beschreibung, y, std::move(bezeichnung));
        setze(spalten_.wert, y, std::move(wert));
        if (!einheit.empty()) {
            setze(spalten_.einheit, y, std::move(einheit), true);
        }
    }

private:
    void setze(int x, int y, std::string text, bool einheit = false) {
        texte_.push_back({x, y, std::move(text), satz_, einheit});
    }

    std::vector<Uebersichtstext>& texte_;
    Satz satz_;
    Uebersichtsspalten spalten_;
};

void eingangssignal(Spalte& spalte, const Parametersatz& p) {
    spalte.ueberschrift(50, "Eingangssignal ");
    switch (p.quellenart) {
    case MUSTERSIGNAL_1:
        spalte.beschreibung(70, "Mustersignal 1");
        return;
    case MUSTERSIGNAL_2:
        spalte.beschreibung(70, "Mustersignal 2");
        return;
    case DREIECKSIGNAL:
        spalte.beschreibung(70, "Dreiecksignal");
        return;
    case RAMPENSIGNAL:
        spalte.beschreibung(70, "Rampensignal");
        return;
    case TRAPEZSIGNAL:
        spalte.beschreibung(70, "Trapezsignal");
        return;
    case KOEFFIZIENTENEINGABE:
        break;
    default:
        return; // an unknown source choice has no description
    }

    // Harmonic oscillations (f > 0, A > 0) and direct components (f = 0,
    // A > 0). Oscillations of amplitude 0 contribute nothing; negative or
    // NaN values count as neither.
    const Koeffizientensatz& k = p.koeffizienten;
    int schwingungen = 0;
    int gleichanteile = 0;
    int erste = -1;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const float a = k.amplitude[n];
        const float f = k.frequenz[n];
        if (f > 0 && a > 0) {
            if (schwingungen++ == 0) {
                erste = n;
            }
        } else if (f == 0 && a > 0) {
            ++gleichanteile;
        }
    }

    if (schwingungen == 1) {
        spalte.beschreibung(70, "harmonische Schwingung");
        spalte.zeile(90, "Amplitude : ", festkomma(k.amplitude[erste], 1, 1), "V");
        spalte.zeile(110, "Frequenz : ", festkomma(k.frequenz[erste], 2, 0), "kHz");
        // The phase as the coefficient dialog shows it: the stored one
        // negated. 0 - x rather than -x, so that a zero phase reads " 0"
        // and not "-0".
        spalte.zeile(130, "Phase : ", festkomma(0.0F - k.phase[erste], 2, 0), "Grad");
    } else if (schwingungen >= 2) {
        spalte.beschreibung(70, "beliebiges Signal");
    } else if (gleichanteile >= 1) {
        // One or several direct components add up to a constant.
        spalte.beschreibung(70, "konstantes Eingangssignal");
    } else {
        spalte.beschreibung(70, "kein Eingangssignal");
    }
}

void modulator(Spalte& spalte, const Modulatorsatz& m) {
    spalte.ueberschrift(170, "Modulator ");
    switch (m.modulationsart) {
    case KEINE_MODULATION:
        spalte.beschreibung(190, "keine Modulation");
        return;
    case AMPLITUDENMODULATION:
        // The band edges are not shown; a band-pass ending at the carrier
        // keeps the lower sideband.
        spalte.beschreibung(190, m.esb == 0                           ? "ZSB-AM"
                                 : m.traegerfrequenz == m.bandpassBis ? "USB-AM"
                                                                      : "OSB-AM");
        spalte.zeile(210, "Gleichanteil : ", festkomma(m.konstante, 2, 0), "V");
        break;
    case FREQUENZMODULATION:
        spalte.beschreibung(190, m.realerModulator == 0 ? "ideale Frequenzmodulation" : "reale Frequenzmodulation");
        spalte.zeile(210, "Modulatorkonstante : ", festkomma(m.konstante, 2, 0), "kHz/V");
        break;
    case PHASENMODULATION:
        spalte.beschreibung(190, m.realerModulator == 0 ? "ideale Phasenmodulation" : "reale Phasenmodulation");
        spalte.zeile(210, "Modulatorkonstante : ", festkomma(m.konstante, 2, 0), "1/V");
        break;
    default:
        return; // an unknown kind has neither description nor rows
    }
    spalte.zeile(230, "Trägerfrequenz :", festkomma(m.traegerfrequenz, 2, 1), "kHz");
    spalte.zeile(250, "Trägerphase :", ganzzahl(m.traegerphase), "Grad");
}

void kanal(Spalte& spalte, const Parametersatz& p) {
    spalte.ueberschrift(290, "Kanalmodell");
    switch (p.kanalart) {
    case IDEALER_KANAL:
        spalte.beschreibung(310, "idealer Kanal");
        break;
    case BANDBEGRENZUNG:
        spalte.beschreibung(310, "Bandbegrenzung");
        spalte.zeile(330, "Mittenfrequenz : ", festkomma(p.bandbegrenzung.mittenfrequenz, 3, 1), "kHz");
        spalte.zeile(350, "Bandbreite : ", festkomma(p.bandbegrenzung.bandbreite, 3, 1), "kHz");
        break;
    case DAEMPFUNGSVERZERRUNGEN:
        spalte.beschreibung(310, "Gaußbandpaß");
        spalte.zeile(330, "Mittenfrequenz : ", festkomma(p.gaussbandpass.mittenfrequenz, 3, 1), "kHz");
        spalte.zeile(350, "Bandbreite : ", festkomma(p.gaussbandpass.bandbreite, 3, 1), "kHz");
        break;
    case PHASENVERZERRUNGEN:
        spalte.beschreibung(310, "Phasenverzerrungen");
        spalte.zeile(330, "Grenzfrequenz : ", festkomma(p.phasenverzerrung.grenzfrequenz, 3, 1), "kHz");
        break;
    default:
        break; // an unknown channel has neither description nor rows
    }
}

void demodulator(Spalte& spalte, const Demodulatorsatz& d) {
    spalte.ueberschrift(390, "Demodulator");
    // Whether the local carrier's offsets are shown: the mixing demodulators.
    bool mitTraegerabweichung = false;
    bool mitZeitkonstante = false;
    switch (d.demodulationsart) {
    case KEINE_DEMODULATION:
        spalte.beschreibung(410, "keine Demodulation");
        return;
    case AM_DEMODULATION:
        spalte.beschreibung(410, d.synchron != 0                       ? "Synchrondemodulator"
                                 : d.realerHuellkurvendemodulator != 0 ? "realer Hüllkurvendemodulator"
                                                                       : "idealer Hüllkurvendemodulator");
        mitTraegerabweichung = d.synchron != 0;
        mitZeitkonstante = d.synchron == 0 && d.realerHuellkurvendemodulator == 1;
        break;
    case FM_DEMODULATION:
        spalte.beschreibung(410, d.synchron == 0 ? "idealer Frequenzdemodulator" : "realer Frequenzdemodulator");
        mitTraegerabweichung = d.synchron == 1;
        break;
    case PM_DEMODULATION:
        spalte.beschreibung(410, d.synchron == 0 ? "idealer Phasendemodulator" : "realer Phasendemodulator");
        mitTraegerabweichung = d.synchron == 1;
        break;
    default:
        return; // an unknown kind has neither description nor rows
    }
    spalte.zeile(430, "untere Bandgrenze", festkomma(d.untereBandgrenze, 3, 1), "kHz");
    spalte.zeile(450, "obere Bandgrenze", festkomma(d.obereBandgrenze, 3, 1), "kHz");
    spalte.zeile(470, "Verstärkungfaktor : ", festkomma(d.verstaerkungsfaktor, 3, 1));
    if (mitZeitkonstante) {
        spalte.zeile(490, "Zeitkonstante : ", festkomma(d.zeitkonstante, 3, 2));
    }
    if (mitTraegerabweichung) {
        spalte.zeile(490, "Frequenzabweichung : ", festkomma(d.frequenzabweichung, 3, 1), "kHz");
        spalte.zeile(510, "Phasenabweichung : ", ganzzahl(d.phasenabweichung), "Grad");
    }
}

void satzBeschreiben(std::vector<Uebersichtstext>& texte, const Parametersatz& p, Satz satz) {
    if (!istAktiv(p)) {
        return;
    }
    Spalte spalte(texte, satz);
    spalte.ueberschrift(20, "Parametersatz " + std::to_string(nummer(satz)));
    eingangssignal(spalte, p);
    modulator(spalte, p.modulator);
    kanal(spalte, p);
    demodulator(spalte, p.demodulator);
}

} // namespace

std::vector<Uebersichtstext> uebersichtstexte(const Parametersatz& satz1, const Parametersatz& satz2) {
    std::vector<Uebersichtstext> texte;
    satzBeschreiben(texte, satz1, Satz::Eins);
    satzBeschreiben(texte, satz2, Satz::Zwei);
    return texte;
}

std::vector<Uebersichtstext> uebersichtstexte(const Parametersaetze& saetze) {
    return uebersichtstexte(saetze[0], saetze[1]);
}

} // namespace signalwerk
