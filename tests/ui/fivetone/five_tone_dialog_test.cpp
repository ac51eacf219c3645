// The 5Tone dialog: its rules as tables (tone tables, choice mapping, code-list rows, own-ID
// renewal, info-code checks) and the window's load, editing, OK and Cancel paths.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/fivetone/FiveToneCodeGrid.h"
#include "app/ui/fivetone/FiveToneDialog.h"
#include "app/core/fivetone/FiveToneRules.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// A negative length takes the code's size. Otherwise Length can differ from the text, as
// InUse("12", 4) gives a two-character code with Length 4.
FiveToneCodeEntry InUse(std::string_view code, int length = -1) {
    FiveToneCodeEntry entry;
    entry.Vacant = 0;
    entry.TonePeriod = 70;
    entry.Code.Assign(code);
    entry.Length = static_cast<std::uint8_t>(length < 0 ? code.size() : length);
    return entry;
}

// Length follows the code's character count, as in InUse.
InfoCodeEntry Info(int function, std::string_view code) {
    InfoCodeEntry entry;
    entry.Function = static_cast<std::uint8_t>(function);
    entry.Code.Assign(code);
    entry.Length = static_cast<std::uint8_t>(code.size());
    return entry;
}

// The record the dialog loads on construction and OK writes back.
FiveToneRecord& FiveTone(UiFixture& f) { return f.App->Ws.Working.Data.Settings.FiveTone; }

// OwnIdLength is kept equal to the text's length.
void SetOwnId(UiFixture& f, std::string_view ownId) {
    FiveTone(f).OwnId.Assign(ownId);
    FiveTone(f).OwnIdLength = static_cast<std::uint8_t>(ownId.size());
}

QStringList Lines(const QPlainTextEdit& box) {
    return box.toPlainText().split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class FiveToneDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void toneTableLines_data();
    void toneTableLines();
    void generalChoicesMapStoredValues_data();
    void generalChoicesMapStoredValues();
    void codeRowsShowSpecialCodesByKind_data();
    void codeRowsShowSpecialCodesByKind();
    void ownIdRenewalRewritesTheCodesCarryingIt_data();
    void ownIdRenewalRewritesTheCodesCarryingIt();
    void infoCheck_data();
    void infoCheck();

    void loadShowsOutOfRangeValuesAsTheirFallbackAndOkStoresThem();
    void choosingAStandardSetsItsPeriodAndTable();
    void pttCodeFieldTakesItsStoredForm();
    void ownIdTooShortIsRefused();
    void changedOwnIdRenewsListAndPttCodes();
    void gridCodeEditorStoresRepeatTonesAndVacancy();
    void gridOpensNoEditorOnAnEmptyRowsStandard();
    void gridSpecialCodeResetAsksFirst();
    void gridStandardEditorSetsThePeriod();
    void infoCodeFunctionRulesAndSwitchingKeepsEdits();
    void okRefusesKillWithoutWaken();
    void okCopiesBackAndRepairsReferences();
    void cancelLeavesTheWorkingSetAlone();
};

// Columns: the standard's name, the expected count of non-empty lines, the expected line at index
// 12, and the last line.
void FiveToneDialogTest::toneTableLines_data() {
    QTest::addColumn<QString>("standard");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("lineA");
    QTest::addColumn<QString>("last");
    QTest::newRow("CCIR1 without E line") << "CCIR1" << 20 << "A 2400"
                                          << "Group Tone: A";
    QTest::newRow("ZVEI1 with E line") << "ZVEI1" << 21 << "A 2800"
                                       << "Repeat Tone: E";
    QTest::newRow("ZVEI3 empty cell") << "ZVEI3" << 21 << "A 885"
                                      << "Repeat Tone: E";
    // An unknown name yields only the name and the header; the header shows the first label
    // followed by "(Hz)".
    QTest::newRow("unknown name") << "XYZ" << 2 << ""
                                  << "Tone Frequency(Hz)";
}

void FiveToneDialogTest::toneTableLines() {
    QFETCH(QString, standard);
    QFETCH(int, lines);
    QFETCH(QString, lineA);
    QFETCH(QString, last);
    const ToneTableLabels labels{"Tone Frequency", "Tone Period", "Group Tone:", "Repeat Tone:"};
    const QString text = QString::fromStdString(ToneTableText(standard.toStdString(), labels));
    // Lines end in CRLF, including the last one, and empty lines are dropped before counting.
    QVERIFY(text.endsWith("\r\n"));
    const QStringList split = text.split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(split.size(), lines);
    QCOMPARE(split.first(), standard);
    QCOMPARE(split.last(), last);
    // Index 0 is the standard's name, and index 12 is expected to be the A tone, such as "A 2400"
    // for CCIR1.
    if (!lineA.isEmpty()) QCOMPARE(split[12], lineA);
    // ZVEI3's B tone has no frequency, so its line is "B" with a trailing space.
    if (standard == "ZVEI3") QCOMPARE(split[13], QString("B "));
}

