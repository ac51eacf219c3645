// The production frequency export dialog.
#include "app/ui/export/AutoTestDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <filesystem>

#include "app/core/base/WholeFile.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// Design positions in twips, at 15 twips a pixel.
constexpr int Px(int twips) { return twips / 15; }

// The captions line up by position with CheckIndexes and checks_. Position 0 is the channel group
// that Choice leaves out.
constexpr std::array<const char*, 5> CheckCaptions = {"信道", "整机功能", "DTMF", "5Tone",
                                                      "通讯簿"};
// The tops are 360 twips apart, 24 px at 15 twips a pixel.
constexpr std::array<int, 5> CheckTops = {240, 600, 960, 1320, 1680};

}  // namespace

// For example, "out" becomes "out.EPM" and "out.bin" stays as it is. A path with no filename part,
// such as one ending in a separator, is returned unchanged.
std::string ExportPathWithExtension(const std::string& chosen) {
    const std::filesystem::path path(chosen);
    if (path.has_extension() || !path.has_filename()) return chosen;
    return chosen + AutoTestExtension;
}

// Export.Active is raised for the dialog's lifetime and lowered again in done and in the
// destructor. Export.Texts takes the current text lookup.
AutoTestDialog::AutoTestDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("Frm_AutoTest"));
    setModal(true);
    setWindowTitle(Utf8(AutoTestCaption));
    app_.Export.Active = true;
    app_.Export.Texts = app_.Texts.Lookup();

    int right = 0;
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        auto* check = new QCheckBox(Utf8(CheckCaptions[i]), this);
        check->setObjectName(QStringLiteral("Check1_%1").arg(CheckIndexes[i]));
        // Each box is at least its design size and grows to its sizeHint. right tracks the widest
        // right edge so that the buttons can clear it.
        check->setGeometry(Px(840), Px(CheckTops[i]), std::max(Px(1335), check->sizeHint().width()),
                           std::max(Px(255), check->sizeHint().height()));
        right = std::max(right, check->geometry().right());
        checks_[i] = check;
    }
    // The channels are always exported.
    checks_[0]->setChecked(true);
    checks_[0]->setEnabled(false);

    auto* exportButton = new QPushButton(Utf8("导出"), this);
    exportButton->setObjectName(QStringLiteral("Command1"));
    auto* cancelButton = new QPushButton(Utf8("取消"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    // The buttons sit at the design x of 3120 twips (208 px), or 16 px past the widest check box,
    // whichever is further right.
    const int buttonLeft = std::max(Px(3120), right + 16);
    exportButton->setGeometry(buttonLeft, Px(840), Px(1215), Px(495));
    cancelButton->setGeometry(buttonLeft, Px(1920), Px(1215), Px(495));
    exportButton->setDefault(true);
    connect(exportButton, &QPushButton::clicked, this, &AutoTestDialog::Command1_Click);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The width is the buttons' right edge plus 32 px. The height is 128 + 33 + 24 = 185 px, the
    // cancel button's bottom plus a 24 px margin.
    setFixedSize(buttonLeft + Px(1215) + Px(480), Px(1920) + Px(495) + Px(360));
}

AutoTestDialog::~AutoTestDialog() { app_.Export.Active = false; }

// index is a Check1 number from CheckIndexes (0, 4, 6, 8 or 10), not a position. Any other value
// falls back to the channels box.
QCheckBox& AutoTestDialog::Check(int index) {
    for (std::size_t i = 0; i < CheckIndexes.size(); ++i) {
        if (CheckIndexes[i] == index) return *checks_[i];
    }
    return *checks_[0];
}

// The channels box is not read here; Command1_Click writes its flag from checks_[0] directly.
ExportChoice AutoTestDialog::Choice() const {
    ExportChoice choice;
    choice.Functions = checks_[1]->isChecked();
    choice.Dtmf = checks_[2]->isChecked();
    choice.FiveTone = checks_[3]->isChecked();
    choice.ContactBook = checks_[4]->isChecked();
    return choice;
}

// The flags go into app_.Export before the file prompt, so they stay set even when the prompt is
// cancelled. A cancelled or empty name returns with the dialog still open.
void AutoTestDialog::Command1_Click() {
    const ExportChoice choice = Choice();
    ExportState& state = app_.Export;
    state.ExportChannels = checks_[0]->isChecked() ? 1 : 0;
    state.ExportFunctions = choice.Functions ? 1 : 0;
    state.ExportDtmf = choice.Dtmf ? 1 : 0;
    state.ExportFiveTone = choice.FiveTone ? 1 : 0;
    state.ExportContactBook = choice.ContactBook ? 1 : 0;

    FileDialogRequest request;
    request.Title = AutoTestCaption;
    request.Filter = AutoTestFilter;
    const auto chosen = app_.Ask.SaveFileName(request);
    if (!chosen || chosen->empty()) return;

    const std::string path = ExportPathWithExtension(*chosen);
    const ExportOutcome outcome = RunExport(app_.Ws, app_.Image, state, choice, Utf8Path(path));
    // Both failures can be reported one after the other, and the dialog accepts whether or not
    // either occurred.
    if (!outcome.EncoderFailure.empty()) {
        app_.Ask.Show(outcome.EncoderFailure, PromptIcon::Critical, ProgramTitle);
    }
    if (!outcome.FileError.empty()) {
        // Named, so the user knows which file could not be written.
        app_.Ask.Show(outcome.FileError + "\n" + path, PromptIcon::Critical, ProgramTitle);
    }
    accept();
}

// Closing by accept or reject lowers Export.Active here, before the destructor does the same.
void AutoTestDialog::done(int result) {
    app_.Export.Active = false;
    QDialog::done(result);
}

void OpenAutoTestDialog(AppContext& app, QWidget* parent) {
    AutoTestDialog dialog(app, parent);
    dialog.exec();
}

}  // namespace zr
