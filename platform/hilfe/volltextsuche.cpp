/*
 * Turns what the reader types into words, into a query for the engine's full-text search, and into
 * excerpts with the matching word beginnings in bold. suchwoerter() splits the input into single
 * words and quoted phrases, and both volltextanfrage() and auszug() build on it.
 * Suchtreffer::zeige() lists the pages the engine found: it reads each page as plain text through
 * seitentext(), cuts an excerpt and links the title. A click on a link is passed on as
 * seiteGewaehlt instead of being followed by the browser.
 */
#include "platform/hilfe/volltextsuche.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <QtHelp/QHelpEngine>

#include <algorithm>

#include "platform/betreibertexte.h"

namespace signalwerk {

namespace {

// How much of the page an excerpt shows before and after the word found.
constexpr qsizetype VORLAUF = 60;
constexpr qsizetype NACHLAUF = 140;

// A quotation opens with any of the three quote marks and may close with a straight or closing
// mark, or run on to the end of the input. Otherwise each run of letters, digits and underscores
// is one word, and everything else is skipped.
const QRegularExpression& wortOderZitat() {
    static const QRegularExpression muster(QStringLiteral("[\"\u201e\u201c]([^\"\u201e\u201c]*)[\"\u201c]?|[\\p{L}\\p{N}_]+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return muster;
}

QStringList woerterIn(const QString& text) {
    static const QRegularExpression wort(QStringLiteral("[\\p{L}\\p{N}_]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList woerter;
    for (auto it = wort.globalMatch(text); it.hasNext();) {
        woerter << it.next().captured();
    }
    return woerter;
}

// The beginnings of words that are one of `woerter` (several words of a
// quotation with any space between them).
QRegularExpression wortanfaenge(const QStringList& woerter) {
    // Each entry becomes one escaped alternative. The words of a phrase are joined by \s+, so
    // "Carson Regel" also matches across a line break on the page.
    QStringList teile;
    for (const QString& w : woerter) {
        QStringList stuecke;
        for (const QString& s : w.split(u' ', Qt::SkipEmptyParts)) {
            stuecke << QRegularExpression::escape(s);
        }
        if (!stuecke.isEmpty()) {
            teile << stuecke.join(QStringLiteral("\\s+"));
        }
    }
    // The lookbehind forbids a letter, digit or underscore just before the match, so only word
    // beginnings match: "bessel" finds "Besselfunktionen" but not "Neubessel".
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}_])(?:%1)").arg(teile.join(u'|')),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

// The excerpt cut at spaces, so that no word is cut in two.
qsizetype anfangBeiLeerraum(const QString& text, qsizetype von) {
    // Moves the start to just past the next space. For example, von 40 with a space at 43 gives
    // 44; with no space after von, it stays at von.
    if (von <= 0) {
        return 0;
    }
    const qsizetype leer = text.indexOf(u' ', von);
    return leer < 0 ? von : leer + 1;
}

qsizetype endeBeiLeerraum(const QString& text, qsizetype bis) {
    if (bis >= text.size()) {
        return text.size();
    }
    const qsizetype leer = text.lastIndexOf(u' ', bis);
    // Moves the end back to the last space at or before bis. With none, or one only at position 0,
    // the cut falls at bis.
    return leer <= 0 ? bis : leer;
}

QString fettGesetzt(const QString& text, const QRegularExpression& anfaenge) {
    QString html;
    qsizetype bisher = 0;
    for (auto it = anfaenge.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Escaping piece by piece keeps the match positions, which refer to the plain text, valid.
        html += text.mid(bisher, m.capturedStart() - bisher).toHtmlEscaped();
        html += QStringLiteral("<b>%1</b>").arg(m.captured().toHtmlEscaped());
        bisher = m.capturedEnd();
    }
    return html + text.mid(bisher).toHtmlEscaped();
}

struct Seitentext {
    QString titel;
    QString text;
};

// A page of the help as the window shows it, as plain text.
Seitentext seitentext(QHelpEngine& engine, const QUrl& seite) {
    // Site texts are filled in by mitBetreibertexten(), so titles and excerpts show what the
    // window shows.
    const QString html = QString::fromUtf8(mitBetreibertexten(engine.fileData(seite)));
    static const QRegularExpression titel(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kopf(QStringLiteral("<head>.*?</head>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    QString rumpf = html;
    // The head is removed before conversion, so the title and styles do not end up in the body
    // text.
    rumpf.remove(kopf);
    return {QTextDocumentFragment::fromHtml(titel.match(html).captured(1)).toPlainText().simplified(),
            QTextDocumentFragment::fromHtml(rumpf).toPlainText().simplified()};
}

} // namespace

QStringList suchwoerter(const QString& eingabe) {
    QStringList woerter;
    for (auto it = wortOderZitat().globalMatch(eingabe); it.hasNext();) {
        const auto m = it.next();
        // A quotation becomes its words joined by single spaces; a quotation that is empty or only
        // punctuation yields nothing.
        const QString wort = m.hasCaptured(1) ? woerterIn(m.captured(1)).join(u' ') : m.captured();
        if (!wort.isEmpty()) {
            woerter << wort;
        }
    }
    return woerter;
}

QString volltextanfrage(const QString& eingabe) {
    QStringList teile;
    // For example, the input Bessel "Carson-Regel" gives "Bessel"* "Carson Regel".
    for (const QString& wort : suchwoerter(eingabe)) {
        // a quotation stays one phrase; a single word is the beginning of one
        teile << (wort.contains(u' ') ? QStringLiteral("\"%1\"").arg(wort) : QStringLiteral("\"%1\"*").arg(wort));
    }
    return teile.join(u' ');
}

QString auszug(const QString& text, const QStringList& woerter) {
    const QString klar = text.simplified();
    const QRegularExpression anfaenge = wortanfaenge(woerter);
    const QRegularExpressionMatch erster = woerter.isEmpty() ? QRegularExpressionMatch() : anfaenge.match(klar);
    // With no word or no match, the excerpt starts at the beginning of the text.
    const qsizetype stelle = erster.hasMatch() ? erster.capturedStart() : 0;
    const qsizetype von = anfangBeiLeerraum(klar, stelle - VORLAUF);
    // A match at 100 gives von just after the first space from 40 on, and an end at the last space
    // at or before 240. A match at 10 gives von 0 and cuts at the last space at or before 150.
    const qsizetype bis = endeBeiLeerraum(klar, std::max(stelle + NACHLAUF, von + NACHLAUF));
    const QString stueck = klar.mid(von, bis - von);
    const QString html = woerter.isEmpty() ? stueck.toHtmlEscaped() : fettGesetzt(stueck, anfaenge);
    // An ellipsis marks only an end that was cut.
    return (von > 0 ? QStringLiteral("\u2026 ") : QString()) + html + (bis < klar.size() ? QStringLiteral(" \u2026") : QString());
}

Suchtreffer::Suchtreffer(QHelpEngine& engine, QWidget* eltern) : QTextBrowser(eltern), engine_(engine) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &Suchtreffer::seiteGewaehlt);
}

void Suchtreffer::zeige(const QString& eingabe, const QList<QUrl>& seiten) {
    const QStringList woerter = suchwoerter(eingabe);
    titel_.clear();
    auszuege_.clear();
    seiten_.clear();
    QString html;
    for (const QUrl& seite : seiten) {
        // A page the engine returns twice is listed once, in its first position.
        if (seiten_.contains(seite)) {
            continue;
        }
        const Seitentext s = seitentext(engine_, seite);
        seiten_ << seite;
        titel_ << s.titel;
        auszuege_ << auszug(s.text, woerter);
        // The excerpt is already HTML, so only the URL and the title are escaped here.
        html += QStringLiteral("<p><a href=\"%1\"><b>%2</b></a><br/>%3</p>")
                    .arg(seite.toString().toHtmlEscaped(), s.titel.toHtmlEscaped(), auszuege_.back());
    }
    // These lines replace the built list, but titel_, auszuege_ and seiten_ keep what was
    // collected.
    if (woerter.isEmpty()) {
        html = QStringLiteral("<p>Bitte geben Sie ein Suchwort ein.</p>");
    } else if (seiten_.isEmpty()) {
        html = QStringLiteral("<p>Zu \u201e%1\u201c wurde keine Seite gefunden.</p>").arg(eingabe.trimmed().toHtmlEscaped());
    }
    setHtml(html);
}

} // namespace signalwerk
