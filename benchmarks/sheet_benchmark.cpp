// How long the user waits for the spreadsheet exchange and the printed list, with all 200
// memory channels in use: a paste of 200 rows (checked, reported in the report window,
// stored and shown in the grid) and the PDF of 200 channels (English and Chinese texts).
// The goal for each is well under a second.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/core/base/ScriptedPrompter.h"
#include "app/core/channels/ChannelSheet.h"
#include "app/core/channels/ChannelTableOps.h"
#include "app/print/ChannelListPages.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/channels/CsvImportReport.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/shell/AppContext.h"

namespace zr {
namespace {

// The programming application's context over the language files of the source tree.
struct Program {
    explicit Program(int language) {
        settings.ProgramFolder = std::filesystem::path(ZR_SOURCE_DIR) / "resources";
        settings.LanguageIndex = static_cast<std::int16_t>(language);
        settings.LanguageFile =
            std::string(language == ChineseLanguage ? ChineseLanguageFile : EnglishLanguageFile);
        app = std::make_unique<AppContext>(settings, prompter);
        for (int n = 1; n <= MemoryChannelCount; ++n) {
            ChannelRecord r = NewChannelRecord(n, std::to_string(430 + n / 100.0));
            r.Name.Assign("CH" + std::to_string(n));
            r.TxMode = 1;
            r.TxFreq.Assign("000500000");
            r.TxToneType = 1;
            r.TxCtcss = 12;
            AppendChannel(app->Ws.Working, r);
        }
    }
    ProgramSettings settings;
    ScriptedPrompter prompter;
    std::unique_ptr<AppContext> app;
};

std::vector<int> AllMemoryRows() {
    std::vector<int> rows;
    for (int n = 1; n <= MemoryChannelCount; ++n) rows.push_back(n);
    return rows;
}

// Everything a paste does but wait for the user's OK: the plan, the report window with a line
// per row, the rows stored and the grid refilled.
void BM_Paste200Rows(benchmark::State& state) {
    Program program(EnglishLanguage);
    AppContext& app = *program.app;
    const std::string text = ChannelRowsSheetText(app.Ws.Working, AllMemoryRows());
    const RadioDataSet start = app.Ws.Working;
    ChannelGrid grid(app);
    for (auto _ : state) {
        app.Ws.Working = start;
        const CsvImportPlan plan = PlanSheetPaste(text, app.Ws.Working, app.Ws.Band.Limits, 1);
        CsvImportReport report(app, plan, nullptr, 7107);
        ApplyChannelImport(app.Ws.Working, plan, false);
        grid.Refill();
        if (plan.Count(CsvRowOutcome::Imported) != MemoryChannelCount) {
            state.SkipWithError("not every row was imported");
        }
    }
}
BENCHMARK(BM_Paste200Rows)->Unit(benchmark::kMillisecond);

void BM_ChannelListPdf200(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    Program program(language);
    for (auto _ : state) {
        const QByteArray pdf = ChannelListPdf(
            MakeChannelListTable(program.app->Ws, program.app->Texts.Lookup(), "2026-01-01"),
            CodePageFor(language));
        benchmark::DoNotOptimize(pdf.size());
        state.counters["KiB"] = static_cast<double>(pdf.size()) / 1024;
    }
}
BENCHMARK(BM_ChannelListPdf200)
    ->Arg(EnglishLanguage)
    ->Arg(ChineseLanguage)
    ->ArgName("language")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zr

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
