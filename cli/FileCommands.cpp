#include "cli/FileCommands.h"

#include <iostream>

#include "app/core/radio/Band.h"
#include "app/core/radio/DataFile.h"
#include "app/core/radio/Defaults.h"
#include "cli/Command.h"

namespace zr::cli {

bool OpenWithChecks(Workspace& ws, const std::string& path) {
    auto error = OpenDataFile(ws, path);
    if (error == DataFileError::None) return true;
    std::cerr << DataFileErrorText(error) << '\n';
    return false;
}

Workspace NewWorkspace(int band) {
    Workspace ws;
    ws.Band.Select(band);
    NewDataSet(ws, {});
    return ws;
}

bool ReadImageFile(const std::string& path, RadioImage& image, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) {
        error = "file error.";
        return false;
    }
    if (bytes.size() != RadioImage::Size) {
        error = path + ": an image has " + std::to_string(RadioImage::Size) + " bytes, this file has " +
                std::to_string(bytes.size());
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
    return true;
}

bool WriteImageFile(const std::string& path, const RadioImage& image) {
    return WriteFileAtomically(path, image.bytes);
}

bool BandOption(const Args& args, int& band, bool& given, const std::string& usage, int& exitCode) {
    bool ok = true;
    given = args.IntValue("--band", band, ok);
    if (given && (!ok || band < 0 || band >= BandCount)) {
        exitCode = Usage(usage + "\n--band takes 0, 1 or 2");
        return false;
    }
    return true;
}

}  // namespace zr::cli
