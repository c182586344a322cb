#pragma once
// Shows a picture identified by an asset id on an image or raw-image node: asks the asset manager
// for it, sets it when it lands, calls the caller back, and keeps exactly one reference on the
// bound asset (none once cleared or destroyed) however often the node is re-bound.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace client {

class UIAssetSpecify : public MonoBase {
public:
    static constexpr int32_t NULL_ASSET_ID = -13579;

    UIAssetSpecify();

    // The node's component (added on first use), or none (after an error) for a null node.
    static UIAssetSpecify* LoadAndSetSprite(engine::GameObject* node, int32_t assetId, bool nativesize,
                                            LoadAssetByIDCallBack callback);
    static UIAssetSpecify* LoadAndSetTexture(engine::GameObject* node, int32_t assetId, bool nativesize,
                                             LoadAssetByIDCallBack callback);
    // Starts a one-second fade-in of the node's picture, then binds; a null node: none, silently.
    static UIAssetSpecify* LoadAndSetSpriteWithAlpha(engine::GameObject* node, int32_t assetId, bool nativesize,
                                                     LoadAssetByIDCallBack callback);
    static void ClearAsset(engine::GameObject* node);

    void SetAssetID(int32_t assetId, bool nativesize);
    void RemoveAsset();

    int32_t AssetID();
    void SetAssetIDValue(int32_t value);
    bool nativeSize();
    void SetNativeSizeFlag(bool value);
    engine::Image* image();
    engine::RawImage* rawImage();
    std::string ToString();

    // The entries of load requests not yet released (for tests and diagnostics).
    std::vector<int32_t> LoadList();

    static void RegisterComponent();

protected:
    void OnDestroy() override;

private:
    static UIAssetSpecify* Bind(engine::GameObject* node, int32_t assetId, bool nativesize,
                                LoadAssetByIDCallBack callback, const char* error);
    void IncreaseRef(int32_t assetId);
    void RemoveUseless();
    void OnLoadAssetForImage(int32_t assetId, std::shared_ptr<AssetBundleLoadAssetOperation> result, std::any param);
    void SafeFinishCallback();
    void LifeTimeManuControl();

    int32_t m_AssetID = NULL_ASSET_ID;
    engine::AssetKind mAssetType = engine::AssetKind::Any;
    bool mFinished = false;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::RawImage> mRawImage;
    std::shared_ptr<AssetBundleLoadAssetOperation> mRequest;
    bool mNativeSize = false;
    LoadAssetByIDCallBack finishCallback;
    std::vector<int32_t> m_loadList;
    std::mutex mLoadListLock;
    static engine::Ref<engine::Transform> s_TempParent;
};

}  // namespace client
