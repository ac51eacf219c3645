// The radio's side of the programming protocol, with the cable's echo, without any terminal:
// received bytes and the time go in; what goes back on the line, events and a trace come out.
//
// The radio takes frames only after "PROGRAM" (answered "KM" 06) and until "END" (06):
//   02                          -> 'I' model[7] band version[4] spare[2] 06
//   'R' hi lo 10                -> 'W' hi lo 10 data[16] checksum 06
//   'W' hi lo 10 data[16] cs 06 -> 06
// Blocks are served from the memory (0x0000..0x329F) and the embedded area (0x3B00..0x3BFF);
// anything else, and any malformed frame, is left unanswered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/radio/RadioImage.h"
#include "common/serial/LinkFrames.h"
#include "tools/radio-sim/FaultPlan.h"
#include "tools/radio-sim/SimOptions.h"
#include "tools/radio-sim/SimRadioData.h"

namespace zr::sim {

// Bytes for the line. NotBeforeUs is the earliest time they may start (a late reply); 0 means
// as soon as the line is free. Emissions keep their order unless a later one may start first.
struct Emission {
    Bytes Data;
    std::int64_t NotBeforeUs = 0;
};

// One session, from the END before it to its own END.
struct SessionSummary {
    int Radio = 1;
    int BlocksRead = 0;
    int BlocksWritten = 0;
    bool EmbeddedWritten = false;
    // Everything the computer sent, and everything the radio put on the line (replies and
    // noise, not the echo): the bytes a half-duplex line carries one after the other.
    std::uint64_t BytesIn = 0;
    std::uint64_t BytesOut = 0;
};

struct SimEvent {
    enum class Kind { SessionEnded, RadioConnected, WentSilent, RadioPulled };
    Kind What;
    SessionSummary Session;  // SessionEnded
    int Radio = 1;           // RadioConnected: the radio now on the cable; RadioPulled: gone
};

struct SimOutput {
    std::vector<Emission> Emissions;
    std::vector<SimEvent> Events;
    std::vector<std::string> Trace;  // "PROGRAM", "IDENT", "R 1940", "W 0000 nak", "END"
};

class RadioSimCore {
  public:
    // A frame left incomplete for longer than this is dropped when the next bytes arrive.
    static constexpr std::int64_t FrameGapUs = 100'000;

    // Of the options the radio uses its identity, faults, silence and series; the files, the
    // link and the pace are the terminal's.
    RadioSimCore(SimOptions options, const RadioImage& memory, const EmbeddedBytes& area);

    SimOutput Receive(ByteView chunk, std::int64_t nowUs);

    const RadioImage& Memory() const { return memory_; }
    const EmbeddedBytes& Area() const { return area_; }
    int Radio() const { return radio_; }

  private:
    enum class FrameKind { Handshake, Ident, Read, Write, End };
    struct Frame {
        FrameKind Kind;
        Bytes Data;
    };
    enum class Presence { Connected, Staying, Unplugged, Silent };

    // What a frame starting with a byte must look like: its size and, for the text frames,
    // its bytes.
    struct Shape {
        FrameKind Kind;
        std::size_t Size;
        const Bytes* Literal;
    };
    std::optional<Shape> ShapeStartingWith(std::uint8_t first) const;
    std::optional<Frame> NextFrame();
    void Take(const Frame& frame, std::int64_t nowUs, Bytes& noise, SimOutput& out);
    Bytes Answer(const Frame& frame, const FaultDraw& draw, std::string& trace, SimOutput& out);
    std::uint8_t* Block(std::uint16_t address);
    void CountBlock(SimOutput& out);
    void EndSession(SimOutput& out);
    void TakeOff();
    void NextOnCable(SimOutput& out);

    SimOptions options_;
    FaultPlan faults_;
    RadioImage memory_;
    EmbeddedBytes area_;
    EmbeddedBytes firstArea_;
    RadioImage firstMemory_;

    Bytes pending_;
    std::int64_t lastByteUs_ = 0;
    bool programMode_ = false;

    Presence presence_ = Presence::Connected;
    int pollsLeft_ = 0;  // Staying: handshakes still answered; Unplugged: left unanswered
    int radio_ = 1;
    int blocksAnswered_ = 0;
    bool writeIgnored_ = false;  // --ignore-write happened
    int failingWrites_ = 0;      // blocks the --series-fail radio has taken
    bool repeated_ = false;      // the --series-repeat radio has been put back
    bool backAgain_ = false;     // it is on the cable now
    SessionSummary session_;
    bool sessionEnded_ = false;  // set by END, reported once the reply is known
};

}  // namespace zr::sim
