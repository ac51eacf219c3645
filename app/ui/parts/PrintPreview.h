// The print preview, behind a seam as the Prompter's dialogs are: the windows ask for a preview
// of what a painting draws, the user prints from it (choosing the printer there) or closes it.
// Tests put their own in its place and print to a file.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace zr {

class PrintPreview {
  public:
    virtual ~PrintPreview() = default;
    // `paint` draws the whole document onto the printer's pages whenever the preview or the
    // printing needs it. True when the document was printed.
    virtual bool Show(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
                      QWidget* parent) = 0;
};

// Qt's print preview dialog, whose print button opens the system's print dialog.
class QtPrintPreview : public PrintPreview {
  public:
    bool Show(QPrinter& printer, const std::function<void(QPrinter&)>& paint,
              QWidget* parent) override;
};

}  // namespace zr
