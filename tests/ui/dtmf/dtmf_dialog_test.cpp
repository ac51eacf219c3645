// The DTMF dialog: its opening corrections, the code texts, the own-ID and separator rewrites
// of ANI-style codes, what OK stores (through its store timer, fired by the test), the
// kill/stun refusal and Cancel. The special-call composer has its own test program.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "app/ui/dtmf/DtmfDialog.h"
#include "app/core/dtmf/DtmfRules.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// Writes the code text and its stored length separately, so a test can give a length that
// disagrees with the text, such as 3 for "1234" or -1.
template <std::size_t N>
void SetCode(DtmfCodeEntry<N>& entry, const char* code, int length) {
    entry.Code.Assign(code);
    entry.Length = static_cast<std::int16_t>(length);
}

DtmfRecord& Dtmf(UiFixture& f) { return f.App->Ws.Working.Data.Settings.Dtmf; }

using Codes = std::array<std::string, DtmfCodeBoxCount>;
// Every box is empty except those listed, keyed by box index.
Codes CodesWith(std::initializer_list<std::pair<int, std::string>> boxes) {
    Codes codes;
    for (const auto& [box, code] : boxes) codes[box] = code;
    return codes;
}

}  // namespace

class DtmfDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void codeTextsSwapStarAndHash();
    void openingCorrectsTheRecord_data();
    void openingCorrectsTheRecord();
    void openingShowsTheOwnIdAtItsLength_data();
    void openingShowsTheOwnIdAtItsLength();
    void codesShowTheirStoredLength();
    void storeMapsListPositions();
    void ownIdFollowsIntoAniCodes_data();
    void ownIdFollowsIntoAniCodes();
    void separatorFollowsIntoAniCodes_data();
    void separatorFollowsIntoAniCodes();
    void killAndStunClash_data();
    void killAndStunClash();

    void okStoresWhenTheTimerFires();
    void okRefusedWhileKillEqualsStun();
    void cancelKeepsOnlyTheOpeningCorrections();
    void boxesTakeOnlyTheirCharacters();
    void aniListStaysOn();
    void separatorChangeRewritesMatchingCodes();
    void enterMovesOnAndFocusNamesTheCodeBox();
};

// Stored codes hold E where the boxes show * and F where they show #, in both directions.
void DtmfDialogTest::codeTextsSwapStarAndHash() {
    QCOMPARE(DtmfDisplayText("12EF3A"), std::string("12*#3A"));
    QCOMPARE(DtmfStoreText("12*#3A"), std::string("12EF3A"));
}

// Shown positions follow the stored value by an offset per list: separator 14 or 15 at 4 or 5,
// group code 10 at 1, pre- and post-send delays one below their value, pause 5 at 1. Some values
// are corrected, such as separator 9 to 14 or pause 3 to 0, while a reset time of 251 or a pause
// of 80 is kept but shown at position 0.
void DtmfDialogTest::openingCorrectsTheRecord_data() {
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("corrected");  // in the record after opening
    QTest::addColumn<int>("item");       // list position shown
    QTest::newRow("send time too high") << "SendTime" << 5 << 0 << 0;
    QTest::newRow("send time") << "SendTime" << 3 << 3 << 3;
    QTest::newRow("separator too low") << "Separator" << 9 << 14 << 4;
    QTest::newRow("separator #") << "Separator" << 15 << 15 << 5;
    QTest::newRow("group off") << "GroupCode" << 255 << 9 << 0;
    QTest::newRow("group A") << "GroupCode" << 10 << 10 << 1;
    QTest::newRow("decode response") << "DecodeResponse" << 7 << 0 << 0;
    QTest::newRow("first digit too high") << "FirstDigitDelay" << 251 << 0 << 0;
    QTest::newRow("first digit 250") << "FirstDigitDelay" << 250 << 250 << 250;
    QTest::newRow("pre-send 20") << "PreSendDelay" << 20 << 20 << 19;
    QTest::newRow("pre-send 0 kept") << "PreSendDelay" << 0 << 0 << 0;
    QTest::newRow("post-send 250") << "PostSendDelay" << 250 << 250 << 249;
    QTest::newRow("reset time 251 kept") << "ResetTime" << 251 << 251 << 0;
    QTest::newRow("pause 3 becomes off") << "PauseTime" << 3 << 0 << 0;
    QTest::newRow("pause 5") << "PauseTime" << 5 << 5 << 1;
    QTest::newRow("pause 80 kept") << "PauseTime" << 80 << 80 << 0;
    QTest::newRow("side tone 2") << "Sidetone" << 2 << 0 << 0;
    QTest::newRow("side tone on") << "Sidetone" << 1 << 1 << 1;
    QTest::newRow("ani 3") << "Ani" << 3 << 0 << 1;
    QTest::newRow("ptt-id 4") << "PttIdMode" << 4 << 0 << 0;
}

