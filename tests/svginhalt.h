// What a test reads out of an SVG file: its title, its texts and how many
// strokes (polyline or path elements) it draws in each colour, and the
// pictures it embeds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace signalwerk {

struct Svginhalt {
    bool gueltig = false;
    QString titel;
    QStringList texte;
    QMap<QString, int> striche; // stroke colour ("#0000ff") -> elements
    std::vector<QImage> bilder; // the embedded pictures, in order
};

inline Svginhalt liesSvg(const QByteArray& daten) {
    Svginhalt inhalt;
    QXmlStreamReader xml(daten);
    // The stroke in force at each open element (inherited from the groups).
    std::vector<QString> strich{QStringLiteral("none")};
    QString* offenerText = nullptr;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString eigener = xml.attributes().value(QStringLiteral("stroke")).toString();
            strich.push_back(eigener.isEmpty() ? strich.back() : eigener.toLower());
            const QStringView name = xml.name();
            if (name == QLatin1String("polyline") || name == QLatin1String("path"))
                ++inhalt.striche[strich.back()];
            if (name == QLatin1String("image")) {
                const QString quelle = xml.attributes().value(QStringLiteral("xlink:href")).toString();
                const qsizetype komma = quelle.indexOf(u',');
                inhalt.bilder.push_back(QImage::fromData(QByteArray::fromBase64(quelle.mid(komma + 1).toLatin1())));
            }
            if (name == QLatin1String("title")) {
                offenerText = &inhalt.titel;
            } else if (name == QLatin1String("text")) {
                inhalt.texte.append(QString());
                offenerText = &inhalt.texte.last();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (offenerText)
                *offenerText += xml.text().toString();
            break;
        case QXmlStreamReader::EndElement:
            strich.pop_back();
            offenerText = nullptr;
            break;
        default: break;
        }
    }
    inhalt.gueltig = !xml.hasError();
    for (QString& t : inhalt.texte)
        t = t.trimmed();
    inhalt.titel = inhalt.titel.trimmed();
    return inhalt;
}

// A PDF file's pages ("/Type /Page" objects, not the page tree).
inline int pdfSeiten(const QByteArray& daten) {
    int seiten = 0;
    for (qsizetype i = daten.indexOf("/Type /Page"); i >= 0; i = daten.indexOf("/Type /Page", i + 1)) {
        if (daten.mid(i + 11, 1) != "s")
            ++seiten;
    }
    return seiten;
}

} // namespace signalwerk
