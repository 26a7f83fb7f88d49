#include "datei/einstellungsdatei.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stdlib.h>
#include <string_view>

#include "core/zahlen.h"

namespace signalwerk {

namespace {

// --- Slot table ------------------------------------------------------------

// The field one slot holds: an integer or a real of the program state.
struct Slot {
    std::int32_t* ganz = nullptr;
    float* reell = nullptr;

    std::string text() const { return ganz != nullptr ? ganzText(*ganz) : reellText(*reell); }

    // The file's numbers are taken as they are; i32 keeps huge values
    // defined instead of an undefined cast. A real beyond the float range
    // would become infinity and reach every text and picture made from the
    // field: it reads as 0, as text without a number does.
    void setze(double x) const {
        if (ganz != nullptr) {
            *ganz = i32(x);
        } else {
            const float f = f32(x);
            *reell = std::isfinite(f) ? f : 0.0F;
        }
    }
};

using Slots = std::array<Slot, EINSTELLUNGSSLOTS>;

// Collects the slots in file order. Reader and writer both go through the
// one table this builds, so they cannot disagree about a position.
class Slotliste {
public:
    void ganz(std::int32_t& feld) { naechster().ganz = &feld; }
    void reell(float& feld) { naechster().reell = &feld; }

    void koeffizienten(Koeffizientensatz& k) {
        for (int n = 0; n < KOEFFIZIENTEN; ++n) {
            reell(k.amplitude[n]);
            reell(k.frequenz[n]);
            reell(k.phase[n]);
        }
    }

    void modulatorblock(Modulatorsatz& m) {
        ganz(m.geaendert);
        reell(m.traegeramplitude);
        reell(m.traegerfrequenz);
        ganz(m.traegerphase);
        reell(m.bandpassBis);
        reell(m.bandpassVon);
        ganz(m.realerModulator);
        ganz(m.modulationsart);
        reell(m.konstante);
        ganz(m.esb);
    }

    void bandblock(Bandpasssatz& b) {
        ganz(b.geaendert);
        reell(b.mittenfrequenz);
        reell(b.bandbreite);
    }

    void demodulatorblock(Demodulatorsatz& d) {
        ganz(d.geaendert);
        reell(d.verstaerkungsfaktor);
        reell(d.obereBandgrenze);
        reell(d.untereBandgrenze);
        reell(d.reserve);
        reell(d.traegerfrequenz);
        ganz(d.traegerphase);
        ganz(d.demodulationsart);
        ganz(d.demodulatorwahl);
        reell(d.frequenzabweichung);
        ganz(d.realerHuellkurvendemodulator);
        ganz(d.synchron);
        reell(d.konstante);
        ganz(d.phasenabweichung);
        reell(d.zeitkonstante);
    }

    void ausgabeblock(Ausgabeoptionen& o) {
        ganz(o.reserve2);
        ganz(o.reserve4);
        ganz(o.darstellungII);
        ganz(o.cursorSichtbar);
        ganz(o.cursorSetzen);
        ganz(o.reserve1);
        ganz(o.darstellungI);
        ganz(o.signalwahl);
        reell(o.abszisseMax);
        reell(o.abszisseMin);
        reell(o.ordinateMax);
        reell(o.ordinateMin);
    }

    void komplexblock(Komplexoptionen& k) {
        reell(k.maxBetrag);
        ganz(k.geschwindigkeit);
        ganz(k.betragPhase);
        ganz(k.spur);
        ganz(k.zeitverlauf);
        ganz(k.phasenkorrektur);
    }

    const Slots& fertig() const {
        if (anzahl_ != EINSTELLUNGSSLOTS) {
            throw std::logic_error("Slottabelle der Einstellungsdatei unvollständig");
        }
        return slots_;
    }

private:
    Slot& naechster() {
        if (anzahl_ == EINSTELLUNGSSLOTS) {
            throw std::logic_error("Slottabelle der Einstellungsdatei zu lang");
        }
        return slots_[anzahl_++];
    }