void DtmfDialogTest::openingCorrectsTheRecord() {
    QFETCH(QString, member);
    QFETCH(int, stored);
    QFETCH(int, corrected);
    QFETCH(int, item);
    UiFixture f;
    DtmfRecord r = Dtmf(f);
    // r is a copy, so OpenDtmfRecord corrects it in place without touching the fixture; each entry
    // pairs the record member with the matching DtmfControlState member.
    const std::map<QString, std::pair<std::int16_t*, int DtmfControlState::*>> members = {
        {"SendTime", {&r.SendTime, &DtmfControlState::SendTime}},
        {"Separator", {&r.Separator, &DtmfControlState::Separator}},
        {"GroupCode", {&r.GroupCode, &DtmfControlState::GroupCode}},
        {"DecodeResponse", {&r.DecodeResponse, &DtmfControlState::DecodeResponse}},
        {"FirstDigitDelay", {&r.FirstDigitDelay, &DtmfControlState::FirstDigitDelay}},
        {"PreSendDelay", {&r.PreSendDelay, &DtmfControlState::PreSendDelay}},
        {"PostSendDelay", {&r.PostSendDelay, &DtmfControlState::PostSendDelay}},
        {"ResetTime", {&r.ResetTime, &DtmfControlState::ResetTime}},
        {"PauseTime", {&r.PauseTime, &DtmfControlState::PauseTime}},
        {"Ani", {&r.Ani, &DtmfControlState::Ani}},
        {"PttIdMode", {&r.PttIdMode, &DtmfControlState::PttIdMode}},
    };
    // Sidetone is checked on a path of its own, outside the map of int members, with its shown
    // state read through int().
    if (member == "Sidetone") {
        r.Sidetone = static_cast<std::int16_t>(stored);
        const DtmfControlState s = OpenDtmfRecord(r);
        QCOMPARE(int(r.Sidetone), corrected);
        QCOMPARE(int(s.Sidetone), item);
        return;
    }
    const auto [field, shown] = members.at(member);
    *field = static_cast<std::int16_t>(stored);
    const DtmfControlState s = OpenDtmfRecord(r);
    QCOMPARE(int(*field), corrected);
    QCOMPARE(s.*shown, item);
}

// Traced rows: "12" at length 3 is padded with a zero to "120"; "12345" at length 4 is cut to
// "1234"; a non-digit makes the whole ID zeros; length 7 is out of range and becomes 3.
void DtmfDialogTest::openingShowsTheOwnIdAtItsLength_data() {
    QTest::addColumn<QByteArray>("ownId");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedLength");
    QTest::newRow("short padded") << QByteArray("12") << 3 << "120" << 3;
    QTest::newRow("cut to length") << QByteArray("12345") << 4 << "1234" << 4;
    QTest::newRow("five digits") << QByteArray("12345") << 5 << "12345" << 5;
    QTest::newRow("not digits") << QByteArray("12A") << 4 << "0000" << 4;
    QTest::newRow("empty") << QByteArray("") << 3 << "000" << 3;
    QTest::newRow("bad length") << QByteArray("4567") << 7 << "456" << 3;
    QTest::newRow("decoded with NUL") << QByteArray("789\0", 4) << 3 << "789" << 3;
}

