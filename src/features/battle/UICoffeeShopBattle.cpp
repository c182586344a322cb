/*
 * Turns a battle id into a running battle. Preloading adds the battle root to the dialog's assets,
 * then Init lets the battle module go on with the data it already holds or hands it newly
 * initialised data. The view itself keeps just the module and a closed flag, which Close raises
 * before it detaches the debug window.
 */
#include "features/battle/UICoffeeShopBattle.h"

#include <cstdint>

#include "config/assets/LoadAssetDesc.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/base/Application.h"
#include "engine/base/Asset.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleDebugWindow.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "ui/framework/UILogicView.h"

namespace client {

UICoffeeShopBattle::UICoffeeShopBattle() { HOTFIX_CTOR(UICoffeeShopBattle, 0); }

std::vector<LoadAssetDesc> UICoffeeShopBattle::GetPreloadList(std::any param) {
    HOTFIX_FN(UICoffeeShopBattle, GetPreloadList, 0, param);
    std::vector<LoadAssetDesc> list = UIDialog::GetPreloadList(param);
    list.emplace_back(kBattleRootAsset, engine::AssetKind::Template);
    return list;
}

void UICoffeeShopBattle::Init(std::any param) {
    HOTFIX_VOID(UICoffeeShopBattle, Init, 0, param);
    UIDialog::Init(param);
    coffeeShopBattleModule = ModelManager::GetRequired<CoffeeShopBattleModule>();
    if (UILogicView* logic = GetViewLogic()) {
        // The weak pointer lets the callback be stored without keeping the module alive; if the
        // module is already gone, the callback does nothing.
        std::weak_ptr<CoffeeShopBattleModule> module = coffeeShopBattleModule;
        logic->RegisterLogicViewCloseCallback([module] {
            if (auto m = module.lock()) m->Destory();
        });
    }
    isDestoryed = false;
    if (CoffeeShopBattleDebugWindow* window = CoffeeShopBattleDebugWindow::Initialize(this)) window->InitUIBattle(this);
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and the type must
    // match exactly: a signed 12 is refused, a uint32_t 12 is accepted.
    const auto* battleId = std::any_cast<uint32_t>(&param);
    if (!battleId) {
        Log::LogError("UICoffeeShopBattle.Init: the parameter is not a battle id");
        return;
    }
    auto data = coffeeShopBattleModule->GetCoffeeShopBattleData();
    if (data && data->GetBattleId() == *battleId) {
        // The same battle: it goes on from where its cursor is.
        coffeeShopBattleModule->Init(this);
        return;
    }
    // The module's Init receives only the view, so the new data is filled and stored before that
    // call.
    data = std::make_shared<CoffeeShopBattleData>();
    data->InitData(*battleId);
    coffeeShopBattleModule->SetCoffeeShopBattleData(data);
    coffeeShopBattleModule->Init(this);
}

void UICoffeeShopBattle::Close() {
    HOTFIX_VOID(UICoffeeShopBattle, Close, 0);
    UIDialog::Close();
    // Raised after the base close, so a caller asking IsDestoryed() during it still gets false;
    // the next Init lowers it again.
    isDestoryed = true;
    if (auto* window = gameObject() ? gameObject()->GetComponent<CoffeeShopBattleDebugWindow>() : nullptr) {
        window->CloseConsole();
        window->InitUIBattle(nullptr);
    }
    engine::Resources::UnloadUnusedAssets();
}

bool UICoffeeShopBattle::IsDestoryed() {
    HOTFIX_FN(UICoffeeShopBattle, IsDestoryed, 0);
    return isDestoryed;
}

void UICoffeeShopBattle::OnDisable() {
    HOTFIX_VOID(UICoffeeShopBattle, OnDisable, 0);
    UIDialog::OnDisable();
    Log::log("UICoffeeShopBattle.OnDisable");
}

HOTFIX_EXPOSE(UICoffeeShopBattle, BaseProxy_GetPreloadList, BaseProxy_Init, BaseProxy_Close, BaseProxy_OnDisable);

}  // namespace client
