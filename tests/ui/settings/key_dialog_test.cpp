// The key assignment dialog: key function names and codes, what the lists show for stored
// codes and what OK stores back.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "app/ui/settings/KeyDialog.h"
#include "app/core/settings/OptionRules.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// The option record lives in the working set; the dialog reads it when built and writes it back on
// OK.
OptionRecord& Option(UiFixture& f) { return f.App->Ws.Working.Data.Settings.Option; }

// The key lists come first and the shortcut lists after, matching the 12 + 4 order of the expected
// lists below.
QStringList Shown(KeyDialog& dialog) {
    QStringList shown;
    for (int i = 0; i < KeyDialog::KeyListCount; ++i) shown << dialog.KeyList(i).currentText();
    for (int i = 0; i < KeyDialog::ShortcutListCount; ++i) {
        shown << dialog.ShortcutList(i).currentText();
    }
    return shown;
}

}  // namespace

class KeyDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void namesAndCodes();
    void resetDefaultsAreShown();
    void codesWithoutAnItemAreSavedAsShown();
    void cancelKeepsTheAssignments();
};

// Codes 1 to 17 have names. 18 and out-of-range codes (0, -3, 300) all give "NULL". Name lookup
// ignores trailing spaces and anything after an embedded NUL, but not leading spaces or lower
// case; an unknown name gives 0.
void KeyDialogTest::namesAndCodes() {
    const std::vector<std::pair<int, std::string>> names = {
        {1, "A/B"},   {2, "V/M"},  {10, "TALK"}, {17, "VOX"},
        {18, "NULL"}, {0, "NULL"}, {-3, "NULL"}, {300, "NULL"}};
    for (const auto& [code, name] : names) QCOMPARE(KeyFunctionName(code), name);

    const std::vector<std::pair<std::string, int>> codes = {
        {"SCN", 8},  {"NULL", 18}, {"TRF  ", 15}, {std::string("MON\0xx", 6), 13},
        {" SCN", 0}, {"scn", 0},   {"", 0}};
    for (const auto& [name, code] : codes) QCOMPARE(KeyFunctionCode(name), code);

    QCOMPARE(KeyListItems().size(), std::size_t(18));
    QCOMPARE(KeyListItems().back(), std::string("NULL"));
    const auto shortcuts = ShortcutListItems();
    QCOMPARE(shortcuts.size(), std::size_t(16));
    QCOMPARE(shortcuts.front(), std::string("V/M"));
    QCOMPARE(shortcuts.back(), std::string("VOX"));
}

void KeyDialogTest::resetDefaultsAreShown() {
    UiFixture f;
    // Keys coded 1 to 12 and shortcuts coded 2 to 5 show their names in order.
    for (int i = 0; i < 12; ++i) Option(f).KeyFunction[i] = std::int16_t(i + 1);
    Option(f).ShortcutKey = {2, 3, 4, 5};
    KeyDialog dialog(*f.App);
    QCOMPARE(dialog.windowTitle(), f.Text(KeyCaptionKey));
    QCOMPARE(dialog.findChild<QGroupBox*>("FrameMode2")->title(), f.Text(KeyModeGroupKey) + " 2");
    QCOMPARE(dialog.findChild<QGroupBox*>("FrameShortcut")->title(), f.Text(ShortcutGroupKey));
    QCOMPARE(Shown(dialog), QStringList({"A/B", "V/M", "SQL", "VOL", "POW", "CDT", "REV", "SCN",
                                         "CAL", "TALK", "BND", "SFT", "V/M", "SQL", "VOL", "POW"}));
}

void KeyDialogTest::codesWithoutAnItemAreSavedAsShown() {
    UiFixture f;
    // Codes without a list item are saved as shown. Keys 0 and 300 show "NULL" and are stored as
    // 18. Shortcut codes 1, 18 and 0 show the first shortcut item, "V/M", and are stored as 2.
    Option(f).KeyFunction = {0, 17, 18, 300, 1, 2, 3, 4, 5, 6, 7, 8};
    Option(f).ShortcutKey = {1, 18, 0, 17};
    KeyDialog dialog(*f.App);
    QCOMPARE(Shown(dialog), QStringList({"NULL", "VOX", "NULL", "NULL", "A/B", "V/M", "SQL", "VOL",
                                         "POW", "CDT", "REV", "SCN", "V/M", "V/M", "V/M", "VOX"}));
    // Index 12 of a key list is MON, code 13.
    dialog.KeyList(5).setCurrentIndex(12);  // MON
    dialog.findChild<QPushButton*>("CommandOK")->click();
    QCOMPARE(Option(f).KeyFunction,
             (std::array<std::int16_t, 12>{18, 17, 18, 18, 1, 13, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(Option(f).ShortcutKey, (std::array<std::int16_t, 4>{2, 2, 2, 17}));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The list is changed and then cancelled, so the whole option record must stay equal to its copy.
void KeyDialogTest::cancelKeepsTheAssignments() {
    UiFixture f;
    Option(f).KeyFunction[0] = 0;
    Option(f).ShortcutKey[0] = 1;
    const OptionRecord before = Option(f);
    KeyDialog dialog(*f.App);
    dialog.KeyList(0).setCurrentIndex(3);
    dialog.findChild<QPushButton*>("CommandCancel")->click();
    QVERIFY(Option(f) == before);
}

QTEST_MAIN(KeyDialogTest)
#include "key_dialog_test.moc"
