#include "frame/menue.h"

#include <QMenu>
#include <QMenuBar>

#include "frame/befehle.h"

namespace signalwerk {

namespace {

const Menueeintrag TRENNER{};

Menueeintrag eintrag(const char* text, int id) { return {QString::fromUtf8(text), id, {}}; }

Menueeintrag untermenue(const char* text, std::vector<Menueeintrag> eintraege) {
    return {QString::fromUtf8(text), 0, std::move(eintraege)};
}

// "Parametersatz &1" (basis 100) and "Parametersatz &2" (basis 119); the
// sub-menus of set 2 are named without the trailing blank.
Menueeintrag parametersatz(int n) {
    const int b = n == 1 ? 100 : 119;
    const char* blank = n == 1 ? " " : "";
    auto name = [blank](const char* wort) { return (QString::fromUtf8(wort) + QString::fromUtf8(blank)).toUtf8(); };
    return untermenue(n == 1 ? "Parametersatz &1" : "Parametersatz &2",
                      {
                          untermenue("&Quellensignal",
                                     {eintrag("nach Koeffizienteneingabe (&1)", b),
                                      eintrag("Mustersignal 1                         (&2)", b + 1),
                                      eintrag("Mustersignal 2                         (&3)", b + 2),
                                      eintrag("Dreiecksignal                          (&4)", b + 3),
                                      eintrag("Rampensignal                         (&5)", b + 4),
                                      eintrag("Trapezsignal                            (&6)", b + 5)}),
                          untermenue(name("&Modulator").constData(),
                                     {eintrag("&keine Modulation", b + 6), eintrag("&Amplitudenmodulation", b + 7),
                                      eintrag("&Frequenzmodulation", b + 8), eintrag("&Phasenmodulation", b + 9)}),
                          untermenue(name("&Kanalmodell").constData(),
                                     {eintrag("&idealer Kanal", b + 10), eintrag("&Bandbegrenzung", b + 11),
                                      eintrag("&Dämpfungsverzerrungen", b + 12),
                                      eintrag("&Phasenverzerrungen", b + 13)}),
                          untermenue(name("&Demodulator").constData(),
                                     {eintrag("&keine Demodulation", b + 14), eintrag("&AM-Demodulation", b + 15),
                                      eintrag("&FM-Demodulation", b + 16), eintrag("&PM-Demodulation", b + 17)}),
                          TRENNER,
                          n == 1 ? eintrag("wie &Parametersatz 2", 118) : eintrag("wie &Parametersatz 1", 137),
                          eintrag("&aktiv", n == 1 ? 32831 : 138),
                      });
}

Menueeintrag videos() {
    return untermenue(
        "V&ideos",
        {
            untermenue("&Amplitudenmodulation",
                       {eintrag("AM&0: Einleitung des Videos \"Amplitudenmodulation (3:20)", 32867),
                        eintrag("AM&1: ZSB-AM mit Träger - Zeitsignaldarstellung         (1:30)", 32852),
                        eintrag("AM&2: ZSB-AM mit Träger - Frequenzdarstellung          (2:03)", 32853),
                        eintrag("AM&3: Hüllkurvendemodulation der ZSB-AM                  (2:22)", 32854),
                        eintrag("AM&4: Der Modulationsgrad m                                             (2:59)", 32855),
                        eintrag("AM&5: ZSB-AM mit Trägerunterdrückung                          (1:34)", 32856),
                        eintrag("AM&6: Synchrondemodulation der ZSB-AM                     (4:37)", 32857),
                        eintrag("AM&7: Prinzip der ESB-AM                                                     (2:07)", 32858),
                        eintrag("AM&8: Synchrondemodulation der ESB-AM                     (3:53)", 32859),
                        eintrag("AM&9: Abspann des Videos \"Amplitudenmodulation\" (1:54)", 32860)}),
            untermenue("Winkelmodulation",
                       {eintrag("WM&0: Einleitung des Videos \"Winkelmodulation\"    (3:41)", 32861),
                        eintrag("WM&1: Winkelmodulation - was ist das ?                        (3:26)", 32862),
                        eintrag("WM&2: Frequenzmodulation - wie geht das ?                (2:45)", 32863),
                        eintrag("WM&3: Welches Spektrum hat ein WM-Signal ?          (3:53)", 32864),
                        eintrag("WM&4: Unterschied PM-FM Spektren                              (3:04)", 32865),
                        eintrag("WM&5: Warum wird frequenzmoduliert ?                         (6:37)", 32868),
                        eintrag("WM&6: Wie wird demoduliert ?                                           (1:54)", 32866)}),
            TRENNER,
            eintrag("&Einstellungen", 32851),
        });
}

Menueeintrag fenster() {
    return untermenue(
        "&Fenster",
        {
            untermenue("&Öffnen", {eintrag("&Alle", 145), TRENNER,
                                   eintrag("Fenster 1 (Signal)                        (&1)", 146),
                                   eintrag("Fenster 2 (Signal)                        (&2)", 147),
                                   eintrag("Fenster 3 (Spektrum)                  (&3)", 148),
                                   eintrag("Fenster 4 (Spektrum)                  (&4)", 149),
                                   eintrag("Fenster 5 (Zeigerdiagramm)    (&5)", 150),
                                   eintrag("Fenster 6 (Ortskurve)                  (&6)", 151), TRENNER,
                                   eintrag("&Parameter", 152), TRENNER, eintrag("&Besselfunktionen", 153)}),
            untermenue("&Schließen", {eintrag("&Alle", 154), TRENNER,
                                      eintrag("Fenster 1 (Signal)                        (&1)", 155),
                                      eintrag("Fenster 2 (Signal)                        (&2)", 156),
                                      eintrag("Fenster 3 (Spektrum)                  (&3)", 157),
                                      eintrag("Fenster 4 (Spektrum)                  (&4)", 158),
                                      eintrag("Fenster 5 (Zeigerdiagramm)    (&5)", 159),
                                      eintrag("Fenster 6 (Ortskurve)                  (&6) ", 160), TRENNER,
                                      eintrag("&Besselfunktionen", 161)}),
            TRENNER,
            eintrag("Über&lappend", 57650),
            eintrag("&Nebeneinander", 57652),
            eintrag("&Untereinander", 57651),
            eintrag("&Verkleinern", 32848),
            eintrag("&Wiederherstellen", 32849),
        });
}

void fuelle(QMenu& menue, Befehlstabelle& befehle, const std::vector<Menueeintrag>& eintraege,
            const std::function<void()>& vorAnzeige) {
    QObject::connect(&menue, &QMenu::aboutToShow, &menue, vorAnzeige);
    for (const Menueeintrag& e : eintraege) {
        if (e.text.isEmpty()) {
            menue.addSeparator();
        } else if (!e.unter.empty()) {
            fuelle(*menue.addMenu(e.text), befehle, e.unter, vorAnzeige);
        } else {
            QAction* a = befehle.aktion(e.id);
            a->setText(e.text);
            menue.addAction(a);
        }
    }
}

} // namespace

std::vector<Menueeintrag> menueleiste() {
    return {
        untermenue("&Datei", {eintrag("&Laden", 57601), eintrag("S&peichern", 57603), TRENNER,
                              eintrag("&Drucken...\tStrg+P", 57607), eintrag("Sei&tenansicht", 57609),
                              eintrag("Drucker&einrichtung...", 57606), TRENNER, eintrag("&Beenden", 57665)}),
        untermenue("&Parameterwahl", {parametersatz(1), parametersatz(2)}),
        untermenue("&Optionen", {eintrag("für Fenster 1  (Signal)                         (&1)", 139),
                                 eintrag("für Fenster 2  (Signal )                        (&2)", 140),
                                 eintrag("für Fenster 3  (Spektrum)                   (&3)", 141),
                                 eintrag("für Fenster 4  (Spektrum)                   (&4)", 142),
                                 eintrag("für Fenster 5  (Zeigerdiagramm)     (&5)", 143),
                                 eintrag("für Fenster 6  (Ortskurve)                   (&6)", 144)}),
        untermenue("&Ansicht", {eintrag("Symbolleiste für Parametersatz &1", 32794),
                                eintrag("Symbolleiste für Parametersatz &2", 32827), eintrag("S&tatusleiste", 59393)}),
        untermenue("&Theorie", {eintrag("&Theorie", 32828)}),
        untermenue("&Versuch", {eintrag("&Vorbereitung", 32829), eintrag("&Durchführung", 32830)}),
        videos(),
        fenster(),
        untermenue("&?", {eintrag("&Hilfethemen", 57667), TRENNER, eintrag("Info über das &Programm", 32843),
                          eintrag("Info über andere Lehr-&Software", 32844),
                          eintrag("Info über das &Kommunikationstechnik-Labor", 32845),
                          eintrag("&About the Communications Laboratory", 32846), TRENNER,
                          eintrag("Inf&o über QOR..", 57664)}),
    };
}

void baueMenues(QMenuBar& leiste, Befehlstabelle& befehle, const std::vector<Menueeintrag>& menues,
                const std::function<void()>& vorAnzeige) {
    for (const Menueeintrag& m : menues) {
        fuelle(*leiste.addMenu(m.text), befehle, m.unter, vorAnzeige);
    }
}

} // namespace signalwerk
