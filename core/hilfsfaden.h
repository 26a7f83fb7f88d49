// A second thread kept for the whole run: it sleeps on a condition variable
// until it is handed a task, runs it beside the caller, watches briefly for
// the next task and sleeps again.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace signalwerk {

class Hilfsfaden {
public:
    Hilfsfaden();
    ~Hilfsfaden();
    Hilfsfaden(const Hilfsfaden&) = delete;
    Hilfsfaden& operator=(const Hilfsfaden&) = delete;

    // Runs `dort` on the helper thread and `hier` on the calling thread and
    // returns when both are done. When the helper is busy with another
    // caller's task, both run here, one after the other.
    template <typename Dort, typename Hier>
    void nebeneinander(Dort& dort, Hier& hier) {
        std::unique_lock<std::mutex> belegt(belegt_, std::try_to_lock);
        if (!belegt) {
            dort();
            hier();
            return;
        }
        beauftrage([](void* d) { (*static_cast<Dort*>(d))(); }, &dort);
        hier();
        warteAufErledigt();
    }

private:
    void beauftrage(void (*aufgabe)(void*), void* daten);
    void warteAufErledigt();
    void laufe();

    std::mutex belegt_; // one caller at a time
    std::mutex zustand_;
    std::condition_variable geweckt_;
    std::condition_variable erledigt_;
    // aufgabe_ and ende_ are written under zustand_ and read without it
    // while the helper watches briefly before it sleeps; the rest only under
    // zustand_.
    std::atomic<void (*)(void*)> aufgabe_{nullptr};
    void* daten_ = nullptr;
    bool fertig_ = true;
    std::atomic<bool> ende_{false};
    std::thread faden_;
};

// The helper of the chain computation, started at its first use.
Hilfsfaden& hilfsfaden();

} // namespace signalwerk
