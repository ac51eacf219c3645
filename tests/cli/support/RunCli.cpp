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
    // QProcess drains both pipes while it waits, so a program that writes much never blocks.
    QProcess process;
    QStringList arguments;
    for (const auto& a : args) arguments << QString::fromStdString(a);
    process.setWorkingDirectory(QString::fromStdU16String(folder.u16string()));
    // Nothing to read, as for a script: a question the program asks meets the end of input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromStdU16String(program.u16string()), arguments);
    if (!process.waitForStarted(-1)) {
        throw std::runtime_error("cannot start " + program.string() + " in " + folder.string() +
                                 ": " + process.errorString().toStdString());
    }
    process.waitForFinished(-1);

    CliRun run;
    run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QByteArray out = process.readAllStandardOutput(), err = process.readAllStandardError();
#ifdef _WIN32
    // A Windows console program's text lines end in CR LF; zr5920 writes text only.
    out.replace("\r\n", "\n");
    err.replace("\r\n", "\n");
#endif
    run.Out = out.toStdString();
    run.Err = err.toStdString();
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

ScratchFolder::~ScratchFolder() {
    // Under Wine the console host of a program that just ended may still have this as its
    // working folder for a moment; what is left then is an empty folder in a throwaway prefix.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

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
