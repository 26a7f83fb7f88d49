#include "frame/export.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

#include "frame/MainFrm.h"
#include "frame/befehle.h"
#include "platform/zeichnen/bildausgabe.h"
#include "plots/Plotanzeige.h"
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

QWidget* aktiverInhalt(CMainFrame& rahmen) {
    const QMdiSubWindow* fenster = rahmen.arbeitsflaeche()->currentSubWindow();
    return fenster ? fenster->widget() : nullptr;
}

Ausgabeziel ziel(CMainFrame& rahmen) {
    return {&rahmen, rahmen.startVerzeichnis(), Zeichenketten::programm().text(APPLIKATIONSNAME)};
}

// Runs `tue` with the active window's picture, if there is one.
void mitBild(CMainFrame& rahmen, const std::function<void(const Bild&)>& tue) {
    if (Bildgeber* geber = aktiverBildgeber(rahmen)) {
        const Bild bild = geber->bild();
        tue(bild);
    }
}

} // namespace

Bildgeber* aktiverBildgeber(CMainFrame& rahmen) { return dynamic_cast<Bildgeber*>(aktiverInhalt(rahmen)); }

Plotanzeige* aktiveDatenanzeige(CMainFrame& rahmen) {
    auto* anzeige = qobject_cast<Plotanzeige*>(aktiverInhalt(rahmen));
    return anzeige && anzeige->hatDaten() ? anzeige : nullptr;
}

void richteExportbefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    CMainFrame* r = &rahmen;
    auto bildDa = [r] { return Befehlszustand{aktiverBildgeber(*r) != nullptr}; };

    befehle.behandle(BILD_EXPORTIEREN, [r] { mitBild(*r, [r](const Bild& b) { bildExportieren(ziel(*r), b); }); });
    befehle.regel(BILD_EXPORTIEREN, bildDa);

    befehle.behandle(DATEN_EXPORTIEREN, [r] {
        if (Plotanzeige* anzeige = aktiveDatenanzeige(*r)) {
            const std::string csv = anzeige->csvDaten();
            datenExportieren(ziel(*r), QStringLiteral("Daten exportieren"), QByteArray::fromStdString(csv));
        }
    });
    befehle.regel(DATEN_EXPORTIEREN, [r] { return Befehlszustand{aktiveDatenanzeige(*r) != nullptr}; });

    befehle.behandle(BILD_KOPIEREN, [r] { mitBild(*r, [r](const Bild& b) { bildKopieren(b, r->devicePixelRatioF()); }); });
    befehle.regel(BILD_KOPIEREN, bildDa);
    befehle.taste(BILD_KOPIEREN, QKeySequence(Qt::CTRL | Qt::Key_C));

    befehle.behandle(DRUCKEN, [r] {
        mitBild(*r, [r](const Bild& b) {
            r->drucker().setDocName(b.titel);
            bildDrucken(ziel(*r), r->drucker(), b, r->modalAusfuehren);
        });
    });
    befehle.regel(DRUCKEN, bildDa);
    befehle.behandle(SEITENANSICHT, [r] {
        mitBild(*r, [r](const Bild& b) {
            r->drucker().setDocName(b.titel);
            seitenansicht(ziel(*r), r->drucker(), b, r->modalAusfuehren);
        });
    });
    befehle.regel(SEITENANSICHT, bildDa);
}

} // namespace signalwerk
