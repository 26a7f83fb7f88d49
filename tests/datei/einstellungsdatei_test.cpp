/*
 * Checks the settings file, a run of text slots of SLOTBREITE bytes, one slot per 4-byte field of
 * both parameter sets, the display and complex-view options, the sets' on switches and the seven
 * windows. A Zustand holds such a state and lends it through sicht() to schreibeEinstellungen,
 * leseEinstellungen and ladeEinstellungsdatei. dateibereiche lays out the bytes the file carries,
 * so that gleicheDateifelder can compare two states bit for bit and verwuerfeln can mark each of
 * those bytes beforehand. The tests go from the number text to where each field sits, to round
 * trips, to the rule that the last whole sequence of slots decides, and to refused files, which
 * change no field and give einstellungsfehler's reason.
 */
#include "datei/einstellungsdatei.h"

#include "core/satzteile.h"
#include "core/zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <atomic>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace signalwerk {
namespace {

namespace fs = std::filesystem;

// The int32 limits are where integer fields clamp numbers beyond their range (see
// GanzzahligeFelderWerdenAbgeschnitten).
constexpr std::int32_t GANZ_MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t GANZ_MIN = std::numeric_limits<std::int32_t>::min();
// zahlLesen returns infinity for a decimal beyond the double range, such as "1e999".
constexpr double UNENDLICH = std::numeric_limits<double>::infinity();
constexpr double NAN_WERT = std::numeric_limits<double>::quiet_NaN();

// --- Helpers ---------------------------------------------------------------

// The records a frame owns, in their start-up state, with all seven windows
// closed as at program start.
struct Zustand {
    // The two sets live on the heap because a Parametersatz is large; the unique_ptr also makes
    // Zustand move-only, which geladenMitSlot's return by value allows.
    std::unique_ptr<Parametersaetze> saetze = std::make_unique<Parametersaetze>();
    std::array<Ausgabeoptionen, 4> ausgabe = ausgabeoptionenStartwerte();
    std::array<Komplexoptionen, 2> komplex = komplexoptionenStartwerte();
    std::array<std::int32_t, 7> fensterOffen{};

    // Each set gets the start-up values for its own number, 1 or 2.
    Zustand() {
        (*saetze)[0] = startwerte(1);
        (*saetze)[1] = startwerte(2);
    }
    // Loading through the returned view writes into this object's members, so a view belongs to
    // the Zustand it was taken from; each test takes a fresh one from the object it wants filled.
    Programmzustand sicht() { return {*saetze, ausgabe, komplex, fensterOffen}; }
    // Sets are numbered from 1, as in the file's reasons ("Parametersatz 1"), hence n - 1.
    Parametersatz& satz(int n) { return (*saetze)[n - 1]; }
};

// The memory the file carries, record by record (not in file order): every
// record of a set that jedesTeil visits, so that a record without slots
// shows, but the coefficients' change flag; then the display options and
// the windows. The ideal channel's change flag is no record of the walk.
std::vector<std::span<std::byte>> dateibereiche(Zustand& z) {
    std::vector<std::span<std::byte>> b;
    // For an array member, the span covers the whole array.
    auto dazu = [&b](auto& x) { b.push_back(std::as_writable_bytes(std::span(&x, 1))); };
    // Set 1's records come before set 2's, and this fixed order on both states is what lets
    // gleicheDateifelder pair ranges by index.
    for (Parametersatz& s : *z.saetze) {
        jedesTeil(
            [&dazu](auto& teil) {
                // The lambda is instantiated once per record type, so if constexpr singles out the
                // coefficient record at compile time and adds its three arrays instead of the
                // whole record.
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(teil)>, Koeffizientensatz>) {
                    dazu(teil.amplitude);
                    dazu(teil.frequenz);
                    dazu(teil.phase);
                } else {
                    dazu(teil);
                }
            },
            s);
    }
    // After the sets come the four display options, the two complex-view options and the window
    // flags, each as a whole array.
    dazu(z.ausgabe);
    dazu(z.komplex);
    dazu(z.fensterOffen);
    return b;
}

// A bit pattern no loaded value produces in these tests: marks untouched fields.
constexpr std::byte MUSTERBYTE{0x7F};
// Four MUSTERBYTEs as one 32-bit word: what a field still holds after verwuerfeln if no slot wrote
// it.
constexpr std::uint32_t MUSTERWORT = 0x7F7F7F7FU;

// Only the bytes in dateibereiche are marked; change flags outside them keep their values. A later
// load must overwrite each marked field for a comparison with an unmarked state to pass.
void verwuerfeln(Zustand& z) {
    for (auto bereich : dateibereiche(z)) {
        std::fill(bereich.begin(), bereich.end(), MUSTERBYTE);
    }
}

