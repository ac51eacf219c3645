// What the dealer window itself adds to the session: built-in captions by language, the
// masked password box and what it refuses, and the key and focus rules of its boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/core/base/ScriptedPrompter.h"
#include "dealer/FrmMain.h"

namespace zr {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "dealer_window_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other static objects at exit can crash.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

class DealerWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        dir_ = temporary_.path().toStdU16String();
        // Keep the user's own port map out of it.
        const auto map = dir_ / "ports.ini";
        std::ofstream(map).flush();
        qputenv("ZR5920_PORT_MAP", QString::fromStdU16String(map.u16string()).toLocal8Bit());
    }
    void TearDown() override {
        window_.reset();
        qunsetenv("ZR5920_PORT_MAP");
    }
    FrmMain& Open(DealerLanguage language) {
        FrmMain::Setup setup;
        setup.SettingsFile = dir_ / "mysetup.ini";
        setup.Language = language;
        setup.Today = {2024, 8, 9, "2024-08-09"};
        window_ = std::make_unique<FrmMain>(prompter_, setup);
        return *window_;
    }
    template <class T>
    T* Child(const char* name) {
        auto* child = window_->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QTemporaryDir temporary_;  // removed with everything in it at the end
    std::filesystem::path dir_;
    ScriptedPrompter prompter_;
    std::unique_ptr<FrmMain> window_;
};

TEST_F(DealerWindow, CaptionsFollowTheLanguage) {
    struct Case {
        DealerLanguage Language;
        const char* Read;
        const char* MulWrite;
    };
    const Case cases[] = {
        {DealerLanguage::English, "&Read", "&MulWrite"},
        {DealerLanguage::Chinese, "读出(&R)", "写入多台(&M)"},
    };
    for (const auto& c : cases) {
        auto& window = Open(c.Language);
        EXPECT_EQ(window.windowTitle(), "ZR_R5920_SetO");
        EXPECT_EQ(Child<QPushButton>("cmdRead")->text(), QString::fromUtf8(c.Read));
        EXPECT_EQ(Child<QPushButton>("cmdMulWrite")->text(), QString::fromUtf8(c.MulWrite));
        auto* radioType = Child<QComboBox>("cmbRadioType");
        EXPECT_FALSE(radioType->isEnabled());
        EXPECT_EQ(radioType->currentText(), "ZR-R5920");
        auto* band = Child<QComboBox>("cmbFrequency");
        ASSERT_EQ(band->count(), 3);
        EXPECT_EQ(band->itemText(1), "UHF{400 - 490 MHz} VHF{136 - 174 MHz}");
        EXPECT_EQ(Child<QLineEdit>("txtRadioCount")->text(), "10");
        EXPECT_EQ(Child<QLineEdit>("txtRadioNo")->text(), "0");
    }
}

TEST_F(DealerWindow, PasswordBoxIsMaskedAndTakesOnlyFourPlainCharacters) {
    Open(DealerLanguage::English);
    auto* password = Child<QLineEdit>("txtPassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Judged as it arrives by an edit (a paste, a drop, an input method all insert).
    const std::pair<const char*, const char*> cases[] = {
        {"12345", ""}, {"1ü", ""}, {"密码", ""}, {"1a ~", "1a ~"}};
    for (const auto& [typed, holds] : cases) {
        password->clear();
        password->insert(QString::fromUtf8(typed));
        EXPECT_EQ(password->text(), QString::fromUtf8(holds)) << typed;
    }

    QApplication::clipboard()->setText("9999");
    password->setText("12");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(password, &paste);
    EXPECT_EQ(password->text(), "12");
}

TEST_F(DealerWindow, EmptyMaintenanceDateGetsTodayOnFocus) {
    Open(DealerLanguage::English);
    auto* date = Child<QLineEdit>("txtMaintainedDate");
    ASSERT_TRUE(date->text().isEmpty());
    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(date, &focus);
    EXPECT_EQ(date->text(), "2024-08-09");
}

}  // namespace
}  // namespace zr
