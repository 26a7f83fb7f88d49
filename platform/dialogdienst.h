// The one way the program shows message boxes and file dialogs.
//
// Everything goes through meldung(), dateiOeffnen() and dateiSpeichern(), so
// that a test can put a Dialogantworter in place of the person in front of
// the screen: it receives every request and answers it, and nothing is
// shown. Without one, real Qt dialogs appear (QMessageBox with Qt's standard
// buttons, translated by deutscheOberflaeche(); QFileDialog without the
// desktop's native dialog).
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QWidget;

namespace signalwerk {

enum class Symbol { Keines, Information, Ausrufezeichen, Frage, Stop };
enum class Knoepfe { Ok, WiederholenAbbrechen, OkAbbrechen, JaNein };
enum class Antwort { Ok, Abbrechen, Wiederholen, Ja, Nein };

struct Meldungsanfrage {
    QString text;
    QString titel;
    Symbol symbol = Symbol::Keines;
    Knoepfe knoepfe = Knoepfe::Ok;

    friend bool operator==(const Meldungsanfrage&, const Meldungsanfrage&) = default;
};

enum class Dateidialogart { Oeffnen, Speichern };

struct Dateianfrage {
    Dateidialogart art = Dateidialogart::Oeffnen;
    QString titel;
    QString filter; // as the caller gave it: "Label (*.x)|*.x|...||"
    QString ordner;

    friend bool operator==(const Dateianfrage&, const Dateianfrage&) = default;
};

// A choice of one entry from a list (a PNG picture's scale, say).
struct Auswahlanfrage {
    QString titel;
    QString text;
    QStringList eintraege;
    int vorgabe = 0;

    friend bool operator==(const Auswahlanfrage&, const Auswahlanfrage&) = default;
};

// Shows a message box and returns the button chosen. Closing the box
// without a button (Escape, close box) answers as the box's cancelling
// button would: Abbrechen, or Ok for a box with only OK, or Nein.
Antwort meldung(QWidget* eltern, const QString& text, const QString& titel,
                Symbol symbol = Symbol::Keines, Knoepfe knoepfe = Knoepfe::Ok);

// File dialogs. `filter` in the "|"-separated syntax of label/pattern pairs
// ending in "||", e.g. "Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||".
// Return the absolute path chosen, or an empty string when cancelled.
// Neither dialog insists that the typed file exists, and saving over an
// existing file is not questioned. A name typed for saving without any '.'
// gets the suffix of the filter's first pattern, so that
// "versuch3" is saved as "versuch3.qor" and shows under the filter of a
// later load; this holds for every answer, a test's included.
QString dateiOeffnen(QWidget* eltern, const QString& titel, const QString& filter, const QString& ordner);
QString dateiSpeichern(QWidget* eltern, const QString& titel, const QString& filter, const QString& ordner);

// A save dialog that also tells which entry of `filter` the user left
// chosen (0 for the first): for formats that share one extension.
struct Speicherwahl {
    QString pfad; // "" when cancelled
    int filter = 0;
};
Speicherwahl dateiSpeichernMitFilter(QWidget* eltern, const QString& titel, const QString& filter,
                                     const QString& ordner);

// Lets the user choose one of `eintraege` (`vorgabe` preselected); returns
// its index, or -1 when cancelled.
int auswahl(QWidget* eltern, const QString& titel, const QString& text, const QStringList& eintraege,
            int vorgabe = 0);

// "Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||" becomes
// {"Qor-Dateien (*.qor)", "Alle Dateien (*)"}: each pair turns into one Qt
// name filter "label (patterns)" built from the pattern half (";" between
// patterns becomes a blank, "*.*" becomes "*", which is what it means on
// the old platform: every file, with or without a dot). The label is kept,
// minus a trailing pattern list in brackets, which is rebuilt from the
// patterns. An empty field ends the list (the old list ended at the first
// empty string); a trailing label without patterns is dropped.
QStringList qtDateifilter(const QString& filter);

// Receives every request instead of a person while installed.
class Dialogantworter {
public:
    virtual ~Dialogantworter() = default;
    virtual Antwort beantworte(const Meldungsanfrage& anfrage) = 0;
    // The chosen path, or an empty string for "cancelled".
    virtual QString beantworte(const Dateianfrage& anfrage) = 0;
    // The index chosen, or -1 for "cancelled".
    virtual int beantworte(const Auswahlanfrage& anfrage) { return anfrage.vorgabe; }
    // The entry of the filter list chosen in a save dialog just answered.
    virtual int filterwahl(const Dateianfrage&) { return 0; }
};

// nullptr puts the real dialogs back. Returns the one installed before.
Dialogantworter* setzeDialogantworter(Dialogantworter* antworter);
Dialogantworter* dialogantworter();

// Answers from prepared queues and keeps every request, for tests. Installs
// itself for its lifetime and then puts back whatever was there before.
// An empty queue answers as Escape would (see meldung()) and a file dialog
// or a choice as "cancelled".
class Antwortvorrat : public Dialogantworter {
public:
    Antwortvorrat();
    ~Antwortvorrat() override;
    Antwortvorrat(const Antwortvorrat&) = delete;
    Antwortvorrat& operator=(const Antwortvorrat&) = delete;

    Antwortvorrat& meldungBeantworten(Antwort a) {
        meldungsantworten.push_back(a);
        return *this;
    }
    Antwortvorrat& dateiBeantworten(const QString& pfad) {
        dateiantworten.push_back(pfad);
        return *this;
    }

    Antwortvorrat& auswahlBeantworten(int index) {
        auswahlantworten.push_back(index);
        return *this;
    }
    Antwortvorrat& filterBeantworten(int index) {
        filterantworten.push_back(index);
        return *this;
    }

    Antwort beantworte(const Meldungsanfrage& anfrage) override;
    QString beantworte(const Dateianfrage& anfrage) override;
    int beantworte(const Auswahlanfrage& anfrage) override;
    int filterwahl(const Dateianfrage& anfrage) override; // 0 when none is queued

    std::deque<Antwort> meldungsantworten;
    std::deque<QString> dateiantworten;
    std::deque<int> auswahlantworten;
    std::deque<int> filterantworten;
    std::vector<Meldungsanfrage> meldungen;  // every box asked for, in order
    std::vector<Dateianfrage> dateianfragen; // every file dialog asked for, in order
    std::vector<Auswahlanfrage> auswahlanfragen; // every choice asked for, in order

private:
    Dialogantworter* vorher_;
};

// The answer a box gives when it is closed without a button.
Antwort abbruchantwort(Knoepfe knoepfe);

} // namespace signalwerk
