/*
 * Parses the command line into one job, builds the start-up state, optionally overlays a settings
 * file and then an experiment preset, computes the whole chain, and prints either one buffer of a
 * parameter set as CSV or the characteristic figures for one signal choice. leseArgumente accepts
 * only name/value pairs that form exactly one of the two job kinds. rechnerHaupt then always runs
 * load, preset, compute and output in that order, so a preset overrides values from the file.
 * Zustand holds all state, and the loader and preset step are built from its members.
 */
#include "tools/rechner.h"

#include "core/zahlentext.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/berechnung.h"
#include "core/kennwerte.h"
#include "core/puffernamen.h"
#include "datei/einstellungsdatei.h"
#include "datei/utf8.h"
#include "datei/versuche.h"
#include "core/optionen.h"

namespace signalwerk {

namespace {

const char* const AUFRUF =
    "Aufruf:\n"
    "  signalwerk-rechner [--laden DATEI.qor] [--versuch N] --satz 1|2 --puffer NAME\n"
    "  signalwerk-rechner [--laden DATEI.qor] [--versuch N] --kennwerte SIGNALWAHL\n"
    "  signalwerk-rechner --help\n"
    "\n"
    "Berechnet die Übertragungskette ab den Startwerten, nach --laden mit den\n"
    "Werten der Einstellungsdatei, nach --versuch mit den Einstellungen des\n"
    "Versuchs N (1 bis 11, wie die Tasten F1 bis F11; nach --laden angewandt),\n"
    "und gibt aus:\n"
    "  --puffer NAME          einen Puffer des Parametersatzes als CSV:\n"
    "                         Zeitsignale q, s, r, v, vMinusQ (Spalten t,wert),\n"
    "                         Spektren Q, S, R, V, VMinusQ, SAnalytisch, RAnalytisch,\n"
    "                         STiefpassPlus, STiefpassMinus, RTiefpassPlus,\n"
    "                         RTiefpassMinus (Spalten f,re,im)\n"
    "  --kennwerte SIGNALWAHL Überschrift und Text der Kennwerte für die\n"
    "                         Signalwahl 0 (q), 1 (s), 2 (r), 3 (v), 4 (v - q)\n";

// Parsed job: satz 0 with an empty puffer means no buffer job, an empty signalwahl means no
// figures job, and an empty datei means nothing is loaded.
struct Auftrag {
    std::string datei;
    std::optional<int> versuch;
    int satz = 0;
    std::string puffer;
    std::optional<int> signalwahl;
    bool hilfe = false;
};

// Accepts the whole text only: "12" gives 12, while "12a" leaves ptr before ende, "" leaves ptr at
// text, and an out-of-range value sets ec, all giving nothing.
std::optional<int> ganzeZahl(const char* text) {
    int wert = 0;
    const char* ende = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, ende, wert);
    if (ec != std::errc() || ptr != ende || ptr == text) {
        return std::nullopt;
    }
    return wert;
}

// Nothing when the arguments do not fit one of the three forms.
std::optional<Auftrag> leseArgumente(int argc, const char* const* argv) {
    Auftrag a;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        a.hilfe = true;
        return a;
    }
    bool mitDatei = false;
    // Options come in pairs from argv[1]. With an odd count the last name has no value and parsing
    // fails. Repeating an option, or giving an empty file or buffer name, fails the guards and
    // reaches the final else.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string name = argv[i];
        const char* wert = argv[i + 1];
        if (name == "--laden" && !mitDatei && *wert != '\0') {
            a.datei = wert;
            mitDatei = true;
        } else if (name == "--versuch" && !a.versuch) {
            a.versuch = ganzeZahl(wert);
            // The upper bound is VERSUCHSANZAHL, not a literal.
            if (!a.versuch || *a.versuch < 1 || *a.versuch > VERSUCHSANZAHL) {
                return std::nullopt;
            }
        } else if (name == "--satz" && a.satz == 0) {
            const auto n = ganzeZahl(wert);
            if (!n || (*n != 1 && *n != 2)) {
                return std::nullopt;
            }
            a.satz = *n;
        } else if (name == "--puffer" && a.puffer.empty() && *wert != '\0') {
            a.puffer = wert;
        } else if (name == "--kennwerte" && !a.signalwahl) {
            // Only the five signals the usage names.
            a.signalwahl = ganzeZahl(wert);
            if (!a.signalwahl || *a.signalwahl < 0 || *a.signalwahl > 4) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    // A buffer job needs both --satz and --puffer without --kennwerte, and a figures job needs
    // --kennwerte alone. --laden and --versuch fit either, so "--satz 1" with no --puffer matches
    // neither.
    const bool pufferAuftrag = a.satz != 0 && !a.puffer.empty() && !a.signalwahl;
    const bool kennwertAuftrag = a.signalwahl && a.satz == 0 && a.puffer.empty();
    if (!pufferAuftrag && !kennwertAuftrag) {
        return std::nullopt;
    }
    return a;
}

using Puffer = std::variant<const Abtastsignal*, const Linienspektrum*>;

// Time signals are searched before spectra, and a name found by neither lookup yields nothing.
std::optional<Puffer> puffer(const Signalsatz& b, const std::string& name) {
    if (const Abtastsignal* signal = zeitsignalNamens(b, name)) {
        return signal;
    }
    if (const Linienspektrum* spektrum = spektrumNamens(b, name)) {
        return spektrum;
    }
    return std::nullopt;
}

std::string zahl(float x) { return csvZahl(x); }

// Writes a header row first, then ZEITPUNKTE rows of t,wert for a time signal or SPEKTRALLINIEN
// rows of f,re,im for a spectrum.
void schreibeCsv(const Puffer& p, std::ostream& aus) {
    if (const auto* signal = std::get_if<const Abtastsignal*>(&p)) {
        aus << "t,wert\n";
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            aus << zahl((*signal)->t[i]) << ',' << zahl((*signal)->wert[i]) << '\n';
        }
        return;
    }
    // Cannot throw, because the time-signal alternative has already returned above.
    const Linienspektrum& X = *std::get<const Linienspektrum*>(p);
    aus << "f,re,im\n";
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        aus << zahl(X.f[k]) << ',' << zahl(X.re[k]) << ',' << zahl(X.im[k]) << '\n';
    }
}

