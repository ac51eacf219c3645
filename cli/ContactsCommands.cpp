// zr5920 contacts-export / contacts-import: the contact book of a data file to and from a
// contact-book file, as the contact-book dialog's export and import followed by OK do.
#include "app/core/contacts/CommuBookFile.h"
#include "app/core/radio/DataFile.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"

namespace zr::cli {
namespace {

// Each usage text serves both the `Usage` message and the command's registration.
const char* kExportUsage = "contacts-export IN.dat OUT.cb";
const char* kImportUsage = "contacts-import IN.dat BOOK.cb OUT.dat";

int RunExport(const std::vector<std::string>& argv) {
    Args args(argv, {});
    // No options are accepted, so any "--x" is unknown; exactly IN and OUT must be given.
    if (!args.Problem({}).empty() || args.Positional().size() != 2) return Usage(kExportUsage);
    // If `OutputsProblem` returns any text for OUT against IN, the command stops before IN is
    // opened.
    if (const auto problem = OutputsProblem({args.Positional()[1]}, {args.Positional()[0]});
        !problem.empty()) {
        return Fail(problem);
    }
    Workspace ws;
    // A failed open returns `ExitFailed` with no message printed here.
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    // Only the contact book of the working set is written; IN is not saved.
    if (const auto written =
            WriteCommuBookFile(Utf8Path(args.Positional()[1]), ws.Working.Data.Book);
        !written) {
        return Fail(FileErrorText(args.Positional()[1], written.Fault));
    }
    return ExitOk;
}

int RunImport(const std::vector<std::string>& argv) {
    Args args(argv, {});
    if (!args.Problem({}).empty() || args.Positional().size() != 3) return Usage(kImportUsage);
    const auto& in = args.Positional();
    if (const auto problem = OutputsProblem({in[2]}, {in[0], in[1]}); !problem.empty()) {
        return Fail(problem);
    }
    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    // The book read from BOOK replaces the one in memory; IN itself stays unchanged, and the
    // result goes to OUT.
    if (const auto read = ReadCommuBookFile(Utf8Path(args.Positional()[1]), ws.Working.Data.Book);
        !read) {
        return Fail(FileErrorText(args.Positional()[1], read.Fault));
    }
    FileFault reason = FileFault::None;
    // `SaveDataFile` fills `reason`, which gives the failure its text.
    if (SaveDataFile(ws, Utf8Path(args.Positional()[2]), &reason) != DataFileError::None) {
        return Fail(FileErrorText(args.Positional()[2], reason));
    }
    return ExitOk;
}

// These namespace-scope objects add both commands to `Registry()` before `main` runs.
Registration exportReg({"contacts-export", kExportUsage,
                        "Write the contact book of a data file to a 1792-byte contact-book file.",
                        RunExport});
Registration importReg({"contacts-import", kImportUsage,
                        "Replace the contact book of IN with the first 1792 bytes of BOOK and save "
                        "the result as OUT.",
                        RunImport});

}  // namespace
}  // namespace zr::cli
