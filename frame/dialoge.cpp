#include "frame/dialoge.h"

#include "dialogs/Xysignal_1.h"
#include "frame/MainFrm.h"

namespace signalwerk {

Dialogsammlung::Dialogsammlung(CMainFrame& rahmen) {
    auto aktualisieren = [&rahmen] { rahmen.alleFensterAktualisieren(); };
    koeffizienten_ = new CXysignal(rahmen.saetze(), aktualisieren, &rahmen);
}

QDialog* Dialogsammlung::vorbereitet(const Dialogaufruf& aufruf) {
    switch (aufruf.welcher) {
    case Dialogwahl::Koeffizienten:
        koeffizienten_->satzwahl = aufruf.wahl;
        return koeffizienten_;
    default:
        return nullptr;
    }
}

} // namespace signalwerk
