// radio-sim for the window tests.
#include "support/SimRadio.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>

namespace zr::test {
namespace {

// Far beyond any start; reaching it means radio-sim hung.
constexpr int SafetyLimitMs = 60'000;

}  // namespace

SimRadio::SimRadio(const QString& folder, const RadioImage& memory, const QStringList& options) {
    memoryFile_ = folder + "/radio.img";
    QFile file(memoryFile_);
    // When the file cannot be opened, no image is written.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(memory.bytes.data()), qint64(memory.bytes.size()));
    }
    file.close();
    const QString program = qEnvironmentVariable("ZR_BINARY_DIR") + "/tools/radio-sim/radio-sim";
    process_.setProgram(program);
    // "--baud 0" is what the header calls unpaced, and the caller's options follow the fixed ones.
    process_.setArguments(QStringList{"--baud", "0", "--memory", memoryFile_} + options);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();

    QByteArray out;
    QDeadlineTimer limit(SafetyLimitMs);
    // Reads until the "pty: " line is complete, radio-sim exits, or the limit passes; Started then
    // tells which of these happened.
    while (!limit.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(int(limit.remainingTime()));
        out += process_.readAllStandardOutput();
        const int at = out.indexOf("pty: ");
        const int end = at >= 0 ? out.indexOf('\n', at) : -1;
        // `end` is -1 until a newline follows the marker, so a half-received line waits for more
        // output.
        if (end > at) {
            // The 5 skips "pty: " itself, so the text up to the newline is the terminal's path.
            pty_ = QString::fromUtf8(out.mid(at + 5, end - at - 5)).trimmed();
            break;
        }
    }
    const QString map = folder + "/ports.ini";
    QFile mapFile(map);
    if (mapFile.open(QIODevice::WriteOnly))
        mapFile.write(QString("COM%1 = %2\n").arg(SimPortNumber).arg(pty_).toUtf8());
    qputenv("ZR5920_PORT_MAP", map.toUtf8());
}

SimRadio::~SimRadio() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        // Waits up to the same limit after the request to stop, then kills the process.
        if (!process_.waitForFinished(SafetyLimitMs)) process_.kill();
    }
}

RadioImage SimRadio::Memory() const {
    RadioImage image;
    QFile file(memoryFile_);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // Copies no more than the image holds; a shorter or missing file leaves the rest of
        // `image` as constructed.
        std::copy_n(bytes.constData(),
                    std::min<qsizetype>(bytes.size(), qsizetype(image.bytes.size())),
                    reinterpret_cast<char*>(image.bytes.data()));
    }
    return image;
}

}  // namespace zr::test
