/*
 * Draws a character model with its own camera into a render texture shown by a RawImage, and
 * reuses these render objects through a static cache. Create hands out a cached or new one,
 * SetRenderGameObject gives it an image and a texture, and SetAssetID loads the model, places it
 * from its template row and invokes the finish callback. ReturnToPool undoes this and puts the
 * object back into s_Cached. Live2DRenderSpecify is a child node that ties one render to a panel
 * and returns it when the node is destroyed.
 */
#include "features/charactermodel/Live2DRender.h"

#include <algorithm>
#include <cmath>

#include "config/TemplateManager.h"
#include "config/tables/rows/PresentationTables.h"
#include "core/DontDestroyComponent.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/AccompanyEventType.h"
#include "ui/widgets/RenderTexturePool.h"

namespace client {

namespace {

// Halves go to the even neighbour.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

Live2DRender::Live2DRender() { HOTFIX_CTOR(Live2DRender, 0); }

// The cache holds raw pointers, so a render that goes away must take itself out, or Create could
// hand out a dangling one.
Live2DRender::~Live2DRender() {
    auto it = std::find(s_Cached.begin(), s_Cached.end(), this);
    if (it != s_Cached.end()) s_Cached.erase(it);
}

int Live2DRender::RenderTextureCount() {
    HOTFIX_STATIC_FN(Live2DRender, RenderTextureCount, 0);
    return s_RenderTextureCount;
}

int Live2DRender::CachedCount() {
    HOTFIX_STATIC_FN(Live2DRender, CachedCount, 0);
    return static_cast<int>(s_Cached.size());
}

void Live2DRender::ResetPool() {
    HOTFIX_STATIC_VOID(Live2DRender, ResetPool, 0);
    // Forgets the cached renders without destroying their objects; numbering then starts again at
    // 0.
    s_Cached.clear();
    s_RenderTextureCount = 0;
}

Live2DRender* Live2DRender::Create() {
    HOTFIX_STATIC_FN(Live2DRender, Create, 0);
    // The count rises in Awake and does not fall when a render is returned, so it tells how many
    // were made, not how many are in use. Above 6 this logs, but a render is still handed out.
    if (s_RenderTextureCount > 6)
        engine::Debug::LogError("ERROR : Live2DRender is too much. Please check  the code!!!!!!!!");
    if (s_Cached.empty()) {
        engine::GameObject* go = engine::GameObject::Create("Live2DRender");
        return go->AddComponent<Live2DRender>();
    }
    // Oldest first: Remove adds at the back. Remove also switched the object off, so it is
    // switched on again here.
    Live2DRender* lr = s_Cached.front();
    s_Cached.pop_front();
    lr->gameObject()->SetActive(true);
    return lr;
}

void Live2DRender::Remove(Live2DRender* lr) {
    HOTFIX_STATIC_VOID(Live2DRender, Remove, 0, lr);
    // Queuing a render twice would let Create give it to two holders, so one already in the cache
    // is ignored.
    if (!lr || std::find(s_Cached.begin(), s_Cached.end(), lr) != s_Cached.end()) return;
    s_Cached.push_back(lr);
    lr->gameObject()->SetActive(false);
}

void Live2DRender::Awake() {
    HOTFIX_VOID(Live2DRender, Awake, 0);
    // Takes the count before raising it, so the first render is number 0.
    mIndex = s_RenderTextureCount++;
    const std::string index = std::to_string(mIndex);
    engine::GameObject* go = gameObject();
    go->SetName("Live2DRender_" + index);
    // Renders stand 1000 units apart, number 2 at x 2000, because their cameras all draw the same
    // layer and would otherwise see each other's models.
    transform()->SetPosition({static_cast<float>(mIndex) * 1000, -10000, 0});

    engine::GameObject* camGo = engine::GameObject::Create("Camera_" + index);
    camGo->transform()->SetParent(transform(), false);
    camGo->transform()->SetLocalPosition({0, 0, 0});
    camGo->transform()->SetLocalRotation(engine::Quaternion::identity());
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Cleared to transparent black, without anti-aliasing (the headless camera has no rendering
    // paths: vertex-lit is left out).
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0, 0, 0, 0});
    cam->SetAllowMSAA(false);
    cam->SetCullingMask(1 << Live2DComponent::LIVE2D_LAYER);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(DEFAULT_ORTHOGRAPHIC_SIZE);
    // The camera and the model both sit at local z 0, so the near plane has to lie behind the
    // camera for the model to be within the clip range.
    cam->SetNearClipPlane(-5);
    cam->SetFarClipPlane(5);
    cam->SetRect({0, 0, 1, 1});
    cam->SetDepth(-5);
    mCamera = engine::Ref<engine::Camera>(cam);

