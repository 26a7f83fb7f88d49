// The records of a parameter set, listed once.
//
// Undo, copying a set and the settings file each handle a set record by
// record. Undo and copying walk this one list, and the settings file's
// tests walk it to find a record without slots, so a record added to
// Parametersatz reaches all of them or the build stops: the list counts its
// records and compares the count with the members of Parametersatz.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/simulation.h"

namespace signalwerk {

// The lists name members, not offsets, so they serve any record with the
// same member names: Parametersatz and the undo picture of a set.

// Whether the set is computed and drawn: a switch of the set, not a
// parameter of its chain.
struct Schalterteile {
    template <class S>
    static constexpr auto von() {
        return std::tuple{&S::aktiv};
    }
};

// The parameters of the chain, stage by stage.
struct Parameterteile {
    template <class S>
    static constexpr auto von() {
        return std::tuple{&S::quellenart,  &S::koeffizienten,                                        // source
                          &S::modulator,   &S::amModulator,    &S::fmModulator,   &S::pmModulator,      // modulator
                          &S::kanalart,    &S::bandbegrenzung, &S::gaussbandpass, &S::phasenverzerrung, // channel
                          &S::demodulator, &S::amDemodulator,  &S::fmDemodulator, &S::pmDemodulator};   // demodulator
    }
};

// What a set holds besides: the ideal channel's change flag (every other
// flag sits in its record and is raised by alleFlagsSetzen) and the buffers
// the computation fills. No walk visits them.
struct Nebenteile {
    template <class S>
    static constexpr auto von() {
        return std::tuple{&S::kanalIdealGeaendert, &S::signale};
    }
};

namespace satzteile_intern {

template <class Liste>
inline constexpr std::size_t ANZAHL = std::tuple_size_v<decltype(Liste::template von<Parametersatz>())>;

template <class Liste, std::size_t I, class F, class... S>
constexpr void einTeil(F& f, S&... saetze) {
    f((saetze.*std::get<I>(Liste::template von<std::remove_const_t<S>>()))...);
}

template <class Liste, class F, class... S>
constexpr void jedes(F& f, S&... saetze) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (einTeil<Liste, I>(f, saetze...), ...);
    }(std::make_index_sequence<ANZAHL<Liste>>{});
}

// Converts to anything: `T{Beliebig{}, ...}` compiles with as many of them
// as T has members, and with no more.
struct Beliebig {
    template <class T>
    constexpr operator T() const; // only ever named, never called
};

template <class T, std::size_t... I>
constexpr bool nimmt(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), Beliebig{})...}; };
}

template <class T, std::size_t N = 0>
constexpr std::size_t glieder() {
    if constexpr (nimmt<T>(std::make_index_sequence<N + 1>{})) {
        return glieder<T, N + 1>();
    } else {
        return N;
    }
}

template <class Glied>
struct GliedTyp;
template <class T, class S>
struct GliedTyp<T S::*> {
    using Typ = T;
};

template <class Liste>
constexpr std::size_t bytes() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (std::size_t{0} + ... +
                sizeof(typename GliedTyp<std::tuple_element_t<I, decltype(Liste::template von<Parametersatz>())>>::Typ));
    }(std::make_index_sequence<ANZAHL<Liste>>{});
}

// No member named twice: of each pair of the same type, only a member
// with itself compares equal.
template <class... G>
constexpr bool jedesEinmal(G... glieder) {
    std::size_t gleiche = 0;
    const auto zaehle = [&gleiche](auto x, auto y) {
        if constexpr (std::is_same_v<decltype(x), decltype(y)>) {
            gleiche += x == y ? 1 : 0;
        }
    };
    (([&](auto x) { (zaehle(x, glieder), ...); })(glieder), ...);
    return gleiche == sizeof...(G);
}

} // namespace satzteile_intern

// The number of members of an aggregate such as Parametersatz.
template <class T>
inline constexpr std::size_t GLIEDERZAHL = satzteile_intern::glieder<T>();

// The records jedesTeil visits.
inline constexpr std::size_t SATZTEILE =
    satzteile_intern::ANZAHL<Schalterteile> + satzteile_intern::ANZAHL<Parameterteile>;

static_assert(SATZTEILE + satzteile_intern::ANZAHL<Nebenteile> == GLIEDERZAHL<Parametersatz>,
              "Parametersatz hat ein Glied, das core/satzteile.h nicht nennt: in Schalterteile, Parameterteile "
              "oder Nebenteile eintragen (Rückgängig und Satzkopie folgen diesen Listen, die Einstellungsdatei "
              "braucht Slots für jedes Teil)");
static_assert(std::apply([](auto... g) { return satzteile_intern::jedesEinmal(g...); },
                         std::tuple_cat(Schalterteile::von<Parametersatz>(), Parameterteile::von<Parametersatz>(),
                                        Nebenteile::von<Parametersatz>())),
              "core/satzteile.h nennt ein Glied von Parametersatz zweimal");
// Without gaps, so that a set's records compare and write back bit for bit.
static_assert(satzteile_intern::bytes<Schalterteile>() + satzteile_intern::bytes<Parameterteile>() +
                      satzteile_intern::bytes<Nebenteile>() ==
                  sizeof(Parametersatz),
              "Parametersatz hat Füllbytes oder ein Glied, das core/satzteile.h nicht nennt");

// Calls `f` once per record of a set, with that record of each of `saetze`:
// f(a.aktiv, b.aktiv), f(a.quellenart, b.quellenart), ... The sets may be
// different types with the same member names, const or not.
template <class F, class... S>
constexpr void jedesTeil(F f, S&... saetze) {
    satzteile_intern::jedes<Schalterteile>(f, saetze...);
    satzteile_intern::jedes<Parameterteile>(f, saetze...);
}

// As jedesTeil, but only the parameters of the chain, not the switch.
template <class F, class... S>
constexpr void jedenParameter(F f, S&... saetze) {
    satzteile_intern::jedes<Parameterteile>(f, saetze...);
}

// Gives `ziel` every parameter of `quelle`, but neither whether it is on
// nor its computed buffers; with every flag raised, the next paint
// recomputes them.
void uebernimmParameter(Parametersatz& ziel, const Parametersatz& quelle);

} // namespace signalwerk