// Columns: a general choice, a stored byte, the combo index it maps to, and the byte that index
// stores back.
void FiveToneDialogTest::generalChoicesMapStoredValues_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("storedBack");
    const int tenMs = int(GeneralChoice::TenMsFrom10), zeroMs = int(GeneralChoice::TenMsFrom0),
              tenths = int(GeneralChoice::Tenths), interval = int(GeneralChoice::CodeInterval),
              pause = int(GeneralChoice::PauseCode);
    // For TenMsFrom10 the index is the stored value minus 1, so 20 maps to 19. A stored 0 has no
    // item: it falls to index 0, which stores back as 1.
    QTest::newRow("10ms 20") << tenMs << 20 << 19 << 20;
    QTest::newRow("10ms 0 is no item") << tenMs << 0 << 0 << 1;
    // For TenMsFrom0 the index equals the stored value over 0..255.
    QTest::newRow("0ms 0") << zeroMs << 0 << 0 << 0;
    QTest::newRow("0ms 255") << zeroMs << 255 << 255 << 255;
    // Tenths cover 0..250; 251 falls to index 0 and stores back 0.
    QTest::newRow("tenths 250") << tenths << 250 << 250 << 250;
    QTest::newRow("tenths 251 is no item") << tenths << 251 << 0 << 0;
    // In CodeInterval, index 0 is off and stores 0, and values from 5 map to stored value minus 4,
    // so 75 maps to 71.
    QTest::newRow("interval 3 is off") << interval << 3 << 0 << 0;
    QTest::newRow("interval 5") << interval << 5 << 1 << 5;
    QTest::newRow("interval 75") << interval << 75 << 71 << 75;
    QTest::newRow("interval 76 is no item") << interval << 76 << 0 << 0;
    // B maps to index 1 and F to index 4; E has no item and falls to index 0.
    QTest::newRow("pause B") << pause << 0xB << 1 << 0xB;
    QTest::newRow("pause F") << pause << 0xF << 4 << 0xF;
    QTest::newRow("pause E is no item") << pause << 0xE << 0 << 0;
}

// In the "no item" rows the stored-back value differs from the original, which is how out-of-range
// bytes get replaced on the way back.
void FiveToneDialogTest::generalChoicesMapStoredValues() {
    QFETCH(int, choice);
    QFETCH(int, stored);
    QFETCH(int, index);
    QFETCH(int, storedBack);
    const auto c = GeneralChoice(choice);
    QCOMPARE(ChoiceIndexOf(c, stored), index);
    QCOMPARE(StoredValueOf(c, index), storedBack);
    // The fallback index also has to be a real item.
    QVERIFY(index < ChoiceItemCount(c));
}

// Columns: the code text, its Length, the vacant flag, the expected kind, and the code and message
// texts joined.
void FiveToneDialogTest::codeRowsShowSpecialCodesByKind_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("vacant");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("vacant") << "123" << 3 << true << ""
                            << "";
    QTest::newRow("data code") << "E112345E4142" << 12 << false << "Data Code"
                               << "12345        Msg:AB";
    QTest::newRow("data code with repeat tone") << "E11E345E41" << 10 << false << "Data Code"
                                                << "11345        Msg:A";
    // With own ID "54321", an ANI ending in that ID or holding the placeholder is shown as ANI
    // with only its prefix; an ANI carrying another ID is an ordinary code.
    QTest::newRow("own-ID ANI") << "13579D54321" << 11 << false << "ANI"
                                << "13579D";
    QTest::newRow("ANI placeholder") << "13579DSelfID" << 12 << false << "ANI"
                                     << "13579D";
    QTest::newRow("other ANI is ordinary") << "13579D11111" << 11 << false << ""
                                           << "13579D11111";
    // E6 followed by the own ID is the PTT ID kind and shows no code; the E2 form is shown as an
    // ordinary code.
    QTest::newRow("own-ID PTT") << "E654321" << 7 << false << "PTTID"
                                << "";
    QTest::newRow("E2 form is ordinary") << "E254321" << 7 << false << ""
                                         << "E254321";
    // The code is fitted to Length: "1E2" with Length 5 is padded with E to "1E2EE", "12345" with
    // Length 3 is cut to "123", and a Length above 40 shows nothing.
    QTest::newRow("shorter than length") << "1E2" << 5 << false << ""
                                         << "1E2EE";
    QTest::newRow("longer than length") << "12345" << 3 << false << ""
                                        << "123";
    QTest::newRow("length above 40") << "12345" << 41 << false << ""
                                     << "";
}

