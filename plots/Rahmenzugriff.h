// What a plot window needs of the main frame that owns the program state.
#pragma once

#include <QRect>

#include "core/simulation.h"
#include "core/optionen.h"
#include "plots/layout/messcursor.h"

class QWidget;

namespace signalwerk {

class Rahmenzugriff {
public:
    virtual ~Rahmenzugriff() = default;

    virtual Parametersaetze& saetze() = 0;
    // Brings the buffers of every active set up to date (the driver).
    virtual void berechneAlles() = 0;
    // The option record of window 1 to 4.
    virtual Ausgabeoptionen& ausgabeoptionenVon(Fensterart fenster) = 0;
    // The options of window 5 or 6.
    virtual Komplexoptionen& komplexoptionenVon(Fensterart fenster) = 0;
    // The axes of the trace panes of window 6.
    virtual Ortsverlaufsachsen& ortsverlaufsachsen() = 0;
    // Opens the Bessel window as its menu command does, or activates it
    // when it is open already. A new window keeps clear of `freiZuHalten`
    // (the caller's buttons, in global screen coordinates).
    virtual void besselfensterZeigen(QRect freiZuHalten) = 0;
    // Opens the display options of window `fenster` (1 to 6) as the
    // "&Optionen" command of that window does.
    virtual void optionenZeigen(Fensterart fenster) = 0;
    // What the measurement cursors remember; one for all windows.
    virtual Cursorgedaechtnisse& cursorgedaechtnisse() = 0;
    // The parent of message boxes.
    virtual QWidget* hauptfenster() = 0;
};

} // namespace signalwerk
