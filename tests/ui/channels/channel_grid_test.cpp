// The channel grid: what it shows for a known data set, out-of-range values included, and
// the clipboard keys that move whole channels between rows.
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/radio/DataFile.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Starts from DefaultChannelRecord and sets Valid to 1, which the grid needs before it shows a row
// (the Valid = 0 case further down stays blank). rx is the nine-digit frequency string; as the
// tests expect, "043012500" shows as "430.12500".
ChannelRecord Channel(int number, const char* rx) {
    ChannelRecord r = DefaultChannelRecord(number);
    r.Valid = 1;
    r.RxFreq.Assign(rx);
    return r;
}

// Zeroes ChannelCount so the working set holds just these records, in this order, then appends
// each. A failed QVERIFY returns only from this helper, so the calling test goes on with a partly
// filled set.
void SetChannels(AppContext& app, const std::vector<ChannelRecord>& channels) {
    app.Ws.Working.Data.ChannelCount = 0;
    for (const auto& c : channels) QVERIFY(AppendChannel(app.Ws.Working, c));
}

// The texts of grid row `row`, columns 1..10.
QStringList RowTexts(ChannelGrid& grid, int row) {
    QStringList texts;
    // CellText takes the grid's own 1-based row and column; the model's eleventh column is a
    // filler and is not read here.
    for (int c = 1; c <= 10; ++c) texts << grid.Model().CellText(row, c);
    return texts;
}

// The Ctrl shortcuts act on the current row, so the cursor is put on that row before the key is
// sent.
void Press(ChannelGrid& grid, int row, Qt::Key key) {
    grid.SetCurrentCell(row, 1);
    QTest::keyClick(&grid, key, Qt::ControlModifier);
}

}  // namespace

// Each slot builds its own UiFixture and MainWindow, so the data set and the app clipboard start
// fresh; the system clipboard is shared, and pasteBeforeAnyCopyDoesNothing clears it.
class ChannelGridTest : public QObject {
    Q_OBJECT
  private slots:
    void showsEveryColumnOfAKnownDataSet();
    void outOfRangeValuesShowTheirFallbackTexts();
    void onlyChannelsInUseWithARowAreShown();
    void labelsColoursAndGeometry();
    void copyAndPasteBetweenRows();
    void cutMovesAChannelAndVfoRowsAreCopiedNotCut();
    void copyOfAnEmptyRowClearsTheTarget();
    void pasteBeforeAnyCopyDoesNothing();
    void namesFollowTheCodePageOfTheLanguage();
};

void ChannelGridTest::showsEveryColumnOfAKnownDataSet() {
    UiFixture f;
    // TxMode 1 with TxFreq "000500000" makes the TX column the RX frequency plus the offset:
    // 430.12500 + 5.00000 = 435.12500. RxCtcss 51 takes its text from CustomCtcss 885, shown as
    // "88.5", and OptSignal 1 with DtmfCode 2 shows "DTMF M3".
    ChannelRecord a = Channel(1, "043012500");
    a.TxMode = 1;
    a.TxFreq.Assign("000500000");
    a.Name.Assign("ABC");
    a.Step = 2;
    a.Bandwidth = 2;
    a.ScanAdd = 0;
    a.TxPower = 2;
    a.RxToneType = 1, a.RxCtcss = 51, a.CustomCtcss = 885;
    a.TxToneType = 2, a.TxDcs = 531;
    a.OptSignal = 1, a.DtmfCode = 2;
    // VFO1 keeps the default TxMode, so its TX column repeats the RX frequency. The tone types are
    // swapped against channel 1: the RX tone column shows the DCS code and the TX tone column the
    // CTCSS tone.
    ChannelRecord vfo = Channel(Vfo1Number, "014652500");
    vfo.Bandwidth = 0, vfo.ScanAdd = 1, vfo.TxPower = 0;
    vfo.RxToneType = 2, vfo.RxDcs = 19;
    vfo.TxToneType = 1, vfo.TxCtcss = 9;
    vfo.OptSignal = 3, vfo.FiveToneCode = 2;
    SetChannels(*f.App, {a, vfo});
    MainWindow window(*f.App);
    ChannelGrid& grid = window.Grid();

    // Columns in order: RX frequency, TX frequency, name, step, bandwidth, scan, power, RX tone,
    // TX tone, signal.
    QCOMPARE(RowTexts(grid, 1),
             QStringList({"430.12500", "435.12500", "ABC", "6.25K", "25KHz", f.Text(1144),
                          f.Text(1204), "88.5", "D023I", "DTMF M3"}));
    QCOMPARE(RowTexts(grid, Vfo1Number),
             QStringList({"146.52500", "146.52500", "", "5K", "12.5KHz", f.Text(1145), f.Text(1205),
                          "D023N", "88.5", "5tone 2"}));
    // Row 2 has no record, so all ten texts are empty rather than default values.
    QCOMPARE(RowTexts(grid, 2), QStringList(10, QString()));
}

