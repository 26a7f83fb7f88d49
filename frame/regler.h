// The "Regler" dock: one slider with a number field for each value the
// chosen set's stages use now. A slider step is the OK of that value's
// dialog with this one value changed; the open windows follow while the
// slider moves, and a whole drag is one undo step.
#pragma once

#include <QDockWidget>

#include <vector>

class QButtonGroup;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSlider;

namespace signalwerk {

class CMainFrame;
struct Stellgroesse;

class Reglerleiste : public QDockWidget {
    Q_OBJECT
public:
    explicit Reglerleiste(CMainFrame& rahmen);

    // Shows the rows the chosen set uses, with its values (after any
    // change made elsewhere).
    void nachfuehren();

    // 1 or 2.
    int satzNummer() const;
    void waehleSatz(int nummer);

    // The row of a value, by its table entry (tests); nullptr when hidden.
    QSlider* schieber(const Stellgroesse& g);
    QDoubleSpinBox* zahlenfeld(const Stellgroesse& g);

    void setVisible(bool sichtbar) override;

    // Whether a refresh of the windows is waiting to run.
    bool aktualisierungAussteht() const { return aktualisierungAussteht_; }

signals:
    void sichtbarkeitGewaehlt(bool sichtbar);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    struct Zeile {
        const Stellgroesse* groesse;
        QLabel* name;
        QSlider* schieber;
        QDoubleSpinBox* feld;
    };

    void baueZeilen();
    void baueZeile(QGridLayout& gitter, const Stellgroesse& g);
    void festeBreite(QGridLayout& gitter);
    // A new value from a slider or field: the nearest the dialog accepts.
    void stelle(const Zeile& z, float wunsch);
    void zeigeWert(const Zeile& z);
    // At most one refresh of the windows waits; the values it draws are
    // those of the sets when it runs.
    void aktualisierungAnstossen();
    const Zeile* zeileVon(const Stellgroesse& g);

    CMainFrame& rahmen_;
    QButtonGroup* satzwahl_;
    QGridLayout* gitter_ = nullptr;
    std::vector<Zeile> zeilen_;
    bool aktualisierungAussteht_ = false;
};

} // namespace signalwerk
