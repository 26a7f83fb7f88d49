// The help window: one German window for every help request, over Qt's
// help engine and the compiled help collection (hilfe/ of the build, or
// share/signalwerk/hilfe when installed). On the left the contents, the
// index (with the topics found for a keyword) and the full-text search; on
// the right the page, with back and forward.
//
// A request is first resolved against the collection (suche(), hilfesuche.h):
// - contents and finder: the contents page of the file;
// - keyword: the index keywords of the file that equal the text, ignoring
//   case; exactly one topic: that page; several: the index positioned at
//   the text with the topics listed; none: the index at the text and a
//   message;
// - context: the topic registered under the context's identifier, with
//   its anchor.
// A file or topic that does not exist, or a collection that is not there,
// gives a German message in the page area instead of a page.
#pragma once

#include <memory>

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <QtHelp/QHelpLink>

#include "platform/zeichnen/bildausgabe.h"
#include "platform/hilfe/hilfe.h"
#include "platform/hilfe/hilfesammlung.h"
#include "platform/hilfe/hilfesuche.h"

class QHelpEngine;
class QHelpEngineCore;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QTabWidget;
class QTextDocument;
class QToolBar;
class QVBoxLayout;

namespace signalwerk {

class Hilfeseite;
class Suchtreffer;

class Hilfefenster : public QMainWindow {
    Q_OBJECT
public:
    enum Reiter { INHALT, INDEX, SUCHE };

    // The window of the program, created at the first request.
    static Hilfefenster& instanz();
    // The window if it exists, else nullptr.
    static Hilfefenster* vorhanden();

    explicit Hilfefenster(const QString& sammlung);
    ~Hilfefenster() override;

    void zeige(const Hilfeanfrage& anfrage);
    // A link clicked in the page: pages of the help in the window,
    // anything else (web addresses) to the desktop.
    void folgeVerweis(const QUrl& verweis);

    // What the window shows, for tests: the page (empty while a message
    // stands there), the message, the side tab, the index filter and the
    // topics listed for a keyword.
    QUrl seite() const;
    QString meldung() const { return meldung_; }
    int reiter() const;
    QString indexfilter() const;
    QStringList treffer() const;
    QHelpEngine* engine() const { return engine_; }

    // The reader's commands: Escape and Ctrl+W close the window, Ctrl+plus
    // and Ctrl+minus zoom the page in steps of a tenth, from half to twice its
    // size (Ctrl+0 back to its size), Ctrl+P prints
    // it. Printing runs Qt's print dialog through `ausfuehren` and, when it
    // is accepted, prints the page shown.
    void seiteDrucken(QPrinter& drucker, const Modalausfuehrung& ausfuehren);
    // What is printed: a copy of the page shown, figures included.
    std::unique_ptr<QTextDocument> druckfassung() const;
    void zoome(int stufen);
    int zoomstufe() const { return zoomstufe_; }
    // The text of the paragraph at the top of the page area.
    QString obersteZeile() const;

    // The full-text search for `eingabe`, as if typed into the search tab;
    // the hits are listed when suchergebnisseGezeigt() comes.
    void sucheVolltext(const QString& eingabe);
    Suchtreffer* suchtreffer() const { return suchtreffer_; }

signals:
    void suchergebnisseGezeigt();

private:
    void zeigeSeite(const QUrl& seite);
    void zeigeMeldung(const QString& text);
    void zeigeTreffer(const QString& stichwort, const QList<QHelpLink>& treffer);
    void zeigeTrefferliste(bool sichtbar);
    void filtereIndex(const QString& text);
    void gleicheInhaltAb();
    void passeSeitenleisteAn();
    void richteLesebefehleEin(QToolBar* leiste);
    void richteSucheEin(QVBoxLayout& layout);

    QHelpEngine* engine_ = nullptr;
    QString fehlendeSammlung_;
    QTabWidget* reiter_ = nullptr;
    QLineEdit* indexsuche_ = nullptr;
    QListWidget* trefferliste_ = nullptr;
    QLabel* trefferTitel_ = nullptr;
    Hilfeseite* seite_ = nullptr;
    QString meldung_;
    QString offenerIndexfilter_;
    int zoomstufe_ = 0;
    Suchtreffer* suchtreffer_ = nullptr;
    QString gesucht_;
};

} // namespace signalwerk
