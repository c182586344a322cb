#include "features/charactermodel/Live2DComponent.h"

#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/AssetFieldCodec.h"
#include "engine/ComponentFactory.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "features/charactermodel/Live2DConstant.h"
#include "features/makeup/MakeUpModel.h"

namespace client {

Live2DComponent::Live2DComponent() { HOTFIX_CTOR(Live2DComponent, 0); }

Live2DComponent::~Live2DComponent() {
    if (mPassHandle) engine::Camera::RemoveAfterScenePass(mPassHandle);
}

void Live2DComponent::RegisterComponentType() {
    HOTFIX_STATIC_VOID(Live2DComponent, RegisterComponentType, 0);
    engine::ComponentFactory::Register<Live2DComponent>("Live2DComponent")
        .Field("m_ModelMoc", &Live2DComponent::m_ModelMoc)
        .Field("m_ModelJson", &Live2DComponent::m_ModelJson)
        .Field("m_Textures", &Live2DComponent::m_Textures)
        .Field("m_Expressions", &Live2DComponent::m_Expressions)
        .Field("m_Motions", &Live2DComponent::m_Motions)
        .Field("m_Physics", &Live2DComponent::m_Physics)
        .Field("Live2DAssetID", &Live2DComponent::Live2DAssetID)
        .Field("EnableTouchCtrl", &Live2DComponent::EnableTouchCtrl)
        .Field("EnableAniCtrl", &Live2DComponent::EnableAniCtrl)
        .Field("EnableAudioCtrl", &Live2DComponent::EnableAudioCtrl)
        .Field("EnableFaceTrackingCtrl", &Live2DComponent::EnableFaceTrackingCtrl)
        .Field("EnableFaceTrackingCtrlOnly", &Live2DComponent::EnableFaceTrackingCtrlOnly);
}

Live2DAnimationControl* Live2DComponent::aniCtrl() const {
    HOTFIX_FN(Live2DComponent, get_aniCtrl, 0);
    return mAniCtrl.get();
}

Live2DTouchControl* Live2DComponent::actCtrl() const {
    HOTFIX_FN(Live2DComponent, get_actCtrl, 0);
    return mActCtrl.get();
}

Live2DPartsControl* Live2DComponent::partsCtrl() const {
    HOTFIX_FN(Live2DComponent, get_partsCtrl, 0);
    return mPartsCtrl.get();
}

Live2DAudioControl* Live2DComponent::audioCtrl() const {
    HOTFIX_FN(Live2DComponent, get_audioCtrl, 0);
    return mAudioCtrl.get();
}

Live2DPhysicsControl* Live2DComponent::physCtrl() const {
    HOTFIX_FN(Live2DComponent, get_physCtrl, 0);
    return mPhysCtrl.get();
}

platform::Model2D* Live2DComponent::GetLive2DModel() const {
    HOTFIX_FN(Live2DComponent, GetLive2DModel, 0);
    return mLive2DModel.get();
}

std::shared_ptr<ModelSettingJson> Live2DComponent::GetModelSettingJson() const {
    HOTFIX_FN(Live2DComponent, GetModelSettingJson, 0);
    return mModelSetting;
}

engine::Matrix4x4 Live2DComponent::GetOrthoMatrix() const {
    HOTFIX_FN(Live2DComponent, GetOrthoMatrix, 0);
    return mOrthoMatrix;
}

void Live2DComponent::SetLive2DCharacterType(const std::optional<std::string>& moc_name) {
    HOTFIX_VOID(Live2DComponent, SetLive2DCharacterType, 0, moc_name);
    if (!moc_name) return;
    if (*moc_name == Live2DConstant::MOCNAME_NVZHU) CharacterType = Live2DCharacterType::Woman;
    else if (*moc_name == Live2DConstant::MOCNAME_NVZHUTALK) CharacterType = Live2DCharacterType::WomanTalk;
    else CharacterType = Live2DCharacterType::Man;
}

void Live2DComponent::LoadHeroineLive2D(LoadMakeUpType type) {
    HOTFIX_VOID(Live2DComponent, LoadHeroineLive2D, 0, type);
    if (Live2DAssetID == HEROINE_TALK_ASSET_ID)
        ModelManager::GetRequired<MakeUpModel>()->LoadHeroineLive2DMakeUpTalk(this, type);
    else if (Live2DAssetID == HEROINE_ASSET_ID)
        ModelManager::GetRequired<MakeUpModel>()->LoadHeroineLive2DMakeUp(this);
}

void Live2DComponent::EnableTouchCtrlInput(bool ifInput) {
    HOTFIX_VOID(Live2DComponent, EnableTouchCtrlInput, 0, ifInput);
    if (mActCtrl) mActCtrl->EnableTouchCtrlInput = ifInput;
}

void Live2DComponent::InitLive2dFaceTrk(bool enableFaceTracking) {
    HOTFIX_VOID(Live2DComponent, InitLive2dFaceTrk, 0, enableFaceTracking);
}

void Live2DComponent::UpdateFaceTrkCtrl() { HOTFIX_VOID(Live2DComponent, UpdateFaceTrkCtrl, 0); }

void Live2DComponent::ReleaseFaceTrk() { HOTFIX_VOID(Live2DComponent, ReleaseFaceTrk, 0); }

std::string& Live2DComponent::DecryptBytes(std::string& bytes) {
    HOTFIX_STATIC_FN(Live2DComponent, DecryptBytes, 0, bytes);
    if (!bytes.empty() && static_cast<uint8_t>(bytes.front()) == FIRST_BYTE) return bytes;
    for (char& b : bytes) b = static_cast<char>(static_cast<uint8_t>(b) ^ XOR_BYTE);
    return bytes;
}

std::string Live2DComponent::Bytes2String(const std::string& bytes) {
    HOTFIX_STATIC_FN(Live2DComponent, Bytes2String, 0, bytes);
    return Global::Bytes2String(bytes);
}

engine::Matrix4x4 Live2DComponent::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    HOTFIX_STATIC_FN(Live2DComponent, Ortho, 0, left, right, bottom, top, zNear, zFar);
    engine::Matrix4x4 m;
    m(0, 0) = 2 / (right - left);
    m(0, 3) = -(right + left) / (right - left);
    m(1, 1) = 2 / (top - bottom);
    m(1, 3) = -(top + bottom) / (top - bottom);
    m(2, 2) = -2 / (zFar - zNear);
    m(2, 3) = -(zFar + zNear) / (zFar - zNear);
    m(3, 3) = 1;
    return m;
}

