/*
 * Opens the share view with a picture, hands the chosen target to the platform agent and follows a
 * success up to its reward. The share id set by Enter is kept until OnShareSuccess, which passes
 * it to the award hook; the answer then opens the reward dialog.
 */
#include "net/sdk/ShareModel.h"

#include <any>

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {
constexpr const char* kCollectionView = "uicommon_collectionconfirm";
}

ShareModel::ShareModel() { HOTFIX_CTOR(ShareModel, 0); }

bool ShareModel::Blocked() {
    HOTFIX_FN(ShareModel, Blocked, 0);
    return sIsNewPlayerHook() || UIManager::GetInstance()->IsInQueue(VIEW_NAME);
}

void ShareModel::Enter(std::shared_ptr<InputParam> param) {
    HOTFIX_VOID(ShareModel, Enter, 0, param);
    if (!param || Blocked()) return;
    // Stored only after the block test, so a refused call cannot change the id of the share on
    // show.
    mCurrentShareID = param->contentId;
    // ShareView::Init looks for exactly this shared_ptr type inside the any; another type would be
    // refused there.
    UIManager::GetInstance()->Show(VIEW_NAME, std::any(param));
}

void ShareModel::Enter(std::shared_ptr<engine::Texture2D> texture) {
    HOTFIX_VOID(ShareModel, Enter, 1, texture);
    if (Blocked()) return;
    // Cleared so that a success with this picture does not ask for the reward of an earlier one.
    mCurrentShareID = 0;
    UIManager::GetInstance()->Show(VIEW_NAME, std::any(texture));
}

void ShareModel::SetCurrentShareID(uint32_t id) {
    HOTFIX_VOID(ShareModel, SetCurrentShareID, 0, id);
    mCurrentShareID = id;
}

uint32_t ShareModel::GetCurrentShareID() {
    HOTFIX_FN(ShareModel, GetCurrentShareID, 0);
    return mCurrentShareID;
}

void ShareModel::ShareByPlatform(ShareType type) {
    HOTFIX_VOID(ShareModel, ShareByPlatform, 0, type);
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer) return;
    // ShareInfo reads the picture path as it is built, so the picture has to exist before this
    // call.
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SendShare(ShareInfo(type));
}

void ShareModel::OnShareSuccess() {
    HOTFIX_VOID(ShareModel, OnShareSuccess, 0);
    if (UIManager::GetInstance()->IsInQueue(VIEW_NAME)) UIManager::GetInstance()->Close(VIEW_NAME);
    // Id 0 marks a share without a reward, so no request is sent for it.
    if (mCurrentShareID != 0) sSendShareAwardHook(mCurrentShareID);
}

void ShareModel::OnShareAwardACK(std::shared_ptr<tvrprotocol::PBShareAwardACK> ack) {
    HOTFIX_VOID(ShareModel, OnShareAwardACK, 0, ack);
    if (!ack) return;
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("list_pbitemdis", ack->items);
    UIManager::GetInstance()->Show(kCollectionView, std::any(bundle));
}

}  // namespace client