::testing::AssertionResult gleicheDateifelder(Zustand& a, Zustand& b) {
    // Both states are laid out by the same walk, so range i of a and range i of b are the same
    // member, with the same size.
    const auto ba = dateibereiche(a);
    const auto bb = dateibereiche(b);
    for (std::size_t i = 0; i < ba.size(); ++i) {
        // Fields are compared four bytes at a time with memcmp, not with ==, so -0 and 0 differ
        // while a NaN equals itself.
        for (std::size_t byte = 0; byte < ba[i].size(); byte += 4) {
            if (std::memcmp(ba[i].data() + byte, bb[i].data() + byte, 4) != 0) {
                // Only the first differing field is reported, by range index and by its 4-byte
                // word within that range.
                return ::testing::AssertionFailure()
                       << "Bereich " << i << ", Feld " << byte / 4 << " weicht ab";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The text of slot k: its bytes up to the first NUL, or all SLOTBREITE bytes when the slot has
// none.
std::string slottext(const std::vector<char>& daten, int k) {
    const char* anfang = daten.data() + static_cast<std::size_t>(k) * SLOTBREITE;
    return std::string(anfang, std::find(anfang, anfang + SLOTBREITE, '\0'));
}

// The whole slot is cleared first so that no tail of an earlier, longer text survives. The text
// must not exceed SLOTBREITE bytes, and one of exactly that length leaves the slot with no NUL.
void slotSetzen(std::vector<char>& daten, std::size_t k, const std::string& text) {
    char* anfang = daten.data() + k * SLOTBREITE;
    std::fill(anfang, anfang + SLOTBREITE, '\0');
    std::copy(text.begin(), text.end(), anfang);
}

// Slot k of the state as the writer puts it, read back as a number: shows
// which value each field holds, at the file's two digits.
std::vector<double> feldwerte(Zustand& z) {
    // Writing the state and reading each slot back with zahlLesen turns integer and float fields
    // alike into doubles, so two states can be compared slot by slot as plain numbers.
    const std::vector<char> daten = schreibeEinstellungen(z.sicht());
    std::vector<double> werte;
    for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
        werte.push_back(zahlLesen(daten.data() + static_cast<std::size_t>(k) * SLOTBREITE, SLOTBREITE));
    }
    return werte;
}

// `slots` slots all holding `text`.
std::vector<char> slotfolge(std::size_t slots, const std::string& text) {
    // The data are zero-filled first, so each slot's bytes after its text are NULs, as in a
    // written file.
    std::vector<char> daten(slots * SLOTBREITE, '\0');
    for (std::size_t k = 0; k < slots; ++k) {
        slotSetzen(daten, k, text);
    }
    return daten;
}

std::vector<char> verkettet(std::initializer_list<std::vector<char>> teile) {
    // Joins byte blocks end to end, to build data of several sequences or data with a partial slot
    // after them.
    std::vector<char> alles;
    for (const auto& teil : teile) {
        alles.insert(alles.end(), teil.begin(), teil.end());
    }
    return alles;
}

// A file name of its own per use, removed again at the end of the test.
class TempDatei {
public:
    TempDatei() {
        // The process id and a counter shared by every TempDatei in the process give each object
        // its own name in the temporary directory; nothing is created here.
        static std::atomic<int> zaehler{0};
        pfad_ = fs::temp_directory_path() /
                ("einstellungsdatei_test_" + std::to_string(::getpid()) + "_" +
                 std::to_string(zaehler++) + ".qor");
    }
    ~TempDatei() {
        // The error_code overload keeps removal exception-free for a path that was never created.
        std::error_code fehler;
        fs::remove(pfad_, fehler);
    }
    TempDatei(const TempDatei&) = delete;
    TempDatei& operator=(const TempDatei&) = delete;

    std::string pfad() const { return pfad_.string(); }

    void schreiben(const std::vector<char>& daten) const {
        std::ofstream datei(pfad_, std::ios::binary | std::ios::trunc);
        datei.write(daten.data(), static_cast<std::streamsize>(daten.size()));
        // A failing ASSERT here ends only this helper, not the calling test, though the failure is
        // still recorded.
        ASSERT_TRUE(datei.good());
    }

    std::vector<char> lesen() const {
        std::ifstream datei(pfad_, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    }

private:
    fs::path pfad_;
};

// The kinds at the top of their ranges, so that a file of the state is a
// settings file whatever its other fields hold.
void artenImBereich(Zustand& z) {
    // Without these, a state whose every slot holds the same number would have its kinds out of
    // range, and its file would be refused as no settings file.
    for (Parametersatz& s : *z.saetze) {
        s.quellenart = TRAPEZSIGNAL;
        s.modulator.modulationsart = PHASENMODULATION;
        s.kanalart = PHASENVERZERRUNGEN;
        s.demodulator.demodulationsart = PM_DEMODULATION;
    }
}

// The start-up state after reading a file of the start-up state in which
// slot k holds `text` instead.
Zustand geladenMitSlot(int k, const std::string& text) {
    // Starting from a start-up file makes slot k the only difference. The target is a fresh
    // start-up state, so every other field keeps its start-up value whether or not it was read.
    std::vector<char> datei = schreibeEinstellungen(Zustand().sicht());
    slotSetzen(datei, static_cast<std::size_t>(k), text);
    Zustand z;
    auto sicht = z.sicht();
    leseEinstellungen(datei, sicht);
    return z;
}

// A field of the state, reached by name, for the tables of known slots.
using Feldzeiger = std::variant<std::int32_t*, float*>;
// The slot index, the field expression as text for traces, and a function that reaches that field
// in a given Zustand.
struct BekannterSlot {
    int slot;
    const char* name;
    Feldzeiger (*feld)(Zustand&);
};

// #ausdruck turns the expression into the name, and the lambda captures nothing, so it converts to
// the plain function pointer that BekannterSlot stores.
#define FELD(slot, ausdruck) \
    BekannterSlot { slot, #ausdruck, [](Zustand& z) -> Feldzeiger { return &z.ausdruck; } }

double feldwert(Feldzeiger f) {
    // An int32 or a float widens to double without loss, so the comparisons that follow are exact.
    return std::visit([](auto* p) { return static_cast<double>(*p); }, f);
}

void feldSetzen(Feldzeiger f, double x) {
    // The double is converted to the field's own type, so integer fields take its truncated whole
    // part; that is exact for the small whole numbers set here.
    std::visit([x](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(x); }, f);
}

// Every block's field order in full once, the block boundaries, and the
// first and last slots of each group of records.
const BekannterSlot BEKANNTE_SLOTS[] = {
    FELD(0, satz(1).koeffizienten.amplitude[0]),
    FELD(1, satz(1).koeffizienten.frequenz[0]),
    FELD(2, satz(1).koeffizienten.phase[0]),
    FELD(3, satz(1).koeffizienten.amplitude[1]),
    FELD(29, satz(1).koeffizienten.phase[9]),
    FELD(30, satz(2).koeffizienten.amplitude[0]),
    FELD(59, satz(2).koeffizienten.phase[9]),
    FELD(60, satz(1).quellenart),
    FELD(61, satz(2).quellenart),
    FELD(62, satz(1).modulator.geaendert),
    FELD(63, satz(1).modulator.traegeramplitude),
    FELD(64, satz(1).modulator.traegerfrequenz),
    FELD(65, satz(1).modulator.traegerphase),
    FELD(66, satz(1).modulator.bandpassBis),
    FELD(67, satz(1).modulator.bandpassVon),
    FELD(68, satz(1).modulator.realerModulator),
    FELD(69, satz(1).modulator.modulationsart),
    FELD(70, satz(1).modulator.konstante),
    FELD(71, satz(1).modulator.esb),
    FELD(72, satz(2).modulator.geaendert),
    FELD(82, satz(1).amModulator.geaendert),
    FELD(101, satz(2).amModulator.esb),
    FELD(102, satz(1).fmModulator.geaendert),
    FELD(122, satz(1).pmModulator.geaendert),
    FELD(141, satz(2).pmModulator.esb),
    FELD(142, satz(1).kanalart),
    FELD(143, satz(2).kanalart),
    FELD(144, satz(1).gaussbandpass.geaendert),
    FELD(145, satz(1).gaussbandpass.mittenfrequenz),
    FELD(146, satz(1).gaussbandpass.bandbreite),
    FELD(147, satz(2).gaussbandpass.geaendert),
    FELD(150, satz(1).bandbegrenzung.geaendert),
    FELD(155, satz(2).bandbegrenzung.bandbreite),
    FELD(156, satz(1).phasenverzerrung.grenzfrequenz),
    FELD(157, satz(2).phasenverzerrung.grenzfrequenz),
    FELD(158, satz(1).phasenverzerrung.geaendert),
    FELD(159, satz(2).phasenverzerrung.geaendert),
    FELD(160, satz(1).demodulator.geaendert),
    FELD(161, satz(1).demodulator.verstaerkungsfaktor),
    FELD(162, satz(1).demodulator.obereBandgrenze),
    FELD(163, satz(1).demodulator.untereBandgrenze),
    FELD(164, satz(1).demodulator.reserve),
    FELD(165, satz(1).demodulator.traegerfrequenz),
    FELD(166, satz(1).demodulator.traegerphase),
    FELD(167, satz(1).demodulator.demodulationsart),
    FELD(168, satz(1).demodulator.demodulatorwahl),
    FELD(169, satz(1).demodulator.frequenzabweichung),
    FELD(170, satz(1).demodulator.realerHuellkurvendemodulator),
    FELD(171, satz(1).demodulator.synchron),
    FELD(172, satz(1).demodulator.konstante),
    FELD(173, satz(1).demodulator.phasenabweichung),
    FELD(174, satz(1).demodulator.zeitkonstante),
    FELD(175, satz(2).demodulator.geaendert),
    FELD(190, satz(1).amDemodulator.geaendert),
    FELD(220, satz(1).fmDemodulator.geaendert),
    FELD(250, satz(1).pmDemodulator.geaendert),
    FELD(279, satz(2).pmDemodulator.zeitkonstante),
    FELD(280, ausgabe[0].reserve2),
    FELD(281, ausgabe[0].reserve4),
    FELD(282, ausgabe[0].darstellungII),
    FELD(283, ausgabe[0].cursorSichtbar),
    FELD(284, ausgabe[0].cursorSetzen),
    FELD(285, ausgabe[0].reserve1),
    FELD(286, ausgabe[0].darstellungI),
    FELD(287, ausgabe[0].signalwahl),
    FELD(288, ausgabe[0].abszisseMax),
    FELD(289, ausgabe[0].abszisseMin),
    FELD(290, ausgabe[0].ordinateMax),
    FELD(291, ausgabe[0].ordinateMin),
    FELD(292, ausgabe[1].reserve2),
    FELD(316, ausgabe[3].reserve2),
    FELD(327, ausgabe[3].ordinateMin),
    FELD(328, komplex[0].maxBetrag),
    FELD(329, komplex[0].geschwindigkeit),
    FELD(330, komplex[0].betragPhase),
    FELD(331, komplex[0].spur),
    FELD(332, komplex[0].zeitverlauf),
    FELD(333, komplex[0].phasenkorrektur),
    FELD(334, komplex[1].maxBetrag),
    FELD(339, komplex[1].phasenkorrektur),
    FELD(340, satz(1).aktiv),
    FELD(341, satz(2).aktiv),
    FELD(342, fensterOffen[0]),
    FELD(345, fensterOffen[3]),
    FELD(348, fensterOffen[6]),
};

// --- Number text -----------------------------------------------------------

TEST(ZahlText, KuerzesteZiffernfolgeDieDenWertZurueckgibt) {
    struct Fall {
        float x;
        const char* text;
    };
    // Each expected text has at least two significant digits, and otherwise the fewest that give
    // the float back, in printf %g form. So 50 stays "50", 120 at two digits becomes "1.2e+02",
    // and 123, which needs three, stays "123". 16777217 is no float and prints as 16777216, the
    // float it rounds to.
    const Fall reelle[] = {
        {55.4F, "55.4"},       {0.1F, "0.1"},          {1e-5F, "1e-05"},       {123.0F, "123"},
        {-180.0F, "-1.8e+02"}, {3.4e38F, "3.4e+38"},   {120.0F, "1.2e+02"},    {0.15F, "0.15"},
        {0.8F, "0.8"},         {-0.5F, "-0.5"},        {50.0F, "50"},          {0.0F, "0"},
        {-0.0F, "-0"},         {0.25F, "0.25"},        {1.23F, "1.23"},        {0.0001F, "0.0001"},
        {12345.0F, "12345"}, {16777216.0F, "16777216"}, {FLT_MAX, "3.4028235e+38"},
        {-FLT_MIN, "-1.1754944e-38"}, {std::numeric_limits<float>::denorm_min(), "1.4e-45"},
        {1.0F / 3.0F, "0.33333334"}, {16777217.0F, "16777216"}, {1e10F, "1e+10"},
    };
    for (const Fall& f : reelle) {
        EXPECT_EQ(reellText(f.x), f.text) << f.x;
    }
    const struct {
        std::int32_t x;
        const char* text;
    } ganze[] = {
        {0, "0"}, {-1, "-1"}, {1, "1"}, {19, "19"}, {20, "20"}, {120, "1.2e+02"}, {123, "123"},
        {-180, "-1.8e+02"}, {-179, "-179"}, {1000000, "1e+06"}, {GANZ_MAX, "2147483647"},
        {GANZ_MIN, "-2147483648"},
    };
    for (const auto& f : ganze) {
        EXPECT_EQ(ganzText(f.x), f.text) << f.x;
    }
}

// Every finite float, however its digits fall, comes back bit for bit
// through the file's own reader.
TEST(ZahlText, ZufaelligeFloatsKommenBitgenauZurueck) {
    // A fixed seed makes any failing pattern reproducible.
    std::mt19937 zufall(4711U);
    for (int i = 0; i < 200000; ++i) {
        // Random bit patterns reach every exponent, subnormals included, which evenly spaced
        // values would hardly do.
        const auto bits = static_cast<std::uint32_t>(zufall());
        const float x = std::bit_cast<float>(bits);
        if (!std::isfinite(x)) {
            continue;
        }
        const std::string text = reellText(x);
        // A float's text stays within 15 characters, well inside a slot with its closing NUL;
        // "-1.1754944e-38" above has 14.
        ASSERT_LE(text.size(), 15U) << text;
        // The double that zahlLesen returns is rounded to float, and that rounding must land on
        // the original bits.
        const float zurueck = static_cast<float>(zahlLesen(text.c_str(), text.size()));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(zurueck), bits) << text;
    }
}

// No field can hold NaN or infinity: their texts, should one be written,
// read as 0.
TEST(ZahlText, NichtZahlenLesenSichAlsNull) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float x : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        // The test does not fix the text written for a non-finite value, only that the reader,
        // which takes decimal numbers only, makes 0 of it.
        const std::string text = reellText(x);
        EXPECT_EQ(zahlLesen(text.c_str(), text.size()), 0.0) << text;
    }
}

// --- Number reading --------------------------------------------------------

TEST(ZahlLesen, WieAtof) {
    struct Fall {
        std::string text;
        double wert;
    };
    // Only decimal numbers: hexadecimal digits, "inf" and "nan", which
    // strtod would read, end the number or give none.
    const Fall faelle[] = {
        {" +1.5e3xyz", 1500.0},
        {"\t\n -2.5", -2.5},
        {"\v\f\r7", 7.0},
        {"0x1p3", 0.0},
        {"0X1.8P1", 0.0},
        {"-0x10", 0.0},
        {"0x32", 0.0},
        {"inf", 0.0},
        {"-Infinity", 0.0},
        {"INFx", 0.0},
        {"nan", 0.0},
        {"-nan", 0.0},
        {"nan(123)", 0.0},
        {"+-1", 0.0},
        {"-.5e-1x", -0.05},
        {"1e2.5", 100.0},
        {"abc", 0.0},
        {"", 0.0},
        {".", 0.0},
        {"--1", 0.0},
        {"0x", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"12 34", 12.0},
        {"1,5", 1.0},
        {"1e999", UNENDLICH},
        {"-1e999", -UNENDLICH},
        {"1e-999", 0.0},
        {"1.2e+02", 120.0},
        {"1.2e+002", 120.0},
    };
    for (const Fall& f : faelle) {
        // The c_str terminator ends each text before the SLOTBREITE limit matters, so these cases
        // test the grammar alone. It allows leading whitespace, one sign, digits with an optional
        // point, and an exponent only when digits follow it and its sign; reading stops at the
        // first character that does not fit.
        const double wert = zahlLesen(f.text.c_str(), SLOTBREITE);
        EXPECT_EQ(wert, f.wert) << '"' << f.text << '"';
    }
    // A zero reads without its sign.
    for (const char* null : {"-0", "-0.0e5", "-1e-999"}) {
        // "-1e-999" underflows to zero, and that zero also comes back positive.
        EXPECT_FALSE(std::signbit(zahlLesen(null, SLOTBREITE))) << null;
    }
}

TEST(ZahlLesen, HoertAmEndeDesSlotsAuf) {
    struct Fall {
        const char* name;
        std::string bytes;
        std::size_t laenge;
        double wert;
    };
    // The length ends a read just as a NUL does: "12345" with length 3 reads as 123. Both long
    // cases assume a 32-byte slot, so the "99" or the "7" after the 32nd byte lies beyond it.
    const Fall faelle[] = {
        {"Nullbyte beendet", std::string("12\0" "34", 5), 5, 12.0},
        {"Laenge beendet", "12345", 3, 123.0},
        {"Slot ohne Nullbyte", std::string(32, '1') + "99", SLOTBREITE,
         11111111111111111111111111111111.0},
        {"Slot nur Leerraum", std::string(32, ' ') + "7", SLOTBREITE, 0.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(zahlLesen(f.bytes.data(), f.laenge), f.wert) << f.name;
    }
}

// Sets LC_NUMERIC to German for one test and back afterwards.
class DeutscheZahlen {
public:
    DeutscheZahlen() {
        // The string setlocale returns may be overwritten by later calls, so the name is copied at
        // once; a null result falls back to "C".
        const char* alt = std::setlocale(LC_NUMERIC, nullptr);
        alt_ = alt != nullptr ? alt : "C";
        // aktiv_ records whether the German locale exists on this system, since it may not be
        // installed.
        aktiv_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // LC_NUMERIC is process-wide, so it is restored for the tests that run after this one in the
    // same binary.
    ~DeutscheZahlen() { std::setlocale(LC_NUMERIC, alt_.c_str()); }
    DeutscheZahlen(const DeutscheZahlen&) = delete;
    DeutscheZahlen& operator=(const DeutscheZahlen&) = delete;

    // Only if the C library now really reads a decimal comma does the test
    // show anything.
    bool wirksam() const { return aktiv_ && std::strtod("1,5", nullptr) == 1.5; }

private:
    std::string alt_;
    bool aktiv_ = false;
};

TEST(ZahlLesen, UnabhaengigVomGebietsschema) {
    DeutscheZahlen deutsch;
    if (!deutsch.wirksam()) {
        GTEST_SKIP() << "Gebietsschema de_DE.UTF-8 nicht verfügbar";
    }
    // Under a decimal-comma locale the reader still takes the point and stops at the comma, and
    // the writer still writes a point, so a file reads the same wherever it was made.
    EXPECT_EQ(zahlLesen("1.5", SLOTBREITE), 1.5);
    EXPECT_EQ(zahlLesen("1,5", SLOTBREITE), 1.0);
    EXPECT_EQ(reellText(0.25F), "0.25");
    EXPECT_EQ(reellText(1.2e-7F), "1.2e-07");

    // A full write and read under this locale must also reproduce every field bit for bit.
    Zustand original;
    Zustand geladen;
    verwuerfeln(geladen);
    auto geladenSicht = geladen.sicht();
    leseEinstellungen(schreibeEinstellungen(original.sicht()), geladenSicht);
    EXPECT_TRUE(gleicheDateifelder(original, geladen));
}

// --- Layout ----------------------------------------------------------------

TEST(Einstellungsdatei, SlotsAmBekanntenPlatz) {
    // Writing 37 into just this field must make exactly this slot read "37", which also needs no
    // start-up field to be written as "37". Reading "-23" from the slot must then land in the
    // field. Both numbers are exact in int and float fields.
    for (const BekannterSlot& b : BEKANNTE_SLOTS) {
        SCOPED_TRACE(std::string(b.name) + " in Slot " + std::to_string(b.slot));

        // Writing: the value appears in this slot and in no other.
        Zustand z;
        feldSetzen(b.feld(z), 37.0);
        const std::vector<char> daten = schreibeEinstellungen(z.sicht());
        // A written state is always exactly one sequence of EINSTELLUNGSSLOTS slots.
        ASSERT_EQ(daten.size(), EINSTELLUNGSBYTES);
        for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
            EXPECT_EQ(slottext(daten, k) == "37", k == b.slot) << "Slot " << k;
        }

        // Reading: the slot's text lands in this field.
        Zustand gelesen = geladenMitSlot(b.slot, "-23");
        EXPECT_EQ(feldwert(b.feld(gelesen)), -23.0);
    }
}

TEST(Einstellungsdatei, JederSlotEinEigenesFeld) {
    // 349 values, each a different one.
    auto wert = [](int k) {
        // Each slot gets a distinct whole number: two digits from 10 to 99, times a power of ten
        // that grows every 90 slots. So k = 0 gives 10, k = 89 gives 99, k = 90 gives 100 and k =
        // 348 gives 88 * 1000 = 88000. Each block ends below the next one's start, and all values
        // are exact in float and int32.
        return (10 + k % 90) * static_cast<int>(std::pow(10, k / 90));
    };
    std::vector<char> datei(EINSTELLUNGSBYTES, '\0');
    for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
        slotSetzen(datei, static_cast<std::size_t>(k), std::to_string(wert(k)));
    }
    Zustand z;
    // Marking first means a field that no slot writes keeps MUSTERWORT and is caught below.
    verwuerfeln(z);
    auto sicht = z.sicht();
    leseEinstellungen(datei, sicht);

    // No field the file carries was left out ...
    std::size_t felder = 0;
    for (auto bereich : dateibereiche(z)) {
        // Every file field is 4 bytes, an int32 or a float, so counting words counts fields, and
        // the total must equal the number of slots.
        for (std::size_t byte = 0; byte < bereich.size(); byte += 4, ++felder) {
            std::uint32_t wort = 0;
            std::memcpy(&wort, bereich.data() + byte, 4);
            EXPECT_NE(wort, MUSTERWORT) << "Feld " << felder << " ohne Slot";
        }
    }
    ASSERT_EQ(felder, static_cast<std::size_t>(EINSTELLUNGSSLOTS));

    // ... and every slot kept its own value, so no two slots share a field.
    const std::vector<double> zurueck = feldwerte(z);
    for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
        EXPECT_EQ(zurueck[k], wert(k)) << "Slot " << k;
    }
}

TEST(Einstellungsdatei, SlotsSindNullterminiertUndMitNullenAufgefuellt) {
    Zustand z;
    // These values have the longest or oddest texts: a negative subnormal, -FLT_MAX, NaN,
    // -infinity and INT32_MIN. Even they must leave room in the slot for a NUL.
    z.satz(1).koeffizienten.amplitude[0] = -std::numeric_limits<float>::denorm_min();
    z.satz(1).modulator.traegerfrequenz = -FLT_MAX;
    z.satz(2).demodulator.konstante = std::numeric_limits<float>::quiet_NaN();
    z.satz(2).demodulator.reserve = -std::numeric_limits<float>::infinity();
    z.ausgabe[0].reserve1 = GANZ_MIN;
    const std::vector<char> daten = schreibeEinstellungen(z.sicht());
    ASSERT_EQ(daten.size(), EINSTELLUNGSBYTES);
    for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
        const auto anfang = daten.begin() + k * SLOTBREITE;
        const auto null = std::find(anfang, anfang + SLOTBREITE, '\0');
        ASSERT_NE(null, anfang + SLOTBREITE) << "Slot " << k << " ohne Nullbyte";
        // After the first NUL the slot must be all NULs, so no bytes beyond the text are written.
        EXPECT_TRUE(std::all_of(null, anfang + SLOTBREITE, [](char c) { return c == '\0'; }))
            << "Slot " << k;
    }
}

