// A PDF read back as a reader sees it: its text as poppler's pdftotext extracts it (pages
// separated by form feeds). A test that needs it fails when pdftotext cannot be run.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::test {

// The text of every page, in order; empty (with the test failed) when it cannot be read.
QStringList PdfPages(const QString& pdfPath);

// Whether a line of the text holds every one of `words` (an empty word is an empty cell), as
// a row of a table does.
bool HasLineWith(const QString& page, const QStringList& words);

}  // namespace zr::test
