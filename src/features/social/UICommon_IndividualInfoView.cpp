/*
 * Fills a pop-up card from one player record. Show hands the shared record to the UI manager as
 * the view's parameter, Init unwraps it, and the head, name and level nodes are then written from
 * it. Those nodes are looked up by name in Awake, so Awake has to run before Init.
 */
#include "features/social/UICommon_IndividualInfoView.h"

#include <string>

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "features/player/HeadNode.h"
#include "protocol/messages/FriendMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Without a text manager the format is empty and so is the result.
std::string WithNumber(uint32_t key, uint32_t value) {
    TextManager* texts = TextManager::GetInstance();
    std::string format = texts ? texts->GetLocalizationString(key, true) : std::string();
    const std::string arg = std::to_string(value);
    // The search resumes behind the digits just inserted. With value 12, "Lv {0}/{0}" becomes "Lv
    // 12/{0}", goes on from position 5 and ends as "Lv 12/12".
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

}  // namespace

UICommon_IndividualInfoView::UICommon_IndividualInfoView() { HOTFIX_CTOR(UICommon_IndividualInfoView, 0); }

void UICommon_IndividualInfoView::Show(const std::shared_ptr<tvrprotocol::PBFriend>& info) {
    HOTFIX_STATIC_VOID(UICommon_IndividualInfoView, Show, 0, info);
    if (!info) return;
    UIManager::GetInstance()->Show(VIEW_NAME, info);
}

void UICommon_IndividualInfoView::Awake() {
    HOTFIX_VOID(UICommon_IndividualInfoView, Awake, 0);
    UIDialog::Awake();
    mUserHead = GetItem("UserHead");
    mNameText = GetItem("NameText");
    mLevelText = GetItem("LevelText");
    mLuxLevelText = GetItem("LuxLvText");
    mPopularityLevelText = GetItem("DeliLvText");
    mCafeLevelText = GetItem("CafeLvText");
}

void UICommon_IndividualInfoView::Init(std::any param) {
    HOTFIX_VOID(UICommon_IndividualInfoView, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The held type
    // must match exactly, so a raw PBFriend pointer is refused too. A null record passes the cast
    // and is caught by the mData test.
    const auto* record = std::any_cast<std::shared_ptr<tvrprotocol::PBFriend>>(&param);
    mData = record ? *record : nullptr;
    if (!mData) {
        // Opened by name with something else: an empty card that still closes.
        Log::LogError("UICommon_IndividualInfoView:Init error, the parameter is not a player record!");
    } else {
        HeadNode::SetUserHead(mUserHead.get(), mData->avatar, mData->online);
        // The name is optional in the record; a missing one is written as empty text.
        Global::SetItemText(mNameText.get(), mData->name.value_or(""));
        Global::SetItemText(mLevelText.get(), std::to_string(mData->level));
        Global::SetItemText(mLuxLevelText.get(), WithNumber(kTextLuxury, mData->luxuryLv));
        Global::SetItemText(mPopularityLevelText.get(), WithNumber(kTextPopularity, mData->popularityLv));
        Global::SetItemText(mCafeLevelText.get(), WithNumber(kTextCafe, mData->cafeLv));
    }
    RegisterButtonClick("Bg", DelegateUtils::GameObjectDelegate::Method(this, &UICommon_IndividualInfoView::OnBg));
}

void UICommon_IndividualInfoView::OnBg(engine::GameObject* go) {
    HOTFIX_VOID(UICommon_IndividualInfoView, OnBg, 0, go);
    CloseViewInstance();
}

HOTFIX_EXPOSE(UICommon_IndividualInfoView, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
