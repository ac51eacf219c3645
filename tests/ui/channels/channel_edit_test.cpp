// The channel edit dialog: what it shows for a channel, how it enables its controls, what
// its boxes accept, what OK stores, deletes or refuses, and that Cancel changes nothing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/channels/ChannelEditDialog.h"
#include "app/ui/channels/ChannelGrid.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// A working set holding exactly these channels, each receiving on 435 MHz, in band 0.
void UseChannels(UiFixture& f, const QList<int>& numbers) {
    // The band is selected before the list is refilled; ChannelCount is set to zero so
    // AppendChannel builds the set from empty, in the order given.
    f.App->Ws.Band.Select(0);
    RadioDataSet& set = f.App->Ws.Working;
    set.Data.ChannelCount = 0;
    for (int n : numbers) AppendChannel(set, NewChannelRecord(n, "435.0"));
}

// Only the used slots are searched; the pointer points into the working set and stays valid only
// until channels are added or removed.
ChannelRecord* Find(UiFixture& f, int number) {
    RadioDataSet& set = f.App->Ws.Working;
    for (int i = 0; i < UsedChannelSlots(set); ++i) {
        if (set.Channels[i].Number == number) return &set.Channels[i];
    }
    return nullptr;
}

QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
    return entries;
}

// Every control that the disabled state turns off.
QList<QWidget*> SettingControls(ChannelEditDialog& d) {
    // RxBox is left out because it stays enabled so that a frequency can be typed; the name boxes
    // are added by index up to NameBoxCount.
    QList<QWidget*> controls{&d.TxBox(),          &d.CustomCtcssBox(), &d.BandwidthList(),
                             &d.PowerList(),      &d.SignalList(),     &d.RxToneTypeList(),
                             &d.TxToneTypeList(), &d.DtmfPttIdList(),  &d.FiveTonePttIdList(),
                             &d.SquelchList(),    &d.BusyLockList(),   &d.Switch1114List(),
                             &d.Switch1213List(), &d.TxProhibitBox(),  &d.ReverseBox(),
                             &d.ScanBox()};
    for (int k = 0; k < NameBoxCount; ++k) controls << &d.NameBox(k);
    return controls;
}

// refreshed is declared before dialog so it already exists when the dialog is built with a
// callback that appends each refreshed row to it; swapping the two members would hand the dialog a
// list not yet constructed.
struct Dialog {
    Dialog(UiFixture& f, int number)
        : refreshed(), dialog(*f.App, number, [this](int row) { refreshed << row; }) {}
    QList<int> refreshed;
    ChannelEditDialog dialog;
};

}  // namespace

class ChannelEditTest : public QObject {
    Q_OBJECT
  private slots:
    void unusedChannelOpensDisabledUntilAFrequencyIsTyped();
    void captionNamesTheChannel_data();
    void captionNamesTheChannel();
    void okWithAnEmptyReceiveBox_data();
    void okWithAnEmptyReceiveBox();
    void okStoresTheTransmitModeOfTheTypedFrequencies_data();
    void okStoresTheTransmitModeOfTheTypedFrequencies();
    void okReadsTheTypedFrequencyBoxes_data();
    void okReadsTheTypedFrequencyBoxes();
    void okWithoutChangesKeepsTheRecord();
    void cancelChangesNothing();
    void boxesTakeOnlyTheirCharacters();
    void nameBoxesTakeCapitalsAndMoveOn();
    void enterMovesOnInsteadOfClosing();
    void toneSettingsAreStored_data();
    void toneSettingsAreStored();
    void pttIdListsExcludeEachOther();
    void squelchListFollowsToneAndSignalling();
    void reversedChannelKeepsItsSquelchMode();
    void specialChannelsLeaveControlsOff_data();
    void specialChannelsLeaveControlsOff();
    // The 2Tone selection has no control; it is kept while its entry is in use.
    void signallingNotOfferedIsStoredAsNone_data();
    void signallingNotOfferedIsStoredAsNone();
    void deletingRepairsMemoryChannelSelections();
    void gridOpensTheDialogAndShowsTheResult();
};

