// The about dialog of "Inf&o über QOR..": program icon, version and the makers
// of the program, closed with OK. It has no other behaviour.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace signalwerk {

inline constexpr const char* LIZENZTEXT = "Lizenz: GNU GPL, Version 3 oder später";

// "Signalwerk Version " and the version of the build. The two lines naming
// the makers come from the site texts (platform/betreibertexte.h).
QString versionstext();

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
