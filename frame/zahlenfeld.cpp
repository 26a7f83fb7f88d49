#include "frame/zahlenfeld.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/zahleneingabe.h"

namespace signalwerk {

namespace {
// Enough places that setValue keeps every float as it is; the text shows
// only as many as the value needs.
constexpr int STELLEN = 9;
} // namespace

Zahlenfeld::Zahlenfeld(QWidget* eltern) : QDoubleSpinBox(eltern) {
    setDecimals(STELLEN);
    setKeyboardTracking(false);
    lineEdit()->installEventFilter(this);
}

QString Zahlenfeld::textFromValue(double wert) const { return gleitzahlText(static_cast<float>(wert)); }

double Zahlenfeld::valueFromText(const QString& text) const {
    const std::optional<float> wert = leseGleitzahl(zahltext(text));
    return wert ? static_cast<double>(*wert) : value();
}

// Any start of a number may be typed; what it becomes is judged when it is
// confirmed.
QValidator::State Zahlenfeld::validate(QString& text, int&) const {
    const QString zahl = zahltext(text);
    if (leseGleitzahl(zahl)) {
        return QValidator::Acceptable;
    }
    for (QChar c : zahl) {
        if (!c.isDigit() && !QStringLiteral("+-.,eE ").contains(c)) {
            return QValidator::Invalid;
        }
    }
    return QValidator::Intermediate;
}

QString Zahlenfeld::zahltext(QString text) const {
    if (!suffix().isEmpty() && text.endsWith(suffix().trimmed())) {
        text.chop(suffix().trimmed().size());
    }
    return text.trimmed();
}

void Zahlenfeld::uebernimm() {
    if (!lineEdit()->isModified()) {
        return;
    }
    lineEdit()->setModified(false);
    if (const std::optional<float> wert = leseGleitzahl(zahltext(lineEdit()->displayText()))) {
        emit eingegeben(*wert);
    } else {
        emit keineZahl();
    }
}

void Zahlenfeld::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        uebernimm();
        selectAll();
        ereignis->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(ereignis);
}

void Zahlenfeld::focusOutEvent(QFocusEvent* ereignis) {
    uebernimm();
    QDoubleSpinBox::focusOutEvent(ereignis);
}

// The line edit would take undo and redo for its own text; they are the
// window's.
bool Zahlenfeld::gehoertDemFenster(QEvent* ereignis) const {
    if (ereignis->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const QKeySequence taste(static_cast<QKeyEvent*>(ereignis)->keyCombination());
    return durchgelassen_.contains(taste);
}

bool Zahlenfeld::event(QEvent* ereignis) {
    if (gehoertDemFenster(ereignis)) {
        ereignis->ignore();
        return true;
    }
    return QDoubleSpinBox::event(ereignis);
}

bool Zahlenfeld::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == lineEdit() && gehoertDemFenster(ereignis)) {
        ereignis->ignore();
        return true;
    }
    return QDoubleSpinBox::eventFilter(objekt, ereignis);
}

} // namespace signalwerk
