// The parameter overview "Parameter": a modal window that describes, in
// words and numbers, the whole chain of each active parameter set, set 1 on
// the left in blue, set 2 on the right in red. It edits nothing; its only
// control is the button "OK" (id 1016). The right mouse button offers its
// picture for a lab report (export, copy, print); Ctrl+C copies it.
#pragma once

#include <QDialog>
#include <vector>

#include "core/simulation.h"
#include "platform/zeichnen/bildexport.h"
#include "platform/zeichnen/zeichenflaeche.h"

class QPushButton;

namespace signalwerk {

class CParameterDlg : public QDialog, public Bildgeber {
    Q_OBJECT
public:
    // Client size in pixels: room for both columns (set 2's units end near
    // x 600) and for the button below the last line (y 510).
    static constexpr int BREITE = 640;
    static constexpr int HOEHE = 590;
    static constexpr int OK_ID = 1016;

    // `saetze` belongs to the main frame and is read at every paint.
    explicit CParameterDlg(const Parametersaetze& saetze, QWidget* eltern = nullptr);
    ~CParameterDlg() override;

    // Puts the window's top-left corner on the top-left corner of `ecke`
    // (the main window's client area) before the next opening.
    void anEcke(QWidget* ecke);

    // Draws the sets anew while the window is open (they changed).
    void erneuern();

    QPushButton* okKnopf() const { return ok_; }

    // Draws the overview of the current sets onto a surface.
    // The texts on cells of `hintergrund`: the dialog's grey on the screen,
    // white on an exported or printed page.
    void zeichneUebersicht(Zeichenflaeche& flaeche, QColor hintergrund) const;

    // Renews the picture now and returns every drawing call of that paint;
    // the picture itself is then on bild() (tests).
    std::vector<Zeichenaufruf> aufzeichnungEinesBildes();
    const Zeichenflaeche& bildflaeche() const;

    // The overview as it stands, titled "Parameter".
    Bild bild() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    class Flaeche;

    const Parametersaetze& saetze_;
    Flaeche* flaeche_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace signalwerk