// --- Round trips -----------------------------------------------------------

TEST(Einstellungsdatei, StartzustandKommtUnveraendertZurueck) {
    Zustand original;
    // A mix of open and closed windows makes window flags that were not read, or were read into
    // the wrong place, show up.
    original.fensterOffen = {1, 0, 1, 0, 0, 1, 1};
    TempDatei datei;
    datei.schreiben(schreibeEinstellungen(original.sicht()));

    Zustand geladen;
    // Loading into a marked state, not a start-up one, keeps a field the file did not set from
    // passing just because it already held its start-up value.
    verwuerfeln(geladen);
    auto sicht = geladen.sicht();
    ASSERT_TRUE(ladeEinstellungsdatei(datei.pfad(), sicht).geladen());
    EXPECT_TRUE(gleicheDateifelder(original, geladen));
}

// Every field holding the same awkward value (integer fields its whole
// part), written and read back through a file: nothing is rounded away.
TEST(Einstellungsdatei, JederSlotKommtMitUnbequemenWertenZurueck) {
    // These values have long texts, exponent forms, a negative zero, a subnormal, or lie at the
    // float limit. 2147483647.0F rounds to 2^31, so in integer fields it lands beyond the int32
    // range.
    const float werte[] = {55.4F, 0.1F, 1e-5F, 123.0F, -180.0F, 3.4e38F, -0.0F, 10.7F, 1.23F,
                           FLT_MAX, -std::numeric_limits<float>::denorm_min(), 2147483647.0F};
    for (float wert : werte) {
        SCOPED_TRACE(wert);
        Zustand z;
        auto sicht = z.sicht();
        const std::string text = reellText(wert);
        // Every slot carries the same text, so every float field takes the value exactly and every
        // integer field what i32 makes of the read number, as the two checks sample.
        leseEinstellungen(slotfolge(EINSTELLUNGSSLOTS, text), sicht);
        ASSERT_EQ(z.satz(2).demodulator.zeitkonstante, wert);
        ASSERT_EQ(z.satz(1).modulator.traegerphase, i32(zahlLesen(text.c_str(), text.size())));

        // This is done after the first read, since the same number in every slot puts the kinds
        // out of range.
        artenImBereich(z);
        TempDatei datei;
        datei.schreiben(schreibeEinstellungen(z.sicht()));
        Zustand geladen;
        verwuerfeln(geladen);
        auto geladenSicht = geladen.sicht();
        ASSERT_TRUE(ladeEinstellungsdatei(datei.pfad(), geladenSicht).geladen());
        // The written file, loaded into a marked state, must reproduce every field bitwise. -0.0F
        // is already +0 after the first read, because a zero reads without its sign.
        EXPECT_TRUE(gleicheDateifelder(z, geladen));
    }
}

