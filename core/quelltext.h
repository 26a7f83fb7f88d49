// Screen texts of the layers without Qt, as source texts.
//
// These layers never hand out a finished string for the screen: they hand
// out the German source text with its translation context, and the numbers
// that go into it apart from it, already formatted by the program's own
// number formatting. The window layer turns them into what is shown
// (platform/bildschirmtext.h); tools that print them take the German source
// filled in (deutsch()).
#pragma once

#include <string>
#include <utility>
#include <vector>

// The marker lupdate looks for. It is Qt's own name, defined exactly as Qt
// defines it, so a file that also includes Qt's headers sees the same
// definition twice, which the language allows without a warning; a project
// macro would need an alias on every lupdate call.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace signalwerk {

struct Quelltext {
    const char* kontext = nullptr; // nullptr: layout glue, shown as it is
    const char* text = "";

    // The same context and text, wherever the characters are stored.
    friend bool operator==(const Quelltext& a, const Quelltext& b);
};

// One source text with its arguments: %1 to %9 in the text stand for
// argumente[0] to argumente[8], so a translation can put them in any order.
struct Textstueck {
    Quelltext quelle;
    std::vector<std::string> argumente;

    friend bool operator==(const Textstueck&, const Textstueck&) = default;
};

// Pieces shown one after the other.
struct Bildschirmtext {
    std::vector<Textstueck> stuecke;

    Bildschirmtext() = default;
    Bildschirmtext(Quelltext q) : stuecke{{q, {}}} {} // NOLINT(google-explicit-constructor): a plain text is one
    void anhaengen(Quelltext q, std::vector<std::string> argumente = {}) {
        stuecke.push_back({q, std::move(argumente)});
    }
    bool leer() const { return stuecke.empty(); }

    friend bool operator==(const Bildschirmtext&, const Bildschirmtext&) = default;
};

// A text shown as it is, such as a number the program formatted.
Bildschirmtext unuebersetzt(std::string text);

// Puts the arguments into `text` in one pass: a "%n" inside an argument is
// not replaced again, and a "%n" with no argument stays as it is.
std::string ausfuellen(const std::string& text, const std::vector<std::string>& argumente);

// The German source texts filled in, as the screen shows them without a
// translation.
std::string deutsch(const Textstueck& stueck);
std::string deutsch(const Bildschirmtext& text);

} // namespace signalwerk
