// Shared steps of the file commands: opening a data file with every check, writing outputs
// so that a failure leaves nothing behind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"
#include "app/core/radio/RadioImage.h"
#include "app/core/radio/Workspace.h"

namespace zr::cli {

// Opens `path` into `ws` with the checks of the programming application; on failure prints
// the application's message and returns false.
bool OpenWithChecks(Workspace& ws, const std::string& path);

// A workspace holding what New creates for `band` when there are no initial files.
Workspace NewWorkspace(int band);

bool ReadImageFile(const std::string& path, RadioImage& image, std::string& error);
FileOutcome WriteImageFile(const std::string& path, const RadioImage& image,
                           FileAccess access = FileAccess::Shared);

// "PATH: file error." and the reason, as a message line: every file error names its file.
std::string FileErrorText(const std::string& path, FileFault reason);

// Empty when the outputs of one run can be written; otherwise why not: an output that names
// a folder, two outputs that name the same file (one would overwrite the other), or an
// output that names one of the run's inputs (which would be lost for good).
std::string OutputsProblem(const std::vector<std::string>& outputs,
                           const std::vector<std::string>& inputs = {});
// Removes what a failed run wrote, so that it leaves no output behind.
void RemoveOutputs(const std::vector<std::string>& written);

// Parses "--band N"; prints the usage error itself.
bool BandOption(const class Args& args, int& band, bool& given, const std::string& usage,
                int& exitCode);

}  // namespace zr::cli
