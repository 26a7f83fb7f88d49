/*
 * Builds the tables of numbers the time and spectrum windows show, and writes them as CSV text.
 * zeitsignalDaten and spektrumDaten read a window's option record and the parameter sets and
 * return a Datentabelle. After the abscissa column, each active set adds one column, or two for a
 * complex spectrum. csvText turns any such table into lines of text. Spectrum rows repeat the
 * lines as the window draws them, with mirrored negative-frequency lines where the representation
 * has them, cut to the abscissa range.
 */
#include "plots/Datenexport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/zahlentext.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"

namespace signalwerk {

namespace {

// A column's name: "<was> Satz n in V". Appended piece by piece: GCC 12
// warns falsely (-Wrestrict) on a literal put before a temporary string.
std::string spaltenname(std::string was, Satz satz) {
    was += " Satz ";
    was += std::to_string(nummer(satz));
    was += " in V";
    return was;
}

std::vector<Satz> aktiveSaetze(const Parametersaetze& saetze) {
    // Set 1 comes before set 2, so the columns keep that order.
    std::vector<Satz> aktiv;
    for (Satz satz : {Satz::Eins, Satz::Zwei}) {
        if (istAktiv(saetze[index(satz)]))
            aktiv.push_back(satz);
    }
    return aktiv;
}

// One line of a spectrum as a row shows it.
struct Zeile {
    float f = 0;
    float re = 0;
    float im = 0;
};

// The lines the window draws of one set, ordered by frequency.
std::vector<Zeile> spektrumzeilen(const Ausgabeoptionen& o, const Signalsatz& s) {
    std::vector<Zeile> zeilen;
    // The low-pass view takes negative frequencies from the minus half, conjugated back. Its
    // frequency is the plus half's line mirrored. With N lines this gives 2N - 1 rows: N - 1
    // mirrored, then N plain.
    if (tiefpassdarstellung(o)) {
        const auto [plus, minus] = tiefpasshaelften(s, o.signalwahl);
        for (int k = SPEKTRALLINIEN - 1; k > 0; --k)
            zeilen.push_back({-plus->f[k], minus->re[k], -minus->im[k]});
        for (int k = 0; k < SPEKTRALLINIEN; ++k)
            zeilen.push_back({plus->f[k], plus->re[k], plus->im[k]});
        return zeilen;
    }
    const Linienspektrum* x = gewaehltesSpektrum(s, o.signalwahl, o.darstellungI);
    // No spectrum for this choice gives no rows.
    if (!x)
        return zeilen;
    // Only the normal representation gets mirrored, conjugated lines at negative frequencies. The
    // analytic one keeps frequency 0 and up.
    if (o.darstellungI == DARSTELLUNG_NORMAL) {
        for (int k = SPEKTRALLINIEN - 1; k > 0; --k)
            zeilen.push_back({-x->f[k], x->re[k], -x->im[k]});
    }
    for (int k = 0; k < SPEKTRALLINIEN; ++k)
        zeilen.push_back({x->f[k], x->re[k], x->im[k]});
    return zeilen;
}

bool imBereich(const Ausgabeoptionen& o, float f) {
    // A range a settings file made unusable shows every line.
    if (!std::isfinite(o.abszisseMin) || !std::isfinite(o.abszisseMax) || !(o.abszisseMin < o.abszisseMax))
        return true;
    // Both range ends are inclusive.
    return f >= o.abszisseMin && f <= o.abszisseMax;
}

std::string spektrumname(const Ausgabeoptionen& o) {
    static const std::array<const char*, 5> namen = {"Q", "S", "R", "V", "V-Q"};
    std::string name = namen[static_cast<std::size_t>(o.signalwahl)];
    // Example: tiefpass view with signalwahl 1 gives "S_T(f)". The "+" marks the analytic spectrum
    // of the two signals named.
    if (tiefpassdarstellung(o))
        name += "_T";
    else if ((o.signalwahl == SENDESIGNAL || o.signalwahl == EMPFANGSSIGNAL) && o.darstellungI == DARSTELLUNG_ANALYTISCH)
        name += "+";
    return name + "(f)";
}

} // namespace

Datentabelle zeitsignalDaten(const Ausgabeoptionen& o, const Parametersaetze& saetze) {
    static const std::array<const char*, 5> namen = {"q(t)", "s(t)", "r(t)", "v(t)", "v(t)-q(t)"};
    const bool signalGewaehlt = o.signalwahl >= 0 && o.signalwahl < static_cast<int>(namen.size());
    // An out-of-range choice still gives the time column, with no set columns.
    const std::vector<Satz> aktiv = signalGewaehlt ? aktiveSaetze(saetze) : std::vector<Satz>{};
    Datentabelle tabelle;
    tabelle.kopf.push_back("t in ms");
    for (Satz satz : aktiv)
        tabelle.kopf.push_back(spaltenname(namen[static_cast<std::size_t>(o.signalwahl)], satz));
    // Times come from set 1's source signal whether or not set 1 is active. The row count follows
    // the abscissa maximum.
    const Abtastsignal& zeiten = saetze[0].signale.q;
    const int n = zeitpunkteImBild(o.abszisseMax);
    for (int i = 0; i < n; ++i) {
        std::vector<float> zeile{static_cast<float>(static_cast<double>(zeiten.t[i]) * MS_PRO_SEKUNDE)};
        for (Satz satz : aktiv)
            zeile.push_back(gewaehltesZeitsignal(saetze[index(satz)].signale, o.signalwahl)->wert[i]);
        tabelle.zeilen.push_back(std::move(zeile));
    }
    return tabelle;
}

Datentabelle spektrumDaten(const Ausgabeoptionen& o, const Parametersaetze& saetze) {
    const bool signalGewaehlt = o.signalwahl >= QUELLENSIGNAL && o.signalwahl <= DIFFERENZSIGNAL;
    // Without a known signal or a known representation, no set gets a column.
    const bool dargestellt = o.darstellungII >= DARSTELLUNG_KOMPLEX && o.darstellungII <= DARSTELLUNG_IMAGINAERTEIL;
    const std::vector<Satz> aktiv = signalGewaehlt && dargestellt ? aktiveSaetze(saetze) : std::vector<Satz>{};

    Datentabelle tabelle;
    tabelle.kopf.push_back("f in kHz");
    std::vector<std::vector<Zeile>> spalten;
    for (Satz satz : aktiv) {
        const std::string name = spaltenname(spektrumname(o), satz);
        switch (o.darstellungII) {
        case DARSTELLUNG_KOMPLEX:
            tabelle.kopf.push_back("Re " + name);
            tabelle.kopf.push_back("Im " + name);
            break;
        // The magnitude column puts the name between bars instead of a Re or Im prefix.
        case DARSTELLUNG_BETRAG: tabelle.kopf.push_back(spaltenname('|' + spektrumname(o) + '|', satz)); break;
        case DARSTELLUNG_REALTEIL: tabelle.kopf.push_back("Re " + name); break;
        default: tabelle.kopf.push_back("Im " + name); break;
        }
        spalten.push_back(spektrumzeilen(o, saetze[index(satz)].signale));
    }
    // Without a set the rows are the grid of set 1's lines.
    const std::vector<Zeile> raster =
        spalten.empty() ? (signalGewaehlt ? spektrumzeilen(o, saetze[0].signale) : std::vector<Zeile>{}) : spalten[0];
    for (std::size_t i = 0; i < raster.size(); ++i) {
        if (!imBereich(o, raster[i].f))
            continue;
        std::vector<float> zeile{raster[i].f};
        for (const std::vector<Zeile>& spalte : spalten) {
            // Each set's rows are indexed by the raster row's position. This relies on every set's
            // rows following the same order, which spektrumzeilen gives for one record.
            const Zeile& z = spalte[i];
            switch (o.darstellungII) {
            case DARSTELLUNG_KOMPLEX:
                zeile.push_back(z.re);
                zeile.push_back(z.im);
                break;
            // The magnitude is taken in double precision and stored as float.
            case DARSTELLUNG_BETRAG: zeile.push_back(static_cast<float>(std::hypot(double(z.re), double(z.im)))); break;
            case DARSTELLUNG_REALTEIL: zeile.push_back(z.re); break;
            default: zeile.push_back(z.im); break;
            }
        }
        tabelle.zeilen.push_back(std::move(zeile));
    }
    return tabelle;
}

std::string csvText(const Datentabelle& tabelle, Csvform form) {
    // Any form other than Komma uses a semicolon.
    const char trenner = form == Csvform::Komma ? ',' : ';';
    const auto zahl = [form](float wert) {
        // The conjugated mirror lines carry -0 as imaginary part; a table shows 0.
        std::string text = csvZahl(wert == 0.0F ? 0.0F : wert);
        if (form == Csvform::Tabellenkalkulation)
            std::replace(text.begin(), text.end(), '.', ',');
        return text;
    };
    std::string csv;
    for (std::size_t i = 0; i < tabelle.kopf.size(); ++i)
        csv += (i > 0 ? std::string(1, trenner) : std::string()) + tabelle.kopf[i];
    // Each line, the heading included, ends with a newline.
    csv += '\n';
    for (const std::vector<float>& zeile : tabelle.zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                csv += trenner;
            csv += zahl(zeile[i]);
        }
        csv += '\n';
    }
    return csv;
}

} // namespace signalwerk
