// The about dialog of "Inf&o über QOR..": program icon, version and the makers
// of the program, closed with OK. It has no other behaviour.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace signalwerk {

inline constexpr const char* VERSIONSTEXT = "Signalwerk Version 2.0";
inline constexpr const char* LIZENZTEXT = "Lizenz: GNU GPL, Version 3 oder später";

// The two lines naming the makers. Whoever deploys the program enters their
// own names here; nothing else refers to these texts.
inline constexpr std::array<const char*, 2> HERSTELLERZEILEN{
    "Signalwerk-Entwicklung",
    "Kommunikationstechnik-Labor",
};

// Every control that has a control id carries it twice: as its object name
// (the id in decimal) and as the dynamic property "steuerId" (an int).
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int ID_OK = 1;

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void setzeSymbol();

    QLabel* symbol_;
    QPushButton* ok_;
};

} // namespace signalwerk
