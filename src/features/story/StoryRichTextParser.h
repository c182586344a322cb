#pragma once
// Splits a story text into visible characters and markup for the typewriter. Stand-in
// (docs/stand-ins.md): markup tags ("<" to ">") are kept as they are, the text between "<cmd>" and
// "</cmd>" is a command attached to the next visible character, and every other character is
// queued and shown as a space until it is revealed. Characters are code points.
#include <deque>
#include <string>
#include <vector>

#include "core/global/Delegate.h"

namespace client {

class StoryRichTextParser {
public:
    using CommandAction = Delegate<void(std::vector<std::string>)>;

    StoryRichTextParser();

    void Init(CommandAction action);
    // Clears, then reads the text.
    void InitTemplateContent(const std::string& text);
    // Visible characters still queued.
    int VisiableLength();
    // Reveals the next character, runs its commands (when the action is bound) and gives the text.
    std::string MoveToNextVisiableChar();
    // Reveals every remaining character without running their commands.
    void ForceComplate();
    std::string GetText();
    // Empties the text, the queue and the stored commands.
    void Clear();

private:
    struct Visible {
        size_t position;  // its space in the output
        char32_t ch;
        std::vector<std::string> commands;
    };
    CommandAction mCommandAction;
    std::u32string mOutput;
    std::deque<Visible> mQueue;
};

}  // namespace client
