// What the channel grid shows: header texts, row labels, the texts of a channel's row, the
// column widths and colours. Rows and columns are numbered as the user sees them: row 0 is
// the header row, rows 1..203 are channels 1..200, "VFO1", "VFO2" and "TRF"; column 0 holds
// the row labels, columns 1..10 the channel's values, column 11 is an empty filler.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

#include "app/core/channels/ChannelRecord.h"
#include "app/core/base/TextLookup.h"

namespace zr {

inline constexpr int GridRowCount = 204;
inline constexpr int GridColumnCount = 12;
inline constexpr int GridDataColumns = 10;  // columns 1..10
inline constexpr int GridHeaderRowTwips = 500;

// Widths of columns 0..10 in twips; column 4 (step) is hidden.
inline constexpr std::array<int, 11> GridColumnTwips = {600, 1000, 1000, 800,  0,   1500,
                                                        800, 1200, 1400, 1400, 1400};

inline const QColor GridHeaderTextColor{0, 0, 155};
inline const QColor GridRowLabelColor{0, 0, 255};
inline const QColor GridEvenRowBackground{250, 250, 240};

// Header of a column 0..11; the two-line headers of the tone columns break with "\n".
QString GridHeaderText(int column, const TextLookup& texts);

// "1".."200", "VFO1", "VFO2", "TRF"; "" outside 1..203.
QString GridRowLabel(int row);

// Columns 1..10 (index 0..9) of a channel's row. The name's bytes are shown in the code page
// of `languageIndex`.
QStringList ChannelRowTexts(const ChannelRecord& record, const TextLookup& texts,
                            int languageIndex);

// Whether a record is shown, and on which row: its Number, when it is in use and 1..203.
bool ShowsOnGrid(const ChannelRecord& record);

// Even rows from 2 get the light background in columns 1..10.
bool HasEvenRowBackground(int row, int column);

}  // namespace zr
