// The DTMF special-call composer: what it composes, into which code box of the DTMF dialog,
// when "Special" opens it at all, and its called-party box.
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "app/ui/dtmf/DtmfDialog.h"
#include "app/core/dtmf/DtmfRules.h"
#include "app/ui/dtmf/DtmfCallComposer.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {
// The DTMF record inside the fixture's working set, which the dialog reads when constructed.
DtmfRecord& Dtmf(UiFixture& f) { return f.App->Ws.Working.Data.Settings.Dtmf; }
}  // namespace

class DtmfSpecialTest : public QObject {
    Q_OBJECT
  private slots:
    void specialComposesIntoTheLastCodeBox();
    void specialDoesNothingForKillAndStun();
    void calledPartyBoxTakesDigitsAndPadsOnLeaving();
};

void DtmfSpecialTest::specialComposesIntoTheLastCodeBox() {
    UiFixture f;
    Dtmf(f).Separator = 15;
    Dtmf(f).OwnId.Assign("120");
    DtmfDialog dialog(*f.App);
    int runs = 0;
    QString calledParty = "7";
    // The runner takes the place of showing the composer, so the test drives it directly; it opens
    // on ANI with a called party of "000".
    dialog.SetSpecialRunner([&](DtmfSpecialDialog& special) {
        ++runs;
        QCOMPARE(special.windowTitle(), QString("DTMF Special Call"));
        QCOMPARE(special.CallTypeList().currentText(), QString("ANI"));
        QCOMPARE(special.CalledPartyBox().text(), QString("000"));
        special.CalledPartyBox().setText(calledParty);
        special.CommandOK_Click();
    });
    dialog.CurDTMFEditID = DtmfBeginBox;
    dialog.CommandSpecial_Click();
    QCOMPARE(runs, 1);
    // Traced: called party "7" padded to "700", separator 15 shown as "#", then own ID "120",
    // giving "700#120" in the Begin box that was current.
    QCOMPARE(dialog.CodeBox(DtmfBeginBox).text(), QString("700#120"));

    // The composed code follows a new own ID like any typed one.
    dialog.OwnIdBox().setText("345");
    dialog.TextOwnID_LostFocus();
    QCOMPARE(dialog.CodeBox(DtmfBeginBox).text(), QString("700#345"));

    // Cancel changes nothing.
    dialog.CurDTMFEditID = 4;
    dialog.SetSpecialRunner([&](DtmfSpecialDialog& special) {
        ++runs;
        special.CalledPartyBox().setText("999");
        special.reject();
    });
    dialog.CommandSpecial_Click();
    QCOMPARE(runs, 2);
    QCOMPARE(dialog.CodeBox(4).text(), QString());

    // The two steps of the same result: "5" padded on the right to "500", and three parts joined
    // as given.
    QCOMPARE(PadCalledParty("5"), std::string("500"));
    QCOMPARE(ComposeSpecialCall("123", "*", "456"), std::string("123*456"));
}

void DtmfSpecialTest::specialDoesNothingForKillAndStun() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    int runs = 0;
    // While the kill or stun box is current, Special never reaches the runner; the End box does.
    dialog.SetSpecialRunner([&](DtmfSpecialDialog&) { ++runs; });
    for (int box : {DtmfKillBox, DtmfStunBox}) {
        dialog.CurDTMFEditID = box;
        dialog.CommandSpecial_Click();
    }
    QCOMPARE(runs, 0);
    dialog.CurDTMFEditID = DtmfEndBox;
    dialog.CommandSpecial_Click();
    QCOMPARE(runs, 1);
}

// Keys other than digits are refused; leaving the box pads it with zeros on the right to three
// digits, and an empty box becomes "000".
void DtmfSpecialTest::calledPartyBoxTakesDigitsAndPadsOnLeaving() {
    UiFixture f;
    DtmfDialog dialog(*f.App);
    DtmfSpecialDialog special(*f.App, dialog);
    QLineEdit& box = special.CalledPartyBox();
    box.clear();
    QTest::keyClicks(&box, "5x*67");
    QCOMPARE(box.text(), QString("567"));
    box.setText("5");
    special.TextCallID_LostFocus();
    QCOMPARE(box.text(), QString("500"));
    box.clear();
    special.TextCallID_LostFocus();
    QCOMPARE(box.text(), QString("000"));
}

QTEST_MAIN(DtmfSpecialTest)
#include "dtmf_call_composer_test.moc"
