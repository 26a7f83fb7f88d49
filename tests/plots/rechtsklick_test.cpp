// The right mouse button in a plot window opens that window's display
// options; the Bessel window has none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>

#include <functional>
#include <memory>

#include "plots/Bessel.h"
#include "plots/Spektrum.h"
#include "plots/Zeitsignal.h"
#include "testrahmen.h"

namespace signalwerk {
namespace {

using Bauplan = std::function<std::unique_ptr<CKindfenster>(Fenstertabelle&, Rahmenzugriff&)>;

// Wraps a window type's constructor in a Bauplan, so one table of cases can hold differently typed
// windows, each built from the same table and frame.
template <class Fenster>
Bauplan bau() {
    return [](Fenstertabelle& t, Rahmenzugriff& r) { return std::make_unique<Fenster>(t, r); };
}

TEST(Rechtsklick, OeffnetDieOptionenDesFensters) {
    const struct {
        const char* fenster;
        Bauplan bauplan;
        // The kinds the frame should be asked to show options for, once per click; empty for the
        // Bessel window.
        std::vector<Fensterart> erwartet;
    } faelle[] = {
        {"1", bau<CZeitsignal1>(), {Fensterart::Zeitsignal1}},
        {"2", bau<CZeitsignal2>(), {Fensterart::Zeitsignal2}},
        {"3", bau<CSpektrum1>(), {Fensterart::Spektrum1}},
        {"4", bau<CSpektrum2>(), {Fensterart::Spektrum2}},
        {"Bessel", bau<CBessel>(), {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster);
        // A fresh frame and table per case, so optionsaufrufe holds only this window's calls.
        Testrahmen rahmen;
        Fenstertabelle tabelle;
        std::unique_ptr<CKindfenster> fenster = f.bauplan(tabelle, rahmen);
        QWidget* anzeige = fenster->widget();
        anzeige->resize(600, 400);
        // The click position does not matter.
        for (QPoint stelle : {QPoint(300, 200), QPoint(5, 390)}) {
            QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, anzeige->mapToGlobal(stelle));
            QApplication::sendEvent(anzeige, &klick);
        }
        // Two clicks were sent, so the expected list is the case's list twice: Zeitsignal1,
        // Zeitsignal1 for window 1, still empty for Bessel.
        std::vector<Fensterart> zweimal = f.erwartet;
        zweimal.insert(zweimal.end(), f.erwartet.begin(), f.erwartet.end());
        EXPECT_EQ(rahmen.optionsaufrufe, zweimal);
    }
}

} // namespace
} // namespace signalwerk
