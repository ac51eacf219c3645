// Message boxes and file dialogs over Qt Widgets.
#include "common/widgets/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>

namespace zr {

namespace {

// Converts with the string's explicit length, so a text holding a 0x00 byte is carried whole
// instead of ending there.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Boxes show CR LF line breaks as the texts carry them; Qt wants plain LF.
QString BoxText(const std::string& text) {
    QString s = Utf8(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// With no suggested name the start is the directory alone; with no directory it is the bare name;
// otherwise the two are joined with '/', so Directory "/data" and SuggestedName "a.dat" give
// "/data/a.dat".
QString StartPath(const FileDialogRequest& request) {
    QString start = Utf8(request.Directory);
    if (request.SuggestedName.empty()) return start;
    if (start.isEmpty()) return Utf8(request.SuggestedName);
    return start + QLatin1Char('/') + Utf8(request.SuggestedName);
}

}  // namespace

// The return after the switch covers a value outside the listed enumerators, which then gets no
// icon.
QMessageBox::Icon QtPrompter::ToQtIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::None:
            return QMessageBox::NoIcon;
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A value outside the listed enumerators falls back to an Ok-only box.
QMessageBox::StandardButtons QtPrompter::ToQtButtons(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return QMessageBox::Ok;
        case PromptButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The button Enter activates: the affirmative one of each set, so Ok for Ok and OkCancel, Yes for
// both Yes sets, Retry for RetryCancel.
QMessageBox::StandardButton QtPrompter::DefaultButton(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
        case PromptButtons::OkCancel:
            return QMessageBox::Ok;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes;
        case PromptButtons::RetryCancel:
            return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// The button Escape activates, which ToAnswer also uses for a box closed any other way: Ok when it
// is the only button, No for YesNo, Cancel for every set that has one.
QMessageBox::StandardButton QtPrompter::EscapeButton(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return QMessageBox::Ok;
        case PromptButtons::YesNo:
            return QMessageBox::No;
        case PromptButtons::OkCancel:
        case PromptButtons::YesNoCancel:
        case PromptButtons::RetryCancel:
            return QMessageBox::Cancel;
    }
    return QMessageBox::Cancel;
}

// The recursion in the default branch ends after one step, because EscapeButton returns only Ok,
// No or Cancel, each of which has its own case here.
PromptAnswer QtPrompter::ToAnswer(QMessageBox::StandardButton button, PromptButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return PromptAnswer::Ok;
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        case QMessageBox::Retry:
            return PromptAnswer::Retry;
        case QMessageBox::Cancel:
            return PromptAnswer::Cancel;
        default:
            // A box closed some other way counts as its escape choice.
            return ToAnswer(EscapeButton(buttons), buttons);
    }
}

// Precedence: the call's own title, then the default set by SetDefaultTitle, then the
// application's display name when both are empty.
QString QtPrompter::TitleFor(const std::string& title) const {
    if (!title.empty()) return Utf8(title);
    if (!defaultTitle_.empty()) return Utf8(defaultTitle_);
    return QApplication::applicationDisplayName();
}

PromptAnswer QtPrompter::Ask(const std::string& text, const std::string& title,
                             PromptButtons buttons, PromptIcon icon) {
    // parent_ is a QPointer, so a parent window destroyed since it was set gives null here and the
    // box opens without a parent.
    QMessageBox box(ToQtIcon(icon), TitleFor(title), BoxText(text), ToQtButtons(buttons),
                    parent_.data());
    box.setDefaultButton(DefaultButton(buttons));
    box.setEscapeButton(EscapeButton(buttons));
    // For a box built from standard buttons, exec() returns the value of the standard button that
    // closed it, which is why the cast is valid.
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    return ToAnswer(clicked, buttons);
}

std::optional<std::string> QtPrompter::OpenFileName(const FileDialogRequest& request) {
    const QString name = QFileDialog::getOpenFileName(parent_.data(), TitleFor(request.Title),
                                                      StartPath(request), Utf8(request.Filter));
    // An empty name is what the dialog returns when no file was chosen; it becomes nullopt so
    // callers never see an empty path.
    if (name.isEmpty()) return std::nullopt;
    // toStdString gives the path as UTF-8.
    return name.toStdString();
}

std::optional<std::string> QtPrompter::SaveFileName(const FileDialogRequest& request) {
    const QString name = QFileDialog::getSaveFileName(parent_.data(), TitleFor(request.Title),
                                                      StartPath(request), Utf8(request.Filter));
    // Same cancel rule as OpenFileName: an empty name means no file and becomes nullopt.
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace zr
