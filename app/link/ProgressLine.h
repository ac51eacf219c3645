// zr5920's progress on a terminal: one line, rewritten in place, telling the phase, the share
// done, the blocks and the time spent and left. Nothing is written without a stream, so the
// callers need not ask whether a terminal is there.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace zr {

struct ProgressSnapshot {
    std::string Phase;  // "Reading", "Writing", "Verifying"
    int Percent = 0;
    int Done = 0;
    int Total = 0;  // 0 while not known yet (the first phase of a read)
    double ElapsedSeconds = 0;
    int LaterBlocks = 0;  // blocks of the phases still to come (the read-back of a verified write)
};

// "Writing   45%  180/397 blocks  0:12 spent, about 0:15 left". The time left is the time
// per block so far times the blocks left in this phase and the later ones, and is left out
// until a block is done.
std::string ProgressLineText(const ProgressSnapshot& snapshot);
// "m:ss", or "h:mm:ss" from an hour on.
std::string MinutesSeconds(double seconds);

class ProgressLine {
  public:
    // `clock` gives seconds on a steady clock.
    ProgressLine(std::ostream* out, std::function<double()> clock);

    // A new phase measures its time afresh.
    void Show(const std::string& phase, int percent, int done, int total, int laterBlocks = 0);
    // Blanks the line so that a message can be printed on a line of its own; the next Show
    // writes it again.
    void Clear();

  private:
    std::ostream* out_;
    std::function<double()> clock_;
    std::string phase_;
    double phaseStart_ = 0;
    std::size_t shown_ = 0;  // length of the text now on the line
};

}  // namespace zr
