// The "Regler" dock against the dialogs it stands in for, and undo and redo
// of every kind of parameter change.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "datei/einstellungsdatei.h"
#include "dialogs/layout/stellgroessen.h"
#include "frame/MainFrm.h"
#include "frame/regler.h"
#include "frame/rueckgaengig.h"
#include "platform/dialogdienst.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"
#include "tests/frame/reglerzeile.h"

using namespace signalwerk;

namespace {

// A frame whose modal dialogs the test fills in: radio buttons clicked,
// fields typed by control id, then OK. A dialog that stays open after OK
// (the coefficient dialog after a range message) is cancelled.
struct Rahmen {
    Rahmen() {
        Rahmenprobe::modalAusfuehren(rahmen) = [this](QDialog& d) {
            d.setResult(QDialog::Rejected);
            d.show();
            QApplication::processEvents();
            for (int id : klicks) {
                d.findChild<QAbstractButton*>(QString::number(id))->click();
            }
            for (const auto& [id, text] : eingaben) {
                d.findChild<QLineEdit*>(QString::number(id))->setText(text);
            }
            // The parameter overview has no button 1; it is only closed.
            if (auto* ok = d.findChild<QPushButton*>(QStringLiteral("1"))) {
                ok->click();
            }
            angenommen = !d.isVisible() && d.result() == QDialog::Accepted;
            if (d.isVisible()) {
                d.reject();
            }
        };
        rahmen.resize(1400, 900);
        rahmen.show();
    }
    // The dialog of `befehl` with these entries; whether it took them.
    bool dialog(int befehl, std::vector<int> k, std::map<int, QString> e) {
        klicks = std::move(k);
        eingaben = std::move(e);
        angenommen = false;
        rahmen.befehl(befehl);
        return angenommen;
    }
    Parametersatz& satz(int n) { return rahmen.saetze()[n - 1]; }
    Reglerleiste& regler() { return rahmen.regler(); }

    Antwortvorrat antworten;
    CMainFrame rahmen;
    std::vector<int> klicks;
    std::map<int, QString> eingaben;
    bool angenommen = false;
};

// Both sets after a full computation, bit for bit: every parameter, and
// the buffers of the sets that are on. An inactive set's buffers are
// neither computed nor shown, and its change flags only say what to compute
// when it comes on (undo raises them all); both are left out as zeros.
bool bitgleich(const Parametersaetze& a, const Parametersaetze& b) {
    return std::memcmp(&a, &b, sizeof(Parametersaetze)) == 0;
}

std::unique_ptr<Parametersaetze> berechnet(CMainFrame& r) {
    r.berechneAlles();
    auto saetze = std::make_unique<Parametersaetze>(r.saetze());
    for (Parametersatz& s : *saetze) {
        if (!istAktiv(s)) {
            s.signale = Signalsatz{};
            s.koeffizienten.geaendert = s.modulator.geaendert = s.kanalIdealGeaendert = 0;
            s.bandbegrenzung.geaendert = s.gaussbandpass.geaendert = s.phasenverzerrung.geaendert = 0;
            s.demodulator.geaendert = 0;
        }
    }
    return saetze;
}

// One slider per row: the dialog it stands for (set 1), the clicks that
// give the set the kinds that use it, and its field in that dialog.
struct Fall {
    const char* name;
    const char* einheit;
    int befehl;
    std::vector<int> klicks;
    int feld;
    bool ganzzahl = false; // the field takes whole numbers only
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {"Amplitude (Schwingung 1)", "V", SATZ1_KOEFFIZIENTEN, {}, 501},
        {"Frequenz (Schwingung 1)", "kHz", SATZ1_KOEFFIZIENTEN, {}, 511},
        {"Trägerfrequenz", "kHz", SATZ1_AM, {}, 557},
        {"Gleichanteil", "V", SATZ1_AM, {}, 105},
        {"Modulatorkonstante", "kHz/V", SATZ1_FM, {}, 105},
        {"Modulatorkonstante", "1/V", SATZ1_PM, {}, 105},
        {"Bandbreite", "kHz", SATZ1_BANDBEGRENZUNG, {}, 590},
        {"Mittenfrequenz", "kHz", SATZ1_BANDBEGRENZUNG, {}, 591},
        {"Grenzfrequenz", "kHz", SATZ1_PHASENVERZERRUNG, {}, 101},
        {"Zeitkonstante", "ms", SATZ1_AM_DEMODULATION, {1003}, 618},
        {"untere Bandgrenze", "kHz", SATZ1_FM_DEMODULATION, {}, 614},
        {"obere Bandgrenze", "kHz", SATZ1_AM_DEMODULATION, {}, 615},
        {"Frequenzabweichung", "kHz", SATZ1_AM_DEMODULATION, {1004}, 616},
        {"Phasenabweichung", "Grad", SATZ1_PM_DEMODULATION, {1006}, 617, true},
    };
    return f;
}

