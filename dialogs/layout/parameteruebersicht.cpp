/*
 * Turns two parameter sets into positioned texts for the parameter overview. For each active set,
 * a Spalte collects a heading, descriptions and label/value/unit rows at fixed y positions in that
 * set's own columns. The sections run from top to bottom: the set heading at 20, the input signal
 * from 50, the modulator from 170, the channel from 290 and the demodulator from 390. Labels and
 * units are translatable source texts of one context; values are formatted numbers that stay
 * untranslated. An inactive set adds nothing, and set 1's texts always precede set 2's.
 */
#include "dialogs/layout/parameteruebersicht.h"

namespace signalwerk {

namespace {

// Same text as the context named in every QT_TRANSLATE_NOOP below, so the marked texts and the
// context they are looked up under agree.
constexpr const char* KONTEXT = "Parameteruebersicht";

// Pairs a marked text with the overview's context.
Quelltext ue(const char* text) { return {KONTEXT, text}; }

// Collects the texts of one set in its own columns and colour.
class Spalte {
public:
    Spalte(std::vector<Uebersichtstext>& texte, Satz satz)
        : texte_(texte), satz_(satz), spalten_(uebersichtsspalten(satz)) {}

    void ueberschrift(int y, Bildschirmtext text) { setze(spalten_.ueberschrift, y, std::move(text)); }
    void beschreibung(int y, Bildschirmtext text) { setze(spalten_.beschreibung, y, std::move(text)); }

    // A row: label, value and, where there is one, unit.
    void zeile(int y, Quelltext bezeichnung, std::string wert, Quelltext einheit = {}) {
        // The label sits in the description column, on the same y as its value.
        setze(spalten_.beschreibung, y, bezeichnung);
        // Numbers are shown as formatted and never go through translation.
        setze(spalten_.wert, y, unuebersetzt(std::move(wert)));
        // A unit with empty text adds nothing, leaving the unit column free in that row.
        if (*einheit.text != '\0') {
            setze(spalten_.einheit, y, einheit, true);
        }
    }

private:
    void setze(int x, int y, Bildschirmtext text, bool einheit = false) {
        // Each text carries its set, for the colour, and whether it is a unit.
        texte_.push_back({x, y, std::move(text), satz_, einheit});
    }

    std::vector<Uebersichtstext>& texte_;
    Satz satz_;
    Uebersichtsspalten spalten_;
};

void eingangssignal(Spalte& spalte, const Parametersatz& p) {
    spalte.ueberschrift(50, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Eingangssignal ")));
    // A pattern source is fully described by its name, with no rows beneath it.
    switch (p.quellenart) {
    case MUSTERSIGNAL_1:
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Mustersignal 1")));
        return;
    case MUSTERSIGNAL_2:
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Mustersignal 2")));
        return;
    case DREIECKSIGNAL:
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Dreiecksignal")));
        return;
    case RAMPENSIGNAL:
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Rampensignal")));
        return;
    case TRAPEZSIGNAL:
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Trapezsignal")));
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
    // Counts over all KOEFFIZIENTEN entries. For example, amplitudes {2, 0, 1} with frequencies
    // {5, 3, 0} give one oscillation (entry 0), skip entry 1 and count entry 2 as a direct
    // component.
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const float a = k.amplitude[n];
        const float f = k.frequenz[n];
        if (f > 0 && a > 0) {
            // The post-increment records `erste` only for the first oscillation found.
            if (schwingungen++ == 0) {
                erste = n;
            }
        } else if (f == 0 && a > 0) {
            ++gleichanteile;
        }
    }

    // Exactly one oscillation: `erste` was set in the loop, and its values fill the three rows.
    // Any direct components beside it are not mentioned.
    if (schwingungen == 1) {
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "harmonische Schwingung")));
        spalte.zeile(90, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Amplitude : ")), festkomma(k.amplitude[erste], 1, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "V")));
        spalte.zeile(110, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Frequenz : ")), festkomma(k.frequenz[erste], 2, 0), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        // The phase as the coefficient dialog shows it: the stored one
        // negated. 0 - x rather than -x, so that a zero phase reads " 0"
        // and not "-0".
        spalte.zeile(130, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Phase : ")), festkomma(0.0F - k.phase[erste], 2, 0), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Grad")));
    } else if (schwingungen >= 2) {
        // Two or more oscillations get a generic description without rows.
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "beliebiges Signal")));
    } else if (gleichanteile >= 1) {
        // One or several direct components add up to a constant.
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "konstantes Eingangssignal")));
    } else {
        spalte.beschreibung(70, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kein Eingangssignal")));
    }
}

