// The settings files used last, in "&Datei" above "&Beenden" as desktop
// programs list them ("&1 name.qor", the full path as status prompt), kept
// in the user's configuration so that they are there on the next start.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace signalwerk {

// The order of the list: the file used last first, each file once, at most
// ZULETZT_ANZAHL files.
inline constexpr int ZULETZT_ANZAHL = 4;
QStringList zuletztVorne(QStringList liste, const QString& pfad);

class ZuletztGeoeffnet : public QObject {
    Q_OBJECT
public:
    // `oeffnen` loads a chosen file and answers whether it could be read.
    // The entries stand in `menue` just before `vor`.
    ZuletztGeoeffnet(QMenu& menue, QAction* vor, std::function<bool(const QString&)> oeffnen);

    QStringList dateien() const;
    // A file was loaded or saved: it goes to the top.
    void benutzt(const QString& pfad);
    // A file that cannot be read any more leaves the list.
    void entferne(const QString& pfad);

private:
    void speichere(const QStringList& liste);
    void baueEintraege();

    QMenu& menue_;
    QAction* vor_;
    std::function<bool(const QString&)> oeffnen_;
    std::vector<QAction*> eintraege_;
};

} // namespace signalwerk
