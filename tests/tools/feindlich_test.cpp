// Hostile files and arguments for the calculator, run as a real process
// under a time limit: the exit code, a part of the message, and no NaN or
// infinity in anything it prints.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"
#include "datei/einstellungsdatei.h"

using namespace signalwerk;

namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps runs of this program from sharing files. TearDown
// deletes the folder after each test.
const fs::path ORDNER = fs::temp_directory_path() / ("signalwerk-feindlich-" + std::to_string(getpid()));

std::string lies(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    // Reads the whole file as bytes. If the file cannot be opened, the stream fails and the result
    // is an empty string.
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A settings file from the start-up state after `aendern`, then with the
// slot texts of `slots` written over the writer's.
std::string datei(const std::string& name, const std::function<void(Parametersaetze&)>& aendern,
                  const std::vector<std::pair<int, std::string>>& slots = {}) {
    // The start values of both sets are changed by aendern before the file is written, so each
    // file differs from the start state only where the lambda or the slot texts say.
    auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    auto ausgabe = ausgabeoptionenStartwerte();
    auto komplex = komplexoptionenStartwerte();
    std::array<std::int32_t, 7> offen{};
    aendern(*saetze);
    std::vector<char> bytes = schreibeEinstellungen({*saetze, ausgabe, komplex, offen});
    for (const auto& [slot, text] : slots) {
        // Each slot is SLOTBREITE bytes wide, starting at slot times SLOTBREITE. It is zeroed
        // before the text is copied in, so {63, "0"} leaves the byte '0' followed by zeros in slot
        // 63.
        std::memset(&bytes[static_cast<std::size_t>(slot) * SLOTBREITE], 0, SLOTBREITE);
        std::memcpy(&bytes[static_cast<std::size_t>(slot) * SLOTBREITE], text.data(), text.size());
    }
    const fs::path pfad = ORDNER / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(pfad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return pfad.string();
}

struct Lauf {
    int code;
    std::string aus;
    std::string fehler;
};

// The shell line runs under `timeout`: a hanging program exits with 124.
Lauf starte(const std::string& argumente, const std::string& davor = "") {
    // Every run writes the same two files, so runs must not overlap. The loop below starts them
    // one after another.
    const fs::path aus = ORDNER / "aus.txt";
    const fs::path fehler = ORDNER / "fehler.txt";
    // davor is placed in front of timeout, which lets a case add a shell pipe before the program.
    // Paths are wrapped in single quotes so that blanks and non-UTF-8 bytes reach the program
    // unchanged.
    const std::string befehl = davor + "timeout 20 '" + std::string(RECHNER_PROGRAMM) + "' " + argumente + " >'" +
                               aus.string() + "' 2>'" + fehler.string() + "' </dev/null";
    const int status = std::system(("sh -c \"" + befehl + "\"").c_str());
    // A process ended by a signal counts as -1. A timeout shows up as the ordinary exit code 124.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lies(aus), lies(fehler)};
}

std::string zitiert(const std::string& pfad) { return "'" + pfad + "'"; }

class Feindlich : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(ORDNER); }
    void TearDown() override { fs::remove_all(ORDNER); }
};

