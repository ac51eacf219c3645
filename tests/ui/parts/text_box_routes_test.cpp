// Every kind of text box of both programs against every route by which text reaches it:
// keys (plain and with Alt, AltGr or Meta held), the clipboard (Ctrl+V, which the boxes
// refuse), the X11 primary selection pasted by a middle click, a drop, and an input-method
// commit. Each window is shown and active and the box has the focus a user's click gives it;
// the table says what the box then holds and what OK stores. It runs on a private X server,
// the only platform with a primary selection.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/core/channels/ChannelTableOps.h"
#include "app/core/contacts/CommuBookRules.h"
#include "app/ui/channels/ChannelBulkEditDialog.h"
#include "app/ui/channels/ChannelEditDialog.h"
#include "app/core/twotone/TwoToneRules.h"
#include "app/ui/contacts/CommuBookDialog.h"
#include "app/ui/dtmf/DtmfDialog.h"
#include "app/ui/fivetone/FiveToneDialog.h"
#include "app/ui/radio/PasswordDialog.h"
#include "app/ui/twotone/TwoToneDialog.h"
#include "app/ui/settings/OptionDialog.h"
#include "common/widgets/TextBoxRules.h"
#include "dealer/FrmMain.h"
#include "support/OwnDisplay.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

namespace {

// One box of one window, opened as the user finds it.
struct Opened {
    std::unique_ptr<QWidget> window;
    std::function<QLineEdit*()> box;          // the box (a cell editor appears on a click)
    std::function<void()> focus;              // the user's click that puts the focus there
    std::function<void()> ok;                 // the user's confirmation
    std::function<QString()> stored;          // what the record holds afterwards
};

void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

ChannelRecord* Channel(UiFixture& f, int number) {
    RadioDataSet& set = f.App->Ws.Working;
    for (int i = 0; i < UsedChannelSlots(set); ++i) {
        if (set.Channels[i].Number == number) return &set.Channels[i];
    }
    return nullptr;
}

// Channel 5 of a set of four, receiving on 435 MHz, simplex, without a name.
Opened ChannelBox(UiFixture& f, std::function<QLineEdit&(ChannelEditDialog&)> box,
                  std::function<QString(const ChannelRecord&)> stored) {
    f.App->Ws.Band.Select(0);
    RadioDataSet& set = f.App->Ws.Working;
    set.Data.ChannelCount = 0;
    for (int n : {1, 5, 201, 202}) AppendChannel(set, NewChannelRecord(n, "435.0"));
    auto* dialog = new ChannelEditDialog(*f.App, 5, nullptr);
    Opened o;
    o.window.reset(dialog);
    o.box = [dialog, box] { return &box(*dialog); };
    o.focus = [o_box = o.box] { Click(o_box()); };
    o.ok = [dialog] { Click(&dialog->OkButton()); };
    o.stored = [&f, stored] {
        const ChannelRecord* record = Channel(f, 5);
        return record ? stored(*record) : QStringLiteral("deleted");
    };
    return o;
}

Opened OptionBox(UiFixture& f, const char* name,
                 std::function<QString(const OptionRecord&)> stored) {
    auto* dialog = new OptionDialog(*f.App);
    Opened o;
    o.window.reset(dialog);
    o.box = [dialog, name] { return dialog->findChild<QLineEdit*>(QLatin1String(name)); };
    o.focus = [dialog, o_box = o.box] {
        // The password box is shown only while the password is switched on.
        auto* on = dialog->findChild<QCheckBox*>(QStringLiteral("CheckPassword"));
        if (!o_box()->isVisible() && !on->isChecked()) Click(on);
        QTRY_VERIFY(o_box()->isVisible());
        Click(o_box());
    };
    o.ok = [dialog] { Click(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))); };
    o.stored = [&f, stored] { return stored(f.App->Ws.Working.Data.Settings.Option); };
    return o;
}

