// A Prompter that answers from a script and records what was shown: for tests and for the
// command-line tool, which answers every question the same fixed way.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/core/base/Prompter.h"

namespace zr {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        std::string Text;
        std::string Title;
        PromptButtons Buttons;
        PromptIcon Icon;
    };

    // Answers used in order; when they run out, `fallback` answers (Ok/Cancel/Yes/No/Retry
    // mapped onto what the buttons allow: the first button for Ok-like, last for Cancel).
    std::deque<PromptAnswer> Answers;
    PromptAnswer Fallback = PromptAnswer::Cancel;
    std::deque<std::optional<std::string>> FileNames;
    std::vector<Shown> Log;
    std::vector<FileDialogRequest> FileRequests;

    PromptAnswer Ask(const std::string& text, const std::string& title, PromptButtons buttons,
                     PromptIcon icon) override {
        Log.push_back({text, title, buttons, icon});
        if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
        if (!Answers.empty()) {
            auto a = Answers.front();
            Answers.pop_front();
            return a;
        }
        return Fallback;
    }
    std::optional<std::string> OpenFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }
    std::optional<std::string> SaveFileName(const FileDialogRequest& request) override {
        return NextFile(request);
    }

    bool Showed(const std::string& text) const {
        for (const auto& s : Log) {
            if (s.Text == text) return true;
        }
        return false;
    }

private:
    std::optional<std::string> NextFile(const FileDialogRequest& request) {
        FileRequests.push_back(request);
        if (FileNames.empty()) return std::nullopt;
        auto f = FileNames.front();
        FileNames.pop_front();
        return f;
    }
};

}  // namespace zr
