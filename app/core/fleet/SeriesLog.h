// What a series of radios leaves behind: one row per radio (when, which radio, the IDs it
// got, how it went), the rule that one radio is written once per series, and the CSV log
// those rows are appended to.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/core/base/WholeFile.h"

namespace zr {

enum class RadioResult { Written, Failed, AlreadyWritten, Stopped };

// Why a radio was not written.
enum class SeriesFault {
    None,
    NoAnswer,  // the radio stopped answering (taken off the cable, or the line failed)
    WrongModel,
    WrongVersion,
    WrongBand,  // the data set is for another band
    PasswordRefused,
    VerifyMismatch,  // written, but reading back found blocks that differ
};

struct SeriesRow {
    int Number = 0;  // the radio's place on the cable, 1 for the first
    std::time_t Time = 0;
    std::string SerialNumber;
    std::string Model;
    int Band = -1;  // -1 when the radio was never identified
    std::string DtmfId;
    std::string FiveToneId;
    bool Verified = false;
    RadioResult Result = RadioResult::Failed;
    SeriesFault Fault = SeriesFault::None;

    bool Ok() const { return Result == RadioResult::Written; }
};

// Serial numbers that tell radios apart: an empty one does not, so it never counts as the
// same radio.
bool AlreadyWrittenInSeries(const std::vector<SeriesRow>& rows, const std::string& serial);

// "2026-12-13 07:50:02" in UTC, so that logs of different machines sort together.
std::string SeriesTimeText(std::time_t time);
// The English wording of a fault, for the log and the command line.
std::string SeriesFaultText(SeriesFault fault);
// "written", "failed", "already written", "stopped", with the fault after a colon.
std::string SeriesResultText(const SeriesRow& row);

std::string SeriesLogHeader();
std::string SeriesLogLine(const SeriesRow& row);

// Appends the rows, one line each, writing the header first only when the file is new. The
// whole file is replaced safely, so a failure leaves the old log as it was.
FileOutcome AppendSeriesLog(const std::filesystem::path& path, const std::vector<SeriesRow>& rows);

}  // namespace zr