void DtmfDialogTest::openingShowsTheOwnIdAtItsLength() {
    QFETCH(QByteArray, ownId);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QFETCH(int, storedLength);
    DtmfRecord r;
    r.OwnId.Assign(std::string(ownId.constData(), ownId.size()));
    r.OwnIdLength = static_cast<std::int16_t>(length);
    const DtmfControlState s = OpenDtmfRecord(r);
    QCOMPARE(QString::fromStdString(s.OwnId), shown);
    QCOMPARE(int(r.OwnIdLength), storedLength);
    // The corrected own ID is written back with its NUL.
    std::string raw = shown.toStdString() + '\0';
    raw.resize(5, ' ');
    QCOMPARE(r.OwnId.Raw(), raw);
}

void DtmfDialogTest::codesShowTheirStoredLength() {
    DtmfRecord r;
    SetCode(r.MemoryCode[0], "1234", 3);
    SetCode(r.MemoryCode[1], "12EF", 4);
    SetCode(r.MemoryCode[2], "0123456789ABCDEF0123", 20);
    SetCode(r.MemoryCode[3], "F3\0", 2);
    // A negative length shows an empty box.
    SetCode(r.BeginCode, "E1", -1);
    SetCode(r.KillCode, "0123456789ABCDEF", 16);
    const DtmfControlState s = OpenDtmfRecord(r);
    // Length 3 of "1234" shows only "123": the stored length, not the text, decides how much is
    // shown.
    QCOMPARE(s.Codes[0], std::string("123"));
    QCOMPARE(s.Codes[1], std::string("12*#"));
    QCOMPARE(s.Codes[2], std::string("0123456789ABCD*#"));  // a box holds 16
    QCOMPARE(s.Codes[3], std::string("#3"));
    QCOMPARE(s.Codes[DtmfBeginBox], std::string());
    QCOMPARE(s.Codes[DtmfKillBox], std::string("0123456789ABCD"));  // 14 for kill and stun
}

// The reverse of opening: separator position 5 stores 15, group position 0 stores 255 and 1 stores
// 10, pre-send 0 stores 1, post-send 249 stores 250, pause 71 stores 75, and shown * and # are
// stored as E and F with their length.
void DtmfDialogTest::storeMapsListPositions() {
    DtmfRecord r;
    DtmfControlState s;
    s.Ani = 1;
    s.SendTime = 4;
    s.PttIdMode = 2;
    s.OwnId = "4567";
    s.Separator = 5;
    s.GroupCode = 0;
    s.DecodeResponse = 2;
    s.FirstDigitDelay = 250;
    s.PreSendDelay = 0;
    s.ResetTime = 25;
    s.PostSendDelay = 249;
    s.PauseTime = 71;
    s.Sidetone = true;
    s.Codes[0] = "12*#";
    s.Codes[DtmfStunBox] = "9D";
    StoreDtmfRecord(s, r);
    QCOMPARE(r.Ani, 1);
    QCOMPARE(r.SendTime, 4);
    QCOMPARE(r.PttIdMode, 2);
    QCOMPARE(r.OwnIdLength, 4);
    QCOMPARE(r.OwnId.Raw(), std::string("4567\0", 5));
    QCOMPARE(r.Separator, 15);
    QCOMPARE(r.GroupCode, 255);
    QCOMPARE(r.DecodeResponse, 2);
    QCOMPARE(r.FirstDigitDelay, 250);
    QCOMPARE(r.PreSendDelay, 1);
    QCOMPARE(r.ResetTime, 25);
    QCOMPARE(r.PostSendDelay, 250);
    QCOMPARE(r.PauseTime, 75);
    QCOMPARE(r.Sidetone, 1);
    QCOMPARE(r.MemoryCode[0].Code.Trimmed(), std::string("12EF"));
    QCOMPARE(r.MemoryCode[0].Length, 4);
    // A box left empty stores length 0.
    QCOMPARE(r.MemoryCode[1].Length, 0);
    QCOMPARE(r.StunCode.Code.Trimmed(), std::string("9D"));

    s.GroupCode = 1;
    // A two-digit own ID is padded to "120" and stored with length 3.
    s.OwnId = "12";
    StoreDtmfRecord(s, r);
    QCOMPARE(r.GroupCode, 10);
    QCOMPARE(r.OwnIdLength, 3);
    QCOMPARE(r.OwnId.Trimmed(), std::string("120"));

    // What opening shows, OK stores unchanged.
    DtmfRecord again = r;
    StoreDtmfRecord(OpenDtmfRecord(again), again);
    QCOMPARE(again, r);
}

