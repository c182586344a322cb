#pragma once
// A player's head wherever one shows: on first use it loads the head template (asset 2182), puts
// one clone under itself and lets the clone's PlayerAvatar draw the avatar, grey when offline.
#include <any>
#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "features/player/ExternHeadParam.h"

namespace tvrprotocol {
struct PBAvatar;
}

namespace client {

class AssetBundleLoadAssetOperation;
class PlayerAvatar;

class HeadNode : public engine::Behaviour {
public:
    static constexpr int32_t HEAD_TEMPLATE_ASSET = 2182;

    HeadNode();
    // Makes the type known to templates ("HeadNode", field m_Param).
    static void RegisterComponent();

    // Nothing unless gobj carries a head node.
    static void SetUserHead(engine::GameObject* gobj, std::shared_ptr<tvrprotocol::PBAvatar> avatar, bool isOnline);
    // The player's own head, in colour.
    static void SetMyHead(engine::GameObject* gobj);

    // None changes nothing. Without a clone the template is asked for once; the last avatar set
    // is drawn when it comes.
    void SetHead(std::shared_ptr<tvrprotocol::PBAvatar> avatar, bool isOnline);
    // A load answer without a template leaves no clone (the next SetHead asks again); an answer
    // when a clone is already there adds none. Either gives back the reference it took.
    void OnLoadAsset(int32_t aid, std::shared_ptr<AssetBundleLoadAssetOperation> request, std::any param);
    void SetExternParam();
    void SetAvatar();

    // The grey switch of a head's picture, which the friend list's heads share
    // (FriendListView::SetRawImageGray); the friends lie above the player data.
    using RawImageGrayHook = Hook<void(bool gray, engine::GameObject* go)>;
    static inline RawImageGrayHook sRawImageGrayHook{"HeadNode:SetRawImageGray"};

    engine::Ref<engine::Transform> m_HeadParent;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    std::shared_ptr<tvrprotocol::PBAvatar> m_PBavatar;
    bool m_isOnline = true;
    ExternHeadParam m_Param;

protected:
    void OnDestroy() override;

private:
    bool mLoading = false;
    // The template reference this head node holds while its clone lives.
    bool mHoldsTemplate = false;
};

}  // namespace client
