// The number field of a "Regler" row. It reads what a person types as the
// dialogs do ('.' or ',' as the decimal separator, the unit may stay) and
// shows a value as its shortest exact text, never rounded to a count of
// places. A typed number is handed on as typed, on Return or when the field
// is left: the field neither rounds it nor pulls it into its span; whoever
// takes it decides and says why if not.
#pragma once

#include <QDoubleSpinBox>
#include <QKeySequence>
#include <QList>

namespace signalwerk {

class Zahlenfeld : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit Zahlenfeld(QWidget* eltern = nullptr);

    // Keys that belong to the window (its undo and redo) and not to the
    // field's own text editing.
    void lasseDurch(const QList<QKeySequence>& tasten) { durchgelassen_ = tasten; }

    QString textFromValue(double wert) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& stelle) const override;

signals:
    // A number was typed and confirmed.
    void eingegeben(float wert);
    // A text that is no number was confirmed.
    void keineZahl();

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    // The typed text without the unit.
    QString zahltext(QString text) const;
    // Hands on what was typed, if anything was.
    void uebernimm();
    bool gehoertDemFenster(QEvent* ereignis) const;

    QList<QKeySequence> durchgelassen_;
};

} // namespace signalwerk
