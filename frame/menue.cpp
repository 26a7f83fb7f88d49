/*
 * Describes the menu bar as a tree of Menueeintrag values and builds Qt menus from it. menueleiste
 * assembles the fixed tree, deriving the two parameter-set menus from the SATZBEFEHLE table
 * through parametersatz. baueMenues then walks the tree with fuelle, which turns an empty text
 * into a separator, an entry with sub-entries into a sub-menu, and any other entry into the
 * command's action from the Befehlstabelle, with the entry's text put on that action. Ids matter
 * only for items; sub-menus and separators carry 0.
 */
#include "frame/menue.h"

#include <QMenu>
#include <QMenuBar>

#include "frame/befehle.h"
#include "resources/befehlsids.h"
#include "resources/satzbefehle.h"

namespace signalwerk {

namespace {

// An empty text is what marks a separator for fuelle; its id and sub-entries are never read.
const Menueeintrag TRENNER{};

Menueeintrag eintrag(const char* text, int id) { return {QString::fromUtf8(text), id, {}}; }

Menueeintrag untermenue(const char* text, std::vector<Menueeintrag> eintraege) {
    // fuelle tells a sub-menu only by a non-empty list, so one given no entries is built as an
    // item with id 0.
    return {QString::fromUtf8(text), 0, std::move(eintraege)};
}

// "Parametersatz &1" and "Parametersatz &2": a view of the table of set
// commands, each group a sub-menu, the rows after the separator on their own.
Menueeintrag parametersatz(int n) {
    std::vector<Menueeintrag> eintraege;
    // Whether Befehl rows go into the sub-menu of the latest group or into the set menu itself.
    bool inGruppe = false;
    for (const Satzzeile& z : SATZBEFEHLE) {
        switch (z.art) {
        case Satzzeilenart::Gruppe:
            // The group starts empty and is filled by the Befehl rows that follow, until the next
            // Gruppe or Trenner row.
            eintraege.push_back(untermenue(z.textVon(n), {}));
            inGruppe = true;
            break;
        // Example: the rows Gruppe A, Befehl x, Gruppe B, Befehl y, Trenner, Befehl z give A{x},
        // B{y}, a separator, then z directly in the set menu. While inGruppe holds, back() is
        // always the group pushed last.
        case Satzzeilenart::Befehl:
            (inGruppe ? eintraege.back().unter : eintraege).push_back(eintrag(z.textVon(n), z.idVon(n)));
            break;
        case Satzzeilenart::Trenner:
            eintraege.push_back(TRENNER);
            inGruppe = false;
            break;
        }
    }
    // textVon(n) and idVon(n) above pick each row's text and command for the set. Any n other than
    // 1 is titled as set 2.
    return untermenue(n == 1 ? "Parametersatz &1" : "Parametersatz &2", std::move(eintraege));
}

Menueeintrag videos() {
    // Each '&' marks the next character as the item's mnemonic, so the digits after "AM&" and
    // "WM&" let each item be chosen by its number key.
    return untermenue(
        "V&ideos",
        {
            untermenue(
                "&Amplitudenmodulation",
                {eintrag("AM&0: Einleitung des Videos \"Amplitudenmodulation (3:20)", VIDEO_AM_0),
                 eintrag("AM&1: ZSB-AM mit Träger - Zeitsignaldarstellung         (1:30)", VIDEO_AM_1),
                 eintrag("AM&2: ZSB-AM mit Träger - Frequenzdarstellung          (2:03)", VIDEO_AM_2),
                 eintrag("AM&3: Hüllkurvendemodulation der ZSB-AM                  (2:22)", VIDEO_AM_3),
                 eintrag("AM&4: Der Modulationsgrad m                                             (2:59)", VIDEO_AM_4),
                 eintrag("AM&5: ZSB-AM mit Trägerunterdrückung                          (1:34)", VIDEO_AM_5),
                 eintrag("AM&6: Synchrondemodulation der ZSB-AM                     (4:37)", VIDEO_AM_6),
                 eintrag("AM&7: Prinzip der ESB-AM                                                     (2:07)",
                         VIDEO_AM_7),
                 eintrag("AM&8: Synchrondemodulation der ESB-AM                     (3:53)", VIDEO_AM_8),
                 eintrag("AM&9: Abspann des Videos \"Amplitudenmodulation\" (1:54)", VIDEO_AM_9)}),
            untermenue(
                "Winkelmodulation",
                {eintrag("WM&0: Einleitung des Videos \"Winkelmodulation\"    (3:41)", VIDEO_WM_0),
                 eintrag("WM&1: Winkelmodulation - was ist das ?                        (3:26)", VIDEO_WM_1),
                 eintrag("WM&2: Frequenzmodulation - wie geht das ?                (2:45)", VIDEO_WM_2),
                 eintrag("WM&3: Welches Spektrum hat ein WM-Signal ?          (3:53)", VIDEO_WM_3),
                 eintrag("WM&4: Unterschied PM-FM Spektren                              (3:04)", VIDEO_WM_4),
                 eintrag("WM&5: Warum wird frequenzmoduliert ?                         (6:37)", VIDEO_WM_5),
                 eintrag("WM&6: Wie wird demoduliert ?                                           (1:54)", VIDEO_WM_6)}),
            TRENNER,
            eintrag("&Einstellungen", VIDEO_EINSTELLUNGEN),
        });
}

Menueeintrag fenster() {
    // The open and close sub-menus list the same windows in the same order, each with its own
    // command id. The arrangement commands follow the separator.
    return untermenue(
        "&Fenster",
        {
            untermenue("&Öffnen",
                       {eintrag("&Alle", ALLE_OEFFNEN), TRENNER,
                        eintrag("Fenster 1 (Signal)                        (&1)", FENSTER_1_OEFFNEN),
                        eintrag("Fenster 2 (Signal)                        (&2)", FENSTER_2_OEFFNEN),
                        eintrag("Fenster 3 (Spektrum)                  (&3)", FENSTER_3_OEFFNEN),
                        eintrag("Fenster 4 (Spektrum)                  (&4)", FENSTER_4_OEFFNEN),
                        eintrag("Fenster 5 (Zeigerdiagramm)    (&5)", FENSTER_5_OEFFNEN),
                        eintrag("Fenster 6 (Ortskurve)                  (&6)", FENSTER_6_OEFFNEN), TRENNER,
                        eintrag("&Parameter", PARAMETER), TRENNER, eintrag("&Besselfunktionen", BESSEL_OEFFNEN)}),
            untermenue("&Schließen", {eintrag("&Alle", ALLE_SCHLIESSEN), TRENNER,
                                      eintrag("Fenster 1 (Signal)                        (&1)", FENSTER_1_SCHLIESSEN),
                                      eintrag("Fenster 2 (Signal)                        (&2)", FENSTER_2_SCHLIESSEN),
                                      eintrag("Fenster 3 (Spektrum)                  (&3)", FENSTER_3_SCHLIESSEN),
                                      eintrag("Fenster 4 (Spektrum)                  (&4)", FENSTER_4_SCHLIESSEN),
                                      eintrag("Fenster 5 (Zeigerdiagramm)    (&5)", FENSTER_5_SCHLIESSEN),
                                      eintrag("Fenster 6 (Ortskurve)                  (&6) ", FENSTER_6_SCHLIESSEN),
                                      TRENNER, eintrag("&Besselfunktionen", BESSEL_SCHLIESSEN)}),
            TRENNER,
            eintrag("Über&lappend", UEBERLAPPEND),
            eintrag("&Nebeneinander", NEBENEINANDER),
            eintrag("&Untereinander", UNTEREINANDER),
            eintrag("&Verkleinern", VERKLEINERN),
            eintrag("&Wiederherstellen", WIEDERHERSTELLEN),
        });
}

void fuelle(QMenu& menue, Befehlstabelle& befehle, const std::vector<Menueeintrag>& eintraege,
            const std::function<void()>& vorAnzeige) {
    // Connected for each menu and, through the recursion, each sub-menu, so `vorAnzeige` runs for
    // every menu about to show. With `menue` as context, the connection ends when the menu is
    // destroyed.
    QObject::connect(&menue, &QMenu::aboutToShow, &menue, vorAnzeige);
    for (const Menueeintrag& e : eintraege) {
        // Tested first, so a separator's id and sub-entries are never looked at.
        if (e.text.isEmpty()) {
            menue.addSeparator();
        } else if (!e.unter.empty()) {
            // addMenu creates the sub-menu as a child of `menue`, which then owns it. Its entries
            // are built by the same rules.
            fuelle(*menue.addMenu(e.text), befehle, e.unter, vorAnzeige);
        } else {
            QAction* a = befehle.aktion(e.id);
            // A QAction has one text wherever it is shown, so if an id appeared in two entries,
            // the one built last would set the text for both.
            a->setText(e.text);
            menue.addAction(a);
        }
    }
}

} // namespace

// Each top-level entry must carry its items in `unter`, since baueMenues reads only the text and
// sub-entries of these.
std::vector<Menueeintrag> menueleiste() {
    return {
        untermenue("&Datei",
                   {eintrag("&Laden", LADEN), eintrag("S&peichern", SPEICHERN), TRENNER,
                    eintrag("Bild e&xportieren...", BILD_EXPORTIEREN),
                    eintrag("D&aten exportieren...", DATEN_EXPORTIEREN),
                    eintrag("Bild &kopieren\tStrg+C", BILD_KOPIEREN), TRENNER,
                    eintrag("&Drucken...\tStrg+P", DRUCKEN), eintrag("Sei&tenansicht", SEITENANSICHT),
                    eintrag("Drucker&einrichtung...", DRUCKEREINRICHTUNG), TRENNER, eintrag("&Beenden", BEENDEN)}),
        untermenue("&Bearbeiten", {eintrag("&Rückgängig", RUECKGAENGIG), eintrag("&Wiederholen", WIEDERHOLEN)}),
        untermenue("&Parameterwahl", {parametersatz(1), parametersatz(2)}),
        untermenue("&Optionen", {eintrag("für Fenster 1  (Signal)                         (&1)", OPTIONEN_FENSTER_1),
                                 eintrag("für Fenster 2  (Signal )                        (&2)", OPTIONEN_FENSTER_2),
                                 eintrag("für Fenster 3  (Spektrum)                   (&3)", OPTIONEN_FENSTER_3),
                                 eintrag("für Fenster 4  (Spektrum)                   (&4)", OPTIONEN_FENSTER_4),
                                 eintrag("für Fenster 5  (Zeigerdiagramm)     (&5)", OPTIONEN_FENSTER_5),
                                 eintrag("für Fenster 6  (Ortskurve)                   (&6)", OPTIONEN_FENSTER_6)}),
        untermenue("&Ansicht", {eintrag("Symbolleiste für Parametersatz &1", SYMBOLLEISTE_1),
                                eintrag("Symbolleiste für Parametersatz &2", SYMBOLLEISTE_2),
                                eintrag("S&tatusleiste", STATUSLEISTE), eintrag("&Regler", REGLER)}),
        untermenue("&Theorie", {eintrag("&Theorie", THEORIE)}),
        untermenue("&Versuch", {eintrag("&Vorbereitung", VORBEREITUNG), eintrag("&Durchführung", DURCHFUEHRUNG)}),
        videos(),
        fenster(),
        untermenue("&?",
                   {eintrag("&Hilfethemen", HILFETHEMEN), TRENNER, eintrag("Info über das &Programm", INFO_PROGRAMM),
                    eintrag("Info über andere Lehr-&Software", INFO_LEHRSOFTWARE),
                    eintrag("Info über das &Kommunikationstechnik-Labor", INFO_LABOR),
                    eintrag("&About the Communications Laboratory", INFO_LABOR_ENGLISCH), TRENNER,
                    eintrag("Inf&o über QOR..", INFO)}),
    };
}

void baueMenues(QMenuBar& leiste, Befehlstabelle& befehle, const std::vector<Menueeintrag>& menues,
                const std::function<void()>& vorAnzeige) {
    for (const Menueeintrag& m : menues) {
        // Top-level ids are ignored. Each entry becomes one menu of the bar, in order, and the
        // same vorAnzeige is handed down to all its sub-menus.
        fuelle(*leiste.addMenu(m.text), befehle, m.unter, vorAnzeige);
    }
}

} // namespace signalwerk
