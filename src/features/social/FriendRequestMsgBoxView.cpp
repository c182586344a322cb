/*
 * Shows a yes/no dialog about one player, with name, level, signature and avatar, and reports the
 * choice through a callback. Show copies all it needs into a ParamData and hands it to UIManager;
 * Init then fills the texts and the player part from mInitParam. A button closes the view first
 * and then gives the answer, which uses up mInitParam. A click on the background closes the view
 * without giving an answer.
 */
#include "features/social/FriendRequestMsgBoxView.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "features/player/PlayerAvatar.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

FriendRequestMsgBoxView::FriendRequestMsgBoxView() { HOTFIX_CTOR(FriendRequestMsgBoxView, 0); }

// Without a player record nothing opens and the callback is not called, so a caller must not wait
// for an answer in that case.
void FriendRequestMsgBoxView::Show(const std::shared_ptr<tvrprotocol::PBFriend>& pbfriend, const std::string& msg,
                                   DelegateUtils::BoolDelegate callback, const std::string& btnYesStr,
                                   const std::string& btnNoStr) {
    HOTFIX_STATIC_VOID(FriendRequestMsgBoxView, Show, 0, pbfriend, msg, callback, btnYesStr, btnNoStr);
    if (!pbfriend) {
        Log::LogError("FriendRequestMsgBoxView:Show error, the player record is null!");
        return;
    }
    ParamData data;
    data.mMsg = msg;
    data.callback = std::move(callback);
    data.mYesStr = btnYesStr;
    data.mNoStr = btnNoStr;
    // The values are copied out of the record, so later changes to the friend do not reach an open
    // dialog.
    data.UserName = pbfriend->name;
    data.UserLevel = pbfriend->level;
    data.UserSignature = pbfriend->sign;
    // The avatar is copied field by field into a message of its own instead of sharing the one in
    // the friend record. A player without an avatar leaves UserAvatar as it was created.
    if (pbfriend->avatar) {
        data.UserAvatar = std::make_shared<tvrprotocol::PBAvatar>();
        data.UserAvatar->cgId = pbfriend->avatar->cgId;
        data.UserAvatar->frameId = pbfriend->avatar->frameId;
        data.UserAvatar->id = pbfriend->avatar->id;
        data.UserAvatar->type = pbfriend->avatar->type;
    }
    UIManager::GetInstance()->Show(VIEW_NAME, std::move(data));
}

void FriendRequestMsgBoxView::Start() {
    HOTFIX_VOID(FriendRequestMsgBoxView, Start, 0);
    UIDialog::Start();
    SetIsAllowAutoHide(false);
    // The names have to match objects of the dialog's layout. AllBg is the background, whose click
    // counts as neither yes nor no.
    RegisterButtonClick("ButtonYes", DelegateUtils::GameObjectDelegate::Method(this, &FriendRequestMsgBoxView::OnButtonYes));
    RegisterButtonClick("ButtonNo", DelegateUtils::GameObjectDelegate::Method(this, &FriendRequestMsgBoxView::OnButtonNo));
    RegisterButtonClick("AllBg", DelegateUtils::GameObjectDelegate::Method(this, &FriendRequestMsgBoxView::OnBackground));
}

void FriendRequestMsgBoxView::Update() {
    HOTFIX_VOID(FriendRequestMsgBoxView, Update, 0);
    UIDialog::Update();
}

void FriendRequestMsgBoxView::Init(std::any param) {
    HOTFIX_VOID(FriendRequestMsgBoxView, Init, 0, param);
    // The base class goes first, because the two updates below read mInitParam and not the
    // argument.
    UIDialog::Init(param);
    UpdateText();
    UpdateUser();
}

