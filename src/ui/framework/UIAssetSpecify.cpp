/*
 * Binds an asset id to a node's picture and balances the load references this takes. The static
 * entry points find or add the component and pass to SetAssetID, which records the id, notes one
 * entry in m_loadList and starts an asynchronous load. The reply comes back to
 * OnLoadAssetForImage, which compares it with the current id, releases surplus references, sets
 * the picture and runs the callback. The current id is thus the key to the whole flow: changing it
 * makes replies still under way stale.
 */
#include "ui/framework/UIAssetSpecify.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetStore.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"

namespace client {

engine::Ref<engine::Transform> UIAssetSpecify::s_TempParent;

UIAssetSpecify::UIAssetSpecify() { HOTFIX_CTOR(UIAssetSpecify, 0); }

UIAssetSpecify* UIAssetSpecify::Bind(engine::GameObject* node, int32_t assetId, bool nativesize,
                                     LoadAssetByIDCallBack callback, const char* error) {
    HOTFIX_STATIC_FN(UIAssetSpecify, Bind, 0, node, assetId, nativesize, callback, error);
    UIAssetSpecify* spec = engine::IsAlive(node) ? Global::AddComponentIfNotExist<UIAssetSpecify>(node) : nullptr;
    if (!spec) {
        Log::LogError(error);
        return nullptr;
    }
    // The callback and asset kind must be in place before SetAssetID, which can run the callback
    // before it returns and passes the kind to the loader. A node with an Image asks for a sprite,
    // any other node for whatever kind the id has.
    spec->finishCallback = std::move(callback);
    spec->mAssetType = spec->image() ? engine::AssetKind::Sprite : engine::AssetKind::Any;
    spec->SetAssetID(assetId, nativesize);
    return spec;
}

UIAssetSpecify* UIAssetSpecify::LoadAndSetSprite(engine::GameObject* node, int32_t assetId, bool nativesize,
                                                 LoadAssetByIDCallBack callback) {
    HOTFIX_STATIC_FN(UIAssetSpecify, LoadAndSetSprite, 0, node, assetId, nativesize, callback);
    return Bind(node, assetId, nativesize, std::move(callback),
                "*UIAssetSpecify:LoadAndSetSprite error, component UIAssetSpecify is null!");
}

UIAssetSpecify* UIAssetSpecify::LoadAndSetTexture(engine::GameObject* node, int32_t assetId, bool nativesize,
                                                  LoadAssetByIDCallBack callback) {
    HOTFIX_STATIC_FN(UIAssetSpecify, LoadAndSetTexture, 0, node, assetId, nativesize, callback);
    return Bind(node, assetId, nativesize, std::move(callback),
                "*UIAssetSpecify:LoadAndSetTexture error, component UIAssetSpecify is null!");
}

UIAssetSpecify* UIAssetSpecify::LoadAndSetSpriteWithAlpha(engine::GameObject* node, int32_t assetId,
                                                          bool nativesize, LoadAssetByIDCallBack callback) {
    HOTFIX_STATIC_FN(UIAssetSpecify, LoadAndSetSpriteWithAlpha, 0, node, assetId, nativesize, callback);
    if (!engine::IsAlive(node)) return nullptr;
    // The fade outlives nothing: it stops with its node, whatever becomes of the component.
    engine::Ref<engine::GameObject> target(node);
    // The fade runs from 0 to 1 from the moment of this call, independently of when the asset
    // lands.
    engine::Tweens::Float([] { return 0.0f; },
                          [target](float v) {
                              if (engine::GameObject* go = target.get()) Global::SetImageAlpha(go, v);
                          },
                          1.0f, 1.0f);
    return LoadAndSetSprite(node, assetId, nativesize, std::move(callback));
}

void UIAssetSpecify::ClearAsset(engine::GameObject* node) {
    HOTFIX_STATIC_VOID(UIAssetSpecify, ClearAsset, 0, node);
    if (!engine::IsAlive(node)) {
        Log::LogWarning("UIAssetSpecify.ClearAsset gobj is null.");
        return;
    }
    if (UIAssetSpecify* spec = node->GetComponent<UIAssetSpecify>()) spec->RemoveAsset();
}

void UIAssetSpecify::SetAssetID(int32_t assetId, bool nativesize) {
    HOTFIX_VOID(UIAssetSpecify, SetAssetID, 0, assetId, nativesize);
    LifeTimeManuControl();
    mNativeSize = nativesize;
    // Binding the same id again starts no second load. If the first has finished, the callback
    // runs right away; if it is still pending, only the callback stored last is run when the reply
    // arrives.
    if (assetId != AssetID()) {
        SetAssetIDValue(assetId);
        mRequest.reset();
        if (assetId > 0 && (image() || rawImage())) {
            // The flag and the list entry are set before the request, so a reply delivered during
            // the call would already find them.
            mFinished = false;
            IncreaseRef(assetId);
            ResourceManager::GetInstance()->LoadAssetAsync(
                assetId, LoadAssetByIDCallBack::Method(this, &UIAssetSpecify::OnLoadAssetForImage),
                std::any(engine::Ref<engine::GameObject>(gameObject())), mAssetType);
            return;
        }
        // Reached for an id of zero or less, or a node without a picture component. RemoveAsset
        // turns the id into -1, so SetAssetID(0) reports -1 to the callback, with an empty
        // request.
        mFinished = true;
        RemoveAsset();
    }
    SafeFinishCallback();
}

void UIAssetSpecify::RemoveAsset() {
    HOTFIX_VOID(UIAssetSpecify, RemoveAsset, 0);
    // The id has to change before RemoveUseless runs: with -1 no list entry matches, so all of
    // them are released. It also makes a late reply for the old id fail the check in
    // OnLoadAssetForImage.
    SetAssetIDValue(-1);
    if (engine::Image* img = image()) img->SetSprite(nullptr);
    if (engine::RawImage* raw = rawImage()) raw->SetTexture(nullptr);
    RemoveUseless();
}

int32_t UIAssetSpecify::AssetID() {
    HOTFIX_FN(UIAssetSpecify, get_AssetID, 0);
    return m_AssetID;
}

// Changes the number only; nothing is loaded, released or redrawn.
void UIAssetSpecify::SetAssetIDValue(int32_t value) {
    HOTFIX_VOID(UIAssetSpecify, SetAssetIDValue, 0, value);
    if (m_AssetID != value) m_AssetID = value;
}

bool UIAssetSpecify::nativeSize() {
    HOTFIX_FN(UIAssetSpecify, get_nativeSize, 0);
    return mNativeSize;
}

// Takes effect when the next load lands; a picture already shown is not resized.
void UIAssetSpecify::SetNativeSizeFlag(bool value) {
    HOTFIX_VOID(UIAssetSpecify, SetNativeSizeFlag, 0, value);
    mNativeSize = value;
}

engine::Image* UIAssetSpecify::image() {
    HOTFIX_FN(UIAssetSpecify, get_image, 0);
    engine::GameObject* go = gameObject();
    // The lookup is repeated while the reference is empty, so an Image added later is still found.
    if (!mImage && go) mImage = go->GetComponent<engine::Image>();
    return mImage.get();
}

engine::RawImage* UIAssetSpecify::rawImage() {
    HOTFIX_FN(UIAssetSpecify, get_rawImage, 0);
    engine::GameObject* go = gameObject();
    if (!mRawImage && go) mRawImage = go->GetComponent<engine::RawImage>();
    return mRawImage.get();
}

std::string UIAssetSpecify::ToString() {
    HOTFIX_FN(UIAssetSpecify, ToString, 0);
    return Global::GetFullPathName(transform());
}

std::vector<int32_t> UIAssetSpecify::LoadList() {
    HOTFIX_FN(UIAssetSpecify, LoadList, 0);
    // Returns a copy, which later loads and releases do not alter.
    std::lock_guard<std::mutex> lock(mLoadListLock);
    return m_loadList;
}

void UIAssetSpecify::OnDestroy() {
    HOTFIX_VOID(UIAssetSpecify, OnDestroy, 0);
    RemoveAsset();
}

void UIAssetSpecify::IncreaseRef(int32_t assetId) {
    HOTFIX_VOID(UIAssetSpecify, IncreaseRef, 0, assetId);
    // One entry stands for one load request, so the same id may appear several times.
    m_loadList.push_back(assetId);
}

// Gives back every reference except one for the current id. Binding 5, 7 and 5 again before a
// reply arrives leaves the list as 5, 7, 5; with 5 current, the first entry is kept, 7 and the
// second 5 are unloaded, and the list ends as 5.
void UIAssetSpecify::RemoveUseless() {
    HOTFIX_VOID(UIAssetSpecify, RemoveUseless, 0);
    std::lock_guard<std::mutex> lock(mLoadListLock);
    const int32_t current = AssetID();
    bool kept = false;
    // Without a manager there is nothing to give back (the process is ending).
    ResourceManager* res = ResourceManager::HasInstance() ? ResourceManager::GetInstance() : nullptr;
    for (int32_t id : m_loadList) {
        if (id == current && !kept) {
            kept = true;
            continue;
        }
        if (res) res->UnloadAssetByID(id);
    }
    m_loadList.clear();
    if (current > 0) m_loadList.push_back(current);
}

void UIAssetSpecify::OnLoadAssetForImage(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> result,
                                         std::any param) {
    HOTFIX_VOID(UIAssetSpecify, OnLoadAssetForImage, 0, assetId, result, param);
    // A reply for an id that is no longer bound is dropped. Its list entry stays until the next
    // RemoveUseless: after binding 5 and then 7, the reference on 5 is given back when 7 lands or
    // the node is cleared.
    if (assetId != AssetID()) return;
    RemoveUseless();
    mRequest = result;
    mFinished = true;
    engine::Object* asset = result ? result->GetAsset() : nullptr;
    if (!asset) {
        // A failed load also resets the id, so the callback receives -1 instead of the requested
        // id.
        RemoveAsset();
    } else if (engine::Image* img = image()) {
        // An asset that is not a Sprite casts to null and leaves the image empty.
        img->SetSprite(std::dynamic_pointer_cast<engine::Sprite>(engine::AssetStore::Share(asset)));
        if (mNativeSize) img->SetNativeSize();
    } else if (engine::RawImage* raw = rawImage()) {
        raw->SetTexture(std::dynamic_pointer_cast<engine::Texture>(engine::AssetStore::Share(asset)));
        if (mNativeSize) raw->SetNativeSize();
    } else {
        Log::LogError("Can not find the 'Image' component on : " + ToString());
    }
    SafeFinishCallback();
}

void UIAssetSpecify::SafeFinishCallback() {
    HOTFIX_VOID(UIAssetSpecify, SafeFinishCallback, 0);
    // While a load is pending nothing is reported; OnLoadAssetForImage calls again once it lands.
    if (!mFinished) return;
    // Only callbacks of a receiver: a free function stored here is never called.
    const auto callables = finishCallback.callables();
    // The loop runs over its own list because a callback may bind this node again and replace
    // finishCallback.
    for (const auto& c : callables)
        if (c.target && c.IsCallable()) c.fn(AssetID(), mRequest, std::any(engine::Ref<engine::GameObject>(gameObject())));
}

// Takes an object that is inactive in the hierarchy through a short stay under the "Game" object
// with its own active flag on, then puts everything back. An object that is already active is left
// alone.
void UIAssetSpecify::LifeTimeManuControl() {
    HOTFIX_VOID(UIAssetSpecify, LifeTimeManuControl, 0);
    engine::GameObject* go = gameObject();
    engine::Transform* trans = transform();
    if (!go || !trans || go->activeInHierarchy()) return;
    if (!s_TempParent) {
        if (engine::GameObject* game = engine::GameObject::Find("Game")) s_TempParent = game->transform();
    }
    // The placement is read before the move, since both SetParent calls pass false and the detour
    // would otherwise lose the position and sibling order.
    const engine::Vector3 position = trans->position();
    const engine::Vector3 scale = trans->localScale();
    const engine::Quaternion rotation = trans->rotation();
    const bool active = go->activeSelf();
    engine::Transform* parentTrans = trans->parent();
    const int index = trans->GetSiblingIndex();
    if (!active) go->SetActive(true);
    trans->SetParent(s_TempParent.get(), false);
    // The object's own flag is restored before it returns to its parent. The sibling index can
    // only be set after that return, as it counts among the parent's children.
    go->SetActive(active);
    trans->SetParent(parentTrans, false);
    trans->SetSiblingIndex(index);
    trans->SetPosition(position);
    trans->SetLocalScale(scale);
    trans->SetRotation(rotation);
}

void UIAssetSpecify::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIAssetSpecify, RegisterComponent, 0);
    engine::ComponentFactory::Register<UIAssetSpecify>("UIAssetSpecify");
}

}  // namespace client
