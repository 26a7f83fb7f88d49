// Text from files and command lines arrives as bytes: which of them are
// valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace signalwerk {

// Length of the UTF-8 sequence starting at s[i], 0 if it is not a valid,
// shortest-form encoding of a character outside the surrogates and below
// U+110000.
std::size_t utf8Zeichenlaenge(std::string_view s, std::size_t i);

// A file name as a person can read it: valid UTF-8 as it is, every other
// byte and every control character as \xNN, so that a name in another
// character set still shows which file it is and no name can send escape
// sequences to a terminal.
std::string lesbarerName(std::string_view name);

} // namespace signalwerk
