// The 2Tone dialog: the sequence's tone fields, what showing corrects, what OK stores into
// the header, the tone-list edits and the grid's cursor, the copy back with the channels'
// repair on OK, and Cancel.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "app/ui/twotone/TwoToneDialog.h"
#include "app/ui/twotone/TwoToneGrid.h"
#include "app/core/twotone/TwoToneRules.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;
namespace tt = zr::two_tone;

namespace {

// Reads the two header bytes at `at` as a high-then-low 16-bit value; LoHi below reads them
// low-then-high. For example, bytes 0x12, 0xFF give LoHi 0xFF12.
int HiLo(const TwoToneRecord& r, int at) { return (r.Header[at] << 8) | r.Header[at + 1]; }
int LoHi(const TwoToneRecord& r, int at) { return r.Header[at] | (r.Header[at + 1] << 8); }

// Both divisors are a flat 1000, or 0 for tone 2 when it has no frequency. These tests only check
// that the divisors carry over, not their values.
TwoToneEntry UsedEntry(int tone1Tenths, int tone2Tenths, const char* name) {
    TwoToneEntry e;
    e.Vacant = 0;
    SetHiLo(e.Tone1Frequency, static_cast<std::uint16_t>(tone1Tenths));
    SetHiLo(e.Tone1Divisor, 1000);
    SetHiLo(e.Tone2Frequency, static_cast<std::uint16_t>(tone2Tenths));
    SetHiLo(e.Tone2Divisor, tone2Tenths ? 1000 : 0);
    e.Name.Assign(name);
    return e;
}

}  // namespace

class TwoToneDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void sequenceNamesItsTones_data();
    void sequenceNamesItsTones();
    void showCorrectsAndFallsBackToDefaultItems();
    void leavingAToneField_data();
    void leavingAToneField();
    void okStoresTheSequencesTones_data();
    void okStoresTheSequencesTones();
    void okStoresTimingsAndKeepsToneFieldsInRange();
    void rowTexts();
    void cellCommits_data();
    void cellCommits();
    void gridCursor_data();
    void gridCursor();

    void newDataShowOneEntry();
    void sequenceChangeSwitchesToneFields();
    void gridEditingThroughTheEditors();
    void editorsTakeOnlyTheirCharacters();
    void okCopiesBackAndRepairsChannels();
    void cancelStoresNothing();
};

// Maps a sequence index to the tone fields it uses, where A..D are 0..3. Second is -1 for the
// single-tone "Long" sequences; for example, sequence 5 ("B-D") uses fields 1 and 3.
void TwoToneDialogTest::sequenceNamesItsTones_data() {
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("A-B") << 0 << 0 << 1;
    QTest::newRow("B-A") << 3 << 1 << 0;
    QTest::newRow("B-D") << 5 << 1 << 3;
    QTest::newRow("C-A") << 6 << 2 << 0;
    QTest::newRow("D-C") << 11 << 3 << 2;
    QTest::newRow("Long A") << 12 << 0 << -1;
    QTest::newRow("Long C") << 14 << 2 << -1;
}

void TwoToneDialogTest::sequenceNamesItsTones() {
    QFETCH(int, sequence);
    QFETCH(int, first);
    QFETCH(int, second);
    const SequenceTones tones = TonesOfSequence(sequence);
    QCOMPARE(tones.First, first);
    QCOMPARE(tones.Second, second);
    // The sequence's name says the same.
    const std::string name = TwoToneSequenceItems()[sequence];
    // A two-tone name ends in "X-Y", so its first letter is three characters from the end; a long
    // name ends in its letter. For "B-D" (size 3) that is index 0, 'B'.
    QCOMPARE(name[name.size() - (second < 0 ? 1 : 3)], char('A' + first));
    const std::array<bool, 4> used = ToneFieldsInUse(sequence);
    // Exactly one tone field is enabled for a long sequence, and two for a pair, the first of
    // which is always among them.
    QCOMPARE(int(std::count(used.begin(), used.end(), true)), second < 0 ? 1 : 2);
    QVERIFY(used[first]);
}

