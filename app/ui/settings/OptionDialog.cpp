// The function settings dialog and the dialogs' shared keyboard behaviour.
#include "app/ui/settings/OptionDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core/channels/ChannelTableOps.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/TextBoxGuard.h"

namespace zr {

// ---- DialogKeys ----------------------------------------------------------------------------

void DialogKeys::InstallEnter(QWidget* control) { control->installEventFilter(this); }

// A box installed twice keeps only its latest rule, since QHash::insert replaces it. When the box
// is destroyed, its entry is removed, so the hash never holds a key for a box that no longer
// exists. The event filter lets eventFilter see the box's focus and key events.
void DialogKeys::InstallTextBox(QLineEdit* box, BoxRule rule) {
    boxes_.insert(box, std::move(rule));
    connect(box, &QObject::destroyed, this, [this, box] { boxes_.remove(box); });
    box->installEventFilter(this);
}

// Applies only to boxes already given to InstallTextBox; for any other box nothing happens.
void DialogKeys::SetMaxLength(QLineEdit* box, int maxLength) {
    if (const auto it = boxes_.find(box); it != boxes_.end()) it->MaxLength = maxLength;
}

// The synthetic Tab goes straight to the control, and the control's own Tab handling moves the
// focus. eventFilter lets it through because Key_Tab lies in Qt's special-key range at or above
// Key_Escape.
void DialogKeys::MoveFocusOn(QWidget* control) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &tab);
}

// Events are checked in this order. Focus arriving in a text box schedules a select-all. Enter or
// Return without modifiers moves on and is swallowed for every installed control. Only registered
// text boxes then have their typed characters filtered.
bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return QObject::eventFilter(watched, event);
    const auto box = boxes_.constFind(watched);
    if (event->type() == QEvent::FocusIn && box != boxes_.constEnd()) {
        // After the click that gave the focus has placed the cursor.
        auto* edit = static_cast<QLineEdit*>(widget);
        // A zero-delay timer runs after the pending events have been handled. Because the edit is
        // the timer's context, the call is dropped if the box has been destroyed by then.
        QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    // Removing the keypad flag lets the keypad's Enter key match NoModifier as well.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        MoveFocusOn(widget);
        return true;
    }
    if (box == boxes_.constEnd()) return false;
    // Editing keys (Backspace, Delete, arrows) are no typed characters and stay with the box.
    const QString text = key->text();
    // This lets through special keys, control characters below 0x20, multi-character input and
    // Ctrl, Alt or Meta combinations unfiltered, so editing and shortcut keys keep working in the
    // box.
    if (key->key() >= Qt::Key_Escape || text.size() != 1 || text.at(0).unicode() < 0x20 ||
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    // A box without a rule refuses every character. Returning true for 0 swallows the key, so
    // nothing is inserted.
    const char typed = box->Rule ? box->Rule(text.at(0).unicode()) : 0;
    if (typed == 0) return true;
    auto* edit = static_cast<QLineEdit*>(widget);
    const QString character(QChar::fromLatin1(typed));
    // The typed character replaces the whole box and the focus moves on, so a row of one-character
    // boxes fills with one keystroke per box.
    if (box->OneCharacter) {
        edit->setText(character);
        MoveFocusOn(edit);
        return true;
    }
    // The selection is subtracted because typing replaces it. With MaxLength 6, six characters and
    // two of them selected, 6 - 2 = 4 < 6, so the character is inserted.
    if (box->MaxLength > 0 && edit->text().size() - edit->selectedText().size() >= box->MaxLength) {
        return true;
    }
    edit->insert(character);
    return true;
}

// ---- OptionDialog --------------------------------------------------------------------------

