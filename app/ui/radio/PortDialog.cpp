// The port selection dialog.
#include "app/ui/radio/PortDialog.h"

#include "common/serial/PortDirectory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/startup/MySetup.h"
#include "app/startup/ProfileFile.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// One old platform version had no port enumeration; the lists then offered every name.
constexpr int FixedListPorts = 255;

// Keeps the lister's order; RefreshPorts compares lists in order, so an unchanged order counts as
// no change.
QStringList ToEntries(const std::vector<std::string>& names) {
    QStringList entries;
    for (const auto& name : names) entries << QString::fromStdString(name);
    return entries;
}

}  // namespace

// Whitespace is trimmed before parsing; an entry the parser rejects gives 0, the value the dialog
// treats as no port.
int PortEntryNumber(const QString& entry) {
    return ParsePortNumber(entry.trimmed().toStdString()).value_or(0);
}

// For example, entries {"COM1", "COM4"} with number 4 give 1, with number 7 give 0, and no entries
// give -1.
int PortEntryToSelect(const QStringList& entries, int number) {
    if (entries.isEmpty()) return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (PortEntryNumber(entries.at(i)) == number) return i;
    }
    return 0;
}

PortDialog::PortDialog(AppContext& app, PortLister lister, QWidget* parent)
    : QDialog(parent),
      app_(app),
      lister_(std::move(lister)),
      list_(new QComboBox(this)),
      timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("FrmComSet"));
    setModal(true);
    setWindowTitle(Utf8(app_.Text(1401)));
    auto* label = new QLabel(Utf8(app_.Text(1402)), this);
    list_->setObjectName(QStringLiteral("ComboPort"));
    list_->setEditable(false);
    // choice_ follows the user's selection; an index of -1, for an empty list, maps to 0.
    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
        choice_ = index < 0 ? 0 : PortEntryNumber(list_->itemText(index));
    });
    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    connect(buttons.Ok, &QPushButton::clicked, this, &PortDialog::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow(label, list_));
    layout->addSpacing(8);
    layout->addLayout(buttons.Row);
    setMinimumWidth(300);

    // The saved port number is the first choice Fill tries to select.
    choice_ = app_.Settings.PortNumber;
    // On this branch the list is the fixed COM1 to COM255 and no refresh timer runs.
    if (app_.Settings.IsVista) {
        QStringList all;
        for (int n = 1; n <= FixedListPorts; ++n) all << QStringLiteral("COM%1").arg(n);
        Fill(all);
    } else {
        // A missing lister gives an empty list here and on every refresh.
        Fill(ToEntries(lister_ ? lister_() : std::vector<std::string>{}));
        timer_->setInterval(PortRefreshMs);
        connect(timer_, &QTimer::timeout, this, &PortDialog::RefreshPorts);
        timer_->start();
    }
}

void PortDialog::Fill(const QStringList& entries) {
    // Signals are blocked so clear and addItems do not overwrite choice_ through the index-changed
    // handler; choice_ is then set once from the final selection. If the wanted port is gone, the
    // first entry is chosen and choice_ becomes its number, so a later refresh does not jump back
    // to the old port.
    const int wanted = choice_;
    const QSignalBlocker block(list_);
    list_->clear();
    list_->addItems(entries);
    const int select = PortEntryToSelect(entries, wanted);
    list_->setCurrentIndex(select);
    choice_ = select < 0 ? 0 : PortEntryNumber(entries.at(select));
}

void PortDialog::RefreshPorts() {
    const QStringList entries = ToEntries(lister_ ? lister_() : std::vector<std::string>{});
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i) shown << list_->itemText(i);
    // A rebuild loses the row the user is pointing at in the open list; only a change of
    // ports is worth that.
    if (entries != shown) Fill(entries);
}

void PortDialog::CommandOK_Click() {
    const int index = list_->currentIndex();
    if (index < 0) {
        // No port at all: none for the rest of this run, and the stored choice stays.
        app_.Settings.PortNumber = 0;
    } else {
        // An entry with no parsable number leaves both the setting and the profile unchanged.
        const int number = PortEntryNumber(list_->itemText(index));
        if (number > 0) {
            app_.Settings.PortNumber = static_cast<std::int16_t>(number);
            // A valid choice is kept for this run and also written to the setup profile under its
            // section and key.
            ProfileFile(app_.Settings.MySetupPath())
                .WriteString(MySetupSection, PortKey, std::to_string(number));
        }
    }
    accept();
}

// Every way of closing passes through done, so the timer stops and RefreshPorts cannot run after
// the dialog has finished.
void PortDialog::done(int result) {
    timer_->stop();
    QDialog::done(result);
}

}  // namespace zr
