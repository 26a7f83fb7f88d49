// The values the "Regler" dock offers as sliders: for each, the stage kind
// that uses it, where its dialog keeps it, the slider's span (inside what
// the dialog accepts), and the change as the dialog's OK would make it with
// this one value changed. Worked out without Qt.
#pragma once

#include <span>

#include "core/simulation.h"

namespace signalwerk {

struct Stellgroesse {
    const char* name;    // the dialog's word for it, "Trägerfrequenz"
    const char* einheit; // "kHz", "V", ...; "" for none
    float kleinster;     // the slider's span, all of it accepted by the dialog
    float groesster;     //   as far as the value alone decides
    float schritt;       // one slider step
    int nachkommastellen;
    // The set's current kinds use this value.
    bool (*gilt)(const Parametersatz& s);
    // The value as the dialog would show it now.
    float (*wert)(const Parametersatz& s);
    // Whether the dialog, opened now, would accept `wert` in this field
    // with every other field as it is.
    bool (*zulaessig)(const Parametersatz& s, float wert);
    // The dialog's OK with `wert` in this field; only for accepted values.
    void (*setzen)(Parametersatz& s, float wert);
};

// Every slider the dock can show, in the order of the chain.
std::span<const Stellgroesse> stellgroessen();

// The slider position of a value (0 = kleinster) and back.
int stellung(const Stellgroesse& g, float wert);
float wertBei(const Stellgroesse& g, int stellung);
int stellungen(const Stellgroesse& g); // the highest position

// `wert` itself when the dialog accepts it; otherwise the accepted value
// nearest to it on the slider's steps between it and the current value (a
// drag stops at the edge of what is allowed); the current value when no
// step between is accepted.
float naechsterZulaessiger(const Stellgroesse& g, const Parametersatz& s, float wert);

} // namespace signalwerk
