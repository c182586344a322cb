/*
 * Shows at most one of two markers for the cafe's status and opens the cafe on a click. The status
 * comes in two ways: UpdateState reads the last notification when the button is entered, and the
 * module's refresh callback delivers later ones. Both end in SetPBCafeMainStatusNotify, the one
 * place that switches the markers. Exit removes the subscription that Enter adds under the same
 * GUID.
 */
#include "features/lobby/LobbyCoffeeBuildComponent.h"

#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "protocol/messages/CafeMessages.h"

namespace client {

LobbyCoffeeBuildComponent::LobbyCoffeeBuildComponent(engine::GameObject* root) : GameActor(root) {
    InitAsset();
    HOTFIX_CTOR(LobbyCoffeeBuildComponent, 0, root);
}

void LobbyCoffeeBuildComponent::InitAsset() {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, InitAsset, 0);
    popularStart = engine::Ref<engine::GameObject>(FindChildObject(parent.get(), PopularStart));
    popularActive = engine::Ref<engine::GameObject>(FindChildObject(parent.get(), PopularActive));
    RegisterButtonClick(parent.get(), DelegateUtils::GameObjectDelegate::Method(this, &LobbyCoffeeBuildComponent::OnButtonClick), true);
}

void LobbyCoffeeBuildComponent::Enter() {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, Enter, 0);
    LCoffeeBuildModule()->AddDelegate(GetGUID(),
                                      ModelUtils::TypeDelegate::Method(this, &LobbyCoffeeBuildComponent::OnCoffeeBuildModuleUpdate));
    // Draws the status already known, since the subscription only brings later updates.
    UpdateState();
}

void LobbyCoffeeBuildComponent::Exit() {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, Exit, 0);
    LCoffeeBuildModule()->RemoveDelegate(GetGUID());
}

void LobbyCoffeeBuildComponent::Destory() { HOTFIX_VOID(LobbyCoffeeBuildComponent, Destory, 0); }

void LobbyCoffeeBuildComponent::UpdateState() {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, UpdateState, 0);
    auto business = LCoffeeBuildModule()->GetModuleComponent<CoffeeBuildModuleBusiness>();
    // Without the business component there is no status, and null hides both markers.
    SetPBCafeMainStatusNotify(business ? business->GetPBCafeMainStatusNotify() : nullptr);
}

void LobbyCoffeeBuildComponent::OnCoffeeBuildModuleUpdate(int32_t ty, std::any param) {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, OnCoffeeBuildModuleUpdate, 0, ty, param);
    if (ty != static_cast<int32_t>(CoffeeBuildRefreshType::OnPBCafeMainStatusUpdate)) return;
    // The payload must be exactly this shared_ptr type. With any other, any_cast gives null and
    // both markers are hidden, as for a null notification.
    const auto* notify = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify>>(&param);
    SetPBCafeMainStatusNotify(notify ? *notify : nullptr);
}

void LobbyCoffeeBuildComponent::SetPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> pBCafeMainStatusNotify) {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, SetPBCafeMainStatusNotify, 0, pBCafeMainStatusNotify);
    // Sets both markers together, so switching one on also switches the other off. Either may be
    // missing under the root and is then skipped.
    auto show = [this](bool start, bool active) {
        if (popularStart) popularStart->SetActive(start);
        if (popularActive) popularActive->SetActive(active);
    };
    // No notification hides the markers, unlike an unlisted status, which leaves them alone.
    if (!pBCafeMainStatusNotify) return show(false, false);
    // Status 1 shows PopularStart, 2 shows PopularActive, and 3 hides both.
    switch (pBCafeMainStatusNotify->ret) {
        case 1: return show(true, false);
        case 2: return show(false, true);
        case 3: return show(false, false);
        default: return;  // another status leaves the markers as they are
    }
}

void LobbyCoffeeBuildComponent::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(LobbyCoffeeBuildComponent, OnButtonClick, 0, go);
    // Enters whatever the status is; the markers don't affect the click.
    LCoffeeBuildModule()->Enter(true);
}

std::shared_ptr<CoffeeBuildModule> LobbyCoffeeBuildComponent::LCoffeeBuildModule() {
    HOTFIX_FN(LobbyCoffeeBuildComponent, LCoffeeBuildModule, 0);
    // Looked up on first use, then kept for later calls.
    if (!mCoffeeBuildModule) mCoffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    return mCoffeeBuildModule;
}

HOTFIX_EXPOSE(LobbyCoffeeBuildComponent, mCoffeeBuildModule, popularStart, popularActive, BaseProxy_Destory);

}  // namespace client
