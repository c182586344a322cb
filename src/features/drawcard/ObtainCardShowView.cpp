/*
 * Shows one card on top of the multi-item reveal view it derives from. Init lets the base build
 * the nodes, reads the card id from the bundle and calls Play, which fills the big card and starts
 * the sky animation directly, without going through the base's item list.
 */
#include "features/drawcard/ObtainCardShowView.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "features/drawcard/UILuckydraw_Show_UIRoot.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr uint32_t kObtainCardCategory = 1;

}  // namespace

ObtainCardShowView::ObtainCardShowView() { HOTFIX_CTOR(ObtainCardShowView, 0); }

void ObtainCardShowView::OnEnable() { HOTFIX_VOID(ObtainCardShowView, OnEnable, 0); }

void ObtainCardShowView::OnDisable() { HOTFIX_VOID(ObtainCardShowView, OnDisable, 0); }

void ObtainCardShowView::Init(std::any param) {
    HOTFIX_VOID(ObtainCardShowView, Init, 0, param);
    // Must come first: the base creates mUILuckydraw_Show_UIRoot, without which Play returns at
    // once. A bundle without an item list leaves the base's list as it was, so on a fresh view the
    // base plays nothing.
    UILuckydraw_ShowView::Init(param);
    RegisterButtonClick(GetItem("Bg"), DelegateUtils::GameObjectDelegate::Method(this, &ObtainCardShowView::OnClickBack));
    const auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!bundle || !*bundle) {
        // Without the bag there is no card to show; "Bg" still closes the view.
        Log::LogError("=== ObtainCardShowView:Init error, the parameter is no Bundle!");
        return;
    }
    characterId = (*bundle)->GetValue<uint32_t>("cardId");
    Play();
}

void ObtainCardShowView::Play() {
    HOTFIX_VOID(ObtainCardShowView, Play, 0);
    if (!mUILuckydraw_Show_UIRoot) return;
    const std::vector<int32_t> flies = mUILuckydraw_Show_UIRoot->GetRandomList();
    const int32_t fly = flies.empty() ? 0 : flies.front();
    Global::ShowItem(GetItem("HugeCard"), true);
    Global::ShowItem(GetItem("ItemIcon"), false);
    // A temporary item, made because GetLevel takes one. The category has to be the card one, or
    // GetLevel would answer 1 without looking at the quality.
    auto card = std::make_shared<tvrprotocol::PBItemDis>();
    card->category = kObtainCardCategory;
    card->id = characterId;
    const int32_t level = GetLevel(card);
    sCardInfoShowHook(mUILuckydraw_Show_UIRoot->GetUILuckydraw_Show_UI_GameObjects()->BigCardNode.get(), characterId, true, false);
    // With false, a card below TOP_LEVEL gets its sky animation but keeps FX_level_01 hidden.
    PlaySky(level, fly, false);
}

void ObtainCardShowView::OnClickBack(engine::GameObject* go) {
    HOTFIX_VOID(ObtainCardShowView, OnClickBack, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

HOTFIX_EXPOSE(ObtainCardShowView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, characterId);

}  // namespace client