// Every header value below is out of range or malformed. Showing replaces each with a default
// item, and corrects some header bytes in place.
void TwoToneDialogTest::showCorrectsAndFallsBackToDefaultItems() {
    TwoToneRecord r;
    auto& h = r.Header;
    h[tt::Sequence] = 15;
    h[tt::DecodeResponse] = 3;
    h[tt::Timing60045] = 4;
    h[tt::Timing60046] = 101;
    h[tt::Timing60047] = 200;
    h[tt::Timing60048] = 21;
    h[tt::Setting60307] = 251;
    h[tt::Sidetone] = 2;
    // A is read as 0x0012 = 18 tenths, far too low, so it shows and is rewritten as 321.7 Hz.
    h[tt::ToneALo] = 0x12;  // high byte 0: no tone
    // B is read as 0xFF12 = 65298 tenths, too high, so it becomes 928.1 Hz; C (400.0 Hz) and D
    // (3000.0 Hz) are in range and kept.
    h[tt::ToneBLo] = 0x12, h[tt::ToneBLo + 1] = 0xFF;
    h[tt::ToneCLo] = 4000 & 0xFF, h[tt::ToneCLo + 1] = 4000 >> 8;
    h[tt::ToneDLo] = 30000 & 0xFF, h[tt::ToneDLo + 1] = 30000 >> 8;
    // The second divisor is left 0,0, so showing replaces it with bytes 7, 51, that is 7 * 256 +
    // 51 = 1843.
    h[tt::FirstDivisorHi + 1] = 9;  // not both 0: kept
    const TwoToneControlState s = ShowTwoToneRecord(r);
    QCOMPARE(s.Sequence, 0);
    QCOMPARE(s.Response, 0);
    // Stored duration 4 lies below the list and 101 above it; both fall back to item "0.5". Long
    // duration 200 falls back to "1.0", gap 21 to "1000", and reset 251 to "0.0".
    QCOMPARE(TwoToneDurationItems()[s.FirstDuration], std::string("0.5"));
    QCOMPARE(TwoToneDurationItems()[s.SecondDuration], std::string("0.5"));
    QCOMPARE(TwoToneDurationItems()[s.LongDuration], std::string("1.0"));
    QCOMPARE(TwoToneGapItems()[s.Gap], std::string("1000"));
    QCOMPARE(TwoToneResetItems()[s.Reset], std::string("0.0"));
    QCOMPARE(int(h[tt::Sidetone]), 0);
    QVERIFY(!s.Sidetone);
    QCOMPARE(s.Tones, (std::array<std::string, 4>{"321.7", "928.1", "400.0", "3000.0"}));
    QCOMPARE(LoHi(r, tt::ToneALo), 3217);
    QCOMPARE(LoHi(r, tt::ToneBLo), 9281);
    QCOMPARE(HiLo(r, tt::FirstDivisorHi), 9);
    QCOMPARE(int(h[tt::SecondDivisorHi]), 7);
    QCOMPARE(int(h[tt::SecondDivisorHi + 1]), 51);

    // The duration list runs from 0.5 to 10.0 in steps of 0.1: (10.0 - 0.5) / 0.1 + 1 = 96 items.
    // The reset list runs from 0.0 to 25.0 the same way: 251 items.
    QCOMPARE(TwoToneDurationItems().size(), std::size_t(96));
    QCOMPARE(TwoToneDurationItems().back(), std::string("10.0"));
    QCOMPARE(TwoToneGapItems().size(), std::size_t(21));
    QCOMPARE(TwoToneResetItems().size(), std::size_t(251));
    QCOMPARE(TwoToneResetItems().back(), std::string("25.0"));

    // Stored values inside the lists show as themselves.
    h[tt::Timing60045] = 100, h[tt::Timing60047] = 5, h[tt::Timing60048] = 20;
    // The second show reads the header the first one corrected, so the tones and divisors are
    // already valid here.
    h[tt::Setting60307] = 250, h[tt::Sidetone] = 1, h[tt::Sequence] = 14;
    const TwoToneControlState t = ShowTwoToneRecord(r);
    // A stored duration is in tenths of a second, and its index is that value minus 5. Stored 100
    // gives index 95 ("10.0"), and stored 5 gives index 0. Gap and reset indexes equal their
    // stored values.
    QCOMPARE(t.FirstDuration, 95);
    QCOMPARE(t.LongDuration, 0);
    QCOMPARE(t.Gap, 20);
    QCOMPARE(t.Reset, 250);
    QVERIFY(t.Sidetone);
    QCOMPARE(t.Sequence, 14);
}