Opened BookCell(UiFixture& f, int column) {
    auto* dialog = new CommuBookDialog(*f.App);
    Opened o;
    o.window.reset(dialog);
    o.box = [dialog] { return dialog->findChild<QLineEdit*>(QStringLiteral("TextEditor")); };
    o.focus = [dialog, column] {
        QTableWidget& grid = dialog->Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid.visualItemRect(grid.item(0, column)).center());
    };
    o.ok = [dialog] { Click(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))); };
    o.stored = [&f, column] {
        const CommuBookEntry& entry = f.App->Ws.Working.Data.Book[0];
        return Q(TrimFixedText(column == BookCallIdColumn ? entry.CallID.Raw() : entry.Name.Raw()));
    };
    return o;
}

// A dialog of the tone-signalling group whose OK writes back into the working settings.
Opened SettingsBox(UiFixture& f, QDialog* dialog, const char* name,
                   std::function<QString(SettingsRecord&)> stored) {
    Opened o;
    o.window.reset(dialog);
    o.box = [dialog, name] { return dialog->findChild<QLineEdit*>(QLatin1String(name)); };
    o.focus = [o_box = o.box] { Click(o_box()); };
    o.ok = [dialog] {
        Click(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK")));
        // Some dialogs store a moment after the click.
        QTRY_VERIFY(!dialog->isVisible());
    };
    o.stored = [&f, stored] { return stored(f.App->Ws.Working.Data.Settings); };
    return o;
}

Opened ProgramPassword(UiFixture& f) {
    auto* dialog = new PasswordDialog(*f.App, "Password", "Password", "");
    Opened o;
    o.window.reset(dialog);
    o.box = [dialog] { return &dialog->Box(); };
    o.focus = [dialog] { Click(&dialog->Box()); };
    o.ok = [dialog] { Click(dialog->findChild<QPushButton*>(QStringLiteral("CommandOK"))); };
    o.stored = [dialog] { return Q(dialog->Answer().value_or("(cancelled)")); };
    return o;
}

Opened DealerPassword(UiFixture& f) {
    FrmMain::Setup setup;
    setup.SettingsFile = f.FolderPath("dealer-setup.ini");
    setup.Language = DealerLanguage::English;
    setup.Today = {2024, 8, 9, "2024-08-09"};
    // Keep the user's own port map out of it.
    const std::string map = f.FolderPath("ports.ini");
    QFile(QString::fromStdString(map)).open(QIODevice::WriteOnly);
    ::setenv("ZR5920_PORT_MAP", map.c_str(), 1);
    auto* window = new FrmMain(f.Prompter, setup);
    Opened o;
    o.window.reset(window);
    o.box = [window] { return window->findChild<QLineEdit*>(QStringLiteral("txtPassword")); };
    o.focus = [o_box = o.box] { Click(o_box()); };
    // The dealer tool has no OK: what a write would send is what the form reads.
    o.ok = [] {};
    o.stored = [window] { return Q(window->ReadForm().ProgrammingPassword); };
    return o;
}

Opened Open(const QString& box, UiFixture& f) {
    if (box == "channel rx") {
        return ChannelBox(f, &ChannelEditDialog::RxBox,
                          [](const ChannelRecord& r) { return Q(DigitsToMHz(r.RxFreq.Raw())); });
    }
    if (box == "channel tx") {
        return ChannelBox(f, &ChannelEditDialog::TxBox, [](const ChannelRecord& r) {
            return QStringLiteral("%1 %2").arg(r.TxMode).arg(Q(r.TxFreq.Raw()));
        });
    }
    if (box == "channel name") {
        return ChannelBox(f, [](ChannelEditDialog& d) -> QLineEdit& { return d.NameBox(0); },
                          [](const ChannelRecord& r) { return Q(r.Name.Trimmed()); });
    }
    if (box == "channel ctcss") {
        return ChannelBox(f, &ChannelEditDialog::CustomCtcssBox,
                          [](const ChannelRecord& r) { return QString::number(r.CustomCtcss); });
    }
    if (box == "bulk ctcss") {
        auto* dialog = new ChannelBulkEditDialog(*f.App, 2);
        Opened o;
        o.window.reset(dialog);
        o.box = [dialog] {
            return dialog->findChild<QLineEdit*>(QStringLiteral("TextBulkDefineCTCSS"));
        };
        // The box opens locked until its tick box is ticked.
        o.focus = [dialog, o_box = o.box] {
            auto* tick = dialog->findChild<QCheckBox*>(QStringLiteral("TickDefineCTCSS"));
            QStyleOptionButton option;
            option.initFrom(tick);
            QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier,
                              tick->style()
                                  ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tick)
                                  .center());
            QTRY_VERIFY(o_box()->isEnabled());
            Click(o_box());
        };
        o.ok = [dialog] { Click(&dialog->OkButton()); };
        o.stored = [dialog] { return QString::number(dialog->Edit().CustomCtcss.value_or(-1)); };
        return o;
    }
    if (box == "power-on password") {
        return OptionBox(f, "TextPassword",
                         [](const OptionRecord& r) { return Q(r.PowerOnPassword.Trimmed()); });
    }
    if (box == "power-on text") {
        return OptionBox(f, "TextPowerOn0",
                         [](const OptionRecord& r) { return Q(r.PowerOnText.Trimmed()); });
    }
    if (box == "book call id") return BookCell(f, BookCallIdColumn);
    if (box == "book name") return BookCell(f, BookNameColumn);
    if (box == "dealer password") return DealerPassword(f);
    if (box == "program password") return ProgramPassword(f);
    if (box == "dtmf code") {
        return SettingsBox(f, new DtmfDialog(*f.App), "TextCode0", [](SettingsRecord& s) {
            return Q(s.Dtmf.MemoryCode[0].Code.Trimmed());
        });
    }
    if (box == "dtmf own id") {
        return SettingsBox(f, new DtmfDialog(*f.App), "TextOwnID",
                           [](SettingsRecord& s) { return Q(s.Dtmf.OwnId.Trimmed()); });
    }
    if (box == "5tone ptt code") {
        // OK wants a whole own ID.
        FiveToneRecord& fiveTone = f.App->Ws.Working.Data.Settings.FiveTone;
        fiveTone.OwnId = FixedText<6>::FromString("12345");
        fiveTone.OwnIdLength = 5;
        return SettingsBox(f, new FiveToneDialog(*f.App), "TextPttIdBegin", [](SettingsRecord& s) {
            return Q(TrimFixedText(s.FiveTone.PttIdBeginCode.Code.Raw()));
        });
    }
    if (box == "2tone tone a") {
        return SettingsBox(f, new TwoToneDialog(*f.App, nullptr), "TextToneA",
                           [](SettingsRecord& s) {
                               TwoToneRecord record = s.TwoTone;
                               return Q(ShowTwoToneRecord(record).Tones[0]);
                           });
    }
    qFatal("no such box in the table: %s", qPrintable(box));
}