// The Gaussian band-pass shares its names with the band limitation; its
// rows come after those in the table.
const Stellgroesse& gaussZeile(const char* name) {
    bool ersteGesehen = false;
    for (const Stellgroesse& g : stellgroessen()) {
        if (std::strcmp(g.name, name) == 0) {
            if (ersteGesehen) {
                return g;
            }
            ersteGesehen = true;
        }
    }
    ADD_FAILURE() << name;
    return stellgroessen()[0];
}

// The values to try on a row: its span's ends and middle, a step and a
// hair beyond each end (a whole one for a whole-number field), and far
// beyond.
std::vector<float> probewerte(const Stellgroesse& g, bool ganzzahl) {
    const float mitte = (g.kleinster + g.groesster) / 2;
    const float haar = ganzzahl ? 1.0F : 0.001F;
    return {g.kleinster,          g.groesster,          mitte,
            g.kleinster - g.schritt, g.groesster + g.schritt, g.kleinster - haar,
            g.groesster + haar,    g.kleinster - 1000,   g.groesster + 1000};
}

QString text(float wert) { return QString::number(static_cast<double>(wert), 'g', 9); }

// Whether the dialog takes `wert` in its field, tried on a copy of the
// frame's state that is put back afterwards.
bool dialogNimmt(Rahmen& r, const Fall& f, float wert) {
    const auto vorher = std::make_unique<Parametersaetze>(r.rahmen.saetze());
    const bool nimmt = r.dialog(f.befehl, f.klicks, {{f.feld, text(wert)}});
    r.rahmen.saetze() = *vorher;
    return nimmt;
}

void pruefeRegler(Rahmen& r, const Fall& f, const Stellgroesse& g) {
    ASSERT_TRUE(r.dialog(f.befehl, f.klicks, {}));
    r.regler().nachfuehren();
    ASSERT_NE(r.regler().schieber(g), nullptr) << "the row is not shown for its kind";
    for (float wert : probewerte(g, f.ganzzahl)) {
        SCOPED_TRACE(text(wert).toStdString());
        EXPECT_EQ(g.zulaessig(r.satz(1), wert), dialogNimmt(r, f, wert));
    }
    // Every slider position the slider's own check lets through, the
    // dialog takes; the span is inside what the dialog can accept.
    for (int stellung : {0, stellungen(g) / 3, stellungen(g)}) {
        const float wert = wertBei(g, stellung);
        if (g.zulaessig(r.satz(1), wert)) {
            EXPECT_TRUE(dialogNimmt(r, f, wert)) << text(wert).toStdString();
        }
    }
}

} // namespace

// The dock's check of a value is the dialog's: each row against its real
// dialog, at and around the ends of its span.
TEST(Regler, JederReglerNimmtWasSeinDialogNimmt) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(std::string(f.name) + " " + f.einheit);
        Rahmen r;
        pruefeRegler(r, f, groesse(f.name, f.einheit));
    }
    for (const char* name : {"Bandbreite", "Mittenfrequenz"}) {
        SCOPED_TRACE(std::string("Gauß ") + name);
        Rahmen r;
        const Fall f{name, "kHz", SATZ1_DAEMPFUNGSVERZERRUNG, {}, std::strcmp(name, "Bandbreite") == 0 ? 580 : 581};
        pruefeRegler(r, f, gaussZeile(name));
    }
}

