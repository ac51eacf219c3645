#include "support/RunCli.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zr::clitest {
namespace fs = std::filesystem;

fs::path Zr5920Path() {
    const char* binary = std::getenv("ZR_BINARY_DIR");
    if (!binary) throw std::runtime_error("ZR_BINARY_DIR is not set");
    return fs::path(binary) / "cli" / ProgramFileName("zr5920");
}

CliRun RunProgram(const fs::path& program, const std::vector<std::string>& args,
                  const fs::path& folder) {
    const fs::path out = folder.parent_path() / (folder.filename().string() + ".out");
    const fs::path err = folder.parent_path() / (folder.filename().string() + ".err");

    // Through files rather than pipes, so a program that writes much never blocks on a full pipe.
    QProcess process;
    QStringList arguments;
    for (const auto& a : args) arguments << QString::fromStdString(a);
    process.setWorkingDirectory(QString::fromStdU16String(folder.u16string()));
    process.setStandardOutputFile(QString::fromStdU16String(out.u16string()));
    process.setStandardErrorFile(QString::fromStdU16String(err.u16string()));
    process.start(QString::fromStdU16String(program.u16string()), arguments);
    if (!process.waitForStarted(-1)) throw std::runtime_error("cannot start " + program.string());
    process.waitForFinished(-1);

    CliRun run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = ReadFile(out.string());
    run.Err = ReadFile(err.string());
    fs::remove(out);
    fs::remove(err);
    return run;
}

ScratchFolder::ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    path_ = fs::temp_directory_path() / ("zr_cli_" + pid + "_" + name);
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() { fs::remove_all(path_); }

std::vector<std::string> ScratchFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zr::clitest
