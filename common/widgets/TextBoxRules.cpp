// Text-box rules on Qt text boxes.
#include "common/widgets/TextBoxRules.h"

#include <QLineEdit>

namespace zr {

TextBoxRuleValidator::TextBoxRuleValidator(TextBoxRule rule, QLineEdit* box)
    : QValidator(box), rule_(std::move(rule)), box_(box) {}

QValidator::State TextBoxRuleValidator::validate(QString& input, int&) const {
    // setText() leaves the box unmodified; every edit by the user marks it modified.
    if (!box_->isModified()) return Acceptable;
    const QList<uint> units = input.toUcs4();
    const std::u32string offered(units.begin(), units.end());
    const auto held = AcceptedText(rule_, offered);
    if (!held) return Invalid;
    // One ASCII character for each offered one, so the cursor stays where it was.
    input = QString::fromLatin1(held->data(), static_cast<qsizetype>(held->size()));
    return Acceptable;
}

void ApplyTextBoxRule(QLineEdit* box, TextBoxRule rule) {
    const QValidator* earlier = box->validator();
    // The length limit is the rule's too, not the box's maxLength, which would also cut a
    // longer text the program puts in (a name from a file) and so lose it.
    box->setValidator(new TextBoxRuleValidator(std::move(rule), box));
    if (earlier && earlier->parent() == box) delete earlier;
}

bool TextBoxIsGuarded(const QLineEdit& box) { return box.isReadOnly() || box.validator() != nullptr; }

}  // namespace zr
