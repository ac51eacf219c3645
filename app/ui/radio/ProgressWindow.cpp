// The progress window of a radio transfer.
#include "app/ui/radio/ProgressWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zr {

// The window flags keep a title bar without a close button. The modality blocks other windows, but
// because the window is shown without exec, the caller is not blocked.
ProgressWindow::ProgressWindow(const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bar_(new QProgressBar(this)),
      percent_(new QLabel(this)) {
    setObjectName(QStringLiteral("FrmProgress"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    auto* text = new QLabel(label, this);
    text->setObjectName(QStringLiteral("Label1"));
    percent_->setObjectName(QStringLiteral("LabelPercent"));
    // Wide enough for "100%" so the label does not resize as the number grows.
    percent_->setMinimumWidth(percent_->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(text);
    row->addWidget(percent_);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(bar_);
    setMinimumWidth(360);
    // Starts at 0 so the label reads "0%" before the first update.
    SetProgressValue(0);
}

// For example, 42 sets the bar to 42 and the label to "42%"; the value is passed to both
// unchanged.
void ProgressWindow::SetProgressValue(int percent) {
    bar_->setValue(percent);
    percent_->setText(QString::number(percent) + QLatin1Char('%'));
}

int ProgressWindow::Value() const { return bar_->value(); }
QString ProgressWindow::PercentText() const { return percent_->text(); }

void ProgressWindow::CloseProgress() {
    // The flag must be set before close() so closeEvent lets this close through.
    closing_ = true;
    close();
}

// Any close request that does not come from CloseProgress, such as one from the system, is
// ignored.
void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

void ProgressWindow::reject() {
    // Escape does not stop a transfer; only the session's end closes the window.
    if (closing_) QDialog::reject();
}

}  // namespace zr