// Channel 150 is not in the set, so the dialog opens as for a new channel: only the receive box
// and OK are live until one character is typed, and clearing the box turns the settings off again.
void ChannelEditTest::unusedChannelOpensDisabledUntilAFrequencyIsTyped() {
    UiFixture f;
    UseChannels(f, {1, 201, 202});
    Dialog d(f, 150);
    ChannelEditDialog& dialog = d.dialog;
    QCOMPARE(dialog.RxBox().text(), QString());
    QVERIFY(dialog.RxBox().isEnabled());
    QVERIFY(dialog.OkButton().isEnabled());
    for (QWidget* control : SettingControls(dialog)) {
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }

    QTest::keyClicks(&dialog.RxBox(), "4");
    for (QWidget* control : SettingControls(dialog)) {
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }
    dialog.RxBox().clear();
    QVERIFY(!dialog.NameBox(0).isEnabled());
    QVERIFY(!dialog.CustomCtcssBox().isEnabled());
    QVERIFY(f.Prompter.Log.empty());
}

// The caption ends in the number for a memory channel and in a name for the others: 201 gives VFO1
// and 203 gives RT.
void ChannelEditTest::captionNamesTheChannel_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("memory") << 17 << "17";
    QTest::newRow("VFO1") << 201 << "VFO1";
    QTest::newRow("special") << 203 << "RT";
}

void ChannelEditTest::captionNamesTheChannel() {
    QFETCH(int, number);
    QFETCH(QString, suffix);
    UiFixture f;
    Dialog d(f, number);
    QCOMPARE(d.dialog.windowTitle(), f.Text(1300) + "--- CH " + suffix);
}

void ChannelEditTest::okWithAnEmptyReceiveBox_data() {
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("remains");

    // VFO and special channels refuse an empty receive box and stay; a memory channel is deleted,
    // or left absent if it was unused; the last normal channel is refused even with 203 in the
    // set, so 201 to 203 do not count as normal channels.
    QTest::newRow("VFO1") << QList<int>{1, 201, 202} << 201 << "VFO can't be null!" << false
                          << true;
    QTest::newRow("special") << QList<int>{1, 201, 203} << 203 << "VFO can't be null!" << false
                             << true;
    QTest::newRow("unused memory channel") << QList<int>{1, 201, 202} << 7 << "" << true << false;
    QTest::newRow("used memory channel") << QList<int>{1, 2, 201, 202} << 2 << "" << true << false;
    QTest::newRow("too few channels")
        << QList<int>{1, 201} << 1 << "Leave at least one normal channel!" << false << true;
    QTest::newRow("last memory channel beside the VFOs")
        << QList<int>{1, 201, 202, 203} << 1 << "Leave at least one normal channel!" << false
        << true;
}

void ChannelEditTest::okWithAnEmptyReceiveBox() {
    QFETCH(QList<int>, used);
    QFETCH(int, number);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    QFETCH(bool, remains);
    UiFixture f;
    UseChannels(f, used);
    Dialog d(f, number);
    const RadioDataSet before = f.App->Ws.Working;

    d.dialog.RxBox().clear();
    d.dialog.CommandOK_Click();

    // A refusal keeps the dialog open, shows exactly one OK-only message and leaves the working
    // set as it was.
    QCOMPARE(d.dialog.result() == QDialog::Accepted, closes);
    QCOMPARE(Find(f, number) != nullptr, remains);
    if (message.isEmpty()) {
        QVERIFY(f.Prompter.Log.empty());
    } else {
        QCOMPARE(f.Prompter.Log.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.Prompter.Log[0].Text), message);
        QVERIFY(f.Prompter.Log[0].Buttons == PromptButtons::Ok);
        QVERIFY(f.App->Ws.Working == before);
    }
    // The row is refreshed only when the dialog closes, and deleting a used channel lowers
    // ChannelCount by one, for example from 4 to 3.
    QCOMPARE(d.refreshed, closes ? QList<int>{number} : QList<int>{});
    if (closes && !remains && used.contains(number)) {
        QCOMPARE(f.App->Ws.Working.Data.ChannelCount, std::int16_t(used.size() - 1));
    }
}

void ChannelEditTest::okStoresTheTransmitModeOfTheTypedFrequencies_data() {
    QTest::addColumn<QString>("tx");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("shown");
    // Frequencies are stored as nine digits in steps of 10 Hz, so 435 MHz is 043500000; against
    // receive 435, transmit 440 is mode 1 with a 5 MHz offset (000500000), 434.4 is mode 2 with
    // 0.6 MHz (000060000), 435 is simplex, and 144 is mode 3, which stores the whole transmit
    // frequency.
    QTest::newRow("plus offset") << "440.000" << 1 << "000500000"
                                 << "440.00000";
    QTest::newRow("other band") << "144.000" << 3 << "014400000"
                                << "144.00000";
    QTest::newRow("simplex") << "435" << 0 << "000000000"
                             << "435.00000";
    QTest::newRow("minus offset") << "434.4" << 2 << "000060000"
                                  << "434.40000";
}

