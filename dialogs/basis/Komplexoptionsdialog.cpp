/*
 * Shares the parts of the complex-signal option dialogs: the maximum magnitude field, the speed
 * slider with its read-only mirror field, and the trace checkbox, all under ids the subclass
 * passes in Elemente. Each opening copies the record into `arbeit_`, shows it and calls
 * zusatzLaden. OK reads and checks that the magnitude is above 0, writes the shared fields and the
 * subclass's part back, and then redraws the single window.
 */
#include "dialogs/basis/Komplexoptionsdialog.h"

#include <QGridLayout>

#include "dialogs/basis/Anzeigebausteine.h"

namespace signalwerk {

// The help keyword is the title the dialog gets on opening.
Komplexoptionsdialog::Komplexoptionsdialog(QWidget* eltern, const char* titel, Elemente elemente,
                                             Komplexoptionen& satz, std::function<void(int)> neuZeichnen,
                                             Fensterart fenster)
    : Optionsdialog(eltern, {QString::fromUtf8(titel), true}), satz_(satz), titel_(QString::fromUtf8(titel)),
      elemente_(elemente),
      neuZeichnen_(std::move(neuZeichnen)), fenster_(index(fenster)) {
    // This fixed title holds until laden() sets the keyword title.
    setWindowTitle(QStringLiteral("Komplexes Signal"));
}

QGridLayout* Komplexoptionsdialog::gemeinsameElemente(int betragText, int tempoText) {
    auto* raster = new QGridLayout;
    raster->addWidget(beschriftung(this, betragText, "Maximaler Betrag:"), 0, 0);
    raster->addWidget(zahlenfeld(this, elemente_.maxBetrag), 0, 1);
    raster->addWidget(beschriftung(this, tempoText, "Geschwindigkeit"), 1, 0);
    QLineEdit* tempo = zahlenfeld(this, elemente_.geschwindigkeit);
    // Read-only, so the speed changes only through the slider.
    tempo->setReadOnly(true);
    raster->addWidget(tempo, 1, 1);
    QSlider* regler = geschwindigkeitsregler(this, elemente_.regler);
    raster->addWidget(regler, 2, 0, 1, 2);
    raster->addWidget(ankreuzfeld(this, elemente_.spur, "Spur (ja/nein)", true), 3, 0, 1, 2);
    // OK reads the speed from the field, as the user saw it.
    connect(regler, &QSlider::valueChanged, this, [this](int wert) {
        arbeit_.geschwindigkeit = wert;
        zeige(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
    });
    return raster;
}

void Komplexoptionsdialog::laden() {
    setWindowTitle(titel_);
    arbeit_ = satz_;
    zeige(elemente_.maxBetrag, arbeit_.maxBetrag);
    // setValue clamps to the slider's 1 to 20 and emits valueChanged only on a change, which
    // rewrites `arbeit_` and the field; a stored 0 becomes 1 that way. The following zeige covers
    // a slider that already held the value.
    element<QSlider>(elemente_.regler)->setValue(arbeit_.geschwindigkeit);
    zeige(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
    element<QCheckBox>(elemente_.spur)->setChecked(arbeit_.spur != 0);
    element<QCheckBox>(elemente_.zeitverlauf)->setChecked(arbeit_.zeitverlauf != 0);
    zusatzLaden();
}

bool Komplexoptionsdialog::lesen() {
    arbeit_.spur = element<QCheckBox>(elemente_.spur)->isChecked() ? 1 : 0;
    arbeit_.zeitverlauf = element<QCheckBox>(elemente_.zeitverlauf)->isChecked() ? 1 : 0;
    zusatzLesen();
    // The checkboxes and the subclass's part are taken even when a number then fails; the
    // magnitude is read first, and if it fails the speed is not read.
    return lies(elemente_.maxBetrag, arbeit_.maxBetrag) && lies(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
}

QString Komplexoptionsdialog::pruefen() const {
    return arbeit_.maxBetrag > 0 ? QString() : QStringLiteral("Maximaler Betrag größer 0.");
}

void Komplexoptionsdialog::schreiben() {
    satz_.zeitverlauf = arbeit_.zeitverlauf;
    satz_.maxBetrag = arbeit_.maxBetrag;
    satz_.geschwindigkeit = arbeit_.geschwindigkeit;
    satz_.spur = arbeit_.spur;
    zusatzSchreiben();
    if (neuZeichnen_) {
        neuZeichnen_(fenster_);
    }
}

} // namespace signalwerk