// The character's key, as a keyboard reports it: the capital for a letter, else the code.
Qt::Key KeyOf(QChar c) {
    const char16_t u = c.toUpper().unicode();
    return u >= 0x20 && u < 0x7F ? Qt::Key(u) : Qt::Key_unknown;
}

void SendKeys(const QString& text, Qt::KeyboardModifiers modifiers) {
    for (QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::sendKeyEvent(QTest::Click, focus, KeyOf(c), QString(c), modifiers);
    }
}

void Arrive(const QString& route, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    auto* box = qobject_cast<QLineEdit*>(focus);
    QVERIFY(box);
    if (route == "keys") {
        SendKeys(text, Qt::NoModifier);
    } else if (route == "alt keys") {
        SendKeys(text, Qt::AltModifier);
    } else if (route == "altgr keys") {
        SendKeys(text, Qt::GroupSwitchModifier);
    } else if (route == "meta keys") {
        SendKeys(text, Qt::MetaModifier);
    } else if (route == "ctrl+v") {
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (route == "middle click") {
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), text);
        // At the end of the box's text, where a user points to add to it.
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier,
                          QPoint(box->width() - 4, box->height() / 2));
    } else if (route == "drop") {
        QMimeData mime;
        mime.setText(text);
        const QPointF at(box->width() - 4, box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    } else if (route == "input method") {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    } else {
        QFAIL(qPrintable("no such route: " + route));
    }
}

}  // namespace

class TextBoxRoutesTest : public QObject {
    Q_OBJECT
  private slots:
    void boxHoldsOnlyWhatItsRuleAllows_data();
    void boxHoldsOnlyWhatItsRuleAllows();
    void everyEditableBoxIsUnderARule();
};