void ChannelEditTest::okStoresTheTransmitModeOfTheTypedFrequencies() {
    QFETCH(QString, tx);
    QFETCH(int, mode);
    QFETCH(QString, digits);
    QFETCH(QString, shown);
    UiFixture f;
    UseChannels(f, {1, 201, 202});
    Dialog d(f, 150);
    d.dialog.RxBox().setText("435.000");
    d.dialog.TxBox().setText(tx);

    // Leaving the transmit box is what decides the mode and reformats the text, so it is called
    // before OK.
    d.dialog.TxBox_LostFocus();
    QCOMPARE(d.dialog.TxModeSelection(), mode);
    QCOMPARE(d.dialog.TxBox().text(), shown);
    d.dialog.CommandOK_Click();

    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QVERIFY(f.Prompter.Log.empty());
    // Channel 150 joins 1, 201 and 202, so the count is 4.
    QCOMPARE(f.App->Ws.Working.Data.ChannelCount, std::int16_t(4));
    const ChannelRecord* stored = Find(f, 150);
    QVERIFY(stored);
    QCOMPARE(stored->Valid, std::int16_t(1));
    QCOMPARE(stored->RxFreq.Raw(), std::string("043500000"));
    QCOMPARE(stored->TxMode, std::int16_t(mode));
    QCOMPARE(QString::fromStdString(stored->TxFreq.Raw()), digits);
    QCOMPARE(d.refreshed, QList<int>{150});
}

// The two frequency boxes as a user fills them in the shown dialog, then OK clicked: an empty
// transmit box is simplex, a receive text that is no number is refused with the dialog kept
// open and the channel kept, and only an empty receive box deletes a used channel.
void ChannelEditTest::okReadsTheTypedFrequencyBoxes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");       // "-": the user never enters the transmit box
    QTest::addColumn<QString>("message");  // shown; empty for none, "2001" that language text
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("stored");  // "RxFreq TxMode TxFreq" of the channel, or "none"

    // Channel 5 is in use on 435 MHz with a +5 MHz offset; channel 9 is not in use.
    QTest::newRow("empty tx is simplex") << 5 << "145.6" << "" << "" << true
                                         << "014560000 0 000000000";
    QTest::newRow("empty tx on a new channel") << 9 << "430.125" << "" << "" << true
                                               << "043012500 0 000000000";
    QTest::newRow("tx equal to rx") << 5 << "145.6" << "145.6" << "" << true
                                    << "014560000 0 000000000";
    // Receive text that is no number is refused with "Not IsNumeric", and channel 5 stays exactly
    // as it was set up.
    QTest::newRow("rx is a lone point") << 5 << "." << "-" << "Not IsNumeric" << false
                                        << "043500000 1 000500000";
    QTest::newRow("rx with two points") << 5 << "4.3.5" << "-" << "Not IsNumeric" << false
                                        << "043500000 1 000500000";
    // Leaving the transmit box corrects a receive text that is no number, after the warning.
    QTest::newRow("rx point, then tx") << 5 << "." << "436" << "2001" << true
                                       << "043500000 1 000100000";
    // An empty receive box deletes channel 5, and on unused channel 9 OK just closes with nothing
    // stored.
    QTest::newRow("empty rx deletes") << 5 << "" << "-" << "" << true << "none";
    QTest::newRow("empty rx on an unused channel") << 9 << "" << "-" << "" << true << "none";
}