void FiveToneDialogTest::codeRowsShowSpecialCodesByKind() {
    QFETCH(QString, code);
    QFETCH(int, length);
    QFETCH(bool, vacant);
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    FiveToneCodeEntry entry = InUse(code.toStdString(), length);
    entry.Vacant = vacant ? 1 : 0;
    // Standard 16 and period 20 are what the row must replace.
    entry.TonePeriod = 20;
    entry.Standard = 16;
    const CodeRowTexts row = ShowCodeRow(entry, "54321", {"Data Code", "Msg:"});
    QCOMPARE(QString::fromStdString(row.Kind), kind);
    QCOMPARE(QString::fromStdString(row.Code + row.Message), shown);
    // The row shows standard 0 as ZVEI1 with period 70. The entry passed in is also rewritten to
    // those values, which the next two checks expect.
    QCOMPARE(QString::fromStdString(row.Standard), QString("ZVEI1"));
    QCOMPARE(QString::fromStdString(row.Period), QString("70"));
    QCOMPARE(int(entry.TonePeriod), 70);
    QCOMPARE(int(entry.Standard), 0);
}

// Codes before and after the own ID changes from "12345" to "54321".
void FiveToneDialogTest::ownIdRenewalRewritesTheCodesCarryingIt_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("renewed");
    QTest::newRow("own-ID ANI") << "13579D12345"
                                << "13579D54321";
    QTest::newRow("separator equal to the ID's last digit") << "1234AA12345"
                                                            << "1234AA54321";
    QTest::newRow("E6 PTT code") << "E612345"
                                 << "E654321";
    // A bare "E2" gets the new own ID appended.
    QTest::newRow("E2 PTT code") << "E2"
                                 << "E254321";
    QTest::newRow("other ANI") << "13579D67890"
                               << "13579D67890";
    // A digit equal to the one before it is written as E, so "1123" becomes "1E23" even though it
    // carries no own ID.
    QTest::newRow("ordinary code gets repeat tones") << "1123"
                                                     << "1E23";
}

// Through the window: the own ID typed and the field left.
void FiveToneDialogTest::ownIdRenewalRewritesTheCodesCarryingIt() {
    QFETCH(QString, code);
    QFETCH(QString, renewed);
    UiFixture f;
    SetOwnId(f, "12345");
    // The same code goes into a list entry and the PTT begin code, so a single renewal covers both
    // places.
    FiveTone(f).CodeList[5] = InUse(code.toStdString());
    FiveTone(f).PttIdBeginCode = InUse(code.toStdString());
    FiveToneDialog dialog(*f.App);
    dialog.OwnId().setText("54321");
    // OwnIdLeft is called directly, standing in for focus leaving the field.
    dialog.OwnIdLeft();
    const auto& working = dialog.Working().FiveTone;
    QCOMPARE(QString::fromStdString(working.CodeList[5].Code.Trimmed()), renewed);
    QCOMPARE(QString::fromStdString(working.PttIdBeginCode.Code.Trimmed()), renewed);
    // The renewal happens without any prompt.
    QVERIFY(f.Prompter.Log.empty());
}

// Entries are filled from index 0 with the listed functions and codes; the row names use 3 as
// kill, 4 as stun, 5 as waken and 1 as a call.
void FiveToneDialogTest::infoCheck_data() {
    QTest::addColumn<QList<int>>("functions");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<bool>("noWaken");
    QTest::addColumn<bool>("clash");
    QTest::newRow("nothing set") << QList<int>{} << QStringList{} << false << false;
    QTest::newRow("kill alone") << QList<int>{3} << QStringList{"111"} << true << false;
    QTest::newRow("stun alone") << QList<int>{4} << QStringList{"111"} << true << false;
    QTest::newRow("kill and waken")
        << QList<int>{3, 5} << QStringList{"111", "222"} << false << false;
    QTest::newRow("kill and waken same code")
        << QList<int>{3, 5} << QStringList{"111", "111"} << false << true;
    // Two kill entries may share a code; only a waken code that equals another entry's code counts
    // as a clash.
    QTest::newRow("two kills same code")
        << QList<int>{3, 3, 5} << QStringList{"1", "1", "2"} << false << false;
    QTest::newRow("waken clashes with a call")
        << QList<int>{5, 1} << QStringList{"12", "12"} << false << true;
    QTest::newRow("kill without waken and clash")
        << QList<int>{3, 2} << QStringList{"9", "9"} << true << true;
}

