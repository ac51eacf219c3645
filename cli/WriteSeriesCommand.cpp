// zr5920 write-series: one data file into a series of radios swapped on the cable one after
// the other, each with its own DTMF and 5Tone own IDs, with a line per radio, a summary and
// the CSV log.
#include <QEventLoop>
#include <chrono>
#include <iostream>

#include "app/link/ProgressLine.h"
#include "app/link/SeriesDriver.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/LinkOptions.h"
#include "common/serial/PortFailure.h"
#include "common/serial/SerialPort.h"

namespace zr::cli {
namespace {

const std::string kUsage =
    "write-series --port PORT IN.dat --count N [--dtmf-id-from ID] [--fivetone-id-from ID] "
    "[--step N] [--verify] [--log FLEET.csv] " +
    LinkUsage();

// Turns one ID kind's numbering verdict into a message; None gives empty text, which the caller
// skips. RunsPastLargest names the first ID, the step, the largest ID and the count, as in "DTMF
// IDs from S by 2 would run past L before radio 10".
std::string NumberingText(const char* name, const IdNumbering& numbering, NumberingProblem problem,
                          int count) {
    const std::string largest = std::to_string(numbering.Largest());
    switch (problem) {
        case NumberingProblem::None:
            return {};
        case NumberingProblem::NoRadios:
            return "--count needs 1 or more radios";
        case NumberingProblem::StepNotPositive:
            return "--step needs 1 or more";
        case NumberingProblem::StartTooLarge:
            return std::string(name) + " IDs end at " + largest;
        case NumberingProblem::RunsPastLargest:
            return std::string(name) + " IDs from " + SeriesIdText(numbering, 0) + " by " +
                   std::to_string(numbering.Step) + " would run past " + largest +
                   " before radio " + std::to_string(count);
    }
    // Reached only for a value outside the listed cases, and gives no text.
    return {};
}

// One line per finished radio on standard output, such as "Radio 3: serial X, DTMF ID Y: result,
// verified"; IDs are named only for Written and Stopped rows, and an AlreadyWritten row gets a
// closing note instead.
std::string RowText(const SeriesRow& row) {
    std::string text = "Radio " + std::to_string(row.Number) + ": ";
    text += row.SerialNumber.empty() ? "no serial number" : "serial " + row.SerialNumber;
    if (row.Result == RadioResult::Written || row.Result == RadioResult::Stopped) {
        if (!row.DtmfId.empty()) text += ", DTMF ID " + row.DtmfId;
        if (!row.FiveToneId.empty()) text += ", 5Tone ID " + row.FiveToneId;
    }
    text += ": " + SeriesResultText(row);
    if (row.Verified) text += ", verified";
    if (row.Result == RadioResult::AlreadyWritten) {
        text += " in this series; it was not written again";
    }
    return text;
}

// Receives the driver's events: progress and notices go to standard error, row lines to standard
// output, one CSV row per radio is appended to the log, and SeriesEnded leaves the event loop that
// RunWriteSeries runs. LogFailed and PortBroke are read after the loop to decide the exit status.
class Printer : public SeriesListener {
  public:
    // The progress line's clock counts seconds from the printer's construction, so from just
    // before the series starts.
    Printer(const UnattendedOptions& options, std::string log, QEventLoop& loop)
        : options_(options),
          log_(std::move(log)),
          loop_(loop),
          progress_(options.ProgressOut, [begun = std::chrono::steady_clock::now()] {
              return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun)
                  .count();
          }) {}
    // Set after the driver is built, because the driver takes the printer in its constructor;
    // progress reported while it is null is ignored.
    const SeriesDriver* Driver = nullptr;
    bool LogFailed = false;
    bool PortBroke = false;