void ChannelEditTest::okReadsTheTypedFrequencyBoxes() {
    QFETCH(int, number);
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    QFETCH(QString, stored);
    UiFixture f;
    QVERIFY2(!f.Text(1300).isEmpty(), "no language texts");
    UseChannels(f, {1, 5, 201, 202});
    // Channel 5 gets its +5 MHz offset before the snapshot, so the refused rows compare against
    // this state.
    ChannelRecord& five = *Find(f, 5);
    five.TxMode = 1;
    five.TxFreq.Assign("000500000");
    const RadioDataSet before = f.App->Ws.Working;
    Dialog d(f, number);
    ChannelEditDialog& dialog = d.dialog;
    // Shown and activated because the boxes are entered by real clicks and key presses, which need
    // focus.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // Into each box as a user goes: a click, the old text rubbed out, the new text typed.
    auto typeInto = [](QLineEdit& box, const QString& text) {
        QTest::mouseClick(&box, Qt::LeftButton);
        QTRY_VERIFY(box.hasFocus());
        // End first, then one Backspace per character, empties the box wherever the cursor
        // started.
        QTest::keyClick(&box, Qt::Key_End);
        for (qsizetype n = box.text().size(); n > 0; --n) QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
        QCOMPARE(box.text(), text);
    };
    typeInto(dialog.RxBox(), rx);
    if (tx != "-") typeInto(dialog.TxBox(), tx);
    QTest::mouseClick(&dialog.OkButton(), Qt::LeftButton);

    QStringList shown;
    for (const auto& item : f.Prompter.Log) shown << QString::fromStdString(item.Text);
    // Mapped here because a data row cannot reach the fixture; in the row "rx point, then tx" that
    // text comes from leaving the transmit box, which puts 435 back in the receive box, so 436 is
    // stored as mode 1 with a 1 MHz offset, 000100000.
    if (message == "2001") message = f.Text(2001);
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog.isVisible(), !closes);
    // A refused OK keeps the dialog visible and puts focus back in the receive box.
    if (!closes) {
        QCOMPARE(QApplication::focusWidget(), &dialog.RxBox());
        QVERIFY(f.App->Ws.Working == before);
    }
    const ChannelRecord* record = Find(f, number);
    const QString actual =
        record ? QStringLiteral("%1 %2 %3")
                     .arg(QString::fromStdString(record->RxFreq.Raw()))
                     .arg(record->TxMode)
                     .arg(QString::fromStdString(record->TxFreq.Raw()))
               : QStringLiteral("none");
    QCOMPARE(actual, stored);
}

// Every field, the reserved byte too, is set to a value away from the defaults, so any field that
// OK rewrites without a change in the dialog shows up in the final comparison.
void ChannelEditTest::okWithoutChangesKeepsTheRecord() {
    UiFixture f;
    f.Settings.View.TwoToneEnabled = 0;
    UseChannels(f, {1, 5, 201, 202});
    auto& codes = f.App->Ws.Working.Data.Settings.FiveTone.CodeList;
    // Only five-tone codes 7 and 12 are in use, so the code list offers just those two.
    for (auto& code : codes) code.Vacant = 1;
    codes[7].Vacant = 0;
    codes[12].Vacant = 0;
    ChannelRecord& r = *Find(f, 5);
    r.ScanAdd = 0;
    r.TxMode = 2;
    r.TxFreq.Assign("000060000");
    r.Step = 4;
    r.TxPower = 1;
    r.Switch1114 = 1;
    r.Switch1213 = 1;
    r.TxProhibit = 1;
    r.Bandwidth = 2;
    r.RxToneType = 1;
    r.RxCtcss = 51;
    r.TxToneType = 2;
    r.TxDcs = 531;
    r.TxCtcss = 9;
    r.RxDcs = 100;
    r.BusyLock = 2;
    r.DtmfPttId = 0;
    r.FiveTonePttId = 3;
    r.SquelchMode = 4;
    r.OptSignal = 3;
    r.FiveToneCode = 12;
    r.Name.Assign("AB-1");
    r.CustomCtcss = 885;
    r.Reserved[0] = 0x5a;
    const ChannelRecord before = r;

    Dialog d(f, 5);
    // Mode 2 with offset 000060000 against 435 MHz shows as 434.40000; CustomCtcss 885 shows in
    // tenths as 88.5; name box 2 holds the "-" of AB-1.
    QCOMPARE(d.dialog.TxBox().text(), QString("434.40000"));
    QCOMPARE(d.dialog.CustomCtcssBox().text(), QString("88.5"));
    QCOMPARE(d.dialog.NameBox(2).text(), QString("-"));
    QVERIFY(d.dialog.FiveToneCodeList().isVisibleTo(&d.dialog));
    QVERIFY(!d.dialog.DtmfCodeList().isVisibleTo(&d.dialog));
    QCOMPARE(Entries(d.dialog.FiveToneCodeList()), QStringList({"7", "12"}));
    QCOMPARE(d.dialog.FiveToneCodeList().currentText(), QString("12"));
    QVERIFY(d.dialog.RxCtcssList().isVisibleTo(&d.dialog));
    // RxCtcss 51 shows as Define, and TxDcs 531 shows as 023 with the inverted box ticked.
    QCOMPARE(d.dialog.RxCtcssList().currentText(), QString("Define"));
    QVERIFY(d.dialog.TxDcsList().isVisibleTo(&d.dialog));
    QCOMPARE(d.dialog.TxDcsList().currentText(), QString("023"));
    QVERIFY(d.dialog.TxInvertedBox().isChecked());
    QVERIFY(!d.dialog.RxDcsList().isVisibleTo(&d.dialog));
    QCOMPARE(d.dialog.SquelchList().currentText(), f.Text(1788));
    d.dialog.CommandOK_Click();

    QVERIFY(f.Prompter.Log.empty());
    QVERIFY(*Find(f, 5) == before);
}

