// The one way every program here shows a message box, asks a question or asks for a file
// name. Windows get a Qt implementation; tests and the command-line tool script the answers.
// Texts are UTF-8.
#pragma once

#include <optional>
#include <string>

namespace zr {

enum class PromptIcon { None, Information, Warning, Question, Critical };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

struct FileDialogRequest {
    std::string Title;
    std::string Filter;  // "Data File (*.dat)"
    std::string Directory;
    std::string SuggestedName;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual PromptAnswer Ask(const std::string& text, const std::string& title,
                             PromptButtons buttons, PromptIcon icon) = 0;
    // Empty when the user cancels.
    virtual std::optional<std::string> OpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> SaveFileName(const FileDialogRequest& request) = 0;

    void Show(const std::string& text, PromptIcon icon = PromptIcon::Information,
              const std::string& title = {}) {
        Ask(text, title, PromptButtons::Ok, icon);
    }
};

}  // namespace zr
