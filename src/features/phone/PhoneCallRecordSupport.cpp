/*
 * Stateless helpers for playing a phone call: reading the call id, typing a line, offering answers
 * and sorting model notices. The caller keeps the typer that TypeLine returns and hands it to
 * CompleteTyping to end the line early. A chosen answer travels from the options view through a
 * callback back to the story player.
 */
#include "features/phone/PhoneCallRecordSupport.h"

#include <utility>

#include "core/global/DelegateUtils.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTimeStoryRoot.h"
#include "features/phone/FaceTime_CommonCallRecordView.h"
#include "features/phone/FaceTime_OptionsView.h"
#include "features/phone/FaceTime_OptionsViewParam.h"
#include "features/phone/StoryTemplateBase.h"
#include "protocol/messages/PhoneMessages.h"
#include "ui/framework/UIManager.h"

namespace client::phonecall {

// The type must match exactly: a uint32_t 7 sets id to 7, but an int 7 returns false and leaves id
// untouched.
bool CallId(const std::any& param, uint32_t& id) {
    const auto* given = std::any_cast<uint32_t>(&param);
    if (!given) return false;
    id = *given;
    return true;
}

// The done callback can run before this returns, so the caller's state must be ready for it
// beforehand.
engine::Behaviour* TypeLine(engine::GameObject* label, const std::string& text, std::function<void()> done) {
    // An empty text finishes inside the call: then nothing is left typing.
    auto typed = std::make_shared<bool>(false);
    // The flag is held by a shared pointer because the callback may run long after this function
    // has returned.
    engine::Behaviour* typer = FaceTime_CommonCallRecordView::sTypeTextHook(label, text, DelegateUtils::VoidDelegate([typed, done = std::move(done)] {
                                                                                *typed = true;
                                                                                if (done) done();
                                                                            }));
    return *typed ? nullptr : typer;
}

// True means a line was still typing and has now been completed. The reference is then emptied, so
// a second call returns false.
bool CompleteTyping(engine::Ref<engine::Behaviour>& typing) {
    engine::Behaviour* typer = typing.get();
    if (!typer) return false;
    FaceTime_CommonCallRecordView::sCompleteTypingHook(typer);
    typing = engine::Ref<engine::Behaviour>();
    return true;
}

void ShowOptions(const StoryTemplateBase& row, const std::shared_ptr<FaceTimeStoryRoot>& player) {
    auto param = std::make_shared<FaceTime_OptionsViewParam>();
    param->storyType = row.storyType;
    param->choice = row.optionId;
    param->storyId = row.telephoneId;
    param->contentId = row.contentId;
    // A weak pointer keeps the options view from prolonging the player's life; an answer given
    // after the player is gone is dropped.
    std::weak_ptr<FaceTimeStoryRoot> weak = player;
    param->callback = DelegateUtils::Int2Delegate([weak](int eventId, int index) {
        if (auto p = weak.lock()) p->PlayNextByOption(eventId, index);
    });
    UIManager::GetInstance()->Show(FaceTime_OptionsView::VIEW_NAME, std::any(param));
}

void OnCallModelNotice(int32_t type, const std::any& obj, const std::function<void(uint32_t id)>& reset,
                       const std::function<void()>& completed) {
    if (type == static_cast<int32_t>(FaceTimeModelType::PBFMResetACK)) {
        // A reset needs a payload of exactly this shared pointer type, and not null; otherwise it
        // is ignored. The completed notice below does not look at its payload.
        const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBFMResetACK>>(&obj);
        if (ack && *ack && reset) reset((*ack)->id);
    } else if (type == static_cast<int32_t>(FaceTimeModelType::PBFMCompletedACK)) {
        if (completed) completed();
    }
}

}  // namespace client::phonecall