void ChannelEditTest::cancelChangesNothing() {
    UiFixture f;
    UseChannels(f, {1, 5, 201, 202});
    const RadioDataSet before = f.App->Ws.Working;
    Dialog d(f, 5);
    // Edits are made and then rejected: nothing reaches the working set and no row is refreshed.
    d.dialog.RxBox().setText("438");
    d.dialog.PowerList().setCurrentIndex(2);
    d.dialog.ScanBox().setChecked(false);
    d.dialog.reject();
    QVERIFY(f.App->Ws.Working == before);
    QVERIFY(d.refreshed.isEmpty());
}

void ChannelEditTest::boxesTakeOnlyTheirCharacters() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    d.dialog.RxBox().clear();
    // The receive box keeps only digits and points, so 4a3-. 5x becomes 43.5.
    QTest::keyClicks(&d.dialog.RxBox(), "4a3-. 5x");
    QCOMPARE(d.dialog.RxBox().text(), QString("43.5"));
    d.dialog.CustomCtcssBox().clear();
    // The custom CTCSS box drops the comma and the letter, so 1x2,5.5 becomes 125.5.
    QTest::keyClicks(&d.dialog.CustomCtcssBox(), "1x2,5.5");
    QCOMPARE(d.dialog.CustomCtcssBox().text(), QString("125.5"));
    d.dialog.TxBox().clear();
    // The transmit box takes letters, minus and space as typed but not the accented letter; its
    // text is judged only on leaving.
    QTest::keyClicks(&d.dialog.TxBox(), "4a- 3");
    QCOMPARE(d.dialog.TxBox().text(), QString("4a- 3"));
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xe9)));
    QApplication::sendEvent(&d.dialog.TxBox(), &accented);
    QCOMPARE(d.dialog.TxBox().text(), QString("4a- 3"));
    // Leaving the transmit box replaces what is no frequency.
    d.dialog.TxBox_LostFocus();
    // Leaving with text that is no frequency shows text 2001 and sets transmit to 430.00000 and
    // receive to 435.00000.
    QCOMPARE(d.dialog.TxBox().text(), QString("430.00000"));
    QCOMPARE(d.dialog.RxBox().text(), QString("435.00000"));
    QVERIFY(zr::test::Showed(f.Prompter, f.Text(2001)));
}

void ChannelEditTest::nameBoxesTakeCapitalsAndMoveOn() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    ChannelEditDialog& dialog = d.dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    dialog.NameBox(0).setFocus();
    // A lower-case letter is stored as a capital, and focus moves to the next box after one
    // character.
    QTest::keyClick(&dialog.NameBox(0), 'a');
    QCOMPARE(dialog.NameBox(0).text(), QString("A"));
    QCOMPARE(QApplication::focusWidget(), &dialog.NameBox(1));
    // Space, # and _ are refused, and focus stays in box 1.
    for (char refused : {' ', '#', '_'}) QTest::keyClick(&dialog.NameBox(1), refused);
    QCOMPARE(dialog.NameBox(1).text(), QString());
    QCOMPARE(QApplication::focusWidget(), &dialog.NameBox(1));
    QTest::keyClick(&dialog.NameBox(1), 'B');
    QCOMPARE(QApplication::focusWidget(), &dialog.NameBox(2));

    dialog.CommandOK_Click();
    // The name is six characters, with the unfilled boxes stored as spaces.
    QCOMPARE(Find(f, 5)->Name.Raw(), std::string("AB    "));
}

