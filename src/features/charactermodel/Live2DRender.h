#pragma once
// The render holder through which every feature shows a character model: a scene object far from
// all scene content, with an orthographic camera of its own that sees only the model layer and
// draws into one render texture, which a UI image shows. It loads one model template by asset
// id, places and scales it from the LIVE2D row of that id, and calls back when it is ready.
// Holders are pooled class-wide and never destroyed by the game: ReturnToPool releases what a
// holder shows and queues it for the next Create.
//
// Live2DRenderSpecify ties one holder to a UI node: repeated requests for the node give the same
// holder, and the holder goes back to the pool when the node is destroyed with its panel.
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"
#include "core/global/Delegate.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "features/charactermodel/LoadMakeUpType.h"

namespace tvrtemplate {
struct LIVE2D;
}

namespace client {

class Live2DComponent;
class Live2DRender;
class Live2DRenderSpecify;

// Placement kinds.
enum class E_LIVE2D : int32_t { WHOLE = 10, HALF = 11, HEAD = 12, CHARACTER_SELECT = 13 };

using OnLive2DRenderReady = Delegate<void(Live2DRender*)>;

class Live2DRender : public MonoBase {
public:
    static constexpr int MIN_RENDER_TEXTURE_SIZE = 256;
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

    Live2DRender();
    ~Live2DRender() override;

    static Live2DRender* Create();
    static void Remove(Live2DRender* lr);
    static Live2DRender* LoadGirlLive2D(engine::GameObject* GObj, bool isTalk, OnLive2DRenderReady callback,
                                        bool isMakeUp, std::any param, E_LIVE2D live2dType);
    // Holders made since start; the next holder's index.
    static int RenderTextureCount();
    static int CachedCount();
    // Forgets the pool and the count, for a fresh engine run (tests).
    static void ResetPool();

    void SetRenderGameObject(engine::GameObject* obj);
    void SetAssetID(uint32_t assetID, OnLive2DRenderReady cb, std::any param);
    void SetAssetDirect(const std::string& resoucePath);
    void SetLive2dParam(E_LIVE2D eType);
    void SetGirlLive2DParam(E_LIVE2D live2dType);
    void RefreshLive2DParam();
    void LoadMakeUp(LoadMakeUpType type);
    void SetLive2DGoLocalPosisiton(engine::Vector3 position);
    void SetRenderTextureSize(int width, int height);
    void SetRenderTextureSize(engine::Vector2 size);
    void SetRenderTextureDirect(std::shared_ptr<engine::RenderTexture> rt);
    std::shared_ptr<engine::RenderTexture> recatchRenderTexture();
    std::shared_ptr<engine::RenderTexture> targetTexture() const;
    engine::Camera* GetCamera() const;
    engine::Camera* renderCamera() const;
    void SetCameraOrthorSize(float size);
    float GetCameraOrthorSize() const;
    void SetCameraPosition(engine::Vector3 position);
    engine::Vector3 GetCameraPosition() const;
    void ReturnToPool();
    // The asset manager's completion of a load.
    void LoadAssetByIDCallBack(int32_t bundleID, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any param);

    bool Finished() const;
    uint32_t AssetID() const;
    // A new id releases one reference of the current one (when not 0).
    void SetAssetIDValue(uint32_t value);
    const std::any& Param() const;
    Live2DComponent* Live2DComp() const;
    engine::GameObject* GetLive2DGo() const;
    int Index() const;
    E_LIVE2D ParamType() const;
    tvrtemplate::LIVE2D* Live2DConfig() const;
    std::shared_ptr<engine::RenderTexture> RenderTex() const;

    Live2DRenderSpecify* renderSpecify = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateRenderTexture();
    void SetRenderTexturePoperties();
    void RemoveModel();
    void Place(tvrtemplate::LIVE2D* row, float s, float x, float y);

    static inline std::deque<Live2DRender*> s_Cached;
    static inline int s_RenderTextureCount = 0;

    OnLive2DRenderReady mFinishCallback;
    std::any mParam;
    engine::Ref<engine::Camera> mCamera;
    std::shared_ptr<engine::RenderTexture> mRenderTex;
    int mTexWidth = 256;
    int mTexHeight = 256;
    int mIndex = 0;
    uint32_t mAssetID = 0;
    engine::Ref<Live2DComponent> mLive2dComponent;
    tvrtemplate::LIVE2D* mLive2dConfig = nullptr;
    engine::Ref<engine::GameObject> mRtTargetObj;
    engine::Ref<engine::GameObject> Live2DAssetGo;
    E_LIVE2D m_ParamType = E_LIVE2D::WHOLE;
    bool mFinished = false;
    bool mReturning = false;
};

class Live2DRenderSpecify : public engine::Behaviour {
public:
    static constexpr const char* NODE_NAME = "__live2d_auto_destroy_render_node__";

    Live2DRenderSpecify();
    static Live2DRender* CreateAttachParent(engine::GameObject* panelParent);
    void RemoveRender();
    Live2DRender* render() const;

    engine::Ref<Live2DRender> m_render;

protected:
    void OnDestroy() override;
};

}  // namespace client
