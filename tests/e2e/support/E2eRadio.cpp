// Shared pieces of the end-to-end tests: folders, radio-sim, zr5920 and the expected blocks.
#include "support/E2eRadio.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"

namespace zr::e2e {
namespace {

// Channel records occupy 32 bytes each from address 0, so the 200 records end at 0x1900; the 25
// bitmap bytes from 0x1940 lie in the four blocks 0x1940..0x1970.
constexpr std::uint16_t kBitmapBlocksFirst = 0x1940, kBitmapBlocksLast = 0x1970;
constexpr std::uint16_t kNeverFirst = 0x30F0, kNeverLast = 0x31F0;
constexpr std::uint16_t kLastBlock = 0x3290;
constexpr std::size_t kChannelBytes = 32, kValidBitmap = 0x1940;

// Without ZR_BINARY_DIR the programs are looked for relative to the current directory.
std::string BinaryDir() {
    const char* dir = std::getenv("ZR_BINARY_DIR");
    return dir ? dir : ".";
}

std::string Hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

// Each channel record spans two 16-byte blocks: block 0x0120 (288) and 0x0130 (304) both give
// 288/32 = 304/32 = 9, so channel 10; every block at or above 0x1900 counts as in use.
bool ChannelBlockInUse(std::uint16_t block, const ChannelSet& used) {
    if (block >= 200 * kChannelBytes) return true;
    return used.count(block / kChannelBytes + 1) > 0;
}

// `letter` carries its trailing space, so "R " and 0x1940 give "R 1940", the form TracedFrames
// produces.
std::vector<std::string> Frames(const char* letter, const std::vector<std::uint16_t>& blocks) {
    std::vector<std::string> frames;
    for (auto b : blocks) frames.push_back(letter + Hex4(b));
    return frames;
}

}  // namespace

std::string Zr5920Program() { return BinaryDir() + "/cli/zr5920"; }
std::string RadioSimProgram() { return BinaryDir() + "/tools/radio-sim/radio-sim"; }

// Runs the help each time it is asked; the trailing space in the searched text keeps "read" from
// matching a longer command name that begins with it.
bool Zr5920Knows(const std::string& command) {
    // The help lists every command as "  zr5920 <command> <arguments>".
    auto result = Run({Zr5920Program(), "--help"});
    return result.ExitCode == 0 && result.Out.find("zr5920 " + command + " ") != std::string::npos;
}

// mkdtemp fills in the XXXXXX in place through the string's writable buffer and creates the folder
// with it.
TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/zr-e2e-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
}

// The error_code overload keeps the destructor from throwing when removal fails.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

SimulatedRadio::SimulatedRadio(const TempDir& dir, const std::vector<std::string>& options)
    : MemoryFile(dir.File("radio.img")),
      EmbeddedFile(dir.File("radio-area.bin")),
      TraceFile(dir.File("radio.trace")) {
    std::vector<std::string> argv = {RadioSimProgram(), "--baud",   "0",
                                     "--memory",        MemoryFile, "--embedded",
                                     EmbeddedFile,      "--trace",  TraceFile};
    argv.insert(argv.end(), options.begin(), options.end());  // a later --baud wins
    process_ = std::make_unique<ChildProcess>(argv);
    // Blocks until radio-sim reports its terminal on a "pty: " line; if that line never comes the
    // port stays empty, which each test checks before going on.
    port_ = process_->WaitForLine("pty: ").value_or("");
}

SimulatedRadio::~SimulatedRadio() = default;

ProcessResult SimulatedRadio::Stop() { return process_->Stop(); }

RadioImage SimulatedRadio::Memory() const {
    RadioImage memory;
    ReadExactly(MemoryFile, memory.bytes);
    return memory;
}

sim::EmbeddedBytes SimulatedRadio::Area() const {
    sim::EmbeddedBytes area{};
    ReadExactly(EmbeddedFile, area);
    return area;
}