// A slider step leaves the set exactly as the same value confirmed in the
// dialog does, buffers included.
TEST(Regler, SchiebenGleichtDerDialogeingabe) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(std::string(f.name) + " " + f.einheit);
        const Stellgroesse& g = groesse(f.name, f.einheit);
        Rahmen geschoben;
        ASSERT_TRUE(geschoben.dialog(f.befehl, f.klicks, {}));
        QSlider* schieber = geschoben.regler().schieber(g);
        ASSERT_NE(schieber, nullptr);
        // A position away from the current value that the dialog accepts.
        int stellung = stellungen(g) / 3;
        if (stellung == schieber->value()) {
            stellung += 1;
        }
        schieber->setValue(stellung);
        const float wert = g.wert(geschoben.satz(1));
        ASSERT_EQ(wert, wertBei(g, stellung));
        const auto nachSchieben = berechnet(geschoben.rahmen);

        Rahmen getippt;
        ASSERT_TRUE(getippt.dialog(f.befehl, f.klicks, {}));
        ASSERT_TRUE(getippt.dialog(f.befehl, f.klicks, {{f.feld, text(wert)}}));
        EXPECT_TRUE(bitgleich(*nachSchieben, *berechnet(getippt.rahmen)));
    }
}

// Dragging past what the dialog allows stops at the edge: the band of a
// band limitation cannot grow beyond twice its centre.
TEST(Regler, ZiehenHaeltAnDerGrenzeDesDialogs) {
    Rahmen r;
    ASSERT_TRUE(r.dialog(SATZ1_BANDBEGRENZUNG, {}, {{590, "20"}, {591, "30"}}));
    const Stellgroesse& g = groesse("Bandbreite", "kHz");
    QSlider* schieber = r.regler().schieber(g);
    ASSERT_NE(schieber, nullptr);
    schieber->setSliderDown(true);
    schieber->setValue(stellungen(g));
    schieber->setSliderDown(false);
    EXPECT_EQ(r.satz(1).bandbegrenzung.bandbreite, 60.0F);
    EXPECT_EQ(r.regler().zahlenfeld(g)->value(), 60.0);
}

// The dock shows what the chosen set's kinds use, and follows changes made
// elsewhere: a dialog, a preset, the set choice.
TEST(Regler, ZeigtNurWasDieArtenNutzenUndFolgt) {
    Rahmen r;
    auto sichtbar = [&r] {
        std::vector<std::string> namen;
        for (const Stellgroesse& g : stellgroessen()) {
            if (r.regler().schieber(g)) {
                namen.push_back(std::string(g.name) + " " + g.einheit);
            }
        }
        return namen;
    };
    // Start: coefficient source, AM, ideal channel, synchronous AM demodulation.
    EXPECT_EQ(sichtbar(), (std::vector<std::string>{"Amplitude (Schwingung 1) V", "Frequenz (Schwingung 1) kHz",
                                                     "Trägerfrequenz kHz", "Gleichanteil V", "untere Bandgrenze kHz",
                                                     "obere Bandgrenze kHz", "Frequenzabweichung kHz",
                                                     "Phasenabweichung Grad"}));
    ASSERT_TRUE(r.dialog(SATZ1_FM, {}, {{557, "30"}, {105, "12"}}));
    r.rahmen.befehl(SATZ1_DREIECK);
    ASSERT_TRUE(r.dialog(SATZ1_PHASENVERZERRUNG, {}, {}));
    ASSERT_TRUE(r.dialog(SATZ1_AM_DEMODULATION, {1003}, {}));
    EXPECT_EQ(sichtbar(), (std::vector<std::string>{"Trägerfrequenz kHz", "Modulatorkonstante kHz/V", "Grenzfrequenz kHz",
                                                     "Zeitkonstante ms", "untere Bandgrenze kHz",
                                                     "obere Bandgrenze kHz"}));
    EXPECT_EQ(r.regler().zahlenfeld(groesse("Trägerfrequenz", "kHz"))->value(), 30.0);
    EXPECT_EQ(r.regler().zahlenfeld(groesse("Modulatorkonstante", "kHz/V"))->value(), 12.0);
    // A value the dialog takes beyond the slider's span shows as it is.
    ASSERT_TRUE(r.dialog(SATZ1_FM, {}, {{105, "150"}}));
    EXPECT_EQ(r.regler().zahlenfeld(groesse("Modulatorkonstante", "kHz/V"))->value(), 150.0);
    // Set 2 still has its start-up kinds and values.
    r.regler().waehleSatz(2);
    EXPECT_EQ(r.regler().zahlenfeld(groesse("Trägerfrequenz", "kHz"))->value(), 50.0);
    r.rahmen.befehl(SATZ2_WIE_SATZ1);
    EXPECT_EQ(r.regler().zahlenfeld(groesse("Trägerfrequenz", "kHz"))->value(), 30.0);
}

