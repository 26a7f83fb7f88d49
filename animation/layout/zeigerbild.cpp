/*
 * Turns the received line spectrum into a phasor table once, then builds the picture of any tick
 * from that table. Each ...Kette function supplies an angle rule, and ketteAb strings the phasors
 * above and below the carrier into two chains from the carrier's tip. It also sums them into the
 * tip S, which verlaufswert reads for the trace. The logical scaling, the readout text and the
 * timer period are small conversions used beside these.
 */
#include "animation/layout/zeigerbild.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "plots/layout/skalen.h"

namespace signalwerk {

namespace {

constexpr double ZWEI_PI = 2.0 * std::numbers::pi;

Zeigerpunkt linie(const Linienspektrum& R, int k) { return {R.re[k], R.im[k]}; }

// The carrier line index and whether f_T lies on the line grid at all.
bool traegerImRaster(float traegerfrequenz) { return traegerfrequenz >= 0.0F && traegerfrequenz <= 120.0F; }

Zeiger zeigerAus(Zeigerpunkt wert, double frequenz, double drehung) {
    return {frequenz, 2.0 * std::abs(wert), std::atan2(wert.imag(), wert.real()) + drehung};
}

Zeigerpunkt dreh(double betrag, double winkel) { return {betrag * std::cos(winkel), betrag * std::sin(winkel)}; }

// P_j := P_(j-1) + m_j (cos, sin) of the phasor's angle at t; S := P_no + Q_nu - P_0.
template <class Winkel>
void ketteAb(const Zeigertabelle& t, Zeigerpunkt traeger, Winkel winkel, Zeigerkette& k) {
    k.anzahlOben = t.anzahlOben;
    k.anzahlUnten = t.anzahlUnten;
    k.oben[0] = k.unten[0] = traeger;
    for (int j = 0; j < t.anzahlOben; ++j)
        k.oben[j + 1] = k.oben[j] + dreh(t.oben[j].betrag, winkel(t.oben[j]));
    for (int j = 0; j < t.anzahlUnten; ++j)
        k.unten[j + 1] = k.unten[j] + dreh(t.unten[j].betrag, winkel(t.unten[j]));
    // Both chains start at the carrier tip, so it is subtracted once. Example: carrier (1,0),
    // upper end (1.5,0.2) and lower end (1.3,-0.1) give S (1.8,0.1).
    k.spitze = k.oben[k.anzahlOben] + k.unten[k.anzahlUnten] - traeger;
}

} // namespace

Zeigertabelle zeigertabelleAnalytisch(const Linienspektrum& R, float traegerfrequenz) {
    Zeigertabelle t;
    t.traegerfrequenz = traegerfrequenz;
    // The table then keeps only the frequency: no side phasors and a zero carrier.
    if (!traegerImRaster(traegerfrequenz))
        return t;
    const double zweiFT = 2.0 * double(traegerfrequenz);
    const int c = 2 * static_cast<int>(std::trunc(traegerfrequenz));
    const int n = static_cast<int>(std::trunc(std::min(zweiFT, 240.0 - zweiFT)));
    for (int i = 1; i < n; ++i) {
        if (t.anzahlOben < ZEIGER_JE_SEITE && linie(R, c + i) != Zeigerpunkt{})
            t.oben[t.anzahlOben++] = zeigerAus(linie(R, c + i), (zweiFT + i) * 0.5, 0.0);
        if (t.anzahlUnten < ZEIGER_JE_SEITE && linie(R, c - i) != Zeigerpunkt{})
            t.unten[t.anzahlUnten++] = zeigerAus(linie(R, c - i), (zweiFT - i) * 0.5, 0.0);
    }
    // Magnitude and angle come from the same point, so analytischeKette at t 0 puts the carrier
    // tip where analytischeStartkette does.
    t.traegerspitze = 2.0 * linie(R, c);
    t.traeger = {double(traegerfrequenz), std::abs(t.traegerspitze),
                 std::atan2(t.traegerspitze.imag(), t.traegerspitze.real())};
    return t;
}

Zeigertabelle zeigertabelleTiefpass(const Linienspektrum& R, float traegerfrequenz, float traegerphaseGrad) {
    Zeigertabelle t;
    t.traegerfrequenz = traegerfrequenz;
    // A non-finite phase counts as 0, and the phase is stored even when the carrier is out of
    // range.
    t.traegerphase = std::isfinite(traegerphaseGrad) ? double(traegerphaseGrad) * GRAD : 0.0;
    if (!traegerImRaster(traegerfrequenz))
        return t;
    const double fT = traegerfrequenz;
    const int ganz = static_cast<int>(std::trunc(traegerfrequenz));
    const int c = 2 * ganz;
    // Example f_T 50.3: ganz 50, c 100, n 100.
    const int n = 2 * std::min(ganz, 120 - ganz);
    auto genommen = [&R](int k) {
        return std::abs(R.re[k]) >= ORTSSCHWELLE || std::abs(R.im[k]) >= ORTSSCHWELLE;
    };
    for (int i = 1; i < n; ++i) {
        if (t.anzahlOben < ZEIGER_JE_SEITE && genommen(c + i))
            t.oben[t.anzahlOben++] = zeigerAus(linie(R, c + i), (2.0 * fT + i) * 0.5 - fT, t.traegerphase);
        if (t.anzahlUnten < ZEIGER_JE_SEITE && genommen(c - i))
            t.unten[t.anzahlUnten++] = zeigerAus(linie(R, c - i), (2.0 * fT - i) * 0.5 - fT, t.traegerphase);
    }
    const Zeigerpunkt traeger = linie(R, c);
    t.traeger = zeigerAus(traeger, 0.0, t.traegerphase);
    // A zero carrier line would otherwise keep phi_T as its angle.
    if (traeger == Zeigerpunkt{})
        t.traeger.winkel = 0.0;
    return t;
}

double arbeitswinkel(const Zeigertabelle& t, double winkel, bool phasenkorrektur) {
    // Example: phi_T 0.5236 rad and stored angle 0.8 give 0.2764 without the correction.
    return phasenkorrektur ? winkel : winkel - t.traegerphase;
}

void analytischeKette(const Zeigertabelle& t, double zeitMs, Zeigerkette& kette) {
    // kHz times ms counts turns, so one window-5 tick at 50 kHz is 0.01 turn, or 0.0628 rad.
    const double w = ZWEI_PI * zeitMs;
    auto winkel = [w](const Zeiger& z) { return w * z.frequenz + z.winkel; };
    ketteAb(t, dreh(t.traeger.betrag, winkel(t.traeger)), winkel, kette);
}

void analytischeStartkette(const Zeigertabelle& t, Zeigerkette& kette) {
    ketteAb(t, t.traegerspitze, [](const Zeiger& z) { return z.winkel; }, kette);
}

void tiefpassKette(const Zeigertabelle& t, double zeitMs, bool phasenkorrektur, Zeigerkette& kette) {
    const double w = ZWEI_PI * zeitMs;
    auto winkel = [&](const Zeiger& z) { return w * z.frequenz + arbeitswinkel(t, z.winkel, phasenkorrektur); };
    const Zeigerpunkt traeger = dreh(t.traeger.betrag, arbeitswinkel(t, t.traeger.winkel, phasenkorrektur));
    ketteAb(t, traeger, winkel, kette);
}

bool verlaufswert(Zeigerpunkt spitze, bool phase, float& wert) {
    // A zero S has no phase, so the caller keeps the previous value.
    if (spitze == Zeigerpunkt{})
        return false;
    wert = static_cast<float>(phase ? std::atan2(spitze.imag(), spitze.real()) : std::abs(spitze));
    return true;
}

// Example: with maxBetrag 2, the value 1 reaches logisch as 4000.
int zeigerLogisch(double wert, float maxBetrag) { return logisch(wert * 8000.0 / double(maxBetrag)); }

std::string zeittext(int takt, double taktMs) {
    char puffer[32];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, takt * taktMs, std::chars_format::fixed, 4);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string();
}

int taktperiodeMs(int geschwindigkeit) {
    // Computed in long long so that a huge speed cannot overflow. Speed 20 gives 1 ms, 0 gives
    // 201, and 25 gives -49, which is held to 1.
    return static_cast<int>(std::clamp(201LL - 10LL * geschwindigkeit, 1LL, 201LL));
}

} // namespace signalwerk
