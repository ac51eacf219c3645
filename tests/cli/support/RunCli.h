// Runs the built zr5920 as a child process in a scratch folder and collects what it said.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zr::clitest {

struct CliRun {
    int Status = -1;  // exit status; -1 when it did not exit normally
    std::string Out;
    std::string Err;
};

// The file name of program `name` on this system.
inline std::string ProgramFileName(const std::string& name) {
#ifdef _WIN32
    return name + ".exe";
#else
    return name;
#endif
}

// The built program: ${ZR_BINARY_DIR}/cli/zr5920.
std::filesystem::path Zr5920Path();

// `program` (by default the built zr5920) with `args`, working folder `folder`.
CliRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& folder);
inline CliRun RunZr5920(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    return RunProgram(Zr5920Path(), args, folder);
}

// A fresh folder per test under the system's temporary folder, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> Names() const;  // sorted names of what the folder holds

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace zr::clitest
