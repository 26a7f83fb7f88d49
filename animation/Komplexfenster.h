// The animated complex-plane windows 5 (phasor diagram) and 6 (locus).
#pragma once

#include <QWidget>

#include "plots/Kindfenster.h"

namespace signalwerk {

// The drawing area of windows 5 and 6 until their pictures exist.
class Komplexflaeche : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {560, 360}; }
};

class CKomp : public CKindfenster {
    Q_OBJECT
public:
    explicit CKomp(Fenstertabelle& t)
        : CKindfenster(t, 4, QStringLiteral("Fenster 5 : Zeigerdiagramm - Analytisches Signal von r(t)"),
                       new Komplexflaeche) {}
};

class COrt : public CKindfenster {
    Q_OBJECT
public:
    explicit COrt(Fenstertabelle& t)
        : CKindfenster(t, 5, QStringLiteral("Ortskurve - \u00c4quivalentes Tiefpa\u00dfsignal von r(t)"),
                       new Komplexflaeche) {}
};

} // namespace signalwerk
