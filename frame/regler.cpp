#include "frame/regler.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "dialogs/layout/stellgroessen.h"
#include "frame/MainFrm.h"
#include "frame/rueckgaengig.h"
#include "frame/zahlenfeld.h"
#include "platform/hilfe/hilfe.h"
#include "platform/zahleneingabe.h"
#include "resources/befehlsids.h"

namespace signalwerk {

namespace {
constexpr int SCHIEBERBREITE = 180;
// The keyword of the dock's page in the program's help.
constexpr const char* HILFESTICHWORT = "Regler";

QString satzname(int nummer) { return QStringLiteral("Parametersatz %1").arg(nummer); }

// The value with its unit, as the field shows it.
QString mitEinheit(float wert, const Stellgroesse& g) {
    const QString zahl = gleitzahlText(wert);
    return *g.einheit == '\0' ? zahl : zahl + QLatin1Char(' ') + QString::fromUtf8(g.einheit);
}

// The mouse leaves a slider that still holds its handle: the slider lets go
// as at a release of the button, which a window opened meanwhile took.
void loslassen(QSlider& schieber) {
    const QPointF mitte = QRectF(schieber.rect()).center();
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, schieber.mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(&schieber, &los);
    schieber.setSliderDown(false);
}
} // namespace

Reglerleiste::Reglerleiste(CMainFrame& rahmen)
    : QDockWidget(QStringLiteral("Regler"), &rahmen),
      rahmen_(rahmen),
      satzwahl_(new QButtonGroup(this)),
      hinweis_(new QLabel(this)),
      bereich_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("Regler"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    auto* wahl = new QHBoxLayout;
    for (int n : {1, 2}) {
        auto* knopf = new QRadioButton(satzname(n), inhalt);
        knopf->setObjectName(QStringLiteral("satz%1").arg(n));
        satzwahl_->addButton(knopf, n);
        wahl->addWidget(knopf);
    }
    satzwahl_->button(1)->setChecked(true);
    // F1 stays the first experiment's key here as everywhere in the frame;
    // the dock's page opens from its own button, as a dialog's does.
    auto* hilfeknopf = new QPushButton(QStringLiteral("Hilfe"), inhalt);
    hilfeknopf->setObjectName(QStringLiteral("hilfe"));
    hilfeknopf->setAutoDefault(false);
    hilfeknopf->setFocusPolicy(Qt::TabFocus);
    connect(hilfeknopf, &QPushButton::clicked, this, [this] {
        hilfe(this, Hilfeanfrage{QString::fromUtf8(PROGRAMMHILFE), Hilfeeinstieg::Schluesselwort,
                                 QString::fromUtf8(HILFESTICHWORT), -1});
    });
    wahl->addStretch();
    wahl->addWidget(hilfeknopf);
    spalte->addLayout(wahl);
    hinweis_->setObjectName(QStringLiteral("hinweis"));
    hinweis_->setWordWrap(true);
    hinweis_->hide();
    spalte->addWidget(hinweis_);
    // The rows scroll when the frame is lower than they are: the dock must
    // not make the frame taller than the screen.
    auto* zeilen = new QWidget(bereich_);
    auto* zeilenspalte = new QVBoxLayout(zeilen);
    zeilenspalte->setContentsMargins(0, 0, 0, 0);
    gitter_ = new QGridLayout;
    zeilenspalte->addLayout(gitter_);
    zeilenspalte->addStretch();
    bereich_->setWidget(zeilen);
    bereich_->setWidgetResizable(true);
    bereich_->setFrameShape(QFrame::NoFrame);
    bereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spalte->addWidget(bereich_, 1);
    setWidget(inhalt);
    connect(satzwahl_, &QButtonGroup::idClicked, this, [this] { nachfuehren(); });
    rahmen_.installEventFilter(this);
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
// their windows out beside it. The scroll bar's room is kept whether it
// shows or not.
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
    bereich_->setMinimumWidth(bereich_->widget()->minimumSizeHint().width() +
                              bereich_->verticalScrollBar()->sizeHint().width());
}

// Name above, slider and number field below it.
void Reglerleiste::baueZeile(QGridLayout& gitter, const Stellgroesse& g) {
    QWidget* zeilen = bereich_->widget();
    Zeile z{&g, new QLabel(QString::fromUtf8(g.name), zeilen), new QSlider(Qt::Horizontal, zeilen),
            new Zahlenfeld(zeilen)};
    const int reihe = gitter.rowCount();
    gitter.addWidget(z.name, reihe, 0, 1, 2);
    gitter.addWidget(z.schieber, reihe + 1, 0);
    gitter.addWidget(z.feld, reihe + 1, 1);
    z.schieber->setRange(0, stellungen(g));
    z.schieber->setMinimumWidth(SCHIEBERBREITE);
    z.feld->setRange(g.kleinster, g.groesster);
    z.feld->setSingleStep(g.schritt);
    z.feld->lasseDurch(rahmen_.aktion(RUECKGAENGIG)->shortcuts() + rahmen_.aktion(WIEDERHOLEN)->shortcuts());
    if (*g.einheit != '\0') {
        z.feld->setSuffix(QStringLiteral(" ") + QString::fromUtf8(g.einheit));
    }
    zeilen_.push_back(z); // reserved: the address stays
    verbinde(zeilen_.back());
}

// A drag is one undo step, from press to release; a key or wheel step on
// the slider, a step of the field's arrows and a typed value are one each.
void Reglerleiste::verbinde(const Zeile& z) {
    const Zeile* zeile = &z;
    Aenderungsprotokoll& protokoll = rahmen_.protokoll();
    connect(z.schieber, &QSlider::sliderPressed, this, [this, zeile, &protokoll] {
        beendeZug();
        zug_ = zeile;
        protokoll.beginne(schrittname(*zeile));
    });
    connect(z.schieber, &QSlider::sliderReleased, this, [this, zeile, &protokoll] {
        if (zug_ == zeile) {
            zug_ = nullptr;
            protokoll.beende();
        }
    });
    connect(z.schieber, &QSlider::valueChanged, this, [this, zeile, &protokoll](int stellung) {
        const float wunsch = wertBei(*zeile->groesse, stellung);
        if (zug_ == zeile) {
            stelle(*zeile, wunsch);
        } else {
            protokoll.erfasse(schrittname(*zeile), [&] { stelle(*zeile, wunsch); });
        }
    });
    connect(z.feld, &QDoubleSpinBox::valueChanged, this, [this, zeile, &protokoll](double wert) {
        protokoll.erfasse(schrittname(*zeile), [&] { stelle(*zeile, static_cast<float>(wert)); });
    });
    connect(z.feld, &Zahlenfeld::eingegeben, this, [this, zeile](float wert) { nimmEingabe(*zeile, wert); });
    connect(z.feld, &Zahlenfeld::keineZahl, this, [this, zeile] {
        melde(QString::fromUtf8(ZAHL_ERWARTET));
        zeigeWert(*zeile);
    });
}

QString Reglerleiste::schrittname(const Zeile& z) const {
    return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(z.groesse->name), satzname(satzNummer()));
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

// A typed value is the dialog's entry: taken exactly as typed, or, where
// the dialog would refuse it or store another value, not taken at all.
void Reglerleiste::nimmEingabe(const Zeile& z, float wert) {
    const Parametersatz& satz = rahmen_.saetze()[satzNummer() - 1];
    const Stellgroesse& g = *z.groesse;
    const float jetzt = g.wert(satz);
    QString einwand;
    if (!g.zulaessig(satz, wert)) {
        einwand = QStringLiteral("%1 = %2 ist nicht zulässig; der Wert bleibt %3.")
                      .arg(QString::fromUtf8(g.name), mitEinheit(wert, g), mitEinheit(jetzt, g));
    } else {
        // A whole-number value keeps only its whole part.
        const auto probe = std::make_unique<Parametersatz>(satz);
        g.setzen(*probe, wert);
        if (g.wert(*probe) != wert) {
            einwand = QString::fromUtf8(GANZZAHL_ERWARTET);
        }
    }
    if (!einwand.isEmpty()) {
        melde(einwand);
        zeigeWert(z);
        return;
    }
    rahmen_.statusBar()->clearMessage();
    rahmen_.protokoll().erfasse(schrittname(z), [&] { stelle(z, wert); });
}

void Reglerleiste::melde(const QString& text) { rahmen_.statusBar()->showMessage(text); }

void Reglerleiste::zeigeWert(const Zeile& z) {
    const Parametersatz& satz = rahmen_.saetze()[satzNummer() - 1];
    const float wert = z.groesse->wert(satz);
    const QSignalBlocker sperreFeld(z.feld);
    // A value from elsewhere (a dialog, a file) may lie beyond the slider's
    // span; the field shows it as it is.
    z.feld->setRange(std::min(z.groesse->kleinster, wert), std::max(z.groesse->groesster, wert));
    z.feld->setValue(wert);
    // The slider under the mouse stays where the mouse has it.
    if (zug_ != &z) {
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
    hinweis_->setText(QStringLiteral("%1 ist nicht aktiv: seine Werte sind in keinem Fenster zu sehen.")
                          .arg(satzname(satzNummer())));
    hinweis_->setVisible(!istAktiv(satz));
    for (const Zeile& z : zeilen_) {
        const bool gilt = z.groesse->gilt(satz);
        // A key that changes the kinds in the middle of a drag ends the drag
        // (and with it its undo step) before its row goes.
        if (!gilt && zug_ == &z) {
            beendeZug();
        }
        z.name->setVisible(gilt);
        z.schieber->setVisible(gilt);
        z.feld->setVisible(gilt);
        if (gilt) {
            zeigeWert(z);
        }
    }
}

void Reglerleiste::folgeAktivemSatz() {
    const Parametersaetze& saetze = rahmen_.saetze();
    const int andere = satzNummer() == 1 ? 2 : 1;
    if (!istAktiv(saetze[satzNummer() - 1]) && istAktiv(saetze[andere - 1])) {
        waehleSatz(andere);
    } else {
        nachfuehren();
    }
}

int Reglerleiste::satzNummer() const { return satzwahl_->checkedId() == 2 ? 2 : 1; }

void Reglerleiste::waehleSatz(int nummer) {
    satzwahl_->button(nummer == 2 ? 2 : 1)->setChecked(true);
    nachfuehren();
}

void Reglerleiste::beendeZug() {
    const Zeile* zeile = zug_;
    if (zeile == nullptr) {
        return;
    }
    loslassen(*zeile->schieber);
    // A slider pressed by a program, not the mouse, has no release to see.
    if (zug_ == zeile) {
        zug_ = nullptr;
        rahmen_.protokoll().beende();
    }
    zeigeWert(*zeile);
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

namespace {
// A modal window over the frame (or over the floating dock) takes the
// mouse, and with it the release that would end a drag. Merely losing the
// activation does not: the floating dock takes it from the frame at the
// very press that starts a drag.
bool fensterVerdeckt(const QEvent* e) { return e->type() == QEvent::WindowBlocked; }
} // namespace

bool Reglerleiste::event(QEvent* ereignis) {
    if (fensterVerdeckt(ereignis)) {
        beendeZug();
    }
    return QDockWidget::event(ereignis);
}

bool Reglerleiste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &rahmen_ && fensterVerdeckt(ereignis)) {
        beendeZug();
    }
    return QDockWidget::eventFilter(objekt, ereignis);
}

} // namespace signalwerk
