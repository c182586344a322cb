#pragma once
// The phone's view launcher, shared by every phone view: opens the right view for a
// conversation (a ringing call, a call being played, a text thread, or a dock tip for a new
// text message), and fills a list entry with the other person's portrait, name and a one-line
// summary. Missing rows and conversations the player does not own open and fill nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class FaceTime_UI_Root {
public:
    static constexpr const char* UI_IMESSAGE_CONVERSATION = "uiimessage_conversation";
    static constexpr const char* UI_FACETIME_COMMONCALL = "uifacetime_commoncall";
    static constexpr const char* UI_FACETIME_VIDEOCALL = "uifacetime_videocall";
    static constexpr const char* UI_FACETIME_COMMONCALLRECORD = "uifacetime_commoncallrecord";
    static constexpr const char* UI_FACETIME_VIDEOCALLRECORD = "uifacetime_videocallrecord";
    // The localized text that stands for a withdrawn message.
    static constexpr uint32_t kWithdrawnText = 401;

    // Hands a message thread's tip to the dock (DockModel::PushTip), a floor above.
    using PushTipHook = Hook<void(uint32_t messageId)>;
    static inline PushTipHook sPushTipHook{"FaceTime_UI_Root:ShowIMessageTips"};

    // isTips: announce it (ring a call, tip a text thread); else open it to be played.
    static void Show(uint32_t type, uint32_t storyId, bool isTips);
    static void ShowIMessageTips(uint32_t messageId);
    static void SetMenInfoByStoryId(uint32_t storyId, uint32_t type, engine::GameObject* headIcon, engine::GameObject* name,
                                    engine::GameObject* desc);
    static void SetMenInfoByPeopleId(uint32_t peopleId, engine::GameObject* headIcon, engine::GameObject* name);
    // The first characters of text that fit a label of that width and font size on one line
    // (16-bit units, each as wide as the font size), with "..." when it is cut.
    static std::string CutToOneLine(const std::string& text, float width, int32_t fontSize);
};

}  // namespace client
