// Language keys of the texts the comparison and its window show (section "OTHER").
#pragma once

namespace zr::comparetext {

// Keys of the language file's "OTHER" section; the numbers must match that file.
inline constexpr int MenuCompareWithRadio = 8600;
inline constexpr int WindowCaption = 8601;
inline constexpr int ColumnWhere = 8602;
inline constexpr int ColumnField = 8603;
inline constexpr int ColumnInWindow = 8604;
inline constexpr int ColumnRadio = 8605;
inline constexpr int NoDifferences = 8606;
inline constexpr int FunctionSettings = 8607;
inline constexpr int Keys = 8608;
inline constexpr int Dtmf = 8609;
inline constexpr int FiveTone = 8610;
inline constexpr int TwoTone = 8611;
inline constexpr int ContactBook = 8612;
inline constexpr int Radio = 8613;
inline constexpr int Model = 8614;
inline constexpr int Band = 8615;
// Channel starts the row label before the number; Used and NotUsed are the two values shown under
// InUse.
inline constexpr int Channel = 8616;
inline constexpr int InUse = 8617;
inline constexpr int Used = 8618;
inline constexpr int NotUsed = 8619;
// Absent stands for a contact name the other book lacks.
inline constexpr int Absent = 8620;
inline constexpr int DifferenceCount = 8622;
inline constexpr int Scan = 8623;
inline constexpr int Alert = 8624;
inline constexpr int RogerBeep = 8625;

}  // namespace zr::comparetext
