// A row of the "Regler" dock by the dialog's word for its value and the
// unit, which tell apart the rows of the same name.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/layout/stellgroessen.h"

namespace signalwerk {

inline const Stellgroesse& groesse(const char* name, const char* einheit) {
    for (const Stellgroesse& g : stellgroessen()) {
        if (std::strcmp(g.name, name) == 0 && std::strcmp(g.einheit, einheit) == 0) {
            return g;
        }
    }
    ADD_FAILURE() << name << " " << einheit;
    return stellgroessen()[0];
}

} // namespace signalwerk
