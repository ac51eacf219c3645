#include "cli/CliApplication.h"

#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "cli/Command.h"

namespace zr::cli {
namespace {

// The GUI side of Qt notes things about the desktop session (no runtime folder, no input
// methods) that mean nothing to a command that only writes a file; errors still show.
void DropNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const Command& command : Registry()) {
        if (command.Name != name || !command.DrawsText) continue;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(DropNotices);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace zr::cli