void TextBoxRoutesTest::boxHoldsOnlyWhatItsRuleAllows_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");    // typed first, into the emptied box
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");     // what arrives by the route
    QTest::addColumn<QString>("holds");    // the box afterwards
    QTest::addColumn<QString>("stored");   // what OK stores
    const QString fullWidth5 = QString(QChar(0xFF15));
    const QString upperE = QString(QChar(0xC9));
    const QString chinese = QString::fromUtf8("\xE5\xAF\x86\xE7\xA0\x81");  // two CJK characters

    auto row = [](const char* box, const char* start, const char* route, const QString& text,
                  const char* holds, const char* stored) {
        QTest::addRow("%s / %s / %s", box, route, qPrintable(text))
            << QString(box) << QString(start) << QString(route) << text << QString(holds)
            << QString(stored);
    };

    // The receive box: digits and "." only; a refused paste never deletes the channel.
    row("channel rx", "", "keys", "436.5", "436.5", "436.50000");
    row("channel rx", "436", "keys", "a", "436", "436.00000");
    row("channel rx", "436", "alt keys", "x", "436", "436.00000");
    row("channel rx", "436", "altgr keys", fullWidth5, "436", "436.00000");
    row("channel rx", "436", "ctrl+v", "1", "436", "436.00000");
    row("channel rx", "436", "middle click", "x", "436", "436.00000");
    row("channel rx", "", "middle click", "437", "437", "437.00000");
    row("channel rx", "436", "drop", "x", "436", "436.00000");
    row("channel rx", "436", "input method", "x", "436", "436.00000");
    row("channel rx", "436", "input method", fullWidth5, "436", "436.00000");
    // The transmit box takes printable ASCII; leaving it normalises it.
    row("channel tx", "", "middle click", upperE, "", "0 000000000");
    row("channel tx", "", "input method", "436", "436", "1 000100000");
    row("channel tx", "", "meta keys", upperE, "", "0 000000000");
    // A name box: one digit, capital or "-"; a small letter becomes a capital.
    row("channel name", "", "keys", "q", "Q", "Q");
    row("channel name", "", "alt keys", "q", "Q", "Q");
    row("channel name", "", "middle click", "b", "B", "B");
    row("channel name", "", "middle click", "#", "", "");
    // The channel dialog's boxes take no drops at all.
    row("channel name", "", "drop", "c", "", "");
    row("channel name", "", "input method", upperE, "", "");
    row("channel name", "", "input method", "k", "K", "K");
    // The user-defined CTCSS box: digits and ".".
    row("channel ctcss", "", "input method", "88.5", "88.5", "885");
    row("channel ctcss", "", "middle click", "8e2", "", "2511");
    row("channel ctcss", "", "altgr keys", "9" + fullWidth5 + "0", "90", "900");
    // The bulk edit's user-defined CTCSS box keeps the same rule.
    row("bulk ctcss", "", "input method", "88.5", "88.5", "885");
    row("bulk ctcss", "", "middle click", "8e2", "", "2511");
    row("bulk ctcss", "", "keys", "1x00", "100", "1000");
    // The power-on password: digits only, the keypad's keys.
    row("power-on password", "", "keys", "12a4", "124", "124");
    row("power-on password", "", "alt keys", "12a4", "124", "124");
    row("power-on password", "", "altgr keys", "1@", "1", "1");
    row("power-on password", "", "meta keys", "9z", "9", "9");
    row("power-on password", "", "ctrl+v", "123", "", "");
    row("power-on password", "12", "middle click", "ab", "12", "12");
    row("power-on password", "", "middle click", "345", "345", "345");
    row("power-on password", "", "drop", "77x", "", "");
    row("power-on password", "", "drop", "77", "77", "77");
    row("power-on password", "1", "input method", fullWidth5, "1", "1");
    row("power-on password", "", "keys", "1234567", "123456", "123456");
    // A power-on text box: one digit, capital or "-".
    row("power-on text", "", "alt keys", "a", "A", "A");
    row("power-on text", "", "middle click", "b", "B", "B");
    row("power-on text", "", "input method", "#", "", "");
    row("power-on text", "", "drop", "x", "X", "X");
    // The contact book's cell editor: digits in the call-ID column; digits, capitals and the
    // blank in the name column.
    row("book call id", "", "input method", "12", "12", "12");
    row("book call id", "", "middle click", "1a", "", "");
    row("book call id", "", "alt keys", "4b", "4", "4");
    row("book call id", "", "input method", "1" + fullWidth5, "", "");
    row("book name", "", "keys", "ab 1", "AB 1", "AB 1");
    row("book name", "", "alt keys", "q~", "Q", "Q");
    row("book name", "", "middle click", "x~", "", "");
    row("book name", "", "drop", "ok", "OK", "OK");
    row("book name", "", "input method", "Z" + upperE, "", "");
    // The dealer tool's programming password: printable ASCII.
    row("dealer password", "", "input method", chinese, "", "");
    row("dealer password", "", "middle click", "ab", "ab", "ab");
    row("dealer password", "", "alt keys", upperE + "1", "1", "1");
    // The radio's programming password, asked for by a session.
    row("program password", "", "input method", chinese, "", "");
    row("program password", "", "middle click", "a1", "a1", "a1");
    row("program password", "", "keys", "12345", "1234", "1234");
    // The tone-signalling dialogs' ordinary boxes.
    row("dtmf code", "", "input method", "12ab*#", "12AB*#", "12ABEF");
    row("dtmf code", "", "middle click", "1" + upperE, "", "");
    row("dtmf code", "", "altgr keys", "e#", "#", "F");
    row("dtmf own id", "", "input method", "12x", "", "000");
    row("dtmf own id", "", "drop", "321", "321", "321");
    row("5tone ptt code", "", "input method", "1a2f", "1A2F", "1A2F");
    row("5tone ptt code", "", "middle click", "1g", "", "");
    row("5tone ptt code", "", "alt keys", "b" + upperE + "3", "B3", "B3");
    row("2tone tone a", "", "input method", "1000", "1000", "1000.0");
    row("2tone tone a", "", "middle click", "1,5", "", "288.0");
}