// Leaving a tone field clamps the typed value to 288..3106 Hz. Empty text or a lone point counts
// as too low. An in-range number is shown in its plain numeric form, so "0750.0" becomes "750".
void TwoToneDialogTest::leavingAToneField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("too low") << "100"
                             << "288";
    QTest::newRow("empty") << ""
                           << "288";
    QTest::newRow("too high") << "3200"
                              << "3106";
    QTest::newRow("in range") << "1000.5"
                              << "1000.5";
    QTest::newRow("no formatting") << "0750.0"
                                   << "750";
    QTest::newRow("lone point") << "."
                                << "288";
}

void TwoToneDialogTest::leavingAToneField() {
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(QString::fromStdString(LeaveToneField(typed.toStdString())), left);
}

// first and second are the header tones in tenths of a Hz, picked from fields A..D by the
// sequence. For "C-A", first = C = 20000 and second = A = 10000.
void TwoToneDialogTest::okStoresTheSequencesTones_data() {
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("first");   // tenths of Hz
    QTest::addColumn<int>("second");  // 0 = none
    // Fields A..D: 1000, 1500, 2000, 2400 Hz.
    QTest::newRow("C-A") << 6 << 20000 << 10000;
    QTest::newRow("A-D") << 2 << 10000 << 24000;
    QTest::newRow("Long B") << 13 << 15000 << 0;
}

void TwoToneDialogTest::okStoresTheSequencesTones() {
    QFETCH(int, sequence);
    QFETCH(int, first);
    QFETCH(int, second);
    TwoToneRecord r;
    // Filling with 0xAA makes any header byte that StoreTwoToneControls does not write show up in
    // the compares.
    r.Header.fill(0xAA);
    TwoToneControlState s;
    s.Sequence = sequence;
    s.Tones = {"1000", "1500", "2000", "2400"};
    StoreTwoToneControls(s, r);
    QCOMPARE(int(r.Header[tt::Sequence]), sequence);
    QCOMPARE(HiLo(r, tt::FirstToneHi), first);
    // Divisor = 96,000,000 / (2 * tenths). For 20000 that is 96,000,000 / 40,000 = 2400.
    QCOMPARE(HiLo(r, tt::FirstDivisorHi), 9600000 * 10 / (2 * first));
    QCOMPARE(HiLo(r, tt::SecondToneHi), second);
    QCOMPARE(HiLo(r, tt::SecondDivisorHi), second ? 9600000 * 10 / (2 * second) : 0);
    // All four fields are stored little-endian in tenths whatever the sequence, so A and D are
    // stored even when the sequence does not use them.
    QCOMPARE(LoHi(r, tt::ToneALo), 10000);
    QCOMPARE(LoHi(r, tt::ToneDLo), 24000);
}

void TwoToneDialogTest::okStoresTimingsAndKeepsToneFieldsInRange() {
    TwoToneRecord r;
    TwoToneControlState s;
    s.Sequence = 0;
    s.Response = 2;
    // Duration indexes are stored as index + 5: 0 becomes 5, 95 becomes 100, and 5 becomes 10. Gap
    // and reset are stored as their indexes.
    s.FirstDuration = 0;
    s.SecondDuration = 95;
    s.LongDuration = 5;
    s.Gap = 20;
    s.Reset = 250;
    s.Sidetone = true;
    // On OK, "abc" becomes 2000.0 Hz, "100" is raised to 280.0 Hz, "5000" is lowered to 3106.0 Hz,
    // and "321.74" keeps one decimal: 3217. Sequence 0 then takes A and B as the first and second
    // tones.
    s.Tones = {"abc", "100", "5000", "321.74"};
    StoreTwoToneControls(s, r);
    const auto& h = r.Header;
    QCOMPARE(int(h[tt::DecodeResponse]), 2);
    QCOMPARE(int(h[tt::Timing60045]), 5);
    QCOMPARE(int(h[tt::Timing60046]), 100);
    QCOMPARE(int(h[tt::Timing60047]), 10);
    QCOMPARE(int(h[tt::Timing60048]), 20);
    QCOMPARE(int(h[tt::Setting60307]), 250);
    QCOMPARE(int(h[tt::Sidetone]), 1);
    QCOMPARE(LoHi(r, tt::ToneALo), 20000);  // not a number
    QCOMPARE(LoHi(r, tt::ToneBLo), 2800);
    QCOMPARE(LoHi(r, tt::ToneCLo), 31060);
    QCOMPARE(LoHi(r, tt::ToneDLo), 3217);
    QCOMPARE(HiLo(r, tt::FirstToneHi), 20000);
    QCOMPARE(HiLo(r, tt::SecondToneHi), 2800);
}

