#include "core/hilfsfaden.h"

#include <chrono>

namespace signalwerk {

namespace {

// Waking a sleeping thread costs tens of microseconds, a tenth of a heavy
// recomputation, so after a task the helper watches for the next one this
// long before it sleeps: recomputations in quick succession (a dragged
// slider) find it awake. The caller does not watch for the helper's end:
// on a busy machine that would take the core the helper is waiting for.
constexpr auto KURZ_WARTEN = std::chrono::microseconds(200);

void atempause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Whether `erfuellt()` became true within KURZ_WARTEN.
template <typename Bedingung>
bool kurzWarten(Bedingung erfuellt) {
    const auto bis = std::chrono::steady_clock::now() + KURZ_WARTEN;
    do {
        for (int i = 0; i < 64; ++i) {
            if (erfuellt()) {
                return true;
            }
            atempause();
        }
    } while (std::chrono::steady_clock::now() < bis);
    return erfuellt();
}

} // namespace

Hilfsfaden::Hilfsfaden() : faden_([this] { laufe(); }) {}

Hilfsfaden::~Hilfsfaden() {
    {
        const std::lock_guard<std::mutex> sperre(zustand_);
        ende_ = true;
    }
    geweckt_.notify_one();
    faden_.join();
}

void Hilfsfaden::beauftrage(void (*aufgabe)(void*), void* daten) {
    {
        const std::lock_guard<std::mutex> sperre(zustand_);
        daten_ = daten;
        fertig_ = false;
        aufgabe_ = aufgabe;
    }
    geweckt_.notify_one();
}

void Hilfsfaden::warteAufErledigt() {
    std::unique_lock<std::mutex> sperre(zustand_);
    erledigt_.wait(sperre, [this] { return fertig_; });
}

void Hilfsfaden::laufe() {
    auto gerufen = [this] { return ende_.load() || aufgabe_.load() != nullptr; };
    for (;;) {
        kurzWarten(gerufen);
        void (*aufgabe)(void*) = nullptr;
        void* daten = nullptr;
        {
            std::unique_lock<std::mutex> sperre(zustand_);
            geweckt_.wait(sperre, gerufen);
            if (ende_) {
                return;
            }
            aufgabe = aufgabe_.exchange(nullptr);
            daten = daten_;
        }
        aufgabe(daten);
        {
            const std::lock_guard<std::mutex> sperre(zustand_);
            fertig_ = true;
        }
        erledigt_.notify_one();
    }
}

Hilfsfaden& hilfsfaden() {
    static Hilfsfaden faden;
    return faden;
}

} // namespace signalwerk