void TextBoxRoutesTest::boxHoldsOnlyWhatItsRuleAllows() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, route);
    QFETCH(QString, text);
    QFETCH(QString, holds);
    QFETCH(QString, stored);
    UiFixture f;
    QVERIFY2(!f.Text(1300).isEmpty(), "no language texts");
    Opened opened = Open(box, f);
    QWidget* window = opened.window.get();
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    opened.focus();
    QLineEdit* edit = opened.box();
    QVERIFY(edit);
    QTRY_VERIFY(edit->hasFocus());
    // The user rubs out the box's text and types the start.
    QTest::keyClick(edit, Qt::Key_End);
    for (qsizetype n = edit->text().size(); n > 0; --n) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, start);
    QCOMPARE(edit->text(), start);

    Arrive(route, text);
    QCOMPARE(edit->text(), holds);

    opened.ok();
    QTRY_COMPARE(opened.stored(), stored);
    QVERIFY2(f.Prompter.Log.empty(), f.Prompter.Log.empty() ? "" : f.Prompter.Log[0].Text.c_str());
}

// No box a user can edit is left without its rule.
void TextBoxRoutesTest::everyEditableBoxIsUnderARule() {
    UiFixture f;
    for (const char* box :
         {"channel rx", "bulk ctcss", "power-on text", "book name", "dealer password",
          "program password", "dtmf code", "5tone ptt code", "2tone tone a"}) {
        Opened opened = Open(box, f);
        for (QLineEdit* edit : opened.window->findChildren<QLineEdit*>()) {
            // The lists' own line edits are no text boxes.
            if (qobject_cast<QComboBox*>(edit->parent())) continue;
            QVERIFY2(TextBoxIsGuarded(*edit),
                     qPrintable(QString(box) + ": " + edit->objectName()));
        }
    }
}

// The X server's client libraries keep caches that the leak checker of the sanitizer build
// reports at exit. Those are not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\nleak:libxcb\nleak:libX11\n";
}

int main(int argc, char** argv) {
    if (!zr::test::UseOwnDisplay()) return 1;
    QApplication app(argc, argv);
    TextBoxRoutesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_box_routes_test.moc"
