// The tool's settings file and port choice, and the window's text edge: code-page
// conversion and the validators that keep the boxes within their radio fields.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "dealer/DealerSettings.h"
#include "dealer/RadioText.h"

namespace zr {
namespace {

// Gives the settings cases a temporary folder as a std::filesystem path.
class TempFolder {
  public:
    const std::filesystem::path& Path() const { return path_; }

  private:
    QTemporaryDir dir_;  // removed with everything in it at the end
    // This is initialised from dir_, so dir_ must stay declared first. Members are built in
    // declaration order, and reordering them would read a QTemporaryDir that has not been built
    // yet.
    std::filesystem::path path_{dir_.path().toStdU16String()};
};

TEST(DealerSettings, PortRoundTripKeepsTheRestOfTheFile) {
    TempFolder dir;
    const auto file = dir.Path() / "dealer" / "mysetup.ini";  // folder made on first write
    // A missing file reads as port 0, and the first write must create the dealer subfolder as well
    // as the file.
    EXPECT_EQ(ReadDealerPort(file), 0);
    ASSERT_TRUE(WriteDealerPort(file, 7));
    EXPECT_EQ(ReadDealerPort(file), 7);

    // A section appended by hand must survive the next port write, and the new port must still
    // read back.
    std::ofstream(file, std::ios::app) << "[other]\nkey=value\n";
    ASSERT_TRUE(WriteDealerPort(file, 12));
    EXPECT_EQ(ReadDealerPort(file), 12);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("key=value"), std::string::npos);
}

TEST(DealerSettings, UnreadablePortIsNone) {
    TempFolder dir;
    const auto file = dir.Path() / "mysetup.ini";
    // Non-numeric, partly numeric, negative and empty comPort values under the language section
    // all read as 0.
    for (const char* value : {"abc", "3x", "-2", ""}) {
        std::ofstream(file) << "[language]\ncomPort=" << value << "\n";
        EXPECT_EQ(ReadDealerPort(file), 0) << value;
    }
}

TEST(ChooseDealerPort, KeepsAListedPortElseTakesTheFirst) {
    struct Case {
        std::vector<int> Listed;
        int Configured;
        int Chosen;
    };
    const Case cases[] = {
        {{3, 1}, 1, 1}, {{3, 1}, 7, 3}, {{3, 1}, 0, 3}, {{}, 5, 0}, {{}, 0, 0}, {{4}, -1, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseDealerPort(c.Listed, c.Configured), c.Chosen) << c.Configured;
    }
}

TEST(RadioText, ConvertsByLanguageWithoutSplittingCharacters) {
    const QString chinese = QString::fromUtf8("经销商A");  // 3 x 2 bytes + 1 in GBK
    EXPECT_EQ(QStringToRadioText(chinese, DealerLanguage::Chinese, 16),
              "\xBE\xAD\xCF\xFA\xC9\xCC"
              "A");
    // Room for two and a half characters: the half is left out whole.
    EXPECT_EQ(QStringToRadioText(chinese, DealerLanguage::Chinese, 5), "\xBE\xAD\xCF\xFA");
    EXPECT_EQ(RadioTextToQString("\xBE\xAD\xCF\xFA\xC9\xCC", DealerLanguage::Chinese),
              QString::fromUtf8("经销商"));
    // English converts one byte per character, so ü becomes the single byte 0xFC and converts back
    // to the same text.
    EXPECT_EQ(QStringToRadioText(QString::fromUtf8("Müller"), DealerLanguage::English, 16),
              "M\xFCller");
    EXPECT_EQ(RadioTextToQString("M\xFCller", DealerLanguage::English),
              QString::fromUtf8("Müller"));
}

TEST(RadioTextValidator, AcceptsOnlyWhatFitsTheField) {
    using C = RadioTextValidator::Characters;
    struct Case {
        std::size_t Bytes;
        DealerLanguage Language;
        C Characters;
        const char* Text;
        QValidator::State State;
    };
    // The byte limits apply to the converted text. Nine Chinese characters need 18 bytes against
    // 16, while eight fit exactly. PrintableAscii caps the length at the byte count and rejects ü
    // and 密, even though their code pages could hold them. Empty text is acceptable.
    const Case cases[] = {
        {16, DealerLanguage::Chinese, C::CodePage, "经销商经销商经销商",
         QValidator::Invalid},  // 18 bytes
        {16, DealerLanguage::Chinese, C::CodePage, "经销商经销商经销", QValidator::Acceptable},
        {16, DealerLanguage::English, C::CodePage, "经销商", QValidator::Invalid},  // not in 1252
        {16, DealerLanguage::English, C::CodePage, "Müller", QValidator::Acceptable},
        {4, DealerLanguage::English, C::PrintableAscii, "12ab", QValidator::Acceptable},
        {4, DealerLanguage::English, C::PrintableAscii, "12345", QValidator::Invalid},
        {4, DealerLanguage::English, C::PrintableAscii, "1ü", QValidator::Invalid},
        {4, DealerLanguage::Chinese, C::PrintableAscii, "密", QValidator::Invalid},
        {4, DealerLanguage::English, C::PrintableAscii, "", QValidator::Acceptable},
    };
    // Each case builds a validator from its byte limit, the code page for its language and its
    // character class, then checks the text with the cursor position starting at 0.
    for (const auto& c : cases) {
        RadioTextValidator validator(c.Bytes, CodePageFor(c.Language), c.Characters);
        QString text = QString::fromUtf8(c.Text);
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.State) << c.Text;
    }
}

}  // namespace
}  // namespace zr
