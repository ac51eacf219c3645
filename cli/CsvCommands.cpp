// zr5920 csv-export and csv-import: a data file's memory channels as a CSV channel list and
// back, checked with the channel edit dialog's rules. The import report goes to standard
// error, one line per row; nothing is written when the import fails.
#include <iostream>
#include <string>

#include "app/core/channels/ChannelCsv.h"
#include "app/core/channels/ChannelCsvReasons.h"
#include "app/core/radio/DataFile.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

// This text serves both as the usage line that Usage prints and as the usage shown in the
// command's registration.
const char* kExportUsage = "csv-export IN.dat OUT.csv";
// Only the three paths are positional. --replace and --skip-bad are accepted by RunCsvImport as
// flags that take no value.
const char* kImportUsage = "csv-import IN.dat LIST.csv OUT.dat [--replace] [--skip-bad]";

// Maps each row outcome to the word printed after the row's location. A value outside the four
// cases yields an empty word.
std::string OutcomeWord(CsvRowOutcome outcome) {
    switch (outcome) {
        case CsvRowOutcome::Imported:
            return "imported";
        case CsvRowOutcome::Adjusted:
            return "adjusted";
        case CsvRowOutcome::Refused:
            return "refused";
        case CsvRowOutcome::Skipped:
            return "skipped";
    }
    return {};
}

void PrintReport(const CsvImportPlan& plan) {
    for (const CsvImportRow& row : plan.Rows) {
        std::cerr << "line " << row.Line << ", location " << row.LocationText << ": "
                  << OutcomeWord(row.Outcome);
        for (const CsvReason& reason : row.Reasons) std::cerr << ": " << EnglishCsvReason(reason);
        std::cerr << '\n';
    }
    std::cerr << plan.Count(CsvRowOutcome::Imported) << " imported, "
              << plan.Count(CsvRowOutcome::Adjusted) << " adjusted, "
              << plan.Count(CsvRowOutcome::Refused) << " refused, "
              << plan.Count(CsvRowOutcome::Skipped) << " skipped.\n";
}

// Takes exactly the input data file and the output CSV path, with no options. The input is opened
// with the same checks as the other file commands.
int RunCsvExport(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({}).empty() || args.Positional().size() != 2) return Usage(kExportUsage);
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    if (const auto written = WriteChannelsCsv(ws.Working, Utf8Path(args.Positional()[1]));
        !written) {
        return Fail(FileErrorText(written.Fault));
    }
    return ExitOk;
}

// The whole import is planned before anything changes. The report is printed, then the refusal
// check and the --replace check decide whether the plan is applied to the working set and saved to
// OUT.dat. IN.dat is only read.
int RunCsvImport(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({"--replace", "--skip-bad"}).empty() || args.Positional().size() != 3) {
        return Usage(kImportUsage);
    }
    const bool replace = args.Has("--replace");
    const std::string& listPath = args.Positional()[1];
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;

    std::vector<std::uint8_t> bytes;
    if (const auto read = ReadWholeFile(Utf8Path(listPath), bytes); !read) {
        return Fail(FileErrorText(read.Fault));
    }
    // The list's bytes are copied into the string unchanged, with no conversion of their encoding.
    const std::string text(bytes.begin(), bytes.end());
    // Rows are judged against the limits of the band held by the opened input file, so the same
    // list may come out differently for another band.
    const CsvImportPlan plan = PlanChannelImport(text, ws.Working, ws.Band.Limits, replace);
    // An unreadable list stops before any report is printed, with the list's path and the
    // planner's error.
    if (!plan.Readable) return Fail(listPath + ": " + plan.Error);

    PrintReport(plan);
    // Any refused row blocks the whole write unless --skip-bad is given. With it, the planned rows
    // are applied and saved despite the refusals.
    if (plan.Count(CsvRowOutcome::Refused) > 0 && !args.Has("--skip-bad")) {
        return Fail("Nothing written: rows were refused (--skip-bad imports the others).");
    }
    // The channel edit dialog never lets the last memory channel go; neither does this.
    if (replace && plan.Importable() == 0) {
        return Fail("Nothing written: --replace needs at least one channel from the list.");
    }
    // Reached only after every check has passed, so the working set changes only when it is about
    // to be saved.
    ApplyChannelImport(ws.Working, plan, replace);
    // Any save failure is reported with the generic file-error text.
    if (SaveDataFile(ws, Utf8Path(args.Positional()[2])) != DataFileError::None) {
        return Fail(DataFileErrorText(DataFileError::FileError));
    }
    return ExitOk;
}

// Binds the command name, the usage line, the help text and the runner together.
Registration exportReg({"csv-export", kExportUsage,
                        "Write the memory channels 1..200 as a CSV channel list (the column set "
                        "spreadsheets and other radio programmers exchange).",
                        RunCsvExport});
Registration importReg({"csv-import", kImportUsage,
                        "Import a CSV channel list into the data file's channels, checked as "
                        "the channel dialog checks them; the report goes to standard error. "
                        "Imported channels replace those at the same locations (--replace "
                        "starts from an empty channel table). A refused row exits 1 and writes "
                        "nothing, unless --skip-bad.",
                        RunCsvImport});

}  // namespace
}  // namespace zr::cli
