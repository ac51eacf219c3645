// The special-call composer: the codes it builds (as a table), its window rules, and its way
// into the 5Tone dialog's grid, PTT-ID fields and, after OK there, the working set.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/ui/fivetone/FiveToneCodeGrid.h"
#include "app/ui/fivetone/FiveToneDialog.h"
#include "app/ui/fivetone/FiveToneCallComposer.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// The 5Tone record inside the application's working set, which only the 5Tone dialog's OK writes
// to.
FiveToneRecord& FiveTone(UiFixture& f) { return f.App->Ws.Working.Data.Settings.FiveTone; }

// Keeps OwnIdLength equal to the ID's character count; "67890" gives 5.
void SetOwnId(UiFixture& f, std::string_view ownId) {
    FiveTone(f).OwnId.Assign(ownId);
    FiveTone(f).OwnIdLength = static_cast<std::uint8_t>(ownId.size());
}

// Runs `fill` on the composer as soon as the 5Tone dialog has opened it modally.
void WhenComposerOpens(std::function<void(SpecialCallDialog&)> fill) {
    // The zero-delay timer fires once the 5Tone dialog's modal loop runs the composer, so
    // activeModalWidget() is the composer. If fill leaves it visible, because neither OK nor
    // cancel took effect, it is rejected so the caller's click can return.
    QTimer::singleShot(0, [fill] {
        auto* composer = qobject_cast<SpecialCallDialog*>(QApplication::activeModalWidget());
        QVERIFY(composer);
        fill(*composer);
        if (composer->isVisible()) composer->reject();
    });
}

}  // namespace

class SpecialCallTest : public QObject {
    Q_OBJECT
  private slots:
    void composedCodes_data();
    void composedCodes();
    void listModePresetsTheGridRow();
    void pttModesHideTheListChoice();
    void kindChoiceShowsItsFrameAndResetsTheSeparator();
    void shortIdKeepsTheComposerOpen();
    void idAndMessageFieldsTakeOnlyTheirCharacters();
    void dataCodeIntoTheList_data();
    void dataCodeIntoTheList();
    void aniIntoTheListGetsTheOwnIdOnOk();
    void aniIntoThePttBeginField();
};

// Columns give the mode, the kind, the typed ID and message, the separator index, the expected
// code and the expected grid cell. The message is written as two hex digits per character, so AB
// becomes 4142. The separator index is written as one hex digit, so 13 becomes D and 10 becomes A.
// ANI list codes end with the SelfID placeholder, while PTT fields get the own ID. PTT modes give
// no cell text.
void SpecialCallTest::composedCodes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cell");
    const int list = int(SpecialMode::ListCode), begin = int(SpecialMode::PttIdBegin),
              end = int(SpecialMode::PttIdEnd);
    const int data = int(SpecialKind::DataCode), ani = int(SpecialKind::Ani);
    QTest::newRow("data into the list") << list << data << "12345"
                                        << "AB" << 0 << "E1E2345E4142"
                                        << "12345 Msg:AB";
    QTest::newRow("data, repeat tones in the ID only") << list << data << "11233"
                                                       << "33" << 0 << "E1E123EE3333"
                                                       << "11233 Msg:33";
    QTest::newRow("data into a PTT field") << begin << data << "11233"
                                           << "3" << 0 << "E1E123EE33"
                                           << "";
    QTest::newRow("ANI into the list keeps the placeholder") << list << ani << "12345"
                                                             << "" << 13 << "12345DSelfID"
                                                             << "12345D";
    QTest::newRow("ANI separator equal to the last ID digit") << list << ani << "1234A"
                                                              << "" << 10 << "1234AASelfID"
                                                              << "1234AA";
    QTest::newRow("ANI into the begin field") << begin << ani << "12345"
                                              << "" << 13 << "12345D67890"
                                              << "";
    QTest::newRow("ANI into the end field, own ID with repeat") << end << ani << "12345"
                                                                << "" << 13 << "12345D6E890"
                                                                << "";
}

void SpecialCallTest::composedCodes() {
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(QString, id);
    QFETCH(QString, message);
    QFETCH(int, separator);
    QFETCH(QString, code);
    QFETCH(QString, cell);
    SpecialCallInput input;
    input.Mode = SpecialMode(mode);
    input.Kind = SpecialKind(kind);
    input.Id = id.toStdString();
    input.Message = message.toStdString();
    input.Separator = separator;
    // Only the row tagged "own ID with repeat" uses 66890; its doubled 6 appears as 6E890 in the
    // expected code.
    input.OwnId =
        QString(QTest::currentDataTag()).contains("own ID with repeat") ? "66890" : "67890";
    // The texts passed in supply the kind name and the message prefix, so the expected data cells
    // read "12345 Msg:AB".
    const SpecialCallResult result = ComposeSpecialCall(input, {"Data Code", "Msg:"});
    QCOMPARE(QString::fromStdString(result.Code), code);
    QCOMPARE(QString::fromStdString(result.CodeCell), cell);
    // Only list mode sets a kind, and ANI always gets the fixed "ANI" rather than a passed text.
    if (SpecialMode(mode) == SpecialMode::ListCode) {
        QCOMPARE(QString::fromStdString(result.Kind),
                 kind == int(SpecialKind::Ani) ? QString("ANI") : QString("Data Code"));
    }
}