void modulator(Spalte& spalte, const Modulatorsatz& m) {
    // The heading appears for every modulator kind, known or not.
    spalte.ueberschrift(170, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Modulator ")));
    switch (m.modulationsart) {
    case KEINE_MODULATION:
        spalte.beschreibung(190, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "keine Modulation")));
        return;
    case AMPLITUDENMODULATION:
        // The band edges are not shown; a band-pass ending at the carrier
        // keeps the lower sideband.
        spalte.beschreibung(190, m.esb == 0                           ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "ZSB-AM"))
                                 : m.traegerfrequenz == m.bandpassBis ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "USB-AM"))
                                                                      : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "OSB-AM")));
        spalte.zeile(210, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Gleichanteil : ")), festkomma(m.konstante, 2, 0), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "V")));
        break;
    case FREQUENZMODULATION:
        spalte.beschreibung(190, m.realerModulator == 0 ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "ideale Frequenzmodulation")) : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "reale Frequenzmodulation")));
        // FM and PM share the constant row and differ only in its unit.
        spalte.zeile(210, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Modulatorkonstante : ")), festkomma(m.konstante, 2, 0), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz/V")));
        break;
    case PHASENMODULATION:
        spalte.beschreibung(190, m.realerModulator == 0 ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "ideale Phasenmodulation")) : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "reale Phasenmodulation")));
        spalte.zeile(210, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Modulatorkonstante : ")), festkomma(m.konstante, 2, 0), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "1/V")));
        break;
    default:
        return; // an unknown kind has neither description nor rows
    }
    // The carrier rows are reached by AM, FM and PM only; the other kinds have returned above.
    spalte.zeile(230, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Trägerfrequenz :")), festkomma(m.traegerfrequenz, 2, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
    spalte.zeile(250, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Trägerphase :")), ganzzahl(m.traegerphase), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Grad")));
}

