#include "frame/zuletzt.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace signalwerk {

namespace {

const QString SCHLUESSEL = QStringLiteral("zuletzt/dateien");

// The user's configuration of the program (~/.config/Signalwerk/...).
QSettings benutzerkonfiguration() {
    const QString name = QCoreApplication::applicationName();
    return QSettings(name, name);
}

} // namespace

QStringList zuletztVorne(QStringList liste, const QString& pfad) {
    liste.removeAll(pfad);
    liste.prepend(pfad);
    while (liste.size() > ZULETZT_ANZAHL) {
        liste.removeLast();
    }
    return liste;
}

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu& menue, QAction* vor, std::function<bool(const QString&)> oeffnen)
    : QObject(&menue), menue_(menue), vor_(vor), oeffnen_(std::move(oeffnen)) {
    baueEintraege();
}

QStringList ZuletztGeoeffnet::dateien() const {
    QStringList liste = benutzerkonfiguration().value(SCHLUESSEL).toStringList();
    // A hand-edited configuration may hold more or empty entries.
    liste.removeAll(QString());
    return liste.mid(0, ZULETZT_ANZAHL);
}

void ZuletztGeoeffnet::benutzt(const QString& pfad) {
    speichere(zuletztVorne(dateien(), QFileInfo(pfad).absoluteFilePath()));
}

void ZuletztGeoeffnet::entferne(const QString& pfad) {
    QStringList liste = dateien();
    liste.removeAll(pfad);
    speichere(liste);
}

void ZuletztGeoeffnet::speichere(const QStringList& liste) {
    benutzerkonfiguration().setValue(SCHLUESSEL, liste);
    baueEintraege();
}

// Entries only for the files there are, and a separator after them; an
// empty list leaves the menu as it is without one.
void ZuletztGeoeffnet::baueEintraege() {
    for (QAction* a : eintraege_) {
        menue_.removeAction(a);
        a->deleteLater();
    }
    eintraege_.clear();
    const QStringList liste = dateien();
    for (int i = 0; i < liste.size(); ++i) {
        const QString pfad = liste[i];
        QString name = QFileInfo(pfad).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&")); // an ampersand of the name is no mnemonic
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), this);
        a->setStatusTip(pfad);
        connect(a, &QAction::triggered, this, [this, pfad] {
            if (!oeffnen_(pfad)) {
                entferne(pfad);
            }
        });
        eintraege_.push_back(a);
    }
    if (!eintraege_.empty()) {
        auto* trenner = new QAction(this);
        trenner->setSeparator(true);
        eintraege_.push_back(trenner);
    }
    for (QAction* a : eintraege_) {
        menue_.insertAction(vor_, a);
    }
}

} // namespace signalwerk
