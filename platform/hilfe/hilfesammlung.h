// Where the help collection is and which copy of it the help engine works
// on.
//
// The help engine writes: the state of its collection and a full-text
// index beside it. In a build tree (its collection project signalwerk.qhcp
// lies beside the collection) it works on the collection itself. An
// installed collection is never written, whoever runs the program: the
// engine works on a collection of the user's own in the cache folder
// ($XDG_CACHE_HOME/Signalwerk/hilfe, normally ~/.cache/Signalwerk/hilfe)
// that registers the installed books by their absolute paths. That
// collection is made anew when the installed one changes (another version
// installed), together with its index.
#pragma once

#include <QString>

class QHelpEngine;
class QObject;

namespace signalwerk {

// The help collection the program uses: set by setzeHilfesammlung(), or
// else the first one found beside the executable ("hilfe/signalwerk.qhc",
// "../share/signalwerk/hilfe/signalwerk.qhc"); empty when none is found.
QString hilfesammlung();
void setzeHilfesammlung(const QString& pfad);

// The places hilfesammlung() looks at, for the message when none is there.
QStringList hilfesammlungsorte();

// The collection the help engine is to open for `sammlung`: the collection
// itself in a build tree, else the user's collection in the cache folder
// (made or renewed here). Empty if that cannot be made.
QString arbeitssammlung(const QString& sammlung);

// The help engine over `sammlung` (through arbeitssammlung()), set up;
// nullptr with the German reason in `meldung` when there is no help.
QHelpEngine* oeffneHilfe(const QString& sammlung, QObject* eltern, QString& meldung);

} // namespace signalwerk
