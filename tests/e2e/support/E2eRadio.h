// What the end-to-end tests and the transfer benchmark share: a folder per test, radio-sim on its
// pseudo-terminal, zr5920 run in that folder as its home, the blocks a transfer moves, and the
// memories and data sets the tests feed in.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/radio/RadioImage.h"
#include "support/ChildProcess.h"
#include "tools/radio-sim/SimRadioData.h"

namespace zr::e2e {

std::string Zr5920Program();
std::string RadioSimProgram();

// True when zr5920 offers `command`; the tests of a command not there yet are skipped.
bool Zr5920Knows(const std::string& command);

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// radio-sim with its memory, embedded area and trace in `dir`, unpaced unless the options say
// otherwise.
class SimulatedRadio {
  public:
    SimulatedRadio(const TempDir& dir, const std::vector<std::string>& options);
    ~SimulatedRadio();

    // The terminal's path; empty when radio-sim did not start.
    const std::string& Port() const { return port_; }
    // Ends radio-sim, which saves its files.
    ProcessResult Stop();

    RadioImage Memory() const;
    sim::EmbeddedBytes Area() const;
    // The trace lines, and only the frames without what happened to them ("R 1940").
    std::vector<std::string> Trace() const;
    std::vector<std::string> TracedFrames() const;

    std::string MemoryFile, EmbeddedFile, TraceFile;

  private:
    std::unique_ptr<ChildProcess> process_;
    std::string port_;
};

// The port map ("COMn = device" lines) zr5920 reads in RunZr5920.
std::string PortMapFile(const TempDir& dir);
// HOME, the XDG folders and the port map inside `dir`, so backups and settings stay there.
std::vector<std::pair<std::string, std::string>> Zr5920Environment(const TempDir& dir);
// zr5920 with that environment; `env` adds to it.
ProcessResult RunZr5920(const TempDir& dir, const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, std::string>>& env = {});

// These throw on failure, which a test reports as its failure.
void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
void ReadExactly(const std::string& path, std::span<std::uint8_t> bytes);
bool FileExists(const std::string& path);

// Channels 1..200 that are in use.
using ChannelSet = std::set<int>;
ChannelSet AllChannelsBut(const ChannelSet& unused);

// Seeded random bytes everywhere, with the channel-in-use bitmap saying `used`.
RadioImage RandomMemory(std::uint64_t seed, const ChannelSet& used);

// The blocks a fault-free transfer moves, in order, as the trace names them: a read fetches
// the bitmap blocks first and then everything else but the records of unused channels and
// the never-transferred range; a write sends the same without the first phase.
std::vector<std::string> ExpectedReadFrames(const ChannelSet& used);
std::vector<std::string> ExpectedWriteFrames(const ChannelSet& used);
// The image blocks (start addresses) a read or write of these channels moves.
std::vector<std::uint16_t> TransferredBlocks(const ChannelSet& used);
// Whether two images agree in these blocks (false when either is too short).
bool SameBlocks(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                const std::vector<std::uint16_t>& blocks);

// One zr5920 read or write against a radio-sim started with `simOptions`, and whether it
// ended exactly right: the read giving the radio's memory in every transferred block, the
// radio holding the encoded data file in every transferred block after the write. The read's
// radio holds RandomMemory(seed, used); the write's data file holds `used`.
struct TransferRun {
    ProcessResult Result;
    ProcessResult Sim;
    std::vector<std::string> Trace;
    bool Exact = false;
};
TransferRun ReadThrough(const TempDir& dir, const std::vector<std::string>& simOptions,
                        const ChannelSet& used, std::uint64_t seed);
TransferRun WriteThrough(const TempDir& dir, const std::vector<std::string>& simOptions,
                         const ChannelSet& used);

// A data file of the new data set of `band` whose memory channels are exactly `used`, each on
// a frequency of that band; `zr5920 new` makes the base, so everything else is as new. Throws
// when it cannot.
void MakeDataFile(const TempDir& dir, const std::string& path, const ChannelSet& used,
                  int band = 0);

}  // namespace zr::e2e
