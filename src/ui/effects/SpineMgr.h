#pragma once
// Skeletal animations in the UI: a template loaded by asset id through the resource manager, an
// instance placed under a UI object with the template's offset and scale, every completed
// animation reported to the caller, and the hair recoloured to the player's dress-up choice on
// request. The target object is hidden from the start of a load until the instance is placed; a
// failed load leaves it hidden.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "config/assets/ResourceManager.h"
#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"

namespace client {

// What travels through one load.
struct SpineLoadParam {
    engine::Ref<engine::GameObject> gobj;
    bool isMakeUp = true;
    DelegateUtils::VoidDelegate cb;
};

class SpineMgr {
public:
    // The player's current hair-colour entry of the dress-up: its id (0: the default look) and its
    // "hue;saturation;brightness" value.
    using HairColourHook = Hook<std::pair<uint32_t, std::string>()>;
    static inline HairColourHook sHairColourHook{"SpineMgr:GetHairColour"};

    // Starts the load and returns at once; id 0 or no target does nothing.
    static void LoadSpineAnime(engine::GameObject* Gobj, int32_t SpineAssetID, bool isMakeUp,
                               DelegateUtils::VoidDelegate cb);
    // The resource manager's completion: places the instance, subscribes the completion callback,
    // recolours the hair when asked, shows the target.
    static void LoadAssetByIDCallBack(int32_t bundleID, std::shared_ptr<AssetBundleLoadAssetOperation> operation,
                                      std::any param);

private:
    // Made on first use and reused.
    static const client::LoadAssetByIDCallBack& Callback();
};

}  // namespace client
