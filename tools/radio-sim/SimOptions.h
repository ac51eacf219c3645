// radio-sim's command line: what radio it stands for, where its memory lives, how fast its
// line is and which faults it injects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zr::sim {

// Shares of frames (0..1) that meet each fault. Drawn from one seeded generator, so a run
// with the same options and the same frames meets the same faults.
struct FaultRates {
    double Drop = 0;     // the reply is lost
    double Corrupt = 0;  // a data reply carries a wrong checksum
    double Noise = 0;    // 1..4 random bytes on the line before the echo
    double Late = 0;     // the reply comes LateMs after the command
    double Nak = 0;      // 0A instead of 06: the block is not stored, END not taken
    std::uint64_t Seed = 1;
    int LateMs = 400;

    bool Any() const { return Drop > 0 || Corrupt > 0 || Noise > 0 || Late > 0 || Nak > 0; }
};

struct SimOptions {
    std::string LinkPath;      // a symlink to the terminal, replaced when present
    std::string MemoryFile;    // 12960 bytes; loaded when present, saved after END and on exit
    std::string EmbeddedFile;  // 256 bytes; same
    std::string TraceFile;     // one line per frame the radio takes

    std::string Model = "R5920-P";  // in the identification reply
    std::string Version = "V100";
    std::optional<int> Band;                 // embedded area byte 15, also the identified band
    std::optional<std::string> Password;     // embedded area 24..27
    std::optional<std::string> AreaModel;    // embedded area 0..6
    std::optional<std::string> AreaVersion;  // embedded area 7..10

    int Baud = 9600;  // 0: no pacing
    FaultRates Faults;
    int SilentAfter = -1;  // blocks answered before the radio stops answering; -1 never
    int IgnoreWrite = -1;  // the first write of this block is acknowledged but not stored

    int Series = 1;     // radios the simulator stands for in turn
    int SwapPolls = 3;  // handshakes nobody answers between two radios of a series
    int StayPolls = 0;  // handshakes a written radio of a series still answers
    // Which session takes a radio off: one that wrote any block, or (false) one that wrote
    // the embedded area, as the dealer tool's do and the programming application's never.
    bool SwapAfterAnyWrite = false;
    int SeriesFail = -1;    // this radio stops answering in the middle of its write
    int SeriesRepeat = -1;  // this radio is put back on the cable once after it was written

    bool Verbose = false;
    bool Help = false;
    bool ShowVersion = false;  // the program's own version, not the radio's
};

// False with `error` set on an unknown option, a missing or malformed value or a value out of
// range.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

std::string SimUsage();

}  // namespace zr::sim