TEST(Einstellungsdatei, ZweistelligeDateienLesenSichWieBisher) {
    struct Fall {
        BekannterSlot feld;
        const char* text;
        double geladen;
    };
    // 1.2 and 0.15 are compared as float-rounded literals because their fields hold the nearest
    // float. traegerphase is an integer field (see the i32 check above) and still gets 120 from
    // "1.2e+02".
    const Fall faelle[] = {
        {FELD(64, satz(1).modulator.traegerfrequenz), "55", 55.0},
        {FELD(169, satz(1).demodulator.frequenzabweichung), "1.2", 1.2F},
        {FELD(288, ausgabe[0].abszisseMax), "0.25", 0.25},
        {FELD(66, satz(1).modulator.bandpassBis), "1.2e+02", 120.0},
        {FELD(309, ausgabe[2].abszisseMin), "-1.2e+02", -120.0},
        {FELD(174, satz(1).demodulator.zeitkonstante), "0.15", 0.15F},
        {FELD(65, satz(1).modulator.traegerphase), "1.2e+02", 120.0},
        {FELD(173, satz(1).demodulator.phasenabweichung), "-1.8e+02", -180.0},
        {FELD(0, satz(1).koeffizienten.amplitude[0]), "1e-05", 1e-5F},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld.name);
        Zustand z = geladenMitSlot(f.feld.slot, f.text);
        EXPECT_EQ(feldwert(f.feld.feld(z)), f.geladen);
    }
}

