// Built-in English and Chinese texts of the dealer tool.
#include "dealer/DealerTexts.h"

#include <array>

namespace zr {

namespace {

// One row of the text table: a row's position in Texts must equal the numeric value of its Id,
// which TableInOrder checks.
struct TextPair {
    DealerText Id;
    const char* English;
    const char* Chinese;
};

// Messages that exist only in English are shown in English in both languages.
constexpr std::array<TextPair, static_cast<std::size_t>(DealerText::Count)> Texts{{
    {DealerText::WindowTitle, "ZR_R5920_SetO", "ZR_R5920_SetO"},
    {DealerText::ComPort, "Com Port:", "串口选择:"},
    {DealerText::RadioSetting, "Radio Setting", "机器设置"},
    {DealerText::Factory, "Factory", "工厂模式"},
    {DealerText::Stun, "Stun", "遥晕"},
    {DealerText::Kill, "Kill", "遥毙"},
    {DealerText::FreqSet, "Freq. Set", "频段设置"},
    {DealerText::RadioType, "Radio Type", "机型"},
    {DealerText::Frequency, "Frequency", "频段"},
    {DealerText::AreaCode, "Area Code", "销售区号"},
    {DealerText::SerialNumber, "Serial Number", "序列号"},
    {DealerText::ProductedDate, "Producted Date", "出厂日期"},
    {DealerText::MaintainedDate, "Maintained Date", "维修日期"},
    {DealerText::MaintainedDescription, "Maintained Description", "维修原因"},
    {DealerText::RfFw, "RF FW", "主板固件"},
    {DealerText::LcdFw, "LCD FW", "LCD固件"},
    {DealerText::ManufactureCode, "Manufacture Code", "生产批号"},
    {DealerText::UserCode, "User Code", "客户代码"},
    {DealerText::ProgramPassword, "Program PassWord", "编程密码"},
    {DealerText::DealerInformation, "Dealer Information", "经销商信息"},
    {DealerText::DealerCode, "Dealer Code", "经销商代码"},
    {DealerText::StockDate, "Stock Date", "入库时间"},
    {DealerText::SellDate, "Sell Date", "销售时间"},
    {DealerText::Seller, "Seller", "经手人"},
    {DealerText::Read, "&Read", "读出(&R)"},
    {DealerText::Write, "&Write", "写入(&W)"},
    {DealerText::Exit, "E&xit", "退出(&X)"},
    {DealerText::RadioCount, "Radio Count:", "写入台数："},
    {DealerText::RadioNo, "Radio No.:", "当前台数："},
    {DealerText::MulWrite, "&MulWrite", "写入多台(&M)"},
    {DealerText::StopMulWrite, "Stop &MulWrite", "停止写入多台(&M)"},
    {DealerText::WritingData, "Writting Data...", "正在写设置数据..."},
    {DealerText::WaitingNext, "Waitting next...", "请换下一台机器..."},
    {DealerText::BandDiffers, "Frequencys is different. Overwrite?", "频段类型不同。是否覆盖？"},
    {DealerText::RadioCountNotWhole,
     "Radio Count must be a whole number from 0 to 999. Nothing was written.",
     "写入台数必须是 0 到 999 之间的整数。未写入任何机器。"},
    {DealerText::CannotOpenPort, "Cannot Open Communication Port.",
     "Cannot Open Communication Port."},
    {DealerText::CommunicationError, "Communication Error!", "Communication Error!"},
    {DealerText::ReadComplete, "Read Complete!", "Read Complete!"},
    {DealerText::WriteComplete, "Write Complete!", "Write Complete!"},
    {DealerText::MulWriteComplete, "MulWrite Complete!", "MulWrite Complete!"},
}};

// DealerTextOf indexes Texts by the enum value, so each row must sit at its own index. If a
// DealerText member is added without a row, the trailing value-initialized row has Id WindowTitle
// (0) at a nonzero index and this check fails at compile time; swapped rows fail the same way.
constexpr bool TableInOrder() {
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        if (static_cast<std::size_t>(Texts[i].Id) != i) return false;
    }
    return true;
}
static_assert(TableInOrder(), "text table must follow the DealerText order");

}  // namespace

DealerLanguage DealerLanguageForLocale(std::uint16_t localeId) {
    return localeId == 0x0804 ? DealerLanguage::Chinese : DealerLanguage::English;
}

std::string DealerTextOf(DealerText id, DealerLanguage language) {
    // at() throws std::out_of_range for Count or any cast value beyond the table instead of
    // reading past it.
    const auto& pair = Texts.at(static_cast<std::size_t>(id));
    // The selected text is copied into a new std::string, so callers never hold pointers into the
    // table.
    return language == DealerLanguage::Chinese ? pair.Chinese : pair.English;
}

std::string DealerBandName(int band) {
    static constexpr std::array<const char*, DealerBandCount> Names{
        "UHF{430 - 440 MHz} VHF{144 - 148 MHz}",
        "UHF{400 - 490 MHz} VHF{136 - 174 MHz}",
        "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
    };
    // Any index outside 0..DealerBandCount-1, such as -1 or 3, gives an empty name rather than an
    // exception.
    if (band < 0 || band >= DealerBandCount) return {};
    return Names[static_cast<std::size_t>(band)];
}

std::string DealerModelDisplayName(std::string_view modelText) {
    // Only the exact text "ZRR5920" is renamed; every other model text, including an empty one, is
    // returned unchanged.
    if (modelText == "ZRR5920") return "ZR-R5920";
    return std::string(modelText);
}

std::string DealerIdentityMessage(std::string_view model, std::string_view version,
                                  DealerLanguage language) {
    const bool chinese = language == DealerLanguage::Chinese;
    // Three lines joined with CR LF: the error line, then the labelled model, then the labelled
    // version. For example, in English with model X and version Y: "Model Type or Version
    // Error!\r\nRadio Model:X\r\nRadio Version:Y".
    std::string text = chinese ? "机型或频段错误!" : "Model Type or Version Error!";
    text += "\r\n";
    text += chinese ? "对讲机机型:" : "Radio Model:";
    text += model;
    text += "\r\n";
    text += chinese ? "对讲机版本:" : "Radio Version:";
    text += version;
    return text;
}

}  // namespace zr
