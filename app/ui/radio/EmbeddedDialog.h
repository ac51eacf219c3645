// `FrmEMG`: shows the radio's embedded information read-only: firmware, band, serial number,
// dates and the dealer's data. Its captions are built in, in English and Chinese.
#pragma once

#include <QDialog>
#include <QHash>

#include "app/core/radio/EmbeddedArea.h"
#include "app/ui/shell/AppContext.h"

class QComboBox;
class QPlainTextEdit;

namespace zr {

// The viewer's captions by field name ("AreaCode", "SerialNumber", ...) and language.
QString EmbeddedCaption(const QString& field, int languageIndex);

// The band shown for a band byte: the byte when it is a band, else the first band.
int EmbeddedBandEntry(int bandIndex);

class EmbeddedDialog : public QDialog {
    Q_OBJECT
  public:
    EmbeddedDialog(AppContext& app, QWidget* parent = nullptr);

    // `ShowByData`.
    void ShowByData(const EmbeddedInfo& info);
    // The text shown for a field, as the user sees it.
    QString FieldText(const QString& field) const;

  private:
    QWidget* AddField(const QString& field, bool multiLine = false);

    AppContext& app_;
    QHash<QString, QWidget*> fields_;
    QComboBox* bandList_ = nullptr;
    QPlainTextEdit* bandText_ = nullptr;
};

}  // namespace zr
