/*
 * Wraps a root game object with helpers for input, texts, images, buttons and animation, most of
 * which check their target and log or return when it is gone. Greying an image is the part that
 * spans time: SetGray queues a request, CheckGrayQueue loads the grey material for one request at
 * a time, and OnGrayMaterialLoaded applies it and resumes the queue. The isSetGray flag marks a
 * load under way. For animation, ParserAnimator must run before PlayAnimation, which uses the clip
 * table it fills.
 */
#include "ui/widgets/GameActor.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Guid.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/GrayText.h"
#include "ui/widgets/TextLocalize.h"

namespace client {

namespace {
const std::string kDragNoObject = "RegisterEndDragEvent:  obj is Null";
const std::string kUnclickNoObject = "UnRegisterButtonClick:  obj is Null";
}  // namespace

// mSelf is a small shared cell holding this object's address. Load callbacks keep a weak reference
// to the cell and not to the actor, so they do not prolong its life.
GameActor::GameActor(engine::GameObject* root)
    : parent(root), mGUID(engine::Guid::NewGuid()), mSelf(std::make_shared<GameActor*>(this)) {
    HOTFIX_CTOR(GameActor, 0, root);
}

// Emptied before the members go, so a callback that has already locked the cell reads null instead
// of a dying actor.
GameActor::~GameActor() { *mSelf = nullptr; }

std::string GameActor::GetGUID() {
    HOTFIX_FN(GameActor, GetGUID, 0);
    return mGUID;
}

engine::GameObject* GameActor::GetParent() {
    HOTFIX_FN(GameActor, GetParent, 0);
    return parent.get();
}

// Searches depth first from the last child to the first, testing a child before its descendants
// but not the node itself. With duplicate names the order matters: given children X and B, where B
// also contains an X, the one inside B is returned.
engine::Transform* GameActor::FindChildTransform(engine::Transform* node, const std::string& name) {
    HOTFIX_STATIC_FN(GameActor, FindChildTransform, 0, node, name);
    if (!engine::IsAlive(node)) return nullptr;
    const auto& children = node->children();
    for (size_t i = children.size(); i-- > 0;) {
        engine::Transform* child = children[i];
        if (!child->IsAlive()) continue;
        if (child->name() == name) return child;
        if (engine::Transform* found = FindChildTransform(child, name)) return found;
    }
    return nullptr;
}

void GameActor::SetActive(bool isActive) {
    HOTFIX_VOID(GameActor, SetActive, 0, isActive);
    if (parent) parent->SetActive(isActive);
    // Called even when the root object is already gone.
    OnSelfVisible(isActive);
}

void GameActor::OnSelfVisible(bool isActive) { HOTFIX_VOID(GameActor, OnSelfVisible, 0, isActive); }

void GameActor::Destory() {
    HOTFIX_VOID(GameActor, Destory, 0);
    // Drops the waiting grey requests, but a load already under way is not cancelled. Its
    // completion still arrives to release the material and clear isSetGray.
    grayStructQueue = {};
    if (parent) engine::Destroy(parent.get());
    parent.reset();
}

// ---- pointer input

void GameActor::RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onClick, bool isIgnoreDrag) {
    HOTFIX_VOID(GameActor, RegisterButtonClick, 0, obj, onClick, isIgnoreDrag);
    if (!engine::IsAlive(obj)) {
        Log::LogError("RegisterButtonClick:  obj is Null");
        return;
    }
    EventTriggerClick::Register(obj, std::move(onClick), isIgnoreDrag);
}

void GameActor::UnRegisterButtonClick(engine::GameObject* obj) {
    HOTFIX_VOID(GameActor, UnRegisterButtonClick, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kUnclickNoObject);
        return;
    }
    if (EventTriggerClick* click = obj->GetComponent<EventTriggerClick>()) engine::Destroy(click);
}

void GameActor::UnRegisterButtonClick(engine::GameObject* obj, bool destroyImmediately) {
    HOTFIX_VOID(GameActor, UnRegisterButtonClick, 1, obj, destroyImmediately);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kUnclickNoObject);
        return;
    }
    EventTriggerClick* click = obj->GetComponent<EventTriggerClick>();
    if (!click) return;
    // Cleared first so that no click reaches the handler if the component lives on until a
    // deferred destroy takes effect.
    click->onClick = nullptr;
    if (destroyImmediately)
        engine::DestroyImmediate(click);
    else
        engine::Destroy(click);
}

