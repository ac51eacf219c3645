// The dealer tool's window.
#include "dealer/FrmMain.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "dealer/DealerSettings.h"
#include "dealer/RadioText.h"
#include "common/widgets/TextBoxRules.h"

namespace zr {

namespace {

// Field sizes in the radio's area, in bytes.
constexpr std::size_t ShortField = 4;
// These sizes are the byte limits passed to each box's validator and to QStringToRadioText when a
// form is read back.
constexpr std::size_t LongField = 16;
constexpr std::size_t ManufactureField = 8;
constexpr std::size_t DescriptionField = 80;

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Order matters here: the controls must exist and carry captions before the session is created,
// because the session reaches them through the DealerView methods on *this, and ShowForm below
// fills them from the session's default record.
FrmMain::FrmMain(Prompter& prompter, Setup setup, QWidget* parent)
    : QWidget(parent), prompter_(prompter), setup_(std::move(setup)) {
    setObjectName("FrmMain");
    BuildControls();
    SetCaptions();

    session_ = std::make_unique<DealerSession>(port_, replyTimer_, *this, prompter_,
                                               setup_.Language, DefaultDealerRecord(setup_.Today));
    ShowForm(DealerFormFromRecord(session_->Record()));
    ShowButtons(DealerButtonsLook::Idle);

    // The port in the file is only a preference. If it is not among the listed ports, the first
    // listed port is used instead, and the file is rewritten with the port actually chosen. When
    // nothing is listed, configured_ stays 0 and the file is left as it was.
    configured_ = ReadDealerPort(setup_.SettingsFile);
    listed_ = directory_.ListSerialPorts();
    FillPortList(listed_);
    std::vector<int> numbers;
    for (const auto& p : listed_) numbers.push_back(p.Number);
    configured_ = ChooseDealerPort(numbers, configured_);
    if (configured_ != 0) {
        // For this non-editable list, setCurrentText selects the entry whose text is exactly
        // "COMn", if one exists. A programmatic change does not emit activated, so OnPortChosen is
        // not run.
        portList_->setCurrentText(Utf8("COM" + std::to_string(configured_)));
        WriteDealerPort(setup_.SettingsFile, configured_);
    }

    // The list is polled so that ports that appear or disappear while the window is open are
    // picked up by RefreshPorts.
    portRefresh_.setInterval(PortRefreshMs);
    connect(&portRefresh_, &QTimer::timeout, this, &FrmMain::RefreshPorts);
    portRefresh_.start();
}

// The refresh timer is stopped first so that RefreshPorts cannot run while the session is being
// torn down. Shutdown is reached both from closeEvent and from here.
FrmMain::~FrmMain() {
    portRefresh_.stop();
    if (session_) session_->Shutdown();
    session_.reset();
}

// ---- building ----

QLineEdit* FrmMain::AddTextBox(const char* name, std::size_t maxBytes, bool readOnly) {
    // Boxes and validators are owned through their Qt parents: the box by this window, the
    // validator by the box.
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    if (readOnly) {
        // What the tool never writes looks like a label, not like a box to type into.
        QPalette look = box->palette();
        look.setColor(QPalette::Base, look.color(QPalette::Window));
        box->setPalette(look);
    } else {
        // Editable boxes accept only characters of the language's code page, up to maxBytes bytes
        // of radio text.
        box->setValidator(new RadioTextValidator(maxBytes, CodePageFor(setup_.Language),
                                                 RadioTextValidator::Characters::CodePage, box));
    }
    // Every box is filtered: on focus it selects its text, and for the boxes in keyFiltered_ the
    // clipboard keys and Enter are also handled.
    box->installEventFilter(this);
    return box;
}

void FrmMain::BuildControls() {
    auto* root = new QVBoxLayout(this);

    // Each label is recorded with its text id and left without a caption; SetCaptions later fills
    // in all labels from labels_.
    auto addLabel = [this](DealerText id) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labels_.emplace_back(label, id);
        return label;
    };