void kanal(Spalte& spalte, const Parametersatz& p) {
    // The heading stays even for an unknown channel kind.
    spalte.ueberschrift(290, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Kanalmodell")));
    switch (p.kanalart) {
    case IDEALER_KANAL:
        spalte.beschreibung(310, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "idealer Kanal")));
        break;
    case BANDBEGRENZUNG:
        spalte.beschreibung(310, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Bandbegrenzung")));
        // Each channel kind reads the record of its own kind, here the band limitation's, below
        // the Gaussian one's.
        spalte.zeile(330, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Mittenfrequenz : ")), festkomma(p.bandbegrenzung.mittenfrequenz, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        spalte.zeile(350, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Bandbreite : ")), festkomma(p.bandbegrenzung.bandbreite, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        break;
    case DAEMPFUNGSVERZERRUNGEN:
        spalte.beschreibung(310, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Gaußbandpaß")));
        spalte.zeile(330, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Mittenfrequenz : ")), festkomma(p.gaussbandpass.mittenfrequenz, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        spalte.zeile(350, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Bandbreite : ")), festkomma(p.gaussbandpass.bandbreite, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        break;
    case PHASENVERZERRUNGEN:
        spalte.beschreibung(310, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Phasenverzerrungen")));
        spalte.zeile(330, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Grenzfrequenz : ")), festkomma(p.phasenverzerrung.grenzfrequenz, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        break;
    default:
        break; // an unknown channel has neither description nor rows
    }
}

void demodulator(Spalte& spalte, const Demodulatorsatz& d) {
    spalte.ueberschrift(390, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Demodulator")));
    // Whether the local carrier's offsets are shown: the mixing demodulators.
    bool mitTraegerabweichung = false;
    // The time constant is shown only for the real envelope demodulator.
    bool mitZeitkonstante = false;
    switch (d.demodulationsart) {
    case KEINE_DEMODULATION:
        spalte.beschreibung(410, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "keine Demodulation")));
        return;
    case AM_DEMODULATION:
        // synchron takes precedence: synchron 1 with the real-envelope flag 1 still reads
        // "Synchrondemodulator".
        spalte.beschreibung(410, d.synchron != 0                       ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Synchrondemodulator"))
                                 : d.realerHuellkurvendemodulator != 0 ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "realer Hüllkurvendemodulator"))
                                                                       : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "idealer Hüllkurvendemodulator")));
        mitTraegerabweichung = d.synchron != 0;
        // Exactly 1 is needed here. Since this also requires synchron 0, it never holds together
        // with mitTraegerabweichung.
        mitZeitkonstante = d.synchron == 0 && d.realerHuellkurvendemodulator == 1;
        break;
    case FM_DEMODULATION:
        spalte.beschreibung(410, d.synchron == 0 ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "idealer Frequenzdemodulator")) : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "realer Frequenzdemodulator")));
        // The offsets only for synchron exactly 1, although the description treats any nonzero
        // value as real.
        mitTraegerabweichung = d.synchron == 1;
        break;
    case PM_DEMODULATION:
        spalte.beschreibung(410, d.synchron == 0 ? ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "idealer Phasendemodulator")) : ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "realer Phasendemodulator")));
        mitTraegerabweichung = d.synchron == 1;
        break;
    default:
        return; // an unknown kind has neither description nor rows
    }
    // The band and gain rows appear for every known demodulation kind.
    spalte.zeile(430, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "untere Bandgrenze")), festkomma(d.untereBandgrenze, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
    spalte.zeile(450, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "obere Bandgrenze")), festkomma(d.obereBandgrenze, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
    // The gain factor has no unit, so its row leaves the unit column empty.
    spalte.zeile(470, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Verstärkungfaktor : ")), festkomma(d.verstaerkungsfaktor, 3, 1));
    if (mitZeitkonstante) {
        // Shares y 490 with the frequency offset; the two flags never hold together, so the rows
        // do not overlap.
        spalte.zeile(490, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Zeitkonstante : ")), festkomma(d.zeitkonstante, 3, 2));
    }
    if (mitTraegerabweichung) {
        spalte.zeile(490, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Frequenzabweichung : ")), festkomma(d.frequenzabweichung, 3, 1), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "kHz")));
        spalte.zeile(510, ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Phasenabweichung : ")), ganzzahl(d.phasenabweichung), ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Grad")));
    }
}

void satzBeschreiben(std::vector<Uebersichtstext>& texte, const Parametersatz& p, Satz satz) {
    // An inactive set yields no texts, not even its heading.
    if (!istAktiv(p)) {
        return;
    }
    Spalte spalte(texte, satz);
    Bildschirmtext kopf;
    // %1 becomes the set's number, 1 or 2.
    kopf.anhaengen(ue(QT_TRANSLATE_NOOP("Parameteruebersicht", "Parametersatz %1")), {std::to_string(nummer(satz))});
    spalte.ueberschrift(20, std::move(kopf));
    eingangssignal(spalte, p);
    // The modulator and demodulator sections read the active records, not the stored ones of each
    // kind.
    modulator(spalte, p.modulator);
    kanal(spalte, p);
    demodulator(spalte, p.demodulator);
}

} // namespace

std::vector<Uebersichtstext> uebersichtstexte(const Parametersatz& satz1, const Parametersatz& satz2) {
    std::vector<Uebersichtstext> texte;
    // Set 1 is described first, so its texts come first in the result.
    satzBeschreiben(texte, satz1, Satz::Eins);
    satzBeschreiben(texte, satz2, Satz::Zwei);
    return texte;
}

std::vector<Uebersichtstext> uebersichtstexte(const Parametersaetze& saetze) {
    // Index 0 holds set 1 and index 1 set 2.
    return uebersichtstexte(saetze[0], saetze[1]);
}

} // namespace signalwerk
