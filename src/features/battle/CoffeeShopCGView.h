#pragma once
// "uistage_cg": the served card's full picture, spinning in, with the player's card bonus; a tap
// after the spin fades it out, closes the view and then calls the open parameter's closeCallBack.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/battle/BattleViewInitParam.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class Material;
}

namespace client {

// The picture view's model: it keeps nothing.
class CoffeeShopCGModule : public IModel {
public:
    CoffeeShopCGModule();
    void Destory();
};

class CoffeeShopCGView : public UIDialog {
public:
    static constexpr const char* FullScreenBg = "fullScreenBg";
    static constexpr const char* Character = "Character";
    static constexpr const char* CharacterMask = "CharacterMask";
    static constexpr const char* Node = "NodeAnimation";
    static constexpr const char* ScoreCardNode = "ScoreCardNode";
    static constexpr const char* ScoreCardAdd = "ScoreCardAdd";
    static constexpr const char* UIStage_CGSpin = "UIStage_CGSpin";
    static constexpr const char* UIStage_CGFadeOut = "UIStage_CGFadeOut";
    static constexpr uint32_t kCardBonusText = 229;

    CoffeeShopCGView();
    void Init(std::any param) override;
    void OnButtonClick(engine::GameObject* go);
    void OnCGSpinCallBack();
    void OnCGFadeOutCallBack();
    bool IsCanBack();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(CoffeeShopCGView);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> fullScreenBg;
    engine::Ref<engine::GameObject> characterMask;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> animationNode;
    engine::Ref<engine::GameObject> scoreCardNode;
    engine::Ref<engine::GameObject> scoreCardAdd;
    bool isCanBack = false;
    std::shared_ptr<BattleViewInitParam> openParam;
    std::shared_ptr<engine::Material> material;
};

}  // namespace client