void FiveToneDialogTest::infoCheck() {
    QFETCH(QList<int>, functions);
    QFETCH(QStringList, codes);
    QFETCH(bool, noWaken);
    QFETCH(bool, clash);
    // The unused entries hold codes of their own, so that only the rows above can clash.
    std::array<InfoCodeEntry, 8> entries{};
    for (int i = 0; i < 8; ++i) entries[i] = Info(0, std::string(1, char('A' + i)));
    // Only the first functions.size() entries are overwritten.
    for (int i = 0; i < functions.size(); ++i)
        entries[i] = Info(functions[i], codes[i].toStdString());
    const InfoCheck check = CheckInfoKillStunWaken(entries);
    QCOMPARE(check.KillOrStunWithoutWaken, noWaken);
    QCOMPARE(check.ClashingCode, clash);
    // Ok() holds exactly when neither flag is set.
    QCOMPARE(check.Ok(), !noWaken && !clash);
}

void FiveToneDialogTest::loadShowsOutOfRangeValuesAsTheirFallbackAndOkStoresThem() {
    UiFixture f;
    SetOwnId(f, "12345");
    // Every value set here is one the dialog cannot show as stored.
    FiveTone(f).OwnIdTonePeriod = 0;
    FiveTone(f).Setting60309 = 3;
    FiveTone(f).PauseCode = 0;
    FiveTone(f).Setting60307 = 25;
    FiveToneDialog dialog(*f.App);
    QCOMPARE(dialog.windowTitle(), QString::fromStdString(f.App->Texts.OptionText(60052)));
    QCOMPARE(dialog.OwnId().text(), QString("12345"));
    // The stored own-ID period of 0 is shown as 70.
    QCOMPARE(dialog.OwnIdPeriod().currentText(), QString("70"));
    QCOMPARE(dialog.Setting60309().currentText(), f.Text(1755));
    // Setting60307 is shown in tenths, so 25 appears as "2.5".
    QCOMPARE(dialog.Setting60307().currentText(), QString("2.5"));
    // 251 items cover 0..250 tenths, and 256 pause times cover 0..255.
    QCOMPARE(dialog.Setting60307().count(), 251);
    QCOMPARE(dialog.PauseTime().count(), 256);
    // A pause code of 0 has no item, so the pause time stays disabled until a pause code is
    // chosen.
    QVERIFY(!dialog.PauseTime().isEnabled());
    dialog.PauseCode().setCurrentIndex(1);
    QCOMPARE(dialog.PauseCode().currentText(), QString("B"));
    QVERIFY(dialog.PauseTime().isEnabled());
    dialog.PauseTime().setCurrentIndex(3);

    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const FiveToneRecord& stored = FiveTone(f);
    QCOMPARE(int(stored.OwnIdTonePeriod), 70);
    QCOMPARE(int(stored.Setting60309), 0);
    // 11 is pause code B, chosen at index 1.
    QCOMPARE(int(stored.PauseCode), 11);
    QCOMPARE(int(stored.PauseTime), 3);
    QCOMPARE(int(stored.Setting60307), 25);
    // OwnIdLength is kept at 5 even though the ID was left unchanged.
    QCOMPARE(int(stored.OwnIdLength), 5);
}

void FiveToneDialogTest::choosingAStandardSetsItsPeriodAndTable() {
    UiFixture f;
    FiveTone(f).PttIdEndCode.Standard = 9;  // EEA
    FiveTone(f).PttIdEndCode.TonePeriod = 55;
    FiveToneDialog dialog(*f.App);
    // The stored period wins over the standard's; the table is the end code's standard's.
    QCOMPARE(dialog.PttEnd().Period->currentText(), QString("55"));
    QCOMPARE(Lines(dialog.ToneTable()).first(), QString("EEA"));

    // The tone table follows the standard chosen last, here CCIR1 with 20 lines, where the earlier
    // table was the end code's EEA.
    emit dialog.OwnIdStandard().activated(6);  // CCIR1
    QCOMPARE(dialog.OwnIdPeriod().currentText(), QString("100"));
    const QStringList lines = Lines(dialog.ToneTable());
    QCOMPARE(lines.size(), 20);
    QCOMPARE(lines.first(), QString("CCIR1"));
    // The last line joins the group-tone label from the option texts with the tone, here A.
    QCOMPARE(lines.last(), QString::fromStdString(f.App->Texts.OptionText(60087)) + " A");

    emit dialog.PttBegin().Standard->activated(12);  // MODAT
    // MODAT brings period 40, and its table has the extra line, 21 in all.
    QCOMPARE(dialog.PttBegin().Period->currentText(), QString("40"));
    QCOMPARE(Lines(dialog.ToneTable()).size(), 21);
}