    auto* portRow = new QHBoxLayout;
    portLabel_ = addLabel(DealerText::ComPort);
    portList_ = new QComboBox(this);
    portList_->setObjectName("cmbComPort");
    portList_->setMinimumContentsLength(8);
    // activated fires only when the user picks an entry, never on clear, addItem or
    // setCurrentIndex, so only a user choice reaches OnPortChosen.
    connect(portList_, &QComboBox::activated, this, &FrmMain::OnPortChosen);
    portRow->addWidget(portLabel_);
    portRow->addWidget(portList_);
    portRow->addStretch();
    root->addLayout(portRow);

    auto* settingGroup = new QGroupBox(this);
    radioSetting_ = settingGroup;
    auto* flags = new QHBoxLayout(settingGroup);
    factory_ = new QCheckBox(settingGroup);
    factory_->setObjectName("chkFactory");
    factory_->setEnabled(false);  // shows the radio's own flag only
    stun_ = new QCheckBox(settingGroup);
    stun_->setObjectName("chkStun");
    kill_ = new QCheckBox(settingGroup);
    kill_->setObjectName("chkKill");
    freqSet_ = new QCheckBox(settingGroup);
    freqSet_->setObjectName("chkFreqSet");
    for (auto* box : {factory_, stun_, kill_, freqSet_}) flags->addWidget(box);
    flags->addStretch();
    root->addWidget(settingGroup);

    radioType_ = new QComboBox(this);
    radioType_->setObjectName("cmbRadioType");
    // The type list has a single entry, and ShowForm always selects index 0.
    radioType_->addItem(Utf8(DealerModelDisplayName(DealerModelText)));
    radioType_->setEnabled(false);
    band_ = new QComboBox(this);
    band_->setObjectName("cmbFrequency");
    // The band list position is the same index used by DealerBandName and
    // DealerForm::BandSelection.
    for (int b = 0; b < DealerBandCount; ++b) band_->addItem(Utf8(DealerBandName(b)));
    band_->setCurrentIndex(0);

    // Of the radio-setting boxes, only the password box is editable; the dealer-information boxes
    // below are all editable.
    areaCode_ = AddTextBox("txtAreaCode", ShortField, true);
    serialNumber_ = AddTextBox("txtSerialNumber", LongField, true);
    productionDate_ = AddTextBox("txtProductedDate", LongField, true);
    maintenanceDate_ = AddTextBox("txtMaintainedDate", LongField, true);
    rfFirmware_ = AddTextBox("txtRfFw", LongField, true);
    lcdFirmware_ = AddTextBox("txtLcdFw", LongField, true);
    manufactureCode_ = AddTextBox("txtManufactureCode", ManufactureField, true);
    userCode_ = AddTextBox("txtUserCode", ShortField, true);
    password_ = AddTextBox("txtPassword", ShortField, false);
    ApplyTextBoxRule(password_, DealerPasswordBoxRule());
    // The masked echo and the missing context menu, together with the clipboard keys blocked in
    // eventFilter, keep the password from being copied out of the box.
    password_->setEchoMode(QLineEdit::Password);
    password_->setContextMenuPolicy(Qt::NoContextMenu);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName("txtMaintainedDescription");
    description_->setReadOnly(true);
    // This reuses areaCode_'s palette, whose Base was already set to the Window colour, so the
    // description looks like the other read-only boxes. It must therefore come after areaCode_ is
    // created.
    description_->setPalette(areaCode_->palette());
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 3 + 12);

