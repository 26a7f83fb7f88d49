#include "platform/sicheresschreiben.h"

#include <QSaveFile>

namespace signalwerk {

bool ganzSchreiben(const QString& pfad, std::span<const char> daten) {
    QSaveFile datei(pfad);
    // Unbuffered, so that a write the disk cuts short shows in write()'s
    // count: flushed from a buffer inside commit(), a short write goes
    // unnoticed and a cut-off file would take the old one's place.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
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