void FiveToneDialogTest::pttCodeFieldTakesItsStoredForm() {
    UiFixture f;
    SetOwnId(f, "67890");
    FiveTone(f).PttIdBeginCode = InUse("12", 4);  // shown extended to its length
    FiveToneDialog dialog(*f.App);
    QLineEdit& field = *dialog.PttBegin().Code;
    // The stored "12" with Length 4 is padded with E to "12EE"; the own ID is different so nothing
    // is renewed.
    QCOMPARE(field.text(), QString("12EE"));
    field.clear();
    QTest::keyClicks(&field, "1123xg");
    // x and g are refused as they are typed, so only "1123" is left.
    QCOMPARE(field.text(), QString("1123"));
    emit field.editingFinished();
    // Leaving the field rewrites repeated digits, turning "1123" into "1E23".
    QCOMPARE(field.text(), QString("1E23"));
    field.clear();
    QTest::keyClicks(&field, "ab");
    // Lowercase input is shown in upper case.
    QCOMPARE(field.text(), QString("AB"));
}

void FiveToneDialogTest::ownIdTooShortIsRefused() {
    UiFixture f;
    SetOwnId(f, "12345");
    const auto before = f.App->Ws.Working;
    FiveToneDialog dialog(*f.App);
    dialog.OwnId().clear();
    QTest::keyClicks(&dialog.OwnId(), "12a34567");
    // Letters are refused and input stops at five characters, so "12a34567" leaves "12345".
    QCOMPARE(dialog.OwnId().text(), QString("12345"));
    dialog.OwnId().setText("1234");
    dialog.OwnIdLeft();
    QVERIFY(zr::test::Showed(f.Prompter, f.Msg("900C")));
    // The refused ID leaves the dialog's working copy on the old one.
    QCOMPARE(dialog.Working().FiveTone.OwnId.Trimmed(), std::string("12345"));

    // The log is cleared so the next check sees only the message that OK shows.
    f.Prompter.Log.clear();
    dialog.CommandOK_Click();
    QVERIFY(zr::test::Showed(f.Prompter, f.Msg("900C")));
    QVERIFY(dialog.result() != QDialog::Accepted);
    // OK was refused, so nothing was copied into the application's working set.
    QVERIFY(f.App->Ws.Working == before);
}

void FiveToneDialogTest::changedOwnIdRenewsListAndPttCodes() {
    UiFixture f;
    SetOwnId(f, "12345");
    FiveTone(f).CodeList[0] = InUse("13579D12345");
    FiveTone(f).PttIdEndCode = InUse("E612345");
    FiveToneDialog dialog(*f.App);
    QCOMPARE(dialog.Grid().CellText(1, FiveToneCodeGrid::KindColumn), QString("ANI"));
    // Changed and confirmed with OK straight away.
    dialog.OwnId().setText("54321");
    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(FiveTone(f).CodeList[0].Code.Trimmed(), std::string("13579D54321"));
    QCOMPARE(FiveTone(f).PttIdEndCode.Code.Trimmed(), std::string("E654321"));
    QCOMPARE(FiveTone(f).OwnId.Trimmed(), std::string("54321"));
}