void GameActor::RegisterLongPress(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onPress,
                                  DelegateUtils::GameObjectDelegate onPressRelease) {
    HOTFIX_VOID(GameActor, RegisterLongPress, 0, obj, onPress, onPressRelease);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kDragNoObject);
        return;
    }
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
    // Each event has a single slot, so a second registration on the same object replaces the
    // first. Passing an empty delegate clears its slot.
    listener->onPress = std::move(onPress);
    listener->onPressRelease = std::move(onPressRelease);
}

void GameActor::UnRegisterLongPress(engine::GameObject* obj) {
    HOTFIX_VOID(GameActor, UnRegisterLongPress, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kUnclickNoObject);
        return;
    }
    // The listener component stays on the object and just the two press slots are emptied, leaving
    // drag handlers in place.
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
    listener->onPress = nullptr;
    listener->onPressRelease = nullptr;
}

void GameActor::RegisterDrag(engine::GameObject* obj, EventTriggerListener::PointerDelegate onBeginDrag,
                             EventTriggerListener::PointerDelegate onDrag, EventTriggerListener::PointerDelegate onEndDrag,
                             EventTriggerListener::PointerDelegate onPointerUp) {
    HOTFIX_VOID(GameActor, RegisterDrag, 0, obj, onBeginDrag, onDrag, onEndDrag, onPointerUp);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kDragNoObject);
        return;
    }
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
    listener->onBeginDrag = std::move(onBeginDrag);
    listener->onDrag = std::move(onDrag);
    listener->onEndDrag = std::move(onEndDrag);
    // PressTrigger fills the same kind of slot in its Awake, and assigning here replaces whatever
    // the listener's onUp held.
    listener->onUp = std::move(onPointerUp);
}

void GameActor::UnRegisterDrag(engine::GameObject* obj) {
    HOTFIX_VOID(GameActor, UnRegisterDrag, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kDragNoObject);
        return;
    }
    // Clears the four slots RegisterDrag sets, including onUp; long-press handlers on the listener
    // are not touched.
    EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(obj);
    listener->onBeginDrag = nullptr;
    listener->onDrag = nullptr;
    listener->onEndDrag = nullptr;
    listener->onUp = nullptr;
}

// ---- texts

void GameActor::SetItemText(engine::GameObject* obj, const std::string& text, std::shared_ptr<engine::Font> font) {
    HOTFIX_VOID(GameActor, SetItemText, 0, obj, text, font);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetItemText param obj is NULL!!!");
        return;
    }
    engine::Text* label = obj->GetComponent<engine::Text>();
    if (label)
        label->SetText(text);
    else
        Log::LogError("Get text component failed on gameobject:" + obj->name());
    // Happens whether or not a Text was found, unlike the font change, which needs both a label
    // and a font. A null font keeps the present one.
    if (TextLocalize* localize = obj->GetComponent<TextLocalize>()) localize->isUseDefaultValue = false;
    if (font && label) label->SetFont(std::move(font));
}

void GameActor::SetTextColor(engine::GameObject* obj, engine::Color color) {
    HOTFIX_VOID(GameActor, SetTextColor, 0, obj, color);
    if (!engine::IsAlive(obj)) {
        Log::LogError("pass paramer is NULL!!");
        return;
    }
    engine::Text* label = obj->GetComponent<engine::Text>();
    if (!label) {
        Log::LogError("Imag is not find in the paramer!!!");
        return;
    }
    label->SetColor(color);
}

void GameActor::SetTextGray(engine::GameObject* obj, bool gray) {
    HOTFIX_VOID(GameActor, SetTextGray, 0, obj, gray);
    engine::Text* label = engine::IsAlive(obj) ? obj->GetComponent<engine::Text>() : nullptr;
    if (!label) {
        Log::LogWarning("----------text is null-----------");
        return;
    }
    if (gray) {
        GrayText* keep = Global::AddComponentIfNotExist<GrayText>(obj);
        // Saved just while no colour is stored yet. On a second grey call the label is already at
        // 0.5, and saving that would lose the original.
        if (keep && !keep->isSetted) keep->SetNormalColor(label->color());
        label->SetColor({0.5f, 0.5f, 0.5f, 1});
    } else if (GrayText* keep = obj->GetComponent<GrayText>()) {
        // A label that was not greyed through this method has no GrayText, so ungreying it leaves
        // its colour alone.
        label->SetColor(keep->colorNormal);
    }
}

// ---- images and renderers

void GameActor::SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, bool isNativeSize) {
    HOTFIX_VOID(GameActor, SetImageSprite, 0, image, sprite, isNativeSize);
    // A null sprite keeps the current picture and does not clear it.
    if (!engine::IsAlive(image) || !sprite) return;
    image->SetSprite(std::move(sprite));
    // Comes after the sprite change, because the native size is that of the sprite shown.
    if (isNativeSize) image->SetNativeSize();
}