// A slider change is stored where the dialog keeps it: the dialog opened
// afterwards shows it.
TEST(Regler, DialogZeigtDenWertDesReglers) {
    Rahmen r;
    const Stellgroesse& g = groesse("Trägerfrequenz", "kHz");
    r.regler().zahlenfeld(g)->setValue(72.5);
    QString gezeigt;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&gezeigt](QDialog& d) {
        d.show();
        gezeigt = d.findChild<QLineEdit*>(QStringLiteral("557"))->text();
        d.reject();
    };
    r.rahmen.befehl(SATZ1_AM);
    EXPECT_EQ(gezeigt.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 72.5);
}

// While a slider is dragged the set follows at once and the windows are
// refreshed once the events are through; the drag is one undo step, named
// after the value.
TEST(Regler, ZiehenIstEinSchrittMitNamen) {
    Rahmen r;
    r.rahmen.befehl(FENSTER_3_OEFFNEN);
    const Stellgroesse& g = groesse("Trägerfrequenz", "kHz");
    QSlider* schieber = r.regler().schieber(g);
    const auto vorher = berechnet(r.rahmen);
    schieber->setSliderDown(true);
    for (float khz : {55.0F, 60.0F, 65.0F}) {
        schieber->setValue(stellung(g, khz));
        EXPECT_EQ(r.satz(1).modulator.traegerfrequenz, khz);
        EXPECT_TRUE(r.regler().aktualisierungAussteht());
    }
    schieber->setSliderDown(false);
    QApplication::processEvents();
    EXPECT_FALSE(r.regler().aktualisierungAussteht());
    EXPECT_EQ(r.rahmen.aktion(RUECKGAENGIG)->text(), QString::fromUtf8("&Rückgängig: Trägerfrequenz (Parametersatz 1)"));
    EXPECT_TRUE(r.rahmen.aktion(RUECKGAENGIG)->isEnabled());
    r.rahmen.befehl(RUECKGAENGIG);
    EXPECT_TRUE(bitgleich(*vorher, *berechnet(r.rahmen)));
    EXPECT_EQ(r.rahmen.aktion(WIEDERHOLEN)->text(), QString::fromUtf8("&Wiederholen: Trägerfrequenz (Parametersatz 1)"));
    EXPECT_EQ(r.rahmen.aktion(RUECKGAENGIG)->text(), QString::fromUtf8("&Rückgängig"));
    EXPECT_FALSE(r.rahmen.aktion(RUECKGAENGIG)->isEnabled());
    EXPECT_EQ(r.regler().zahlenfeld(g)->value(), 50.0);
    EXPECT_EQ(r.rahmen.fenster().offen[2], 1);
}

