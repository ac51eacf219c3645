// Applying language texts to windows.
#include "app/ui/parts/FormTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

#include "app/startup/LanguageTexts.h"
#include "app/ui/parts/RecordText.h"

namespace zr {
namespace {

// A missing property gives an invalid QVariant, and a non-number fails toInt, so both yield 0.
// Callers treat only keys above 0 as set.
int KeyOf(const QObject* object, const char* property) {
    bool ok = false;
    const int key = object->property(property).toInt(&ok);
    return ok ? key : 0;
}

// Only actions and widgets get a tooltip; any other object is ignored.
void SetToolTip(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setToolTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setToolTip(text);
    }
}

// The caption key and the tooltip key are read independently, so an object may carry either one or
// both.
void ApplyKeys(QObject* object, const LanguageTexts& texts) {
    if (const int key = KeyOf(object, LangKeyProperty); key > 0) {
        SetObjectText(object, Utf8(texts.LangText(key)));
    }
    if (const int key = KeyOf(object, LangTipKeyProperty); key > 0) {
        // Tooltips share their keys with menu entries; the accelerator marks mean nothing there.
        SetToolTip(object, PlainCaption(Utf8(texts.LangText(key))));
    }
}

// Children in creation order; dialogs parented to the window take their texts themselves.
void ApplyKeysBelow(QObject* parent, const LanguageTexts& texts, const QFont& font) {
    // The walk is depth-first in creation order, so a parent gets its text before its children do.
    for (QObject* child : parent->children()) {
        // A dialog is skipped together with its whole subtree.
        if (qobject_cast<QDialog*>(child)) continue;
        // Pop-up menus are windows of their own and would not inherit the font.
        if (auto* menu = qobject_cast<QMenu*>(child)) menu->setFont(font);
        // Objects without a key, such as layouts, get nothing here but are still descended into.
        ApplyKeys(child, texts);
        ApplyKeysBelow(child, texts, font);
    }
}

// findChild searches recursively and returns the first match; if no button has that name, nothing
// is changed.
void SetButtonText(QWidget* window, const char* name, const QString& text) {
    if (auto* button = window->findChild<QAbstractButton*>(name)) button->setText(text);
}

}  // namespace

void SetLangKey(QObject* object, int key) { object->setProperty(LangKeyProperty, key); }
void SetLangTipKey(QObject* object, int key) { object->setProperty(LangTipKeyProperty, key); }

// The specific widget types are tested before the window fallback. A widget that is none of these
// types and is not a window gets no text.
void SetObjectText(QObject* object, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
        group->setTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

void ApplyFormTexts(QWidget* window, const LanguageTexts& texts) {
    // The window's own key is handled here because ApplyKeysBelow visits only children.
    if (const int key = KeyOf(window, LangKeyProperty); key > 0) {
        window->setWindowTitle(Utf8(texts.LangText(key)));
    }
    // The new font starts from the window's current font, so whatever the language does not set
    // stays as it was.
    QFont font = window->font();
    const std::string family = texts.FontName();
    if (!family.empty()) font.setFamily(Utf8(family));
    // A missing size or one of 0 or less keeps the current point size.
    if (const auto size = texts.FontSize(); size && *size > 0) font.setPointSize(*size);
    // Child widgets inherit this font; pop-up menus get it separately in ApplyKeysBelow.
    window->setFont(font);

    ApplyKeysBelow(window, texts, font);
}

void SetOkCancelTexts(QWidget* window, const LanguageTexts& texts) {
    SetButtonText(window, "CommandOK", Utf8(texts.LangText(OkButtonKey)));
    SetButtonText(window, "CommandCancel", Utf8(texts.LangText(CancelButtonKey)));
}

void SetCloseHelpTexts(QWidget* window, const LanguageTexts& texts) {
    SetButtonText(window, "CommandClose",
                  Utf8(std::string(texts.BuiltInText(BuiltIn::CloseButton))));
    SetButtonText(window, "CommandHelp", Utf8(std::string(texts.BuiltInText(BuiltIn::HelpButton))));
}

// Example: "&About..." has no bracketed marker, loses "&" to give "About...", then its three dots
// are chopped to give "About". A bracketed marker such as "(&R)" after a word is removed whole,
// and trimmed drops any space left in front of it.
QString PlainCaption(const QString& menuText) {
    QString text = menuText;
    // "RB音(&R)": the Chinese form puts the accelerator in brackets after the word.
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    text.remove(bracketed);
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026))) text.chop(1);
    return text.trimmed();
}

}  // namespace zr
