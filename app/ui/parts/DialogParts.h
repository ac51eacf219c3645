// Pieces the small dialogs share: the OK and Cancel buttons and a label beside its field.
#pragma once

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace zr {

class LanguageTexts;

struct OkCancelButtons {
    QPushButton* Ok;
    QPushButton* Cancel;
    QHBoxLayout* Row;  // right-aligned
};

// "CommandOK" (the default button; its action is the caller's) and "CommandCancel" (rejects
// the dialog), captioned by SetOkCancelTexts.
OkCancelButtons AddOkCancelButtons(QDialog* dialog, const LanguageTexts& texts);

// The OK and Cancel of the tone-signalling dialogs: captioned by their own texts (section
// "OPTION" 60024 and 60025), and neither is a default button, because Enter belongs to the
// code fields and grids there.
OkCancelButtons AddToneOkCancelButtons(QDialog* dialog, const LanguageTexts& texts);

// The label left of its field, the field taking the width; the label is the field's buddy.
QHBoxLayout* LabelledRow(QLabel* label, QWidget* field);

}  // namespace zr
