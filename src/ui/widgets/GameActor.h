#pragma once
// Base of the widget items that are plain objects bound to one scene object, their root (list
// cells, cards, tab pages, loading views). The item keeps a GUID as its key for model delegates,
// finds its named descendants, fills texts, pictures and buttons under its root, registers
// pointer input, grays images one request at a time (each gray image gets its own copy of the
// shared gray material), plays its animator's states and shows, hides and ends its root.
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/AnimatorOperation.h"
#include "ui/framework/UIDialog.h"
#include "ui/input/EventTriggerListener.h"

namespace client {

class GameActor {
public:
    // The shared gray material.
    static constexpr int32_t GRAY_MATERIAL_ASSET_ID = 147;

    struct GrayStruct {
        engine::Ref<engine::Image> image;
        bool gray = false;  // true: make gray; false: restore
    };

    explicit GameActor(engine::GameObject* root);
    virtual ~GameActor();
    GameActor(const GameActor&) = delete;
    GameActor& operator=(const GameActor&) = delete;

    std::string GetGUID();
    engine::GameObject* GetParent();
    // Depth-first below node (node itself not tested), children from the last to the first, each
    // child's name compared before its subtree; inactive children included.
    static engine::Transform* FindChildTransform(engine::Transform* node, const std::string& name);

    // Sets the root's active flag (when the root exists), then OnSelfVisible.
    virtual void SetActive(bool isActive);
    virtual void OnSelfVisible(bool isActive);
    // Drops the queued gray requests and destroys the root at the end of the frame; the item has
    // no root afterwards.
    virtual void Destory();

    // ---- pointer input: each registration replaces the callback of its slot
    void RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onClick, bool isIgnoreDrag);
    // Removes the click component at the end of the frame.
    void UnRegisterButtonClick(engine::GameObject* obj);
    // Clears the click callback, then removes the component (now, or at the end of the frame).
    void UnRegisterButtonClick(engine::GameObject* obj, bool destroyImmediately);
    void RegisterLongPress(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onPress,
                           DelegateUtils::GameObjectDelegate onPressRelease);
    void UnRegisterLongPress(engine::GameObject* obj);
    void RegisterDrag(engine::GameObject* obj, EventTriggerListener::PointerDelegate onBeginDrag,
                      EventTriggerListener::PointerDelegate onDrag, EventTriggerListener::PointerDelegate onEndDrag,
                      EventTriggerListener::PointerDelegate onPointerUp);
    void UnRegisterDrag(engine::GameObject* obj);

    // ---- texts
    // The text, the localized label stopped from overwriting it, then the font when given.
    void SetItemText(engine::GameObject* obj, const std::string& text, std::shared_ptr<engine::Font> font = nullptr);
    void SetTextColor(engine::GameObject* obj, engine::Color color);
    // Gray keeps the label's first colour (GrayText) and shows the standard gray; not gray brings
    // that colour back.
    void SetTextGray(engine::GameObject* obj, bool gray);

    // ---- images and renderers
    void SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, bool isNativeSize);
    bool LoadAndSetImage(int32_t assetID, LoadAssetByIDCallBack callback, engine::GameObject* obj, bool nativesize);
    void ClearAutoLoadImage(engine::GameObject* obj);
    void SetImageAlpha(engine::GameObject* obj, float alpha);
    // Queued and applied in order, never two material loads at once.
    void SetGray(engine::Image* image, bool gray);
    static void SetMeshRenderSprite(engine::Renderer* renderer, const std::shared_ptr<engine::Sprite>& sprite);
    // The whole colour (all four channels) into the material property colorName.
    void SetRenderAlpha(engine::Renderer* renderer, const std::string& colorName, engine::Color color);
    // Does nothing beyond looking up "EffectRoot".
    void AddEffect(int32_t assetId);

    // ---- buttons
    void SetButtonEnable(bool isEnable, engine::Button* button, const std::vector<engine::Image*>* imageList);
    void SetButtonState(engine::GameObject* obj, UIDialog::SelectionState state);

    // ---- animation
    void ParserAnimator(engine::Animator* animator);
    // Always a new operation; bound to no animator (so it ends at once) after an error.
    std::shared_ptr<AnimatorOperation> PlayAnimation(const std::string& stateName);

    // The T of the first object named `name`, the root and inactive objects included, in
    // depth-first order; none when that object has no T or no object has the name.
    template <class T>
    T* GetComponent(const std::string& name) {
        HOTFIX_FN(GameActor, GetComponent, 0, name);
        if (!parent) return nullptr;
        engine::GameObject* found = nullptr;
        parent->VisitDepthFirst([&](engine::GameObject* go) {
            if (!go->IsAlive() || go->name() != name) return false;
            found = go;
            return true;
        });
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* AddComponentIfNotExist(engine::GameObject* go) {
        HOTFIX_FN(GameActor, AddComponentIfNotExist, 0, go);
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

    // Queued gray requests and whether one is being applied (for tests and diagnostics).
    size_t GrayQueueCount();
    bool IsSettingGray();

protected:
    engine::Ref<engine::GameObject> parent;  // the item's own root, despite the name
    std::optional<std::map<std::string, std::shared_ptr<engine::AnimationClip>>> mDicAnimation;
    engine::Ref<engine::Animator> mAnimator;
    std::string mGUID;
    std::queue<GrayStruct> grayStructQueue;
    bool isSetGray = false;

private:
    void CheckGrayQueue();
    void OnGrayMaterialLoaded(std::shared_ptr<AssetBundleLoadAssetOperation> operation, const GrayStruct& request);
    // Read by the gray completions, which may come after the item is gone.
    std::shared_ptr<GameActor*> mSelf;
};

// The object named name anywhere below root, found as FindChildTransform finds it; null when
// there is no root or no such object.
inline engine::GameObject* FindChildObject(engine::GameObject* root, const std::string& name) {
    engine::Transform* t = root ? GameActor::FindChildTransform(root->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace client