// Undo after each kind of change gives back both sets bit for bit (with
// buffers recomputed), redo repeats the change; windows stay as they are.
TEST(Rueckgaengig, JedeArtVonAenderung) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("anders.qor"));
    {
        Rahmen vorbereitung;
        ASSERT_TRUE(vorbereitung.dialog(SATZ1_PM, {}, {{557, "40"}, {105, "3"}}));
        vorbereitung.rahmen.befehl(SATZ2_AKTIV);
        vorbereitung.rahmen.ausgabeoptionen()[2].signalwahl = SENDESIGNAL;
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::vector<char> daten = schreibeEinstellungen(
            {vorbereitung.rahmen.saetze(), vorbereitung.rahmen.ausgabeoptionen(), vorbereitung.rahmen.komplexoptionen(),
             vorbereitung.rahmen.fenster().offen});
        f.write(daten.data(), static_cast<qint64>(daten.size()));
    }
    const auto nichts = [](Rahmen&) {};
    const struct {
        const char* art;
        std::function<void(Rahmen&)> vorbereiten;
        std::function<void(Rahmen&)> aendern;
    } faelle[] = {
        {"Dialog", nichts, [](Rahmen& r) { ASSERT_TRUE(r.dialog(SATZ1_FM, {102}, {{105, "20"}})); }},
        {"Regler", nichts,
         [](Rahmen& r) {
             QSlider* s = r.regler().schieber(groesse("Gleichanteil", "V"));
             s->setSliderDown(true);
             s->setValue(s->value() + 7);
             s->setValue(s->value() + 3);
             s->setSliderDown(false);
         }},
        {"Zahlenfeld", nichts, [](Rahmen& r) { r.regler().zahlenfeld(groesse("untere Bandgrenze", "kHz"))->setValue(4); }},
        {"Versuch", nichts, [](Rahmen& r) { r.rahmen.befehl(VERSUCH_6); }},
        {"Satzkopie",
         [](Rahmen& r) {
             r.rahmen.befehl(SATZ2_AKTIV);
             r.rahmen.befehl(SATZ2_DREIECK);
         },
         [](Rahmen& r) { r.rahmen.befehl(SATZ1_WIE_SATZ2); }},
        {"Aktivierung", nichts, [](Rahmen& r) { r.rahmen.befehl(SATZ2_AKTIV); }},
        {"Abschaltung", [](Rahmen& r) { r.rahmen.befehl(SATZ2_AKTIV); },
         [](Rahmen& r) { r.rahmen.befehl(SATZ2_AKTIV); }},
        {"Koeffizienten", nichts, [](Rahmen& r) { ASSERT_TRUE(r.dialog(SATZ1_KOEFFIZIENTEN, {}, {{502, "2"}, {512, "3"}})); }},
        {"Mustersignal", nichts, [](Rahmen& r) { r.rahmen.befehl(SATZ1_RAMPE); }},
        {"Laden", nichts,
         [&datei](Rahmen& r) {
             r.antworten.dateiBeantworten(datei);
             r.rahmen.befehl(LADEN);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        Rahmen r;
        r.rahmen.befehl(FENSTER_2_OEFFNEN);
        f.vorbereiten(r);
        const auto vorher = berechnet(r.rahmen);
        const auto optionenVorher = r.rahmen.ausgabeoptionen();
        f.aendern(r);
        const auto nachher = berechnet(r.rahmen);
        const auto optionenNachher = r.rahmen.ausgabeoptionen();
        ASSERT_FALSE(bitgleich(*vorher, *nachher)) << "the change changed nothing";
        const std::array<std::int32_t, FENSTERANZAHL> offen = r.rahmen.fenster().offen;

        // Everything the change did is one step.
        r.rahmen.befehl(RUECKGAENGIG);
        EXPECT_TRUE(bitgleich(*vorher, *berechnet(r.rahmen)));
        EXPECT_EQ(r.rahmen.ausgabeoptionen()[2].signalwahl, optionenVorher[2].signalwahl);
        EXPECT_EQ(r.rahmen.fenster().offen, offen);
        r.rahmen.befehl(WIEDERHOLEN);
        EXPECT_TRUE(bitgleich(*nachher, *berechnet(r.rahmen)));
        EXPECT_EQ(r.rahmen.ausgabeoptionen()[2].signalwahl, optionenNachher[2].signalwahl);
    }
}

// Undo takes back only what its change touched: a display option changed
// after a parameter change stays when that change is undone.
TEST(Rueckgaengig, LaesstAnderesStehen) {
    Rahmen r;
    ASSERT_TRUE(r.dialog(SATZ1_PHASENVERZERRUNG, {}, {{101, "25"}}));
    r.rahmen.ausgabeoptionen()[0].abszisseMax = 1.5F; // not through a command
    r.rahmen.befehl(RUECKGAENGIG);
    EXPECT_EQ(r.satz(1).kanalart, IDEALER_KANAL);
    EXPECT_EQ(r.rahmen.ausgabeoptionen()[0].abszisseMax, 1.5F);
    // A command that changes nothing is no step.
    r.rahmen.befehl(FENSTER_1_OEFFNEN);
    r.rahmen.befehl(SATZ1_IDEALER_KANAL);
    EXPECT_EQ(r.rahmen.aktion(WIEDERHOLEN)->text(), QString::fromUtf8("&Wiederholen: Optionen für Phasenverzerrung 1"));
}

// The dock's visibility outlives the program; the menu item shows it.
TEST(Regler, SichtbarkeitBleibtUeberDenNeustart) {
    for (bool sichtbar : {true, false}) {
        {
            Rahmen r;
            if (r.regler().isVisible() != sichtbar) {
                r.rahmen.befehl(REGLER);
            }
            EXPECT_EQ(r.regler().isVisible(), sichtbar);
            EXPECT_EQ(r.rahmen.aktion(REGLER)->isChecked(), sichtbar);
        }
        Rahmen neu;
        EXPECT_EQ(neu.regler().isVisible(), sichtbar);
        EXPECT_EQ(neu.rahmen.aktion(REGLER)->isChecked(), sichtbar);
    }
}

// After every experiment preset, a slider step changes its value and
// nothing of the set's kinds and methods: the presets leave the dialogs'
// stored records as the dialogs would.
TEST(Regler, NachJedemVersuchAendertEinSchrittNurSeinenWert) {
    const int versuche[] = {VERSUCH_1, VERSUCH_2, VERSUCH_3, VERSUCH_4, VERSUCH_5, VERSUCH_6,
                            VERSUCH_7, VERSUCH_8, VERSUCH_9, VERSUCH_10, VERSUCH_11};
    for (int versuch : versuche) {
        Rahmen r;
        r.rahmen.befehl(versuch);
        for (const Stellgroesse& g : stellgroessen()) {
            QSlider* schieber = r.regler().schieber(g);
            if (!schieber) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "Versuch " << versuch << ", " << g.name << " " << g.einheit);
            const Parametersatz& s = r.satz(1);
            const auto arten = [&s] {
                return std::array<std::int32_t, 6>{s.quellenart,        s.modulator.modulationsart,
                                                   s.kanalart,          s.demodulator.demodulationsart,
                                                   s.demodulator.synchron, s.demodulator.realerHuellkurvendemodulator};
            };
            const auto vorher = arten();
            schieber->setValue(schieber->value() == 0 ? 1 : schieber->value() - 1);
            EXPECT_EQ(arten(), vorher);
        }
    }
}

