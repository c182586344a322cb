#pragma once
// One animated 2D character model in a scene. Every character's object template carries one,
// with the model's files: model, settings, textures, expressions, motions and physics. When the
// object is made (Awake) the component puts it on layer 8, loads the model (unscrambling its
// bytes), applies the settings' initial values and creates the five controls that drive it. Every
// frame it updates the controls in a fixed order, then the model; after its render camera's scene
// pass it draws the model.
//
// Loading ends in one of three ways: a model (with its settings when present) and five controls;
// no model asset ("live2d: {name} moc is null"), five controls around no model; or model bytes
// the runtime refuses ("live2d: {name} error, failed to load model"), no settings and no controls,
// and then the per-frame step and the drawing do nothing. Settings without a model asset are read
// but applied to nothing.
//
// Model files are scrambled with XOR_BYTE (the build option QVN_LIVE2D_XOR_BYTE), unless they
// begin with FIRST_BYTE as every plain model file does.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "engine/rendering/Camera.h"
#include "engine/base/Color32.h"
#include "engine/scene/Component.h"
#include "engine/base/Matrix4x4.h"
#include "engine/assets/TextAsset.h"
#include "engine/rendering/Texture2D.h"
#include "features/charactermodel/Live2DAnimationControl.h"
#include "features/charactermodel/Live2DAudioControl.h"
#include "features/charactermodel/Live2DCharacterType.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/charactermodel/Live2DPhysicsControl.h"
#include "features/charactermodel/Live2DTouchControl.h"
#include "features/charactermodel/LoadMakeUpType.h"
#include "features/charactermodel/ModelSettingJson.h"
#include "platform/model2d/Model2D.h"

#ifndef QVN_LIVE2D_XOR_BYTE
#error "QVN_LIVE2D_XOR_BYTE is set by the build (the CMake cache variable of that name)"
#endif

namespace client {

class Live2DComponent : public engine::Behaviour {
public:
    static constexpr uint8_t FIRST_BYTE = 0x6D;  // 'm'
    static constexpr uint8_t XOR_BYTE = QVN_LIVE2D_XOR_BYTE;
    static_assert(QVN_LIVE2D_XOR_BYTE >= 0 && QVN_LIVE2D_XOR_BYTE <= 255, "XOR_BYTE is one byte");
    // The scene layer of character models; their render holders' cameras see only it.
    static constexpr int32_t LIVE2D_LAYER = 8;
    // The heroine's two models.
    static constexpr uint32_t HEROINE_ASSET_ID = 118;
    static constexpr uint32_t HEROINE_TALK_ASSET_ID = 2844;

    Live2DComponent();
    ~Live2DComponent() override;

    // Makes the component known to templates ("Live2DComponent" with its asset fields, asset id
    // and enable flags). Once at start-up, before the character templates load.
    static void RegisterComponentType();

    Live2DAnimationControl* aniCtrl() const;
    Live2DTouchControl* actCtrl() const;
    Live2DPartsControl* partsCtrl() const;
    Live2DAudioControl* audioCtrl() const;
    Live2DPhysicsControl* physCtrl() const;
    // The runtime model; none when there is no model or it did not load.
    platform::Model2D* GetLive2DModel() const;

    std::shared_ptr<ModelSettingJson> GetModelSettingJson() const;
    engine::Matrix4x4 GetOrthoMatrix() const;

    // None leaves the type as it is; "NvZhu.moc" is Woman, "NvZhuTalk.moc" WomanTalk and every
    // other name (compared exactly) Man.
    void SetLive2DCharacterType(const std::optional<std::string>& moc_name);
    // Hands the heroine's models (asset ids 118 and 2844) to the dress-up feature for the
    // player's make-up; any other model is left alone.
    void LoadHeroineLive2D(LoadMakeUpType type);
    // The dress-up lies above the character models: it puts its make-up on the heroine's model
    // (MakeUpModel::LoadHeroineLive2DMakeUp) and on her talking model, for the given kind
    // (MakeUpModel::LoadHeroineLive2DMakeUpTalk).
    using MakeUpHook = Hook<void(Live2DComponent* live2d)>;
    static inline MakeUpHook sMakeUpHook{"Live2DComponent:LoadHeroineLive2DMakeUp"};
    using MakeUpTalkHook = Hook<void(Live2DComponent* live2d, LoadMakeUpType type)>;
    static inline MakeUpTalkHook sMakeUpTalkHook{"Live2DComponent:LoadHeroineLive2DMakeUpTalk"};
    void EnableTouchCtrlInput(bool ifInput);
    // Face tracking is not supported: these do nothing.
    void InitLive2dFaceTrk(bool enableFaceTracking);
    void UpdateFaceTrkCtrl();
    void ReleaseFaceTrk();

    // Unscrambles model bytes in place and gives them back: bytes that begin with FIRST_BYTE are
    // a plain model file and stay as they are; any others are all combined with XOR_BYTE (the
    // combination that scrambled them).
    static std::string& DecryptBytes(std::string& bytes);
    static std::string Bytes2String(const std::string& bytes);

