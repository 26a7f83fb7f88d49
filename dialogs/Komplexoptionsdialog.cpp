/*
 * Edits a Komplexoptionen record that the caller owns, through the working copy arbeit_. laden
 * copies the record and fills the controls. lesen takes the boxes back first and the text fields
 * last. pruefen requires a positive maximum magnitude. schreiben copies the shared fields back and
 * asks the window to redraw. The zusatz hooks extend laden, lesen and schreiben with a subclass's
 * own fields.
 */
#include "dialogs/Komplexoptionsdialog.h"

#include <QCheckBox>
#include <QSlider>

namespace signalwerk {

// The help keyword is the title the dialog gets on opening.
CKomplexoptionsdialog::CKomplexoptionsdialog(QWidget* eltern, const char* titel, Elemente elemente,
                                             Komplexoptionen& satz, std::function<void(int)> neuZeichnen, int fenster)
    : COptionsdialog(eltern, {QString::fromUtf8(titel), true}), satz_(satz), titel_(QString::fromUtf8(titel)),
      elemente_(elemente),
      neuZeichnen_(std::move(neuZeichnen)), fenster_(fenster) {
    // This fixed title stays until laden replaces it with titel_.
    setWindowTitle(QStringLiteral("Komplexes Signal"));
}

// Every movement shows the new speed at once; OK reads it from the field.
void CKomplexoptionsdialog::reglerVerbinden() {
    // The slider with id `regler` must already exist when this runs.
    connect(element<QSlider>(elemente_.regler), &QSlider::valueChanged, this, [this](int wert) {
        arbeit_.geschwindigkeit = wert;
        zeige(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
    });
}

void CKomplexoptionsdialog::laden() {
    setWindowTitle(titel_);
    // Copying the whole record drops edits from an earlier opening that were not written.
    arbeit_ = satz_;
    zeige(elemente_.maxBetrag, arbeit_.maxBetrag);
    // If this changes the slider's value, valueChanged fires and the connected lambda writes the
    // same speed back.
    element<QSlider>(elemente_.regler)->setValue(arbeit_.geschwindigkeit);
    zeige(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
    element<QCheckBox>(elemente_.spur)->setChecked(arbeit_.spur != 0);
    element<QCheckBox>(elemente_.zeitverlauf)->setChecked(arbeit_.zeitverlauf != 0);
    zusatzLaden();
}

bool CKomplexoptionsdialog::lesen() {
    arbeit_.spur = element<QCheckBox>(elemente_.spur)->isChecked() ? 1 : 0;
    arbeit_.zeitverlauf = element<QCheckBox>(elemente_.zeitverlauf)->isChecked() ? 1 : 0;
    zusatzLesen();
    // Because of &&, the speed field is not read if the magnitude field fails. The boxes and
    // extras are already in arbeit_ either way.
    return lies(elemente_.maxBetrag, arbeit_.maxBetrag) && lies(elemente_.geschwindigkeit, arbeit_.geschwindigkeit);
}

QString CKomplexoptionsdialog::pruefen() const {
    // Zero or a negative value gets the message.
    return arbeit_.maxBetrag > 0 ? QString() : QStringLiteral("Maximaler Betrag größer 0.");
}

void CKomplexoptionsdialog::schreiben() {
    // Only these four fields are copied here; zusatzSchreiben copies the rest.
    satz_.zeitverlauf = arbeit_.zeitverlauf;
    satz_.maxBetrag = arbeit_.maxBetrag;
    satz_.geschwindigkeit = arbeit_.geschwindigkeit;
    satz_.spur = arbeit_.spur;
    zusatzSchreiben();
    // Without a callback, nothing is redrawn.
    if (neuZeichnen_) {
        neuZeichnen_(fenster_);
    }
}

} // namespace signalwerk