// Everything the program would hold after start-up or after loading the file.
struct Zustand {
    Parametersaetze saetze = startwerteBeiderSaetze();
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    Ortsverlaufsachsen ortsverlaufsachsen = ortsverlaufsachsenStartwerte();
    // Zero-initialised; here it only receives what the settings file holds.
    std::array<std::int32_t, 7> fensterOffen{};
};

// Flags on every parameter set are set only after a successful load. The finding goes back
// unchanged, so the caller reports it.
Ladebefund lade(const std::string& datei, Zustand& z) {
    Programmzustand zustand{z.saetze, z.ausgabe, z.komplex, z.fensterOffen};
    const Ladebefund befund = ladeEinstellungsdatei(datei, zustand);
    if (befund.geladen()) {
        for (Parametersatz& p : z.saetze) {
            alleFlagsSetzen(p);
        }
    }
    return befund;
}

} // namespace

int rechnerHaupt(int argc, const char* const* argv, std::ostream& aus, std::ostream& fehler) {
    const auto auftrag = leseArgumente(argc, argv);
    if (!auftrag) {
        fehler << AUFRUF;
        // Wrong arguments send the usage text to fehler with exit code 2, while --help sends it to
        // aus with 0.
        return 2;
    }
    if (auftrag->hilfe) {
        aus << AUFRUF;
        return 0;
    }
    auto zustand = std::make_unique<Zustand>();
    if (!auftrag->datei.empty()) {
        const Ladebefund befund = lade(auftrag->datei, *zustand);
        const std::string name = "Die Datei \"" + lesbarerName(auftrag->datei) + "\"";
        // Only the "no settings file" case carries a reason. Every other failed load gets a
        // generic message, and both exit with 1.
        if (befund.ergebnis == Ladeergebnis::KeineEinstellungsdatei) {
            fehler << name << " ist keine Einstellungsdatei. " << befund.grund << '\n';
            return 1;
        }
        if (!befund.geladen()) {
            fehler << name << " kann nicht gelesen werden.\n";
            return 1;
        }
    }
    // Runs after loading, so preset N overrides values read from the file.
    if (auftrag->versuch) {
        Versuchszustand versuch{zustand->saetze, zustand->ausgabe, zustand->komplex, zustand->ortsverlaufsachsen};
        versuchEinstellen(*auftrag->versuch, versuch);
    }
    if (auftrag->signalwahl) {
        // Computing after file and preset means the figures reflect the final settings. If
        // k.zeigen is false, nothing is printed, yet the exit code is still 0.
        berechneAlles(zustand->saetze);
        const Kennwerte k = kennwerte(*auftrag->signalwahl, zustand->saetze);
        if (k.zeigen) {
            aus << deutsch(k.titel) << '\n' << deutsch(k.text);
        }
        return 0;
    }
    // satz is 1 or 2 after parsing, so the index is 0 or 1.
    const Parametersatz& satz = zustand->saetze[auftrag->satz - 1];
    const auto gewaehlt = puffer(satz.signale, auftrag->puffer);
    if (!gewaehlt) {
        fehler << "Unbekannter Puffer \"" << lesbarerName(auftrag->puffer) << "\".\n" << AUFRUF;
        return 2;
    }
    // As for the characteristic figures, a set is active only with aktiv 1
    // (the windows draw every set whose aktiv is not 0).
    if (satz.aktiv != 1) {
        fehler << "Parametersatz " << auftrag->satz << " ist nicht aktiv\n";
        return 1;
    }
    // Runs only after the name and the active check pass, so a rejected job does no computation.
    berechneAlles(zustand->saetze);
    schreibeCsv(*gewaehlt, aus);
    return 0;
}

} // namespace signalwerk
