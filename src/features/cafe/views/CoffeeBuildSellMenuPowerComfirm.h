#pragma once
// The operate-point display of the sell menu and its dish picker: the player's operate points in
// "Text_Ope_Value" and an OK button; the cost handed in is kept, not shown.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildSellMenuPowerComfirm : public GameActor {
public:
    static constexpr const char* ButtonOK = "ButtonOK";
    static constexpr const char* Text_Ope_Value = "Text_Ope_Value";

    explicit CoffeeBuildSellMenuPowerComfirm(engine::GameObject* node);
    ~CoffeeBuildSellMenuPowerComfirm() override;
    // The cost handed in, the player's operate points (shown) and the check flag.
    void SetData(uint32_t cost, uint32_t operate, bool check);
    void OnButtonClick(engine::GameObject* go);
    // The node stays with its owner's layout.
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSellMenuPowerComfirm);

    uint32_t GetCurrent();
    uint32_t GetMax();
    bool GetIsCheck();

    DelegateUtils::GameObjectDelegate OnClickCallBack;

private:
    engine::Ref<engine::GameObject> buttonOK, text_Ope_Value;
    uint32_t current = 0;
    uint32_t max = 0;
    bool isCheck = false;
    std::shared_ptr<CoffeeBuildSellMenuPowerComfirm*> mAlive;
};

}  // namespace client
