// How long the bulk edit of every channel takes: all 200 memory channels, both VFOs and TRF
// in use, an edit of many fields at once (tones, signalling, squelch, power, scan...) planned
// over all 203 rows and stored. "core" is the judging and storing alone, as the window runs it
// on OK; "file" adds what zr5920 edit-channels does around it: the data file opened with its
// checks and the result saved through the crash-safe write. Build and run it as the transfer
// benchmark is built, without sanitizers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_SANITIZE=OFF \
//         -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCHMARKS=ON
//   cmake --build build/bench --target bulk_edit_benchmark
//   build/bench/benchmarks/bulk_edit_benchmark
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/core/channels/ChannelBulkEdit.h"
#include "app/core/channels/ChannelBulkFields.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Workspace.h"

namespace zr {
namespace {

RadioDataSet FullSet() {
    RadioDataSet set;
    for (int n = 1; n <= SpecialChannelNumber; ++n) {
        AppendChannel(set, NewChannelRecord(n, std::to_string(430 + n / 100.0)));
    }
    for (auto& entry : set.Data.Settings.FiveTone.CodeList) entry.Vacant = 0;
    return set;
}

ChannelBulkEdit ManyFields() {
    ChannelBulkEdit edit;
    for (const char* setting :
         {"power=Low", "bandwidth=12.5", "rx-tone=88.5", "tx-tone=D023I", "signal=5Tone:12",
          "squelch=tone-and-signal", "dtmf-pttid=press", "busy-lock=busy", "reverse=on"}) {
        AddBulkSetting(edit, setting);
    }
    return edit;
}

std::vector<int> AllRows() {
    std::vector<int> rows;
    for (int n = 1; n <= SpecialChannelNumber; ++n) rows.push_back(n);
    return rows;
}

void BM_BulkEditCore(benchmark::State& state) {
    const RadioDataSet start = FullSet();
    const ChannelBulkEdit edit = ManyFields();
    const std::vector<int> rows = AllRows();
    for (auto _ : state) {
        RadioDataSet set = start;
        const BulkEditPlan plan = PlanBulkEdit(set, rows, edit);
        ApplyBulkEdit(set, plan);
        benchmark::DoNotOptimize(set.Channels.data());
    }
}
BENCHMARK(BM_BulkEditCore)->Unit(benchmark::kMicrosecond);

void BM_BulkEditFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "zr5920-bulk-benchmark";
    std::filesystem::create_directories(folder);
    Workspace made;
    made.Working = FullSet();
    if (SaveDataFile(made, folder / "in.dat") != DataFileError::None) {
        state.SkipWithError("cannot write the data file");
        return;
    }
    const ChannelBulkEdit edit = ManyFields();
    const std::vector<int> rows = AllRows();
    for (auto _ : state) {
        Workspace ws;
        if (OpenDataFile(ws, folder / "in.dat") != DataFileError::None) {
            state.SkipWithError("cannot open the data file");
            break;
        }
        ApplyBulkEdit(ws.Working, PlanBulkEdit(ws.Working, rows, edit));
        SaveDataFile(ws, folder / "out.dat");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BulkEditFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
