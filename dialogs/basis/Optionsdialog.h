// What every option dialog of the program shares: one long-lived instance
// owned by the main frame; opened modally by a command that has set its
// selectors; working fields of its own that only a valid OK writes back;
// help on every control.
//
// Opening: each time the window opens, initialisieren() loads the working
// fields from the selected record, applies the enabling rules and shows the
// fields in the controls; then the focus goes to the first field (or where
// the dialog wants it) and "OK" (id 1) is the default button again, so that
// Return confirms whatever button had the focus when the dialog last closed.
//
// OK: every control is read into the working fields. A field that holds no
// number gets the standard message ("Bitte geben Sie eine Zahl ein.") and
// the focus with its text selected; the dialog stays open. Then the
// dialog's conditions are checked: if one fails, its message comes in a box
// with Retry and Cancel; Retry goes back to the dialog with the entries as
// they are, Cancel closes it and stores nothing. Only when all hold are the
// fields written back (with the redraw the dialog asks for) and the dialog
// closes.
//
// Cancel (the button, Escape, the close box) closes and stores nothing.
//
// Help: every control id maps to a help context of "Qor.hlp" (label, field
// and unit of one entry share one; -1 or no entry: none). F1 on a control,
// "Direkthilfe" from its context menu and, where the dialog has the
// context-help button in its caption, a click on the control in help mode
// all ask for that context; the "Hilfe" button asks for the keyword search
// of "Qor.HLP" with the dialog's keyword.
//
// Controls carry their ids as object names; element<T>(id) finds them.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>

class QLineEdit;

namespace signalwerk {

class Optionsdialog : public QDialog {
    Q_OBJECT
public:
    struct Hilfe {
        QString schluesselwort;          // for the "Hilfe" button
        bool kontexthilfeKnopf = false; // the context-help button in the caption
    };

    Optionsdialog(QWidget* eltern, Hilfe hilfe);

    template <class T>
    T* element(int id) const {
        return findChild<T*>(QString::number(id));
    }

    // Loads the working fields and shows them (when the window opens).
    void initialisieren();

    // OK as described above.
    void accept() override;

    // The help of one control id, as F1 asks for it (nothing for -1).
    void kontexthilfe(int id);
    // The "Hilfe" button.
    void schluesselworthilfe();

protected:
    // Title, working fields from the selected record, enabling rules,
    // controls from the working fields.
    virtual void laden() = 0;
    // Every control into the working fields; false once a field holds no
    // number (after its message).
    virtual bool lesen() = 0;
    // The message of the first condition that fails; empty if all hold.
    virtual QString pruefen() const = 0;
    // Writes the working fields back and asks for the redraw.
    virtual void schreiben() = 0;
    // The caption of the validation box.
    virtual QString pruefTitel() const;
    // Where the focus goes on opening: the first enabled control that is
    // not a push button.
    virtual QWidget* fokusBeimOeffnen() const;

    // Reading and showing number fields (line edits) by id.
    bool lies(int id, float& feld);
    bool lies(int id, std::int32_t& feld);
    void zeige(int id, float wert);
    void zeige(int id, std::int32_t wert);

    // Help contexts of controls: each id of `ids` gets `kontext`.
    void hilfekontext(std::initializer_list<int> ids, int kontext);
    // Gives the buttons of the dialog their roles: OK, Abbruch, Hilfe.
    void verbindeKnoepfe(int ok, int abbruch, int hilfeknopf);

    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void keineZahl(QLineEdit* feld, const char* text);
    int kontextVon(const QObject* objekt) const;
    void zeigeKontext(int kontext);

    Hilfe hilfe_;
    std::map<int, int> kontexte_;
};

} // namespace signalwerk