void ChannelGridTest::outOfRangeValuesShowTheirFallbackTexts() {
    UiFixture f;
    // An RX string of F digits shows no frequency in either frequency column. Step 9, bandwidth 7,
    // scan 3 and power 9 lie past their lists and show empty.
    ChannelRecord odd = Channel(5, "FFFFFFFFF");
    odd.Step = 9, odd.Bandwidth = 7, odd.ScanAdd = 3, odd.TxPower = 9;
    odd.RxToneType = 1, odd.RxCtcss = 60;  // treated as tone 0
    odd.TxToneType = 2, odd.TxDcs = 2000;  // treated as code 0
    odd.OptSignal = 2;                     // 2Tone shows as none
    ChannelRecord other = Channel(6, "043000000");
    other.RxToneType = 7, other.TxToneType = -1, other.OptSignal = 9;
    SetChannels(*f.App, {odd, other});
    // Copied before the window is built, to prove that showing the fallbacks does not write back
    // into the records.
    const ChannelTable before = f.App->Ws.Working.Channels;
    MainWindow window(*f.App);

    QCOMPARE(RowTexts(window.Grid(), 5),
             QStringList({"", "", "", "", "", "", "", "62.5", "D000N", f.Text(1206)}));
    const QStringList six = RowTexts(window.Grid(), 6);
    // mid(7) keeps columns 8 to 10: an RX tone type of 7, a TX tone type of -1 and an OptSignal of
    // 9 all fall back to the same text.
    QCOMPARE(six.mid(7), QStringList({f.Text(1206), f.Text(1206), f.Text(1206)}));
    // Only the texts change; the records stay as they were.
    QVERIFY(f.App->Ws.Working.Channels == before);
}

void ChannelGridTest::onlyChannelsInUseWithARowAreShown() {
    UiFixture f;
    // Channels 0 and 204 have numbers with no grid row and channel 7 is not Valid, so of the four
    // records only the one at SpecialChannelNumber shows.
    ChannelRecord zero = Channel(0, "043000000");
    ChannelRecord beyond = Channel(204, "043000000");
    ChannelRecord unused = Channel(7, "043000000");
    unused.Valid = 0;
    ChannelRecord trf = Channel(SpecialChannelNumber, "043100000");
    SetChannels(*f.App, {zero, beyond, unused, trf});
    MainWindow window(*f.App);
    for (int row = 1; row < GridRowCount; ++row) {
        const bool expected = row == SpecialChannelNumber;
        QCOMPARE(!window.Grid().Model().CellText(row, 1).isEmpty(), expected);
    }

    // Changing ChannelCount directly does not repaint the grid; ShowListByData rebuilds every row
    // from the data, and the column header keeps its text.
    f.App->Ws.Working.Data.ChannelCount = 0;
    window.ShowListByData();
    for (int row = 1; row < GridRowCount; ++row)
        QVERIFY(RowTexts(window.Grid(), row).join("").isEmpty());
    QCOMPARE(window.Grid().model()->headerData(0, Qt::Horizontal).toString(), f.Text(1101));
}

