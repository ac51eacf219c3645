// Terminal queries and an unechoed question, for POSIX systems and for the Windows console.
#include "cli/Terminal.h"

#include <QCoreApplication>
#include <iostream>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#else
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace zr::cli {

#ifdef _WIN32
// argc and argv go unused here; QCoreApplication::arguments() needs the application object, which
// main creates first, and index 0, the program, is skipped.
std::vector<std::string> CommandLineArguments(int, char**) {
    // Qt splits GetCommandLineW() as the C runtime splits argv.
    std::vector<std::string> args;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) args.push_back(all[i].toStdString());
    return args;
}

namespace {
// _isatty is true for every character device, the NUL device included; only a console
// answers GetConsoleMode.
bool IsConsole(DWORD which) {
    // Only a real console answers, so a redirected handle or the NUL device reads as no terminal.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}
}  // namespace

bool StdinIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }
bool StderrIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

std::optional<std::string> AskOnTerminalWithoutEcho(const std::string& prompt) {
    // The console is opened by name, so the prompt and answer bypass wherever standard input and
    // output are redirected.
    HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    // If only one of the two opened, that one is closed before giving up, so neither handle leaks.
    if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE) {
        if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
        if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
        return std::nullopt;
    }
    DWORD written = 0;
    WriteConsoleA(output, prompt.data(), static_cast<DWORD>(prompt.size()), &written, nullptr);
    DWORD saved = 0;
    // Echo is turned off only when the handle reports a console mode, and that saved mode is
    // restored after the read.
    const bool console = GetConsoleMode(input, &saved) != 0;
    if (console) SetConsoleMode(input, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    std::wstring wide;
    bool ended = false;
    for (;;) {
        wchar_t c = 0;
        DWORD got = 0;
        // One UTF-16 unit per call; a failed read or zero units ends the input.
        if (!ReadConsoleW(input, &c, 1, &got, nullptr) || got == 0) {
            ended = true;
            break;
        }
        // In line mode Enter arrives as \r\n: \r is dropped and \n ends the answer.
        if (c == L'\n') break;
        if (c != L'\r') wide += c;
    }
    if (console) SetConsoleMode(input, saved);
    // With echo off the Enter is not shown, so the line break is written here.
    WriteConsoleA(output, "\r\n", 2, &written, nullptr);
    CloseHandle(input);
    CloseHandle(output);
    // Input ended with nothing typed gives none; text typed before the end is still returned.
    if (ended && wide.empty()) return std::nullopt;
    // The first conversion measures the UTF-8 length and the second fills the string; an empty
    // answer converts to an empty string.
    std::string line(
        static_cast<std::size_t>(WideCharToMultiByte(
            CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), line.data(),
                        static_cast<int>(line.size()), nullptr, nullptr);
    return line;
}
#else
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    // argv[0], the program, is left out and each argument's bytes are kept unchanged.
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool StdinIsTerminal() { return isatty(STDIN_FILENO) != 0; }
bool StderrIsTerminal() { return isatty(STDERR_FILENO) != 0; }

std::optional<std::string> AskOnTerminalWithoutEcho(const std::string& prompt) {
    // /dev/tty is the controlling terminal even when every standard stream is redirected;
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return std::nullopt;
    termios saved{};
    const bool terminal = tcgetattr(tty, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;  // the user still sees the Enter
        // TCSAFLUSH first discards input typed ahead, so earlier keystrokes do not become part of
        // the answer; the same happens on restore.
        tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    [[maybe_unused]] const auto shown = ::write(tty, prompt.data(), prompt.size());
    std::string line;
    bool ended = false;
    for (;;) {
        char c = 0;
        // One byte at a time, so nothing after the newline is consumed; an error or end of input
        // (0) stops the loop.
        const auto got = ::read(tty, &c, 1);
        if (got <= 0) {
            ended = true;
            break;
        }
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    if (terminal) tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    // End of input with nothing typed gives none; a partial line typed before the end is returned.
    if (ended && line.empty()) return std::nullopt;
    return line;
}
#endif

}  // namespace zr::cli