// A preset key in the middle of a drag that takes the dragged value away
// ends the drag first, as its own step: undo then works step by step.
TEST(Regler, VersuchMittenImZiehenBeendetDenZug) {
    Rahmen r;
    const auto start = berechnet(r.rahmen);
    QSlider* schieber = r.regler().schieber(groesse("Gleichanteil", "V"));
    schieber->setSliderDown(true);
    schieber->setValue(schieber->value() + 10);
    const auto gezogen = berechnet(r.rahmen);
    r.rahmen.befehl(VERSUCH_8); // FM: no "Gleichanteil"
    EXPECT_FALSE(schieber->isSliderDown());
    const auto nachVersuch = berechnet(r.rahmen);
    r.rahmen.befehl(SATZ1_RAMPE);
    r.rahmen.befehl(RUECKGAENGIG);
    EXPECT_TRUE(bitgleich(*nachVersuch, *berechnet(r.rahmen)));
    r.rahmen.befehl(RUECKGAENGIG);
    EXPECT_TRUE(bitgleich(*gezogen, *berechnet(r.rahmen)));
    r.rahmen.befehl(RUECKGAENGIG);
    EXPECT_TRUE(bitgleich(*start, *berechnet(r.rahmen)));
}

// The parameter overview a preset shows is modal: the dock has to show the
// preset's kinds while it is open, not only once it is closed.
TEST(Regler, FolgtDemVersuchSchonBeiOffenerUebersicht) {
    Rahmen r;
    ASSERT_EQ(r.regler().schieber(groesse("Modulatorkonstante", "kHz/V")), nullptr); // AM at start
    bool fmSchieberBeiUebersicht = false;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&](QDialog&) {
        fmSchieberBeiUebersicht = r.regler().schieber(groesse("Modulatorkonstante", "kHz/V")) != nullptr;
    };
    r.rahmen.befehl(VERSUCH_8); // FM
    EXPECT_TRUE(fmSchieberBeiUebersicht);
}

// Every slider position is a value a person would type: its shortest exact
// text has no more places than the slider's step, and the position of that
// value is the position again. Adding up float steps would leave values
// such as 0.099999994.
TEST(Regler, JedeStellungIstEinGetippterWert) {
    for (const Stellgroesse& g : stellgroessen()) {
        SCOPED_TRACE(std::string(g.name) + " " + g.einheit);
        for (int i = 0; i <= stellungen(g); ++i) {
            const float wert = wertBei(g, i);
            std::array<char, 32> text{};
            char* ende = std::to_chars(text.data(), text.data() + text.size(), wert).ptr;
            const std::string zahl(text.data(), ende);
            const std::size_t punkt = zahl.find('.');
            const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(zahl.size() - punkt - 1);
            ASSERT_LE(stellen, g.nachkommastellen) << "Stellung " << i << ": " << zahl;
            ASSERT_EQ(stellung(g, wert), i) << zahl;
        }
    }
}

