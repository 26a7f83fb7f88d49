// The full-text search of the help window. What the reader types is looked
// up as the beginnings of words, so that German compounds are found by their
// first part ("Bessel" finds "Besselfunktionen"), and every page found is
// listed with its title and an excerpt as the window shows the page: the
// site texts filled in, never their placeholders.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;

namespace signalwerk {

// The words of an input, without punctuation; a text in double quotes is
// one word of several ("Carson-Regel" gives "Carson" and "Regel").
QStringList suchwoerter(const QString& eingabe);

// The query for the help engine: every word as the beginning of a word of
// the page, all of them on the page. Empty when there is no word.
QString volltextanfrage(const QString& eingabe);

// About one line of `text` around the first word that begins with one of
// `woerter`, as HTML, with the beginnings found in bold ("…" where it is
// cut). The beginning of the text when none is there.
QString auszug(const QString& text, const QStringList& woerter);

// The list of pages found: title as a link, excerpt below.
class Suchtreffer : public QTextBrowser {
    Q_OBJECT
public:
    Suchtreffer(QHelpEngine& engine, QWidget* eltern);

    // Lists `seiten` (in the engine's order) for the input they were found
    // for; a German line when there are none or the input has no word.
    void zeige(const QString& eingabe, const QList<QUrl>& seiten);

    // What is listed, for tests.
    QStringList titel() const { return titel_; }
    QStringList auszuege() const { return auszuege_; }
    QList<QUrl> seiten() const { return seiten_; }

signals:
    void seiteGewaehlt(const QUrl& seite);

private:
    QHelpEngine& engine_;
    QStringList titel_;
    QStringList auszuege_;
    QList<QUrl> seiten_;
};

} // namespace signalwerk