engine::Matrix4x4 Live2DComponent::LocalToWorld(const engine::Transform* transform) {
    HOTFIX_STATIC_FN(Live2DComponent, LocalToWorld, 0, transform);
    // The images of the origin and the unit axes give the whole affine map, skew included.
    const engine::Vector3 o = transform->TransformPoint({0, 0, 0});
    const engine::Vector3 axes[3] = {transform->TransformPoint({1, 0, 0}), transform->TransformPoint({0, 1, 0}),
                                     transform->TransformPoint({0, 0, 1})};
    engine::Matrix4x4 m;
    for (int c = 0; c < 3; ++c) {
        m(0, c) = axes[c].x - o.x;
        m(1, c) = axes[c].y - o.y;
        m(2, c) = axes[c].z - o.z;
    }
    m(0, 3) = o.x;
    m(1, 3) = o.y;
    m(2, 3) = o.z;
    m(3, 3) = 1;
    return m;
}

void Live2DComponent::Awake() {
    HOTFIX_VOID(Live2DComponent, Awake, 0);
    gameObject()->SetLayer(LIVE2D_LAYER);
    const std::string& objectName = gameObject()->name();
    if (m_ModelMoc) {
        // The asset may be shared by other copies of the template: unscramble a copy.
        std::string bytes = m_ModelMoc->bytes();
        DecryptBytes(bytes);
        SetLive2DCharacterType(m_ModelMoc->name());
        mLive2DModel = platform::Model2D::loadModel(bytes);
        if (!mLive2DModel) {
            engine::Debug::LogError("live2d: " + objectName + " error, failed to load model");
            return;
        }
        const float w = mLive2DModel->getCanvasWidth();
        // y points down and the canvas counts as w units high.
        mOrthoMatrix = Ortho(0, w, w, 0, -50, 50);
        for (size_t i = 0; i < m_Textures.size(); ++i)
            mLive2DModel->setTexture(static_cast<int>(i), m_Textures[i].get());
    } else {
        engine::Debug::LogError("live2d: " + objectName + " moc is null");
    }

    if (m_ModelJson) {
        mModelSetting = std::make_shared<ModelSettingJson>(Bytes2String(m_ModelJson->bytes()));
        // Without a model (its absence is logged above) the settings are kept but applied to nothing.
        if (mLive2DModel) {
            for (const InitParam& param : mModelSetting->mListInitParam)
                mLive2DModel->setParamFloat(param.id, param.value);
            for (const PartsVisible& part : mModelSetting->mListPartsVisible)
                mLive2DModel->setPartsOpacity(part.id, part.value);
            mLive2DModel->saveParam();
        }
    }

    platform::Model2D* model = mLive2DModel.get();
    mAniCtrl = std::make_unique<Live2DAnimationControl>();
    mAniCtrl->Init(model, m_Expressions, m_Motions, mModelSetting);
    mActCtrl = std::make_unique<Live2DTouchControl>();
    mActCtrl->Init(model);
    mPartsCtrl = std::make_unique<Live2DPartsControl>();
    mPartsCtrl->Init(model, CharacterType, Live2DAssetID);
    mAudioCtrl = std::make_unique<Live2DAudioControl>();
    mAudioCtrl->Init(model);
    mPhysCtrl = std::make_unique<Live2DPhysicsControl>();
    mPhysCtrl->Init(model, m_Physics);
}