// A step puts back only the values its change changed. A value changed
// since in the same record, elsewhere in the same set or in the other set
// stays as it is, on undo and on redo.
TEST(Rueckgaengig, SchrittSchreibtNurSeineWerte) {
    const struct {
        const char* wo;
        std::function<float&(Rahmen&)> wert;
    } faelle[] = {
        {"im selben Satzteil", [](Rahmen& r) -> float& { return r.satz(1).modulator.konstante; }},
        {"im gespeicherten Satzteil", [](Rahmen& r) -> float& { return r.satz(1).amModulator.konstante; }},
        {"im selben Satz", [](Rahmen& r) -> float& { return r.satz(1).demodulator.obereBandgrenze; }},
        {"im anderen Satz", [](Rahmen& r) -> float& { return r.satz(2).modulator.traegerfrequenz; }},
        {"in den Koeffizienten", [](Rahmen& r) -> float& { return r.satz(1).koeffizienten.amplitude[3]; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wo);
        Rahmen r;
        r.regler().zahlenfeld(groesse("Trägerfrequenz", "kHz"))->setValue(72.5);
        ASSERT_EQ(r.satz(1).modulator.traegerfrequenz, 72.5F);
        // Changed afterwards, by something that is not a step.
        f.wert(r) = 3.25F;
        r.rahmen.befehl(RUECKGAENGIG);
        EXPECT_EQ(r.satz(1).modulator.traegerfrequenz, 50.0F);
        EXPECT_EQ(f.wert(r), 3.25F);
        r.rahmen.befehl(WIEDERHOLEN);
        EXPECT_EQ(r.satz(1).modulator.traegerfrequenz, 72.5F);
        EXPECT_EQ(f.wert(r), 3.25F);
    }
}

// Every step says what it changed: a preset its experiment, a command or
// slider of one set that set. A dialog confirmed without a change is no
// step, and leaves no "-0" behind.
TEST(Rueckgaengig, SchrittnamenNennenVersuchUndSatz) {
    const struct {
        std::function<void(Rahmen&)> aendern;
        const char* name;
    } faelle[] = {
        {[](Rahmen& r) { r.rahmen.befehl(VERSUCH_3); }, "Versuch 3"},
        {[](Rahmen& r) { r.rahmen.befehl(VERSUCH_11); }, "Versuch 11"},
        {[](Rahmen& r) { r.rahmen.befehl(SATZ2_AKTIV); }, "aktiv (Parametersatz 2)"},
        {[](Rahmen& r) { r.rahmen.befehl(SATZ1_DREIECK); }, "Dreiecksignal (Parametersatz 1)"},
        {[](Rahmen& r) {
             r.regler().waehleSatz(2);
             QSlider* s = r.regler().schieber(groesse("Trägerfrequenz", "kHz"));
             s->setValue(s->value() + 1);
         },
         "Trägerfrequenz (Parametersatz 2)"},
        {[](Rahmen& r) { r.regler().zahlenfeld(groesse("Gleichanteil", "V"))->setValue(2); },
         "Gleichanteil (Parametersatz 1)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Rahmen r;
        f.aendern(r);
        EXPECT_EQ(r.rahmen.aktion(RUECKGAENGIG)->text().toStdString(), std::string("&Rückgängig: ") + f.name);
    }
    for (int befehl : {SATZ1_KOEFFIZIENTEN, SATZ2_KOEFFIZIENTEN}) {
        Rahmen r;
        r.satz(2).quellenart = KOEFFIZIENTENEINGABE;
        ASSERT_TRUE(r.dialog(befehl, {}, {}));
        EXPECT_FALSE(r.rahmen.aktion(RUECKGAENGIG)->isEnabled()) << r.rahmen.aktion(RUECKGAENGIG)->text().toStdString();
        for (int n : {0, 1}) {
            for (float p : r.rahmen.saetze()[n].koeffizienten.phase) {
                EXPECT_FALSE(std::signbit(p) && p == 0.0F) << "-0 in Satz " << n + 1;
            }
        }
    }
}
