#include "platform/sicheresschreiben.h"

#include <QSaveFile>

namespace signalwerk {

bool ganzSchreiben(const QString& pfad, std::span<const char> daten) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto laenge = static_cast<qint64>(daten.size());
    if (datei.write(daten.data(), laenge) != laenge) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace signalwerk