    Slots slots_{};
    int anzahl_ = 0;
};

// The file order: most records of set 1 and set 2 alternate, block by block.
// Every record of a set that jedesTeil (core/satzteile.h) visits has its
// slots here, all but the coefficients' change flag; the file's tests walk
// the records and name a field that has none.
// The references in Programmzustand are to the frame's records, so a const
// state still yields writable slots; the writer only reads them.
Slots slottabelle(const Programmzustand& z) {
    using Modulatorglied = Modulatorsatz Parametersatz::*;
    using Bandglied = Bandpasssatz Parametersatz::*;
    using Demodulatorglied = Demodulatorsatz Parametersatz::*;
    constexpr std::array<Modulatorglied, 4> modulatoren{
        &Parametersatz::modulator, &Parametersatz::amModulator, &Parametersatz::fmModulator,
        &Parametersatz::pmModulator};
    constexpr std::array<Bandglied, 2> baender{&Parametersatz::gaussbandpass,
                                               &Parametersatz::bandbegrenzung};
    constexpr std::array<Demodulatorglied, 4> demodulatoren{
        &Parametersatz::demodulator, &Parametersatz::amDemodulator,
        &Parametersatz::fmDemodulator, &Parametersatz::pmDemodulator};

    Slotliste t;
    Parametersaetze& saetze = z.saetze;
    for (Parametersatz& s : saetze) {
        t.koeffizienten(s.koeffizienten);
    }
    for (Parametersatz& s : saetze) {
        t.ganz(s.quellenart);
    }
    for (Modulatorglied glied : modulatoren) {
        for (Parametersatz& s : saetze) {
            t.modulatorblock(s.*glied);
        }
    }
    for (Parametersatz& s : saetze) {
        t.ganz(s.kanalart);
    }
    for (Bandglied glied : baender) {
        for (Parametersatz& s : saetze) {
            t.bandblock(s.*glied);
        }
    }
    for (Parametersatz& s : saetze) {
        t.reell(s.phasenverzerrung.grenzfrequenz);
    }
    for (Parametersatz& s : saetze) {
        t.ganz(s.phasenverzerrung.geaendert);
    }
    for (Demodulatorglied glied : demodulatoren) {
        for (Parametersatz& s : saetze) {
            t.demodulatorblock(s.*glied);
        }
    }
    for (Ausgabeoptionen& o : z.ausgabe) {
        t.ausgabeblock(o);
    }
    for (Komplexoptionen& k : z.komplex) {
        t.komplexblock(k);
    }
    for (Parametersatz& s : saetze) {
        t.ganz(s.aktiv);
    }
    for (std::int32_t& offen : z.fensterOffen) {
        t.ganz(offen);
    }
    return t.fertig();
}

// --- Reading rule ----------------------------------------------------------

// The slot whose value field `feld` is left with after reading a file of
// `slots` whole slots sequence after sequence. Sequence j starts at slot
// 349 j and is read if that slot exists; the last one read may be cut short,
// and then the fields it misses keep the value of the full sequence before
// it. Working this out per field reads each slot that matters once, however
// many sequences the file holds.
std::optional<std::uint64_t> quellslot(int feld, std::uint64_t slots) {
    if (slots == 0) {
        return std::nullopt;
    }
    const std::uint64_t beginn = (slots - 1) / EINSTELLUNGSSLOTS * EINSTELLUNGSSLOTS;
    const auto position = static_cast<std::uint64_t>(feld);
    if (beginn + position < slots) {
        return beginn + position;
    }
    if (beginn > 0) {
        return beginn - EINSTELLUNGSSLOTS + position;
    }
    return std::nullopt;
}

// Takes over every field whose slot `slots` whole slots of `daten` provide.
void uebernimm(std::span<const char> daten, Programmzustand& zustand) {
    const Slots tabelle = slottabelle(zustand);
    const std::uint64_t slots = daten.size() / SLOTBREITE;
    for (int feld = 0; feld < EINSTELLUNGSSLOTS; ++feld) {
        if (const auto slot = quellslot(feld, slots)) {
            tabelle[feld].setze(zahlLesen(daten.data() + *slot * SLOTBREITE, SLOTBREITE));
        }
    }
}

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{}) {
        throw std::runtime_error("C-Locale für das Lesen von Zahlen nicht verfügbar");
    }
    return c;
}

} // namespace

// --- Number text -----------------------------------------------------------

namespace {

// The number with `ziffern` significant digits, with the %g choice between
// plain and exponential notation; to_chars never looks at the locale.
std::string mitZiffern(double x, int ziffern) {
    std::array<char, SLOTBREITE> puffer{};
    const auto ergebnis =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), x, std::chars_format::general, ziffern);
    return std::string(puffer.data(), ergebnis.ptr);
}

