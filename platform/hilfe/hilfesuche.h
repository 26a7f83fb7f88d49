// Resolving a help request against the help collection:
// - contents and finder: the contents page of the file;
// - keyword: the index keywords of the file that equal the text, ignoring
//   case; exactly one topic: that page; several: the topics to choose from;
//   none: a message;
// - context: the topic registered under the context's identifier, with
//   its anchor.
// A file or topic that does not exist gives a German message instead.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <QtHelp/QHelpLink>

#include "platform/hilfe/hilfe.h"

class QHelpEngineCore;

namespace signalwerk {

// What a request leads to.
struct Hilfeziel {
    QUrl seite;               // the page (with anchor) to show, if one
    QList<QHelpLink> treffer; // the topics of a keyword with several
    QString meldung;          // why nothing can be shown, in German
};

Hilfeziel suche(const QHelpEngineCore& hilfe, const Hilfeanfrage& anfrage);

} // namespace signalwerk