void ChannelGridTest::labelsColoursAndGeometry() {
    UiFixture f;
    MainWindow window(*f.App);
    QAbstractItemModel& model = *window.Grid().model();
    // Grid rows 1..200 are memory channels and 201..203 are VFO1, VFO2 and TRF; grid row n sits at
    // model row n - 1, as the header lookups below use.
    QCOMPARE(model.rowCount(), 203);    // plus the header row: 204
    QCOMPARE(model.columnCount(), 11);  // plus the label column: 12
    const struct {
        int Row;
        const char* Label;
    } labels[] = {{1, "1"}, {200, "200"}, {201, "VFO1"}, {202, "VFO2"}, {203, "TRF"}};
    for (const auto& l : labels) {
        QCOMPARE(model.headerData(l.Row - 1, Qt::Vertical).toString(), QString(l.Label));
    }
    // The row header text is blue and the column header at model column 3 a darker blue.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::ForegroundRole).value<QColor>(),
             QColor(0, 0, 255));
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
             QColor(0, 0, 155));
    // Row 2 carries the shaded background over data columns 1..10; the filler column and rows 1
    // and 3 return no background at all.
    const QColor even(250, 250, 240);
    QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), even);  // row 2, col 1
    QCOMPARE(model.index(1, 9).data(Qt::BackgroundRole).value<QColor>(), even);  // row 2, col 10
    QVERIFY(!model.index(1, 10).data(Qt::BackgroundRole).isValid());             // filler
    QVERIFY(!model.index(2, 0).data(Qt::BackgroundRole).isValid());              // row 3
    QVERIFY(!model.index(0, 0).data(Qt::BackgroundRole).isValid());              // row 1
    // Model column 2 is the name column, centred; model column 3 is the step, hidden in the view,
    // and the last section stretches over the filler.
    QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(window.Grid().isColumnHidden(3));  // step
    QVERIFY(window.Grid().horizontalHeader()->stretchLastSection());
}

void ChannelGridTest::copyAndPasteBetweenRows() {
    UiFixture f;
    ChannelRecord a = Channel(3, "043500000");
    a.Name.Assign("HOME");
    SetChannels(*f.App, {a, Channel(4, "044000000")});
    MainWindow window(*f.App);
    ChannelGrid& grid = window.Grid();

    // Copy fills the app clipboard without changing data; the three pastes then replace row 4's
    // record and add new slots for row 9 and VFO2, so ChannelCount goes from 2 to 4.
    Press(grid, 3, Qt::Key_C);
    QVERIFY(f.App->Clipboard.Filled);
    Press(grid, 4, Qt::Key_V);  // over a used row
    Press(grid, 9, Qt::Key_V);  // onto an empty row
    Press(grid, Vfo2Number, Qt::Key_V);

    const RadioDataSet& set = f.App->Ws.Working;
    QCOMPARE(set.Data.ChannelCount, std::int16_t(4));
    // Each target must equal the copied record with only Number rewritten to the target row, so
    // the name HOME travels with it.
    for (int row : {3, 4, 9, Vfo2Number}) {
        const int slot = FindChannelSlot(set, row);
        QVERIFY(slot >= 0);
        ChannelRecord expected = a;
        expected.Number = static_cast<std::int16_t>(row);
        QVERIFY(set.Channels[slot] == expected);
        QCOMPARE(grid.Model().CellText(row, 1), QString("435.00000"));
        QCOMPARE(grid.Model().CellText(row, 3), QString("HOME"));
    }
    QVERIFY(IsModified(f.App->Ws));
}

void ChannelGridTest::cutMovesAChannelAndVfoRowsAreCopiedNotCut() {
    UiFixture f;
    SetChannels(*f.App, {Channel(1, "043100000"), Channel(2, "043200000"),
                         Channel(Vfo1Number, "043300000"), Channel(5, "043500000")});
    MainWindow window(*f.App);
    ChannelGrid& grid = window.Grid();
    RadioDataSet& set = f.App->Ws.Working;

    // A cut in the middle moves later slots up without changing their numbers or rows.
    Press(grid, 2, Qt::Key_X);
    // Slots holding 1, 2, VFO1, 5 become 1, VFO1, 5: the count goes from 4 to 3 and channel 5
    // moves from slot 3 to slot 2.
    QCOMPARE(set.Data.ChannelCount, std::int16_t(3));
    QCOMPARE(set.Channels[1].Number, std::int16_t(Vfo1Number));
    QCOMPARE(set.Channels[2].Number, std::int16_t(5));
    QVERIFY(grid.Model().CellText(2, 1).isEmpty());
    QCOMPARE(grid.Model().CellText(Vfo1Number, 1), QString("433.00000"));
    QCOMPARE(grid.Model().CellText(5, 1), QString("435.00000"));

    // The cut record stays on the clipboard, so pasting onto TRF brings back 432.00000 under the
    // new number.
    Press(grid, SpecialChannelNumber, Qt::Key_V);
    QCOMPARE(grid.Model().CellText(SpecialChannelNumber, 1), QString("432.00000"));

    // VFO1 is never cut empty, as the channel dialog never empties it; copied, it goes onto
    // a memory row. The last slot cut leaves the others alone.
    Press(grid, Vfo1Number, Qt::Key_X);
    QCOMPARE(grid.Model().CellText(Vfo1Number, 1), QString("433.00000"));
    QVERIFY(f.Prompter.Showed("VFO can't be null!\n" + f.Text(8700).toStdString()));
    Press(grid, Vfo1Number, Qt::Key_C);
    Press(grid, 150, Qt::Key_V);
    QCOMPARE(grid.Model().CellText(150, 1), QString("433.00000"));
    QCOMPARE(grid.Model().CellText(Vfo1Number, 1), QString("433.00000"));
    // Whatever channel sits in the last slot is cut here; the rows of channels 1, 5 and TRF must
    // keep their texts.
    const int last = set.Data.ChannelCount - 1;
    Press(grid, set.Channels[last].Number, Qt::Key_X);
    QCOMPARE(grid.Model().CellText(1, 1), QString("431.00000"));
    QCOMPARE(grid.Model().CellText(5, 1), QString("435.00000"));
    QCOMPARE(grid.Model().CellText(SpecialChannelNumber, 1), QString("432.00000"));
}

