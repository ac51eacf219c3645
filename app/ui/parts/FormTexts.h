// Gives a window and its controls their texts and font from the current language. A window
// keeps language keys, not texts: the property "langKey" on a window, label, button, group
// box, menu or action names the key of its caption, "langTipKey" the key of its tooltip.
// Applying the texts again after a change of language relabels everything, tooltips
// included.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace zr {

class LanguageTexts;

inline constexpr const char* LangKeyProperty = "langKey";
inline constexpr const char* LangTipKeyProperty = "langTipKey";

// Sets the language keys of a control or action.
void SetLangKey(QObject* object, int key);
void SetLangTipKey(QObject* object, int key);

// `ApplyFormTexts`: the window caption, the language's font (keys 20 and 21; a size that is
// not a number leaves the size as it was) and every keyed child in creation order.
void ApplyFormTexts(QWidget* window, const LanguageTexts& texts);

// The caption of one control or action from its key, as ApplyFormTexts does.
void SetObjectText(QObject* object, const QString& text);

// `SetOkCancelTexts`: buttons named "CommandOK" and "CommandCancel" get texts 101 and 102.
void SetOkCancelTexts(QWidget* window, const LanguageTexts& texts);

// `SetCloseHelpTexts`: buttons named "CommandClose" and "CommandHelp" get the built-in
// "&Close" and "&Help" of the current language.
void SetCloseHelpTexts(QWidget* window, const LanguageTexts& texts);

// A language text without its accelerator marker and trailing dots, for window titles made
// from menu texts ("&About..." gives "About").
QString PlainCaption(const QString& menuText);

}  // namespace zr
