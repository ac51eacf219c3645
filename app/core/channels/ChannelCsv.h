// Channel lists as comma-separated text, in the column set that spreadsheets and the most
// widely used radio-programming suites exchange:
//
//   Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,
//   RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
//
// Location is the memory channel 1..200 (the VFOs and the special channel are no rows).
// Frequency and Offset are MHz with six decimals. Duplex "" (simplex), "+"/"-" (Offset is
// the offset), "split" (Offset is the transmit frequency), "off" (transmit prohibited).
// Tone "" none, "Tone" transmit CTCSS rToneFreq, "TSQL" CTCSS cToneFreq both ways, "DTCS"
// DCS DtcsCode both ways, "Cross" as CrossMode says ("Tone->Tone", "Tone->DTCS",
// "DTCS->Tone", "DTCS->DTCS", "->Tone", "->DTCS", "DTCS->"; transmit before the arrow, which
// takes rToneFreq or DtcsCode, receive after it, which takes cToneFreq or RxDtcsCode).
// DtcsPolarity: transmit then receive, N normal, R inverted. Mode "NFM" 12.5 kHz, "20KHz",
// "FM" 25 kHz. Skip "S" leaves the channel out of the scan. Power "High", "Middle", "Low".
//
// What the radio lacks and what the columns lack:
// - Written: every tone column holds the channel's stored value even when its tone type is
//   not in use (the radio keeps those too), so a list read back restores them. Comment,
//   URCALL, RPT1CALL, RPT2CALL and DVCODE are written empty: the radio has no such fields.
// - Read: Comment and the digital-voice columns are ignored. A row makes its channel afresh:
//   a column the file does not have, an unused tone column that holds no valid tone, and the
//   members no column carries (busy lock, squelch, signalling, PTT-ID, reverse, the two
//   switches) take a new channel's defaults, never what the channel at that location held,
//   so the same list gives the same channels whatever file it goes into. The plan names the
//   columns the file lacks. A user-defined tone (a tone off the standard table, within
//   50.0..260.0 Hz) is kept as the channel's one user-defined tone; a tone outside that range
//   is refused, as a frequency outside the band is.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/base/WholeFile.h"
#include "app/core/channels/ChannelRecord.h"
#include "app/core/channels/CsvText.h"
#include "app/core/radio/Band.h"
#include "app/core/radio/RadioDataSet.h"

