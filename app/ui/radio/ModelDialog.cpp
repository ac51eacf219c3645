// The model and band dialog.
#include "app/ui/radio/ModelDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/radio/Band.h"
#include "app/core/radio/Defaults.h"
#include "app/ui/parts/DialogParts.h"
#include "app/ui/parts/RecordText.h"

namespace zr {

// Returns false without asking when the band is unchanged, and false when the user answers
// anything but OK. On OK the band is selected, a fresh data set for it is built from the init
// folder and the clipboard is marked unfilled.
bool ConfirmBandChange(AppContext& app, int band) {
    if (band == app.Ws.Band.Index) return false;
    const auto answer = app.Ask.Ask(app.BuiltInText(BuiltIn::BandChangeQuestion),
                                    app.BuiltInText(BuiltIn::BandChangeTitle),
                                    PromptButtons::OkCancel, PromptIcon::Warning);
    if (answer != PromptAnswer::Ok) return false;
    app.Ws.Band.Select(band);
    NewDataSet(app.Ws, app.InitFolder());
    app.Clipboard.Filled = false;
    return true;
}

QString BandDescriptionText(int band) {
    // Line breaks are normalized so the plain-text box receives single "\n" breaks.
    return Utf8(BandTextTwoLines(band)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

ModelDialog::ModelDialog(AppContext& app, QWidget* parent)
    : QDialog(parent),
      app_(app),
      modelList_(new QComboBox(this)),
      bandList_(new QComboBox(this)),
      bandBox_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("FrmModel"));
    setModal(true);
    setWindowTitle(Utf8(app_.Text(2300)));

    auto* modelLabel = new QLabel(Utf8(app_.Text(2301)), this);
    auto* bandLabel = new QLabel(Utf8(app_.Text(2302)), this);
    modelLabel->setBuddy(modelList_);
    bandLabel->setBuddy(bandList_);
    modelList_->setObjectName(QStringLiteral("ComboModel"));
    modelList_->addItem(QLatin1String(ProgramTitle));
    modelList_->setCurrentIndex(0);
    bandList_->setObjectName(QStringLiteral("ComboBand"));
    for (int i = 0; i < BandCount; ++i) bandList_->addItem(Utf8(BandListText(i)));
    bandBox_->setObjectName(QStringLiteral("TextBand"));
    bandBox_->setReadOnly(true);
    bandBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    bandBox_->setFixedHeight(bandBox_->fontMetrics().lineSpacing() * 3 + 12);
    bandBox_->setMinimumWidth(bandBox_->fontMetrics().horizontalAdvance(
                                  QStringLiteral("UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}")) +
                              24);
    // The lambda fills the description box on every index change, including those made by the two
    // calls below.
    connect(bandList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { bandBox_->setPlainText(BandDescriptionText(index)); });
    // Setting -1 first forces a real index change, so the signal fires and the box is filled even
    // when the working band is 0, the index the list already holds after filling.
    bandList_->setCurrentIndex(-1);
    bandList_->setCurrentIndex(app_.Ws.Band.Index);

    const OkCancelButtons buttons = AddOkCancelButtons(this, app_.Texts);
    // OK goes through CommandOK_Click, which records whether the data set was renewed before
    // closing.
    connect(buttons.Ok, &QPushButton::clicked, this, &ModelDialog::CommandOK_Click);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);  // 50 twips between a label and its list
    grid->addWidget(modelLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(modelList_, 0, 1);
    grid->addWidget(bandLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(bandList_, 1, 1);
    grid->addWidget(bandBox_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.Row);
    setMinimumWidth(420);
}

void ModelDialog::CommandOK_Click() {
    // renewed_ is set before accept so the caller can read DataRenewed after exec returns; an
    // unchanged or declined band leaves it false, and the dialog closes either way.
    renewed_ = ConfirmBandChange(app_, bandList_->currentIndex());
    accept();
}

}  // namespace zr
