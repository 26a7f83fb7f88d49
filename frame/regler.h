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
class QScrollArea;
class QSlider;

namespace signalwerk {

class CMainFrame;
class Zahlenfeld;
struct Stellgroesse;

class Reglerleiste : public QDockWidget {
    Q_OBJECT
public:
    explicit Reglerleiste(CMainFrame& rahmen);

    // Shows the rows the chosen set uses, with its values (after any
    // change made elsewhere).
    void nachfuehren();
    // After a change of the whole state (a preset, a file): shows an active
    // set if the chosen one is off and the other is on.
    void folgeAktivemSatz();

    // 1 or 2.
    int satzNummer() const;
    void waehleSatz(int nummer);

    // Ends the drag under way, if any, as its own undo step: before any
    // command, and when a window opens over the frame and takes the mouse.
    void beendeZug();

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
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Zeile {
        const Stellgroesse* groesse;
        QLabel* name;
        QSlider* schieber;
        Zahlenfeld* feld;
    };

    void baueZeilen();
    void baueZeile(QGridLayout& gitter, const Stellgroesse& g);
    void verbinde(const Zeile& z);
    void festeBreite(QGridLayout& gitter);
    // A new value from a slider or field: the nearest the dialog accepts.
    void stelle(const Zeile& z, float wunsch);
    // A typed value: taken as it is, or left with a word in the status bar.
    void nimmEingabe(const Zeile& z, float wert);
    void melde(const QString& text);
    void zeigeWert(const Zeile& z);
    // The undo step of a change of this row: the value and the set.
    QString schrittname(const Zeile& z) const;
    // At most one refresh of the windows waits; the values it draws are
    // those of the sets when it runs.
    void aktualisierungAnstossen();
    const Zeile* zeileVon(const Stellgroesse& g);

    CMainFrame& rahmen_;
    QButtonGroup* satzwahl_;
    // Above the rows while the chosen set is off.
    QLabel* hinweis_;
    QScrollArea* bereich_;
    QGridLayout* gitter_ = nullptr;
    std::vector<Zeile> zeilen_;
    // The row whose slider is dragged; its undo step is open.
    const Zeile* zug_ = nullptr;
    bool aktualisierungAussteht_ = false;
};

} // namespace signalwerk
