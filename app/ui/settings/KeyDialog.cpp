// The key assignment dialog.
#include "app/ui/settings/KeyDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/settings/OptionDialog.h"
#include "app/core/settings/OptionRules.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// Puts a right-aligned caption in column 0 and the list in column 1 of grid row `row`. It names
// the list after the caption, so "P3" gives "ComboKeyP3". The caption is the list's buddy, so its
// shortcut focuses the list. With InstallEnter, Enter in the list moves on as Tab would.
QComboBox* AddList(QWidget* group, QGridLayout* grid, int row, const QString& label,
                   const std::vector<std::string>& items, DialogKeys* keys) {
    auto* combo = new QComboBox(group);
    combo->setObjectName(QStringLiteral("ComboKey") + label);
    for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
    auto* caption = new QLabel(label, group);
    caption->setBuddy(combo);
    grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(combo, row, 1);
    keys->InstallEnter(combo);
    return combo;
}

}  // namespace

KeyDialog::KeyDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("FrmKey"));
    setModal(true);
    SetLangKey(this, KeyCaptionKey);
    auto* keys = new DialogKeys(this);

    const std::vector<std::string> keyItems = KeyListItems();
    const std::vector<std::string> shortcutItems = ShortcutListItems();
    const QString modeCaption = Utf8(app_.Text(KeyModeGroupKey));
    auto* groups = new QHBoxLayout;
    // Each key mode fills six lists in its own frame. Slot mode * 6 + k puts mode 2's P1 (mode 1,
    // k 0) at index 6, which is the layout the KeyList accessor documents.
    for (int mode = 0; mode < 2; ++mode) {
        auto* group = new QGroupBox(modeCaption + QStringLiteral(" %1").arg(mode + 1), this);
        group->setObjectName(QStringLiteral("FrameMode%1").arg(mode + 1));
        auto* grid = new QGridLayout(group);
        for (int k = 0; k < 6; ++k) {
            keyLists_[mode * 6 + k] =
                AddList(group, grid, k, QStringLiteral("P%1").arg(k + 1), keyItems, keys);
        }
        groups->addWidget(group, 0, Qt::AlignTop);
    }
    auto* shortcuts = new QGroupBox(this);
    shortcuts->setObjectName(QStringLiteral("FrameShortcut"));
    SetLangKey(shortcuts, ShortcutGroupKey);
    auto* grid = new QGridLayout(shortcuts);
    // The captions run from 'A' upwards with a "P" prepended, so k 0 gives "PA" and k 3, the last
    // of the four, gives "PD".
    for (int k = 0; k < ShortcutListCount; ++k) {
        shortcutLists_[k] =
            AddList(shortcuts, grid, k, QString(QChar('A' + k)).prepend('P'), shortcutItems, keys);
    }
    groups->addWidget(shortcuts, 0, Qt::AlignTop);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &KeyDialog::CommandOK_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons.Row);
    ApplyFormTexts(this, app_.Texts);

    // The lists already hold their items here, so each stored function code can be turned into the
    // index of the matching item with ShownKeyItem. The constructor only reads the working set.
    const OptionRecord& option = app_.Ws.Working.Data.Settings.Option;
    for (int i = 0; i < KeyListCount; ++i) {
        keyLists_[i]->setCurrentIndex(ShownKeyItem(option.KeyFunction[i], keyItems));
    }
    for (int i = 0; i < ShortcutListCount; ++i) {
        shortcutLists_[i]->setCurrentIndex(ShownKeyItem(option.ShortcutKey[i], shortcutItems));
    }
}

// Each list's chosen text is mapped back to a function code and narrowed to the record's 16-bit
// fields. The working set changes only here, so closing with Cancel leaves it exactly as it was.
void KeyDialog::CommandOK_Click() {
    OptionRecord& option = app_.Ws.Working.Data.Settings.Option;
    for (int i = 0; i < KeyListCount; ++i) {
        option.KeyFunction[i] =
            static_cast<std::int16_t>(KeyFunctionCode(keyLists_[i]->currentText().toStdString()));
    }
    for (int i = 0; i < ShortcutListCount; ++i) {
        option.ShortcutKey[i] = static_cast<std::int16_t>(
            KeyFunctionCode(shortcutLists_[i]->currentText().toStdString()));
    }
    accept();
}

// The dialog lives on the stack, and exec blocks until the user closes it.
bool OpenKeyDialog(AppContext& app, QWidget* parent) {
    KeyDialog dialog(app, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
