/*
 * Resolves a help request against the registered collection into one of three results: a page to
 * show, topics to choose from, or a German message. The requested file must be known to
 * hilfedatei() and registered under its namespace. Keyword and context results are then narrowed
 * to links whose host is that namespace, so topics of other books never appear.
 */
#include "platform/hilfe/hilfesuche.h"

#include <QtHelp/QHelpEngineCore>
#include <QtHelp/QHelpFilterEngine>

#include <algorithm>

#include "platform/hilfe/hilfedateien.h"

namespace signalwerk {

Hilfeziel suche(const QHelpEngineCore& hilfe, const Hilfeanfrage& a) {
    const Hilfedatei* datei = hilfedatei(a.datei);
    // A file unknown to hilfedatei() and a file that is not registered both give the same message.
    if (datei == nullptr || !hilfe.registeredDocumentations().contains(QLatin1String(datei->namensraum))) {
        return {{}, {}, QStringLiteral("Die Hilfedatei \u201e%1\u201c ist nicht vorhanden.").arg(a.datei)};
    }
    // Keeps links in their order, only those on this file's namespace host and only the first for
    // each URL. Duplicates arise when several index keywords match the text.
    auto ausDerDatei = [datei](const QList<QHelpLink>& links) {
        QList<QHelpLink> gefiltert;
        for (const QHelpLink& l : links) {
            const bool doppelt = std::any_of(gefiltert.begin(), gefiltert.end(),
                                             [&l](const QHelpLink& g) { return g.url == l.url; });
            if (l.url.host() == QLatin1String(datei->namensraum) && !doppelt) {
                gefiltert.append(l);
            }
        }
        return gefiltert;
    };
    switch (a.einstieg) {
    case Hilfeeinstieg::Inhalt:
    case Hilfeeinstieg::Finder:
        return {hilfeadresse(*datei, QLatin1String(datei->inhalt)), {}, {}};
    case Hilfeeinstieg::Schluesselwort: {
        QList<QHelpLink> treffer;
        const QString text = a.schluesselwort.trimmed();
        // Every index keyword equal to the trimmed text, ignoring case, adds its documents, so
        // "Filter" and "filter" both match "FILTER".
        for (const QString& stichwort : hilfe.filterEngine()->indices()) {
            if (stichwort.compare(text, Qt::CaseInsensitive) == 0) {
                treffer += hilfe.documentsForKeyword(stichwort);
            }
        }
        treffer = ausDerDatei(treffer);
        if (treffer.size() == 1) {
            return {treffer.front().url, {}, {}};
        }
        if (treffer.isEmpty()) {
            return {{}, {},
                    QStringLiteral("Zum Stichwort \u201e%1\u201c gibt es in der Hilfedatei \u201e%2\u201c kein Thema.")
                        .arg(a.schluesselwort, QLatin1String(datei->name))};
        }
        // Several distinct topics go back for the caller to offer as a choice.
        return {{}, treffer, {}};
    }
    case Hilfeeinstieg::Kontext: {
        const QList<QHelpLink> treffer = ausDerDatei(hilfe.documentsForIdentifier(kontextkennung(a.kontext)));
        if (treffer.isEmpty()) {
            return {{}, {},
                    QStringLiteral("Zum Hilfekontext %1 gibt es in der Hilfedatei \u201e%2\u201c kein Thema.")
                        .arg(a.kontext)
                        .arg(QLatin1String(datei->name))};
        }
        // When several topics share a context, the first one is taken.
        return {treffer.front().url, {}, {}};
    }
    }
    return {};
}

} // namespace signalwerk