void FiveToneDialogTest::gridCodeEditorStoresRepeatTonesAndVacancy() {
    UiFixture f;
    SetOwnId(f, "12345");
    FiveToneDialog dialog(*f.App);
    FiveToneCodeGrid& grid = dialog.Grid();
    const auto& list = dialog.Working().FiveTone.CodeList;
    // With nothing loaded into the list, row 1 shows standard ZVEI1 and period 70.
    QCOMPARE(grid.CellText(1, FiveToneCodeGrid::StandardColumn), QString("ZVEI1"));
    QCOMPARE(grid.CellText(1, FiveToneCodeGrid::PeriodColumn), QString("70"));

    grid.EnterCell(1, FiveToneCodeGrid::CodeColumn);
    QCOMPARE(grid.OpenEditor(), &grid.CodeEditor());
    QTest::keyClicks(&grid.CodeEditor(), "11z22");
    // z is refused as it is typed.
    QCOMPARE(grid.CodeEditor().text(), QString("1122"));
    QTest::keyClick(&grid.CodeEditor(), Qt::Key_Return);  // on to the standard of the row
    QCOMPARE(grid.CurTone5Row(), 1);
    QCOMPARE(grid.CurTone5Col(), int(FiveToneCodeGrid::StandardColumn));
    // On Return the repeated digits are stored as E, so "1122" becomes "1E2E" with Length 4, and
    // the entry is in use.
    QCOMPARE(list[0].Code.Trimmed(), std::string("1E2E"));
    QCOMPARE(int(list[0].Length), 4);
    QCOMPARE(int(list[0].Vacant), 0);
    QCOMPARE(grid.CellText(1, FiveToneCodeGrid::CodeColumn), QString("1E2E"));

    grid.EnterCell(1, FiveToneCodeGrid::CodeColumn);
    grid.CodeEditor().clear();
    grid.CloseEditor();
    QCOMPARE(int(list[0].Vacant), 1);
    // Closing an emptied editor makes the entry vacant and leaves no editor open.
    QCOMPARE(grid.OpenEditor(), nullptr);

    // Enter in an empty code editor goes down a row, from the last one back to the first.
    grid.EnterCell(100, FiveToneCodeGrid::CodeColumn);
    QTest::keyClick(&grid.CodeEditor(), Qt::Key_Return);
    QCOMPARE(grid.CurTone5Row(), 1);
    QCOMPARE(grid.CurTone5Col(), int(FiveToneCodeGrid::CodeColumn));
    // A scroll would leave the floating editor over another cell: it is committed and closed.
    grid.CodeEditor().setText("5");
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->value() + 3);
    QCOMPARE(grid.OpenEditor(), nullptr);
    // The code on screen, "5", goes into entry 0, the row that was being edited, whatever row the
    // scroll now shows under the editor.
    QCOMPARE(list[0].Code.Trimmed(), std::string("5"));
}

void FiveToneDialogTest::gridOpensNoEditorOnAnEmptyRowsStandard() {
    UiFixture f;
    FiveToneDialog dialog(*f.App);
    FiveToneCodeGrid& grid = dialog.Grid();
    grid.EnterCell(3, FiveToneCodeGrid::CodeColumn);
    grid.CodeEditor().setText("7");
    // Moving to row 4's standard first commits "7" into entry 2. Because row 4 is empty, the
    // cursor stays on row 3's code column.
    grid.EnterCell(4, FiveToneCodeGrid::StandardColumn);
    // The open code was committed, and no standard editor opened for the empty row.
    QCOMPARE(dialog.Working().FiveTone.CodeList[2].Code.Trimmed(), std::string("7"));
    QCOMPARE(grid.CurTone5Row(), 3);
    QCOMPARE(grid.CurTone5Col(), int(FiveToneCodeGrid::CodeColumn));
}

void FiveToneDialogTest::gridSpecialCodeResetAsksFirst() {
    UiFixture f;
    SetOwnId(f, "54321");
    FiveTone(f).CodeList[1] = InUse("13579D54321");
    FiveToneDialog dialog(*f.App);
    FiveToneCodeGrid& grid = dialog.Grid();
    // A special code is not edited in place.
    grid.EnterCell(2, FiveToneCodeGrid::CodeColumn);
    QCOMPARE(grid.OpenEditor(), nullptr);

    // A Cancel answer leaves the special code unchanged, and the row still shows ANI.
    f.Prompter.Answers = {PromptAnswer::Cancel};
    grid.ResetSpecialCode(2);
    QVERIFY(f.Prompter.Showed(ResetSpecialQuestion));
    QCOMPARE(grid.CellText(2, FiveToneCodeGrid::KindColumn), QString("ANI"));

    f.Prompter.Answers = {PromptAnswer::Ok};
    grid.ResetSpecialCode(2);
    const auto& entry = dialog.Working().FiveTone.CodeList[1];
    // After Ok the entry holds an empty code with Length 0 but stays in use, and the code editor
    // opens on that row.
    QCOMPARE(entry.Code.Trimmed(), std::string());
    QCOMPARE(int(entry.Length), 0);
    QCOMPARE(int(entry.Vacant), 0);
    QCOMPARE(grid.CellText(2, FiveToneCodeGrid::KindColumn), QString());
    QCOMPARE(grid.OpenEditor(), &grid.CodeEditor());
    QCOMPARE(grid.CurTone5Row(), 2);
}

