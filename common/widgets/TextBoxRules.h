// A core `TextBoxRule` on a Qt text box. The rule judges the text itself, not the keys, so it
// holds whatever way the text arrives: typed (Alt, AltGr and Meta included), pasted from the
// clipboard or the X11 primary selection, dropped, or committed by an input method. Both
// programs put every text box they let the user edit under a rule through this one call.
#pragma once

#include <QValidator>

#include "app/core/base/TextBoxRule.h"

class QLineEdit;

namespace zr {

class TextBoxRuleValidator : public QValidator {
  public:
    TextBoxRuleValidator(TextBoxRule rule, QLineEdit* box);
    // A text the program put into the box is taken as it is (a record may hold what no user
    // could type); every edit is judged by the rule, small letters becoming capitals where the
    // rule says so.
    State validate(QString& input, int& pos) const override;

  private:
    TextBoxRule rule_;
    QLineEdit* box_;
};

// Puts `box` under `rule` (replacing an earlier rule), typing limit included: an edit that
// would make the text longer than the limit is refused whole.
void ApplyTextBoxRule(QLineEdit* box, TextBoxRule rule);

// Whether a box's edits are judged at all: a box a user may edit without a validator is a
// hole, which the window tests look for.
bool TextBoxIsGuarded(const QLineEdit& box);

}  // namespace zr