bool GameActor::LoadAndSetImage(int32_t assetID, LoadAssetByIDCallBack callback, engine::GameObject* obj, bool nativesize) {
    HOTFIX_FN(GameActor, LoadAndSetImage, 0, assetID, callback, obj, nativesize);
    UIAssetSpecify::LoadAndSetSprite(obj, assetID, nativesize, std::move(callback));
    // Returned without waiting for the load, so it says nothing about success; the callback is the
    // place to learn the outcome.
    return true;
}

void GameActor::ClearAutoLoadImage(engine::GameObject* obj) {
    HOTFIX_VOID(GameActor, ClearAutoLoadImage, 0, obj);
    if (!engine::IsAlive(obj)) return;
    if (UIAssetSpecify* spec = obj->GetComponent<UIAssetSpecify>()) spec->RemoveAsset();
}

void GameActor::SetImageAlpha(engine::GameObject* obj, float alpha) {
    HOTFIX_VOID(GameActor, SetImageAlpha, 0, obj, alpha);
    engine::Image* image = engine::IsAlive(obj) ? obj->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

void GameActor::SetGray(engine::Image* image, bool gray) {
    HOTFIX_VOID(GameActor, SetGray, 0, image, gray);
    if (!engine::IsAlive(image)) {
        Log::LogWarning("----------image is null-----------");
        return;
    }
    // The request keeps a Ref, so an image destroyed while waiting is noticed later. Restores
    // queue up too, which keeps the order: grey then restore during a load first applies the grey
    // material, then removes it, and the image ends up normal.
    grayStructQueue.push(GrayStruct{engine::Ref<engine::Image>(image), gray});
    CheckGrayQueue();
}

void GameActor::CheckGrayQueue() {
    HOTFIX_VOID(GameActor, CheckGrayQueue, 0);
    // Restores need no load and are handled in a row; the first grey request starts a load and
    // ends the loop.
    while (!isSetGray && !grayStructQueue.empty()) {
        GrayStruct request = grayStructQueue.front();
        grayStructQueue.pop();
        // Set before the load is requested, since a completion delivered within that call clears
        // it again.
        isSetGray = true;
        if (!request.gray) {
            if (engine::Image* image = request.image.get()) image->SetMaterial(nullptr);
            isSetGray = false;
            continue;
        }
        // The completion may come after this item is gone: it then only drops the load.
        std::weak_ptr<GameActor*> self = mSelf;
        ResourceManager::GetInstance()->LoadAssetAsync(
            GRAY_MATERIAL_ASSET_ID,
            LoadAssetByIDCallBack([self](int32_t, std::shared_ptr<AssetBundleLoadAssetOperation> operation, std::any param) {
                const auto* pending = std::any_cast<GrayStruct>(&param);
                std::shared_ptr<GameActor*> alive = self.lock();
                // The lock fails once the actor is gone, and the inner pointer covers a
                // destruction while the cell is still held. If either fails, or the parameter has
                // another type, the load's reference is given back here.
                if (alive && *alive && pending)
                    (*alive)->OnGrayMaterialLoaded(std::move(operation), *pending);
                else
                    ResourceManager::GetInstance()->UnloadAssetByID(GRAY_MATERIAL_ASSET_ID);
            }),
            std::any(request), std::nullopt);
        // The completion restarts the queue, so going on here would have two loads running at
        // once.
        return;
    }
}

void GameActor::OnGrayMaterialLoaded(std::shared_ptr<AssetBundleLoadAssetOperation> operation, const GrayStruct& request) {
    HOTFIX_VOID(GameActor, OnGrayMaterialLoaded, 0, operation, request);
    engine::Object* asset = operation ? operation->GetAsset() : nullptr;
    // The image's own copy: it goes with the image, or when the image is restored.
    std::shared_ptr<engine::Material> copy;
    // Copied before the release below, while the loaded asset is still held. The copy is skipped
    // when the asset is not a material or the image has gone.
    if (const auto* material = dynamic_cast<const engine::Material*>(asset); material && request.image)
        copy = engine::Material::Create(*material);
    // Every completion gives back the reference its load took, also for an image that went
    // meanwhile or a load that failed; an id that took none ignores the release.
    ResourceManager::GetInstance()->UnloadAssetByID(GRAY_MATERIAL_ASSET_ID);
    if (copy && request.image) request.image->SetMaterial(copy);
    // Reset after failed loads as well, so one failure does not block the queue. It must precede
    // CheckGrayQueue, whose loop does not start while the flag is set.
    isSetGray = false;
    CheckGrayQueue();
}

void GameActor::SetMeshRenderSprite(engine::Renderer* renderer, const std::shared_ptr<engine::Sprite>& sprite) {
    HOTFIX_STATIC_VOID(GameActor, SetMeshRenderSprite, 0, renderer, sprite);
    if (!engine::IsAlive(renderer) || !sprite) return;
    // Passes on the sprite's whole texture; the sprite's own area within that texture is not
    // applied.
    if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetMainTexture(sprite->texture());
}

// Writes the full colour to the named property, not just its alpha.
void GameActor::SetRenderAlpha(engine::Renderer* renderer, const std::string& colorName, engine::Color color) {
    HOTFIX_VOID(GameActor, SetRenderAlpha, 0, renderer, colorName, color);
    if (!engine::IsAlive(renderer)) return;
    if (std::shared_ptr<engine::Material> material = renderer->material()) material->SetColor(colorName, color);
}

void GameActor::AddEffect(int32_t assetId) {
    HOTFIX_VOID(GameActor, AddEffect, 0, assetId);
    GetComponent<engine::Transform>("EffectRoot");
}

// ---- buttons

void GameActor::SetButtonEnable(bool isEnable, engine::Button* button, const std::vector<engine::Image*>* imageList) {
    HOTFIX_VOID(GameActor, SetButtonEnable, 0, isEnable, button, imageList);
    if (engine::IsAlive(button)) button->SetInteractable(isEnable);
    if (!imageList) return;
    // Each image goes through the grey queue, so the button may change state before its images do.
    // A null button does not stop the images from changing.
    for (engine::Image* image : *imageList) SetGray(image, !isEnable);
}

void GameActor::SetButtonState(engine::GameObject* obj, UIDialog::SelectionState state) {
    HOTFIX_VOID(GameActor, SetButtonState, 0, obj, state);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Button Object is NULL!!!");
        return;
    }
    engine::Button* button = obj->GetComponent<engine::Button>();
    if (!button) {
        Log::LogError("Can not Find Button Component in the object!!!");
        return;
    }
    // Every state other than Normal makes the button non-interactable.
    if (state == UIDialog::SelectionState::Normal)
        button->SetInteractable(true);
    else if (button->interactable())
        button->SetInteractable(false);
}

