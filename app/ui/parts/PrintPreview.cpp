// Qt's print preview dialog.
#include "app/ui/parts/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zr {

// The modal dialog lives on the stack for the whole exec(), so capturing paint by reference stays
// valid. paint runs on every repaint the preview asks for, and Show returns true only on an
// accepted exec(), that is, when the document was printed.
bool QtPrintPreview::Show(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                          QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("FrmPrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace zr
