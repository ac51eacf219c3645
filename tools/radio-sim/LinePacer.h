// Paces what the simulated radio sends as a serial line of a given rate would: 10 bits per
// byte, one byte after the other, each handed over once its last bit has arrived. Times are
// microseconds on any monotonic clock; the pacer never reads a clock itself.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "tools/radio-sim/RadioSimCore.h"

namespace zr::sim {

class LinePacer {
  public:
    explicit LinePacer(int baud);  // 0: every byte is due at once

    void Queue(Emission emission, std::int64_t nowUs);
    // Appends every byte due by `nowUs` to `out`.
    void TakeDue(std::int64_t nowUs, Bytes& out);
    // When the next byte is due; nothing when nothing waits.
    std::optional<std::int64_t> NextDueUs() const;

  private:
    struct Pending {
        Bytes Data;
        std::int64_t EarliestUs = 0;
    };

    // The time the last bit of byte `index` of an emission started at `startUs` arrives. Each
    // byte's time is counted from the emission's start, so rounding never accumulates.
    std::int64_t ByteDueUs(std::int64_t startUs, std::size_t index) const;
    // The waiting emission that can start first; the earlier queued one on a tie.
    std::optional<std::size_t> NextToStart() const;
    std::int64_t StartOf(const Pending& pending) const;

    int baud_;
    std::deque<Pending> waiting_;
    std::optional<Pending> current_;
    std::int64_t currentStartUs_ = 0;
    std::size_t sent_ = 0;
    std::int64_t lineFreeUs_ = 0;
};

}  // namespace zr::sim
