#include "frame/regler.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/layout/stellgroessen.h"
#include "frame/MainFrm.h"
#include "frame/rueckgaengig.h"

namespace signalwerk {

namespace {
constexpr int SCHIEBERBREITE = 180;
} // namespace

Reglerleiste::Reglerleiste(CMainFrame& rahmen)
    : QDockWidget(QStringLiteral("Regler"), &rahmen), rahmen_(rahmen), satzwahl_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Regler"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    auto* wahl = new QHBoxLayout;
    for (int n : {1, 2}) {
        auto* knopf = new QRadioButton(QStringLiteral("Parametersatz %1").arg(n), inhalt);
        knopf->setObjectName(QStringLiteral("satz%1").arg(n));
        satzwahl_->addButton(knopf, n);
        wahl->addWidget(knopf);
    }
    satzwahl_->button(1)->setChecked(true);
    spalte->addLayout(wahl);
    gitter_ = new QGridLayout;
    spalte->addLayout(gitter_);
    spalte->addStretch();
    setWidget(inhalt);
    connect(satzwahl_, &QButtonGroup::idClicked, this, [this] { nachfuehren(); });
}

// The rows are built when the dock is first shown (or asked for one): a
// hidden dock, as at most starts, costs nothing before the first picture.
void Reglerleiste::baueZeilen() {
    if (!zeilen_.empty()) {
        return;
    }
    const auto tabelle = stellgroessen();
    zeilen_.reserve(tabelle.size());
    for (const Stellgroesse& g : tabelle) {
        baueZeile(*gitter_, g);
    }
    festeBreite(*gitter_);
    nachfuehren();
}

void Reglerleiste::setVisible(bool sichtbar) {
    if (sichtbar) {
        baueZeilen();
    }
    QDockWidget::setVisible(sichtbar);
}

// The columns as wide as the widest row of any kind needs, so that the dock
// keeps its width whichever rows the set's kinds show: the experiments lay
// their windows out beside it.
void Reglerleiste::festeBreite(QGridLayout& gitter) {
    int feld = 0;
    int name = 0;
    for (const Zeile& z : zeilen_) {
        feld = std::max(feld, z.feld->sizeHint().width());
        name = std::max(name, z.name->sizeHint().width());
    }
    const int abstand = std::max(0, gitter.horizontalSpacing());
    gitter.setColumnMinimumWidth(1, feld);
    gitter.setColumnMinimumWidth(0, std::max(SCHIEBERBREITE, name - feld - abstand));
}

// Name above, slider and number field below it.
void Reglerleiste::baueZeile(QGridLayout& gitter, const Stellgroesse& g) {
    Zeile z{&g, new QLabel(QString::fromUtf8(g.name), this), new QSlider(Qt::Horizontal, this),
            new QDoubleSpinBox(this)};
    const int reihe = gitter.rowCount();
    gitter.addWidget(z.name, reihe, 0, 1, 2);
    gitter.addWidget(z.schieber, reihe + 1, 0);
    gitter.addWidget(z.feld, reihe + 1, 1);
    z.schieber->setRange(0, stellungen(g));
    z.schieber->setMinimumWidth(SCHIEBERBREITE);
    z.feld->setLocale(QLocale(QLocale::German, QLocale::Germany));
    z.feld->setDecimals(g.nachkommastellen + 1);
    z.feld->setRange(g.kleinster, g.groesster);
    z.feld->setSingleStep(g.schritt);
    z.feld->setKeyboardTracking(false);
    if (*g.einheit != '\0') {
        z.feld->setSuffix(QStringLiteral(" ") + QString::fromUtf8(g.einheit));
    }
    zeilen_.push_back(z); // reserved: the address stays
    const Zeile* zeile = &zeilen_.back();
    const QString name = QString::fromUtf8(g.name);
    Aenderungsprotokoll& protokoll = rahmen_.protokoll();
    // A drag is one undo step, from press to release; a key or wheel step
    // on the slider and an entry in the field are one each.
    connect(z.schieber, &QSlider::sliderPressed, this, [&protokoll, name] { protokoll.beginne(name); });
    connect(z.schieber, &QSlider::sliderReleased, this, [&protokoll] { protokoll.beende(); });
    connect(z.schieber, &QSlider::valueChanged, this, [this, zeile, name, &protokoll](int stellung) {
        const float wunsch = wertBei(*zeile->groesse, stellung);
        if (zeile->schieber->isSliderDown()) {
            stelle(*zeile, wunsch);
        } else {
            protokoll.erfasse(name, [&] { stelle(*zeile, wunsch); });
        }
    });
    connect(z.feld, &QDoubleSpinBox::valueChanged, this, [this, zeile, name, &protokoll](double wert) {
        protokoll.erfasse(name, [&] { stelle(*zeile, static_cast<float>(wert)); });
    });
}

