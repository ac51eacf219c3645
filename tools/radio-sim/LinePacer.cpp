// Serial line pacing for the simulated radio.
#include "tools/radio-sim/LinePacer.h"

#include <algorithm>

namespace zr::sim {

LinePacer::LinePacer(int baud) : baud_(baud) {}

// An empty emission is dropped. Otherwise it may start no earlier than now and no earlier than its
// own NotBeforeUs.
void LinePacer::Queue(Emission emission, std::int64_t nowUs) {
    if (emission.Data.empty()) return;
    waiting_.push_back({std::move(emission.Data), std::max(nowUs, emission.NotBeforeUs)});
}

// Each byte takes 10 bit times. Byte index i is due once it has finished: start + (i + 1) *
// 10,000,000 / baud µs. At 9600 baud, byte 0 is due after 1041 µs. A baud of 0 or less sends
// everything at once.
std::int64_t LinePacer::ByteDueUs(std::int64_t startUs, std::size_t index) const {
    if (baud_ <= 0) return startUs;
    return startUs + static_cast<std::int64_t>((index + 1) * 10'000'000ULL / baud_);
}

// An emission cannot start before the line is free from the previous one.
std::int64_t LinePacer::StartOf(const Pending& pending) const {
    return std::max(lineFreeUs_, pending.EarliestUs);
}

std::optional<std::size_t> LinePacer::NextToStart() const {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        // The strict compare keeps the earlier-queued emission on a tie, so equal starts go out in
        // queue order.
        if (!best || StartOf(waiting_[i]) < StartOf(waiting_[*best])) best = i;
    }
    return best;
}

// Appends every byte due by nowUs, one emission after another, and keeps a partial emission as
// current. When an emission finishes, the line stays busy until its last byte's due time.
void LinePacer::TakeDue(std::int64_t nowUs, Bytes& out) {
    for (;;) {
        if (!current_) {
            auto next = NextToStart();
            if (!next || StartOf(waiting_[*next]) > nowUs) return;
            currentStartUs_ = StartOf(waiting_[*next]);
            current_ = std::move(waiting_[*next]);
            waiting_.erase(waiting_.begin() + static_cast<long>(*next));
            sent_ = 0;
        }
        const Bytes& data = current_->Data;
        while (sent_ < data.size() && ByteDueUs(currentStartUs_, sent_) <= nowUs) {
            out.push_back(data[sent_++]);
        }
        if (sent_ < data.size()) return;
        lineFreeUs_ = ByteDueUs(currentStartUs_, data.size() - 1);
        current_.reset();
    }
}

// Gives the time the next byte falls due, either of the current emission or of the earliest
// waiting one, or nothing when idle.
std::optional<std::int64_t> LinePacer::NextDueUs() const {
    if (current_) return ByteDueUs(currentStartUs_, sent_);
    auto next = NextToStart();
    if (!next) return std::nullopt;
    return ByteDueUs(StartOf(waiting_[*next]), 0);
}

}  // namespace zr::sim
