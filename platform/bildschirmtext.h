// The one way from a source text of the layers without Qt to the screen.
#pragma once

#include <QString>

#include "core/quelltext.h"

namespace signalwerk {

// The text in the language of the installed translators: with none
// installed, the German source text unchanged.
QString bildschirmtext(const Quelltext& quelle);
// As above, with the arguments put into the translated text.
QString bildschirmtext(const Textstueck& stueck);
QString bildschirmtext(const Bildschirmtext& text);

} // namespace signalwerk