// FollowOwnId puts the padded new ID "120" only into codes made of digits, the separator and an ID
// after it; a code with another separator, a letter or eight characters, or one in the kill or
// stun box, stays as it was.
void DtmfDialogTest::ownIdFollowsIntoAniCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("after");
    QTest::newRow("call code") << "456*789" << 0 << "*"
                               << "456*120";
    QTest::newRow("own-id code") << "*789" << 5 << "*"
                                 << "*120";
    QTest::newRow("end code") << "456*789" << DtmfEndBox << "*"
                              << "456*120";
    QTest::newRow("other separator") << "456#789" << 0 << "*"
                                     << "456#789";
    QTest::newRow("letter in it") << "45A*789" << 0 << "*"
                                  << "45A*789";
    QTest::newRow("eight long") << "456*7890" << 0 << "*"
                                << "456*7890";
    QTest::newRow("kill untouched") << "456*789" << DtmfKillBox << "*"
                                    << "456*789";
    QTest::newRow("stun untouched") << "*789" << DtmfStunBox << "*"
                                    << "*789";
}

void DtmfDialogTest::ownIdFollowsIntoAniCodes() {
    QFETCH(QString, code);
    QFETCH(int, box);
    QFETCH(QString, separator);
    QFETCH(QString, after);
    Codes codes = CodesWith({{box, code.toStdString()}});
    FollowOwnId(codes, separator.toStdString(), PadOwnId("12"));
    QCOMPARE(QString::fromStdString(codes[box]), after);
}

// FollowSeparator changes the character before an ending "120" to "#": "A120" in the Begin box
// becomes "#120", but a digit there, another ID, or the kill box leaves the code alone.
void DtmfDialogTest::separatorFollowsIntoAniCodes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("after");
    QTest::newRow("ends in own id") << "456*120" << 3 << "456#120";
    QTest::newRow("own-id code") << "A120" << DtmfBeginBox << "#120";
    QTest::newRow("other id") << "456*789" << 3 << "456*789";
    QTest::newRow("digit in the middle") << "4561120" << 3 << "4561120";
    QTest::newRow("kill untouched") << "456*120" << DtmfKillBox << "456*120";
}

void DtmfDialogTest::separatorFollowsIntoAniCodes() {
    QFETCH(QString, code);
    QFETCH(int, box);
    QFETCH(QString, after);
    Codes codes = CodesWith({{box, code.toStdString()}});
    FollowSeparator(codes, "#", "120");
    QCOMPARE(QString::fromStdString(codes[box]), after);
}

// A clash needs equal codes and a stun code that is not empty; two empty codes are no clash.
void DtmfDialogTest::killAndStunClash_data() {
    QTest::addColumn<QString>("kill");
    QTest::addColumn<QString>("stun");
    QTest::addColumn<bool>("clash");
    QTest::newRow("same") << "123"
                          << "123" << true;
    QTest::newRow("stun empty") << "123"
                                << "" << false;
    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("different") << "123"
                               << "124" << false;
}

void DtmfDialogTest::killAndStunClash() {
    QFETCH(QString, kill);
    QFETCH(QString, stun);
    QFETCH(bool, clash);
    QCOMPARE(KillCodeClashesWithStun(kill.toStdString(), stun.toStdString()), clash);
}

