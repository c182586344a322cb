#pragma once
// Splits a story line into visible characters and markup for the typewriter: formatting tags ("<"
// to ">") are kept as they are, the text between "<cmd>" and "</cmd>" is a command of the next
// visible character (run when that character is revealed), and every other code point is queued
// and shown as a blank until it is revealed. A "<" never closed hides the rest of the line.
#include <deque>
#include <map>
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
    // Every command of the line, position by position, each position's in order.
    std::vector<std::string> GetInnerCommands();

private:
    struct Visible {
        size_t position;  // its blank in the output
        int realIndex;    // counting visible characters only
        char32_t ch;
    };
    CommandAction mCommandAction;
    std::u32string mOutput;
    std::deque<Visible> mQueue;
    std::map<int, std::vector<std::string>> mCommands;  // by visible position
};

}  // namespace client