void ChannelGridTest::copyOfAnEmptyRowClearsTheTarget() {
    UiFixture f;
    SetChannels(*f.App, {Channel(1, "043100000"), Channel(2, "043200000")});
    MainWindow window(*f.App);
    // Row 50 holds no record, so the copy holds an empty row; pasting it onto row 1 deletes
    // channel 1: the count goes from 2 to 1, and row 2 is unchanged.
    Press(window.Grid(), 50, Qt::Key_C);
    Press(window.Grid(), 1, Qt::Key_V);
    QCOMPARE(f.App->Ws.Working.Data.ChannelCount, std::int16_t(1));
    QVERIFY(!FindChannel(f.App->Ws.Working, 1));
    QVERIFY(window.Grid().Model().CellText(1, 1).isEmpty());
    QCOMPARE(window.Grid().Model().CellText(2, 1), QString("432.00000"));
}

void ChannelGridTest::pasteBeforeAnyCopyDoesNothing() {
    // Text on the system clipboard would be pasted from a spreadsheet; here it holds none.
    QGuiApplication::clipboard()->clear();
    UiFixture f;
    SetChannels(*f.App, {Channel(1, "043100000")});
    MainWindow window(*f.App);
    // The whole working set is copied, then compared after two pastes with an empty clipboard, one
    // onto a used row and one onto an empty row.
    const RadioDataSet before = f.App->Ws.Working;
    Press(window.Grid(), 1, Qt::Key_V);
    Press(window.Grid(), 2, Qt::Key_V);
    QVERIFY(f.App->Ws.Working == before);

    // A new data set empties the clipboard again.
    Press(window.Grid(), 1, Qt::Key_C);
    // Queued answers, taken in order, for the prompts FileNew raises before it makes the new data
    // set.
    f.Prompter.Answers = {PromptAnswer::No, PromptAnswer::Ok};
    window.FileNew();
    const RadioDataSet fresh = f.App->Ws.Working;
    // The set still equals the fresh one after this paste, so the copy made before FileNew did not
    // survive it.
    Press(window.Grid(), 7, Qt::Key_V);
    QVERIFY(f.App->Ws.Working == fresh);
}

void ChannelGridTest::namesFollowTheCodePageOfTheLanguage() {
    // The same bytes are read once per language, each pass with its own fixture and window.
    for (int language : {int(EnglishLanguage), int(ChineseLanguage)}) {
        UiFixture f(language);
        ChannelRecord named = Channel(1, "043100000");
        named.Name.Assign("\xB1\xE0Z");  // GBK for one character, then a Latin letter
        SetChannels(*f.App, {named});
        MainWindow window(*f.App);
        // With the Chinese language the first two bytes become one character; otherwise each byte
        // becomes a character of its own.
        const QString expected =
            language == ChineseLanguage ? QString::fromUtf8("编Z") : QString::fromUtf8("±àZ");
        QCOMPARE(window.Grid().Model().CellText(1, 3), expected);
    }
}

// QTEST_MAIN builds the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(ChannelGridTest)
#include "channel_grid_test.moc"