    void RadioStarted(int number) override {
        // Each full message first clears the progress line so the two do not run together on the
        // terminal.
        progress_.Clear();
        std::cerr << "Radio " << number << ": reading its serial number\n";
    }
    void RadioProgress(int number, SeriesPhase phase, int percent) override {
        if (!Driver) return;
        // The block counts come from the driver's current machine, so the line shows blocks done
        // of blocks total next to the percentage.
        const auto& machine = Driver->Machine();
        const std::string what = phase == SeriesPhase::Verifying ? "verifying" : "writing";
        progress_.Show("Radio " + std::to_string(number) + " " + what, percent,
                       machine.BlocksDone(), machine.BlocksTotal());
    }
    void RadioRetried(int number, int attempt, int retries) override {
        progress_.Clear();
        std::cerr << "Radio " << number << " stopped answering; trying it again (" << attempt
                  << " of " << retries << ") once it shows the same serial number\n";
    }
    void RadioDone(const SeriesRow& row) override {
        progress_.Clear();
        std::cout << RowText(row) << std::endl;
        // After the first failed append, logging stops for the rest of the series, so the error is
        // printed once; the series continues, but the exit status becomes a failure.
        if (!log_.empty() && !LogFailed) {
            if (auto outcome = AppendSeriesLog(Utf8Path(log_), {row}); !outcome.Ok()) {
                std::cerr << FileErrorText(log_, outcome.Fault) << '\n';
                LogFailed = true;
            }
        }
    }
    void Waiting(int next) override {
        std::cerr << "Waiting for radio " << next
                  << ": take the radio off the cable and connect the next one.\n";
    }
    void SeriesEnded() override {
        // Quitting the loop hands control back to RunWriteSeries for the summary.
        progress_.Clear();
        loop_.quit();
    }
    // Returns the password to try, or none to give up. The terminal prompt is offered at most once
    // per series and only when no password was given; otherwise, or when the prompt returns none,
    // the reason is printed, choosing the text by whether anything was entered.
    std::optional<std::string> AskPassword(const std::string& entered) override {
        progress_.Clear();
        if (!options_.Password && options_.PasswordPrompt && !prompted_) {
            prompted_ = true;
            if (auto typed = options_.PasswordPrompt()) return typed;
        }
        std::cerr << (entered.empty() ? "The radio is protected by a programming password: give "
                                        "it with --password or ZR5920_PASSWORD."
                                      : "The programming password given is not the radio's.")
                  << '\n';
        return std::nullopt;
    }
    void PortFailed(const PortStatus& status) override {
        progress_.Clear();
        // Makes the exit status a failure even if every radio row reads as written.
        PortBroke = true;
        std::cerr << "The serial port cannot be opened or written to. " << PortFailureReason(status)
                  << '\n';
    }

