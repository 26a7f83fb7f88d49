/*
 * Runs the calculator's entry point `rechnerHaupt` inside the test process, with argument lists,
 * and captures its standard and error output in string streams. The tests check exit codes, CSV
 * buffer tables, figure texts and the escaping of unknown names. Code 0 means success, 1 means a
 * runtime failure such as an inactive set or an unreadable file, and 2 means a wrong call, which
 * prints usage text. Settings files are written to the temp directory from the start-up state and
 * removed afterwards. The last test runs the built program as a real process.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/berechnung.h"
#include "datei/einstellungsdatei.h"
#include "core/optionen.h"
#include "tools/rechner.h"

using namespace signalwerk;

namespace {

// Exit code plus everything written to each stream.
struct Ergebnis {
    int code;
    std::string aus;
    std::string fehler;
};

// Takes the list by value and puts the program name in front as argv[0], so {"--kennwerte","1"}
// becomes argc 3 without touching the caller's list.
Ergebnis rechne(std::vector<const char*> argumente) {
    argumente.insert(argumente.begin(), "signalwerk-rechner");
    std::ostringstream aus;
    std::ostringstream fehler;
    const int code = rechnerHaupt(static_cast<int>(argumente.size()), argumente.data(), aus, fehler);
    return {code, aus.str(), fehler.str()};
}

// Splits on '\n' with getline, so a trailing newline adds no empty last line: "a\nb\n" gives two
// lines and "" gives none.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) {
        z.push_back(zeile);
    }
    return z;
}

// A settings file written from the start-up state after `aendern`.
template <typename F>
std::string einstellungsdatei(const std::string& name, F aendern) {
    auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    auto ausgabe = ausgabeoptionenStartwerte();
    auto komplex = komplexoptionenStartwerte();
    // The fourth part of the written state, left all zero.
    std::array<std::int32_t, 7> offen{};
    // Runs after the start values are set and before writing, so only its changes differ from a
    // default file.
    aendern(*saetze);
    const auto pfad = (std::filesystem::temp_directory_path() / name).string();
    const std::vector<char> daten = schreibeEinstellungen({*saetze, ausgabe, komplex, offen});
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(daten.data(), static_cast<std::streamsize>(daten.size()));
    // Uses EXPECT rather than ASSERT, so the path is returned even if the write failed.
    EXPECT_TRUE(datei.good());
    return pfad;
}

} // namespace

// Time buffers have 4101 rows and spectra 241; each output has one header line on top.
TEST(Rechner, PuffersindCsvMitKopfUndAllenZeilen) {
    const struct {
        const char* name;
        const char* kopf;
        std::size_t zeilen;
    } faelle[] = {
        {"q", "t,wert", 4101}, {"vMinusQ", "t,wert", 4101}, {"S", "f,re,im", 241},
        {"RTiefpassMinus", "f,re,im", 241}, {"VMinusQ", "f,re,im", 241},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = rechne({"--satz", "1", "--puffer", f.name});
        ASSERT_EQ(e.code, 0) << f.name;
        const auto z = zeilen(e.aus);
        // The +1 accounts for the header line.
        ASSERT_EQ(z.size(), f.zeilen + 1) << f.name;
        EXPECT_EQ(z[0], f.kopf);
        EXPECT_TRUE(e.fehler.empty());
    }
}

TEST(Rechner, ZahlenMitNeunStellenUndPunktAuchUnterDeutschemGebietsschema) {
    // Saves the current numeric locale so it can be restored right after the call, before any
    // expectation can stop the test.
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string gesichert = vorher ? vorher : "C";
    // Under a German locale, printf-style formatting would write a decimal comma. If the locale is
    // not installed, setlocale fails and the test runs under the old one.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const Ergebnis e = rechne({"--satz", "1", "--puffer", "S"});
    std::setlocale(LC_NUMERIC, gesichert.c_str());
    const auto z = zeilen(e.aus);
    // Spectrum rows step by 0.5 kHz from 0, so row 91 is (91−1)·0.5 = 45 kHz and row 101 is 50
    // kHz. The nine digits show the float rounding of 0.2.
    EXPECT_EQ(z[91], "45,0.200000003,0");
    EXPECT_EQ(z[101], "50,0.5,0");
    const auto q = zeilen(rechne({"--satz", "1", "--puffer", "q"}).aus);
    EXPECT_EQ(q[1], "0,0.800000012");
    EXPECT_EQ(q[2], "4.99999999e-07,0.799901307");
}

TEST(Rechner, KennwerteMitUeberschriftUndText) {
    // Selection 1 prints the power factor of the transmitted signal. Selection 0 prints only a
    // note that no figure applies.
    const Ergebnis s = rechne({"--kennwerte", "1"});
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.aus, "Sendesignal\nParametersatz 1:\nLeistungsfaktor f\xC3\xBCr S(f):\t0.242 \n");
    const Ergebnis q = rechne({"--kennwerte", "0"});
    EXPECT_EQ(q.aus, "Quellensignal\nDie Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n");
}

// Every case must end with code 2, usage text on stderr and nothing on stdout. The cases cover bad
// set numbers, missing or duplicate options, mixed modes, and non-integer or out-of-range signal
// selections and experiment numbers.
TEST(Rechner, FalscheArgumenteGebenDenAufrufMitCode2) {
    const std::vector<std::vector<const char*>> faelle = {
        {},
        {"--satz", "3", "--puffer", "q"},
        {"--satz", "1"},
        {"--puffer", "q"},
        {"--satz", "1", "--puffer", "x"},
        {"--satz", "1", "--puffer", "q", "--kennwerte", "1"},
        {"--kennwerte", "eins"},
        {"--kennwerte"},
        {"--kennwerte", "7"},
        {"--kennwerte", "99"},
        {"--kennwerte", "5"},
        {"--kennwerte", "-1"},
        {"--kennwerte", "-2"},
        {"--kennwerte", "-2147483648"},
        {"--kennwerte", "2147483648"},
        {"--kennwerte", "1.0"},
        {"--kennwerte", " 1"},
        {"--kennwerte", ""},
        {"--laden", "a.qor", "--laden", "b.qor", "--kennwerte", "1"},
        {"--satz", "1", "--puffer", "q", "--unbekannt", "1"},
        {"--help", "--satz"},
        {"--versuch", "0", "--kennwerte", "1"},
        {"--versuch", "12", "--kennwerte", "1"},
        {"--versuch", "-1", "--kennwerte", "1"},
        {"--versuch", "F1", "--kennwerte", "1"},
        {"--versuch", "1", "--versuch", "2", "--kennwerte", "1"},
        {"--versuch", "1"},
    };
    for (const auto& argumente : faelle) {
        const Ergebnis e = rechne(argumente);
        // Only the first argument is attached to the failure message.
        EXPECT_EQ(e.code, 2) << (argumente.empty() ? "" : argumente[0]);
        EXPECT_NE(e.fehler.find("Aufruf:"), std::string::npos);
        EXPECT_TRUE(e.aus.empty());
    }
    // An unknown buffer name is shown as file names are: control characters
    // (an escape sequence that would clear the terminal) and bytes that are
    // not UTF-8 as \xNN.
    const struct {
        const char* name;
        const char* gezeigt;
    } puffer[] = {
        {"q\x1b[2J", "\"q\\x1B[2J\""},
        {"a\nb\rc\x7f", "\"a\\x0Ab\\x0Dc\\x7F\""},
        {"\xff\xfe", "\"\\xFF\\xFE\""},
        {"\xc3\xa4", "\"\xc3\xa4\""},
    };
    for (const auto& p : puffer) {
        const Ergebnis e = rechne({"--satz", "1", "--puffer", p.name});
        EXPECT_EQ(e.code, 2);
        EXPECT_EQ(e.fehler.find('\x1b'), std::string::npos);
        // rfind with position 0 succeeds only when the error text starts with that message. A
        // valid UTF-8 'ä' passes through unescaped.
        EXPECT_EQ(e.fehler.rfind(std::string("Unbekannter Puffer ") + p.gezeigt + ".\n", 0), 0U) << e.fehler;
    }
    // Help is not an error: it goes to stdout with code 0.
    const Ergebnis hilfe = rechne({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_NE(hilfe.aus.find("--kennwerte SIGNALWAHL"), std::string::npos);
    EXPECT_NE(hilfe.aus.find("--versuch N"), std::string::npos);
}

// The lines of a spectrum that are not zero.
std::vector<std::string> linien(const std::string& csv) {
    // Drops every row whose real and imaginary parts are both "0", leaving the header and the
    // nonzero lines.
    std::vector<std::string> ergebnis;
    for (const std::string& z : zeilen(csv)) {
        if (z.size() < 4 || z.compare(z.size() - 4, 4, ",0,0") != 0) {
            ergebnis.push_back(z);
        }
    }
    return ergebnis;
}

TEST(Rechner, VersuchStelltDieKetteEin) {
    // Experiment 2: AM without carrier, a 2 V tone of 5 kHz: only the two
    // sidebands, each half the tone's amplitude.
    EXPECT_EQ(linien(rechne({"--versuch", "2", "--satz", "1", "--puffer", "S"}).aus),
              (std::vector<std::string>{"f,re,im", "45,0.5,0", "55,0.5,0"}));
    // Experiment 1 has no source signal: the carrier alone.
    EXPECT_EQ(linien(rechne({"--versuch", "1", "--satz", "1", "--puffer", "S"}).aus),
              (std::vector<std::string>{"f,re,im", "50,0.5,0"}));
    // Every experiment runs set 1 alone.
    for (const char* n : {"1", "6", "11"}) {
        // Under an experiment, asking for set 2 fails with code 1, while signal selection 3 still
        // works.
        EXPECT_EQ(rechne({"--versuch", n, "--satz", "2", "--puffer", "S"}).code, 1) << n;
        EXPECT_EQ(rechne({"--versuch", n, "--kennwerte", "3"}).code, 0) << n;
    }
}

// --laden first, then the experiment: the file's set 2 is switched off again.
TEST(Rechner, VersuchNachDemLaden) {
    const auto pfad = einstellungsdatei("rechner_versuch.qor", [](Parametersaetze& s) {
        s[0].aktiv = 0;
        s[1].aktiv = 1;
    });
    // Both option orders must give the same result: set 1 active and set 2 off.
    for (const auto& argumente : {std::vector<const char*>{"--laden", pfad.c_str(), "--versuch", "3"},
                                  std::vector<const char*>{"--versuch", "3", "--laden", pfad.c_str()}}) {
        auto satz = [&](const char* n) {
            auto a = argumente;
            // Appends the query to a copy, so each call starts from the same options.
            a.insert(a.end(), {"--satz", n, "--puffer", "v"});
            return rechne(a).code;
        };
        EXPECT_EQ(satz("1"), 0);
        EXPECT_EQ(satz("2"), 1);
    }
    std::filesystem::remove(pfad);
}

TEST(Rechner, InaktiverSatzUndUnlesbareDatei) {
    // Set 2 is inactive in the start-up state.
    const Ergebnis inaktiv = rechne({"--satz", "2", "--puffer", "q"});
    EXPECT_EQ(inaktiv.code, 1);
    EXPECT_EQ(inaktiv.fehler, "Parametersatz 2 ist nicht aktiv\n");
    // A missing file fails with code 1, names the path and prints no figures.
    const Ergebnis fehlt = rechne({"--laden", "/nicht/vorhanden.qor", "--kennwerte", "1"});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_NE(fehlt.fehler.find("/nicht/vorhanden.qor"), std::string::npos);
    EXPECT_TRUE(fehlt.aus.empty());
}

// The file's records are taken over and everything is computed afresh, the
// activation of the sets included.
TEST(Rechner, LaedtEinstellungsdateiWieDasProgramm) {
    const auto pfad = einstellungsdatei("rechner_satz2.qor", [](Parametersaetze& s) {
        s[0].aktiv = 0;
        s[1].aktiv = 1;
        s[1].modulator.modulationsart = AMPLITUDENMODULATION;
        s[1].modulator.traegerfrequenz = 55.4F; // its line is the one at 55 kHz
        for (Parametersatz& p : s) {
            p.koeffizienten.geaendert = 0; // flags in the file do not matter
            p.modulator.geaendert = 0;
        }
    });
    // The file switches set 1 off, so asking for it fails.
    EXPECT_EQ(rechne({"--laden", pfad.c_str(), "--satz", "1", "--puffer", "S"}).code, 1);
    const auto z = zeilen(rechne({"--laden", pfad.c_str(), "--satz", "2", "--puffer", "S"}).aus);
    // Row 111 is 1 + 55/0.5.
    EXPECT_EQ(z[111], "55,0.5,0");
    // With set 1 inactive, the figure text reports set 2.
    EXPECT_EQ(rechne({"--laden", pfad.c_str(), "--kennwerte", "1"}).aus,
              "Sendesignal\nParametersatz 2:\nLeistungsfaktor f\xC3\xBCr S(f):\t0.242 \n");
    std::filesystem::remove(pfad);
}

// The installed program itself: exit codes and streams of a real process.
TEST(Rechner, ProgrammAlsProzess) {
    // Path of the built program, given to the build as a macro. It is quoted so the shell takes it
    // as one word.
    const std::string programm = RECHNER_PROGRAMM;
    auto lauf = [&](const std::string& argumente) {
        const std::string befehl = "'" + programm + "' " + argumente + " 2>/dev/null";
        FILE* rohr = popen(befehl.c_str(), "r");
        std::string aus;
        char puffer[4096];
        // Reads the pipe to end of file in 4096-byte pieces.
        for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
            aus.append(puffer, n);
        }
        const int status = pclose(rohr);
        // WEXITSTATUS extracts the exit code from the status pclose returns.
        return std::pair{WEXITSTATUS(status), aus};
    };
    const auto [code, aus] = lauf("--satz 1 --puffer R");
    EXPECT_EQ(code, 0);
    // 242 is the header plus 241 spectrum rows.
    EXPECT_EQ(zeilen(aus).size(), 242U);
    EXPECT_EQ(lauf("--satz 2 --puffer R").first, 1);
    // Without --satz the call is wrong and ends with code 2.
    EXPECT_EQ(lauf("--puffer R").first, 2);
}
