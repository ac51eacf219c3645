// The about box.
#include "app/ui/shell/AboutDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "app/ui/parts/FormTexts.h"
#include "app/ui/parts/RecordText.h"
#include "app/ui/parts/ToolIcons.h"
#include "app/ui/parts/UiTexts.h"

namespace zr {
namespace {

// A sunken horizontal rule. The layout puts one below the top block and one below the disclaimer
// and buttons row.
QFrame* Line(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

// The three numbers fill %1 to %3 in order and are joined with dots after a single space.
QString VersionLabelText(const std::string& versionText) {
    return Utf8(versionText) +
           QStringLiteral(" %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

QString SystemInfoToolPath() {
    // The desktop's own system information viewers, the first one installed.
    for (const char* tool : {"hardinfo", "gnome-system-monitor", "ksysguard", "lshw-gtk"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
        if (!path.isEmpty()) return path;
    }
    return {};
}

AboutDialog::AboutDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("lblTitle"));
    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* description = new QLabel(this);
    description->setObjectName(QStringLiteral("lblDescription"));
    description->setWordWrap(true);
    auto* disclaimer = new QLabel(this);
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    SetLangKey(ok, 101);
    ok->setDefault(true);
    auto* sysInfo = new QPushButton(this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));

    // ApplyFormTexts runs first, so the texts set explicitly below take precedence over whatever
    // it assigned. A caption that is empty after PlainCaption falls back to the text chosen by
    // language index.
    ApplyFormTexts(this, app_.Texts);
    const QString caption = PlainCaption(Utf8(app_.Text(1052)));
    setWindowTitle(caption.isEmpty() ? AboutCaptionFallback(app_.LanguageIndex()) : caption);
    version->setText(VersionLabelText(app_.Text(2200)));
    // The title is six points larger than the default label font, and bold.
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    title->setText(QLatin1String(ProgramTitle));
    disclaimer->setText(Utf8(app_.Text(2100)));
    description->setText(Utf8(app_.Text(2101)));
    sysInfo->setText(SystemInfoButtonText(app_.LanguageIndex()));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::cmdSysInfo_Click);

    // The icon spans the three rows on the left, and column 1 takes all the spare width, so long
    // descriptions wrap beside it.
    auto* top = new QGridLayout;
    top->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    top->addWidget(title, 0, 1);
    top->addWidget(version, 1, 1);
    top->addWidget(description, 2, 1);
    top->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(disclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Line(this));
    layout->addLayout(bottom);
    layout->addWidget(Line(this));
    setMinimumWidth(460);
}

// The tool is started detached, so the about box does not wait for it and the tool keeps running
// after the box closes. When no tool is found or it fails to start, the user gets a message
// instead.
void AboutDialog::cmdSysInfo_Click() {
    const QString path = SystemInfoToolPath();
    if (path.isEmpty() || !QProcess::startDetached(path, {})) {
        app_.Ask.Show(SystemInfoUnavailableText().toStdString(), PromptIcon::None, ProgramTitle);
    }
}

}  // namespace zr