// The fourth argument is the grid row. Row 4 preselects list entry 3, and row 0 preselects 0
// rather than going below it. The list offers 100 entries, and the title and label come from
// option texts 60062 and 60063.
void SpecialCallTest::listModePresetsTheGridRow() {
    UiFixture f;
    FiveToneRecord record;
    SpecialCallDialog composer(*f.App, SpecialMode::ListCode, record, 4, "12345");
    QCOMPARE(composer.windowTitle(), QString::fromStdString(f.App->Texts.OptionText(60062)));
    QCOMPARE(composer.ListCode().currentText(), QString("3"));
    QCOMPARE(composer.ListCode().count(), 100);
    QCOMPARE(composer.ListLabel().text(), QString::fromStdString(f.App->Texts.OptionText(60063)));
    QVERIFY(!composer.ListCode().isHidden());
    SpecialCallDialog none(*f.App, SpecialMode::ListCode, record, 0, "12345");
    QCOMPARE(none.ListCode().currentText(), QString("0"));
}

// In both PTT modes the list choice is hidden, and the label names the field instead, from text
// 60302 for begin and 60303 for end.
void SpecialCallTest::pttModesHideTheListChoice() {
    UiFixture f;
    FiveToneRecord record;
    SpecialCallDialog begin(*f.App, SpecialMode::PttIdBegin, record, 4, "12345");
    QVERIFY(begin.ListCode().isHidden());
    QCOMPARE(begin.ListLabel().text(), QString::fromStdString(f.App->Texts.OptionText(60302)));
    SpecialCallDialog end(*f.App, SpecialMode::PttIdEnd, record, 4, "12345");
    QCOMPARE(end.ListLabel().text(), QString::fromStdString(f.App->Texts.OptionText(60303)));
}

// The separator combo has 16 entries and starts from the record's AniSeparator, with 13 shown as
// "D". Switching the kind to ANI swaps which frame is visible and puts the separator back to the
// record's value, undoing the change to index 2.
void SpecialCallTest::kindChoiceShowsItsFrameAndResetsTheSeparator() {
    UiFixture f;
    FiveToneRecord record;
    record.AniSeparator = 13;
    SpecialCallDialog composer(*f.App, SpecialMode::ListCode, record, 1, "12345");
    QVERIFY(!composer.DataFrame().isHidden());
    QVERIFY(composer.AniFrame().isHidden());
    QCOMPARE(composer.Separator().count(), 16);
    QCOMPARE(composer.Separator().currentText(), QString("D"));
    composer.Separator().setCurrentIndex(2);
    composer.Kind().setCurrentIndex(1);
    QVERIFY(composer.DataFrame().isHidden());
    QVERIFY(!composer.AniFrame().isHidden());
    QCOMPARE(composer.AniFrame().title(), QString("ANI"));
    QCOMPARE(composer.Separator().currentText(), QString("D"));
}

// A four-character ID is refused twice with message 900C: once when the field is left, and again
// on OK. The dialog is not accepted, and the record passed in stays equal to its copy.
void SpecialCallTest::shortIdKeepsTheComposerOpen() {
    UiFixture f;
    FiveToneRecord record;
    const FiveToneRecord before = record;
    SpecialCallDialog composer(*f.App, SpecialMode::ListCode, record, 1, "12345");
    composer.DataId().setText("1234");
    composer.IdLeft(composer.DataId());
    QVERIFY(zr::test::Showed(f.Prompter, f.Msg("900C")));
    f.Prompter.Log.clear();
    composer.CommandOK_Click();
    QVERIFY(zr::test::Showed(f.Prompter, f.Msg("900C")));
    QVERIFY(composer.result() != QDialog::Accepted);
    QVERIFY(record == before);
}

// The ID field keeps only its allowed characters, upper-cases letters and stops at five:
// "1b2a3456" drops b, turns a into A, and is cut after 12A34. The message field drops spaces and
// punctuation, upper-cases letters and stops at eight, giving ABC12345.
void SpecialCallTest::idAndMessageFieldsTakeOnlyTheirCharacters() {
    UiFixture f;
    FiveToneRecord record;
    SpecialCallDialog composer(*f.App, SpecialMode::ListCode, record, 1, "12345");
    QTest::keyClicks(&composer.DataId(), "1b2a3456");
    QCOMPARE(composer.DataId().text(), QString("12A34"));
    QTest::keyClicks(&composer.Message(), "ab-c 12345678");
    QCOMPARE(composer.Message().text(), QString("ABC12345"));
}

// One row per language, so the mixed cell text is checked with both text sets.
void SpecialCallTest::dataCodeIntoTheList_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(EnglishLanguage);
    QTest::newRow("Chinese") << int(ChineseLanguage);
}