void ChannelEditTest::enterMovesOnInsteadOfClosing() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    ChannelEditDialog& dialog = d.dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    dialog.RxBox().setFocus();
    // Return in the receive box goes on to the transmit box instead of pressing the default
    // button.
    QTest::keyClick(&dialog.RxBox(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), &dialog.TxBox());
    // Entering a box selects its text, so typing replaces it.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.TxBox().selectedText(), QString("435.00000"));
    QTest::keyClicks(&dialog.TxBox(), "144");
    // Leaving the transmit box decides the transmit mode.
    QTest::keyClick(&dialog.TxBox(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), &dialog.NameBox(0));
    QCOMPARE(dialog.TxBox().text(), QString("144.00000"));
    // 144 against receive 435 is mode 3, and the offset text then shows the whole transmit
    // frequency.
    QCOMPARE(dialog.TxModeSelection(), 3);
    QCOMPARE(dialog.OffsetText(), QString("144.00000"));
    dialog.OkButton().setFocus();
    // Even Return on OK leaves the dialog open and refreshes nothing.
    QTest::keyClick(&dialog.OkButton(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(d.refreshed.isEmpty());
}

void ChannelEditTest::toneSettingsAreStored_data() {
    QTest::addColumn<QString>("customText");
    QTest::addColumn<int>("customStored");
    QTest::addColumn<QString>("customShown");
    // Custom CTCSS is stored in tenths: 300 is held to the top, shown as 260.0 and stored as 2600;
    // an empty box gives 251.1, stored as 2511; 88.5 is stored as 885.
    QTest::newRow("above the range") << "300" << 2600 << "260.0";
    QTest::newRow("empty") << "" << 2511 << "251.1";
    QTest::newRow("in range") << "88.5" << 885 << "88.5";
}

void ChannelEditTest::toneSettingsAreStored() {
    QFETCH(QString, customText);
    QFETCH(int, customStored);
    QFETCH(QString, customShown);
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    ChannelEditDialog& dialog = d.dialog;

    // Tone type 2 shows the DCS list, starting at 000, together with its inverted box; type 1
    // shows the CTCSS list, starting at 62.5.
    dialog.RxToneTypeList().setCurrentIndex(2);
    QVERIFY(dialog.RxDcsList().isVisibleTo(&dialog));
    QVERIFY(dialog.RxInvertedBox().isVisibleTo(&dialog));
    QVERIFY(!dialog.RxInvertedBox().isChecked());
    QCOMPARE(dialog.RxDcsList().currentText(), QString("000"));
    dialog.RxDcsList().setCurrentIndex(dialog.RxDcsList().findText("023"));
    dialog.RxInvertedBox().setChecked(true);
    dialog.TxToneTypeList().setCurrentIndex(1);
    QVERIFY(dialog.TxCtcssList().isVisibleTo(&dialog));
    QCOMPARE(dialog.TxCtcssList().currentText(), QString("62.5"));
    dialog.TxCtcssList().setCurrentIndex(dialog.TxCtcssList().findText("88.5"));
    dialog.CustomCtcssBox().setText(customText);
    // Leaving the custom box clamps and reformats its text before OK reads it.
    dialog.CustomCtcssBox_LostFocus();
    QCOMPARE(dialog.CustomCtcssBox().text(), customShown);
    dialog.CommandOK_Click();

    const ChannelRecord& r = *Find(f, 5);
    QCOMPARE(r.RxToneType, std::int16_t(2));
    // 023 with the inverted box ticked is stored as 531, and 88.5 is stored as CTCSS index 9.
    QCOMPARE(r.RxDcs, std::int16_t(531));
    QCOMPARE(r.TxToneType, std::int16_t(1));
    QCOMPARE(r.TxCtcss, std::int16_t(9));
    QCOMPARE(r.CustomCtcss, std::int16_t(customStored));
}

void ChannelEditTest::pttIdListsExcludeEachOther() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    ChannelEditDialog& dialog = d.dialog;
    dialog.FiveTonePttIdList().setCurrentIndex(1);
    // Choosing a non-zero DTMF PTT-ID sets the five-tone one back to 0, and the other way round;
    // choosing 0 leaves the other list alone.
    dialog.DtmfPttIdList().setCurrentIndex(2);
    QCOMPARE(dialog.FiveTonePttIdList().currentIndex(), 0);
    dialog.FiveTonePttIdList().setCurrentIndex(3);
    QCOMPARE(dialog.DtmfPttIdList().currentIndex(), 0);
    dialog.DtmfPttIdList().setCurrentIndex(0);
    QCOMPARE(dialog.FiveTonePttIdList().currentIndex(), 3);
    dialog.CommandOK_Click();
    QCOMPARE(Find(f, 5)->DtmfPttId, std::int16_t(0));
    QCOMPARE(Find(f, 5)->FiveTonePttId, std::int16_t(3));
}

