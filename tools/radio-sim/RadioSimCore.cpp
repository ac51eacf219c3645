// The simulated radio's frame handling, faults, silence and the series of radios.
#include "tools/radio-sim/RadioSimCore.h"

#include <algorithm>
#include <cstdio>

namespace zr::sim {
namespace {

// Offset of the checksum in an encoded block frame: the letter is at 0, the address bytes at 1 and
// 2, the length at 3 and the data at 4..19, so the checksum sits at 20, just before the closing
// 06.
constexpr std::size_t kChecksumAt = 20;  // inside a block frame
// Blocks the --series-fail radio takes before it stops answering.
constexpr int kBlocksBeforeFailing = 8;

// Four upper-case hex digits with leading zeros, as the trace names blocks: 0x40 gives "0040".
std::string Hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

}  // namespace

// memory_ and area_ are the radio on the cable and change with writes; firstMemory_ and firstArea_
// keep the loaded images so NextOnCable can start a fresh radio from them.
RadioSimCore::RadioSimCore(SimOptions options, const RadioImage& memory, const EmbeddedBytes& area)
    : options_(std::move(options)),
      faults_(options_.Faults),
      memory_(memory),
      area_(area),
      firstArea_(area),
      firstMemory_(memory) {
    // CountBlock checks the limit only after answering a block, so a limit of zero has to silence
    // the radio here; a negative limit never silences it.
    if (options_.SilentAfter == 0) presence_ = Presence::Silent;
}

SimOutput RadioSimCore::Receive(ByteView chunk, std::int64_t nowUs) {
    SimOutput out;
    // A real radio forgets a frame whose bytes stopped coming; so does this one, so that a
    // stray byte cannot swallow the start of the next command.
    if (!pending_.empty() && nowUs - lastByteUs_ > FrameGapUs) pending_.clear();
    // Updated only after the check, because the gap is measured from the previous chunk: chunks at
    // 0 and 150000 us are further apart than FrameGapUs, so the first one's leftover is cleared.
    lastByteUs_ = nowUs;
    pending_.insert(pending_.end(), chunk.begin(), chunk.end());
    session_.BytesIn += chunk.size();

    Bytes noise;
    while (auto frame = NextFrame()) Take(*frame, nowUs, noise, out);

    // Noise falls on the line before the cable echoes the command; the replies follow.
    std::vector<Emission> emissions;
    if (!noise.empty()) emissions.push_back({noise, 0});
    if (!chunk.empty()) emissions.push_back({Bytes(chunk.begin(), chunk.end()), 0});
    emissions.insert(emissions.end(), out.Emissions.begin(), out.Emissions.end());
    out.Emissions = std::move(emissions);
    return out;
}

std::optional<RadioSimCore::Shape> RadioSimCore::ShapeStartingWith(std::uint8_t first) const {
    static const Bytes kHandshake = HandshakeCommand();
    static const Bytes kEnd = EndCommand();
    if (first == kHandshake[0]) return Shape{FrameKind::Handshake, kHandshake.size(), &kHandshake};
    if (!programMode_) return std::nullopt;  // outside programming mode only the handshake counts
    if (first == IdentRequestByte) return Shape{FrameKind::Ident, 1, nullptr};
    if (first == ReadLetter) return Shape{FrameKind::Read, ReadBlockCommand::Size, nullptr};
    if (first == BlockLetter) return Shape{FrameKind::Write, BlockFrame::Size, nullptr};
    if (first == kEnd[0]) return Shape{FrameKind::End, kEnd.size(), &kEnd};
    return std::nullopt;
}

// Skips bytes until one can start a frame in the current mode. A literal frame is compared only
// over the bytes received so far: with 3 of 7 in and all matching it waits, and any mismatch drops
// the first byte and searches again from the second.
std::optional<RadioSimCore::Frame> RadioSimCore::NextFrame() {
    while (!pending_.empty()) {
        auto shape = ShapeStartingWith(pending_[0]);
        const std::size_t have = shape ? std::min(shape->Size, pending_.size()) : 0;
        const bool fits =
            shape && (!shape->Literal || std::equal(pending_.begin(), pending_.begin() + have,
                                                    shape->Literal->begin()));
        if (!fits) {
            pending_.erase(pending_.begin());  // look for a frame from the next byte on
            continue;
        }
        if (have < shape->Size) return std::nullopt;
        Frame frame{shape->Kind, Bytes(pending_.begin(), pending_.begin() + have)};
        pending_.erase(pending_.begin(), pending_.begin() + have);
        return frame;
    }
    return std::nullopt;
}

// Returns a whole block inside the memory or the embedded area, or nullptr when any of it falls
// outside both, the gap between them included; the sums are not done in 16 bits, so they cannot
// wrap.
std::uint8_t* RadioSimCore::Block(std::uint16_t address) {
    if (address + BlockLength <= RadioImage::Size) return &memory_.bytes[address];
    if (address >= EmbeddedBase && address + BlockLength <= EmbeddedBase + EmbeddedSize) {
        return &area_[address - EmbeddedBase];
    }
    return nullptr;
}

void RadioSimCore::Take(const Frame& frame, std::int64_t nowUs, Bytes& noise, SimOutput& out) {
    if (presence_ == Presence::Silent) return;
    // With SwapPolls 3 the third handshake brings the next radio, yet that handshake itself gets
    // no reply.
    if (presence_ == Presence::Unplugged) {
        // Nobody on the cable: only the handshakes of a tool polling for the next radio count.
        if (frame.Kind == FrameKind::Handshake && --pollsLeft_ <= 0) NextOnCable(out);
        return;
    }

    // One draw is made per frame taken, answered or not, so for one seed the fault sequence
    // follows the frames received, not only the replies sent.
    const FaultDraw draw = faults_.Next();
    std::string trace;
    Bytes reply = Answer(frame, draw, trace, out);
    if (!reply.empty()) {
        if (draw.Corrupt && frame.Kind == FrameKind::Read) {
            ++reply[kChecksumAt];
            trace += " corrupt";
        }
        if (!draw.Noise.empty()) {
            noise.insert(noise.end(), draw.Noise.begin(), draw.Noise.end());
            session_.BytesOut += draw.Noise.size();
            trace += " noise";
        }
        // A dropped reply keeps the frame's effect: the write is stored or the session has ended,
        // and the computer just never hears of it.
        if (draw.Drop) {
            trace += " dropped";
        } else {
            std::int64_t notBefore = 0;
            if (draw.Late) {
                notBefore = nowUs + std::int64_t{options_.Faults.LateMs} * 1000;
                trace += " late";
            }
            session_.BytesOut += reply.size();
            out.Emissions.push_back({std::move(reply), notBefore});
        }
    }
    out.Trace.push_back(std::move(trace));
    // Runs after the END's acknowledgement is already in out.Emissions, so the SessionEnded event
    // and that acknowledgement leave in the same output, where SimHost handles events first.
    if (sessionEnded_) EndSession(out);
}

Bytes RadioSimCore::Answer(const Frame& frame, const FaultDraw& draw, std::string& trace,
                           SimOutput& out) {
    switch (frame.Kind) {
        case FrameKind::Handshake:
            trace = "PROGRAM";
            programMode_ = true;
            // With StayPolls 2 after a written session, the next handshake is answered and leaves
            // 1; the one after is answered too and switches to Unplugged, with SwapPolls
            // unanswered handshakes ahead.
            if (presence_ == Presence::Staying && --pollsLeft_ <= 0) {
                presence_ = Presence::Unplugged;
                pollsLeft_ = options_.SwapPolls;
            }
            return HandshakeReply();
        case FrameKind::Ident:
            trace = "IDENT";
            return IdentReply::FromTexts(options_.Model, area_[area::Band], options_.Version)
                .Encode();
        case FrameKind::Read: {
            auto command = ReadBlockCommand::Parse(frame.Data);
            trace = "R " + (command ? Hex4(command->Address) : std::string("????"));
            const std::uint8_t* data = command ? Block(command->Address) : nullptr;
            if (!data) {
                trace += " ignored";
                return {};
            }
            BlockFrame block{command->Address, {}};
            std::copy_n(data, BlockLength, block.Data.begin());
            ++session_.BlocksRead;
            CountBlock(out);
            return block.Encode();
        }
        case FrameKind::Write: {
            auto block = BlockFrame::Parse(frame.Data);
            // Bytes 1 and 2 name the block even when Parse rejects the frame: 'W' 19 40 traces as
            // W 1940.
            trace = "W " + Hex4(static_cast<std::uint16_t>((frame.Data[1] << 8) | frame.Data[2]));
            std::uint8_t* data = block ? Block(block->Address) : nullptr;
            if (!data) {
                trace += " ignored";
                return {};
            }
            if (draw.Nak) {
                trace += " nak";
                return {RepeatByte};
            }
            // The nak check above keeps refused blocks out of this count. With
            // kBlocksBeforeFailing at 8, the ninth block to reach this point pulls the radio: it
            // is not stored or answered, and its session is discarded without a SessionEnded
            // event.
            if (radio_ == options_.SeriesFail && ++failingWrites_ > kBlocksBeforeFailing) {
                trace += " pulled";
                TakeOff();
                session_ = SessionSummary{};
                out.Events.push_back({SimEvent::Kind::RadioPulled, {}, radio_});
                return {};
            }
            // writeIgnored_ is never cleared, so across a whole series this block's write is
            // skipped only once.
            if (block->Address == options_.IgnoreWrite && !writeIgnored_) {
                // A radio that acknowledges a block it never kept: only reading it back shows.
                writeIgnored_ = true;
                trace += " unstored";
                CountBlock(out);
                return {AckByte};
            }
            std::copy(block->Data.begin(), block->Data.end(), data);
            ++session_.BlocksWritten;
            if (block->Address >= EmbeddedBase) session_.EmbeddedWritten = true;
            CountBlock(out);
            return {AckByte};
        }
        case FrameKind::End:
            trace = "END";
            if (draw.Nak) {
                trace += " nak";
                return {RepeatByte};
            }
            programMode_ = false;
            sessionEnded_ = true;
            return {AckByte};
    }
    return {};
}

// The block that reaches the limit is still answered; the radio goes quiet after it.
void RadioSimCore::CountBlock(SimOutput& out) {
    // blocksAnswered_ is never reset, so the limit counts across every radio of a series; once
    // silent, Take returns early, so this event comes once.
    ++blocksAnswered_;
    if (options_.SilentAfter >= 0 && blocksAnswered_ >= options_.SilentAfter) {
        presence_ = Presence::Silent;
        out.Events.push_back({SimEvent::Kind::WentSilent, {}, radio_});
    }
}

// Swaps the radio after a session that wrote it, as --swap-after defines, unless it is the last
// one. The --series-repeat radio is swapped even then so it can be put back once; once back, it is
// swapped after its next session, written or not, if radios remain.
void RadioSimCore::EndSession(SimOutput& out) {
    sessionEnded_ = false;
    session_.Radio = radio_;
    out.Events.push_back({SimEvent::Kind::SessionEnded, session_, radio_});
    const bool written =
        options_.SwapAfterAnyWrite ? session_.BlocksWritten > 0 : session_.EmbeddedWritten;
    const bool putBack = radio_ == options_.SeriesRepeat && !repeated_;
    const bool nextRadio = (written && (radio_ < options_.Series || putBack)) ||
                           (backAgain_ && radio_ < options_.Series);
    session_ = SessionSummary{};
    if (nextRadio) {
        presence_ = options_.StayPolls > 0 ? Presence::Staying : Presence::Unplugged;
        pollsLeft_ = options_.StayPolls > 0 ? options_.StayPolls : options_.SwapPolls;
    }
}

void RadioSimCore::TakeOff() {
    presence_ = Presence::Unplugged;
    pollsLeft_ = options_.SwapPolls;
    programMode_ = false;
}

// The put-back radio keeps memory_ and area_ as written; any other radio starts from the loaded
// memory and an area SeriesRadioArea derives from the first radio's.
void RadioSimCore::NextOnCable(SimOutput& out) {
    if (radio_ == options_.SeriesRepeat && !repeated_) {
        // The same radio again, holding what was written into it.
        repeated_ = true;
        backAgain_ = true;
    } else {
        backAgain_ = false;
        ++radio_;
        area_ = SeriesRadioArea(firstArea_, radio_);
        memory_ = firstMemory_;
    }
    presence_ = Presence::Connected;
    programMode_ = false;
    out.Events.push_back({SimEvent::Kind::RadioConnected, {}, radio_});
}

}  // namespace zr::sim