// The cell mixes a language text with the message: both must read right in either language.
void SpecialCallTest::dataCodeIntoTheList() {
    QFETCH(int, language);
    UiFixture f(language);
    SetOwnId(f, "67890");
    FiveToneDialog dialog(*f.App);
    // Grid row 3 is current, so the composer preselects list entry 3, and its result lands in
    // CodeList[3], shown on grid row 4.
    dialog.Grid().setCurrentCell(3, FiveToneCodeGrid::NumberColumn);
    WhenComposerOpens([](SpecialCallDialog& composer) {
        QCOMPARE(composer.ListCode().currentText(), QString("3"));
        composer.DataId().setText("12345");
        composer.Message().setText("AB");
        composer.CommandOK_Click();
    });
    // The click opens the composer modally. The callback queued just before fills it and presses
    // OK, so when the click returns the dialog's own copy already holds the code.
    dialog.ListSpecialButton().click();
    const auto& entry = dialog.Working().FiveTone.CodeList[3];
    QCOMPARE(entry.Code.Trimmed(), std::string("E1E2345E4142"));
    QCOMPARE(int(entry.Length), 12);
    QCOMPARE(int(entry.Vacant), 0);
    const QString msg = QString::fromStdString(f.App->Texts.OptionText(60084));
    QVERIFY(!msg.isEmpty());
    QCOMPARE(dialog.Grid().CellText(4, FiveToneCodeGrid::KindColumn),
             QString::fromStdString(f.App->Texts.OptionText(60073)));
    QCOMPARE(dialog.Grid().CellText(4, FiveToneCodeGrid::CodeColumn), "12345 " + msg + "AB");

    // Only OK on the 5Tone dialog copies its working copy into the app's set, which the dialog
    // opened afterwards reads.
    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Reopened, the row shows the stored form.
    FiveToneDialog again(*f.App);
    // The stored form pads the ID with spaces before the message text, while the freshly composed
    // cell has a single space.
    QCOMPARE(again.Grid().CellText(4, FiveToneCodeGrid::CodeColumn), "12345        " + msg + "AB");
}

// Until the 5Tone OK, the list entry keeps the SelfID placeholder (length 12), and its cell shows
// only the ID and separator. OK replaces the placeholder with the own ID, giving 12345D67890 with
// length 11, and stores the separator as well.
void SpecialCallTest::aniIntoTheListGetsTheOwnIdOnOk() {
    UiFixture f;
    SetOwnId(f, "67890");
    FiveToneDialog dialog(*f.App);
    dialog.Grid().setCurrentCell(0, FiveToneCodeGrid::NumberColumn);
    WhenComposerOpens([](SpecialCallDialog& composer) {
        composer.Kind().setCurrentIndex(1);
        composer.AniId().setText("12345");
        // Index 0xD selects separator D, the same 13 used in the composer table.
        composer.Separator().setCurrentIndex(0xD);
        composer.CommandOK_Click();
    });
    dialog.ListSpecialButton().click();
    QCOMPARE(dialog.Working().FiveTone.CodeList[0].Code.Trimmed(), std::string("12345DSelfID"));
    QCOMPARE(int(dialog.Working().FiveTone.CodeList[0].Length), 12);
    QCOMPARE(int(dialog.Working().FiveTone.AniSeparator), 0xD);
    QCOMPARE(dialog.Grid().CellText(1, FiveToneCodeGrid::KindColumn), QString("ANI"));
    QCOMPARE(dialog.Grid().CellText(1, FiveToneCodeGrid::CodeColumn), QString("12345D"));
    QVERIFY(FiveTone(f).CodeList[0].Vacant != 0);  // nothing reaches the working set yet

    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(FiveTone(f).CodeList[0].Code.Trimmed(), std::string("12345D67890"));
    QCOMPARE(int(FiveTone(f).CodeList[0].Length), 11);
    QCOMPARE(int(FiveTone(f).CodeList[0].Vacant), 0);
    QCOMPARE(int(FiveTone(f).AniSeparator), 0xD);
}

// A PTT field gets the final form as soon as the composer's OK returns: the own ID already
// replaces the placeholder, with no 5Tone OK needed.
void SpecialCallTest::aniIntoThePttBeginField() {
    UiFixture f;
    SetOwnId(f, "67890");
    FiveToneDialog dialog(*f.App);
    WhenComposerOpens([](SpecialCallDialog& composer) {
        QVERIFY(composer.ListCode().isHidden());
        composer.Kind().setCurrentIndex(1);
        composer.AniId().setText("12345");
        composer.Separator().setCurrentIndex(0xD);
        composer.CommandOK_Click();
    });
    dialog.PttBegin().Special->click();
    QCOMPARE(dialog.PttBegin().Code->text(), QString("12345D67890"));

    // Cancel writes nothing.
    WhenComposerOpens([](SpecialCallDialog& composer) {
        composer.AniId().setText("55555");
        composer.CancelButton().click();
    });
    // The composer was cancelled, so the end field stays empty even though an ID was typed.
    dialog.PttEnd().Special->click();
    QCOMPARE(dialog.PttEnd().Code->text(), QString());
}

QTEST_MAIN(SpecialCallTest)
#include "five_tone_call_composer_test.moc"