void ChannelEditTest::squelchListFollowsToneAndSignalling() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    Dialog d(f, 5);
    ChannelEditDialog& dialog = d.dialog;
    const QString carrier = f.Text(1784), tone = f.Text(1785), signalling = f.Text(1786);
    // With no tone on either side, only the carrier squelch is offered.
    QCOMPARE(Entries(dialog.SquelchList()), QStringList{carrier});

    dialog.RxToneTypeList().setCurrentIndex(1);
    QCOMPARE(Entries(dialog.SquelchList()), QStringList({carrier, tone}));
    dialog.SquelchList().setCurrentIndex(1);
    // DTMF signalling shows its code list, starting at M1, and widens the squelch list to five
    // entries while keeping the chosen tone entry.
    dialog.SignalList().setCurrentIndex(dialog.SignalList().findText("DTMF"));
    QVERIFY(dialog.DtmfCodeList().isVisibleTo(&dialog));
    QCOMPARE(dialog.DtmfCodeList().currentText(), QString("M1"));
    QCOMPARE(dialog.SquelchList().count(), 5);
    QCOMPARE(dialog.SquelchList().currentText(), tone);
    // The tone goes: its squelch mode is no longer offered, the first entry is chosen.
    dialog.RxToneTypeList().setCurrentIndex(0);
    QCOMPARE(Entries(dialog.SquelchList()), QStringList({carrier, signalling}));
    QCOMPARE(dialog.SquelchList().currentText(), carrier);
    // Reversed, the transmit side's tone decides.
    dialog.TxToneTypeList().setCurrentIndex(2);
    // On a channel that is not reversed, a transmit tone alone does not widen the list; ticking
    // reverse lets it count, which brings the list back to five entries.
    QCOMPARE(dialog.SquelchList().count(), 2);
    dialog.ReverseBox().setChecked(true);
    QCOMPARE(dialog.SquelchList().count(), 5);
    dialog.SquelchList().setCurrentIndex(dialog.SquelchList().findText(f.Text(1787)));
    dialog.CommandOK_Click();
    // Text 1787 is stored as squelch mode 3, and DTMF is stored as OptSignal 1.
    QCOMPARE(Find(f, 5)->SquelchMode, std::int16_t(3));
    QCOMPARE(Find(f, 5)->OptSignal, std::int16_t(1));
}

void ChannelEditTest::reversedChannelKeepsItsSquelchMode() {
    UiFixture f;
    UseChannels(f, {5, 201, 202});
    // Reversed, with a tone only on the transmit side: squelch mode 1 shows as text 1785 and is
    // kept by OK, since the transmit tone counts for a reversed channel.
    ChannelRecord& r = *Find(f, 5);
    r.Reverse = 1;
    r.RxToneType = 0;
    r.TxToneType = 1;
    r.SquelchMode = 1;
    Dialog d(f, 5);
    QCOMPARE(d.dialog.SquelchList().currentText(), f.Text(1785));
    d.dialog.CommandOK_Click();
    QCOMPARE(Find(f, 5)->SquelchMode, std::int16_t(1));
}

void ChannelEditTest::specialChannelsLeaveControlsOff_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("txMode");
    QTest::addColumn<bool>("scan");
    QTest::addColumn<bool>("switch1114");
    // Scan is off for 201 to 203; Switch1114 is off for 203 and for a memory channel with a
    // separate transmit frequency (mode 3); Switch1213 and Reverse stay on in every row.
    QTest::newRow("memory") << 5 << 0 << true << true;
    QTest::newRow("memory, separate transmit") << 5 << 3 << true << false;
    QTest::newRow("VFO1") << 201 << 1 << false << true;
    QTest::newRow("VFO2") << 202 << 0 << false << true;
    QTest::newRow("special") << 203 << 0 << false << false;
}

void ChannelEditTest::specialChannelsLeaveControlsOff() {
    QFETCH(int, number);
    QFETCH(int, txMode);
    QFETCH(bool, scan);
    QFETCH(bool, switch1114);
    UiFixture f;
    UseChannels(f, {5, 201, 202, 203});
    ChannelRecord& r = *Find(f, number);
    r.TxMode = static_cast<std::int16_t>(txMode);
    // Mode 3 stores a whole transmit frequency, here 438 MHz, instead of an offset.
    if (txMode == 3) r.TxFreq.Assign("043800000");
    Dialog d(f, number);
    QCOMPARE(d.dialog.ScanBox().isEnabled(), scan);
    QCOMPARE(d.dialog.Switch1114List().isEnabled(), switch1114);
    QVERIFY(d.dialog.Switch1213List().isEnabled());
    QVERIFY(d.dialog.ReverseBox().isEnabled());
}