// The shortest text of two up to `hoechstens` digits that `zurueck` turns
// into the value again. Never fewer than two digits, so that every value the
// two-digit files could hold is written as they wrote it (50 as "50", not
// "5e+01"). The check goes through the file's own reader, so that what is
// written is what a load gives back, not only what to_chars would read.
template <typename Zurueck>
std::string kuerzesterText(double x, int hoechstens, Zurueck zurueck) {
    for (int ziffern = 2; ziffern < hoechstens; ++ziffern) {
        const std::string text = mitZiffern(x, ziffern);
        if (zurueck(zahlLesen(text.data(), text.size()))) {
            return text;
        }
    }
    return mitZiffern(x, hoechstens);
}

} // namespace

std::string reellText(float x) {
    // Nine digits always give a float back: they lie far closer to it than
    // half the distance to its neighbours.
    return kuerzesterText(x, 9, [x](double gelesen) {
        const float f = f32(gelesen);
        return std::isnan(x) ? std::isnan(f) : std::bit_cast<std::uint32_t>(f) == std::bit_cast<std::uint32_t>(x);
    });
}

std::string ganzText(std::int32_t x) {
    // Exactly, not merely after the reader's saturation: 2147483647 is not
    // written as "2.1e+09".
    return kuerzesterText(x, 10, [x](double gelesen) { return gelesen == static_cast<double>(x); });
}

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// Past the digits from `p` on.
const char* nachZiffern(const char* p, const char* ende) {
    while (p < ende && ziffer(*p)) {
        ++p;
    }
    return p;
}

// The decimal number at the start of [anfang, ende), after white space:
// sign, digits, decimal point, digits, exponent. Empty when there is none.
std::string_view dezimalzahl(const char* anfang, const char* ende) {
    const char* p = anfang;
    while (p < ende && std::strchr(" \t\n\v\f\r", *p) != nullptr) {
        ++p;
    }
    const char* zahl = p;
    if (p < ende && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* ganzteil = p;
    p = nachZiffern(p, ende);
    bool ziffern = p > ganzteil;
    if (p < ende && *p == '.') {
        const char* bruch = p + 1;
        p = nachZiffern(bruch, ende);
        ziffern = ziffern || p > bruch;
    }
    if (!ziffern) {
        return {};
    }
    // An exponent counts only with at least one digit: "1e+" is 1.
    if (p < ende && (*p == 'e' || *p == 'E')) {
        const char* e = p + 1;
        if (e < ende && (*e == '+' || *e == '-')) {
            ++e;
        }
        if (e < ende && ziffer(*e)) {
            p = nachZiffern(e, ende);
        }
    }
    return {zahl, static_cast<std::size_t>(p - zahl)};
}

} // namespace

double zahlLesen(const char* text, std::size_t laenge) {
    const std::string zahl(dezimalzahl(text, std::find(text, text + laenge, '\0')));
    // strtod sees only the decimal number, never a "nan", "inf" or "0x"
    // of its own wider grammar; + 0.0 drops the sign of a zero.
    return zahl.empty() ? 0.0 : strtod_l(zahl.c_str(), nullptr, cLocale()) + 0.0;
}

// --- Whole file ------------------------------------------------------------

std::vector<char> schreibeEinstellungen(const Programmzustand& zustand) {
    const Slots tabelle = slottabelle(zustand);
    std::vector<char> daten(EINSTELLUNGSBYTES, '\0');
    for (std::size_t k = 0; k < tabelle.size(); ++k) {
        const std::string text = tabelle[k].text();
        // At most "-3.40282347e+38": the zero byte after it is always in the slot.
        std::memcpy(daten.data() + k * SLOTBREITE, text.data(), text.size());
    }
    return daten;
}

void leseEinstellungen(std::span<const char> daten, Programmzustand& zustand) { uebernimm(daten, zustand); }

// --- Is it a settings file? ------------------------------------------------

