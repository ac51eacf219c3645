// The dealer window against radio-sim over a real pseudo-terminal: Read, Write and the
// writing of a series of radios, driven through the window's own buttons without showing it.
// Every wait is for the message that ends the run; the safety limit only stops a hung test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "app/core/base/ScriptedPrompter.h"
#include "dealer/DealerSettings.h"
#include "dealer/FrmMain.h"
#include "support/E2eRadio.h"

namespace zr {
namespace {

using e2e::SimulatedRadio;
using e2e::TempDir;

constexpr int PortNumber = 9;

QApplication& App() {
    static int argc = 1;
    static char name[] = "dealer_end_to_end_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other static objects at exit can crash.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Answers from a script and lets the test wait for the box that ends a run (one with only an
// OK button); questions on the way do not end it.
class WaitingPrompter : public ScriptedPrompter {
  public:
    std::function<void()> OnFinalMessage;

    PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                     PromptIcon icon) override {
        auto answer = ScriptedPrompter::Ask(text, title, buttons, icon);
        if (buttons == PromptButtons::Ok && OnFinalMessage) OnFinalMessage();
        return answer;
    }
};

// A radio whose area holds something in every byte the tool must leave alone.
sim::EmbeddedBytes StartArea() {
    sim::EmbeddedBytes a{};
    auto put = [&a](std::size_t offset, const std::string& text) {
        std::copy(text.begin(), text.end(), a.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    put(0, "ZRR5920V110");
    a[11] = 0x01, a[12] = 0x10, a[13] = 0x01, a[14] = 0x20;
    a[15] = 1;
    a[16] = 0xA1;  // factory mode and high bits the tool must keep
    put(17, "xyz");
    put(20, "DTKM");
    put(24, std::string("99\0\0", 4));
    put(28, "0086");
    put(32, "2024060100000041");
    put(48, "2024-06-01");
    put(64, "06-1-E-1");
    put(72, "KEEPTHIS");
    put(80, "2024-07-01");
    put(96, "OLD DEALER");
    put(160, "serviced once");
    put(240, "description tail");
    return a;
}

void WriteArea(const std::string& path, const sim::EmbeddedBytes& area) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(area.data()),
              static_cast<std::streamsize>(area.size()));
}

std::set<std::size_t> BytesTheToolMayChange() {
    std::set<std::size_t> bytes{15, 16, 24, 25, 26, 27};
    for (std::size_t i = 96; i < 160; ++i) bytes.insert(i);
    return bytes;
}

std::string AreaText(const sim::EmbeddedBytes& a, std::size_t offset, std::size_t size) {
    std::string text;
    for (std::size_t i = offset; i < offset + size && a[i] != 0 && a[i] != 0xFF; ++i) {
        text.push_back(static_cast<char>(a[i]));
    }
    return text;
}

// A folder with the radio, a port map naming its terminal COM9, and the tool's settings.
class DealerEndToEnd : public ::testing::Test {
  protected:
    void StartRadio(const std::vector<std::string>& options) {
        App();
        WriteArea(dir_.File("radio-area.bin"), StartArea());
        radio_ = std::make_unique<SimulatedRadio>(dir_, options);
        ASSERT_FALSE(radio_->Port().empty()) << "radio-sim did not start";
        const std::string map = dir_.File("ports.ini");
        std::ofstream(map) << "COM" << PortNumber << " = " << radio_->Port() << "\n";
        ::setenv("ZR5920_PORT_MAP", map.c_str(), 1);
        ASSERT_TRUE(WriteDealerPort(dir_.File("mysetup.ini"), PortNumber));

        FrmMain::Setup setup;
        setup.SettingsFile = dir_.File("mysetup.ini");
        setup.Language = DealerLanguage::English;
        setup.Today = {2024, 8, 9, "2024-08-09"};
        window_ = std::make_unique<FrmMain>(prompter_, setup);
        ASSERT_EQ(window_->ConfiguredPort(), PortNumber);
    }

    void TearDown() override {
        window_.reset();
        ::unsetenv("ZR5920_PORT_MAP");
    }

    template <class T>
    T* Child(const char* name) {
        auto* child = window_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Clicks the button and runs the event loop until the run's last message.
    std::string ClickAndWait(const char* button) {
        QEventLoop loop;
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, &loop, &QEventLoop::quit);
        prompter_.OnFinalMessage = [&loop] { loop.quit(); };
        const std::size_t before = prompter_.Log.size();
        QTimer::singleShot(0, Child<QPushButton>(button), &QPushButton::click);
        safety.start(e2e::SafetyLimitMs);
        loop.exec();
        prompter_.OnFinalMessage = nullptr;
        if (prompter_.Log.size() == before) return "(no message before the safety limit)";
        return prompter_.Log.back().Text;
    }

