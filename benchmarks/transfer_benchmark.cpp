// How close a full read and a full write come to the time the line itself needs: zr5920
// against radio-sim paced at 9600 baud, with all 200 memory channels in use and with none.
//
//   line time = (bytes the computer sends + bytes the radio sends) x 10 bits / 9600 baud
//   ratio     = wall time of the whole zr5920 command / line time
//
// Both directions count because the line is half-duplex: the radio answers only after the
// command has arrived. The echo does not count: the cable returns each byte while it is being
// sent. radio-sim counts both directions itself and reports them when the session ends. The
// wall time includes everything the user waits for: starting zr5920, opening the port, the
// transfer, decoding and saving. A write with --verify counts the blocks it reads back too.
//
// The bad-line runs (bad_line_*) repeat a read or a write of a few channels 20 times on a line
// that loses, spoils or delays replies, and count the runs that ended exactly right: the
// read giving every transferred block of the radio's memory, the write leaving the radio
// holding the encoded image in every transferred block. Run them alone with
// --benchmark_filter=bad_line; they take several minutes each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>

#include "support/E2eRadio.h"

namespace zr::e2e {
namespace {

constexpr int kBaud = 9600;

// "end: radio=1 read=793 written=0 in=3178 out=17442"
bool LineBytes(const std::string& simOut, double& bytes, double& blocks) {
    std::smatch m;
    static const std::regex end(R"(end: radio=\d+ read=(\d+) written=(\d+) in=(\d+) out=(\d+))");
    if (!std::regex_search(simOut, m, end)) return false;
    blocks = std::stod(m[1]) + std::stod(m[2]);
    bytes = std::stod(m[3]) + std::stod(m[4]);
    return true;
}

void Transfer(benchmark::State& state, bool write, bool allChannels, bool verify = false) {
    for (auto _ : state) {
        TempDir dir;
        const ChannelSet used = allChannels ? AllChannelsBut({}) : ChannelSet{};
        WriteBytes(dir.File("radio.img"), RandomMemory(1, used).bytes);
        const std::string in = dir.File("in.dat");
        if (write) MakeDataFile(dir, in, used);
        SimulatedRadio radio(dir, {"--baud", std::to_string(kBaud)});
        if (radio.Port().empty()) {
            state.SkipWithError("radio-sim did not start");
            break;
        }
        std::vector<std::string> args = {write ? "write" : "read", "--port", radio.Port(),
                                         write ? in : dir.File("out.dat")};
        if (verify) args.push_back("--verify");

        const auto start = std::chrono::steady_clock::now();
        auto result = RunZr5920(dir, args);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        auto sim = radio.Stop();
        double bytes = 0, blocks = 0;
        if (result.ExitCode != 0 || !LineBytes(sim.Out, bytes, blocks)) {
            state.SkipWithError(("zr5920 failed: " + result.Err).c_str());
            break;
        }
        const double lineSeconds = bytes * 10 / kBaud;
        state.SetIterationTime(elapsed.count());
        state.counters["blocks"] = blocks;
        state.counters["line_bytes"] = bytes;
        state.counters["line_s"] = lineSeconds;
        state.counters["ratio"] = elapsed.count() / lineSeconds;
    }
}

// A run takes 10 to 25 seconds of line time, and the line's pace decides it, so one
// iteration is enough; three repetitions show how much a busy computer adds now and then
// (a process not scheduled for a moment), and the minimum shows what the programs add.
void Repeated(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
    b->ComputeStatistics(
        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->DisplayAggregatesOnly(true);
}

BENCHMARK_CAPTURE(Transfer, read_all_channels, false, true)->Apply(Repeated);
BENCHMARK_CAPTURE(Transfer, read_no_channels, false, false)->Apply(Repeated);
BENCHMARK_CAPTURE(Transfer, write_all_channels, true, true)->Apply(Repeated);
BENCHMARK_CAPTURE(Transfer, write_no_channels, true, false)->Apply(Repeated);
BENCHMARK_CAPTURE(Transfer, write_all_channels_verify, true, true, true)->Apply(Repeated);
BENCHMARK_CAPTURE(Transfer, write_no_channels_verify, true, false, true)->Apply(Repeated);

// One iteration is one run of zr5920 with its default retries; `correct` counts the runs that
// ended exactly right, `retried` those that needed the question answered Retry.
void BadLine(benchmark::State& state, bool write, std::vector<std::string> faults) {
    const ChannelSet used = {1, 2, 3, 77};
    int correct = 0, retried = 0, runs = 0;
    double lineSeconds = 0, wallSeconds = 0;
    std::uint64_t seed = 100;
    for (auto _ : state) {
        TempDir dir;
        auto options = faults;
        options.insert(options.end(), {"--baud", std::to_string(kBaud), "--seed",
                                       std::to_string(seed)});
        const auto start = std::chrono::steady_clock::now();
        auto run = write ? WriteThrough(dir, options, used) : ReadThrough(dir, options, used, seed);
        // The run includes making and encoding the data file: a few tenths of a second.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        ++seed;
        ++runs;
        double bytes = 0, blocks = 0;
        if (LineBytes(run.Sim.Out, bytes, blocks)) lineSeconds += bytes * 10 / kBaud;
        wallSeconds += elapsed.count();
        correct += run.Exact;
        retried += run.Result.Err.find("Trying again") != std::string::npos;
        state.SetIterationTime(elapsed.count());
    }
    state.counters["runs"] = runs;
    state.counters["correct"] = correct;
    state.counters["retried"] = retried;
    // Line time counts every byte on the line, resends included.
    state.counters["line_s"] = lineSeconds / std::max(runs, 1);
    state.counters["ratio"] = wallSeconds / std::max(lineSeconds, 1e-9);
}

void Twenty(benchmark::internal::Benchmark* b) {
    b->Iterations(20)->UseManualTime()->Unit(benchmark::kSecond);
}

const std::vector<std::string> kDropped = {"--drop", "0.1"};
const std::vector<std::string> kEveryFault = {"--drop", "0.05", "--corrupt", "0.05", "--noise",
                                              "0.05", "--nak",  "0.05", "--late",    "0.05"};
BENCHMARK_CAPTURE(BadLine, bad_line_read_dropped, false, kDropped)->Apply(Twenty);
BENCHMARK_CAPTURE(BadLine, bad_line_write_dropped, true, kDropped)->Apply(Twenty);
BENCHMARK_CAPTURE(BadLine, bad_line_read_every_fault, false, kEveryFault)->Apply(Twenty);
BENCHMARK_CAPTURE(BadLine, bad_line_write_every_fault, true, kEveryFault)->Apply(Twenty);

}  // namespace
}  // namespace zr::e2e

int main(int argc, char** argv) {
    // The support code finds the programs where the tests do; point it at this build.
    ::setenv("ZR_BINARY_DIR", ZR_DEFAULT_BINARY_DIR, 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
