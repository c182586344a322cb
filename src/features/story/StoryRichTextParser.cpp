/*
 * Turns a line into an output string in which every visible character is at first a blank, plus a
 * queue that remembers which character belongs in which blank. InitTemplateContent must run before
 * characters are revealed. Revealing overwrites a blank in place, so the output keeps its length
 * and the stored positions stay right. Commands are kept apart, under the number of the visible
 * character they precede.
 */
#include "features/story/StoryRichTextParser.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/ui/TextGenerator.h"
#include "ui/framework/Receiver.h"

namespace client {

namespace {

const std::u32string kCmdOpen = U"<cmd>";
const std::u32string kCmdClose = U"</cmd>";

}  // namespace

StoryRichTextParser::StoryRichTextParser() { HOTFIX_CTOR(StoryRichTextParser, 0); }

void StoryRichTextParser::Init(CommandAction action) {
    HOTFIX_VOID(StoryRichTextParser, Init, 0, action);
    mCommandAction = std::move(action);
}

// For "a<b>c</b>" the output becomes a blank, "<b>", a blank and "</b>", 9 code points in all; "a"
// is queued with position 0 and realIndex 0, "c" with position 4 and realIndex 1.
void StoryRichTextParser::InitTemplateContent(const std::string& text) {
    HOTFIX_VOID(StoryRichTextParser, InitTemplateContent, 0, text);
    Clear();
    // Decoding first makes one index one code point, so a multi-byte character is never split.
    const std::u32string in = engine::TextGenerator::Decode(text);
    bool inTag = false;
    size_t tagStart = 0;
    bool inCmd = false;
    size_t cmdStart = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        // A second "<" restarts the tag: the part before it is dropped.
        if (c == U'<') tagStart = i;
        if (inTag || c == U'<') {
            inTag = true;
            if (c != U'>') continue;
            inTag = false;
            const std::u32string tag = in.substr(tagStart, i - tagStart + 1);
            if (tag == kCmdOpen) {
                inCmd = true;
                cmdStart = i + 1;
            } else if (tag == kCmdClose) {
                const size_t from = std::min(cmdStart, tagStart);
                // The queue's size is the number the next visible character will get: in
                // "ab<cmd>x</cmd>c" the command "x" is stored under 2, which is the realIndex of
                // "c". Commands after the last character get a number that no character has.
                const int position = static_cast<int>(mQueue.size());
                mCommands[position].push_back(engine::TextGenerator::Encode(in.substr(from, tagStart - from)));
                inCmd = false;
            } else {
                mOutput += tag;
            }
            continue;
        }
        if (inCmd) continue;
        // The position is taken before the blank is appended, so it is the index of that blank.
        mQueue.push_back(Visible{mOutput.size(), static_cast<int>(mQueue.size()), c});
        mOutput.push_back(U' ');
    }
}

int StoryRichTextParser::VisiableLength() {
    HOTFIX_FN(StoryRichTextParser, VisiableLength, 0);
    return static_cast<int>(mQueue.size());
}

std::string StoryRichTextParser::MoveToNextVisiableChar() {
    HOTFIX_FN(StoryRichTextParser, MoveToNextVisiableChar, 0);
    if (!mQueue.empty()) {
        Visible next = mQueue.front();
        mQueue.pop_front();
        mOutput[next.position] = next.ch;
        // The lookup uses the stored realIndex and not the queue, whose front moves on with each
        // reveal. The character is already in the output when its commands run.
        auto found = mCommands.find(next.realIndex);
        if (found != mCommands.end() && ui_detail::BoundToReceiver(mCommandAction))
            Global::SafelyInvoke(mCommandAction, found->second);
    }
    return GetText();
}

// The stored commands stay, so GetInnerCommands still gives them afterwards.
void StoryRichTextParser::ForceComplate() {
    HOTFIX_VOID(StoryRichTextParser, ForceComplate, 0);
    for (const Visible& v : mQueue) mOutput[v.position] = v.ch;
    mQueue.clear();
}

std::string StoryRichTextParser::GetText() {
    HOTFIX_FN(StoryRichTextParser, GetText, 0);
    return engine::TextGenerator::Encode(mOutput);
}

// The command action is kept, so one Init serves many lines.
void StoryRichTextParser::Clear() {
    HOTFIX_VOID(StoryRichTextParser, Clear, 0);
    mOutput.clear();
    mQueue.clear();
    mCommands.clear();
}

std::vector<std::string> StoryRichTextParser::GetInnerCommands() {
    HOTFIX_FN(StoryRichTextParser, GetInnerCommands, 0);
    std::vector<std::string> all;
    // The map is sorted by its keys, which gives the commands in the order of the line.
    for (const auto& [position, list] : mCommands) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace client
