// The texts a session shows: language-file texts by key and the built-in two-language ones.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/core/base/TextLookup.h"
#include "app/startup/BuiltInTexts.h"

namespace zr {

// Language keys of section "OTHER" (and "MSG" for the save question).
namespace linktext {
inline constexpr int PortFailure = 2002;
inline constexpr int CommunicationError = 2003;
inline constexpr int ReadDone = 2004;
inline constexpr int WriteDone = 2005;
inline constexpr int ReadFailed = 2006;
inline constexpr int WriteFailed = 2007;
inline constexpr int EmbeddedFailed = 2008;
inline constexpr int PasswordCaption = 3100;
inline constexpr int PasswordLabel = 3101;
inline constexpr int VerifyCaption = 8500;
inline constexpr int PartlyWritten = 8501;
inline constexpr int VerifyDiffers = 8502;
inline constexpr int LastReadBackup = 8503;
inline constexpr int BackupsFolder = 8504;
inline constexpr int BackupKept = 8505;
inline constexpr int NoBackupYet = 8752;
inline constexpr int PasswordNotTheRadios = 8753;
inline constexpr int PasswordNotEntered = 8754;
inline constexpr std::string_view SaveBeforeRead = "9001";
}  // namespace linktext

// Lookups, not copies: a session object lives for the whole run and speaks whatever language
// is current when it shows a text.
struct SessionTexts {
    TextLookup Other;                                  // section "OTHER"
    std::function<std::string(std::string_view)> Msg;  // section "MSG"
    std::function<std::int16_t()> LanguageIndex;       // English when not given

    std::string Text(int key) const { return Other ? Other(key) : std::string(); }
    std::string MsgText(std::string_view key) const { return Msg ? Msg(key) : std::string(); }
    std::string BuiltIn(zr::BuiltIn which) const {
        return std::string(BuiltInText(which, LanguageIndex ? LanguageIndex() : 1));
    }
};

}  // namespace zr