namespace {

std::string laengenfehler(std::uint64_t bytes) {
    if (bytes == 0) {
        return "Die Datei ist leer.";
    }
    if (bytes % EINSTELLUNGSBYTES != 0) {
        return "Die Datei ist " + std::to_string(bytes) + " Bytes lang, eine Einstellungsdatei " +
               std::to_string(EINSTELLUNGSBYTES) + " Bytes.";
    }
    return {};
}

// A kind that chooses a stage of the chain. A value outside its range would
// leave the stage computing nothing and the menus without a check mark, so
// a file holding one was not written by this program.
struct Art {
    const char* name;
    std::int32_t& (*feld)(Parametersatz&);
    std::int32_t hoechstens;
};

const Art ARTEN[] = {
    {"Quellenart", [](Parametersatz& s) -> std::int32_t& { return s.quellenart; }, TRAPEZSIGNAL},
    {"Modulationsart", [](Parametersatz& s) -> std::int32_t& { return s.modulator.modulationsart; },
     PHASENMODULATION},
    {"Kanalart", [](Parametersatz& s) -> std::int32_t& { return s.kanalart; }, PHASENVERZERRUNGEN},
    {"Demodulationsart", [](Parametersatz& s) -> std::int32_t& { return s.demodulator.demodulationsart; },
     PM_DEMODULATION},
};

// One complete sequence of slots.
std::string folgenfehler(std::span<const char> folge) {
    for (int k = 0; k < EINSTELLUNGSSLOTS; ++k) {
        const char* slot = folge.data() + static_cast<std::size_t>(k) * SLOTBREITE;
        if (std::find(slot, slot + SLOTBREITE, '\0') == slot + SLOTBREITE) {
            return "Eintrag " + std::to_string(k + 1) + " von " + std::to_string(EINSTELLUNGSSLOTS) +
                   " endet nicht mit einem Nullbyte.";
        }
    }
    // Read into records of its own, so the kinds are judged exactly as a
    // load would take them.
    auto saetze = std::make_unique<Parametersaetze>();
    std::array<Ausgabeoptionen, 4> ausgabe{};
    std::array<Komplexoptionen, 2> komplex{};
    std::array<std::int32_t, 7> offen{};
    Programmzustand probe{*saetze, ausgabe, komplex, offen};
    uebernimm(folge, probe);
    for (std::size_t satz = 0; satz < saetze->size(); ++satz) {
        for (const Art& art : ARTEN) {
            const std::int32_t wert = art.feld((*saetze)[satz]);
            if (wert < 0 || wert > art.hoechstens) {
                return std::string("Die ") + art.name + " von Parametersatz " + std::to_string(satz + 1) + " ist " +
                       std::to_string(wert) + ", möglich sind 0 bis " + std::to_string(art.hoechstens) + ".";
            }
        }
    }
    return {};
}

} // namespace

std::string einstellungsfehler(std::span<const char> daten) {
    std::string fehler = laengenfehler(daten.size());
    return fehler.empty() ? folgenfehler(daten.last(EINSTELLUNGSBYTES)) : fehler;
}

namespace {

// Why `pfad` is no file to read, if it is not. Only regular files: opening
// a FIFO would wait for a writer forever, and a pipe, terminal or device
// has no length to read by.
std::optional<Ladeergebnis> keineDatei(const std::string& pfad) {
    std::error_code fehler;
    const std::filesystem::file_type art = std::filesystem::status(pfad, fehler).type();
    if (art == std::filesystem::file_type::not_found) {
        return Ladeergebnis::NichtGefunden;
    }
    if (art == std::filesystem::file_type::directory) {
        return Ladeergebnis::Ordner;
    }
    if (fehler || art != std::filesystem::file_type::regular) {
        return Ladeergebnis::NichtLesbar;
    }
    return std::nullopt;
}

} // namespace

Ladebefund ladeEinstellungsdatei(const std::string& pfad, Programmzustand& zustand) {
    if (const auto fehler = keineDatei(pfad)) {
        return {*fehler, {}};
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei.is_open()) {
        return {Ladeergebnis::NichtLesbar, {}};
    }
    datei.seekg(0, std::ios::end);
    const std::streamoff laenge = datei.tellg();
    if (laenge < 0) {
        return {Ladeergebnis::NichtLesbar, {}};
    }
    if (std::string grund = laengenfehler(static_cast<std::uint64_t>(laenge)); !grund.empty()) {
        return {Ladeergebnis::KeineEinstellungsdatei, grund};
    }
    // The last sequence decides every field; those before it need no reading.
    std::vector<char> folge(EINSTELLUNGSBYTES);
    datei.seekg(laenge - static_cast<std::streamoff>(EINSTELLUNGSBYTES));
    if (!datei.read(folge.data(), static_cast<std::streamsize>(folge.size()))) {
        return {Ladeergebnis::NichtLesbar, {}}; // the file shrank meanwhile
    }
    if (std::string grund = folgenfehler(folge); !grund.empty()) {
        return {Ladeergebnis::KeineEinstellungsdatei, grund};
    }
    uebernimm(folge, zustand);
    return {};
}

} // namespace signalwerk
