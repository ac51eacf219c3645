// zr5920 diff: what differs between two data files, images or radios, one difference a line.
#include <QCoreApplication>
#include <iostream>
#include <optional>

#include "app/core/compare/DataSetDiff.h"
#include "app/core/compare/RadioSide.h"
#include "app/core/radio/DataFile.h"
#include "app/link/UnattendedSession.h"
#include "app/startup/LanguageTexts.h"
#include "cli/Command.h"
#include "cli/FileCommands.h"
#include "cli/LinkOptions.h"
#include "cli/ResourceFolder.h"
#include "common/platform/UserFolders.h"

namespace zr::cli {
namespace {

const char* kUsage =
    "diff A B [--band N] [--password P]   (A, B: FILE.dat, IMAGE.img or --port PORT)";

// A source that could not be read: distinct from "they differ" (1), so that a script never
// takes a missing file for a difference.
constexpr int ExitCannotCompare = 3;

struct Source {
    std::string Path;  // a file, or the port after --port
    bool IsPort = false;
    bool IsImage = false;
    RadioImage Image;
    RadioDataSet Set;
    std::string Label() const { return IsPort ? "radio on " + Path : Path; }
};

// A and B in their order, with the remaining options; false on a usage error.
bool ParseSources(const std::vector<std::string>& argv, std::vector<Source>& sources,
                  std::vector<std::string>& rest) {
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] == "--port") {
            if (i + 1 >= argv.size()) return false;
            sources.push_back(Source{argv[++i], true, false, {}, {}});
        } else if (argv[i].rfind("--", 0) == 0) {
            rest.push_back(argv[i]);
            if (i + 1 < argv.size()) rest.push_back(argv[++i]);
        } else {
            sources.push_back(Source{argv[i], false, false, {}, {}});
        }
    }
    return sources.size() == 2;
}

// Either a data file, checked as Open checks it, or a memory image, told apart by their sizes.
bool LoadFile(Source& source) {
    std::vector<std::uint8_t> bytes;
    if (const auto read = ReadWholeFile(Utf8Path(source.Path), bytes); !read) {
        std::cerr << FileErrorText(source.Path, read.Fault) << '\n';
        return false;
    }
    if (bytes.size() == RadioImage::Size) {
        source.IsImage = true;
        std::copy(bytes.begin(), bytes.end(), source.Image.bytes.begin());
        return true;
    }
    if (bytes.size() != DataFileSize) {
        std::cerr << source.Path << ": neither a data file (" << DataFileSize
                  << " bytes) nor a memory image (" << RadioImage::Size << " bytes), but "
                  << bytes.size() << " bytes\n";
        return false;
    }
    Workspace ws;
    const auto error = OpenDataFile(ws, Utf8Path(source.Path));
    if (error != DataFileError::None) {
        std::cerr << source.Path << ": " << DataFileErrorText(error) << '\n';
        return false;
    }
    source.Set = ws.Working;
    return true;
}

// The password as read and write take it: the option, the environment, or the terminal.
bool ReadRadio(Source& source, UnattendedOptions options) {
    options.Port = source.Path;
    Workspace ws = NewWorkspace(0);
    if (!RunUnattendedRead(ws, source.Image, options, std::cerr).Ok) return false;
    source.Set = ws.Working;
    return true;
}

// English texts from the programming application's language file in `resources`, found as
// export-epm finds it.
TextLookup EnglishTexts(const std::filesystem::path& resources) {
    ProgramSettings settings;
    settings.ProgramFolder = resources;
    settings.LanguageIndex = EnglishLanguage;
    settings.LanguageFile = std::string(EnglishLanguageFile);
    return [settings](int key) { return LanguageTexts(settings).LangText(key); };
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

int RunDiff(const std::vector<std::string>& argv) {
    std::vector<Source> sources;
    std::vector<std::string> rest;
    if (!ParseSources(argv, sources, rest)) return Usage(kUsage);
    Args args(rest, {"--band", "--password"});
    if (!args.Problem({}).empty() || !args.Positional().empty()) return Usage(kUsage);
    int band = 0, exitCode = 0;
    bool bandGiven = false;
    if (!BandOption(args, band, bandGiven, kUsage, exitCode)) return exitCode;
    // Without the texts every line would show language keys: nothing is compared (and no radio
    // read) rather than print those, and the status is not "different".
    const std::filesystem::path programFolder = ProgramFolder();
    const auto resources = FindResourceFolder(programFolder);
    if (!resources) {
        std::cerr << MissingResourcesMessage(programFolder) << '\n';
        return ExitCannotCompare;
    }
    UnattendedOptions link;
    ReadPasswordOption(args, link);

    for (auto& s : sources) {
        if (!s.IsPort && !LoadFile(s)) return ExitCannotCompare;
    }
    for (auto& s : sources) {
        if (s.IsPort && !ReadRadio(s, link)) {
            std::cerr << s.Label() << ": the radio could not be read\n";
            return ExitCannotCompare;
        }
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        auto& s = sources[i];
        if (!s.IsImage) continue;
        const auto& other = sources[1 - i];
        // An image holds no band: the band given, else the other side's.
        s.Set = DataSetFromImage(s.Image, bandGiven       ? band
                                          : other.IsImage ? 0
                                                          : other.Set.Data.BandIndex);
    }

    CompareOptions options;
    for (const auto& s : sources) options.ImageOnly |= s.IsPort || s.IsImage;
    const auto diffs =
        CompareDataSets(sources[0].Set, sources[1].Set, options, EnglishTexts(*resources));
    for (const auto& d : diffs) {
        std::cout << d.Where << ", " << d.Field << ": " << Quoted(d.A) << " | " << Quoted(d.B)
                  << '\n';
    }
    return diffs.empty() ? ExitOk : ExitFailed;
}

Registration reg({"diff", kUsage,
                  "Show what differs between A and B, each a data file, a 12960-byte memory "
                  "image (decoded onto a new data set of band N, else of the other side's band) "
                  "or the radio on PORT (read, kept only as the usual backup). One line each: "
                  "where, field: \"A\" | \"B\". Exit 0 equal, 1 different, 2 usage error, "
                  "3 a side (or the language texts) could not be read.",
                  RunDiff});

}  // namespace
}  // namespace zr::cli