    void FillDealerFields() {
        Child<QLineEdit>("txtDealerCode")->setText("SHOP-42");
        Child<QLineEdit>("txtStockDate")->setText("2024-08-01");
        Child<QLineEdit>("txtSellDate")->setText("2024-08-09");
        Child<QLineEdit>("txtSeller")->setText("Li Wei");
        Child<QLineEdit>("txtPassword")->setText("1234");
        Child<QCheckBox>("chkStun")->setChecked(true);
    }

    // The radio's area after the tool wrote it: the dealer's fields as typed, everything the
    // tool may not change as it was.
    void ExpectWritten(const sim::EmbeddedBytes& before, const sim::EmbeddedBytes& after,
                       bool compareSerial) {
        const auto writable = BytesTheToolMayChange();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!compareSerial && i >= 32 && i < 48) continue;
            if (!writable.count(i)) {
                EXPECT_EQ(after[i], before[i]) << "byte " << i;
            }
        }
        EXPECT_EQ(AreaText(after, 96, 16), "SHOP-42");
        EXPECT_EQ(AreaText(after, 112, 16), "2024-08-01");
        EXPECT_EQ(AreaText(after, 128, 16), "2024-08-09");
        EXPECT_EQ(AreaText(after, 144, 16), "Li Wei");
        EXPECT_EQ(AreaText(after, 24, 4), "1234");
        EXPECT_EQ(after[16], (before[16] & 0xF1) | 0x04);
    }

    TempDir dir_;
    std::unique_ptr<SimulatedRadio> radio_;
    WaitingPrompter prompter_;
    std::unique_ptr<FrmMain> window_;
};

TEST_F(DealerEndToEnd, ReadShowsTheRadiosArea) {
    StartRadio({});
    ASSERT_EQ(ClickAndWait("cmdRead"), "Read Complete!");
    EXPECT_EQ(Child<QLineEdit>("txtSerialNumber")->text(), "2024060100000041");
    EXPECT_EQ(Child<QLineEdit>("txtDealerCode")->text(), "OLD DEALER");
    EXPECT_EQ(Child<QLineEdit>("txtAreaCode")->text(), "0086");
    EXPECT_EQ(Child<QLineEdit>("txtRfFw")->text(), "V1.10");
    EXPECT_EQ(Child<QLineEdit>("txtLcdFw")->text(), "V1.20");
    EXPECT_EQ(Child<QLineEdit>("txtPassword")->text(), "99");
    EXPECT_EQ(Child<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Child<QComboBox>("cmbFrequency")->currentIndex(), 1);
    EXPECT_TRUE(Child<QCheckBox>("chkFactory")->isChecked());
    EXPECT_EQ(window_->Session().State(), DealerState::Idle);
}

TEST_F(DealerEndToEnd, WriteChangesOnlyTheDealerBytes) {
    StartRadio({});
    FillDealerFields();
    Child<QComboBox>("cmbFrequency")->setCurrentIndex(2);  // the radio has band 1
    prompter_.Answers = {PromptAnswer::Ok};
    ASSERT_EQ(ClickAndWait("cmdWrite"), "Write Complete!");
    EXPECT_TRUE(prompter_.Showed("Frequencys is different. Overwrite?"));
    // Ready for the next radio: the default serial number counted up.
    EXPECT_EQ(Child<QLineEdit>("txtSerialNumber")->text(), "2024080900000002");

    radio_->Stop();
    const auto after = radio_->Area();
    ExpectWritten(StartArea(), after, true);
    EXPECT_EQ(after[15], 2);

    std::ifstream settings(dir_.File("mysetup.ini"));
    const std::string stored((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_EQ(stored.find("1234"), std::string::npos) << "the password is never stored";
}

TEST_F(DealerEndToEnd, MultiWriteOfThreeRadios) {
    StartRadio({"--series", "3"});
    FillDealerFields();
    Child<QComboBox>("cmbFrequency")->setCurrentIndex(1);  // the window's band is 0
    prompter_.Answers = {PromptAnswer::Ok};
    Child<QLineEdit>("txtRadioCount")->setText("3");
    ASSERT_EQ(ClickAndWait("cmdMulWrite"), "MulWrite Complete!");
    // One band question for the whole series.
    EXPECT_EQ(prompter_.Log.size(), 2u);
    EXPECT_EQ(Child<QLineEdit>("txtRadioNo")->text(), "");
    EXPECT_EQ(Child<QPushButton>("cmdMulWrite")->text(), "&MulWrite");
    EXPECT_TRUE(Child<QPushButton>("cmdRead")->isEnabled());
    EXPECT_EQ(Child<QLineEdit>("txtSerialNumber")->text(), "2024080900000004");

    radio_->Stop();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("radio " + std::to_string(k));
        sim::EmbeddedBytes after{};
        e2e::ReadExactly(radio_->EmbeddedFile + "." + std::to_string(k), after);
        ExpectWritten(StartArea(), after, k == 1);
        EXPECT_EQ(after[15], 1);
    }
}

}  // namespace
}  // namespace zr
