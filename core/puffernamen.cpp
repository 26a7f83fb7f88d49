#include "core/puffernamen.h"

#include <utility>

namespace signalwerk {

const Abtastsignal* zeitsignalNamens(const Signalsatz& b, std::string_view name) {
    const std::pair<std::string_view, const Abtastsignal*> signale[] = {
        {"q", &b.q}, {"s", &b.s}, {"r", &b.r}, {"v", &b.v}, {"vMinusQ", &b.vMinusQ}};
    for (const auto& [n, p] : signale) {
        if (name == n) {
            return p;
        }
    }
    return nullptr;
}

const Linienspektrum* spektrumNamens(const Signalsatz& b, std::string_view name) {
    const std::pair<std::string_view, const Linienspektrum*> spektren[] = {
        {"Q", &b.Q}, {"S", &b.S}, {"R", &b.R}, {"V", &b.V}, {"VMinusQ", &b.VMinusQ},
        {"SAnalytisch", &b.SAnalytisch}, {"RAnalytisch", &b.RAnalytisch},
        {"STiefpassPlus", &b.STiefpassPlus}, {"STiefpassMinus", &b.STiefpassMinus},
        {"RTiefpassPlus", &b.RTiefpassPlus}, {"RTiefpassMinus", &b.RTiefpassMinus}};
    for (const auto& [n, p] : spektren) {
        if (name == n) {
            return p;
        }
    }
    return nullptr;
}

} // namespace signalwerk
