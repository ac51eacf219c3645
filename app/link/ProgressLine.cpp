/*
 * Formats a transfer's progress as one terminal line and rewrites it in place with a carriage
 * return. MinutesSeconds and ProgressLineText only build text; ProgressLine::Show times each phase
 * from the first Show that names it, and pads over any longer text left on the line, while Clear
 * blanks the line.
 */
#include "app/link/ProgressLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace zr {

std::string MinutesSeconds(double seconds) {
    // Negative times count as zero and fractions round to whole seconds, so 59.6 gives 60 and
    // prints "1:00".
    const long total = std::lround(std::max(0.0, seconds));
    char text[32];
    if (total >= 3600) {
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    }
    return text;
}

std::string ProgressLineText(const ProgressSnapshot& s) {
    char head[64];
    std::snprintf(head, sizeof head, "%-9s %3d%%", s.Phase.c_str(), s.Percent);
    std::string text = head;
    if (s.Total > 0) {
        text += "  " + std::to_string(s.Done) + "/" + std::to_string(s.Total) + " blocks";
    }
    text += "  " + MinutesSeconds(s.ElapsedSeconds) + " spent";
    if (s.Total > 0 && s.Done > 0 && s.Done <= s.Total) {
        // Time per block so far times the blocks still to come: 12 s for 180 of 397 blocks, none
        // later, gives 12/180*217, about 14.5 s, printed "0:14".
        const double left = s.ElapsedSeconds / s.Done * (s.Total - s.Done + s.LaterBlocks);
        text += ", about " + MinutesSeconds(left) + " left";
    }
    return text;
}

ProgressLine::ProgressLine(std::ostream* out, std::function<double()> clock)
    : out_(out), clock_(std::move(clock)) {}

void ProgressLine::Show(const std::string& phase, int percent, int done, int total,
                        int laterBlocks) {
    if (!out_) return;
    if (phase != phase_) {
        phase_ = phase;
        phaseStart_ = clock_();
    }
    auto text =
        ProgressLineText({phase, percent, done, total, clock_() - phaseStart_, laterBlocks});
    const auto length = text.size();
    // A shorter text than the one before must cover all of it.
    if (length < shown_) text.append(shown_ - length, ' ');
    *out_ << '\r' << text << std::flush;
    // The unpadded length is kept, because only the text itself needs covering next time.
    shown_ = length;
}

void ProgressLine::Clear() {
    if (!out_ || shown_ == 0) return;
    *out_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}

}  // namespace zr
