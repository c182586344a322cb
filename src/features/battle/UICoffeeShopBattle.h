#pragma once
// "ui_battle": the serving battle's root view. Opened with a battle id it starts that battle, or
// resumes the one the battle module holds for the same id; closing it ends the battle.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeShopBattleModule;

class UICoffeeShopBattle : public UIDialog {
public:
    static constexpr int32_t kBattleRootAsset = 95;

    UICoffeeShopBattle();
    std::vector<LoadAssetDesc> GetPreloadList(std::any param) override;
    // param: the battle id (unsigned 32-bit); anything else is logged and starts nothing.
    void Init(std::any param) override;
    void Close() override;
    bool IsDestoryed();

    std::vector<LoadAssetDesc> BaseProxy_GetPreloadList(std::any param) { return UIDialog::GetPreloadList(param); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UICoffeeShopBattle);

protected:
    void OnDisable() override;

private:
    std::shared_ptr<CoffeeShopBattleModule> coffeeShopBattleModule;
    bool isDestoryed = false;
};

}  // namespace client