void FriendRequestMsgBoxView::UpdateText() {
    HOTFIX_VOID(FriendRequestMsgBoxView, UpdateText, 0);
    // The pointer form of any_cast gives null for an empty or different content instead of
    // throwing, and the texts then stay as they are.
    const auto* data = std::any_cast<ParamData>(&mInitParam);
    if (!data) return;
    TextManager* texts = TextManager::GetInstance();
    // A label that is absent or empty falls back to the localized default, so a caller may pass an
    // empty string to get the usual yes or no.
    auto orText = [texts](const std::optional<std::string>& s, uint32_t key) {
        return s && !s->empty() ? *s : (texts ? texts->GetLocalizationString(key, true) : std::string());
    };
    // An empty message leaves the text already in MainText in place, while the two buttons are
    // given a label each time.
    if (!data->mMsg.empty()) SetItemText("MainText", data->mMsg);
    SetItemText("text_button_yes", orText(data->mYesStr, kTextYes));
    SetItemText("text_button_no", orText(data->mNoStr, kTextNo));
}

void FriendRequestMsgBoxView::UpdateUser() {
    HOTFIX_VOID(FriendRequestMsgBoxView, UpdateUser, 0);
    const auto* data = std::any_cast<ParamData>(&mInitParam);
    if (!data) return;
    engine::GameObject* root = gameObject();
    // A missing name or signature is written as an empty text, so nothing from an earlier player
    // remains on the view.
    Global::SetItemText(Global::GetGameObjectNoErrorLog(root, "NameText"), data->UserName.value_or(""));
    Global::SetItemText(Global::GetGameObjectNoErrorLog(root, "LevelText"), kLevelPrefix + std::to_string(data->UserLevel));
    Global::SetItemText(Global::GetGameObjectNoErrorLog(root, "RecordText"), data->UserSignature.value_or(""));
    if (engine::GameObject* head = Global::GetGameObjectNoErrorLog(root, "PlayerHeadNode")) {
        auto* avatar = head->GetComponent<PlayerAvatar>();
        // Added only when the node has none, so a further Init uses the same component again and
        // does not stack a second one.
        if (!avatar) avatar = head->AddComponent<PlayerAvatar>();
        avatar->SetAvatar(data->UserAvatar);
    }
}

void FriendRequestMsgBoxView::OnButtonYes(engine::GameObject* go) {
    HOTFIX_VOID(FriendRequestMsgBoxView, OnButtonYes, 0, go);
    // Closing comes before the answer, so a callback that opens another dialog does so after this
    // one has been told to close.
    CloseViewInstance();
    OnButtonResultCallBack(true);
}

void FriendRequestMsgBoxView::OnButtonNo(engine::GameObject* go) {
    HOTFIX_VOID(FriendRequestMsgBoxView, OnButtonNo, 0, go);
    CloseViewInstance();
    OnButtonResultCallBack(false);
}

// Calls no callback, so the caller cannot take this click for a no.
void FriendRequestMsgBoxView::OnBackground(engine::GameObject* go) {
    HOTFIX_VOID(FriendRequestMsgBoxView, OnBackground, 0, go);
    CloseViewInstance();
}

void FriendRequestMsgBoxView::OnButtonResultCallBack(bool success) {
    HOTFIX_VOID(FriendRequestMsgBoxView, OnButtonResultCallBack, 0, success);
    // Taken out first, so that the answer is given once and may open the next dialog.
    std::any param = std::move(mInitParam);
    // A moved-from any is valid but its content is unspecified; the reset makes sure it is empty,
    // so that a second click stops at the test below.
    mInitParam.reset();
    if (!param.has_value()) return;
    // The pointer leads into the local param, so the data stays valid during the callback even if
    // a new dialog fills mInitParam again.
    const auto* data = std::any_cast<ParamData>(&param);
    if (!data) {
        Log::LogError("Can not Convert to ParamData!");
        return;
    }
    Global::SafelyInvoke(data->callback, success);
}

HOTFIX_EXPOSE(FriendRequestMsgBoxView, BaseProxy_Start, BaseProxy_Init, BaseProxy_Update);

}  // namespace client
