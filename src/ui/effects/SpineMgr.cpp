/*
 * Loads a skeletal template asynchronously and places an instance of it under a target object.
 * LoadSpineAnime packs the target, the make-up flag and the callback into one shared record, which
 * travels through the resource manager as the opaque parameter. LoadAssetByIDCallBack unpacks it,
 * instantiates, places, subscribes and recolours, and shows the target last.
 */
#include "ui/effects/SpineMgr.h"

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/Transform.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "ui/effects/SpineMaterialControl.h"
#include "ui/effects/SpineUIOffset.h"

namespace client {

const client::LoadAssetByIDCallBack& SpineMgr::Callback() {
    HOTFIX_STATIC_FN(SpineMgr, Callback, 0);
    static const client::LoadAssetByIDCallBack callback(&SpineMgr::LoadAssetByIDCallBack);
    return callback;
}

void SpineMgr::LoadSpineAnime(engine::GameObject* Gobj, int32_t SpineAssetID, bool isMakeUp,
                              DelegateUtils::VoidDelegate cb) {
    HOTFIX_STATIC_VOID(SpineMgr, LoadSpineAnime, 0, Gobj, SpineAssetID, isMakeUp, cb);
    if (SpineAssetID == 0 || !Gobj) return;
    auto param = std::make_shared<SpineLoadParam>(SpineLoadParam{engine::Ref<engine::GameObject>(Gobj), isMakeUp, cb});
    // Hidden before the request is made, so the callback's final show comes later even if the load
    // completes at once.
    Global::ShowItem(Gobj, false);
    ResourceManager::GetInstance()->LoadAssetAsync(SpineAssetID, Callback(), param, engine::AssetKind::Template);
}

void SpineMgr::LoadAssetByIDCallBack(int32_t bundleID, std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                     std::any param) {
    HOTFIX_STATIC_VOID(SpineMgr, LoadAssetByIDCallBack, 0, bundleID, operation, param);
    if (!operation) return;
    auto* proto = dynamic_cast<engine::GameObject*>(operation->GetAsset());
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The type
    // must stay exactly the shared_ptr that LoadSpineAnime passes.
    const auto* record = std::any_cast<std::shared_ptr<SpineLoadParam>>(&param);
    if (!proto || !record || !*record) return;
    const std::shared_ptr<SpineLoadParam> load = *record;
    // The target may have gone while the template loaded.
    if (!load->gobj) return;
    engine::GameObject* instance = engine::Instantiate(proto, load->gobj->transform(), false);
    if (!instance) return;
    instance->SetName("spine" + std::to_string(bundleID));
    if (auto* offset = instance->GetComponent<SpineUIOffset>()) {
        // The offset is scaled and negated so that the template's point (x, y) lands on the
        // parent's origin: with scale 1.35, x 100 and y -40 the position is (-135, 54, 0).
        instance->transform()->SetLocalPosition({-offset->scale * offset->x, -offset->scale * offset->y, 0});
        instance->transform()->SetLocalScale({offset->scale, offset->scale, offset->scale});
    }
    auto* graphic = instance->GetComponent<platform::SkeletonGraphic>();
    if (graphic) {
        // The handler captures just the callback, so the subscription does not keep the load
        // record alive.
        const DelegateUtils::VoidDelegate cb = load->cb;
        graphic->animationState().AddComplete([cb](const std::string&, int) {
            if (cb) Global::SafelyInvoke(cb);
        });
    }
    if (load->isMakeUp) {
        // Id 0 asks for the default look, so the empty text is never parsed. Other ids pass their
        // value with the brightness cap on.
        const auto [id, value] = sHairColourHook();
        if (auto* hair = instance->GetComponent<SpineMaterialControl>())
            hair->SetHairHSB(id != 0 ? value : std::string(), id == 0, true, graphic, nullptr);
    }
    Global::ShowItem(load->gobj.get(), true);
}

}  // namespace client
