/*
 * Shows a card picture by turning a picture id into a PICTURE row and loading the row's sprites
 * onto a front node and, when there is one, a background node. SetAssetID uses the large pictures
 * and SetAssetIcon the icons; both record the id first and clear the nodes when the row is
 * missing. The fading form of the large picture goes through ChangeBG, which hides the node before
 * its load starts.
 */
#include "features/card/CardCG.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/ComponentFactory.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/tween/DoTweenUtil.h"

namespace client {

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

CardCG::CardCG() { HOTFIX_CTOR(CardCG, 0); }

void CardCG::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardCG, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardCG>("CardCG")
        .Field("m_BkgGobj", &CardCG::m_BkgGobj)
        .Field("m_CGGobj", &CardCG::m_CGGobj);
}

engine::GameObject* CardCG::Front() {
    HOTFIX_FN(CardCG, Front, 0);
    // Falls back to the component's own node, so loading and clearing always agree on where the
    // front picture sits.
    return m_CGGobj ? m_CGGobj.get() : gameObject();
}

void CardCG::SetAssetID(uint32_t id, LoadAssetByIDCallBack callback, bool isWithAlpha) {
    HOTFIX_VOID(CardCG, SetAssetID, 0, id, callback, isWithAlpha);
    mPictureID = id;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(id);
    if (!row) {
        // The callback runs before RemoveAsset, so the previous pictures are still in place while
        // it executes, although mPictureID already holds the new id.
        if (callback) Global::SafelyInvoke(callback, 0, std::shared_ptr<AssetBundleLoadAssetOperation>(), std::any());
        RemoveAsset();
        return;
    }
    if (isWithAlpha) {
        ChangeBG(Front(), static_cast<int32_t>(row->cg));
        if (m_BkgGobj) ChangeBG(m_BkgGobj.get(), static_cast<int32_t>(row->cg_bkg));
        return;
    }
    UIAssetSpecify::LoadAndSetSprite(Front(), static_cast<int32_t>(row->cg), false, callback);
    if (m_BkgGobj) UIAssetSpecify::LoadAndSetSprite(m_BkgGobj.get(), static_cast<int32_t>(row->cg_bkg), false, callback);
}

void CardCG::SetAssetIcon(uint32_t id, bool isWithAlpha) {
    HOTFIX_VOID(CardCG, SetAssetIcon, 0, id, isWithAlpha);
    mPictureID = id;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(id);
    if (!row) {
        RemoveAsset();
        return;
    }
    // Both loaders share one signature, so a pointer can pick between them. Default arguments are
    // not available through a function pointer, which is why the empty callback is spelled out
    // below.
    auto load = isWithAlpha ? &UIAssetSpecify::LoadAndSetSpriteWithAlpha : &UIAssetSpecify::LoadAndSetSprite;
    load(Front(), static_cast<int32_t>(row->icon), false, LoadAssetByIDCallBack());
    if (m_BkgGobj) load(m_BkgGobj.get(), static_cast<int32_t>(row->icon_bkg), false, LoadAssetByIDCallBack());
}

void CardCG::ChangeBG(engine::GameObject* node, int32_t assetID) {
    HOTFIX_VOID(CardCG, ChangeBG, 0, node, assetID);
    if (!engine::IsAlive(node)) return;
    // Alpha drops to 0 before the load begins, so neither the old picture nor a sudden new one is
    // seen. The node stays transparent until the load callback starts the fade.
    Global::AddComponentIfNotExist<engine::CanvasGroup>(node)->SetAlpha(0);
    // The load can finish after this method has returned, so the callback keeps an engine::Ref and
    // tests it instead of relying on the raw node pointer.
    engine::Ref<engine::GameObject> target(node);
    UIAssetSpecify::LoadAndSetSprite(
        node, assetID, false,
        LoadAssetByIDCallBack::Bind(node, [target](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation>, std::any) {
            if (target) DoTweenUtil::AlphaTo(target.get(), 1.0f, kFadeSeconds);
        }));
}

// Clears the sprites only. mPictureID keeps its value, so GetPictureID still returns the last id
// asked for.
void CardCG::RemoveAsset() {
    HOTFIX_VOID(CardCG, RemoveAsset, 0);
    UIAssetSpecify::ClearAsset(Front());
    if (m_BkgGobj) UIAssetSpecify::ClearAsset(m_BkgGobj.get());
}

// Only later loads and clears use the new nodes; a picture already set on the old ones is not
// moved. Call this before SetAssetID or SetAssetIcon.
void CardCG::SpecifyGobjs(engine::GameObject* bkg, engine::GameObject* cg) {
    HOTFIX_VOID(CardCG, SpecifyGobjs, 0, bkg, cg);
    m_BkgGobj = engine::Ref<engine::GameObject>(bkg);
    m_CGGobj = engine::Ref<engine::GameObject>(cg);
}

uint32_t CardCG::GetPictureID() {
    HOTFIX_FN(CardCG, GetPictureID, 0);
    return mPictureID;
}

}  // namespace client
