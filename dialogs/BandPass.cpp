#include "dialogs/BandPass.h"

#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

CBandPass::CBandPass(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern)
    : Bandpassdialog(saetze, std::move(alleFensterAktualisieren), eltern,
                      {&Parametersatz::bandbegrenzung,
                       BANDBEGRENZUNG,
                       "Bandpass",
                       "Optionen für Bandbegrenzung",
                       "KANALMODELL",
                       0,
                       "",
                       {BANDBREITE_TEXT, BANDBREITE, BANDBREITE_EINHEIT, 178},
                       {MITTENFREQUENZ_TEXT, MITTENFREQUENZ, MITTENFREQUENZ_EINHEIT, 167},
                       HILFE}) {}

// Only the band must fit below twice the centre; zero or negative values
// pass when they keep to that.
QString CBandPass::pruefen() const {
    if (bandbegrenzungGueltig(arbeit_)) {
        return {};
    }
    return QStringLiteral("Bandbreite darf nicht größer als die \nDoppelte Mittenfrequenz sein");
}

} // namespace signalwerk
