// The embedded-information viewer.
#include "app/ui/radio/EmbeddedDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/radio/Band.h"
#include "app/ui/parts/FormTexts.h"
#include "app/ui/radio/ModelDialog.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

struct Caption {
    const char* Field;
    const char* English;
    const char* Chinese;
};

constexpr Caption Captions[] = {
    {"Window", "Embedded Message", "嵌入信息"},
    {"AreaCode", "Area Code", "销售区号"},
    {"RadioType", "Radio Type", "机型"},
    {"Band", "Frequency", "频段"},
    {"SerialNumber", "Serial Number", "序列号"},
    {"ProductionDate", "Producted Date", "出厂日期"},
    {"MaintenanceDate", "Maintained Date", "维修日期"},
    {"MaintenanceDescription", "Maintained\nDescription", "维修原因\n"},
    {"RfFirmware", "RF FW", "主板固件"},
    {"LcdFirmware", "LCD FW", "LCD固件"},
    {"ManufactureCode", "Manufacture Code", "生产批号"},
    {"UserCode", "User Code", "客户代码"},
    {"Dealer", "Dealer Information", "经销商信息"},
    {"DealerCode", "Dealer Code", "经销商代码"},
    {"StockDate", "Stock Date", "入库时间"},
    {"SellDate", "Sell Date", "销售时间"},
    {"Seller", "Seller", "经手人"},
};

}  // namespace

QString EmbeddedCaption(const QString& field, int languageIndex) {
    for (const Caption& c : Captions) {
        if (field == QLatin1String(c.Field)) {
            return QString::fromUtf8(languageIndex == 2 ? c.Chinese : c.English);
        }
    }
    // An unknown key gives an empty caption, so its form row shows no label.
    return {};
}

// Clamps a band byte that is not a band to entry 0 so the list always gets an index that has an
// item; for example, -1 or a value equal to BandCount both show entry 0.
int EmbeddedBandEntry(int bandIndex) {
    return bandIndex >= 0 && bandIndex < BandCount ? bandIndex : 0;
}

EmbeddedDialog::EmbeddedDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("FrmEMG"));
    setModal(true);
    // The language is read once here, so the captions built below do not follow a later language
    // switch while this dialog exists.
    const int language = app_.LanguageIndex();
    setWindowTitle(EmbeddedCaption(QStringLiteral("Window"), language));

    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    // Both columns get the same label alignment and growth policy so their rows line up alike.
    for (QFormLayout* form : {left, right}) {
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    }
    // Every captioned row goes through this lambda, so a row's label is always looked up with the
    // same key that names its field.
    const auto add = [&](QFormLayout* form, const QString& field, QWidget* widget) {
        form->addRow(EmbeddedCaption(field, language), widget);
    };

    add(left, QStringLiteral("AreaCode"), AddField(QStringLiteral("AreaCode")));
    // The model box holds one fixed entry and is disabled; like the band list below, it only
    // displays.
    auto* radioType = new QComboBox(this);
    radioType->setObjectName(QStringLiteral("ComboModel"));
    radioType->addItem(QLatin1String(ProgramTitle));
    radioType->setEnabled(false);
    add(left, QStringLiteral("RadioType"), radioType);
    // The band list gets BandCount entries in band order, so a band number is also its row index;
    // ShowByData relies on this when it calls setCurrentIndex.
    bandList_ = new QComboBox(this);
    bandList_->setObjectName(QStringLiteral("ComboBand"));
    for (int i = 0; i < BandCount; ++i) bandList_->addItem(Utf8(BandListText(i)));
    bandList_->setEnabled(false);
    add(left, QStringLiteral("Band"), bandList_);
    // The description box does not wrap; it is sized for three lines and for the width of a sample
    // line plus a margin, so a typical description fits uncut.
    bandText_ = new QPlainTextEdit(this);
    bandText_->setObjectName(QStringLiteral("TextBand"));
    bandText_->setReadOnly(true);
    bandText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    bandText_->setMinimumWidth(bandText_->fontMetrics().horizontalAdvance(
                                   QStringLiteral("UHF{Rx(430 - 440 MHz) Tx(430 - 440 MHz)}")) +
                               24);
    bandText_->setFixedHeight(bandText_->fontMetrics().lineSpacing() * 3 + 12);
    // Added with an empty label so it sits under the band list, in the field column.
    left->addRow(QString(), bandText_);
    add(left, QStringLiteral("SerialNumber"), AddField(QStringLiteral("SerialNumber")));
    add(left, QStringLiteral("ProductionDate"), AddField(QStringLiteral("ProductionDate")));
    add(left, QStringLiteral("MaintenanceDate"), AddField(QStringLiteral("MaintenanceDate")));
    // The maintenance description is the only field added as multi-line.
    add(left, QStringLiteral("MaintenanceDescription"),
        AddField(QStringLiteral("MaintenanceDescription"), true));

    add(right, QStringLiteral("RfFirmware"), AddField(QStringLiteral("RfFirmware")));
    add(right, QStringLiteral("LcdFirmware"), AddField(QStringLiteral("LcdFirmware")));
    add(right, QStringLiteral("ManufactureCode"), AddField(QStringLiteral("ManufactureCode")));
    add(right, QStringLiteral("UserCode"), AddField(QStringLiteral("UserCode")));
    // The four dealer fields sit in their own titled group inside the right column, but they still
    // go through AddField, so ShowByData and FieldText reach them by key like every other field.
    auto* dealer = new QGroupBox(EmbeddedCaption(QStringLiteral("Dealer"), language), this);
    dealer->setObjectName(QStringLiteral("FrameDealer"));
    auto* dealerForm = new QFormLayout(dealer);
    dealerForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const char* field : {"DealerCode", "StockDate", "SellDate", "Seller"}) {
        dealerForm->addRow(EmbeddedCaption(QLatin1String(field), language),
                           AddField(QLatin1String(field)));
    }
    right->addRow(dealer);

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("CommandClose"));
    close->setDefault(true);
    auto* help = new QPushButton(this);
    help->setObjectName(QStringLiteral("CommandHelp"));
    help->setEnabled(false);
    SetCloseHelpTexts(this, app_.Texts);
    // Close accepts the dialog, which ends the exec() the caller runs.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    setMinimumWidth(640);
}

