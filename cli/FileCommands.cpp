/*
 * Implements the helpers that the zr5920 file commands share. They open a data file and print why
 * it failed, build file-error messages that name their file, and check output paths against each
 * other and against the run's inputs before anything is written. They also remove a failed run's
 * outputs, read an image only when it has exactly RadioImage::Size bytes, write an image through
 * WriteFileAtomically, and parse --band. The functions keep no shared state. Problems either go to
 * standard error or come back to the caller as text or a flag, so each command chooses its own
 * exit status.
 */
#include "cli/FileCommands.h"

#include <filesystem>
#include <iostream>

#include "app/core/radio/Band.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "cli/Command.h"

namespace zr::cli {

bool OpenWithChecks(Workspace& ws, const std::string& path) {
    FileFault reason = FileFault::None;
    auto error = OpenDataFile(ws, Utf8Path(path), &reason);
    if (error == DataFileError::None) return true;
    // A file-level failure gets the text that carries the FileFault reason. Any other open error
    // is the application's DataFileErrorText, prefixed with the path.
    std::cerr << (error == DataFileError::FileError ? FileErrorText(path, reason)
                                                    : path + ": " + DataFileErrorText(error))
              << '\n';
    return false;
}

std::string FileErrorText(const std::string& path, FileFault reason) {
    const std::string text = path + ": " + DataFileErrorText(DataFileError::FileError);
    // With no known reason the message ends at the generic file-error text. Otherwise the
    // FileFaultReason is appended after a space.
    return reason == FileFault::None ? text : text + " " + FileFaultReason(reason);
}

std::string OutputsProblem(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs) {
    // The error_code overloads report a path that cannot be inspected instead of throwing. Such an
    // output is then not taken for a folder.
    std::error_code error;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (std::filesystem::is_directory(Utf8Path(outputs[i]), error)) {
            return outputs[i] + ": " + FileFaultReason(FileFault::Folder);
        }
        // Each output is compared with every input, so in decode an OUT.dat naming either IN.img
        // or BASE.dat is refused.
        for (const auto& input : inputs) {
            if (SameFile(Utf8Path(outputs[i]), Utf8Path(input))) {
                return outputs[i] + " names the input " + input +
                       ", which would be overwritten: give the output another name.";
            }
        }
        // Each pair of outputs is compared only once. For three outputs that is 0–1, 0–2 and 1–2.
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (SameFile(Utf8Path(outputs[i]), Utf8Path(outputs[j]))) {
                return outputs[i] + " and " + outputs[j] + " name the same file.";
            }
        }
    }
    return {};
}

void RemoveOutputs(const std::vector<std::string>& written) {
    std::error_code error;
    // Removal errors are ignored, including a path that was never written.
    for (const auto& path : written) std::filesystem::remove(Utf8Path(path), error);
}

Workspace NewWorkspace(int band) {
    Workspace ws;
    // The band is selected before NewDataSet, so the new data set is created for that band.
    ws.Band.Select(band);
    NewDataSet(ws, {});
    return ws;
}

bool ReadImageFile(const std::string& path, RadioImage& image, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // One byte past an image is enough to tell a wrong file; more is never read.
    const auto read = ReadWholeFile(Utf8Path(path), bytes, RadioImage::Size);
    // TooLarge is expected for an oversized file and becomes the size message below. Every other
    // fault is a read failure.
    if (!read && read.Fault != FileFault::TooLarge) {
        error = FileErrorText(path, read.Fault);
        return false;
    }
    if (!read || bytes.size() != RadioImage::Size) {
        error = path + ": an image has " + std::to_string(RadioImage::Size) +
                " bytes, this file has " + (read ? std::to_string(bytes.size()) : "more");
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
    return true;
}

FileOutcome WriteImageFile(const std::string& path, const RadioImage& image, FileAccess access) {
    return WriteFileAtomically(Utf8Path(path), image.bytes, access);
}

bool BandOption(const Args& args, int& band, bool& given, const std::string& usage, int& exitCode) {
    bool ok = true;
    // given is true whenever --band appeared. Its value must then parse and lie between 0 and
    // BandCount - 1, or the usage error is printed and exitCode set.
    given = args.IntValue("--band", band, ok);
    if (given && (!ok || band < 0 || band >= BandCount)) {
        exitCode = Usage(usage + "\n--band takes 0, 1 or 2");
        return false;
    }
    return true;
}

}  // namespace zr::cli