TEST(Einstellungsdatei, ReservefelderUndCursorzustandBleibenErhalten) {
    Zustand z;
    // Distinct nonzero values in the reserve fields, cursor flags and complex-view flags of every
    // window and both sets must travel through the file like any other field.
    for (std::int32_t fenster = 0; fenster < 4; ++fenster) {
        z.ausgabe[fenster].reserve1 = 11 + fenster;
        z.ausgabe[fenster].reserve2 = -21 - fenster;
        z.ausgabe[fenster].reserve4 = 31 + fenster;
        z.ausgabe[fenster].cursorSichtbar = 1;
    }
    z.komplex[0].betragPhase = 1;
    z.komplex[0].phasenkorrektur = 1;
    for (Parametersatz& s : *z.saetze) {
        s.demodulator.reserve = 0.75F;
        s.amDemodulator.reserve = -4.5F;
    }
    Zustand geladen;
    verwuerfeln(geladen);
    auto sicht = geladen.sicht();
    leseEinstellungen(schreibeEinstellungen(z.sicht()), sicht);
    EXPECT_TRUE(gleicheDateifelder(z, geladen));
}

TEST(Einstellungsdatei, LadenSetztKeineAenderungsflags) {
    Zustand z;
    // koeffizienten.geaendert and kanalIdealGeaendert are not in the file, so their odd values
    // must survive the load. modulator.geaendert and demodulator.geaendert are file slots and take
    // the file's 0, so loading itself raises no flag.
    z.satz(1).koeffizienten.geaendert = 5;
    z.satz(2).kanalIdealGeaendert = 6;
    TempDatei datei;
    datei.schreiben(slotfolge(EINSTELLUNGSSLOTS, "0"));
    auto sicht = z.sicht();
    ASSERT_TRUE(ladeEinstellungsdatei(datei.pfad(), sicht).geladen());
    EXPECT_EQ(z.satz(1).modulator.geaendert, 0);
    EXPECT_EQ(z.satz(2).demodulator.geaendert, 0);
    EXPECT_EQ(z.satz(1).koeffizienten.geaendert, 5);
    EXPECT_EQ(z.satz(2).kanalIdealGeaendert, 6);
}

