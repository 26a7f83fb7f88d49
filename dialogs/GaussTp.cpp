/*
 * Sets up the Gaussian band-pass dialog by handing the band-pass base a description: the set
 * member to edit, ids, titles, and the bandwidth and centre-frequency rows.
 */
#include "dialogs/GaussTp.h"

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

CGaussTp::CGaussTp(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Bandpassdialog(saetze, std::move(alleFensterAktualisieren), eltern,
                      {&Parametersatz::gaussbandpass,
                       DAEMPFUNGSVERZERRUNGEN,
                       "Gaussbandpass",
                       "Optionen für Dämpfungsverzerrung",
                       "KANALMODELL",
                       UEBERSCHRIFT,
                       "Gaußbandpaß",
                       {BANDBREITE_TEXT, BANDBREITE, BANDBREITE_EINHEIT, 632},
                       {MITTENFREQUENZ_TEXT, MITTENFREQUENZ, MITTENFREQUENZ_EINHEIT, 633},
                       HILFE}) {}

// The centre frequency may be anything; only the bandwidth has a range.
QString CGaussTp::pruefen() const {
    // An empty string means the working values pass.
    if (gaussbandpassGueltig(arbeit_)) {
        return {};
    }
    // Any value that gaussbandpassGueltig rejects gets this range message.
    return QStringLiteral("Werte für Bandbreite zwischen 1 kHz und 200 kHz");
}

} // namespace signalwerk