// ---- animation

void GameActor::ParserAnimator(engine::Animator* animator) {
    HOTFIX_VOID(GameActor, ParserAnimator, 0, animator);
    mAnimator = animator;
    // Starts an empty table before the controller is checked, so after a failed parse
    // PlayAnimation rejects all names and does not use clips from an earlier animator.
    mDicAnimation.emplace();
    const auto& controller = engine::IsAlive(animator) ? animator->runtimeAnimatorController() : nullptr;
    if (!controller) {
        Log::log("------mAnimator.runtimeAnimatorController is null--------");
        return;
    }
    for (const auto& clip : controller->animationClips())
        if (clip) (*mDicAnimation)[clip->name()] = clip;
}

// The returned operation is not null even on failure; then it simply has no animator or name set
// by this method.
std::shared_ptr<AnimatorOperation> GameActor::PlayAnimation(const std::string& stateName) {
    HOTFIX_FN(GameActor, PlayAnimation, 0, stateName);
    auto operation = std::make_shared<AnimatorOperation>();
    if (stateName.empty()) {
        Log::LogError("Animation's name should not be null");
        return operation;
    }
    engine::Animator* animator = mAnimator.get();
    if (!animator) {
        Log::LogError(" does not have animator.");
        return operation;
    }
    // The table is keyed by clip name, yet Play receives the same string as a state name, so a
    // state must share its clip's name to be played through here.
    if (!mDicAnimation || !mDicAnimation->count(stateName)) {
        Log::LogError(" does not have animation " + stateName);
        return operation;
    }
    operation->mAnimator = animator;
    operation->mName = stateName;
    // Rebinding first clears what the previous animation left behind, and the state then plays
    // from time 0.
    animator->Rebind();
    animator->Play(stateName, -1, 0);
    return operation;
}

// Does not count the request being loaded, which has left the queue: three grey requests in a row
// give 2 here, with IsSettingGray true, until the first load completes.
size_t GameActor::GrayQueueCount() {
    HOTFIX_FN(GameActor, GrayQueueCount, 0);
    return grayStructQueue.size();
}

bool GameActor::IsSettingGray() {
    HOTFIX_FN(GameActor, IsSettingGray, 0);
    return isSetGray;
}

}  // namespace client
