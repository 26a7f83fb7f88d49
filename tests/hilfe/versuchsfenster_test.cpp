// The lab procedure pages tell a student which window shows which signal
// after the experiment key ("Fenster 3 mit S(f)"). Each such statement must
// name the signal the experiment really puts into that window, or the
// student measures the wrong buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/optionen.h"
#include "core/simulation.h"
#include "datei/versuche.h"

using namespace signalwerk;

namespace {

struct Fensterangabe {
    int fenster;     // 1 to 4
    char signal;     // q, s, r or v
    bool spektrum;   // X(f) rather than x(t)
    std::string text;
};

// "Fenster 4 V(f)", "Fenster 3 mit S(f)", "Fenster 3 zeigt Q(f)",
// "Fenster 4 die Linien von S(f)", "Fenster 4 (oben rechts) R(f)".
std::vector<Fensterangabe> fensterangaben(const std::string& seite) {
    static const std::regex ANGABE(
        R"(Fenster ([1-4])(?: \([a-z ]+\))?(?: mit| zeigt| die Linien von)? ([qsrvQSRV])\(([tf])\))");
    std::vector<Fensterangabe> angaben;
    for (std::sregex_iterator i(seite.begin(), seite.end(), ANGABE), ende; i != ende; ++i) {
        const std::smatch& m = *i;
        const char buchstabe = m[2].str()[0];
        angaben.push_back({std::stoi(m[1]), char(std::tolower(buchstabe)), m[3] == "f", m[0]});
    }
    return angaben;
}

// What experiment `nummer` shows in window `fenster` (1 to 4), as 'q', 's',
// 'r' or 'v'.
char gezeigtesSignal(int nummer, int fenster) {
    auto saetze = startwerteBeiderSaetze();
    auto ausgabe = ausgabeoptionenStartwerte();
    auto komplex = komplexoptionenStartwerte();
    auto achsen = ortsverlaufsachsenStartwerte();
    Versuchszustand zustand{saetze, ausgabe, komplex, achsen};
    if (!versuchEinstellen(nummer, zustand)) {
        return '?';
    }
    return "qsrv"[std::clamp(ausgabe[std::size_t(fenster - 1)].signalwahl, 0, 3)];
}

// Empty when the statement is right, else what is wrong with it.
std::string pruefe(int nummer, const Fensterangabe& a) {
    if (a.spektrum != (a.fenster >= 3)) {
        return a.text + ": Fenster 1 und 2 zeigen Zeitsignale, 3 und 4 Spektren";
    }
    const char gezeigt = gezeigtesSignal(nummer, a.fenster);
    if (gezeigt != a.signal) {
        return a.text + ": F" + std::to_string(nummer) + " zeigt dort " + std::string(1, gezeigt);
    }
    return {};
}

std::string lies(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

struct Fall {
    int versuch;
    const char* satz;
    bool stimmt;
};

// The checker itself, on sentences pages had and could have.
const Fall FAELLE[] = {
    {8, "Öffnen Sie Fenster 4 mit S(f) und messen Sie die Linien.", false},
    {8, "Öffnen Sie Fenster 3 mit S(f) und messen Sie die Linien.", true},
    {2, "Messen Sie in Fenster 4 die Linien von S(f) mit dem Messcursor.", true},
    {2, "Fenster 3 zeigt Q(f)", true},
    {10, "Fenster 4 (oben rechts) R(f), Fenster 3 (unten rechts) S(f)", true},
    {10, "Fenster 3 (oben rechts) R(f)", false},
    {3, "Fenster 1 r(t), Fenster 2 v(t)", true},
    {3, "Fenster 2 V(f)", false},
    {5, "Fenster 3 V(f)", true},
    {5, "Fenster 3 Q(f)", false},
};

} // namespace

TEST(HilfeVersuchsfenster, DiePruefungErkenntFalscheFenster) {
    for (const Fall& f : FAELLE) {
        const auto angaben = fensterangaben(f.satz);
        ASSERT_FALSE(angaben.empty()) << f.satz;
        bool alleRichtig = true;
        for (const Fensterangabe& a : angaben) {
            alleRichtig = alleRichtig && pruefe(f.versuch, a).empty();
        }
        EXPECT_EQ(alleRichtig, f.stimmt) << "F" << f.versuch << ": " << f.satz;
    }
}

TEST(HilfeVersuchsfenster, JedeSeiteNenntDieFensterDesVersuchs) {
    int geprueft = 0;
    for (int nummer = 1; nummer <= VERSUCHSANZAHL; ++nummer) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.html", nummer);
        const std::filesystem::path pfad = std::filesystem::path(HILFEQUELLEN) / "durchfuehrung" / name;
        ASSERT_TRUE(std::filesystem::exists(pfad)) << pfad;
        for (const Fensterangabe& a : fensterangaben(lies(pfad))) {
            EXPECT_EQ(pruefe(nummer, a), "") << name;
            ++geprueft;
        }
    }
    // The setups of F2 to F11 name their windows; finding none would mean
    // the pattern no longer matches the pages.
    EXPECT_GT(geprueft, 0);
}
