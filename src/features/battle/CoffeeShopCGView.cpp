/*
 * Shows a picture full screen with the player's card bonus and reports back when it is clicked
 * away. Init reads the open parameter, starts loading the picture and plays the opening animation;
 * only when that ends does a click count. The click plays the fade-out, whose end closes the view
 * and then runs the opener's close callback. The isCanBack flag carries this order, and where the
 * animation node is absent the callbacks are called directly so that the view can still be closed.
 */
#include "features/battle/CoffeeShopCGView.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/assets/ResourceManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"
#include "features/battle/BattleServingModule.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/tween/AnimationManager.h"

namespace client {

CoffeeShopCGModule::CoffeeShopCGModule() { HOTFIX_CTOR(CoffeeShopCGModule, 0); }

void CoffeeShopCGModule::Destory() { HOTFIX_VOID(CoffeeShopCGModule, Destory, 0); }

CoffeeShopCGView::CoffeeShopCGView() { HOTFIX_CTOR(CoffeeShopCGView, 0); }

void CoffeeShopCGView::Awake() {
    HOTFIX_VOID(CoffeeShopCGView, Awake, 0);
    UIDialog::Awake();
    fullScreenBg = GetItem(FullScreenBg);
    if (fullScreenBg) RegisterButtonClick(fullScreenBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeShopCGView::OnButtonClick));
    character = GetItem(Character);
    characterMask = GetItem(CharacterMask);
    animationNode = GetItem(Node);
    scoreCardNode = GetItem(ScoreCardNode);
    scoreCardAdd = GetItem(ScoreCardAdd);
}

void CoffeeShopCGView::Init(std::any param) {
    HOTFIX_VOID(CoffeeShopCGView, Init, 0, param);
    UIDialog::Init(param);
    // The parameter must hold exactly a shared pointer to BattleViewInitParam, and its initParam
    // exactly a uint32_t. On a mismatch the view still opens, without a picture, and in the first
    // case without a callback to run.
    auto* open = std::any_cast<std::shared_ptr<BattleViewInitParam>>(&param);
    openParam = open ? *open : nullptr;
    const uint32_t* pictureId = openParam ? std::any_cast<uint32_t>(&openParam->initParam) : nullptr;
    material.reset();
    if (character) {
        auto* renderer = character->GetComponent<engine::MeshRenderer>();
        if (!renderer) {
            // Without it the view would never become closable: the picture stays blank, the rest runs.
            Log::LogError("------CoffeeShopCGView: \"Character\" has no mesh renderer------");
        } else {
            material = renderer->material();
            const tvrtemplate::PICTURE* picture = pictureId ? TemplateManager::GetInstance()->GetPictureByID(*pictureId) : nullptr;
            // An unknown picture id, or a row whose cg is 0, starts no load and leaves the
            // material as it is.
            if (picture && picture->cg) {
                // The load may finish after the view has gone, so the callback holds the material
                // weakly and does not touch the view.
                std::weak_ptr<engine::Material> target = material;
                ResourceManager::GetInstance()->LoadAssetAsync(
                    static_cast<int32_t>(picture->cg),
                    LoadAssetByIDCallBack::Bind(gameObject(), [target](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                        auto* sprite = op ? dynamic_cast<engine::Sprite*>(op->GetAsset()) : nullptr;
                        // A failed load, an asset that is not a sprite, a sprite without a texture
                        // or an expired material all leave the old texture in place.
                        if (auto mat = target.lock(); mat && sprite && sprite->texture()) mat->SetMainTexture(sprite->texture());
                    }),
                    std::any(), engine::AssetKind::Sprite);
            }
        }
    }
    // Cleared before the animation starts, because its callback sets the flag again; the other way
    // round, the direct call below would be undone.
    isCanBack = false;
    if (animationNode) AnimationManager::GetInstance()->Play(animationNode.get(), UIStage_CGSpin,
                                                             DelegateUtils::VoidDelegate::Method(this, &CoffeeShopCGView::OnCGSpinCallBack));
    else OnCGSpinCallBack();
    const uint32_t bonus = ModelManager::GetRequired<BattleServingModule>()->CalculatePlayerCardAdd();
    // A bonus of 0 hides the whole node rather than showing +0; a bonus of 3 puts +3 after the
    // localized label. The text is set before the node is shown.
    if (bonus == 0) {
        if (scoreCardNode) scoreCardNode->SetActive(false);
    } else {
        if (scoreCardAdd)
            Global::SetItemText(scoreCardAdd.get(), TextManager::GetInstance()->GetLocalizationString(kCardBonusText, true) + "+" + std::to_string(bonus));
        if (scoreCardNode) scoreCardNode->SetActive(true);
    }
}

bool CoffeeShopCGView::IsCanBack() {
    HOTFIX_FN(CoffeeShopCGView, IsCanBack, 0);
    return isCanBack;
}

void CoffeeShopCGView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeShopCGView, OnButtonClick, 0, go);
    if (!go || go != fullScreenBg.get() || !isCanBack) return;
    // Blocks further clicks during the fade-out, so the closing callback is not set off twice.
    isCanBack = false;
    if (animationNode) AnimationManager::GetInstance()->Play(animationNode.get(), UIStage_CGFadeOut,
                                                             DelegateUtils::VoidDelegate::Method(this, &CoffeeShopCGView::OnCGFadeOutCallBack));
    else OnCGFadeOutCallBack();
}

void CoffeeShopCGView::OnCGSpinCallBack() {
    HOTFIX_VOID(CoffeeShopCGView, OnCGSpinCallBack, 0);
    isCanBack = true;
}

void CoffeeShopCGView::OnCGFadeOutCallBack() {
    HOTFIX_VOID(CoffeeShopCGView, OnCGFadeOutCallBack, 0);
    isCanBack = true;
    // The parameter is copied to a local first, and nothing after Close reads a member, so the
    // callback can run even if closing releases the view.
    const std::shared_ptr<BattleViewInitParam> param = openParam;
    UIManager::GetInstance()->Close(UIPaths::UIStage_CG);
    if (!param) return;
    // Called only after the view has closed, so the callback may open the next screen. The loop
    // works on a copy, which stays intact if a called function changes the original delegate.
    const Delegate<void()> callback = param->closeCallBack;
    for (const auto& c : callback.callables())
        if (c.IsCallable()) c.fn();
}

void CoffeeShopCGView::OnDisable() {
    HOTFIX_VOID(CoffeeShopCGView, OnDisable, 0);
    UIDialog::OnDisable();
}

HOTFIX_EXPOSE(CoffeeShopCGView, BaseProxy_Init, BaseProxy_Awake, BaseProxy_OnDisable, isCanBack);

}  // namespace client
