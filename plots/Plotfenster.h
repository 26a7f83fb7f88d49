// The plot windows 1 to 4 and the Bessel window.
#pragma once

#include <QWidget>

#include "plots/Kindfenster.h"

namespace signalwerk {

// The drawing area of a plot window; the pictures themselves are painted by
// the window classes.
class Plotflaeche : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {560, 360}; }
};

class CZeitsignal1 : public CKindfenster {
    Q_OBJECT
public:
    explicit CZeitsignal1(Fenstertabelle& t) : CKindfenster(t, 0, QStringLiteral("Zeitsignal1"), new Plotflaeche) {}
};

class CZeitsignal2 : public CKindfenster {
    Q_OBJECT
public:
    explicit CZeitsignal2(Fenstertabelle& t) : CKindfenster(t, 1, QStringLiteral("Zeitsignal2"), new Plotflaeche) {}
};

class CSpektrum1 : public CKindfenster {
    Q_OBJECT
public:
    explicit CSpektrum1(Fenstertabelle& t) : CKindfenster(t, 2, QStringLiteral("Spektrum1"), new Plotflaeche) {}
};

class CSpektrum2 : public CKindfenster {
    Q_OBJECT
public:
    explicit CSpektrum2(Fenstertabelle& t) : CKindfenster(t, 3, QStringLiteral("Spektrum2"), new Plotflaeche) {}
};

class CBessel : public CKindfenster {
    Q_OBJECT
public:
    explicit CBessel(Fenstertabelle& t)
        : CKindfenster(t, BESSELFENSTER, QStringLiteral("Besselfunktionen"), new Plotflaeche) {}
};

} // namespace signalwerk
