/*
 * Finds the help collection, chooses the copy of it that the help engine works on, and opens the
 * engine. hilfesammlung() returns the path given to setzeHilfesammlung(), or else the first
 * existing place from hilfesammlungsorte(). oeffneHilfe() passes that path through
 * arbeitssammlung(). In a build tree that keeps the collection itself; otherwise it keeps a user
 * collection in the cache folder, which legeAn() rebuilds whenever the stamp file there no longer
 * equals kennung() of the installed collection. The only shared state is the set path, held in a
 * function-local static.
 */
#include "platform/hilfe/hilfesammlung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <QtHelp/QHelpEngine>

namespace signalwerk {

namespace {

// A function-local static, so the path exists before any call and is shared by hilfesammlung() and
// setzeHilfesammlung(); empty means nothing was set.
QString& gesetzteSammlung() {
    static QString pfad;
    return pfad;
}

// What identifies an installed collection: where it is, its size and its
// time (another version installed changes at least the time), and where the
// user's collection is, which reaches the books by a path relative to itself.
QByteArray kennung(const QFileInfo& sammlung, const QString& ordner) {
    return (ordner + u'\n' + sammlung.absoluteFilePath() + u'\n' + QString::number(sammlung.size()) + u'\n' +
            QString::number(sammlung.lastModified().toMSecsSinceEpoch()) + u'\n')
        .toUtf8();
}

// An unreadable or missing file gives an empty array, which never equals a kennung, because a
// kennung always holds at least its newlines.
QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A new user collection that registers every book beside the installed
// collection by its absolute path; the stamp file is written last, so an
// interrupted set-up is made again at the next start.
bool legeAn(const QString& ordner, const QString& sammlung, const QString& stempel, const QByteArray& kenn) {
    // Clears whatever an earlier or interrupted set-up left, so books that are no longer installed
    // do not stay registered.
    QDir(ordner).removeRecursively();
    if (!QDir().mkpath(ordner)) {
        return false;
    }
    {
        // The inner block destroys the engine before the stamp is written.
        QHelpEngineCore eigene(ordner + QStringLiteral("/signalwerk.qhc"));
        eigene.setReadOnly(false); // an engine only reads unless told
        if (!eigene.setupData()) {
            return false;
        }
        const QDir buecher = QFileInfo(sammlung).absoluteDir();
        // Every .qch file in the installed collection's folder, in name order. One that fails to
        // register ends the set-up with no stamp written.
        for (const QFileInfo& buch : buecher.entryInfoList({QStringLiteral("*.qch")}, QDir::Files, QDir::Name)) {
            if (!eigene.registerDocumentation(buch.absoluteFilePath())) {
                return false;
            }
        }
    }
    QFile datei(stempel);
    // True only when the whole kennung was written.
    return datei.open(QIODevice::WriteOnly) && datei.write(kenn) == kenn.size();
}

} // namespace

QStringList hilfesammlungsorte() {
    const QString programm = QCoreApplication::applicationDirPath();
    return {programm + QStringLiteral("/hilfe/signalwerk.qhc"),
            programm + QStringLiteral("/../share/signalwerk/hilfe/signalwerk.qhc")};
}

QString hilfesammlung() {
    if (!gesetzteSammlung().isEmpty()) {
        return gesetzteSammlung();
    }
    for (const QString& ort : hilfesammlungsorte()) {
        if (QFileInfo::exists(ort)) {
            // Canonical, so the '..' of the second place is resolved and kennung() sees one path
            // for one installation.
            return QFileInfo(ort).canonicalFilePath();
        }
    }
    return {};
}

void setzeHilfesammlung(const QString& pfad) { gesetzteSammlung() = pfad; }

QString arbeitssammlung(const QString& sammlung) {
    const QFileInfo installiert(sammlung);
    // A collection project beside the collection marks a build tree, where the engine writes into
    // the collection itself.
    if (QFileInfo::exists(installiert.absolutePath() + QStringLiteral("/signalwerk.qhcp"))) {
        return sammlung;
    }
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/hilfe");
    const QString stempel = ordner + QStringLiteral("/installiert");
    const QByteArray kenn = kennung(installiert, ordner);
    // Rebuilt only when the stamp differs. For example, a reinstall that changes the collection's
    // time changes kennung, so legeAn() runs again.
    if (inhalt(stempel) != kenn && !legeAn(ordner, sammlung, stempel, kenn)) {
        return {};
    }
    return ordner + QStringLiteral("/signalwerk.qhc");
}

QHelpEngine* oeffneHilfe(const QString& sammlung, QObject* eltern, QString& meldung) {
    if (sammlung.isEmpty() || !QFileInfo::exists(sammlung)) {
        // With no collection set or found, the message lists every place searched; with a given
        // path that does not exist, it names just that path.
        meldung = QStringLiteral("Die Hilfe ist nicht installiert: Die Hilfesammlung "
                                 "\u201esignalwerk.qhc\u201c wurde nicht gefunden (gesucht: %1).")
                      .arg((sammlung.isEmpty() ? hilfesammlungsorte() : QStringList{sammlung})
                               .join(QStringLiteral(", ")));
        return nullptr;
    }
    const QString arbeit = arbeitssammlung(sammlung);
    if (arbeit.isEmpty()) {
        meldung = QStringLiteral("Die Hilfe kann nicht eingerichtet werden: Der Ordner \u201e%1\u201c ist nicht "
                                 "beschreibbar.")
                      .arg(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        return nullptr;
    }
    // Owned by eltern and deleted here only on failure, so the caller gets either an engine that
    // is set up or nullptr.
    auto* engine = new QHelpEngine(arbeit, eltern);
    if (!engine->setupData()) {
        meldung = QStringLiteral("Die Hilfesammlung \u201e%1\u201c kann nicht gelesen werden: %2")
                      .arg(sammlung, engine->error());
        delete engine;
        return nullptr;
    }
    return engine;
}

} // namespace signalwerk
