// Parsing radio-sim's command line into SimOptions.
#include "tools/radio-sim/SimOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace zr::sim {
namespace {

// The whole text must be a decimal number within low..high inclusive: "9600" passes, "96k" fails
// because from_chars stops early, "+5" and " 5" fail because from_chars takes neither a plus sign
// nor a space, and "-1" fails any range that starts at 0.
bool ToInt(const std::string& text, long long low, long long high, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty() && value >= low && value <= high;
}

bool ToRate(const std::string& text, double& value) {
    std::size_t used = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // The whole text must be used, so "0.5x" fails, though stod itself skips leading spaces. A NaN
    // fails both comparisons, so "nan" is rejected along with anything outside 0..1.
    return used == text.size() && value >= 0 && value <= 1;
}

using Setter = std::function<bool(SimOptions&, const std::string&)>;

// Any text is taken as it stands, the empty text included.
Setter Text(std::string SimOptions::*member) {
    return [member](SimOptions& o, const std::string& v) {
        o.*member = v;
        return true;
    };
}
Setter OptionalText(std::optional<std::string> SimOptions::*member, std::size_t maxLength) {
    return [member, maxLength](SimOptions& o, const std::string& v) {
        // The limit counts bytes of the text: with 4, "abcd" is kept and "abcde" is rejected.
        if (v.size() > maxLength) return false;
        o.*member = v;
        return true;
    };
}
Setter Int(int SimOptions::*member, long long low, long long high) {
    return [=](SimOptions& o, const std::string& v) {
        long long n = 0;
        // The range check comes before the cast, and every bound passed to Int below fits an int,
        // so the narrowing never changes the value.
        if (!ToInt(v, low, high, n)) return false;
        o.*member = static_cast<int>(n);
        return true;
    };
}
Setter Rate(double FaultRates::*member) {
    // Writes into the fault rates held inside the options, o.Faults.
    return [member](SimOptions& o, const std::string& v) { return ToRate(v, o.Faults.*member); };
}

// Built once on first use. Every name here takes exactly one value, the argument after it, and its
// setter decides whether that value is valid.
const std::map<std::string, Setter>& ValueOptions() {
    static const std::map<std::string, Setter> options = {
        {"--link", Text(&SimOptions::LinkPath)},
        {"--memory", Text(&SimOptions::MemoryFile)},
        {"--embedded", Text(&SimOptions::EmbeddedFile)},
        {"--trace", Text(&SimOptions::TraceFile)},
        {"--model", Text(&SimOptions::Model)},
        {"--radio-version", Text(&SimOptions::Version)},
        {"--band",
         [](SimOptions& o, const std::string& v) {
             long long n = 0;
             // One byte: 0..255.
             if (!ToInt(v, 0, 255, n)) return false;
             o.Band = static_cast<int>(n);
             return true;
         }},
        {"--password", OptionalText(&SimOptions::Password, 4)},
        {"--area-model", OptionalText(&SimOptions::AreaModel, 7)},
        {"--area-version", OptionalText(&SimOptions::AreaVersion, 4)},
        {"--baud", Int(&SimOptions::Baud, 0, 10'000'000)},
        {"--seed",
         [](SimOptions& o, const std::string& v) {
             long long n = 0;
             // ToInt parses into a long long, so INT64_MAX is the largest seed; the cast to
             // unsigned keeps every accepted value.
             if (!ToInt(v, 0, INT64_MAX, n)) return false;
             o.Faults.Seed = static_cast<std::uint64_t>(n);
             return true;
         }},
        {"--drop", Rate(&FaultRates::Drop)},
        {"--corrupt", Rate(&FaultRates::Corrupt)},
        {"--noise", Rate(&FaultRates::Noise)},
        {"--late", Rate(&FaultRates::Late)},
        {"--nak", Rate(&FaultRates::Nak)},
        {"--late-ms",
         [](SimOptions& o, const std::string& v) {
             long long n = 0;
             // Up to ten minutes.
             if (!ToInt(v, 0, 600'000, n)) return false;
             o.Faults.LateMs = static_cast<int>(n);
             return true;
         }},
        {"--silent-after", Int(&SimOptions::SilentAfter, 0, 1'000'000'000)},
        {"--ignore-write",
         [](SimOptions& o, const std::string& v) {
             // Four hex digits, as the trace names blocks.
             long long n = 0;
             const char* end = v.data() + v.size();
             // Base 16 without a prefix, upper or lower case: "0040" and "40" give 0x40, "0x40"
             // fails at the 'x', and "0041" fails because only multiples of 16 are accepted.
             auto [ptr, ec] = std::from_chars(v.data(), end, n, 16);
             if (ec != std::errc() || ptr != end || v.empty() || n < 0 || n > 0xFFFF ||
                 n % 16 != 0) {
                 return false;
             }
             o.IgnoreWrite = static_cast<int>(n);
             return true;
         }},
        {"--series", Int(&SimOptions::Series, 1, 100'000)},
        {"--swap-polls", Int(&SimOptions::SwapPolls, 1, 1'000'000)},
        {"--stay-polls", Int(&SimOptions::StayPolls, 0, 1'000'000)},
        {"--swap-after",
         [](SimOptions& o, const std::string& v) {
             // Only these two words are accepted; "any" swaps after any written block, "embedded"
             // only after the embedded area is written.
             if (v != "embedded" && v != "any") return false;
             o.SwapAfterAnyWrite = v == "any";
             return true;
         }},
        {"--series-fail", Int(&SimOptions::SeriesFail, 1, 100'000)},
        {"--series-repeat", Int(&SimOptions::SeriesRepeat, 1, 100'000)},
    };
    return options;
}

}  // namespace

// Arguments are read left to right, and a later occurrence of a name overrides an earlier one. On
// the first error it returns false, with options already holding the values set before that error.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& name = args[i];
        // These three take no value and can appear anywhere; --help does not stop the parse, so a
        // later bad option still fails.
        if (name == "--help" || name == "-h") {
            options.Help = true;
            continue;
        }
        if (name == "--version") {
            options.ShowVersion = true;
            continue;
        }
        if (name == "--verbose") {
            options.Verbose = true;
            continue;
        }
        auto found = ValueOptions().find(name);
        if (found == ValueOptions().end()) {
            error = "unknown option " + name;
            return false;
        }
        // A name given as the last argument has no value to take.
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--link --verbose" sets
        // LinkPath to "--verbose", and ++i keeps it from being read as a name.
        const auto& value = args[++i];
        if (!found->second(options, value)) {
            error = "bad value for " + name + ": '" + value + "'";
            return false;
        }
    }
    return true;
}

std::string SimUsage() {
    // ParseSimOptions never sets the defaults this text names; it only overwrites what the command
    // line names.
    return R"(radio-sim: a simulated radio on a pseudo-terminal.

Prints "pty: PATH" once the terminal is ready; programs open PATH (or the --link path) as
their serial port. Ends on SIGTERM, SIGINT or SIGHUP, saving its files first.

The radio:
  --model TEXT         model in the identification reply (default R5920-P)
  --radio-version TEXT version in the identification reply (default V100)
  --band N             band byte: embedded area byte 15, also the identified band
  --password TEXT      programming password, up to 4 characters (embedded area 24..27)
  --area-model TEXT    model text of the embedded area (default ZRR5920)
  --area-version TEXT  version text of the embedded area (default V110)
  --memory FILE        12960-byte memory: loaded when the file exists, saved after every
                       END and on exit (default: zeros, not saved)
  --embedded FILE      256-byte embedded area, the same way (default: a factory-set radio)

The line:
  --link PATH          also reach the terminal through a symlink at PATH
  --baud N             pace everything sent at N baud, 10 bits per byte; 0 = no pacing
                       (default 9600)
  --trace FILE         one line per frame the radio takes: PROGRAM, IDENT, R 1940,
                       W 0000, END
  --verbose            every chunk in and out, in hex, on stderr

Faults (RATE is a share 0..1 of the frames; reproducible for one --seed):
  --seed N             seed of the fault draws (default 1)
  --drop RATE          the reply is lost
  --corrupt RATE       a data reply carries a wrong checksum
  --noise RATE         1..4 random bytes on the line before the echo
  --late RATE          the reply comes --late-ms after the command (default 400)
  --nak RATE           a one-byte 0A instead of 06: the block is not stored, END not taken
  --ignore-write ADDR  the first write of block ADDR (hex, as in the trace: 0040) is
                       acknowledged but not stored
  --silent-after N     after N blocks answered the radio answers nothing more; the cable
                       still echoes (a radio pulled off the cable)

A series of radios (the dealer tool's MulWrite, the programming application's write-series):
  --series N           stand for N radios in turn: after an END closing a session that wrote
                       the radio (see --swap-after), it is taken off the cable and the next
                       one comes with the first radio's embedded area, serial number + 1 each
  --swap-polls K       handshakes nobody answers between two radios (default 3)
  --stay-polls K       handshakes the written radio still answers first (default 0)
  --swap-after WHAT    the session that takes a radio off: one that wrote the embedded
                       area (embedded, the default) or any block at all (any: the
                       programming application's write-series)
  --series-fail K      radio K stops answering in the middle of its write, as if pulled
                       off the cable; the next radio follows as after a swap
  --series-repeat K    radio K, once written and taken off, is put back on the cable once
                       more, then taken off after its next session
  Each radio starts with the memory loaded at start, none of the writes made before it.
  With --embedded FILE (--memory FILE), radio k's area (memory) is also saved as FILE.k once
  it is written.

  -h, --help           show this help and exit
  --version            show the program's version and exit
)";
}

}  // namespace zr::sim