// Creates a read-only box for a field, names it "Text" plus the key and registers it in fields_
// under that key; ShowByData and FieldText find widgets only through this map, so a field not
// added here is never filled. Adding a key twice replaces the earlier entry in the map.
QWidget* EmbeddedDialog::AddField(const QString& field, bool multiLine) {
    QWidget* widget = nullptr;
    if (multiLine) {
        auto* box = new QPlainTextEdit(this);
        box->setReadOnly(true);
        // Four lines tall, against three for the band description box.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
        widget = box;
    } else {
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        widget = box;
    }
    widget->setObjectName(QStringLiteral("Text") + field);
    fields_.insert(field, widget);
    return widget;
}

// Fills each registered text field from its raw record text, converted with the current language,
// then selects the band and its description.
void EmbeddedDialog::ShowByData(const EmbeddedInfo& info) {
    const int language = app_.LanguageIndex();
    const auto set = [&](const char* field, const std::string& raw) {
        // A key that was never registered gives a null widget; both casts then fail and the call
        // does nothing.
        QWidget* widget = fields_.value(QLatin1String(field));
        const QString text = RecordTextToQString(raw, language);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(text);
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->setPlainText(text);
    };
    set("AreaCode", info.AreaCode);
    set("SerialNumber", info.SerialNumber);
    set("ProductionDate", info.ProductionDate);
    set("MaintenanceDate", info.MaintenanceDate);
    set("MaintenanceDescription", info.MaintenanceDescription);
    set("RfFirmware", info.RfFirmware);
    set("LcdFirmware", info.LcdFirmware);
    set("ManufactureCode", info.ManufactureCode);
    set("UserCode", info.UserCode);
    set("DealerCode", info.DealerCode);
    set("StockDate", info.StockDate);
    set("SellDate", info.SellDate);
    set("Seller", info.Seller);
    // The band goes through EmbeddedBandEntry so an invalid byte shows the first band instead of
    // leaving the list without a selection.
    const int band = EmbeddedBandEntry(info.BandIndex);
    bandList_->setCurrentIndex(band);
    // Nothing here connects the list to this box, so the description is set directly for the same
    // clamped band.
    bandText_->setPlainText(BandDescriptionText(band));
}

// Registered fields are tried first; "Band" and "BandText" are not in fields_, so they fall
// through to the band widgets, and any other unknown key returns an empty string.
QString EmbeddedDialog::FieldText(const QString& field) const {
    QWidget* widget = fields_.value(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) return box->toPlainText();
    if (field == QLatin1String("Band")) return bandList_->currentText();
    if (field == QLatin1String("BandText")) return bandText_->toPlainText();
    return {};
}

}  // namespace zr
