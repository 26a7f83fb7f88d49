#include "core/schwingungen.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/abtastraster.h"
#include "core/simulation.h"
#include "core/zahlen.h"

namespace signalwerk {
namespace {

// The sums by transform (tones on the 0.5 kHz bins), by vector cosine (one
// tone) and by turning phasors (off the bins) all agree with the plain sum.
// On the buffers' own raster, whose offsets are made once, every number
// comes out as with the same times given plainly.
TEST(Schwingungen, AlleRechenwegeWieDieEinfacheSumme) {
    std::array<float, ZEITPUNKTE> zeiten;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        zeiten[i] = abtastzeit(i);
    }
    const double w = KREISFREQUENZ_KHZ;
    struct Fall {
        const char* name;
        std::vector<Schwingung> toene;
        Zeitraster raster;
    };
    const Zeitraster zeitraster{ZEITPUNKTE, ZEITSCHRITT, zeiten.data()};
    const Zeitraster huellraster{FFT_PUNKTE, static_cast<double>(FFT_SCHRITT)};
    const std::vector<Fall> faelle = {
        {"Töne auf dem Raster", {{0.8, f32(5 * w), 0.3}, {0.2, f32(15 * w), -1}, {0.1, f32(45.5 * w), 2}}, zeitraster},
        {"Töne auf dem Raster, 512 Punkte", {{0.8, f32(5 * w), 0.3}, {0.2, f32(15 * w), -1}}, huellraster},
        {"ein Ton", {{1.0, f32(50 * w), -0.5}}, zeitraster},
        {"Gleichanteil und Ton", {{0.5, 0.0, 0.0}, {1.0, f32(2 * w), 0.0}}, zeitraster},
        {"negative Kreisfrequenz", {{0.5, -f32(3 * w), 0.7}, {1.0, f32(2 * w), 0.0}}, zeitraster},
        {"Töne neben dem Raster", {{0.5, f32(10.7 * w), 0.1}, {0.3, f32(3.3 * w), 1.0}}, zeitraster},
        {"ein Ton neben dem Raster und einer darauf", {{0.5, f32(10.7 * w), 0.1}, {0.3, f32(3 * w), 1.0}}, zeitraster},
        {"stumme Töne", {{0.0, f32(5 * w), 0.0}, {0.7, f32(7 * w), 0.2}, {0.0, f32(9 * w), 0.0}}, zeitraster},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<double> ist(static_cast<std::size_t>(fall.raster.punkte), 123.0);
        summiereSchwingungen(fall.toene, fall.raster, ist.data());
        if (fall.raster.gerundet) {
            std::vector<double> mitVersatz(ist.size());
            summiereSchwingungen(fall.toene, abtastraster(), mitVersatz.data());
            EXPECT_EQ(mitVersatz, ist);
        }
        double summeA = 0;
        for (const Schwingung& s : fall.toene) {
            summeA += std::fabs(s.amplitude);
        }
        for (int i = 0; i < fall.raster.punkte; ++i) {
            const long double t = fall.raster.gerundet ? fall.raster.gerundet[i] : i * fall.raster.schritt;
            long double soll = 0;
            for (const Schwingung& s : fall.toene) {
                soll += s.amplitude * std::cos(static_cast<long double>(s.kreisfrequenz) * t + s.phase);
            }
            ASSERT_NEAR(ist[static_cast<std::size_t>(i)], static_cast<double>(soll), 2e-8 * summeA) << "i = " << i;
        }
    }
}

} // namespace
} // namespace signalwerk

namespace signalwerk {
namespace {

// On the buffers' raster the float times' offsets enter through the
// derivative of the sum: by differences while every tone lies up to 125 kHz,
// by a transform of its own above. Both agree with the plain sum.
TEST(Schwingungen, RastertoeneUnterUndUeberDerGrenzeDerDifferenzen) {
    const Zeitraster& raster = abtastraster();
    auto ton = [](int bin, double amplitude, double phase) {
        return Rasterton{bin, amplitude, f32(bin * 0.5 * KREISFREQUENZ_KHZ), phase};
    };
    const std::vector<std::vector<Rasterton>> faelle = {
        {ton(0, 0.3, 0.0), ton(20, 0.8, 0.4), ton(240, 0.5, -2.0)}, // up to 120 kHz
        {ton(20, 0.8, 0.4), ton(250, 0.5, 1.0)},                    // 125 kHz, the last by differences
        {ton(20, 0.8, 0.4), ton(300, 0.5, 1.0)},                    // 150 kHz
    };
    for (const auto& toene : faelle) {
        SCOPED_TRACE("höchster Ton auf Bin " + std::to_string(toene.back().bin));
        std::vector<double> ist(ZEITPUNKTE);
        summiereRastertoene(toene, 4000, raster, ist.data());
        double summeA = 0;
        for (const Rasterton& t : toene) {
            summeA += t.amplitude;
        }
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            long double soll = 0;
            for (const Rasterton& t : toene) {
                const long double winkel = static_cast<long double>(t.kreisfrequenz) * raster.gerundet[i] + t.phase;
                soll += t.amplitude * std::cos(winkel);
            }
            ASSERT_NEAR(ist[static_cast<std::size_t>(i)], static_cast<double>(soll), 2e-8 * summeA) << "i = " << i;
        }
    }
}

} // namespace
} // namespace signalwerk
