// The Qt Prompter: the box it opens has the text, icon and buttons asked for, and the button
// pressed comes back as the answer. The box is answered from the event loop it runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "common/widgets/QtPrompter.h"

namespace zr {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "qt_prompter_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other static objects at exit can crash.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

struct Seen {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
};

// Waits for the box to open, notes what it shows, then presses `press` (or Escape).
void AnswerNextBox(Seen& seen, std::optional<QMessageBox::StandardButton> press) {
    QTimer::singleShot(0, [&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            AnswerNextBox(seen, press);  // not open yet
            return;
        }
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        if (press) {
            box->button(*press)->click();
        } else {
            box->reject();
        }
    });
}

TEST(QtPrompter, BoxShowsWhatWasAskedAndReturnsThePressedButton) {
    App();
    struct Case {
        PromptButtons Buttons;
        PromptIcon Icon;
        std::optional<QMessageBox::StandardButton> Press;
        QMessageBox::StandardButtons Shown;
        QMessageBox::Icon ShownIcon;
        PromptAnswer Answer;
    };
    const Case cases[] = {
        {PromptButtons::Ok, PromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok,
         QMessageBox::Information, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptIcon::Warning, QMessageBox::Cancel,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, PromptAnswer::Cancel},
        {PromptButtons::OkCancel, PromptIcon::Warning, std::nullopt,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, PromptAnswer::Cancel},
        {PromptButtons::YesNo, PromptIcon::Question, QMessageBox::Yes,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, PromptAnswer::Yes},
        {PromptButtons::YesNoCancel, PromptIcon::Question, QMessageBox::No,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
         PromptAnswer::No},
        {PromptButtons::RetryCancel, PromptIcon::Critical, QMessageBox::Retry,
         QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Critical, PromptAnswer::Retry},
        {PromptButtons::Ok, PromptIcon::None, std::nullopt, QMessageBox::Ok, QMessageBox::NoIcon,
         PromptAnswer::Ok},
    };
    QtPrompter prompter;
    prompter.SetDefaultTitle("Tool");
    for (const auto& c : cases) {
        Seen seen;
        AnswerNextBox(seen, c.Press);
        const auto answer = prompter.Ask("Line one\r\n频段", "", c.Buttons, c.Icon);
        EXPECT_EQ(answer, c.Answer);
        EXPECT_EQ(seen.Buttons, c.Shown);
        EXPECT_EQ(seen.Icon, c.ShownIcon);
        EXPECT_EQ(seen.Text, QString::fromUtf8("Line one\n频段"));
        EXPECT_EQ(seen.Title, "Tool");
    }
}

}  // namespace
}  // namespace zr