    auto* fields = new QGridLayout;
    // Each logical column uses two grid columns, label then box. For example, row 2, column 1 puts
    // the label in grid column 2 and the box in grid column 3. Only the box columns 1 and 3
    // stretch.
    auto addRow = [&](int row, int column, DealerText id, QWidget* box) {
        fields->addWidget(addLabel(id), row, column * 2);
        fields->addWidget(box, row, column * 2 + 1);
    };
    addRow(0, 0, DealerText::RadioType, radioType_);
    addRow(0, 1, DealerText::Frequency, band_);
    addRow(1, 0, DealerText::AreaCode, areaCode_);
    addRow(1, 1, DealerText::SerialNumber, serialNumber_);
    addRow(2, 0, DealerText::ProductedDate, productionDate_);
    addRow(2, 1, DealerText::MaintainedDate, maintenanceDate_);
    addRow(3, 0, DealerText::RfFw, rfFirmware_);
    addRow(3, 1, DealerText::LcdFw, lcdFirmware_);
    addRow(4, 0, DealerText::ManufactureCode, manufactureCode_);
    addRow(4, 1, DealerText::UserCode, userCode_);
    addRow(5, 0, DealerText::ProgramPassword, password_);
    auto* descriptionLabel = addLabel(DealerText::MaintainedDescription);
    descriptionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(descriptionLabel, 6, 0);
    // The description spans grid columns 1 to 3, the full width of both box columns.
    fields->addWidget(description_, 6, 1, 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    root->addLayout(fields);

    auto* dealerGroup = new QGroupBox(this);
    dealerInformation_ = dealerGroup;
    auto* dealerFields = new QGridLayout(dealerGroup);
    dealerCode_ = AddTextBox("txtDealerCode", LongField, false);
    stockDate_ = AddTextBox("txtStockDate", LongField, false);
    sellDate_ = AddTextBox("txtSellDate", LongField, false);
    seller_ = AddTextBox("txtSeller", LongField, false);
    auto addDealerRow = [&](int row, int column, DealerText id, QWidget* box) {
        dealerFields->addWidget(addLabel(id), row, column * 2);
        dealerFields->addWidget(box, row, column * 2 + 1);
    };
    addDealerRow(0, 0, DealerText::DealerCode, dealerCode_);
    addDealerRow(0, 1, DealerText::StockDate, stockDate_);
    addDealerRow(1, 0, DealerText::SellDate, sellDate_);
    addDealerRow(1, 1, DealerText::Seller, seller_);
    dealerFields->setColumnStretch(1, 1);
    dealerFields->setColumnStretch(3, 1);
    root->addWidget(dealerGroup);

    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    root->addWidget(status_);

    auto* bottom = new QHBoxLayout;
    // The three-character limit matches the 0..999 range that the session's ParseRadioCount
    // accepts.
    radioCount_ = new QLineEdit(QStringLiteral("10"), this);
    radioCount_->setObjectName("txtRadioCount");
    radioCount_->setMaxLength(3);
    ApplyTextBoxRule(radioCount_, RadioCountBoxRule());
    radioCount_->setFixedWidth(radioCount_->fontMetrics().horizontalAdvance("0000") + 12);
    radioNo_ = new QLineEdit(QStringLiteral("0"), this);
    radioNo_->setObjectName("txtRadioNo");
    radioNo_->setReadOnly(true);
    // The radio number box takes the width just fixed on the radio count box, so the two boxes
    // match.
    radioNo_->setFixedWidth(radioCount_->width());
    mulWrite_ = new QPushButton(this);
    mulWrite_->setObjectName("cmdMulWrite");
    read_ = new QPushButton(this);
    read_->setObjectName("cmdRead");
    write_ = new QPushButton(this);
    write_->setObjectName("cmdWrite");
    exit_ = new QPushButton(this);
    exit_->setObjectName("cmdExit");
    bottom->addWidget(addLabel(DealerText::RadioCount));
    bottom->addWidget(radioCount_);
    bottom->addWidget(addLabel(DealerText::RadioNo));
    bottom->addWidget(radioNo_);
    bottom->addWidget(mulWrite_);
    bottom->addStretch();
    bottom->addWidget(read_);
    bottom->addWidget(write_);
    bottom->addWidget(exit_);
    root->addLayout(bottom);

    // session_ is dereferenced only when a button is clicked, which can happen only after the
    // constructor has created the session.
    connect(read_, &QPushButton::clicked, this, [this] { session_->StartRead(); });
    connect(write_, &QPushButton::clicked, this, [this] { session_->StartWrite(); });
    connect(mulWrite_, &QPushButton::clicked, this,
            [this] { session_->ToggleMultiWrite(radioCount_->text().toStdString()); });
    // Exit closes the window, so it goes through closeEvent and the session's Shutdown.
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);

    // Three of these boxes are read-only, so for them the filter matters only for the clipboard
    // keys and Enter.
    keyFiltered_ = {serialNumber_, areaCode_, userCode_, password_};
}

QString FrmMain::Text(DealerText id) const { return Utf8(DealerTextOf(id, setup_.Language)); }

