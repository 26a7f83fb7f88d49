/*
 * Builds the controls of the option dialogs as children of `eltern`, each named after its id by
 * mitId so the dialogs can find it again. Radio groups map button position to field value, which
 * waehle and liesWahl translate in both directions. erstesFeld and oeffnungsfokus set the focus
 * and the default button when a dialog opens.
 */
#include "dialogs/basis/Anzeigebausteine.h"

#include <QHBoxLayout>

namespace signalwerk {

namespace {
QString text(const char* t) { return QString::fromUtf8(t); }
} // namespace

QLabel* beschriftung(QWidget* eltern, int id, const char* t) { return mitId<QLabel>(eltern, id, text(t)); }

QLineEdit* zahlenfeld(QWidget* eltern, int id) { return mitId<QLineEdit>(eltern, id); }

QCheckBox* ankreuzfeld(QWidget* eltern, int id, const char* t, bool textLinks) {
    auto* k = mitId<QCheckBox>(eltern, id, text(t));
    if (textLinks) {
        k->setLayoutDirection(Qt::RightToLeft);
    }
    return k;
}

QGroupBox* gruppe(QWidget* eltern, int id, const char* t) { return mitId<QGroupBox>(eltern, id, text(t)); }

QButtonGroup* knopfgruppe(QWidget* eltern, QBoxLayout* layout, std::initializer_list<std::pair<int, const char*>> knoepfe,
                          bool textLinks) {
    auto* g = new QButtonGroup(eltern);
    int wert = 0;
    for (const auto& [id, t] : knoepfe) {
        auto* k = mitId<QRadioButton>(eltern, id, text(t));
        if (textLinks) {
            k->setLayoutDirection(Qt::RightToLeft);
        }
        // The button's id in the group is its position from 0, so the first pair in `knoepfe`
        // stands for value 0 and the third for 2; the pair's `id` only becomes the object name.
        g->addButton(k, wert++);
        layout->addWidget(k);
    }
    return g;
}

void waehle(QButtonGroup* gruppe, int wert) {
    if (QAbstractButton* k = gruppe->button(wert)) {
        k->setChecked(true);
        return;
    }
    // A value no button stands for (a loaded file may hold one): none checked.
    gruppe->setExclusive(false);
    for (QAbstractButton* k : gruppe->buttons()) {
        k->setChecked(false);
    }
    gruppe->setExclusive(true);
}

void liesWahl(const QButtonGroup* gruppe, std::int32_t& feld) {
    // checkedId() gives -1 when no button is checked.
    if (const int wert = gruppe->checkedId(); wert >= 0) {
        feld = wert;
    }
}

QSlider* geschwindigkeitsregler(QWidget* eltern, int id) {
    auto* r = mitId<QSlider>(eltern, id, Qt::Horizontal);
    r->setRange(1, 20);
    r->setTickPosition(QSlider::NoTicks);
    return r;
}

QBoxLayout* knopfzeile(QWidget* eltern, int ok, int abbruch, int hilfe) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    for (auto [id, t] : {std::pair{ok, "OK"}, {abbruch, "Abbruch"}, {hilfe, "Hilfe"}}) {
        zeile->addWidget(mitId<QPushButton>(eltern, id, text(t)));
    }
    return zeile;
}

QWidget* erstesFeld(const QWidget& dialog) {
    // Goes once round the focus chain and stops on coming back to the dialog; a field must also be
    // visible within the dialog and take focus by Tab, which leaves out labels.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        const auto* wahl = qobject_cast<QRadioButton*>(w);
        const bool feld = w->isEnabled() && w->isVisibleTo(&dialog) && (w->focusPolicy() & Qt::TabFocus) != 0 &&
                          qobject_cast<QPushButton*>(w) == nullptr && (wahl == nullptr || wahl->isChecked());
        if (feld) {
            return w;
        }
    }
    return nullptr;
}

void oeffnungsfokus(QWidget& dialog, QWidget* feld) {
    if (feld != nullptr) {
        feld->setFocus(Qt::OtherFocusReason);
    }
    // OK is found by its object name "1", since mitId names each control after its id; without
    // such a button only the focus is set.
    if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("1"))) {
        ok->setDefault(true);
    }
}

} // namespace signalwerk