// The name is trimmed, a zero tone 2 shows as empty, and a row that is vacant or has no tone-1
// divisor shows nothing at all.
void TwoToneDialogTest::rowTexts() {
    using Texts = std::array<std::string, 3>;
    QCOMPARE(TwoToneRowTexts(UsedEntry(3217, 9281, "CALL ")), (Texts{"321.7", "928.1", "CALL"}));
    QCOMPARE(TwoToneRowTexts(UsedEntry(20000, 0, "X")), (Texts{"2000.0", "", "X"}));
    TwoToneEntry vacant = UsedEntry(3217, 9281, "GONE");
    vacant.Vacant = 1;
    QCOMPARE(TwoToneRowTexts(vacant), Texts{});
    TwoToneEntry noDivisor = UsedEntry(3217, 9281, "GONE");
    noDivisor.Tone1Divisor = {};
    QCOMPARE(TwoToneRowTexts(noDivisor), Texts{});
}

// The grid's row is the entry number plus one; row 0 is the header. Columns 1, 2 and 3 are tone 1,
// tone 2 and name, and column 0 is the number column.
void TwoToneDialogTest::cellCommits_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("vacant");
    QTest::addColumn<int>("tone1");  // tenths of Hz
    QTest::addColumn<int>("divisor1");
    QTest::addColumn<int>("tone2");
    QTest::addColumn<int>("divisor2");
    QTest::addColumn<QString>("name");
    // Each row starts from an entry in use: 1000.0 Hz / 1500.0 Hz "OLD", divisors 1000.
    QTest::newRow("tone 1 not a number") << 26 << 1 << "abc" << 1 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("tone 1 emptied") << 26 << 1 << "" << 1 << 0 << 0 << 0 << 0 << "";
    QTest::newRow("tone 2 emptied") << 26 << 2 << "" << 0 << 10000 << 1000 << 0 << 0 << "OLD";
    // A committed grid tone is clamped to 288..3106 Hz and gets the divisor 6,000,000 / tenths,
    // truncated. For 2880 that is 2083; for 31060 it is 193; for 10000 it is 600.
    QTest::newRow("tone 1 kept in range")
        << 26 << 1 << "100" << 0 << 2880 << 2083 << 15000 << 1000 << "OLD";
    QTest::newRow("tone 2 set") << 32 << 2 << "3106" << 0 << 10000 << 1000 << 31060 << 193 << "OLD";
    // Rows 5 and 20 keep their tones whatever is typed, but still take a trimmed name. Row 21 is
    // editable like the other free rows.
    QTest::newRow("fixed entry keeps tones")
        << 5 << 1 << "2000" << 0 << 10000 << 1000 << 15000 << 1000 << "OLD";
    QTest::newRow("fixed entry keeps tone 2")
        << 20 << 2 << "" << 0 << 10000 << 1000 << 15000 << 1000 << "OLD";
    QTest::newRow("fixed entry takes a name")
        << 5 << 3 << " NEW " << 0 << 10000 << 1000 << 15000 << 1000 << "NEW";
    QTest::newRow("first free entry")
        << 21 << 1 << "1000" << 0 << 10000 << 600 << 15000 << 1000 << "OLD";
}