void Live2DComponent::OnEnable() {
    HOTFIX_VOID(Live2DComponent, OnEnable, 0);
    if (!mPassHandle)
        mPassHandle = engine::Camera::AddAfterScenePass([this](engine::Camera* camera) { OnCameraPass(camera); });
}

void Live2DComponent::OnDisable() {
    HOTFIX_VOID(Live2DComponent, OnDisable, 0);
    engine::Camera::RemoveAfterScenePass(mPassHandle);
    mPassHandle = 0;
}

void Live2DComponent::Update() {
    HOTFIX_VOID(Live2DComponent, Update, 0);
    if (!mAniCtrl) return;  // the model did not load: no controls
    if (EnableAniCtrl && !EnableFaceTrackingCtrlOnly) mAniCtrl->Update();
    if (EnableTouchCtrl && !EnableFaceTrackingCtrlOnly) mActCtrl->Update();
    if (EnableAudioCtrl) mAudioCtrl->Update();
    mPhysCtrl->Update();
    if (mLive2DModel) mLive2DModel->update();
    if (!mRenderCam) {
        engine::Transform* parent = transform()->parent();
        if (parent) mRenderCam = engine::Ref<engine::Camera>(parent->gameObject()->GetComponentInChildren<engine::Camera>(true));
    }
}

void Live2DComponent::OnCameraPass(engine::Camera* camera) {
    HOTFIX_VOID(Live2DComponent, OnCameraPass, 0, camera);
    if (!mAniCtrl || !isActiveAndEnabled() || !camera || camera != mRenderCam.get()) return;
    if (!mLive2DModel || mLive2DModel->getRenderMode() != platform::Model2D::RENDER_MODE_IMMEDIATE) return;
    mLive2DModel->setMatrix(LocalToWorld(transform()) * mOrthoMatrix);
    mLive2DModel->draw();
}

}  // namespace client