    // Stays off until SetRenderTexturePoperties has given the camera a texture.
    go->SetActive(false);
    Global::AddComponentIfNotExist<DontDestroyComponent>(go);
}

void Live2DRender::OnDestroy() {
    HOTFIX_VOID(Live2DRender, OnDestroy, 0);
    ReturnToPool();
    // ReturnToPool has just queued this object through Remove, so it has to leave the cache again
    // before it is gone.
    auto it = std::find(s_Cached.begin(), s_Cached.end(), this);
    if (it != s_Cached.end()) s_Cached.erase(it);
}

// Ties a render to the panel and starts loading the heroine's full or talk model. The finish
// callback is built up in order: placement or the bangs part, then make-up if asked for, then the
// caller's own callback, which can thus count on the rest. The render is returned at once,
// possibly before its model has arrived; a null panel gives null.
Live2DRender* Live2DRender::LoadGirlLive2D(engine::GameObject* GObj, bool isTalk, OnLive2DRenderReady callback,
                                           bool isMakeUp, std::any param, E_LIVE2D live2dType) {
    HOTFIX_STATIC_FN(Live2DRender, LoadGirlLive2D, 0, GObj, isTalk, callback, isMakeUp, param, live2dType);
    Live2DRender* lr = Live2DRenderSpecify::CreateAttachParent(GObj);
    if (!lr) return nullptr;
    lr->SetRenderGameObject(GObj);
    lr->mParam = param;

    const bool accompany = [&] {
        // The pointer form of any_cast gives null for an empty param or another type, where the
        // value form would throw.
        const auto* type = std::any_cast<AccompanyEventType>(&param);
        return type && *type == AccompanyEventType::DataEvent;
    }();
    OnLive2DRenderReady chain = OnLive2DRenderReady([isTalk, live2dType](Live2DRender* r) {
        // The finish callback is also invoked when a load brought no model, so the component has
        // to be checked.
        if (!r || !r->Live2DComp()) return;
        if (isTalk) r->SetGirlLive2DParam(live2dType);
        else if (r->Live2DComp()->partsCtrl()) r->Live2DComp()->partsCtrl()->SetMutexPartsVisiable("PARTS_01_BANGS_001");
    });
    if (isMakeUp)
        chain += OnLive2DRenderReady([accompany](Live2DRender* r) {
            if (r && r->Live2DComp()) r->LoadMakeUp(accompany ? LoadMakeUpType::Accompany : LoadMakeUpType::Default);
        });
    chain += callback;
    // If this render already holds the same finished asset, the chain runs inside this call.
    lr->SetAssetID(isTalk ? Live2DComponent::HEROINE_TALK_ASSET_ID : Live2DComponent::HEROINE_ASSET_ID, chain, param);
    return lr;
}

void Live2DRender::SetRenderGameObject(engine::GameObject* obj) {
    HOTFIX_VOID(Live2DRender, SetRenderGameObject, 0, obj);
    if (!obj) {
        engine::Debug::LogError("== SetRenderGameObject error, obj is null!");
        return;
    }
    mRtTargetObj = engine::Ref<engine::GameObject>(obj);
    auto* image = Global::AddComponentIfNotExist<engine::RawImage>(obj);
    // An object without a RectTransform gives no size, so the present texture, if there is one, is
    // kept.
    if (engine::RectTransform* rect = obj->rectTransform()) {
        const engine::Rect r = rect->rect();
        SetRenderTextureSize(RoundToInt(r.width), RoundToInt(r.height));
    }
    // Needed even when the size is unchanged, since CreateRenderTexture then returns without
    // touching the camera.
    if (mCamera) mCamera->SetTargetTexture(mRenderTex);
    if (image) image->SetTexture(mRenderTex);
}

void Live2DRender::SetRenderTextureSize(int width, int height) {
    HOTFIX_VOID(Live2DRender, SetRenderTextureSize, 0, width, height);
    // One side below the minimum sets both to it, so a wide but very low request becomes a small
    // square.
    if (width < MIN_RENDER_TEXTURE_SIZE || height < MIN_RENDER_TEXTURE_SIZE) {
        engine::Debug::LogWarning("Live2DRender : set texture size too small.");
        width = height = MIN_RENDER_TEXTURE_SIZE;
    }
    mTexWidth = width;
    mTexHeight = height;
    CreateRenderTexture();
}

void Live2DRender::SetRenderTextureSize(engine::Vector2 size) {
    HOTFIX_VOID(Live2DRender, SetRenderTextureSize, 1, size);
    // With halves going to the even neighbour, 100.5 becomes 100 and 101.5 becomes 102.
    SetRenderTextureSize(RoundToInt(size.x), RoundToInt(size.y));
}

void Live2DRender::CreateRenderTexture() {
    HOTFIX_VOID(Live2DRender, CreateRenderTexture, 0);
    // The same size keeps the texture, so repeated calls do not ask the pool again.
    if (mRenderTex && mRenderTex->width() == mTexWidth && mRenderTex->height() == mTexHeight) return;
    // The former texture is not handed back here: it is still the camera's target, where
    // SetRenderTexturePoperties finds it.
    mRenderTex = RenderTexturePool::GetInstance()->GetRenderTexture(mTexWidth, mTexHeight);
    SetRenderTexturePoperties();
}

void Live2DRender::SetRenderTexturePoperties() {
    HOTFIX_VOID(Live2DRender, SetRenderTexturePoperties, 0);
    if (mRenderTex) mRenderTex->SetName("Live2D_RT_" + std::to_string(mIndex));
    if (mCamera) {
        std::shared_ptr<engine::RenderTexture> old = mCamera->targetTexture();
        // A different former target goes to UncatchTexture before it is overwritten; setting the
        // same texture again must not give it away while it is in use.
        if (old && old != mRenderTex) {
            engine::Debug::LogError("Live2D render target texture is not null.");
            RenderTexturePool::GetInstance()->UncatchTexture(old);
        }
        mCamera->SetTargetTexture(mRenderTex);
    }
    // Ends the inactive state that Awake left the object in, now that there is a texture to draw
    // into.
    gameObject()->SetActive(true);
}

void Live2DRender::SetRenderTextureDirect(std::shared_ptr<engine::RenderTexture> rt) {
    HOTFIX_VOID(Live2DRender, SetRenderTextureDirect, 0, rt);
    if (!rt) {
        engine::Debug::LogError("SetRenderTextureDirect rt is null.");
        return;
    }
    // The size is taken from the texture, so a later SetRenderTextureSize with the same numbers
    // keeps it.
    mTexWidth = rt->width();
    mTexHeight = rt->height();
    // From here on it is treated like a pooled one: ReturnToPool passes it to UncatchTexture
    // unless recatchRenderTexture takes it out first.
    mRenderTex = std::move(rt);
    SetRenderTexturePoperties();
}

std::shared_ptr<engine::RenderTexture> Live2DRender::recatchRenderTexture() {
    HOTFIX_FN(Live2DRender, recatchRenderTexture, 0);
    // The camera lets go and the member is emptied, so the caller takes the texture over and
    // ReturnToPool no longer hands it back.
    if (mCamera) mCamera->SetTargetTexture(nullptr);
    return std::exchange(mRenderTex, nullptr);
}

std::shared_ptr<engine::RenderTexture> Live2DRender::targetTexture() const {
    HOTFIX_FN(Live2DRender, get_targetTexture, 0);
    return mCamera ? mCamera->targetTexture() : nullptr;
}

engine::Camera* Live2DRender::GetCamera() const {
    HOTFIX_FN(Live2DRender, GetCamera, 0);
    return mCamera.get();
}

engine::Camera* Live2DRender::renderCamera() const {
    HOTFIX_FN(Live2DRender, get_renderCamera, 0);
    return mCamera.get();
}

void Live2DRender::SetCameraOrthorSize(float size) {
    HOTFIX_VOID(Live2DRender, SetCameraOrthorSize, 0, size);
    if (mCamera) mCamera->SetOrthographicSize(size);
}

float Live2DRender::GetCameraOrthorSize() const {
    HOTFIX_FN(Live2DRender, GetCameraOrthorSize, 0);
    return mCamera ? mCamera->orthographicSize() : DEFAULT_ORTHOGRAPHIC_SIZE;
}

void Live2DRender::SetCameraPosition(engine::Vector3 position) {
    HOTFIX_VOID(Live2DRender, SetCameraPosition, 0, position);
    if (mCamera) mCamera->transform()->SetLocalPosition(position);
}

engine::Vector3 Live2DRender::GetCameraPosition() const {
    HOTFIX_FN(Live2DRender, GetCameraPosition, 0);
    return mCamera ? mCamera->transform()->localPosition() : engine::Vector3{0, 0, 0};
}

void Live2DRender::SetAssetIDValue(uint32_t value) {
    HOTFIX_VOID(Live2DRender, SetAssetIDValue, 0, value);
    if (value == mAssetID) return;
    // Id 0 means no asset, so there is nothing to unload. The instance check matters because this
    // also runs from OnDestroy, when the manager may already be gone.
    if (mAssetID != 0 && ResourceManager::HasInstance())
        ResourceManager::GetInstance()->UnloadAssetByID(static_cast<int32_t>(mAssetID));
    mAssetID = value;
}

// A new id starts a load and the old model stays until the answer comes. Id 0 finishes at once and
// removes the model. The same id, already finished, invokes the new callback right away; the same
// id still loading only swaps the callback, which the pending answer will then invoke.
void Live2DRender::SetAssetID(uint32_t assetID, OnLive2DRenderReady cb, std::any param) {
    HOTFIX_VOID(Live2DRender, SetAssetID, 0, assetID, cb, param);
    mFinishCallback = std::move(cb);
    mParam = std::move(param);
    if (assetID == 0) mFinished = true;
    if (assetID != mAssetID) {
        // The id must be stored before the load starts, because LoadAssetByIDCallBack compares the
        // answer with it.
        SetAssetIDValue(assetID);
        mFinished = false;
        if (assetID == 0) {
            mFinished = true;
            // Runs ahead of RemoveModel, so the callback can still reach the old model.
            Global::SafelyInvoke(mFinishCallback, this);
            RemoveModel();
            return;
        }
        ResourceManager::GetInstance()->LoadAssetAsync(
            static_cast<int32_t>(assetID),
            LoadAssetByIDCallBack::Bind(this, [this](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op,
                                                     std::any p) { LoadAssetByIDCallBack(id, std::move(op), std::move(p)); }),
            std::any(), std::nullopt);
        return;
    }
    if (mFinished) Global::SafelyInvoke(mFinishCallback, this);
}

void Live2DRender::LoadAssetByIDCallBack(int32_t bundleID, std::shared_ptr<AssetBundleLoadAssetOperation> op,
                                         std::any param) {
    HOTFIX_VOID(Live2DRender, LoadAssetByIDCallBack, 0, bundleID, op, param);
    // An answer places a model only if it is for the id now wanted: if 7 was requested and then 9,
    // the answer for 7 places nothing.
    if (static_cast<uint32_t>(bundleID) == mAssetID) {
        RemoveModel();
        engine::Object* asset = op ? op->GetAsset() : nullptr;
        mFinished = true;
        // The cast gives null for a failed load or an asset of another kind; the callback at the
        // end then runs without a model.
        if (auto* tmpl = dynamic_cast<engine::GameObject*>(asset)) {
            // The copy wakes only once its asset id is set, so that its controls read the right rows.
            engine::GameObject* staging = engine::GameObject::Create("Live2DRender_staging");
            staging->SetActive(false);
            engine::GameObject* go = engine::Instantiate(tmpl, staging->transform(), false);
            go->SetName(std::to_string(bundleID));
            auto* comp = go->GetComponent<Live2DComponent>();
            if (!comp) {
                // A broken asset: nothing is placed.
                engine::Debug::LogError("wrong LIVE2D asset, null Live2DComponent");
                // The copy is a child of the staging object and goes with it.
                engine::DestroyImmediate(staging);
                Global::SafelyInvoke(mFinishCallback, this);
                return;
            }
            comp->Live2DAssetID = mAssetID;
            // The copy has to move out before the staging object is destroyed, or it would be
            // destroyed too.
            go->transform()->SetParent(transform(), false);
            engine::DestroyImmediate(staging);
            mLive2dComponent = engine::Ref<Live2DComponent>(comp);
            Live2DAssetGo = engine::Ref<engine::GameObject>(go);
            // Placement comes before the callback, so that a callback calling SetGirlLive2DParam
            // can override it.
            RefreshLive2DParam();
            Global::SafelyInvoke(mFinishCallback, this);
            return;
        }
    } else if (mAssetID == 0) {
        RemoveModel();
    }
    Global::SafelyInvoke(mFinishCallback, this);
}

void Live2DRender::SetAssetDirect(const std::string& resoucePath) {
    HOTFIX_VOID(Live2DRender, SetAssetDirect, 0, resoucePath);
    auto* tmpl = dynamic_cast<engine::GameObject*>(ResourceManager::GetInstance()->LoadAssetImm(resoucePath));
    // Checked before anything is released, so a failed load leaves the current model standing.
    if (!tmpl) {
        engine::Debug::LogError("InitLive2D error, cannot load live2d res!");
        return;
    }
    // A model loaded by path has no asset id. RefreshLive2DParam then looks up the row for id 0
    // and, if there is none, uses scale 5 at the origin.
    SetAssetIDValue(0);
    RemoveModel();
    engine::GameObject* go = engine::Instantiate(tmpl, transform(), false);
    go->SetName(resoucePath);
    mLive2dComponent = engine::Ref<Live2DComponent>(go->GetComponent<Live2DComponent>());
    SetLive2dParam(E_LIVE2D::WHOLE);
}

// Needs a model component, which both callers check for. It replaces the whole local placement,
// and a null row is kept as "no config".
void Live2DRender::Place(tvrtemplate::LIVE2D* row, float s, float x, float y) {
    HOTFIX_VOID(Live2DRender, Place, 0, row, s, x, y);
    engine::Transform* t = mLive2dComponent->transform();
    t->SetLocalScale({s, s, s});
    t->SetLocalPosition({x, y, 0});
    t->SetLocalRotation(engine::Quaternion::identity());
    mLive2dConfig = row;
}

void Live2DRender::RefreshLive2DParam() {
    HOTFIX_VOID(Live2DRender, RefreshLive2DParam, 0);
    if (!mLive2dComponent) return;
    tvrtemplate::LIVE2D* row = TemplateManager::GetInstance()->GetLive2DConfig(mAssetID);
    // Used when the asset has no row or the type has no case below.
    float s = 5, x = 0, y = 0;
    if (row) {
        switch (m_ParamType) {
            case E_LIVE2D::WHOLE: s = row->scale_whole, x = row->offset_x_whole, y = row->offset_y_whole; break;
            case E_LIVE2D::HALF: s = row->scale_half, x = row->offset_x_half, y = row->offset_y_half; break;
            case E_LIVE2D::HEAD: s = row->scale_head, x = row->offset_x_head, y = row->offset_y_head; break;
            case E_LIVE2D::CHARACTER_SELECT: s = row->date_head, x = row->date_x_head, y = row->date_y_head; break;
            default: break;
        }
    }
    Place(row, s, x, y);
    if (Live2DAudioControl* audio = mLive2dComponent->audioCtrl())
        audio->SetScaleVolume(row ? row->mouth_open_extent : 3.0f);
}

void Live2DRender::SetLive2dParam(E_LIVE2D eType) {
    HOTFIX_VOID(Live2DRender, SetLive2dParam, 0, eType);
    // Stored even when no model is there yet; the load applies it through RefreshLive2DParam.
    m_ParamType = eType;
    RefreshLive2DParam();
}

void Live2DRender::SetGirlLive2DParam(E_LIVE2D live2dType) {
    HOTFIX_VOID(Live2DRender, SetGirlLive2DParam, 0, live2dType);
    m_ParamType = live2dType;
    if (!mLive2dComponent) return;
    // Reads the talk model's row whatever asset is loaded. Types other than HALF and WHOLE get
    // scale 5 at the origin, and the audio volume scale is left as it was.
    tvrtemplate::LIVE2D* row = TemplateManager::GetInstance()->GetLive2DConfig(Live2DComponent::HEROINE_TALK_ASSET_ID);
    float s = 5, x = 0, y = 0;
    if (row && live2dType == E_LIVE2D::HALF) s = row->scale_half, x = row->offset_x_half, y = row->offset_y_half;
    else if (row && live2dType == E_LIVE2D::WHOLE) s = row->scale_whole, x = row->offset_x_whole, y = row->offset_y_whole;
    Place(row, s, x, y);
}

void Live2DRender::LoadMakeUp(LoadMakeUpType type) {
    HOTFIX_VOID(Live2DRender, LoadMakeUp, 0, type);
    if (mLive2dComponent) mLive2dComponent->LoadHeroineLive2D(type);
}

void Live2DRender::SetLive2DGoLocalPosisiton(engine::Vector3 position) {
    HOTFIX_VOID(Live2DRender, SetLive2DGoLocalPosisiton, 0, position);
    if (Live2DAssetGo) Live2DAssetGo->transform()->SetLocalPosition(position);
}

void Live2DRender::RemoveModel() {
    HOTFIX_VOID(Live2DRender, RemoveModel, 0);
    if (Live2DComponent* comp = mLive2dComponent.get()) {
        // ReleaseFaceTrk is called on the component afterwards, so this relies on Destroy being
        // deferred; DestroyImmediate would leave `comp` dangling.
        engine::Destroy(comp->gameObject());
        comp->ReleaseFaceTrk();
        mLive2dComponent = nullptr;
    }
    mLive2dConfig = nullptr;
}

void Live2DRender::ReturnToPool() {
    HOTFIX_VOID(Live2DRender, ReturnToPool, 0);
    // Stops a nested call that arrives while the steps below are running.
    if (mReturning) return;
    mReturning = true;
    // Both sides of the node link are cleared, so a later return cannot unlink a node that has
    // meanwhile taken another holder.
    if (renderSpecify) {
        renderSpecify->RemoveRender();
        renderSpecify = nullptr;
    }
    // Cleared before the model and asset go, so a load still under way no longer reaches the
    // former holder.
    mFinishCallback = nullptr;
    mFinished = false;
    RemoveModel();
    // Unloads the asset after its model was removed; with the id at 0, a late answer for the old
    // id places nothing.
    SetAssetIDValue(0);
    // The camera must let go before the texture returns to the pool, or it could draw over the
    // next user's picture.
    if (mCamera) mCamera->SetTargetTexture(nullptr);
    if (mRenderTex) {
        RenderTexturePool::GetInstance()->UncatchTexture(mRenderTex);
        mRenderTex = nullptr;
    }
    if (engine::GameObject* target = mRtTargetObj.get()) {
        // The image lets go as well, or it would go on showing whatever the texture is used for
        // next.
        if (auto* image = target->GetComponent<engine::RawImage>()) image->SetTexture(nullptr);
    }
    mRtTargetObj = nullptr;
    // The zoom, camera position and placement type go back to their defaults, so the next holder
    // does not inherit them.
    SetCameraOrthorSize(DEFAULT_ORTHOGRAPHIC_SIZE);
    SetCameraPosition({0, 0, 0});
    m_ParamType = E_LIVE2D::WHOLE;
    // Last, because from here on Create may hand this object out again.
    Remove(this);
    mReturning = false;
}

bool Live2DRender::Finished() const {
    HOTFIX_FN(Live2DRender, get_Finished, 0);
    // Also true for id 0 and for a load that brought no model, so it does not promise that
    // Live2DComp is set.
    return mFinished;
}

uint32_t Live2DRender::AssetID() const {
    HOTFIX_FN(Live2DRender, get_AssetID, 0);
    return mAssetID;
}

const std::any& Live2DRender::Param() const {
    HOTFIX_FN(Live2DRender, get_Param, 0);
    return mParam;
}

Live2DComponent* Live2DRender::Live2DComp() const {
    HOTFIX_FN(Live2DRender, get_Live2DComp, 0);
    return mLive2dComponent.get();
}

engine::GameObject* Live2DRender::GetLive2DGo() const {
    HOTFIX_FN(Live2DRender, get_GetLive2DGo, 0);
    return Live2DAssetGo.get();
}

int Live2DRender::Index() const {
    HOTFIX_FN(Live2DRender, Index, 0);
    return mIndex;
}

E_LIVE2D Live2DRender::ParamType() const {
    HOTFIX_FN(Live2DRender, ParamType, 0);
    return m_ParamType;
}

tvrtemplate::LIVE2D* Live2DRender::Live2DConfig() const {
    HOTFIX_FN(Live2DRender, Live2DConfig, 0);
    // Null without a model, and also for a model whose asset has no row.
    return mLive2dConfig;
}

std::shared_ptr<engine::RenderTexture> Live2DRender::RenderTex() const {
    HOTFIX_FN(Live2DRender, RenderTex, 0);
    return mRenderTex;
}

// ---------------------------------------------------------------- Live2DRenderSpecify

Live2DRenderSpecify::Live2DRenderSpecify() { HOTFIX_CTOR(Live2DRenderSpecify, 0); }

// Gives the panel's render, making the named child node and the render as needed. A second call
// for the same panel returns the same render while it is attached.
Live2DRender* Live2DRenderSpecify::CreateAttachParent(engine::GameObject* panelParent) {
    HOTFIX_STATIC_FN(Live2DRenderSpecify, CreateAttachParent, 0, panelParent);
    if (!panelParent) {
        engine::Debug::LogError("param is null.");
        return nullptr;
    }
    engine::Transform* parent = panelParent->transform();
    engine::GameObject* node = nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == NODE_NAME) {
            node = parent->GetChild(i)->gameObject();
            break;
        }
    Live2DRenderSpecify* spec = nullptr;
    if (!node) {
        node = engine::GameObject::Create(NODE_NAME);
        // The component is added before the node is put under the panel, so an inactive panel
        // cannot keep it from waking.
        spec = node->AddComponent<Live2DRenderSpecify>();
        node->transform()->SetParent(parent, false);
    } else if (!(spec = node->GetComponent<Live2DRenderSpecify>())) {
        // A node that lacks the component is taken out and switched on first, for the same reason,
        // and then put back.
        node->transform()->SetParent(nullptr, false);
        node->SetActive(true);
        spec = node->AddComponent<Live2DRenderSpecify>();
        node->transform()->SetParent(parent, false);
    }
    if (spec->m_render) return spec->m_render.get();
    Live2DRender* lr = Live2DRender::Create();
    // The link is set on both sides: the render needs it to detach from the node, and the node to
    // return the render.
    lr->renderSpecify = spec;
    spec->m_render = engine::Ref<Live2DRender>(lr);
    return lr;
}

void Live2DRenderSpecify::RemoveRender() {
    HOTFIX_VOID(Live2DRenderSpecify, RemoveRender, 0);
    // Clears the node's side only; ReturnToPool, which calls this, clears the render's side.
    m_render = nullptr;
}

Live2DRender* Live2DRenderSpecify::render() const {
    HOTFIX_FN(Live2DRenderSpecify, render, 0);
    return m_render.get();
}

void Live2DRenderSpecify::OnDestroy() {
    HOTFIX_VOID(Live2DRenderSpecify, OnDestroy, 0);
    if (Live2DRender* lr = m_render.get()) {
        // Both sides are cut before ReturnToPool, so it does not call back into the node that is
        // being destroyed.
        m_render = nullptr;
        lr->renderSpecify = nullptr;
        lr->ReturnToPool();
    }
}

}  // namespace client