void FiveToneDialogTest::gridStandardEditorSetsThePeriod() {
    UiFixture f;
    FiveTone(f).CodeList[0] = InUse("123");
    FiveToneDialog dialog(*f.App);
    FiveToneCodeGrid& grid = dialog.Grid();
    grid.EnterCell(1, FiveToneCodeGrid::StandardColumn);
    QCOMPARE(grid.OpenEditor(), &grid.StandardEditor());
    grid.StandardEditor().setCurrentIndex(8);  // PCCIR
    // activated is emitted as a user's choice would emit it; index 8, PCCIR, brings period 100 and
    // switches the tone table.
    emit grid.StandardEditor().activated(8);
    QCOMPARE(grid.CellText(1, FiveToneCodeGrid::PeriodColumn), QString("100"));
    QCOMPARE(Lines(dialog.ToneTable()).first(), QString("PCCIR"));
    grid.EnterCell(1, FiveToneCodeGrid::PeriodColumn);
    QCOMPARE(grid.PeriodEditor().currentText(), QString("100"));
    // Period index 0 is stored as 30.
    grid.PeriodEditor().setCurrentIndex(0);
    grid.CloseEditor();
    const auto& entry = dialog.Working().FiveTone.CodeList[0];
    QCOMPARE(int(entry.Standard), 8);
    QCOMPARE(int(entry.TonePeriod), 30);
}

void FiveToneDialogTest::infoCodeFunctionRulesAndSwitchingKeepsEdits() {
    UiFixture f;
    // Info code 2 (index 1) gets function 2, a code and a name, while index 0 keeps its defaults.
    FiveTone(f).InfoCodes[1] = Info(2, "ABC");
    FiveTone(f).InfoCodes[1].Name.Assign("GRP");
    FiveToneDialog dialog(*f.App);
    // Info code IDs start at 1, so index 0 is ID 1, and the frame title ends in that number.
    QCOMPARE(dialog.CurInfoCodeID(), 1);
    QCOMPARE(dialog.InfoFrame().title(), f.Text(3005) + "1");
    QVERIFY(!dialog.InfoName().isEnabled());

    dialog.InfoNumber().setCurrentIndex(1);
    QCOMPARE(dialog.InfoFrame().title(), f.Text(3005) + "2");
    QCOMPARE(dialog.InfoCode().text(), QString("ABC"));
    QCOMPARE(dialog.InfoName().text(), QString("GRP"));
    QVERIFY(!dialog.InfoResponse().isEnabled());

    dialog.InfoFunction().setCurrentIndex(4);  // stun
    // Choosing stun sets the response to index 2 and locks it.
    QCOMPARE(dialog.InfoResponse().currentIndex(), 2);
    QVERIFY(!dialog.InfoResponse().isEnabled());
    dialog.InfoFunction().setCurrentIndex(1);  // individual call: two responses only
    QCOMPARE(dialog.InfoResponse().count(), 2);
    QVERIFY(dialog.InfoResponse().isEnabled());
    dialog.InfoResponse().setCurrentIndex(1);
    dialog.InfoCode().setText("DEF");

    // Switching away and back shows the entry as it was edited, with function, response and code
    // kept, while the name that was loaded is unchanged.
    dialog.InfoNumber().setCurrentIndex(0);
    dialog.InfoNumber().setCurrentIndex(1);
    QCOMPARE(dialog.InfoFunction().currentIndex(), 1);
    QCOMPARE(dialog.InfoResponse().currentIndex(), 1);
    QCOMPARE(dialog.InfoCode().text(), QString("DEF"));
    const InfoCodeEntry& entry = dialog.Working().FiveTone.InfoCodes[1];
    QCOMPARE(int(entry.Length), 3);
    QCOMPARE(entry.Name.Trimmed(), std::string("GRP"));
}