    // ---- colouring. The hair, highlight and dye texture numbers of the two hair sets, from the
    // list of global value 172 (elements 0 to 5), each read on first use and kept.
    int32_t NEW_HairTexIndex();
    int32_t NEW_HairHighLightTexIndex();
    int32_t NEW_TiaoranTexIndex();
    int32_t NEW_Processing_HairTexIndex();
    int32_t NEW_Processing_HairHighLightTexIndex();
    int32_t NEW_Processing_TiaoranTexIndex();
    // The heroine's full model only. `HairColorParam` is six whole numbers joined by ";": the
    // hair's hue, saturation and brightness, then the highlight's (missing: logged, 0;0;0). A
    // text with fewer than three whole numbers is logged and recolours nothing.
    void ChangeHairColor(bool isDefaultColor, bool isProcessingHair, const std::optional<std::string>& HairColorParam);
    // The same for the dye texture, with the first three numbers; a dye texture number the model
    // does not have changes nothing.
    void ChangeTiaoRanColor(bool isDefaultColor, bool isProcessingHair, const std::optional<std::string>& HairColorParam);
    // Binds a recoloured copy of a whole texture, or the source texture again for the default.
    void ChangeTexColor(const std::string& HSBValue, int32_t textureIndex, bool isDefault);
    // Recolours (or, for the default, restores) the rectangle from coord1 to coord2 ("column;row")
    // in the texture's shared copy, so rectangles accumulate, and binds the copy.
    void ChangeTexColor(bool isDefault, const std::string& HSBValue, const std::string& coord1,
                        const std::string& coord2, int32_t textureIndex);
    // Every pixel of `src` as its grey tinted by `color` (each channel grey × channel ÷ 256, the
    // fraction dropped), alpha kept, into `dest` of the same size; `dest` is uploaded.
    static void TexColorBlend(const std::shared_ptr<engine::Texture2D>& src, const std::shared_ptr<engine::Texture2D>& dest,
                              engine::Color32 color);
    // The grey (38 r + 75 g + 15 b) ÷ 128 in red, green and blue, c's alpha.
    static engine::Color32 Color2Gray(engine::Color32 c);

    // The draw that follows each camera's scene pass (the engine calls it while the component is
    // enabled): only mRenderCam draws, and only a model in the runtime's immediate render mode,
    // with local-to-world × the projection.
    void OnCameraPass(engine::Camera* camera);

    std::shared_ptr<engine::TextAsset> m_ModelMoc;
    std::shared_ptr<engine::TextAsset> m_ModelJson;
    // Element i is the model's texture number i.
    std::vector<std::shared_ptr<engine::Texture2D>> m_Textures;
    std::vector<std::shared_ptr<engine::TextAsset>> m_Expressions;
    std::vector<std::shared_ptr<engine::TextAsset>> m_Motions;
    std::shared_ptr<engine::TextAsset> m_Physics;
    // Written by the render holder after the object is made; during Awake it holds the template's.
    uint32_t Live2DAssetID = 0;
    bool EnableTouchCtrl = false;
    bool EnableAniCtrl = true;
    bool EnableAudioCtrl = true;
    bool EnableFaceTrackingCtrl = false;  // read by nothing
    // While set, the animation and touch controls are not updated.
    bool EnableFaceTrackingCtrlOnly = false;
    Live2DCharacterType CharacterType = Live2DCharacterType::Other;

    // Recoloured copies of textures by texture number, and the cached hair texture numbers (−1:
    // not read yet), for the colouring operations.
    std::map<int32_t, std::shared_ptr<engine::Texture2D>> NEW_mDictTexture;
    int32_t mHairTexIndex = -1;
    int32_t mHairHighLightTexIndex = -1;
    int32_t mTiaoranTexIndex = -1;
    int32_t mProcessing_HairTexIndex = -1;
    int32_t mProcessing_HairHighLightTexIndex = -1;
    int32_t mProcessing_TiaoranTexIndex = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

public:
    // The whole affine local-to-world map of a transform, as a matrix; the model is drawn with
    // LocalToWorld(its transform) × GetOrthoMatrix().
    static engine::Matrix4x4 LocalToWorld(const engine::Transform* transform);

private:
    int32_t GlobalTexIndex(int32_t& field, size_t element);
    // The recoloured copy of a texture number, made on first use (with the source's pixels when
    // `copyPixels`); none, logged, for a number without a source texture.
    std::shared_ptr<engine::Texture2D> TexCopy(int32_t textureIndex, bool copyPixels);
    void BindTexture(int32_t textureIndex, const std::shared_ptr<engine::Texture2D>& texture);
    static engine::Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    std::unique_ptr<platform::Model2D> mLive2DModel;
    std::unique_ptr<Live2DAnimationControl> mAniCtrl;
    std::unique_ptr<Live2DTouchControl> mActCtrl;
    std::unique_ptr<Live2DPartsControl> mPartsCtrl;
    std::unique_ptr<Live2DAudioControl> mAudioCtrl;
    std::unique_ptr<Live2DPhysicsControl> mPhysCtrl;
    std::shared_ptr<ModelSettingJson> mModelSetting;
    engine::Matrix4x4 mOrthoMatrix = engine::Matrix4x4::identity();
    engine::Ref<engine::Camera> mRenderCam;
    int mPassHandle = 0;  // the after-pass callback while enabled
    int mPictureHandle = 0;  // the picture the render camera's drawing shows, while enabled
};

}  // namespace client
