// The faults the simulated radio meets, drawn frame by frame from one seeded generator so that
// a run can be repeated exactly.
#pragma once

#include <random>

#include "common/serial/LinkFrames.h"
#include "tools/radio-sim/SimOptions.h"

namespace zr::sim {

struct FaultDraw {
    bool Drop = false;
    bool Corrupt = false;
    bool Late = false;
    bool Nak = false;
    Bytes Noise;  // empty: no noise
};

class FaultPlan {
  public:
    explicit FaultPlan(const FaultRates& rates);

    // One draw per frame the radio takes. Every kind is drawn each time, whether or not it
    // applies to the frame, so one fault's rate never shifts where another one falls.
    FaultDraw Next();

  private:
    double Uniform();

    FaultRates rates_;
    std::mt19937_64 random_;  // its sequence is fixed by the standard, so seeds travel
};

}  // namespace zr::sim