void FrmMain::SetCaptions() {
    setWindowTitle(Text(DealerText::WindowTitle));
    for (auto& [label, id] : labels_) label->setText(Text(id));
    // These casts hold because BuildControls stores QGroupBox objects in both members.
    static_cast<QGroupBox*>(radioSetting_)->setTitle(Text(DealerText::RadioSetting));
    static_cast<QGroupBox*>(dealerInformation_)->setTitle(Text(DealerText::DealerInformation));
    factory_->setText(Text(DealerText::Factory));
    stun_->setText(Text(DealerText::Stun));
    kill_->setText(Text(DealerText::Kill));
    freqSet_->setText(Text(DealerText::FreqSet));
    read_->setText(Text(DealerText::Read));
    write_->setText(Text(DealerText::Write));
    exit_->setText(Text(DealerText::Exit));
    // This is the idle caption; ShowButtons switches it to the stop caption while a series runs.
    mulWrite_->setText(Text(DealerText::MulWrite));
}

// ---- DealerView ----

std::string FrmMain::PortName() { return "COM" + std::to_string(configured_); }

QString FrmMain::FromRadio(const std::string& raw) const {
    return RadioTextToQString(raw, setup_.Language);
}

std::string FrmMain::ToRadio(const QLineEdit* box, std::size_t maxBytes) const {
    return QStringToRadioText(box->text(), setup_.Language, maxBytes);
}

// Every box is read back, the read-only ones included, so the form carries whatever was last shown
// from the radio. Each text is converted to the radio code page and limited to its field size.
DealerForm FrmMain::ReadForm() {
    DealerForm f;
    f.Factory = factory_->isChecked();
    f.Stun = stun_->isChecked();
    f.Kill = kill_->isChecked();
    f.FrequencySetting = freqSet_->isChecked();
    f.BandSelection = band_->currentIndex();
    f.ProgrammingPassword = ToRadio(password_, ShortField);
    f.SerialNumber = ToRadio(serialNumber_, LongField);
    f.ProductionDate = ToRadio(productionDate_, LongField);
    f.ManufactureCode = ToRadio(manufactureCode_, ManufactureField);
    f.UserCode = ToRadio(userCode_, ShortField);
    f.MaintenanceDate = ToRadio(maintenanceDate_, LongField);
    f.DealerCode = ToRadio(dealerCode_, LongField);
    f.StockDate = ToRadio(stockDate_, LongField);
    f.SellDate = ToRadio(sellDate_, LongField);
    f.Seller = ToRadio(seller_, LongField);
    f.MaintenanceDescription =
        QStringToRadioText(description_->toPlainText(), setup_.Language, DescriptionField);
    f.AreaCode = ToRadio(areaCode_, ShortField);
    f.RfFirmware = ToRadio(rfFirmware_, LongField);
    f.LcdFirmware = ToRadio(lcdFirmware_, LongField);
    return f;
}

// setChecked also works on the disabled factory box, which only displays the radio's flag.
void FrmMain::ShowForm(const DealerForm& f) {
    factory_->setChecked(f.Factory);
    stun_->setChecked(f.Stun);
    kill_->setChecked(f.Kill);
    freqSet_->setChecked(f.FrequencySetting);
    radioType_->setCurrentIndex(0);
    band_->setCurrentIndex(f.BandSelection);
    password_->setText(FromRadio(f.ProgrammingPassword));
    serialNumber_->setText(FromRadio(f.SerialNumber));
    productionDate_->setText(FromRadio(f.ProductionDate));
    manufactureCode_->setText(FromRadio(f.ManufactureCode));
    userCode_->setText(FromRadio(f.UserCode));
    maintenanceDate_->setText(FromRadio(f.MaintenanceDate));
    dealerCode_->setText(FromRadio(f.DealerCode));
    stockDate_->setText(FromRadio(f.StockDate));
    sellDate_->setText(FromRadio(f.SellDate));
    seller_->setText(FromRadio(f.Seller));
    description_->setPlainText(FromRadio(f.MaintenanceDescription));
    areaCode_->setText(FromRadio(f.AreaCode));
    rfFirmware_->setText(FromRadio(f.RfFirmware));
    lcdFirmware_->setText(FromRadio(f.LcdFirmware));
}

void FrmMain::ShowBandSelection(int band) { band_->setCurrentIndex(band); }