void Reglerleiste::stelle(const Zeile& z, float wunsch) {
    Parametersatz& satz = rahmen_.saetze()[satzNummer() - 1];
    const Stellgroesse& g = *z.groesse;
    const float wert = naechsterZulaessiger(g, satz, wunsch);
    if (wert != g.wert(satz)) {
        g.setzen(satz, wert);
        aktualisierungAnstossen();
    }
    zeigeWert(z);
}

void Reglerleiste::zeigeWert(const Zeile& z) {
    const Parametersatz& satz = rahmen_.saetze()[satzNummer() - 1];
    const float wert = z.groesse->wert(satz);
    const QSignalBlocker sperreFeld(z.feld);
    // A value from elsewhere (a dialog, a file) may lie beyond the slider's
    // span; the field shows it as it is.
    z.feld->setRange(std::min(z.groesse->kleinster, wert), std::max(z.groesse->groesster, wert));
    z.feld->setValue(wert);
    // The slider under the mouse stays where the mouse has it.
    if (!z.schieber->isSliderDown()) {
        const QSignalBlocker sperreSchieber(z.schieber);
        z.schieber->setValue(stellung(*z.groesse, wert));
    }
}

void Reglerleiste::aktualisierungAnstossen() {
    if (aktualisierungAussteht_) {
        return;
    }
    aktualisierungAussteht_ = true;
    QTimer::singleShot(0, this, [this] {
        aktualisierungAussteht_ = false;
        rahmen_.alleFensterAktualisieren();
    });
}

void Reglerleiste::nachfuehren() {
    const Parametersatz& satz = rahmen_.saetze()[satzNummer() - 1];
    for (const Zeile& z : zeilen_) {
        const bool gilt = z.groesse->gilt(satz);
        // A key that changes the kinds in the middle of a drag ends the drag
        // (and with it its undo step) before its row goes.
        if (!gilt && z.schieber->isSliderDown()) {
            z.schieber->setSliderDown(false);
        }
        z.name->setVisible(gilt);
        z.schieber->setVisible(gilt);
        z.feld->setVisible(gilt);
        if (gilt) {
            zeigeWert(z);
        }
    }
}

int Reglerleiste::satzNummer() const { return satzwahl_->checkedId() == 2 ? 2 : 1; }

void Reglerleiste::waehleSatz(int nummer) {
    satzwahl_->button(nummer == 2 ? 2 : 1)->setChecked(true);
    nachfuehren();
}

const Reglerleiste::Zeile* Reglerleiste::zeileVon(const Stellgroesse& g) {
    baueZeilen();
    for (const Zeile& z : zeilen_) {
        if (z.groesse == &g) {
            return z.schieber->isHidden() ? nullptr : &z;
        }
    }
    return nullptr;
}

QSlider* Reglerleiste::schieber(const Stellgroesse& g) {
    const Zeile* z = zeileVon(g);
    return z ? z->schieber : nullptr;
}

QDoubleSpinBox* Reglerleiste::zahlenfeld(const Stellgroesse& g) {
    const Zeile* z = zeileVon(g);
    return z ? z->feld : nullptr;
}

void Reglerleiste::closeEvent(QCloseEvent* ereignis) {
    QDockWidget::closeEvent(ereignis);
    emit sichtbarkeitGewaehlt(false);
}

} // namespace signalwerk
