/*
 * Draws a player's avatar through a clone that may arrive later than the avatar does. SetHead
 * stores the avatar and online state first, then either redraws the existing clone or starts one
 * load, and OnLoadAsset builds the clone and draws whatever is stored by then. Both paths run
 * SetExternParam before SetAvatar. The node keeps at most one template reference, recorded in
 * mHoldsTemplate and given back in OnDestroy.
 */
#include "features/player/HeadNode.h"

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"

namespace client {

HeadNode::HeadNode() { HOTFIX_CTOR(HeadNode, 0); }

void HeadNode::RegisterComponent() {
    HOTFIX_STATIC_VOID(HeadNode, RegisterComponent, 0);
    engine::ComponentFactory::Register<HeadNode>("HeadNode").Field("m_Param", &HeadNode::m_Param);
}

void HeadNode::SetUserHead(engine::GameObject* gobj, std::shared_ptr<tvrprotocol::PBAvatar> avatar, bool isOnline) {
    HOTFIX_STATIC_VOID(HeadNode, SetUserHead, 0, gobj, avatar, isOnline);
    // The pointer may outlive its object, so it is tested before GetComponent touches it.
    if (!engine::IsAlive(gobj)) return;
    if (HeadNode* head = gobj->GetComponent<HeadNode>()) head->SetHead(avatar, isOnline);
}

void HeadNode::SetMyHead(engine::GameObject* gobj) {
    HOTFIX_STATIC_VOID(HeadNode, SetMyHead, 0, gobj);
    SetUserHead(gobj, ModelManager::GetRequired<UserDataModel>()->GetRoleAvatar(), true);
}

void HeadNode::SetHead(std::shared_ptr<tvrprotocol::PBAvatar> avatar, bool isOnline) {
    HOTFIX_VOID(HeadNode, SetHead, 0, avatar, isOnline);
    // Returning before the fields are written keeps the earlier avatar and its online state
    // together.
    if (!avatar) return;
    m_PBavatar = avatar;
    m_isOnline = isOnline;
    if (m_HeadParent) {
        SetExternParam();
        SetAvatar();
        return;
    }
    // One request at a time: two early calls must not make two clones.
    if (mLoading) return;
    // Set before the request, so that an answer arriving inside the call can still clear it in
    // OnLoadAsset. With SetHead(A) and then SetHead(B) before the answer, the second call stops at
    // the flag and B is drawn.
    mLoading = true;
    // An answer that finds this head node gone still gives its reference back.
    engine::Ref<HeadNode> self(this);
    ResourceManager::GetInstance()->LoadAssetAsync(
        HEAD_TEMPLATE_ASSET,
        LoadAssetByIDCallBack([self](int32_t aid, std::shared_ptr<AssetBundleLoadAssetOperation> request, std::any param) {
            if (self) {
                self->OnLoadAsset(aid, request, param);
            } else if (request) {
                ResourceManager::GetInstance()->UnloadAssetByID(aid);
            }
        }),
        {}, std::nullopt);
}

void HeadNode::OnLoadAsset(int32_t aid, std::shared_ptr<AssetBundleLoadAssetOperation> request, std::any param) {
    HOTFIX_VOID(HeadNode, OnLoadAsset, 0, aid, request, param);
    mLoading = false;
    // A missing operation, a failed load and an asset of another type all end as a null proto.
    auto* proto = request ? dynamic_cast<engine::GameObject*>(request->GetAsset()) : nullptr;
    // An answer with an operation took a reference, also when its load failed.
    if (!proto || m_HeadParent || mHoldsTemplate) {
        if (request) ResourceManager::GetInstance()->UnloadAssetByID(aid);
        return;
    }
    engine::GameObject* clone = engine::Instantiate(proto, transform(), false);
    if (!clone) {
        ResourceManager::GetInstance()->UnloadAssetByID(aid);
        return;
    }
    // From here the reference belongs to this node until OnDestroy, so the earlier exits give
    // theirs back themselves.
    mHoldsTemplate = true;
    m_HeadParent = clone->transform();
    m_PlayerAvatar = clone->GetComponent<PlayerAvatar>();
    SetExternParam();
    SetAvatar();
}

void HeadNode::SetExternParam() {
    HOTFIX_VOID(HeadNode, SetExternParam, 0);
    // Frame and red dot are looked up under the head node itself, not under the clone, so they are
    // switched even while no clone exists.
    Global::ShowItem(Global::GetGameObjectNoErrorLog(gameObject(), "Frame"), m_Param.ShowFrame);
    Global::ShowItem(Global::GetGameObjectNoErrorLog(gameObject(), "FriendChatRedDot"), m_Param.ShowRedDot);
    if (!m_HeadParent) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_HeadParent.get())) rect->SetAnchoredPosition({0, 0});
    m_HeadParent->SetLocalScale({m_Param.IconScale, m_Param.IconScale, m_Param.IconScale});
}

void HeadNode::SetAvatar() {
    HOTFIX_VOID(HeadNode, SetAvatar, 0);
    if (!m_PlayerAvatar || !m_HeadParent) return;
    m_PlayerAvatar->SetAvatar(m_PBavatar);
    // The picture is found by name inside the clone; a template without it still shows the avatar,
    // but never turns grey. The hook takes "gray", hence the negation: isOnline false passes true.
    engine::GameObject* portrait = Global::GetGameObjectNoErrorLog(m_HeadParent->gameObject(), "PortraitImage");
    if (portrait) sRawImageGrayHook(!m_isOnline, portrait);
}

void HeadNode::OnDestroy() {
    HOTFIX_VOID(HeadNode, OnDestroy, 0);
    // The flag makes the release match the one reference taken; a node whose load never succeeded
    // has nothing to return.
    if (mHoldsTemplate) ResourceManager::GetInstance()->UnloadAssetByID(HEAD_TEMPLATE_ASSET);
    mHoldsTemplate = false;
}

}  // namespace client
