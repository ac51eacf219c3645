// The built-in two-language texts (see BuiltInTexts.h).
#include "app/startup/BuiltInTexts.h"

#include <array>

#include "app/startup/ProgramSettings.h"

namespace zr {

namespace {

// One built-in text in both languages, tagged with the enumerator it belongs to.
struct TextPair {
    BuiltIn Which;
    std::string_view English;
    std::string_view Chinese;
};

// In enum order; the static_assert below and the lookup check it.
constexpr std::array<TextPair, 19> Table{{
    {BuiltIn::ProgressReadTitle, "Read data from radio", "从对讲机读取数据"},
    {BuiltIn::ProgressWriteTitle, "Write data to radio", "向对讲机写入数据"},
    {BuiltIn::ProgressReadResetTitle, "Read Reset data from radio", "从对讲机读取复位数据"},
    {BuiltIn::ProgressWriteResetTitle, "Write Reset data to radio", "向对讲机写入复位数据"},
    {BuiltIn::ProgressLabel, "Completion percentage:", "完成进度:"},
    {BuiltIn::ReadConfirmation, "Read data from radio.\r\nDo you wish continue?",
     "从对讲机读取数据。\r\n是否继续？"},
    {BuiltIn::WriteConfirmation, "Write data to radio.\r\nDo you wish continue?",
     "向对讲机写入数据。\r\n是否继续？"},
    {BuiltIn::WrongModel, "Model type is wrong. Overwrite?", "机型类型错误。"},
    {BuiltIn::WrongVersion, "Version is wrong.", "版本错误。"},
    {BuiltIn::WrongBand, "Band Error!", "频段错误！"},
    {BuiltIn::NewDataReset, "All data will be reset.", "所有数据将被重置。"},
    {BuiltIn::FileError, "file error.", "文件错误。"},
    {BuiltIn::OverwriteQuestion, " will be overwritten. Continue?", "文件将被覆盖，是否继续？"},
    {BuiltIn::UnsavedChangesQuestion, "The data have been changed. Save them now?",
     "当前文件已被修改，是否现在保存？"},
    {BuiltIn::DataFileType, "Data File", "数据文件"},
    {BuiltIn::BandChangeQuestion, "Frequency data will be cleared.", "频率数据将被清除。"},
    {BuiltIn::BandChangeTitle, "Warning", "警告"},
    {BuiltIn::CloseButton, "&Close", "关闭(&C)"},
    {BuiltIn::HelpButton, "&Help", "帮助(&H)"},
}};

// Each entry's Which must equal its index, because BuiltInText indexes Table directly by the
// enumerator's value; an entry out of place fails the build.
constexpr bool TableInEnumOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].Which) != i) return false;
    }
    return true;
}
static_assert(TableInEnumOrder());
// Ties the table's size to the last enumerator, so an enumerator added after HelpButton without an
// entry also fails the build.
static_assert(Table.size() == static_cast<std::size_t>(BuiltIn::HelpButton) + 1);

}  // namespace

std::string_view BuiltInText(BuiltIn which, std::int16_t languageIndex) {
    const auto& pair = Table[static_cast<std::size_t>(which)];
    // Only the Chinese language index picks the Chinese text; any other index, such as 1, gives
    // the English one.
    return languageIndex == ChineseLanguage ? pair.Chinese : pair.English;
}

std::string_view BuiltInKeyText(int key, std::int16_t languageIndex) {
    // Only the roger-beep key has a text; every other key gives an empty view, in either language.
    if (key != RogerBeepKey) return {};
    return languageIndex == ChineseLanguage ? "RB音(&R)" : "&Roger Beep";
}

}  // namespace zr
