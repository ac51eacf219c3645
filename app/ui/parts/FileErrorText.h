// The message of a file that could not be read or written: "file error." and why.
#pragma once

#include <string>

#include "app/core/base/WholeFile.h"
#include "app/ui/shell/AppContext.h"

namespace zr {

// "file error." and, on a second line, the reason in the current language.
std::string FileErrorMessage(const AppContext& app, FileFault reason);

}  // namespace zr
