#include "platform/zeichnen/textsatz.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>
#include <QTextLine>

#include <algorithm>

namespace signalwerk {

namespace {

struct Textschluessel {
    QFont schrift;
    QString text;
    friend bool operator==(const Textschluessel&, const Textschluessel&) = default;
};

size_t qHash(const Textschluessel& s, size_t saat = 0) { return qHashMulti(saat, s.schrift, s.text); }

// A few hundred texts are in use at a time; readouts that change while a
// slider moves would grow the store without end, so it starts afresh when
// it is full.
constexpr qsizetype HOECHSTENS = 2048;

QHash<Textschluessel, GesetzterText>& gesetzteTexte() {
    static QHash<Textschluessel, GesetzterText> texte;
    return texte;
}

// The glyph runs hold font engines, which must not outlive the application's
// font database.
void vergissTexte() { gesetzteTexte().clear(); }

bool hatSteuerzeichen(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); });
}

GesetzterText setze(const QFont& schrift, const QString& text) {
    GesetzterText t;
    t.breite = QFontMetrics(schrift).horizontalAdvance(text);
    if (text.isEmpty() || hatSteuerzeichen(text) || schrift.underline() || schrift.strikeOut() || schrift.overline())
        return t;
    QTextLayout satz(text, schrift);
    satz.beginLayout();
    const QTextLine zeile = satz.createLine();
    satz.endLayout();
    t.laeufe = satz.glyphRuns();
    t.grundlinie = zeile.ascent();
    t.alsLaeufe = true;
    return t;
}

} // namespace

const GesetzterText& gesetzterText(const QFont& schrift, const QString& text) {
    auto& texte = gesetzteTexte();
    Textschluessel schluessel{schrift, text};
    auto it = texte.constFind(schluessel);
    if (it == texte.cend()) {
        if (texte.isEmpty())
            qAddPostRoutine(vergissTexte);
        if (texte.size() >= HOECHSTENS)
            texte.clear();
        it = texte.insert(std::move(schluessel), setze(schrift, text));
    }
    return *it;
}

void zeichneText(QPainter& maler, QPoint grundpunkt, const QFont& schrift, const QString& text,
                 const GesetzterText& gesetzt) {
    if (!gesetzt.alsLaeufe) {
        maler.setFont(schrift);
        maler.drawText(grundpunkt, text);
        return;
    }
    const QPointF ursprung(grundpunkt.x(), grundpunkt.y() - gesetzt.grundlinie);
    for (const QGlyphRun& lauf : gesetzt.laeufe)
        maler.drawGlyphRun(ursprung, lauf);
}

} // namespace signalwerk
