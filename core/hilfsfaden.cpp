#include "core/hilfsfaden.h"

namespace signalwerk {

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
        aufgabe_ = aufgabe;
        daten_ = daten;
        fertig_ = false;
    }
    geweckt_.notify_one();
}

void Hilfsfaden::warteAufErledigt() {
    std::unique_lock<std::mutex> sperre(zustand_);
    erledigt_.wait(sperre, [this] { return fertig_; });
}

void Hilfsfaden::laufe() {
    std::unique_lock<std::mutex> sperre(zustand_);
    for (;;) {
        geweckt_.wait(sperre, [this] { return ende_ || aufgabe_ != nullptr; });
        if (ende_) {
            return;
        }
        void (*aufgabe)(void*) = aufgabe_;
        void* daten = daten_;
        aufgabe_ = nullptr;
        sperre.unlock();
        aufgabe(daten);
        sperre.lock();
        fertig_ = true;
        erledigt_.notify_one();
    }
}

Hilfsfaden& hilfsfaden() {
    static Hilfsfaden faden;
    return faden;
}

} // namespace signalwerk