// --- Values taken as they are ----------------------------------------------

TEST(Einstellungsdatei, GanzzahligeFelderWerdenAbgeschnitten) {
    struct Fall {
        const char* text;
        std::int32_t wert;
    };
    // Slot 60: set 1, quellenart.
    const Fall faelle[] = {
        {"1e30", GANZ_MAX},        {"-1e30", GANZ_MIN},      {"nan", 0},
        {"2.9", 2},                {"-2.9", -2},             {"0.99", 0},
        {"2147483647", GANZ_MAX},  {"2147483648", GANZ_MAX}, {"-2147483648", GANZ_MIN},
        {"-2147483649", GANZ_MIN}, {"inf", 0},               {"-inf", 0},
        {"abc", 0},                {"0x10", 0},              {"1e999", GANZ_MAX},
    };
    // Integer fields truncate toward zero and clamp to the int32 range: "2.9" gives 2, "-2.9"
    // gives -2, and "1e30" and "1e999" (read as infinity) give GANZ_MAX. "inf", "nan", "0x10" and
    // "abc" hold no decimal beyond a leading 0, so they give 0.
    for (const Fall& f : faelle) {
        EXPECT_EQ(geladenMitSlot(60, f.text).satz(1).quellenart, f.wert) << f.text;
    }
}

TEST(Einstellungsdatei, ReelleFelderWerdenAufFloatGerundet) {
    struct Fall {
        const char* text;
        float wert;
    };
    // Beyond the float range a value cannot be held: 0, never infinity.
    const Fall faelle[] = {
        {"1e300", 0.0F},  {"-1e300", 0.0F},    {"1e39", 0.0F},      {"3.4028235e38", FLT_MAX},
        {"3.40282356e38", FLT_MAX},             {"-3.40282356e38", -FLT_MAX},
        {"1e-50", 0.0F},  {"0.1", 0.1F},       {"1e999", 0.0F},     {"garbage", 0.0F},
        {"nan", 0.0F},    {"-0x1.8p1", 0.0F},  {"inf", 0.0F},       {"-0", 0.0F},
    };
    for (const Fall& f : faelle) {
        // Slot 0: set 1, amplitude of the first coefficient.
        const float wert = geladenMitSlot(0, f.text).satz(1).koeffizienten.amplitude[0];
        EXPECT_EQ(wert, f.wert) << f.text;
        // A zero must be +0, including the one from "-0".
        EXPECT_TRUE(wert != 0.0F || !std::signbit(wert)) << f.text;
    }
}

// --- Which slots data of a given length supply --------------------------

// The reading rule itself, on bytes in memory; a file of such a length is
// no settings file and is refused whole (see KeineEinstellungsdatei below).
TEST(Leseregeln, DieLetzteFolgeGewinnt) {
    // Twenty nines, fewer bytes than a slot, so they form a trailing part that must be ignored.
    const std::string rest(20, '9');
    struct Fall {
        const char* name;
        std::vector<char> daten;
        // Expected value of field `feld` given its start-up value.
        std::function<double(int feld, double vorher)> erwartet;
    };
    // Reading takes whole slots only, in sequences of EINSTELLUNGSSLOTS from the start, and each
    // sequence overwrites the fields it covers. A final short sequence therefore sets only its
    // first slots over the full one before it, and a trailing partial slot is dropped. With one
    // sequence of "11" and then ten slots of "22", fields 0 to 9 read 22 and the rest 11.
    const Fall faelle[] = {
        {"leer", {}, [](int, double v) { return v; }},
        {"kürzer als ein Slot", std::vector<char>(31, '7'), [](int, double v) { return v; }},
        {"ein Slot", slotfolge(1, "7"), [](int f, double v) { return f == 0 ? 7 : v; }},
        {"ein Slot und ein angefangener",
         verkettet({slotfolge(1, "7"), std::vector<char>(rest.begin(), rest.end())}),
         [](int f, double v) { return f == 0 ? 7 : v; }},
        {"kurze Folge", slotfolge(100, "11"), [](int f, double v) { return f < 100 ? 11 : v; }},
        {"volle Folge und ein angefangener Slot",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), std::vector<char>(31, '2')}),
         [](int, double) { return 11; }},
        {"volle Folge und ein Slot",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), slotfolge(1, "22")}),
         [](int f, double) { return f == 0 ? 22 : 11; }},
        {"volle Folge und zehn Slots",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), slotfolge(10, "22")}),
         [](int f, double) { return f < 10 ? 22 : 11; }},
        {"zwei volle Folgen",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), slotfolge(EINSTELLUNGSSLOTS, "22")}),
         [](int, double) { return 22; }},
        {"zwei volle Folgen und Rest",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), slotfolge(EINSTELLUNGSSLOTS, "22"),
                    std::vector<char>(rest.begin(), rest.end())}),
         [](int, double) { return 22; }},
        {"drei Folgen, die letzte kurz",
         verkettet({slotfolge(EINSTELLUNGSSLOTS, "11"), slotfolge(EINSTELLUNGSSLOTS, "22"),
                    slotfolge(5, "33")}),
         [](int f, double) { return f < 5 ? 33 : 22; }},
        {"eine Folge ohne ihren letzten Slot", slotfolge(EINSTELLUNGSSLOTS - 1, "11"),
         [](int f, double v) { return f < EINSTELLUNGSSLOTS - 1 ? 11 : v; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zustand vorher;
        // The start-up values as the file shows them are the baseline for fields that no data
        // reach.
        const std::vector<double> alt = feldwerte(vorher);
        Zustand z;
        auto sicht = z.sicht();
        leseEinstellungen(fall.daten, sicht);
        const std::vector<double> neu = feldwerte(z);
        for (int feld = 0; feld < EINSTELLUNGSSLOTS; ++feld) {
            EXPECT_EQ(neu[feld], fall.erwartet(feld, alt[feld])) << "Feld " << feld;
        }
    }
}