void TwoToneDialogTest::cellCommits() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, vacant);
    QFETCH(int, tone1);
    QFETCH(int, divisor1);
    QFETCH(int, tone2);
    QFETCH(int, divisor2);
    QFETCH(QString, name);
    TwoToneRecord r;
    for (auto& e : r.Entries) e = UsedEntry(10000, 15000, "OLD");
    const TwoToneRecord before = r;
    CommitTwoToneCell(r, row, column, text.toStdString());
    const TwoToneEntry& e = r.Entries[row - 1];
    QCOMPARE(int(e.Vacant), vacant);
    QCOMPARE(int(GetHiLo(e.Tone1Frequency)), tone1);
    QCOMPARE(int(GetHiLo(e.Tone1Divisor)), divisor1);
    QCOMPARE(int(GetHiLo(e.Tone2Frequency)), tone2);
    QCOMPARE(int(GetHiLo(e.Tone2Divisor)), divisor2);
    QCOMPARE(QString::fromStdString(e.Name.Trimmed()), name);
    // A commit must touch only the entry of its row.
    for (int other = 0; other < TwoToneEntryCount; ++other) {
        if (other != row - 1) QVERIFY(r.Entries[other] == before.Entries[other]);
    }
    // The header row and the number column take no edits.
    TwoToneRecord untouched = before;
    CommitTwoToneCell(untouched, 0, 1, "1000");
    CommitTwoToneCell(untouched, row, 0, "1000");
    QVERIFY(untouched == before);
}

// With enter true, this tests the cell the cursor moves to after Enter; with enter false, the cell
// an attempt to enter (row, column) actually opens.
void TwoToneDialogTest::gridCursor_data() {
    QTest::addColumn<bool>("enter");  // false: entering the cell
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");  // Enter: the editor's text; entering: "" = tone 1 empty
    QTest::addColumn<bool>("justLeft");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toColumn");
    // After Enter, an empty tone 1 skips to the next row's tone 1, while a typed tone 1 goes on to
    // tone 2. Tone 2 always goes to the name, and the name to the next row. Row 32 wraps to row 1.
    QTest::newRow("enter on empty tone 1") << true << 5 << 1 << "" << false << 6 << 1;
    QTest::newRow("enter on empty last row") << true << 32 << 1 << "" << false << 1 << 1;
    QTest::newRow("enter after tone 1") << true << 5 << 1 << "300" << false << 5 << 2;
    QTest::newRow("enter after empty tone 2") << true << 5 << 2 << "" << false << 5 << 3;
    QTest::newRow("enter after a name") << true << 5 << 3 << "X" << false << 6 << 1;
    QTest::newRow("enter after last name") << true << 32 << 3 << "" << false << 1 << 1;
    // Entering tone 2 or the name of a row with no tone 1 is redirected to its tone 1. The
    // exception is leaving tone 1 itself, which lets the cursor move on to tone 2.
    QTest::newRow("name without tone 1") << false << 5 << 3 << "" << false << 5 << 1;
    QTest::newRow("tone 2 without tone 1") << false << 5 << 2 << "" << false << 5 << 1;
    QTest::newRow("just left tone 1") << false << 5 << 2 << "" << true << 5 << 2;
    QTest::newRow("row in use") << false << 5 << 3 << "300.0" << false << 5 << 3;
    QTest::newRow("tone 1 itself") << false << 7 << 1 << "" << false << 7 << 1;
}

void TwoToneDialogTest::gridCursor() {
    QFETCH(bool, enter);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, justLeft);
    QFETCH(int, toRow);
    QFETCH(int, toColumn);
    const GridCell to = enter ? CellAfterEnter({row, column}, text.toStdString())
                              : EnteredCell({row, column}, text.isEmpty(), justLeft);
    QCOMPARE(to.Row, toRow);
    QCOMPARE(to.Column, toColumn);
}

// New data holds only entry 0 in use. The number column shows the entry number, one less than the
// row. The default sequence "A-B" enables only fields A and B. Both editors stay hidden until a
// cell is entered.
void TwoToneDialogTest::newDataShowOneEntry() {
    UiFixture f;
    TwoToneDialog dialog(*f.App, {});
    const auto option = [&](int key) {
        return QString::fromStdString(f.App->Texts.OptionText(key));
    };
    QCOMPARE(dialog.windowTitle(), option(60051));
    QCOMPARE(dialog.Pages().tabText(0), option(60043));
    QCOMPARE(dialog.Pages().tabText(1), option(60044));
    QCOMPARE(dialog.CellText(0, 0), option(60053));
    QCOMPARE(dialog.CellText(0, 3), option(60304));
    QCOMPARE(dialog.CellText(1, 0), QString("0"));
    QCOMPARE(dialog.CellText(32, 0), QString("31"));
    QCOMPARE(dialog.CellText(1, 1), QString("321.7"));
    QCOMPARE(dialog.CellText(1, 2), QString("928.1"));
    for (int row = 2; row <= 32; ++row) QVERIFY(dialog.CellText(row, 1).isEmpty());
    QCOMPARE(dialog.SequenceList().currentText(), QString("A-B"));
    QCOMPARE(dialog.LongDurationList().currentText(), QString("1.0"));
    const QStringList tones = {"321.7", "928.1", "626.5", "2043.8"};
    for (int tone = 0; tone < 4; ++tone) {
        QCOMPARE(dialog.ToneField(tone).text(), tones[tone]);
        QCOMPARE(dialog.ToneField(tone).isEnabled(), tone < 2);
    }
    QVERIFY(dialog.ToneEditor().isHidden());
    QVERIFY(dialog.NameEditor().isHidden());
}

