// The few texts held in the program itself in both languages rather than in the language
// files: progress captions, transfer questions, identity errors, file questions, the
// band-change warning and two button captions. Chosen by `LanguageIndex` (2 = Chinese,
// anything else English). Line breaks inside a text are CR LF.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

enum class BuiltIn {
    ProgressReadTitle,
    ProgressWriteTitle,
    ProgressReadResetTitle,
    ProgressWriteResetTitle,
    ProgressLabel,
    ReadConfirmation,
    WriteConfirmation,
    WrongModel,
    WrongVersion,
    WrongBand,
    NewDataReset,
    FileError,
    OverwriteQuestion,
    UnsavedChangesQuestion,
    DataFileType,
    BandChangeQuestion,
    BandChangeTitle,
    CloseButton,
    HelpButton,
};

std::string_view BuiltInText(BuiltIn which, std::int16_t languageIndex);

// Language keys from 10001 up are built in: 10221 is the (hidden) roger-beep menu entry,
// every other such key is empty.
inline constexpr int FirstBuiltInKey = 10001;
inline constexpr int RogerBeepKey = 10221;
std::string_view BuiltInKeyText(int key, std::int16_t languageIndex);

}  // namespace zr