namespace zr {

enum class CsvColumn {
    Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,
    DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, URCALL, RPT1CALL,
    RPT2CALL, DVCODE,
};
inline constexpr int CsvColumnCount = 21;
inline constexpr std::array<std::string_view, CsvColumnCount> CsvColumnNames = {
    "Location", "Name",       "Frequency", "Duplex", "Offset",   "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",      "Power",     "Comment",   "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

inline constexpr std::array<std::string_view, 3> CsvPowerNames = {"High", "Middle", "Low"};
inline constexpr std::array<std::string_view, 3> CsvModeNames = {"NFM", "20KHz", "FM"};
// The tuning steps in kHz, as Step indexes them.
inline constexpr std::array<std::string_view, 9> CsvStepTexts = {
    "2.50", "5.00", "6.25", "10.00", "12.50", "20.00", "25.00", "30.00", "50.00"};

// ---- export ----------------------------------------------------------------------------------

// One channel's fields in column order.
std::vector<std::string> ChannelCsvFields(const ChannelRecord& record);
// The header and one row for every used memory channel, by ascending location.
std::string ExportChannelsCsv(const RadioDataSet& set);
// The same list written to a file through the data files' crash-safe save; false when the
// file could not be written, the old one then left as it was.
FileOutcome WriteChannelsCsv(const RadioDataSet& set, const std::filesystem::path& path);

// ---- import ----------------------------------------------------------------------------------

enum class CsvRowOutcome { Imported, Adjusted, Refused, Skipped };

// Why a row was adjusted, refused or skipped. Values are the file's texts or what was kept.
enum class CsvReasonKind {
    // adjusted
    NameChanged,     // Value: the file's name, Kept: the stored one
    FrequencyCut,    // Column, Value; Kept: the stored MHz
    UserTone,        // Column, Value; Kept: the user-defined tone stored
    StepNotOffered,  // Value; Kept: the step kept (kHz)
    PowerUnknown,    // Value; Kept: the power kept
    PriorityScan,    // Skip "P": scanned, the radio has no priority channel here
    // refused
    NotANumber,    // Column, Value
    UnknownValue,  // Column, Value
    NoFrequency,
    RxOutOfBand,        // Value; Kept: the band's ranges
    TxOutOfBand,        // Value: the transmit MHz; Kept: the band's ranges
    OffsetTooLarge,     // Value
    BadDcsCode,         // Column, Value
    ToneOutOfRange,     // Column, Value: a tone outside 50.0..260.0 Hz
    TwoUserTones,       // Value: one tone, Kept: the other
    DuplicateLocation,  // Value: the line that gave the location first
    TableFull,
    // skipped
    NotAMemoryChannel,  // Value: the location
};

struct CsvReason {
    CsvReasonKind Kind;
    std::string Column;
    std::string Value;
    std::string Kept;
};

struct CsvImportRow {
    int Line = 0;
    std::string LocationText;  // as the file has it
    int Location = 0;          // 0 when it is no number
    std::string Name;          // the name stored, or the file's name when the row is refused
    CsvRowOutcome Outcome = CsvRowOutcome::Imported;
    std::vector<CsvReason> Reasons;
    ChannelRecord Record;  // what the channel becomes (imported and adjusted rows)
};

// Why a file is no list the importer can read.
enum class CsvListProblem {
    None,
    NoHeader,
    NoLocationColumn,
    OpenQuote,
    Utf16WithoutMark,
    BrokenUtf16
};

struct CsvImportPlan {
    bool Readable = false;
    std::string Error;  // why the file cannot be read
    CsvListProblem Problem = CsvListProblem::None;
    int ProblemLine = 0;  // the line it shows on, for the header and an open quote
    std::vector<CsvImportRow> Rows;
    // The columns a row could carry that the file has not: their fields take a new channel's
    // values.
    std::vector<std::string> MissingColumns;

    int Count(CsvRowOutcome outcome) const;
    // Rows that change the channel table: imported and adjusted.
    int Importable() const { return Count(CsvRowOutcome::Imported) + Count(CsvRowOutcome::Adjusted); }
};

// Checks every row of a list (the file's bytes: UTF-8, or UTF-16 with its byte-order mark)
// against the working set and the current band, changing nothing. With `replace` the memory
// channels are to be emptied first, which frees their slots.
CsvImportPlan PlanChannelImport(std::string_view csvText, const RadioDataSet& set,
                                const BandSlots& bands, bool replace);

// Where the rows of a list go. `Replace` as above. `FirstLocation` 0: each row to the location
// its Location column names; otherwise row k to FirstLocation + k, whatever the row says,
// which is how rows pasted at a grid row land (the list then needs no Location column).
struct CsvPlacement {
    bool Replace = false;
    int FirstLocation = 0;
};

// The same checks over rows already split into fields, below a header that names their
// columns (the header's line is what a missing column is reported against).
CsvImportPlan PlanChannelRows(const CsvRow& header, const std::vector<CsvRow>& rows,
                              const RadioDataSet& set, const BandSlots& bands,
                              CsvPlacement placement);

// Whether a row of fields is a list's header rather than a channel: it names the Frequency
// column (in any letter case), which no channel's row can hold there.
bool IsChannelListHeader(const std::vector<std::string>& fields);

// Stores the imported and adjusted rows of a plan made for this set: a location in use is
// overwritten in its slot, a new one appended. With `replace` every memory channel is removed
// first. The function settings' memory channel selections are repaired afterwards, as after
// the channel edit dialog.
void ApplyChannelImport(RadioDataSet& set, const CsvImportPlan& plan, bool replace);

}  // namespace zr