void TwoToneDialogTest::sequenceChangeSwitchesToneFields() {
    UiFixture f;
    TwoToneDialog dialog(*f.App, {});
    // Each sequence change re-enables exactly the fields TonesOfSequence names; the others are
    // disabled.
    dialog.SequenceList().setCurrentIndex(6);  // C-A
    QCOMPARE(dialog.ToneField(0).isEnabled(), true);
    QCOMPARE(dialog.ToneField(1).isEnabled(), false);
    QCOMPARE(dialog.ToneField(2).isEnabled(), true);
    QCOMPARE(dialog.ToneField(3).isEnabled(), false);
    dialog.SequenceList().setCurrentIndex(14);  // Long C
    QCOMPARE(dialog.ToneField(0).isEnabled(), false);
    QCOMPARE(dialog.ToneField(2).isEnabled(), true);
}

void TwoToneDialogTest::gridEditingThroughTheEditors() {
    UiFixture f;
    TwoToneDialog dialog(*f.App, {});
    // The dialog edits a working copy; the app's data set is only written on OK.
    const auto& entries = dialog.WorkingCopy().TwoTone.Entries;

    // A free row is started from its tone 1.
    dialog.EnterCell(26, 3);
    QVERIFY(!dialog.ToneEditor().isHidden());
    QCOMPARE(dialog.Grid().CurrentCell().Row, 26);
    QCOMPARE(dialog.Grid().CurrentCell().Column, 1);
    dialog.ToneEditor().setText("1000");
    dialog.EditorEnter();
    QCOMPARE(dialog.CellText(26, 1), QString("1000.0"));
    QCOMPARE(entries[25].Vacant, 0);
    QCOMPARE(dialog.Grid().CurrentCell().Column, 2);
    // Enter with an empty tone 2 commits nothing for it, and moves on to the name.
    dialog.EditorEnter();  // tone 2 left empty
    QVERIFY(!dialog.NameEditor().isHidden());
    dialog.NameEditor().setText("PAGE");
    dialog.EditorEnter();
    QCOMPARE(entries[25].Name.Trimmed(), std::string("PAGE"));
    QCOMPARE(dialog.CellText(26, 3), QString("PAGE"));
    QCOMPARE(dialog.Grid().CurrentCell().Row, 27);
    QCOMPARE(dialog.Grid().CurrentCell().Column, 1);

    // Emptying tone 1 of that row vacates it.
    dialog.EnterCell(26, 1);
    QCOMPARE(dialog.ToneEditor().text(), QString("1000.0"));
    dialog.ToneEditor().setText("");
    dialog.EditorEnter();
    QCOMPARE(entries[25].Vacant, 1);
    QVERIFY(dialog.CellText(26, 3).isEmpty());
    QCOMPARE(dialog.Grid().CurrentCell().Row, 27);

    // A fixed row keeps its tones, but the cursor goes on to its tone 2.
    dialog.EnterCell(5, 1);
    dialog.ToneEditor().setText("500");
    dialog.EditorEnter();
    QCOMPARE(entries[4], f.App->Ws.Working.Data.Settings.TwoTone.Entries[4]);
    QVERIFY(dialog.CellText(5, 1).isEmpty());
    QCOMPARE(dialog.Grid().CurrentCell().Column, 2);

    // Scrolling commits the open edit and closes the editor.
    dialog.EnterCell(1, 3);
    dialog.NameEditor().setText("FIRST");
    // Scrolling would leave the editor over the wrong cell, so the pending text is committed first
    // and the editor hidden.
    dialog.GridScrolled();
    QVERIFY(dialog.NameEditor().isHidden());
    QCOMPARE(entries[0].Name.Trimmed(), std::string("FIRST"));
}