void FiveToneDialogTest::okRefusesKillWithoutWaken() {
    UiFixture f;
    SetOwnId(f, "12345");
    const auto before = f.App->Ws.Working;
    FiveToneDialog dialog(*f.App);
    dialog.InfoFunction().setCurrentIndex(3);  // kill on info code 1
    dialog.InfoCode().setText("123");
    dialog.CommandOK_Click();
    // Only the kill-without-waken message is shown; the clash message is not.
    QVERIFY(f.Prompter.Showed(f.App->Texts.OptionText(60300)));
    QVERIFY(!f.Prompter.Showed(f.App->Texts.OptionText(60301)));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(f.App->Ws.Working == before);

    // A waken code with the same code: the clash is refused next.
    f.Prompter.Log.clear();
    // A waken on info code 2 with the same code "123" fixes the first fault but gives a clash, so
    // only the clash message is shown.
    dialog.InfoNumber().setCurrentIndex(1);
    dialog.InfoFunction().setCurrentIndex(5);
    dialog.InfoCode().setText("123");
    dialog.CommandOK_Click();
    QVERIFY(!f.Prompter.Showed(f.App->Texts.OptionText(60300)));
    QVERIFY(f.Prompter.Showed(f.App->Texts.OptionText(60301)));
    QVERIFY(f.App->Ws.Working == before);

    // A different code passes both checks, and OK stores both functions.
    dialog.InfoCode().setText("124");
    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(FiveTone(f).InfoCodes[0].Function), 3);
    QCOMPARE(int(FiveTone(f).InfoCodes[1].Function), 5);
}

// From the main window's menu: OK repairs the references and the grid shows the result.
void FiveToneDialogTest::okCopiesBackAndRepairsReferences() {
    UiFixture f;
    SetOwnId(f, "12345");
    auto& set = f.App->Ws.Working;
    f.App->Ws.Band.Select(0);
    // The set starts with one channel whose 5Tone code and alert ID code both point at entry 7;
    // entry 3 is the other code in use.
    set.Data.ChannelCount = 0;
    QVERIFY(AppendChannel(set, NewChannelRecord(1, "435.0")));
    set.Channels[0].OptSignal = 3;
    set.Channels[0].FiveToneCode = 7;
    auto& alert = set.Data.Settings.Alert.Bytes;
    alert[AlertRecord::IdCodeType] = 2;
    alert[AlertRecord::IdCode] = 7;
    FiveTone(f).CodeList[7] = InUse("777");
    FiveTone(f).CodeList[3] = InUse("333");
    MainWindow window(*f.App);
    window.ShowListByData();
    window.SetWindowOpener(WindowId::FiveTone, [&] { OpenFiveToneDialog(window); });
    bool found = false;
    // The timer fires inside the dialog's modal loop, started by the menu action below, and acts
    // on the modal widget.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<FiveToneDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        found = dialog->parentWidget() == &window;
        // Code 7 emptied in the grid: the references fall back to the lowest code in use.
        dialog->Grid().EnterCell(8, FiveToneCodeGrid::CodeColumn);
        dialog->Grid().CodeEditor().clear();
        dialog->OkButton().click();
        // If OK was refused, reject ends the modal loop so the trigger returns.
        if (dialog->isVisible()) dialog->reject();
    });
    window.Action("MnuView5Tone")->trigger();
    QVERIFY(found);
    QCOMPARE(int(FiveTone(f).CodeList[7].Vacant), 1);
    // Both references now point at 3, the lowest code left in use.
    QCOMPARE(int(set.Channels[0].FiveToneCode), 3);
    QCOMPARE(int(alert[AlertRecord::IdCode]), 3);
    bool shown = false;
    // Somewhere in channel row 1, the main grid has to show the repaired reference as "5tone 3".
    for (int column = 0; column < window.Grid().Model().columnCount(); ++column) {
        shown = shown || window.Grid().Model().CellText(1, column) == "5tone 3";
    }
    QVERIFY(shown);
}

void FiveToneDialogTest::cancelLeavesTheWorkingSetAlone() {
    UiFixture f;
    SetOwnId(f, "12345");
    const auto before = f.App->Ws.Working;
    FiveToneDialog dialog(*f.App);
    // An own-ID renewal, a grid edit and a checkbox change all go only into the dialog's copy.
    dialog.OwnId().setText("54321");
    dialog.OwnIdLeft();
    dialog.Grid().EnterCell(1, FiveToneCodeGrid::CodeColumn);
    dialog.Grid().CodeEditor().setText("123");
    dialog.Grid().CloseEditor();
    dialog.Sidetone().setChecked(true);
    dialog.CancelButton().click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel rejects the dialog and leaves the application's working set equal to the snapshot
    // taken before the dialog was opened.
    QVERIFY(f.App->Ws.Working == before);
}

QTEST_MAIN(FiveToneDialogTest)
#include "five_tone_dialog_test.moc"