void DtmfDialogTest::okStoresWhenTheTimerFires() {
    UiFixture f;
    SetCode(Dtmf(f).MemoryCode[0], "456E789", 7);
    Dtmf(f).Separator = 14;
    // The dialog's constructor corrects the stored record, so the check before the timer fires
    // compares against this corrected copy, not the raw record.
    const DtmfRecord opened = [&] {
        DtmfRecord r = Dtmf(f);
        OpenDtmfRecord(r);
        return r;
    }();
    DtmfDialog dialog(*f.App);
    QCOMPARE(dialog.windowTitle(), QString("DTMF"));
    // Separator 14 shows as "*", so stored "456E789" shows as "456*789".
    QCOMPARE(dialog.CodeBox(0).text(), QString("456*789"));
    dialog.OwnIdBox().setText("12");
    dialog.CodeBox(1).setText("1a");  // set directly: stored as given
    dialog.CodeBox(2).setText("*#");
    dialog.GroupCodeList().setCurrentIndex(0);
    dialog.PauseTimeList().setCurrentIndex(2);

    // Traced: own ID "12" pads to "120", and code 0 "456*789" becomes "456*120" because it ends in
    // an ID after the separator.
    dialog.CommandOK_Click();
    // Leaving the own ID box happens at once; storing waits for the timer.
    QCOMPARE(dialog.OwnIdBox().text(), QString("120"));
    QCOMPARE(dialog.CodeBox(0).text(), QString("456*120"));
    // With the 50 ms single-shot timer still pending, the record must equal the corrected opening
    // copy.
    QVERIFY(dialog.OKTimer().isActive());
    QVERIFY(dialog.OKTimer().isSingleShot());
    QCOMPARE(dialog.OKTimer().interval(), 50);
    QCOMPARE(Dtmf(f), opened);

    QVERIFY(QMetaObject::invokeMethod(&dialog.OKTimer(), "timeout"));  // the timer firing
    QVERIFY(!dialog.OKTimer().isActive());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // After the timeout "*#" in box 2 is stored as "EF", group position 0 as 255, pause position 2
    // as 6, and the own ID with a NUL and one blank.
    const DtmfRecord& r = Dtmf(f);
    QCOMPARE(r.OwnId.Raw(), std::string("120\0 ", 5));
    QCOMPARE(r.MemoryCode[0].Code.Trimmed(), std::string("456E120"));
    QCOMPARE(r.MemoryCode[0].Length, 7);
    QCOMPARE(r.MemoryCode[2].Code.Trimmed(), std::string("EF"));
    QCOMPARE(r.GroupCode, 255);
    QCOMPARE(r.PauseTime, 6);
    QCOMPARE(r.Ani, 1);
}

// While kill and stun hold the same code, OK shows text 3001, starts no timer and stores nothing,
// not even the "99" in box 0; clearing stun lets the next OK through.
void DtmfDialogTest::okRefusedWhileKillEqualsStun() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    dialog.CodeBox(DtmfKillBox).setText("123");
    dialog.CodeBox(DtmfStunBox).setText("123");
    dialog.CodeBox(0).setText("99");
    const DtmfRecord before = Dtmf(f);
    dialog.CommandOK_Click();
    QVERIFY(zr::test::Showed(f.Prompter, f.Text(3001)));
    QVERIFY(!dialog.OKTimer().isActive());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(Dtmf(f), before);

    dialog.CodeBox(DtmfStunBox).clear();
    dialog.CommandOK_Click();
    QVERIFY(dialog.OKTimer().isActive());
    QVERIFY(QMetaObject::invokeMethod(&dialog.OKTimer(), "timeout"));  // the timer firing
    QCOMPARE(Dtmf(f).KillCode.Code.Trimmed(), std::string("123"));
    QCOMPARE(Dtmf(f).MemoryCode[0].Code.Trimmed(), std::string("99"));
}

