// The one way the program asks for help: a help file, an entry point into
// it and, by entry point, a keyword or a context number.
//
// Every help request of the program (the help menu, the "Hilfe" buttons of
// the dialogs, F1 on a dialog control, the context help of the caption)
// goes through hilfe(), which shows it in the one help window of the
// program (hilfefenster.h). A test can put a Hilfeprotokoll in place of the
// window and read what was asked for.
#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace signalwerk {

enum class Hilfeeinstieg {
    Inhalt,         // the contents of the file
    Finder,         // contents, index and search
    Schluesselwort, // the keyword search with `schluesselwort`
    Kontext,        // the topic of context number `kontext`
};

struct Hilfeanfrage {
    QString datei; // the help file as the program names it, e.g. "Qor.hlp"
    Hilfeeinstieg einstieg = Hilfeeinstieg::Inhalt;
    QString schluesselwort;
    int kontext = -1;

    friend bool operator==(const Hilfeanfrage&, const Hilfeanfrage&) = default;
};

// The help file of the program and of its dialogs.
inline constexpr const char* PROGRAMMHILFE = "Qor.hlp";

void hilfe(QWidget* eltern, const Hilfeanfrage& anfrage);

// Closes the help window, if it was opened, and waits for its full-text
// indexer, which must not outlive the application. Runs when the
// application quits.
void hilfeBeenden();

// Receives every help request instead of the viewer while installed.
class Hilfeempfaenger {
public:
    virtual ~Hilfeempfaenger() = default;
    virtual void zeige(const Hilfeanfrage& anfrage) = 0;
};

// nullptr puts the program's own handling back. Returns the one before.
Hilfeempfaenger* setzeHilfeempfaenger(Hilfeempfaenger* empfaenger);

// Keeps every request, for tests; installs itself for its lifetime.
class Hilfeprotokoll : public Hilfeempfaenger {
public:
    Hilfeprotokoll();
    ~Hilfeprotokoll() override;
    Hilfeprotokoll(const Hilfeprotokoll&) = delete;
    Hilfeprotokoll& operator=(const Hilfeprotokoll&) = delete;

    void zeige(const Hilfeanfrage& anfrage) override { anfragen.push_back(anfrage); }

    std::vector<Hilfeanfrage> anfragen;

private:
    Hilfeempfaenger* vorher_;
};

} // namespace signalwerk