OptionDialog::OptionDialog(AppContext& app, QWidget* parent)
    : QDialog(parent), app_(app), keys_(new DialogKeys(this)), guard_(new TextBoxGuard(this)) {
    setObjectName(QStringLiteral("FrmOption"));
    setModal(true);
    SetLangKey(this, OptionCaptionKey);

    // items_ keeps each list's strings, so ShownOptionItem and StoreOptionChoice can map between
    // record values and list indexes later. The memory channels of the working set feed the lists
    // that offer channels.
    const TextLookup texts = app_.Texts.Lookup();
    const std::vector<int> channels = ListMemoryChannels(app_.Ws.Working);
    for (const OptionList& list : OptionLists()) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboList%1").arg(list.Number));
        std::vector<std::string> items = OptionListItems(list.Number, texts, channels);
        for (const std::string& item : items) combo->addItem(Utf8(item));
        items_.insert(list.Number, std::move(items));
        lists_.insert(list.Number, combo);
        keys_->InstallEnter(combo);
    }

    voxCheck_ = new QCheckBox(this);
    voxCheck_->setObjectName(QStringLiteral("CheckVox"));
    SetLangKey(voxCheck_, VoxCheckKey);
    passwordCheck_ = new QCheckBox(this);
    passwordCheck_->setObjectName(QStringLiteral("CheckPassword"));
    SetLangKey(passwordCheck_, PasswordCheckKey);
    keys_->InstallEnter(voxCheck_);
    keys_->InstallEnter(passwordCheck_);

    passwordBox_ = new QLineEdit(this);
    passwordBox_->setObjectName(QStringLiteral("TextPassword"));
    // The password box gets both the guard and a key rule. The rule passes a code through
    // unchanged only when PasswordCharAccepted allows it, and limits typing to
    // PowerOnPasswordLength characters.
    guard_->Install(passwordBox_, PowerOnPasswordBoxRule());
    keys_->InstallTextBox(
        passwordBox_, {[](int code) { return PasswordCharAccepted(code) ? char(code) : char(0); },
                       PowerOnPasswordLength, false});
    for (int i = 0; i < PowerOnTextBoxCount; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TextPowerOn%1").arg(i));
        box->setAlignment(Qt::AlignCenter);
        // Each box is as wide as "WW" plus 12 pixels and holds a single character that replaces
        // itself and moves on.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
        guard_->Install(box, PowerOnTextBoxRule());
        keys_->InstallTextBox(box, {PowerOnTextChar, 1, true});
        textBoxes_[i] = box;
    }

    auto* columns = new QHBoxLayout;
    // Frames 2, 0 and 1 stack in the first column, 3, 4 and 5 in the second, and 6 alone in the
    // third. BuildFrame appends controls in this same order, so focusOrder follows the screen.
    const std::array<std::vector<int>, 3> columnFrames = {{{2, 0, 1}, {3, 4, 5}, {6}}};
    std::vector<QWidget*> focusOrder;
    for (const auto& frames : columnFrames) {
        auto* column = new QVBoxLayout;
        for (int frame : frames) column->addWidget(BuildFrame(frame, focusOrder));
        column->addStretch(1);
        columns->addLayout(column);
    }

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    // Tab and Enter walk the frames as they stand, column by column from the top, and each
    // frame from its top; creation order (by list number) would jump between frames.
    focusOrder.push_back(buttons.Ok);
    focusOrder.push_back(buttons.Cancel);
    // Each neighbouring pair is chained with setTabOrder, ending at OK and Cancel. The first
    // control collected, from the top of the first column, takes the focus.
    for (std::size_t i = 1; i < focusOrder.size(); ++i) {
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    }
    focusOrder.front()->setFocus();
    connect(buttons.Ok, &QPushButton::clicked, this, &OptionDialog::CommandOK_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons.Row);
    ApplyFormTexts(this, app_.Texts);

    // These connections are made only once every list is filled, so adding items fires no
    // ListChosen. The selections that ShowRecord sets afterwards do fire it, but loaded_ is still
    // false then.
    for (auto it = lists_.cbegin(); it != lists_.cend(); ++it) {
        const int number = it.key();
        connect(it.value(), &QComboBox::currentIndexChanged, this,
                [this, number](int item) { ListChosen(number, item); });
    }
    // While loaded_ is false, the check states ShowRecord sets update only the dependent controls
    // and write nothing into working_.
    connect(voxCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (loaded_) working_.VoxOn = on ? 1 : 0;
        ApplyVoxRule();
    });
    connect(passwordCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (loaded_) working_.PowerOnPasswordOn = on ? 1 : 0;
        passwordBox_->setVisible(on);
    });

    // The record is copied first, then shown, then its rules applied, and only then is loaded_
    // set. A display item the rules force during opening therefore changes the list but not
    // working_.
    working_ = app_.Ws.Working.Data.Settings.Option;
    ShowRecord();
    ApplyVoxRule();
    ApplyWorkingModeRules();
    loaded_ = true;
}