  private:
    const UnattendedOptions& options_;
    std::string log_;
    QEventLoop& loop_;
    ProgressLine progress_;
    bool prompted_ = false;
};

// An absent option returns true and leaves id empty. A present one is true only when ParseIdStart
// accepts it for `digits`; otherwise `problem` names the digit limit.
bool IdOption(const Args& args, const char* option, int digits, std::optional<std::int64_t>& id,
              std::string& problem) {
    std::string text;
    if (!args.Value(option, text)) return true;
    id = ParseIdStart(text, digits);
    if (!id) problem = std::string(option) + " needs 1 to " + std::to_string(digits) + " digits";
    return id.has_value();
}

int RunWriteSeries(const std::vector<std::string>& argv) {
    auto values = LinkValueOptions();
    values.insert(values.end(),
                  {"--count", "--dtmf-id-from", "--fivetone-id-from", "--step", "--log"});
    Args args(argv, values);
    auto flags = LinkFlags();
    flags.push_back("--verify");
    UnattendedOptions options;
    // The flag problem is kept in `problem` so the usage lambda can print it, and later checks
    // reuse it for their own text.
    std::string problem = args.Problem(flags);
    auto usage = [&] {
        return Usage(problem.empty() ? kUsage : problem + "\n       zr5920 " + kUsage);
    };
    if (!problem.empty() || args.Positional().size() != 1 ||
        !ReadLinkOptions(args, options, problem)) {
        return usage();
    }
    int count = 0, step = 1;
    bool ok = true;
    // --count is required: missing, unparsable or below 1 all give this message.
    if (!args.IntValue("--count", count, ok) || !ok || count < 1) {
        problem = "--count needs a number of radios, 1 or more";
        return usage();
    }
    // An absent --step keeps step at 1; a given one must parse and be 1 or more.
    if (args.IntValue("--step", step, ok) && (!ok || step < 1)) {
        problem = "--step needs 1 or more";
        return usage();
    }
    std::optional<std::int64_t> dtmf, fiveTone;
    if (!IdOption(args, "--dtmf-id-from", DtmfSeriesIdDigits, dtmf, problem) ||
        !IdOption(args, "--fivetone-id-from", FiveToneSeriesIdDigits, fiveTone, problem)) {
        return usage();
    }
    std::string log;
    args.Value("--log", log);
    if (!log.empty()) {
        // The log path is checked as an output before any file is opened or radio touched.
        if (auto outputs = OutputsProblem({log}); !outputs.empty()) return Fail(outputs);
    }
    // The password is checked here, before the data file is opened or the port used.
    if (options.Password && !AcceptedText(ProgrammingPasswordRule(), *options.Password)) {
        return Fail("The password is at most 4 printable ASCII characters.");
    }

    Workspace ws;
    if (!OpenWithChecks(ws, args.Positional()[0])) return ExitFailed;
    SeriesSetup setup;
    setup.Port = options.Port;
    setup.File = ws.Working;
    setup.Band = ws.Band.Index;
    setup.Count = count;
    // Each ID series is set only when its start was given; both share the same step.
    if (dtmf) setup.Dtmf = DtmfNumbering(*dtmf, step);
    if (fiveTone) setup.FiveTone = FiveToneNumbering(*fiveTone, step);
    setup.Verify = args.Has("--verify");
    // An absent password is passed as empty text, so the driver sees "" and AskPassword's
    // `entered` is empty.
    setup.EnteredPassword = options.Password.value_or("");
    setup.Retries = options.Retries;

    QEventLoop loop;
    // The loop, printer, port and timer live in this frame and must outlive the event loop below.
    Printer printer(options, log, loop);
    SerialPort port;
    QtReplyTimer timer;
    SeriesDriver driver(port, timer, printer);
    printer.Driver = &driver;
    // Start can refuse the setup before any radio is touched: a numbering refusal prints one line
    // per ID kind that failed, and an encoding refusal prints the driver's text.
    const auto start = driver.Start(setup);
    if (!start.Ok()) {
        if (start.Refusal == SeriesRefusal::Numbering) {
            for (const auto& text :
                 {NumberingText("DTMF", setup.Dtmf, start.Dtmf, count),
                  NumberingText("5Tone", setup.FiveTone, start.FiveTone, count)}) {
                if (!text.empty()) std::cerr << text << '\n';
            }
        } else if (start.Refusal == SeriesRefusal::Encoding) {
            std::cerr << start.EncodeFailure << '\n';
        }
        return ExitFailed;
    }
    // The loop runs only while Start has left the driver running; Printer::SeriesEnded quits it.
    if (driver.Running()) loop.exec();

    // AlreadyWritten rows are counted apart and never as failures; any other row that is not Ok
    // counts as failed. With WrittenCount 3 of 5, one put back and one failed, this prints "3 of 5
    // radios written; 1 failed; 1 put back and left alone."
    int failed = 0, again = 0;
    for (const auto& row : driver.Rows()) {
        again += row.Result == RadioResult::AlreadyWritten ? 1 : 0;
        failed += row.Ok() || row.Result == RadioResult::AlreadyWritten ? 0 : 1;
    }
    std::cout << driver.WrittenCount() << " of " << count << " radios written";
    if (setup.Verify) std::cout << " and verified";
    if (failed > 0) std::cout << "; " << failed << " failed";
    if (again > 0) std::cout << "; " << again << " put back and left alone";
    std::cout << '.' << std::endl;
    // Success needs every radio written by the driver's count, every log append to have succeeded
    // and the port never to have failed.
    const bool allOk = driver.AllWritten() && !printer.LogFailed && !printer.PortBroke;
    return allOk ? ExitOk : ExitFailed;
}

Registration reg({"write-series", kUsage,
                  "Write IN.dat into N radios swapped on the cable one after the other, each "
                  "with its own DTMF / 5Tone own ID counted from the given start by --step; "
                  "--log appends a CSV row per radio.",
                  RunWriteSeries});

}  // namespace
}  // namespace zr::cli