TEST(Einstellungsdatei, ZufaelligeBytesAufJedemWegGleich) {
    // Whatever the bytes, reading them stays defined and equals reading
    // sequence after sequence literally, each sequence as data of its own.
    // As a file they are refused, and nothing changes.
    std::mt19937 zufall(20240611U);
    // Digits, signs, points, exponent, hex and "inf"/"nan" letters, and blanks, so most slots hold
    // text the number reader must work through; none is a NUL, so no slot of such data ends in
    // one.
    const std::string zahlzeichen = "0123456789+-.eExXpPinfaINFA \t";
    // The sizes lie around one slot and one sequence, include partial sequences past one and two,
    // and end one byte short of four sequences.
    const std::size_t groessen[] = {1,   31, 32, 33, 100, EINSTELLUNGSBYTES, EINSTELLUNGSBYTES + 17,
                                    2 * EINSTELLUNGSBYTES + 320, 4 * EINSTELLUNGSBYTES - 1};
    for (std::size_t groesse : groessen) {
        for (bool nurZahlzeichen : {false, true}) {
            SCOPED_TRACE(std::to_string(groesse) + (nurZahlzeichen ? " Zahlzeichen" : " Bytes"));
            std::vector<char> daten(groesse);
            for (char& c : daten) {
                const auto r = zufall();
                c = nurZahlzeichen ? zahlzeichen[r % zahlzeichen.size()] : static_cast<char>(r);
            }
            Zustand speicher;
            auto speicherSicht = speicher.sicht();
            leseEinstellungen(daten, speicherSicht);

            Zustand folgeFuerFolge;
            auto sicht = folgeFuerFolge.sicht();
            // Only whole slots count, so the trailing part of a slot is cut off before the data
            // are split into sequences.
            const std::size_t ganzeSlots = groesse / SLOTBREITE * SLOTBREITE;
            for (std::size_t beginn = 0; beginn < ganzeSlots; beginn += EINSTELLUNGSBYTES) {
                // The last piece may be shorter than a sequence; it is read like the short data in
                // DieLetzteFolgeGewinnt.
                const std::size_t laenge = std::min(EINSTELLUNGSBYTES, ganzeSlots - beginn);
                leseEinstellungen(std::span(daten).subspan(beginn, laenge), sicht);
            }
            EXPECT_TRUE(gleicheDateifelder(speicher, folgeFuerFolge));

            TempDatei datei;
            datei.schreiben(daten);
            Zustand unberuehrt;
            Zustand z;
            auto dateiSicht = z.sicht();
            // Every size here but EINSTELLUNGSBYTES is no whole number of sequences, and at that
            // size the content here fails the slot or kind checks. Either way the file is refused
            // and z keeps its start-up values.
            EXPECT_EQ(ladeEinstellungsdatei(datei.pfad(), dateiSicht).ergebnis, Ladeergebnis::KeineEinstellungsdatei);
            EXPECT_TRUE(gleicheDateifelder(z, unberuehrt));
        }
    }
}

TEST(Einstellungsdatei, GrosseDateiJenseitsVon4GiB) {
    // Sequences far beyond 32-bit offsets; only the last one, which decides
    // every field, is read. The holes before it read as empty text.
    const std::uint64_t folgen = (std::uint64_t{1} << 32) / EINSTELLUNGSBYTES + 2;
    // With the 11168 bytes per sequence that the reasons below give, 2^32 / 11168 is 384578. So
    // there are 384580 sequences, 4294989440 bytes in all, and the last one starts at byte
    // 4294978272, beyond 2^32.
    const std::uint64_t groesse = folgen * EINSTELLUNGSBYTES;
    TempDatei datei;
    std::error_code fehler;
    // The test asks for the full size in free space and is skipped if there is less or the query
    // fails.
    if (fs::space(fs::temp_directory_path(), fehler).available < groesse || fehler) {
        GTEST_SKIP() << "zu wenig Platz für die Datei";
    }
    {
        std::ofstream aus(datei.pfad(), std::ios::binary);
        std::vector<char> letzte = slotfolge(EINSTELLUNGSSLOTS, "2");
        // The first ten slots hold 3 and the rest 2, so the check below sees both that the fields
        // came from this sequence and that each slot kept its place.
        for (std::size_t k = 0; k < 10; ++k) {
            slotSetzen(letzte, k, "3");
        }
        // Seeking past the end and writing once leaves everything before as a gap that reads as
        // zero bytes, so its slots are empty texts.
        aus.seekp(static_cast<std::streamoff>((folgen - 1) * EINSTELLUNGSBYTES));
        aus.write(letzte.data(), static_cast<std::streamsize>(letzte.size()));
        ASSERT_TRUE(aus.good());
    }
    ASSERT_EQ(fs::file_size(datei.pfad()), groesse);
    Zustand z;
    auto sicht = z.sicht();
    // The hundreds of thousands of all-zero sequences before the last one do not stop the file
    // from being taken.
    ASSERT_TRUE(ladeEinstellungsdatei(datei.pfad(), sicht).geladen());
    const std::vector<double> werte = feldwerte(z);
    for (int feld = 0; feld < EINSTELLUNGSSLOTS; ++feld) {
        EXPECT_EQ(werte[feld], feld < 10 ? 3 : 2) << "Feld " << feld;
    }
}

// --- Files that cannot be used ---------------------------------------------

TEST(Einstellungsdatei, LadenScheitertOhneAenderung) {
    TempDatei fehlend;
    TempDatei keinOrdner;
    // A regular file, so a path that goes on through it as if it were a folder cannot exist.
    keinOrdner.schreiben({'x'});
    TempDatei fifo;
    // A named pipe at the temporary name; TempDatei removes it at the end like a file.
    ASSERT_EQ(::mkfifo(fifo.pfad().c_str(), 0600), 0);
    // The pipe and /dev/null are no regular files and count as not readable, while a folder has a
    // result of its own.
    const struct {
        std::string pfad;
        Ladeergebnis ergebnis;
    } faelle[] = {
        {fehlend.pfad(), Ladeergebnis::NichtGefunden},
        {keinOrdner.pfad() + "/x.qor", Ladeergebnis::NichtGefunden},
        {fs::temp_directory_path().string(), Ladeergebnis::Ordner},
        {fifo.pfad(), Ladeergebnis::NichtLesbar},
        {"/dev/null", Ladeergebnis::NichtLesbar},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        Zustand z;
        // All windows are open, unlike at start-up, so a failed load that touched the state would
        // show.
        z.fensterOffen = {1, 1, 1, 1, 1, 1, 1};
        Zustand unberuehrt;
        unberuehrt.fensterOffen = z.fensterOffen;
        auto sicht = z.sicht();
        EXPECT_EQ(ladeEinstellungsdatei(f.pfad, sicht).ergebnis, f.ergebnis);
        EXPECT_TRUE(gleicheDateifelder(z, unberuehrt));
    }
}

