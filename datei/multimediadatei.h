// The multimedia settings file "Qor.ini": the path of the media player and
// the folder of the video clips, each as zero-terminated text in a field of
// 256 bytes. No header, no version.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace signalwerk {

inline constexpr std::size_t PFADFELD = 256;
// The longest path a field holds, its zero byte besides.
inline constexpr std::size_t PFAD_MAX = PFADFELD - 1;

struct Multimediapfade {
    std::string player;
    std::string medien;

    friend bool operator==(const Multimediapfade&, const Multimediapfade&) = default;
};

// The paths a file's bytes give, each the text before the field's first zero
// byte. A field without a zero byte, cut off by the file's end or full 256
// bytes, holds no whole path and keeps the value of `bisher`; so every path
// read fits the writer again.
Multimediapfade leseMultimediadaten(std::span<const char> daten, Multimediapfade bisher);

// The file's 512 bytes, the fields filled up with zero bytes; nothing if a
// path is longer than PFAD_MAX bytes, as it would not fit without being cut.
std::optional<std::vector<char>> schreibeMultimediadaten(const Multimediapfade& pfade);

} // namespace signalwerk
