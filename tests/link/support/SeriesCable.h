// A programming cable on which the test's radios take turns, for the series tests: a radio
// that has been written and has acknowledged END is taken off, the cable stays empty for a
// few handshakes, and then the next radio answers. One radio may stop answering in the middle
// of its write (and is then taken off), and one may be put back once after being written.
#pragma once

#include <optional>
#include <vector>

#include "tests/link/support/SessionFakes.h"

namespace zr::testing {

class SeriesCable : public PendingPort {
  public:
    explicit SeriesCable(int radios) : Radios(static_cast<std::size_t>(radios)) {
        for (int k = 0; k < radios; ++k) {
            const auto serial = "SN" + std::to_string(1000 + k);
            for (std::size_t i = 0; i < 16; ++i) {
                Radios[k].Embedded[32 + i] = i < serial.size() ? serial[i] : 0;
            }
        }
    }

    std::vector<FakeRadio> Radios;
    int EmptyPolls = 3;  // handshakes nobody answers between two radios
    int FailRadio = -1;  // this radio (0-based) stops answering after FailAfterWrites
    int FailAfterWrites = 5;
    int EmptyPollsAfterFailing = 3;
    int RepeatRadio = -1;  // this radio comes back once after it was written
    int HiccupRadio = -1;  // this radio misses HiccupSends sends after FailAfterWrites
    int HiccupSends = 3;
    bool Swaps = true;  // false: a written radio stays on the cable

    int OnCable() const { return current_; }
    int Sends = 0;

    bool Send(ByteView bytes, std::size_t) override {
        if (!open_) return false;
        ++Sends;
        const Bytes command(bytes.begin(), bytes.end());
        pending_ = command;  // the cable's echo, whoever is there
        if (current_ < 0) {
            if (command == HandshakeCommand() && --pollsLeft_ <= 0) Connect();
            return true;
        }
        auto& radio = Radios[static_cast<std::size_t>(current_)];
        const bool write = BlockFrame::Parse(command).has_value();
        if (write && current_ == FailRadio && ++failWrites_ > FailAfterWrites) {
            TakeOff();
            pollsLeft_ = EmptyPollsAfterFailing;
            return true;
        }
        if (current_ == HiccupRadio && (write || missed_ > 0) &&
            ++hiccupWrites_ > FailAfterWrites && missed_ < HiccupSends) {
            ++missed_;
            return true;
        }
        pending_ = radio.Answer(command);
        if (command == HandshakeCommand()) wrote_ = false;  // a session begins
        if (write) wrote_ = true;
        // The radio put back is taken off again once it was looked at.
        if (command == EndCommand() && ((wrote_ && Swaps) || backAgain_)) TakeOff();
        return true;
    }

    // The user takes the radio off the cable.
    void TakeOff() {
        wrote_ = false;
        backAgain_ = false;
        last_ = current_;
        current_ = -1;
        pollsLeft_ = EmptyPolls;
    }

  private:
    void Connect() {
        if (last_ == RepeatRadio && !repeated_) {
            repeated_ = true;
            backAgain_ = true;
            current_ = last_;
        } else if (last_ + 1 < static_cast<int>(Radios.size())) {
            current_ = last_ + 1;
        }
    }

    int current_ = 0;
    int last_ = 0;
    int pollsLeft_ = 0;
    bool wrote_ = false;
    bool repeated_ = false;
    bool backAgain_ = false;
    int failWrites_ = 0;
    int hiccupWrites_ = 0;
    int missed_ = 0;
};

}  // namespace zr::testing