// Frame 0 starts with the VOX check across both columns. Every frame then gets the lists whose
// Frame matches, each with a right-aligned label as its buddy. Frame 3 ends with the password
// check and box, frame 4 with one labelled row of the power-on text boxes.
QWidget* OptionDialog::BuildFrame(int frame, std::vector<QWidget*>& focusOrder) {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("Frame%1").arg(frame));
    SetLangKey(group, OptionFrameKeyBase + frame);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(7);  // 100 twips between a label and its list
    int row = 0;
    if (frame == 0) {
        grid->addWidget(voxCheck_, row++, 0, 1, 2);
        focusOrder.push_back(voxCheck_);
    }
    for (const OptionList& list : OptionLists()) {
        if (list.Frame != frame) continue;
        auto* label = new QLabel(group);
        SetLangKey(label, OptionListLabelKey(list.Number));
        label->setBuddy(lists_.value(list.Number));
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(lists_.value(list.Number), row++, 1);
        focusOrder.push_back(lists_.value(list.Number));
    }
    if (frame == 3) {
        grid->addWidget(passwordCheck_, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(passwordBox_, row++, 1);
        focusOrder.push_back(passwordCheck_);
        focusOrder.push_back(passwordBox_);
    }
    if (frame == 4) {
        auto* label = new QLabel(group);
        SetLangKey(label, PowerOnTextLabelKey);
        label->setBuddy(textBoxes_[0]);
        auto* boxes = new QHBoxLayout;
        boxes->setSpacing(2);
        for (QLineEdit* box : textBoxes_) {
            boxes->addWidget(box);
            focusOrder.push_back(box);
        }
        boxes->addStretch(1);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addLayout(boxes, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    return group;
}

// Every list shows the item that matches its value in working_. The password is shown trimmed, and
// a 0 character in the power-on text leaves its box empty.
void OptionDialog::ShowRecord() {
    for (const OptionList& list : OptionLists()) {
        lists_.value(list.Number)
            ->setCurrentIndex(ShownOptionItem(list, working_, items_.value(list.Number)));
    }
    voxCheck_->setChecked(working_.VoxOn != 0);
    passwordCheck_->setChecked(working_.PowerOnPasswordOn != 0);
    passwordBox_->setVisible(working_.PowerOnPasswordOn != 0);
    passwordBox_->setText(
        RecordTextToQString(working_.PowerOnPassword.Trimmed(), app_.LanguageIndex()));
    const auto boxes = PowerOnTextBoxes(working_.PowerOnText);
    for (int i = 0; i < PowerOnTextBoxCount; ++i) {
        textBoxes_[i]->setText(
            boxes[i] == 0 ? QString()
                          : RecordTextToQString(std::string(1, boxes[i]), app_.LanguageIndex()));
    }
}

// A choice is stored only after opening. The channel lock and display mode lists re-run their
// rules even while loading, so the controls they govern start out consistent.
void OptionDialog::ListChosen(int number, int item) {
    if (loaded_) {
        if (const OptionList* list = FindOptionList(number)) {
            StoreOptionChoice(*list, working_, item, items_.value(number));
        }
    }
    if (number == ChannelLockList || number == DisplayModeList) ApplyWorkingModeRules();
}

// The rules read the lists' current indexes rather than working_, so they also cover choices not
// stored yet.
void OptionDialog::ApplyWorkingModeRules() {
    QComboBox* display = lists_.value(DisplayModeList);
    const WorkingModeState state =
        WorkingModeRules(lists_.value(ChannelLockList)->currentIndex(), display->currentIndex());
    // A forced selection goes through ListChosen, so after opening it is stored like a choice.
    if (state.ForcedDisplayItem) display->setCurrentIndex(*state.ForcedDisplayItem);
    display->setEnabled(state.DisplayListEnabled);
    lists_.value(VfoMemoryAList)->setEnabled(state.VfoListsEnabled);
    lists_.value(VfoMemoryBList)->setEnabled(state.VfoListsEnabled);
}

// The VOX delay and level lists can be used only while the VOX check is ticked.
void OptionDialog::ApplyVoxRule() {
    lists_.value(VoxDelayList)->setEnabled(voxCheck_->isChecked());
    lists_.value(VoxLevelList)->setEnabled(voxCheck_->isChecked());
}

// The dialog's copy replaces the working set's option record only here, so Cancel discards every
// change made in the dialog.
void OptionDialog::CommandOK_Click() {
    // The password is kept even when it is switched off, so switching it on again restores it.
    working_.PowerOnPassword = PasswordFromBox(
        QStringToRecordText(passwordBox_->text(), app_.LanguageIndex(), PowerOnPasswordLength));
    std::array<char, PowerOnTextBoxCount> boxes{};
    for (int i = 0; i < PowerOnTextBoxCount; ++i) {
        // Each box yields at most one record character, and an empty box yields 0, which
        // JoinPowerOnText receives like any other entry.
        const std::string c = QStringToRecordText(textBoxes_[i]->text(), app_.LanguageIndex(), 1);
        boxes[i] = c.empty() ? 0 : c[0];
    }
    working_.PowerOnText = JoinPowerOnText(boxes);
    app_.Ws.Working.Data.Settings.Option = working_;
    accept();
}

// Modal and on the stack: exec returns once OK or Cancel has closed the dialog.
bool OpenOptionDialog(AppContext& app, QWidget* parent) {
    OptionDialog dialog(app, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