void ChannelEditTest::signallingNotOfferedIsStoredAsNone_data() {
    QTest::addColumn<int>("twoToneEnabled");
    QTest::addColumn<int>("optSignal");
    QTest::addColumn<bool>("entryInUse");
    QTest::addColumn<int>("twoToneCode");
    // With 2Tone not offered, OptSignal 2 shows as entry 0 and is stored as 0; when offered it is
    // kept, and TwoToneCode 5 is kept only while entry 5 is in use, otherwise it is stored as 0.
    QTest::newRow("2Tone not offered") << 0 << 0 << true << 5;
    QTest::newRow("2Tone offered") << 1 << 2 << true << 5;
    QTest::newRow("2Tone entry vacant") << 1 << 2 << false << 0;
}

void ChannelEditTest::signallingNotOfferedIsStoredAsNone() {
    QFETCH(int, twoToneEnabled);
    QFETCH(int, optSignal);
    QFETCH(bool, entryInUse);
    QFETCH(int, twoToneCode);
    UiFixture f;
    f.Settings.View.TwoToneEnabled = static_cast<std::int16_t>(twoToneEnabled);
    UseChannels(f, {5, 201, 202});
    auto& entries = f.App->Ws.Working.Data.Settings.TwoTone.Entries;
    // All entries are marked in use first, so only entry 5 varies between rows.
    for (auto& entry : entries) entry.Vacant = 0;
    entries[5].Vacant = entryInUse ? 0 : 1;
    ChannelRecord& r = *Find(f, 5);
    r.OptSignal = 2;
    r.TwoToneCode = 5;
    Dialog d(f, 5);
    QCOMPARE(d.dialog.SignalList().currentIndex(), optSignal == 2 ? 2 : 0);
    // Neither the DTMF code list nor the five-tone code list shows for 2Tone or for none.
    QVERIFY(!d.dialog.DtmfCodeList().isVisibleTo(&d.dialog));
    QVERIFY(!d.dialog.FiveToneCodeList().isVisibleTo(&d.dialog));
    d.dialog.CommandOK_Click();
    QCOMPARE(Find(f, 5)->OptSignal, std::int16_t(optSignal));
    QCOMPARE(Find(f, 5)->TwoToneCode, std::int16_t(twoToneCode));
}

void ChannelEditTest::deletingRepairsMemoryChannelSelections() {
    UiFixture f;
    UseChannels(f, {1, 2, 3, 201, 202});
    auto& option = f.App->Ws.Working.Data.Settings.Option;
    // The selections hold slot indexes: deleting channel 3 from slot 2 moves A to slot 1, which is
    // channel 2, and B in slot 0 stays.
    option.MemoryChannelA = 2;  // channel 3
    option.MemoryChannelB = 0;  // channel 1
    Dialog d(f, 3);
    d.dialog.RxBox().clear();
    d.dialog.CommandOK_Click();
    QVERIFY(!Find(f, 3));
    QCOMPARE(option.MemoryChannelA, std::int16_t(1));
    QCOMPARE(option.MemoryChannelB, std::int16_t(0));
    QCOMPARE(d.refreshed, QList<int>{3});
}

void ChannelEditTest::gridOpensTheDialogAndShowsTheResult() {
    UiFixture f;
    UseChannels(f, {1, 201, 202});
    MainWindow window(*f.App);
    window.ShowListByData();
    // The channel-edit window id is routed to OpenChannelEditDialog for this window.
    window.SetWindowOpener(WindowId::ChannelEdit, [&] { OpenChannelEditDialog(window); });
    bool found = false;
    // The zero-time timer runs when events are next processed, which the test expects to happen
    // inside the dialog opened by EditChannel; if no edit dialog is visible, any modal widget is
    // closed so the test cannot hang.
    QTimer::singleShot(0, &window, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ChannelEditDialog*>(top);
            if (!dialog || !dialog->isVisible()) continue;
            // found records that the dialog was opened for channel 9, the row passed to
            // EditChannel.
            found = dialog->EditChannelNumber() == 9;
            dialog->RxBox().setText("436.5");
            dialog->OkButton().click();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    window.EditChannel(9, 1);
    QVERIFY(found);
    QVERIFY(Find(f, 9));
    // After OK the grid shows the new receive frequency in five-decimal form.
    QCOMPARE(window.Grid().Model().CellText(9, 1), QString("436.50000"));
}

QTEST_MAIN(ChannelEditTest)
#include "channel_edit_test.moc"
