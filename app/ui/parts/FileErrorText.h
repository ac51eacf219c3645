// The message of a file that could not be read or written: "file error." and why.
#pragma once

#include <string>

#include "app/core/base/WholeFile.h"
#include "app/ui/shell/AppContext.h"

namespace zr {

// "file error.", on a second line the reason in the current language (when known), and on
// the last line the file's path, so the user knows which file it was.
std::string FileErrorMessage(const AppContext& app, FileFault reason, const std::string& path);
// The same with a reason of the caller's own (a file that was read but holds no list).
std::string FileErrorMessage(const AppContext& app, const std::string& reason,
                             const std::string& path);

}  // namespace zr
