#include "features/story/StoryRichTextParser.h"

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

void StoryRichTextParser::InitTemplateContent(const std::string& text) {
    HOTFIX_VOID(StoryRichTextParser, InitTemplateContent, 0, text);
    Clear();
    const std::u32string in = engine::TextGenerator::Decode(text);
    std::vector<std::string> pending;
    size_t i = 0;
    while (i < in.size()) {
        if (in.compare(i, kCmdOpen.size(), kCmdOpen) == 0) {
            size_t end = in.find(kCmdClose, i + kCmdOpen.size());
            size_t stop = end == std::u32string::npos ? in.size() : end;
            pending.push_back(engine::TextGenerator::Encode(in.substr(i + kCmdOpen.size(), stop - i - kCmdOpen.size())));
            i = end == std::u32string::npos ? in.size() : end + kCmdClose.size();
            continue;
        }
        if (in[i] == U'<') {
            size_t end = in.find(U'>', i);
            if (end != std::u32string::npos) {
                mOutput.append(in, i, end - i + 1);
                i = end + 1;
                continue;
            }
        }
        mQueue.push_back(Visible{mOutput.size(), in[i], std::move(pending)});
        pending.clear();
        mOutput.push_back(U' ');
        ++i;
    }
}

int StoryRichTextParser::VisiableLength() {
    HOTFIX_FN(StoryRichTextParser, VisiableLength, 0);
    return static_cast<int>(mQueue.size());
}

std::string StoryRichTextParser::MoveToNextVisiableChar() {
    HOTFIX_FN(StoryRichTextParser, MoveToNextVisiableChar, 0);
    if (!mQueue.empty()) {
        Visible next = std::move(mQueue.front());
        mQueue.pop_front();
        mOutput[next.position] = next.ch;
        if (!next.commands.empty() && ui_detail::BoundToReceiver(mCommandAction))
            Global::SafelyInvoke(mCommandAction, next.commands);
    }
    return GetText();
}

void StoryRichTextParser::ForceComplate() {
    HOTFIX_VOID(StoryRichTextParser, ForceComplate, 0);
    for (const Visible& v : mQueue) mOutput[v.position] = v.ch;
    mQueue.clear();
}

std::string StoryRichTextParser::GetText() {
    HOTFIX_FN(StoryRichTextParser, GetText, 0);
    return engine::TextGenerator::Encode(mOutput);
}

void StoryRichTextParser::Clear() {
    HOTFIX_VOID(StoryRichTextParser, Clear, 0);
    mOutput.clear();
    mQueue.clear();
}

}  // namespace client
