/*
 * Turns the rows of a series into a CSV log. Each row's time, serial number, model, band, IDs,
 * verified flag and result become cells that CsvCell escapes, one line per row. AppendSeriesLog
 * reads the existing log, adds the header only to an empty or missing file, and writes the whole
 * file back through WriteFileAtomically. AlreadyWrittenInSeries searches the rows for a radio that
 * was already written, by its serial number.
 */
#include "app/core/fleet/SeriesLog.h"

#include <algorithm>
#include <cstdio>

namespace zr {
namespace {

// A cell a spreadsheet would run as a formula is kept text; the serial number and model come
// from the radio, so they are not trusted.
std::string CsvCell(std::string text) {
    // A leading apostrophe makes a cell such as "=1+2" read as "'=1+2".
    if (!text.empty() && std::string_view("=+-@").find(text[0]) != std::string_view::npos) {
        text.insert(0, 1, '\'');
    }
    // A cell without a comma, quote or line break stays unquoted. Otherwise each quote is doubled
    // inside quotes, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

bool AlreadyWrittenInSeries(const std::vector<SeriesRow>& rows, const std::string& serial) {
    if (serial.empty()) return false;
    // Only written rows count, so a radio whose earlier attempt failed may be tried again.
    return std::any_of(rows.begin(), rows.end(), [&](const SeriesRow& row) {
        return row.Ok() && row.SerialNumber == serial;
    });
}

std::string SeriesTimeText(std::time_t time) {
    std::tm parts{};
#ifdef _WIN32
    gmtime_s(&parts, &time);
#else
    gmtime_r(&time, &parts);
#endif
    // Holds the 19 characters of the time text plus its NUL.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

std::string SeriesFaultText(SeriesFault fault) {
    switch (fault) {
        case SeriesFault::None:
            return {};
        case SeriesFault::NoAnswer:
            return "the radio stopped answering";
        case SeriesFault::WrongModel:
            return "another model";
        case SeriesFault::WrongVersion:
            return "another version";
        case SeriesFault::WrongBand:
            return "another band";
        case SeriesFault::PasswordRefused:
            return "programming password refused";
        case SeriesFault::VerifyMismatch:
            return "reading back found blocks that differ";
    }
    // Reached only for a value that matches none of the enumerators.
    return {};
}

std::string SeriesResultText(const SeriesRow& row) {
    std::string text;
    switch (row.Result) {
        // A written radio has no fault to add. The other results get one after a colon, for
        // example "failed: another band".
        case RadioResult::Written:
            return "written";
        case RadioResult::Failed:
            text = "failed";
            break;
        case RadioResult::AlreadyWritten:
            text = "already written";
            break;
        case RadioResult::Stopped:
            text = "stopped";
            break;
    }
    const auto fault = SeriesFaultText(row.Fault);
    return fault.empty() ? text : text + ": " + fault;
}

std::string SeriesLogHeader() {
    return "time,serial number,model,band,dtmf id,5tone id,verified,result\n";
}

std::string SeriesLogLine(const SeriesRow& row) {
    // Band is counted from 0 but shown from 1, so band 0 is logged as "1". An unidentified radio,
    // with band -1, gets an empty cell.
    const std::string band = row.Band < 0 ? std::string() : std::to_string(row.Band + 1);
    const std::vector<std::string> cells = {SeriesTimeText(row.Time),
                                            row.SerialNumber,
                                            row.Model,
                                            band,
                                            row.DtmfId,
                                            row.FiveToneId,
                                            row.Verified ? "yes" : "no",
                                            SeriesResultText(row)};
    std::string line;
    // A comma goes before each cell but the first.
    for (const auto& cell : cells) line += (line.empty() ? "" : ",") + CsvCell(cell);
    return line + '\n';
}

FileOutcome AppendSeriesLog(const std::filesystem::path& path, const std::vector<SeriesRow>& rows) {
    std::vector<std::uint8_t> bytes;
    auto read = ReadWholeFile(path, bytes);
    // A missing log is treated as empty. Any other read fault is returned, and nothing is written.
    if (!read.Ok() && read.Fault != FileFault::Missing) return read;
    std::string more;
    // An existing but empty file also gets the header.
    if (bytes.empty()) more = SeriesLogHeader();
    // A log whose last line was cut short still gets each row on a line of its own.
    if (!bytes.empty() && bytes.back() != '\n') more = "\n";
    for (const auto& row : rows) more += SeriesLogLine(row);
    bytes.insert(bytes.end(), more.begin(), more.end());
    // The old contents plus the new lines are written out as one whole file.
    return WriteFileAtomically(path, bytes);
}

}  // namespace zr