void TwoToneDialogTest::editorsTakeOnlyTheirCharacters() {
    UiFixture f;
    TwoToneDialog dialog(*f.App, {});
    dialog.EnterCell(22, 1);
    dialog.ToneEditor().clear();
    // The tone editor keeps only digits and the point, so "a" and "-" are dropped.
    QTest::keyClicks(&dialog.ToneEditor(), "12a.5-678");
    QCOMPARE(dialog.ToneEditor().text(), QString("12.567"));
    dialog.EnterCell(1, 3);
    dialog.NameEditor().clear();
    // Backslash, tilde and a non-ASCII letter are refused by the name editor. The eighth character
    // is refused too, which leaves "abcdefg".
    QTest::keyClicks(&dialog.NameEditor(), "a\\b~c");
    QTest::sendKeyEvent(QTest::Click, &dialog.NameEditor(), Qt::Key_unknown, QString(QChar(0xE9)),
                        Qt::NoModifier);
    QTest::keyClicks(&dialog.NameEditor(), "defgh");
    QCOMPARE(dialog.NameEditor().text(), QString("abcdefg"));
    dialog.ToneField(0).clear();
    QTest::keyClicks(&dialog.ToneField(0), "9x8.7");
    QCOMPARE(dialog.ToneField(0).text(), QString("98.7"));
}

void TwoToneDialogTest::okCopiesBackAndRepairsChannels() {
    UiFixture f;
    RadioDataSet& set = f.App->Ws.Working;
    // Makes sure channel 0 is counted, so the channel repair on OK looks at it.
    if (set.Data.ChannelCount < 1) set.Data.ChannelCount = 1;
    set.Channels[0].OptSignal = 2;
    // Channel 0 points at entry 24, which is in use until the pending edit below vacates it.
    set.Channels[0].TwoToneCode = 24;
    set.Data.Settings.TwoTone.Entries[24] = UsedEntry(10000, 0, "USED");
    set.Data.Settings.Dtmf.PauseTime = 42;
    int refills = 0;
    TwoToneDialog dialog(*f.App, [&] { ++refills; });
    dialog.SequenceList().setCurrentIndex(6);  // C-A
    dialog.ToneField(2).setText("2000");
    dialog.ToneField(0).setText("1000");
    dialog.EnterCell(25, 1);
    // The edit is still open; OK must commit it before copying back, or entry 24 would stay in
    // use.
    dialog.ToneEditor().setText("");  // the open edit vacates entry 24 when OK commits it
    QCOMPARE(refills, 0);

    dialog.CommandOK_Click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK calls the refill callback once, after storing.
    QCOMPARE(refills, 1);
    const TwoToneRecord& r = set.Data.Settings.TwoTone;
    QCOMPARE(int(r.Header[tt::Sequence]), 6);
    QCOMPARE(HiLo(r, tt::FirstToneHi), 20000);
    QCOMPARE(HiLo(r, tt::SecondToneHi), 10000);
    QCOMPARE(r.Entries[24].Vacant, 1);
    // Channel 0's code pointed at an entry that is now vacant, so the repair moves it to 0.
    QCOMPARE(set.Channels[0].TwoToneCode, 0);  // entry 0 is the only one in use
    // Settings outside the 2Tone record are untouched.
    QCOMPARE(set.Data.Settings.Dtmf.PauseTime, 42);
}

void TwoToneDialogTest::cancelStoresNothing() {
    UiFixture f;
    const RadioDataSet before = f.App->Ws.Working;
    int refills = 0;
    {
        TwoToneDialog dialog(*f.App, [&] { ++refills; });
        dialog.SequenceList().setCurrentIndex(3);
        dialog.EnterCell(1, 3);
        dialog.NameEditor().setText("X");
        // The name is committed into the working copy only; reject discards that copy.
        dialog.EditorEnter();
        dialog.reject();
    }
    QVERIFY(f.App->Ws.Working == before);
    QCOMPARE(refills, 0);
}

QTEST_MAIN(TwoToneDialogTest)
#include "two_tone_dialog_test.moc"
