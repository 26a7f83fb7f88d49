// signalwerk-rechner --versuch N computes the same chain as the frame after
// the experiment's key: every buffer value and every figure alike.
#include <gtest/gtest.h>

#include <QDialog>

#include <sstream>
#include <string>
#include <vector>

#include "core/kennwerte.h"
#include "frame/MainFrm.h"
#include "tools/rechner.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// Calls the calculator's entry point in the test's own process, with the program name put in front
// as argv[0], and returns what it wrote. A nonzero exit code fails the test and shows the error
// stream's text, but the output is still returned.
std::string rechne(std::vector<const char*> argumente) {
    argumente.insert(argumente.begin(), "signalwerk-rechner");
    std::ostringstream aus;
    std::ostringstream fehler;
    EXPECT_EQ(rechnerHaupt(static_cast<int>(argumente.size()), argumente.data(), aus, fehler), 0) << fehler.str();
    return aus.str();
}

// The numbers of a CSV body, row by row, column by column.
std::vector<float> zahlen(const std::string& csv) {
    std::vector<float> werte;
    std::istringstream ein(csv);
    std::string zeile;
    std::getline(ein, zeile); // header
    // Empty input gives an empty vector. A field std::stof cannot read throws and ends the test.
    while (std::getline(ein, zeile)) {
        std::istringstream felder(zeile);
        for (std::string feld; std::getline(felder, feld, ',');) {
            werte.push_back(std::stof(feld));
        }
    }
    return werte;
}

// The same flat order the CSV rows are read in: per time point, the time, then the value.
std::vector<float> werte(const Abtastsignal& x) {
    std::vector<float> w;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        w.insert(w.end(), {x.t[i], x.wert[i]});
    }
    return w;
}

// Per spectral line: frequency, real part, imaginary part.
std::vector<float> werte(const Linienspektrum& x) {
    std::vector<float> w;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        w.insert(w.end(), {x.f[k], x.re[k], x.im[k]});
    }
    return w;
}

} // namespace

TEST(RechnerVergleich, VersuchWieImRahmen) {
    // Each experiment number for the tool, paired with the command id the frame is given for that
    // experiment.
    const struct {
        int nummer;
        int befehl;
    } versuche[] = {{1, 32806}, {3, 32810}, {6, 32813}, {8, 32815}, {10, 32809}, {11, 32808}};
    for (const auto& v : versuche) {
        SCOPED_TRACE(v.nummer);
        CMainFrame rahmen;
        // An empty runner closes every modal dialog the preset opens at once, so the test does not
        // block.
        Rahmenprobe::modalAusfuehren(rahmen) = [](QDialog&) {};
        rahmen.befehl(v.befehl);
        rahmen.berechneAlles();
        const Signalsatz& b = rahmen.saetze()[0].signale;
        const std::string n = std::to_string(v.nummer);
        auto puffer = [&](const char* name) {
            return zahlen(rechne({"--versuch", n.c_str(), "--satz", "1", "--puffer", name}));
        };
        // Exact float equality: the CSV text must read back bit for bit.
        EXPECT_EQ(puffer("q"), werte(b.q));
        EXPECT_EQ(puffer("v"), werte(b.v));
        EXPECT_EQ(puffer("S"), werte(b.S));
        EXPECT_EQ(puffer("R"), werte(b.R));
        EXPECT_EQ(puffer("RTiefpassPlus"), werte(b.RTiefpassPlus));
        EXPECT_EQ(puffer("VMinusQ"), werte(b.VMinusQ));
        // Figures for signals 0 to 4. A hidden figure must produce no output at all.
        for (int signal = 0; signal <= 4; ++signal) {
            const Kennwerte k = kennwerte(signal, rahmen.saetze());
            const std::string s = std::to_string(signal);
            EXPECT_EQ(rechne({"--versuch", n.c_str(), "--kennwerte", s.c_str()}), k.zeigen ? deutsch(k.titel) + "\n" + deutsch(k.text) : "")
                << signal;
        }
    }
}