// Opening corrects pause 3 to 0 and separator 2 to 14 in the record itself; after reject and
// destruction those corrections remain, while the typed code and the separator choice are gone.
void DtmfDialogTest::cancelKeepsOnlyTheOpeningCorrections() {
    UiFixture f;
    Dtmf(f).PauseTime = 3;
    Dtmf(f).Separator = 2;
    {
        DtmfDialog dialog(*f.App);
        dialog.CodeBox(0).setText("777");
        dialog.SeparatorList().setCurrentIndex(0);
        dialog.reject();
    }
    QCOMPARE(Dtmf(f).PauseTime, 0);
    QCOMPARE(Dtmf(f).Separator, 14);
    QCOMPARE(Dtmf(f).MemoryCode[0].Length, 0);
}

// Traced: "1a*#x9e D+b" keeps digits, A to D, * and #, raises lowercase, and drops x, e, the blank
// and +, giving "1A*#9DB"; memory boxes take 16 characters, kill 14, the own ID five digits.
void DtmfDialogTest::boxesTakeOnlyTheirCharacters() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    QTest::keyClicks(&dialog.CodeBox(0), "1a*#x9e D+b");
    QCOMPARE(dialog.CodeBox(0).text(), QString("1A*#9DB"));
    QTest::keyClicks(&dialog.CodeBox(1), "01234567890123456789");
    QCOMPARE(dialog.CodeBox(1).text().size(), 16);
    QTest::keyClicks(&dialog.CodeBox(DtmfKillBox), "01234567890123456789");
    QCOMPARE(dialog.CodeBox(DtmfKillBox).text().size(), 14);
    dialog.OwnIdBox().clear();
    QTest::keyClicks(&dialog.OwnIdBox(), "1x2*345678");
    QCOMPARE(dialog.OwnIdBox().text(), QString("12345"));
}

// The ANI list opens on position 1 and returns to it when another position is chosen.
void DtmfDialogTest::aniListStaysOn() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    QCOMPARE(dialog.AniList().currentIndex(), 1);
    dialog.AniList().setCurrentIndex(0);
    QCOMPARE(dialog.AniList().currentIndex(), 1);
}

// Choosing list position 5, "#", rewrites only the code ending in own ID "120"; the one ending in
// "789" keeps its "*".
void DtmfDialogTest::separatorChangeRewritesMatchingCodes() {
    UiFixture f;
    Dtmf(f).OwnId.Assign("120");
    SetCode(Dtmf(f).MemoryCode[0], "456E120", 7);
    SetCode(Dtmf(f).MemoryCode[1], "456E789", 7);
    DtmfDialog dialog(*f.App);
    QCOMPARE(dialog.SeparatorList().currentText(), QString("*"));
    dialog.SeparatorList().setCurrentIndex(5);
    QCOMPARE(dialog.CodeBox(0).text(), QString("456#120"));
    QCOMPARE(dialog.CodeBox(1).text(), QString("456*789"));
}

// Focusing a code box makes it CurDTMFEditID; Return moves focus to the next box, Begin to End,
// and the dialog stays open.
void DtmfDialogTest::enterMovesOnAndFocusNamesTheCodeBox() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.CurDTMFEditID, 0);
    dialog.CodeBox(DtmfBeginBox).setFocus();
    QCOMPARE(dialog.CurDTMFEditID, DtmfBeginBox);
    QTest::keyClick(&dialog.CodeBox(DtmfBeginBox), Qt::Key_Return);
    QVERIFY(dialog.CodeBox(DtmfEndBox).hasFocus());
    QCOMPARE(dialog.CurDTMFEditID, DtmfEndBox);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));  // Enter is no OK

    // Leaving the own ID box pads it.
    dialog.OwnIdBox().setFocus();
    dialog.OwnIdBox().setText("7");
    // Enter from the own ID box pads "7" to "700" and moves focus to the separator list.
    QTest::keyClick(&dialog.OwnIdBox(), Qt::Key_Enter);
    QCOMPARE(dialog.OwnIdBox().text(), QString("700"));
    QVERIFY(dialog.SeparatorList().hasFocus());
}

QTEST_MAIN(DtmfDialogTest)
#include "dtmf_dialog_test.moc"