TEST_F(Feindlich, DateienUndArgumente) {
    const std::string fifo = (ORDNER / "fifo.qor").string();
    // No one writes to this FIFO, so a reader that waits on it would hang. The time limit turns
    // such a hang into 124 instead of the expected 1.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string leer = (ORDNER / "leer.qor").string();
    std::ofstream(leer).close();
    // slot 62 + 1: set 1's carrier amplitude; 144 + 2: set 1's Gaussian bandwidth
    const std::string ohneTraeger =
        datei("traeger0.qor", [](Parametersaetze&) {}, {{63, "0"}});
    // Here the carrier amplitude is set through the structure, not through a slot text, together
    // with a real FM modulator.
    const std::string ohneTraegerReal = datei("traeger0real.qor", [](Parametersaetze& s) {
        s[0].modulator.modulationsart = FREQUENZMODULATION;
        s[0].modulator.realerModulator = 1;
        s[0].modulator.traegeramplitude = 0;
    });
    const std::string gaussOhneBreite = datei("gauss0.qor", [](Parametersaetze& s) {
        s[0].kanalart = DAEMPFUNGSVERZERRUNGEN;
        s[0].gaussbandpass.bandbreite = 0;
        s[0].gaussbandpass.mittenfrequenz = 50;
    });
    const std::string phaseOhneGrenze = datei("phase0.qor", [](Parametersaetze& s) {
        s[0].kanalart = PHASENVERZERRUNGEN;
        s[0].phasenverzerrung.grenzfrequenz = 0;
        s[0].modulator.konstante = 1; // a direct component in S
        s[0].modulator.modulationsart = KEINE_MODULATION;
        s[0].koeffizienten.frequenz[1] = 0;
        s[0].koeffizienten.amplitude[1] = 0.5F;
    });
    // Non-finite values are written as slot text, so they reach the program only through its
    // parsing of the file.
    const std::string nanUndInf = datei("nan.qor", [](Parametersaetze&) {},
                                        {{0, "nan"}, {1, "inf"}, {64, "-inf"}, {170, "nan"}});
    // 3e38 lies near the largest float and 1e-45 near the smallest positive subnormal.
    const std::string riesig = datei("riesig.qor", [](Parametersaetze&) {},
                                     {{0, "3e38"}, {3, "3e38"}, {6, "3e38"}, {63, "1e-45"}});
    const std::string klartext = (ORDNER / "notiz.qor").string();
    // UTF-8 spends two bytes on "ä", so this line is 27 bytes long, the length the expected
    // message names.
    std::ofstream(klartext) << "Träger 55 kHz, Hub 10 kHz\n";
    const std::string artNeun = datei("art9.qor", [](Parametersaetze&) {}, {{167, "9"}});
    // Latin-1, as an older archive unpacks a name on a UTF-8 system.
    const std::string latin1Gut = datei("l\xe4rm.qor", [](Parametersaetze&) {});
    const std::string latin1Leer = (ORDNER / "st\xf6r.qor").string();
    std::ofstream(latin1Leer).close();
    const std::string aktivGross =
        datei("aktiv.qor", [](Parametersaetze& s) { s[0].aktiv = 2147483647; s[1].aktiv = 0; });

    struct Fall {
        const char* name;
        std::string argumente;
        int code;
        std::string meldung; // a part of stderr; "" when it must be empty
        std::string davor = "";
    };
    const std::vector<Fall> faelle = {
        {"FIFO", "--laden " + zitiert(fifo) + " --satz 1 --puffer S", 1, "kann nicht gelesen werden"},
        {"Rohr über /dev/stdin", "--laden /dev/stdin --satz 1 --puffer S", 1, "\"/dev/stdin\" kann nicht gelesen",
         "printf xyz | "},
        {"Ordner", "--laden " + zitiert(ORDNER.string()) + " --satz 1 --puffer S", 1, "kann nicht gelesen werden"},
        {"leerer Pfad", "--laden '' --satz 1 --puffer S", 2, "Aufruf:"},
        {"fehlende Datei, Name kein UTF-8", "--laden " + zitiert((ORDNER / "\xff\xfe\xc3.qor").string()) +
                                                " --satz 1 --puffer S",
         1, "\\xFF\\xFE\\xC3.qor\" kann nicht gelesen werden"},
        {"fehlende Datei, Name mit Umlaut", "--laden " + zitiert((ORDNER / "Übung.qor").string()) +
                                                " --satz 1 --puffer S",
         1, "/Übung.qor\" kann nicht gelesen werden"},
        {"leere Datei", "--laden " + zitiert(leer) + " --satz 1 --puffer S", 1,
         "/leer.qor\" ist keine Einstellungsdatei. Die Datei ist leer.\n"},
        {"Klartext", "--laden " + zitiert(klartext) + " --kennwerte 1", 1,
         "/notiz.qor\" ist keine Einstellungsdatei. Die Datei ist 27 Bytes lang, eine Einstellungsdatei 11168 Bytes.\n"},
        {"Demodulationsart 9", "--laden " + zitiert(artNeun) + " --satz 1 --puffer v", 1,
         "/art9.qor\" ist keine Einstellungsdatei. Die Demodulationsart von Parametersatz 1 ist 9, möglich sind 0 bis 3.\n"},
        {"Name in Latin-1", "--laden " + zitiert(latin1Gut) + " --satz 1 --puffer S", 0, ""},
        {"leere Datei, Name in Latin-1", "--laden " + zitiert(latin1Leer) + " --kennwerte 1", 1,
         "/st\\xF6r.qor\" ist keine Einstellungsdatei."},
        {"Trägeramplitude 0 (AM), S", "--laden " + zitiert(ohneTraeger) + " --satz 1 --puffer S", 0, ""},
        {"Trägeramplitude 0 (AM), v", "--laden " + zitiert(ohneTraeger) + " --satz 1 --puffer v", 0, ""},
        {"Trägeramplitude 0 (AM), Kennwerte", "--laden " + zitiert(ohneTraeger) + " --kennwerte 1", 0, ""},
        {"Trägeramplitude 0 (reale FM), R", "--laden " + zitiert(ohneTraegerReal) + " --satz 1 --puffer R", 0, ""},
        {"Gaußbandbreite 0, R", "--laden " + zitiert(gaussOhneBreite) + " --satz 1 --puffer R", 0, ""},
        {"Gaußbandbreite 0, Kennwerte", "--laden " + zitiert(gaussOhneBreite) + " --kennwerte 2", 0, ""},
        {"Grenzfrequenz 0, R", "--laden " + zitiert(phaseOhneGrenze) + " --satz 1 --puffer R", 0, ""},
        {"nan und inf in Slots, v", "--laden " + zitiert(nanUndInf) + " --satz 1 --puffer v", 0, ""},
        {"nan und inf in Slots, Kennwerte", "--laden " + zitiert(nanUndInf) + " --kennwerte 3", 0, ""},
        {"Werte am Rand des Float-Bereichs, S", "--laden " + zitiert(riesig) + " --satz 1 --puffer S", 0, ""},
        {"aktiv 2147483647", "--laden " + zitiert(aktivGross) + " --satz 1 --puffer S", 1,
         "Parametersatz 1 ist nicht aktiv"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = starte(fall.argumente, fall.davor);
        EXPECT_EQ(lauf.code, fall.code) << lauf.fehler;
        if (fall.meldung.empty()) {
            EXPECT_EQ(lauf.fehler, "");
        } else {
            EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << lauf.fehler;
        }
        // The search is a case-sensitive substring search, which is why both spellings of each
        // word are listed.
        for (const char* wort : {"nan", "inf", "NaN", "Inf"}) {
            EXPECT_EQ(lauf.aus.find(wort), std::string::npos) << wort << " in\n" << lauf.aus.substr(0, 400);
        }
        // A successful run must print something. Otherwise an empty output would pass the NaN
        // check trivially.
        if (fall.code == 0) {
            EXPECT_FALSE(lauf.aus.empty());
        }
    }
}

// The degenerate cases have defined values, not just finite ones.
TEST_F(Feindlich, EntarteteWerteHabenIhrenGrenzfall) {
    // Splits the text at each '\n'. Text after the last newline is dropped.
    auto zeilen = [](const std::string& text) {
        std::vector<std::string> z;
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1) {
            z.push_back(text.substr(anfang, ende - anfang));
        }
        return z;
    };
    // no carrier: no transmit spectrum at all
    const auto S = zeilen(starte("--laden " + zitiert(datei("t.qor", [](Parametersaetze&) {}, {{63, "0"}})) +
                                 " --satz 1 --puffer S")
                              .aus);
    ASSERT_EQ(S.size(), 242U);
    for (std::size_t k = 1; k < S.size(); ++k) {
        EXPECT_TRUE(S[k].ends_with(",0,0")) << S[k];
    }
    // Gaussian bandwidth 0: only the line at the centre (the carrier, 0.5) passes
    const auto R = zeilen(starte("--laden " + zitiert(datei("g.qor", [](Parametersaetze& s) {
                                     s[0].kanalart = DAEMPFUNGSVERZERRUNGEN;
                                     s[0].gaussbandpass.bandbreite = 0;
                                     s[0].gaussbandpass.mittenfrequenz = 50;
                                 })) + " --satz 1 --puffer R")
                              .aus);
    ASSERT_EQ(R.size(), 242U);
    for (std::size_t k = 1; k < R.size(); ++k) {
        EXPECT_EQ(R[k], k == 101 ? "50,0.5,0" : R[k].substr(0, R[k].find(',')) + ",0,0");
    }
}

} // namespace