std::vector<std::string> SimulatedRadio::Trace() const {
    std::ifstream in(TraceFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Keeps only the first word of each trace line, plus the address for R and W frames, so words
// after the address are dropped from the comparison.
std::vector<std::string> SimulatedRadio::TracedFrames() const {
    std::vector<std::string> frames;
    for (const auto& line : Trace()) {
        std::istringstream words(line);
        std::string frame, address;
        words >> frame;
        if ((frame == "R" || frame == "W") && words >> address) frame += " " + address;
        frames.push_back(frame);
    }
    return frames;
}

std::string PortMapFile(const TempDir& dir) { return dir.File("ports.ini"); }

std::vector<std::pair<std::string, std::string>> Zr5920Environment(const TempDir& dir) {
    return {{"HOME", dir.Path()},
            {"ZR5920_PORT_MAP", PortMapFile(dir)},
            {"XDG_CONFIG_HOME", dir.File(".config")},
            {"XDG_DATA_HOME", dir.File(".local/share")},
            {"XDG_STATE_HOME", dir.File(".local/state")}};
}

// The extra `env` entries come after the defaults and are set in order with overwrite, so one with
// the same name replaces the default.
ProcessResult RunZr5920(const TempDir& dir, const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, std::string>>& env) {
    std::vector<std::string> argv = {Zr5920Program()};
    argv.insert(argv.end(), args.begin(), args.end());
    auto all = Zr5920Environment(dir);
    all.insert(all.end(), env.begin(), env.end());
    return Run(argv, all);
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (!WriteFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) throw std::runtime_error("cannot read " + path);
    return bytes;
}

// Throws unless the file's size matches the span exactly, so a short or long memory or area file
// fails the test instead of leaving a partial copy.
void ReadExactly(const std::string& path, std::span<std::uint8_t> bytes) {
    auto data = ReadBytes(path);
    if (data.size() != bytes.size()) {
        throw std::runtime_error(path + " holds " + std::to_string(data.size()) + " bytes");
    }
    std::copy(data.begin(), data.end(), bytes.begin());
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

ChannelSet AllChannelsBut(const ChannelSet& unused) {
    ChannelSet used;
    for (int n = 1; n <= 200; ++n) {
        if (!unused.count(n)) used.insert(n);
    }
    return used;
}

// The same seed always gives the same bytes; afterwards only the bitmap bits are forced, channel
// n's being bit (n-1)%8 of byte 0x1940+(n-1)/8, so channel 10 is mask 0x02 in byte 0x1941.
RadioImage RandomMemory(std::uint64_t seed, const ChannelSet& used) {
    RadioImage memory;
    std::mt19937_64 random(seed);
    for (auto& b : memory.bytes) b = static_cast<std::uint8_t>(random());
    for (int n = 1; n <= 200; ++n) {
        auto& byte = memory.bytes[kValidBitmap + (n - 1) / 8];
        const auto bit = static_cast<std::uint8_t>(1u << ((n - 1) % 8));
        byte = static_cast<std::uint8_t>(used.count(n) ? (byte | bit) : (byte & ~bit));
    }
    return memory;
}

// Ascending from 0 through 0x3290 in 16-byte steps, leaving out 0x30F0..0x31F0 and both blocks of
// each unused channel's record.
std::vector<std::uint16_t> TransferredBlocks(const ChannelSet& used) {
    std::vector<std::uint16_t> blocks;
    for (std::uint16_t b = 0; b <= kLastBlock; b += 16) {
        if (b >= kNeverFirst && b <= kNeverLast) continue;
        if (ChannelBlockInUse(b, used)) blocks.push_back(b);
    }
    return blocks;
}

// The bitmap blocks are always in the transferred list because they lie above 0x1900; they are
// moved to the front, and the rest keep their ascending order.
std::vector<std::string> ExpectedReadFrames(const ChannelSet& used) {
    std::vector<std::string> frames = {"PROGRAM", "IDENT", "R 3B10"};
    std::vector<std::uint16_t> bitmap, rest;
    for (auto b : TransferredBlocks(used)) {
        (b >= kBitmapBlocksFirst && b <= kBitmapBlocksLast ? bitmap : rest).push_back(b);
    }
    for (const auto& list : {bitmap, rest}) {
        auto named = Frames("R ", list);
        frames.insert(frames.end(), named.begin(), named.end());
    }
    frames.push_back("END");
    return frames;
}

std::vector<std::string> ExpectedWriteFrames(const ChannelSet& used) {
    std::vector<std::string> frames = {"PROGRAM", "IDENT", "R 3B10"};
    auto named = Frames("W ", TransferredBlocks(used));
    frames.insert(frames.end(), named.begin(), named.end());
    frames.push_back("END");
    return frames;
}

// The repeated delete removes every record of a number, including duplicates, so the data set
// holds exactly `used` afterwards.
void MakeDataFile(const TempDir& dir, const std::string& path, const ChannelSet& used, int band) {
    const std::string base = dir.File("new-base.dat");
    auto made = RunZr5920(dir, {"new", base, "--band", std::to_string(band)});
    if (made.ExitCode != 0) throw std::runtime_error("zr5920 new: " + made.Err);
    Workspace ws;
    if (OpenDataFile(ws, base) != DataFileError::None) throw std::runtime_error("open " + base);
    for (int n = 1; n <= 200; ++n) {
        while (FindChannel(ws.Working, n)) DeleteChannel(ws.Working, n);
    }
    // 430..435 MHz lies inside the UHF range of every band.
    for (int n : used) {
        char mhz[16];
        // Channel n sits at 430 + n x 0.025 MHz with five decimals: channel 1 gives 430.02500,
        // channel 200 gives 435.00000.
        std::snprintf(mhz, sizeof mhz, "%.5f", 430.0 + n * 0.025);
        if (!AppendChannel(ws.Working, NewChannelRecord(n, mhz))) {
            throw std::runtime_error("no free channel slot for channel " + std::to_string(n));
        }
    }
    if (SaveDataFile(ws, path) != DataFileError::None) throw std::runtime_error("save " + path);
}

// The size checks come first, so the 16-byte comparisons never read past a short image.
bool SameBlocks(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                const std::vector<std::uint16_t>& blocks) {
    return a.size() >= RadioImage::Size && b.size() >= RadioImage::Size &&
           std::all_of(blocks.begin(), blocks.end(), [&](std::uint16_t block) {
               return std::equal(a.begin() + block, a.begin() + block + 16, b.begin() + block);
           });
}

// When radio-sim does not start, the run stays default-constructed: Exact is false and both exit
// codes are -1.
TransferRun ReadThrough(const TempDir& dir, const std::vector<std::string>& simOptions,
                        const ChannelSet& used, std::uint64_t seed) {
    const RadioImage memory = RandomMemory(seed, used);
    WriteBytes(dir.File("radio.img"), memory.bytes);
    SimulatedRadio radio(dir, simOptions);
    TransferRun run;
    if (radio.Port().empty()) return run;
    const auto image = dir.File("out.img");
    run.Result =
        RunZr5920(dir, {"read", "--port", radio.Port(), dir.File("out.dat"), "--image", image});
    // radio-sim is stopped before its trace is read, so that file is read only after radio-sim has
    // ended.
    run.Sim = radio.Stop();
    run.Trace = radio.Trace();
    // Exact needs a clean exit, an image file on disk, and a match in every transferred block;
    // blocks outside that list are not compared.
    run.Exact = run.Result.ExitCode == 0 && FileExists(image) &&
                SameBlocks(ReadBytes(image), memory.bytes, TransferredBlocks(used));
    return run;
}

TransferRun WriteThrough(const TempDir& dir, const std::vector<std::string>& simOptions,
                         const ChannelSet& used) {
    const auto in = dir.File("in.dat"), expected = dir.File("expected.img");
    MakeDataFile(dir, in, used);
    TransferRun run;
    // A failed encode leaves no expected image to compare against, so the run returns without
    // starting radio-sim.
    if (RunZr5920(dir, {"encode", in, expected}).ExitCode != 0) return run;
    SimulatedRadio radio(dir, simOptions);
    if (radio.Port().empty()) return run;
    run.Result = RunZr5920(dir, {"write", "--port", radio.Port(), in});
    run.Sim = radio.Stop();
    run.Trace = radio.Trace();
    run.Exact = run.Result.ExitCode == 0 &&
                SameBlocks(radio.Memory().bytes, ReadBytes(expected), TransferredBlocks(used));
    return run;
}

}  // namespace zr::e2e