// Bytes that are no settings file: read by the number grammar they would
// give a state of zeros and out-of-range kinds. They are refused with a
// reason, as data and as a file, and the records stay as they were.
TEST(Einstellungsdatei, KeineEinstellungsdateiAendertNichts) {
    // A valid start-up file; mitSlot returns a copy of it with one slot's text replaced.
    const std::vector<char> gut = schreibeEinstellungen(Zustand().sicht());
    auto mitSlot = [&gut](std::size_t k, const std::string& text) {
        std::vector<char> d = gut;
        slotSetzen(d, k, text);
        return d;
    };
    // Repeats t and cuts it to exactly laenge bytes.
    auto text = [](const std::string& t, std::size_t laenge) {
        std::vector<char> d;
        while (d.size() < laenge) {
            d.insert(d.end(), t.begin(), t.end());
        }
        d.resize(laenge);
        return d;
    };
    std::mt19937 zufall(4711U);
    std::vector<char> zufallsbytes(EINSTELLUNGSBYTES);
    for (char& c : zufallsbytes) {
        c = static_cast<char>(zufall());
    }
    std::vector<char> ohneNull = gut;
    // Slot 100 is filled with '1' to its last byte, leaving it without a NUL; the reason counts
    // entries from 1, hence "Eintrag 101".
    std::fill_n(ohneNull.begin() + 100 * SLOTBREITE, SLOTBREITE, '1');
    // The sentence has 52 bytes with its line end, so five copies make the 260 bytes in the
    // expected reason.
    const std::string satz = "Zeit und Frequenz sind zwei Seiten derselben Sache.\n";
    // A file must be a whole number of 11168-byte sequences: 11136 bytes is one slot short, 11488
    // ten slots over, and 22337 one byte over two. Every slot must then end in a NUL, and each
    // kind must lie in its range. "6.5" is first truncated to 6 and "1e30" clamped to 2147483647;
    // only then is the range checked.
    const struct {
        const char* name;
        std::vector<char> daten;
        std::string grund; // a part of the reason
    } faelle[] = {
        {"leer", {}, "Die Datei ist leer."},
        {"kürzer als ein Slot", std::vector<char>(31, '7'), "Die Datei ist 31 Bytes lang, eine Einstellungsdatei 11168 Bytes."},
        {"Klartext", text(satz, 5 * satz.size()), "260 Bytes lang"},
        {"Klartext in der Länge einer Einstellungsdatei", text(satz, EINSTELLUNGSBYTES),
         "Eintrag 1 von 349 endet nicht mit einem Nullbyte."},
        {"Zufallsbytes in der Länge einer Einstellungsdatei", zufallsbytes, "endet nicht mit einem Nullbyte"},
        {"ohne den letzten Slot", std::vector<char>(gut.begin(), gut.end() - SLOTBREITE), "11136 Bytes lang"},
        {"ein Byte zu kurz", std::vector<char>(gut.begin(), gut.end() - 1), "11167 Bytes lang"},
        {"eine Folge und zehn Slots", verkettet({gut, slotfolge(10, "0")}), "11488 Bytes lang"},
        {"zwei Folgen und ein Byte", verkettet({gut, gut, {'\0'}}), "22337 Bytes lang"},
        {"Slot ohne Nullbyte", ohneNull, "Eintrag 101 von 349 endet nicht mit einem Nullbyte."},
        {"Demodulationsart 9", mitSlot(167, "9"),
         "Die Demodulationsart von Parametersatz 1 ist 9, möglich sind 0 bis 3."},
        {"Quellenart -1", mitSlot(61, "-1"), "Die Quellenart von Parametersatz 2 ist -1, möglich sind 0 bis 5."},
        {"Quellenart 6", mitSlot(60, "6.5"), "Die Quellenart von Parametersatz 1 ist 6,"},
        {"Modulationsart 4", mitSlot(79, "4"), "Die Modulationsart von Parametersatz 2 ist 4,"},
        {"Kanalart 4", mitSlot(142, "4e0"), "Die Kanalart von Parametersatz 1 ist 4,"},
        {"Kanalart riesig", mitSlot(143, "1e30"), "Die Kanalart von Parametersatz 2 ist 2147483647,"},
        {"die letzte von zwei Folgen falsch", verkettet({gut, mitSlot(182, "7")}),
         "Die Demodulationsart von Parametersatz 2 ist 7,"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The reason einstellungsfehler gives for the bytes must be the same one that loading them
        // as a file reports.
        const std::string grund = einstellungsfehler(f.daten);
        EXPECT_NE(grund.find(f.grund), std::string::npos) << grund;

        TempDatei datei;
        datei.schreiben(f.daten);
        Zustand z;
        // These values differ from the start-up state, so a refused load would show whether it
        // read the file or reset fields to start-up.
        z.fensterOffen = {1, 0, 1, 0, 0, 1, 0};
        z.satz(1).modulator.traegerfrequenz = 55.4F;
        Zustand unberuehrt;
        unberuehrt.fensterOffen = z.fensterOffen;
        unberuehrt.satz(1).modulator.traegerfrequenz = 55.4F;
        auto sicht = z.sicht();
        const Ladebefund befund = ladeEinstellungsdatei(datei.pfad(), sicht);
        EXPECT_EQ(befund.ergebnis, Ladeergebnis::KeineEinstellungsdatei);
        EXPECT_EQ(befund.grund, grund);
        EXPECT_TRUE(gleicheDateifelder(z, unberuehrt));
    }
}

// What the program writes is a settings file, however odd its values: every
// kind at either end of its range, every other field zero, several
// sequences (the last one counts).
TEST(Einstellungsdatei, GeschriebeneDateienSindEinstellungsdateien) {
    Zustand oben;
    // Set 2's carrier frequency differs from its start-up value, so in the two-sequence case the
    // loaded state shows that the second sequence decided, not the first.
    oben.satz(2).modulator.traegerfrequenz = 70.0F;
    artenImBereich(oben);
    Zustand start;
    const struct {
        const char* name;
        std::vector<char> daten;
        Zustand* erwartet; // nullptr: every field 0
    } faelle[] = {
        {"Startzustand", schreibeEinstellungen(start.sicht()), &start},
        {"Arten am oberen Rand", schreibeEinstellungen(oben.sicht()), &oben},
        {"alles 0", slotfolge(EINSTELLUNGSSLOTS, "0"), nullptr},
        {"zwei Folgen", verkettet({schreibeEinstellungen(start.sicht()), schreibeEinstellungen(oben.sicht())}), &oben},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // An empty reason means the bytes are accepted as a settings file.
        EXPECT_EQ(einstellungsfehler(f.daten), "");
        TempDatei datei;
        datei.schreiben(f.daten);
        Zustand z;
        verwuerfeln(z);
        auto sicht = z.sicht();
        ASSERT_TRUE(ladeEinstellungsdatei(datei.pfad(), sicht).geladen());
        // For "alles 0" every field, kinds included, must read 0 through feldwerte; 0 is the lower
        // end of each kind's range, as the reasons above give for the source and demodulation
        // kinds.
        if (f.erwartet != nullptr) {
            EXPECT_TRUE(gleicheDateifelder(z, *f.erwartet));
        } else {
            for (double wert : feldwerte(z)) {
                EXPECT_EQ(wert, 0.0);
            }
        }
    }
}

} // namespace
} // namespace signalwerk
