// Seeded fault draws of the simulated radio.
#include "tools/radio-sim/FaultPlan.h"

namespace zr::sim {

FaultPlan::FaultPlan(const FaultRates& rates) : rates_(rates), random_(rates.Seed) {}

double FaultPlan::Uniform() {
    // 53 random bits as a double in [0, 1): a rate of 1 always hits, a rate of 0 never does.
    return static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

FaultDraw FaultPlan::Next() {
    FaultDraw draw;
    draw.Drop = Uniform() < rates_.Drop;
    draw.Corrupt = Uniform() < rates_.Corrupt;
    draw.Late = Uniform() < rates_.Late;
    draw.Nak = Uniform() < rates_.Nak;
    if (Uniform() < rates_.Noise) {
        auto count = 1 + random_() % 4;
        for (std::uint64_t i = 0; i < count; ++i) {
            draw.Noise.push_back(static_cast<std::uint8_t>(random_() & 0xFF));
        }
    }
    return draw;
}

}  // namespace zr::sim
