// The Qt application object zr5920 runs with: a plain one, or for a command that lays out
// text a GUI one on the offscreen platform, which has the fonts and needs no display.
#pragma once

#include <QCoreApplication>
#include <memory>

namespace zr::cli {

// By the command named first on the line.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv);

}  // namespace zr::cli
