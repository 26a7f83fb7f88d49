// A plot window inside the main frame. Every window keeps the frame's table
// of open windows right by clearing its own entry when it is destroyed,
// whoever closes it: its close box, a window command, a preset or loading.
#pragma once

#include <QMdiSubWindow>
#include <array>
#include <cstdint>

#include "core/grundbegriffe.h"

namespace signalwerk {

inline constexpr int BESSELFENSTER = index(Fensterart::Bessel);

struct Fenstertabelle {
    std::array<std::int32_t, FENSTERANZAHL> offen{}; // 1 while the window exists
    std::array<QMdiSubWindow*, FENSTERANZAHL> zeiger{};
};

class CKindfenster : public QMdiSubWindow {
    Q_OBJECT
public:
    // `inhalt` becomes the window's widget; the window owns it.
    CKindfenster(Fenstertabelle& tabelle, Fensterart art, const QString& titel, QWidget* inhalt);
    ~CKindfenster() override;

    Fensterart art() const { return art_; }

protected:
    // A closed window is gone for the program at once, even though Qt
    // deletes the object only when control returns to the event loop.
    void closeEvent(QCloseEvent* ereignis) override;
    // A moved window renews its picture; a measurement cursor rests.
    void moveEvent(QMoveEvent* ereignis) override;

private:
    void austragen();

    Fenstertabelle& tabelle_;
    Fensterart art_;
};

} // namespace signalwerk
