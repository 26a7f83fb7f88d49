#include "core/hilfsfaden.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace signalwerk {
namespace {

// Each side's task runs once per call and its writes are seen when the call
// returns: in quick succession (the helper still awake), after pauses long
// enough for it to sleep, and with two callers at once (one of them then
// runs both tasks itself).
TEST(Hilfsfaden, JedeAufgabeEinmalUndFertigBeiDerRueckkehr) {
    auto runden = [](int anzahl, bool mitPausen) {
        std::vector<int> dortListe;
        int hierZahl = 0;
        for (int i = 0; i < anzahl; ++i) {
            auto dort = [&dortListe, i] { dortListe.push_back(i); };
            auto hier = [&hierZahl] { ++hierZahl; };
            hilfsfaden().nebeneinander(dort, hier);
            ASSERT_EQ(dortListe.size(), static_cast<std::size_t>(i + 1));
            ASSERT_EQ(dortListe.back(), i);
            ASSERT_EQ(hierZahl, i + 1);
            if (mitPausen && i % 10 == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    };
    runden(2000, false);
    runden(50, true);
    std::thread zweiter([&runden] { runden(1000, false); });
    runden(1000, false);
    zweiter.join();
}

} // namespace
} // namespace signalwerk