// Idle enables all three buttons with the MulWrite caption. SessionRunning disables all three.
// SeriesRunning leaves only MulWrite enabled, captioned as the stop button, and freezes the radio
// count.
void FrmMain::ShowButtons(DealerButtonsLook look) {
    const bool idle = look == DealerButtonsLook::Idle;
    const bool series = look == DealerButtonsLook::SeriesRunning;
    read_->setEnabled(idle);
    write_->setEnabled(idle);
    mulWrite_->setEnabled(idle || series);
    mulWrite_->setText(Text(series ? DealerText::StopMulWrite : DealerText::MulWrite));
    radioCount_->setReadOnly(series);
}

void FrmMain::ShowRadioNumber(const std::string& text) { radioNo_->setText(Utf8(text)); }

void FrmMain::ShowStatus(const std::string& text) { status_->setText(Utf8(text)); }

// Radio text is converted to a QString for the language's code page and then re-encoded as UTF-8.
std::string FrmMain::DisplayText(std::string_view radioText) {
    return RadioTextToQString(radioText, setup_.Language).toStdString();
}

// ---- ports ----

void FrmMain::FillPortList(const std::vector<PortEntry>& ports) {
    // The signal blocker keeps clear and addItem quiet. The list ends with no selection until
    // AdoptPort or setCurrentText picks an entry. Each item's data is the port number that
    // AdoptPort searches for.
    QSignalBlocker quiet(portList_);
    portList_->clear();
    for (const auto& p : ports) portList_->addItem(Utf8(PortListText(p)), p.Number);
    portList_->setCurrentIndex(-1);
}

// Port 0 clears the selection; a port missing from the list gives findData's -1, which also clears
// it. The file is written only when the port changes to a nonzero value. For example, with
// configured_ 5 and only COM3 listed, COM3 is selected, configured_ becomes 3 and 3 is stored.
void FrmMain::AdoptPort(int port) {
    const int index = port == 0 ? -1 : portList_->findData(port);
    {
        QSignalBlocker quiet(portList_);
        portList_->setCurrentIndex(index);
    }
    if (port == configured_) return;
    configured_ = port;
    if (port != 0) WriteDealerPort(setup_.SettingsFile, port);
}

void FrmMain::RefreshPorts() {
    auto ports = directory_.ListSerialPorts();
    // The list is rebuilt only when the listed ports differ from before. The selection is still
    // re-applied on every tick through AdoptPort.
    if (ports != listed_) {
        listed_ = std::move(ports);
        FillPortList(listed_);
    }
    std::vector<int> numbers;
    for (const auto& p : listed_) numbers.push_back(p.Number);
    AdoptPort(ChooseDealerPort(numbers, configured_));
}

void FrmMain::OnPortChosen(int index) {
    // The number is parsed from the entry's text rather than taken from its item data. An entry
    // whose text gives no number, or the port already in use, changes nothing.
    const auto number = ParsePortNumber(portList_->itemText(index).toStdString());
    if (!number || *number == configured_) return;
    configured_ = *number;
    WriteDealerPort(setup_.SettingsFile, *number);
}

// ---- window events ----

void FrmMain::closeEvent(QCloseEvent* event) {
    portRefresh_.stop();
    // The close is always accepted; stopping any running session is left to Shutdown.
    session_->Shutdown();
    event->accept();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events for anything other than a line edit go straight to the default handling.
    if (box == nullptr) return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::FocusIn) {
        if (box == maintenanceDate_ && box->text().isEmpty()) {
            // An empty maintenance date is filled with today's short date as soon as the box gains
            // focus.
            box->setText(Utf8(setup_.Today.ShortDate));
        }
        // Selecting is deferred to the event loop so that it runs after the box's own focus and
        // mouse handling, which would otherwise reset the selection.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress &&
               std::find(keyFiltered_.begin(), keyFiltered_.end(), box) != keyFiltered_.end()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Paste)) {
            // Returning true swallows the cut, copy and paste shortcuts for the filtered boxes.
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return and Enter move focus to the next control, as Tab does, and are not passed on
            // to the box.
            focusNextChild();
            return true;
        }
    }
    // Every other event still reaches the box through the default handling.
    return QWidget::eventFilter(watched, event);
}

}  // namespace zr
