/*
 * Loads one 2D character model, drives it every frame, draws it after its render camera's scene
 * pass and recolours its hair textures. Awake must run first: it builds the model, the projection
 * and the controls, and the animation control's pointer then serves Update and both drawing
 * callbacks as the sign that loading finished. Update moves the model and looks for the render
 * camera; until that is found nothing is drawn. Colouring calls turn a "hue;saturation;brightness"
 * text into a changed copy of a source texture and bind that copy in the source's slot, so the
 * source pixels remain available for later changes.
 */
#include "features/charactermodel/Live2DComponent.h"

#include <charconv>

#include "config/TemplateManager.h"
#include "core/Log.h"
#include "core/MakeupUtil.h"
#include "core/global/Global.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/rendering/SceneDrawing.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/charactermodel/Live2DConstant.h"

namespace client {

namespace {

// The model's own texture, or a recoloured copy, that a texture slot holds.
std::shared_ptr<engine::Texture2D> BoundTexture(const std::vector<std::shared_ptr<engine::Texture2D>>& textures,
                                                const std::map<int32_t, std::shared_ptr<engine::Texture2D>>& copies,
                                                platform::TextureHandle handle) {
    // Without this test an empty handle would match the first empty entry in the texture list.
    if (!handle) return nullptr;
    for (const auto& [index, copy] : copies)
        if (copy.get() == handle) return copy;
    for (const std::shared_ptr<engine::Texture2D>& texture : textures)
        if (texture.get() == handle) return texture;
    // The handle belongs to neither collection. The picture callback then leaves that mesh out.
    return nullptr;
}

// The hair, highlight and dye texture numbers of both hair sets.
constexpr uint32_t kHairTexturesGlobal = 172;

// The whole numbers of a colour text's parts [first, first + count), written back in plain
// decimal; false when one of them is missing or not a whole number.
bool WholeNumbers(const std::vector<std::string>& parts, size_t first, size_t count, std::string& text) {
    // The output is rebuilt from nothing and may hold a partial result when the function returns
    // false, so callers must use it only on true. For example " 10;+20;030" with first 0 and count
    // 3 gives "10;20;30".
    text.clear();
    if (parts.size() < first + count) return false;
    for (size_t i = first; i < first + count; ++i) {
        std::string p = parts[i];
        const size_t b = p.find_first_not_of(" \t");
        const size_t e = p.find_last_not_of(" \t");
        // An empty or blank part, such as the middle one of "1;;3", counts as missing.
        if (b == std::string::npos) return false;
        p = p.substr(b, e - b + 1);
        // std::from_chars accepts a minus sign but not a leading plus, so the plus is taken off
        // first.
        if (p[0] == '+') p.erase(0, 1);
        int32_t v = 0;
        auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
        // The end pointer must reach the end of the part, which rejects "12a" and "1.5"; the error
        // code rejects numbers outside the int32_t range.
        if (p.empty() || ec != std::errc() || ptr != p.data() + p.size()) return false;
        text += (i == first ? "" : ";") + std::to_string(v);
    }
    return true;
}

// Empty parts are kept, so positions stay meaningful: "1;;3" gives three parts, "1;2;3;" gives
// four, and a text without a separator gives one.
std::vector<std::string> SplitColour(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

Live2DComponent::Live2DComponent() { HOTFIX_CTOR(Live2DComponent, 0); }

Live2DComponent::~Live2DComponent() {
    // The callback captures this component, so it must not outlive it. OnDisable sets the handle
    // to 0, and then there is nothing left to remove here.
    if (mPassHandle) engine::Camera::RemoveAfterScenePass(mPassHandle);
}

void Live2DComponent::RegisterComponentType() {
    HOTFIX_STATIC_VOID(Live2DComponent, RegisterComponentType, 0);
    // The character type, the recoloured copies and the cached texture numbers are not template
    // fields: Awake and the colouring calls fill them in.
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

// Like the other four control getters, this gives a pointer the component still owns. It is null
// before Awake and after the model bytes were refused, so callers must test it.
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

// The component keeps ownership, so the pointer must not be used after the component is gone.
platform::Model2D* Live2DComponent::GetLive2DModel() const {
    HOTFIX_FN(Live2DComponent, GetLive2DModel, 0);
    return mLive2DModel.get();
}

// Null until Awake has read a settings asset. It can be set while GetLive2DModel gives null,
// because settings are read even without a model asset.
std::shared_ptr<ModelSettingJson> Live2DComponent::GetModelSettingJson() const {
    HOTFIX_FN(Live2DComponent, GetModelSettingJson, 0);
    return mModelSetting;
}

// This is the identity until Awake has loaded a model and knows its canvas width.
engine::Matrix4x4 Live2DComponent::GetOrthoMatrix() const {
    HOTFIX_FN(Live2DComponent, GetOrthoMatrix, 0);
    return mOrthoMatrix;
}

// Awake calls this before it creates the parts control, which receives the type in its Init. A
// later call changes the field, and with it what the hair colouring methods accept, but does not
// initialise that control again.
void Live2DComponent::SetLive2DCharacterType(const std::optional<std::string>& moc_name) {
    HOTFIX_VOID(Live2DComponent, SetLive2DCharacterType, 0, moc_name);
    if (!moc_name) return;
    if (*moc_name == Live2DConstant::MOCNAME_NVZHU) CharacterType = Live2DCharacterType::Woman;
    else if (*moc_name == Live2DConstant::MOCNAME_NVZHUTALK) CharacterType = Live2DCharacterType::WomanTalk;
    else CharacterType = Live2DCharacterType::Man;
}

void Live2DComponent::LoadHeroineLive2D(LoadMakeUpType type) {
    HOTFIX_VOID(Live2DComponent, LoadHeroineLive2D, 0, type);
    // The choice rests on the asset id, not on CharacterType, so the id must be set before this
    // call. The make-up kind reaches only the talk model's hook; for the full model it is not
    // passed on.
    if (Live2DAssetID == HEROINE_TALK_ASSET_ID)
        sMakeUpTalkHook(this, type);
    else if (Live2DAssetID == HEROINE_ASSET_ID)
        sMakeUpHook(this);
}

void Live2DComponent::EnableTouchCtrlInput(bool ifInput) {
    HOTFIX_VOID(Live2DComponent, EnableTouchCtrlInput, 0, ifInput);
    // Without a touch control the value is dropped, not remembered, so a call before Awake has no
    // effect.
    if (mActCtrl) mActCtrl->EnableTouchCtrlInput = ifInput;
}

void Live2DComponent::InitLive2dFaceTrk(bool enableFaceTracking) {
    HOTFIX_VOID(Live2DComponent, InitLive2dFaceTrk, 0, enableFaceTracking);
}

void Live2DComponent::UpdateFaceTrkCtrl() { HOTFIX_VOID(Live2DComponent, UpdateFaceTrkCtrl, 0); }

void Live2DComponent::ReleaseFaceTrk() { HOTFIX_VOID(Live2DComponent, ReleaseFaceTrk, 0); }

int32_t Live2DComponent::GlobalTexIndex(int32_t& field, size_t element) {
    HOTFIX_FN(Live2DComponent, GlobalTexIndex, 0, field, element);
    // The field passed by reference is the cache, and -1 marks it as unread. A failed lookup also
    // leaves -1, so the next call searches the list again and logs again.
    if (field != -1) return field;
    const std::vector<uint32_t>& list = TemplateManager::GetInstance()->GetGlobalValueUintList(kHairTexturesGlobal);
    if (element >= list.size()) {
        Log::LogError("Live2DComponent: global value 172 has no texture number " + std::to_string(element));
        return -1;
    }
    field = static_cast<int32_t>(list[element]);
    return field;
}

// The element numbers run hair, highlight, dye for the first set (0 to 2) and in the same order
// for the processing set (3 to 5). With a list of 4, 5, 6, 7, 8, 9 this gives 4 and
// NEW_Processing_HairTexIndex gives 7.
int32_t Live2DComponent::NEW_HairTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_HairTexIndex, 0);
    return GlobalTexIndex(mHairTexIndex, 0);
}

int32_t Live2DComponent::NEW_HairHighLightTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_HairHighLightTexIndex, 0);
    return GlobalTexIndex(mHairHighLightTexIndex, 1);
}

int32_t Live2DComponent::NEW_TiaoranTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_TiaoranTexIndex, 0);
    return GlobalTexIndex(mTiaoranTexIndex, 2);
}

int32_t Live2DComponent::NEW_Processing_HairTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_Processing_HairTexIndex, 0);
    return GlobalTexIndex(mProcessing_HairTexIndex, 3);
}

int32_t Live2DComponent::NEW_Processing_HairHighLightTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_Processing_HairHighLightTexIndex, 0);
    return GlobalTexIndex(mProcessing_HairHighLightTexIndex, 4);
}

int32_t Live2DComponent::NEW_Processing_TiaoranTexIndex() {
    HOTFIX_FN(Live2DComponent, get_NEW_Processing_TiaoranTexIndex, 0);
    return GlobalTexIndex(mProcessing_TiaoranTexIndex, 5);
}

void Live2DComponent::ChangeHairColor(bool isDefaultColor, bool isProcessingHair,
                                      const std::optional<std::string>& HairColorParam) {
    HOTFIX_VOID(Live2DComponent, ChangeHairColor, 0, isDefaultColor, isProcessingHair, HairColorParam);
    // The heroine's talk model is turned away here too, as its type is WomanTalk.
    if (CharacterType != Live2DCharacterType::Woman) return;
    const int32_t hair = isProcessingHair ? NEW_Processing_HairTexIndex() : NEW_HairTexIndex();
    const int32_t highLight = isProcessingHair ? NEW_Processing_HairHighLightTexIndex() : NEW_HairHighLightTexIndex();
    if (isDefaultColor) {
        // On the default path ChangeTexColor does not read the colour text; it only binds the
        // source texture again.
        ChangeTexColor("", hair, true);
        ChangeTexColor("", highLight, true);
        return;
    }
    if (!HairColorParam) return;
    const std::vector<std::string> parts = SplitColour(*HairColorParam);
    // The highlight starts at "0;0;0" and keeps that when the text has fewer than six parts. So
    // "10;20;30" is logged but still recolours both textures, the highlight with 0;0;0.
    std::string hairHsb, highLightHsb = "0;0;0";
    if (!WholeNumbers(parts, 0, 3, hairHsb)) {
        Log::LogError("Make Up Hair Color Error! Not an HSB value: " + *HairColorParam);
        return;
    }
    if (parts.size() > 5) {
        // Both halves are checked before either texture is touched, so a malformed highlight
        // leaves the hair unchanged as well. "10;20;30;5;6;7" gives "10;20;30" for the hair and
        // "5;6;7" for the highlight.
        if (!WholeNumbers(parts, 3, 3, highLightHsb)) {
            Log::LogError("Make Up Hair Color Error! Not a highLight HSB value: " + *HairColorParam);
            return;
        }
    } else {
        Log::LogError("Make Up Hair Color Error! No highLight HSB value");
    }
    ChangeTexColor(hairHsb, hair, false);
    ChangeTexColor(highLightHsb, highLight, false);
}

void Live2DComponent::ChangeTiaoRanColor(bool isDefaultColor, bool isProcessingHair,
                                         const std::optional<std::string>& HairColorParam) {
    HOTFIX_VOID(Live2DComponent, ChangeTiaoRanColor, 0, isDefaultColor, isProcessingHair, HairColorParam);
    if (CharacterType != Live2DCharacterType::Woman) return;
    const int32_t dye = isProcessingHair ? NEW_Processing_TiaoranTexIndex() : NEW_TiaoranTexIndex();
    // A number without a slot, including the -1 of a failed lookup, ends the call here before
    // ChangeTexColor would log it.
    if (dye < 0 || static_cast<size_t>(dye) >= m_Textures.size()) return;
    if (isDefaultColor) {
        ChangeTexColor("", dye, true);
        return;
    }
    if (!HairColorParam) return;
    std::string hsb;
    // Parts after the third are ignored, so a full six-number hair colour text is accepted too.
    if (!WholeNumbers(SplitColour(*HairColorParam), 0, 3, hsb)) {
        Log::LogError("Make Up Hair Color Error! Not an HSB value: " + *HairColorParam);
        return;
    }
    ChangeTexColor(hsb, dye, false);
}

std::shared_ptr<engine::Texture2D> Live2DComponent::TexCopy(int32_t textureIndex, bool copyPixels) {
    HOTFIX_FN(Live2DComponent, TexCopy, 0, textureIndex, copyPixels);
    const bool known = textureIndex >= 0 && static_cast<size_t>(textureIndex) < m_Textures.size() &&
                       m_Textures[static_cast<size_t>(textureIndex)];
    if (!known) {
        Log::LogError("Live2DComponent.ChangeTexColor: no texture " + std::to_string(textureIndex));
        return nullptr;
    }
    const std::shared_ptr<engine::Texture2D>& source = m_Textures[static_cast<size_t>(textureIndex)];
    // The reference points into the map, so assigning to it below stores the new copy for later
    // calls. The index check must come first, because this lookup inserts an entry for a number it
    // does not find.
    std::shared_ptr<engine::Texture2D>& copy = NEW_mDictTexture[textureIndex];
    if (!copy) {
        copy = engine::Texture2D::Create(source->width(), source->height());
        copy->SetFilterMode(source->filterMode());
        // This matters only when the copy is first made; an existing copy is returned with
        // whatever it already holds. A rectangle recolour needs the source pixels because
        // everything outside the rectangle must still show them, while a whole-texture recolour
        // replaces them all.
        if (copyPixels) {
            copy->SetPixels32(source->GetPixels32());
            copy->Apply();
        }
    }
    return copy;
}

void Live2DComponent::BindTexture(int32_t textureIndex, const std::shared_ptr<engine::Texture2D>& texture) {
    HOTFIX_VOID(Live2DComponent, BindTexture, 0, textureIndex, texture);
    // The model gets a bare pointer. The owner is m_Textures or NEW_mDictTexture, so an entry must
    // stay there for as long as it is bound.
    if (mLive2DModel) mLive2DModel->setTexture(textureIndex, texture.get());
}

void Live2DComponent::ChangeTexColor(const std::string& HSBValue, int32_t textureIndex, bool isDefault) {
    HOTFIX_VOID(Live2DComponent, ChangeTexColor, 0, HSBValue, textureIndex, isDefault);
    const bool known = textureIndex >= 0 && static_cast<size_t>(textureIndex) < m_Textures.size() &&
                       m_Textures[static_cast<size_t>(textureIndex)];
    if (isDefault) {
        // The recoloured copy stays in the map; only the binding goes back to the source.
        if (known) BindTexture(textureIndex, m_Textures[static_cast<size_t>(textureIndex)]);
        else Log::LogError("Live2DComponent.ChangeTexColor: no texture " + std::to_string(textureIndex));
        return;
    }
    std::string hsb;
    // The rewritten numbers are used only as a check, and the caller's text is what the blend
    // receives. Checking before TexCopy means a bad text creates no copy.
    if (!WholeNumbers(SplitColour(HSBValue), 0, 3, hsb)) {
        Log::LogError("Live2DComponent.ChangeTexColor: not an HSB value: " + HSBValue);
        return;
    }
    std::shared_ptr<engine::Texture2D> copy = TexCopy(textureIndex, false);
    if (!copy) return;
    // The blend starts from the source texture rather than the last result, so repeated colour
    // changes do not build on each other.
    Corvid::MakeupUtil::TexColorBlendHSB(*m_Textures[static_cast<size_t>(textureIndex)], *copy, HSBValue);
    BindTexture(textureIndex, copy);
}

void Live2DComponent::ChangeTexColor(bool isDefault, const std::string& HSBValue, const std::string& coord1,
                                     const std::string& coord2, int32_t textureIndex) {
    HOTFIX_VOID(Live2DComponent, ChangeTexColor, 1, isDefault, HSBValue, coord1, coord2, textureIndex);
    std::string hsb;
    // Restoring a rectangle needs no colour, so the text is checked only when recolouring.
    if (!isDefault && !WholeNumbers(SplitColour(HSBValue), 0, 3, hsb)) {
        Log::LogError("Live2DComponent.ChangeTexColor: not an HSB value: " + HSBValue);
        return;
    }
    std::shared_ptr<engine::Texture2D> copy = TexCopy(textureIndex, true);
    if (!copy) return;
    Corvid::MakeupUtil::TexColorBlendHSB(*m_Textures[static_cast<size_t>(textureIndex)], *copy, coord1, coord2,
                                         HSBValue, isDefault);
    // Even after a restore the copy stays bound, because other rectangles in it may still be
    // recoloured.
    BindTexture(textureIndex, copy);
}

void Live2DComponent::TexColorBlend(const std::shared_ptr<engine::Texture2D>& src,
                                    const std::shared_ptr<engine::Texture2D>& dest, engine::Color32 color) {
    HOTFIX_STATIC_VOID(Live2DComponent, TexColorBlend, 0, src, dest, color);
    // The blended pixels are written to the destination as one block, so both textures must have
    // the same width and height.
    if (!src || !dest || src->width() != dest->width() || src->height() != dest->height()) {
        Log::LogError("Live2DComponent.TexColorBlend: the textures are missing or differ in size");
        return;
    }
    std::vector<engine::Color32> pixels = src->GetPixels32();
    for (engine::Color32& p : pixels) {
        // The three grey channels are equal, so one is enough, and 32 bits leave room for the
        // products. A pixel of 100, 200, 50 has grey 152; tinted with 255, 128, 0 it becomes 151,
        // 76, 0.
        const uint32_t grey = Color2Gray(p).r;
        p = {static_cast<uint8_t>(grey * color.r / 256), static_cast<uint8_t>(grey * color.g / 256),
             static_cast<uint8_t>(grey * color.b / 256), p.a};
    }
    dest->SetPixels32(pixels);
    dest->Apply();
}

engine::Color32 Live2DComponent::Color2Gray(engine::Color32 c) {
    HOTFIX_STATIC_FN(Live2DComponent, Color2Gray, 0, c);
    // The weights add up to 128, so white gives 255 × 128 ÷ 128 = 255 and the result always fits a
    // byte.
    const auto grey = static_cast<uint8_t>((38u * c.r + 75u * c.g + 15u * c.b) / 128u);
    return {grey, grey, grey, c.a};
}

std::string& Live2DComponent::DecryptBytes(std::string& bytes) {
    HOTFIX_STATIC_FN(Live2DComponent, DecryptBytes, 0, bytes);
    // This test also makes a second call harmless: once unscrambled, a model file begins with
    // FIRST_BYTE and is returned as it is.
    if (!bytes.empty() && static_cast<uint8_t>(bytes.front()) == FIRST_BYTE) return bytes;
    // Combining with the same byte twice gives back the original, so one operation both scrambles
    // and unscrambles.
    for (char& b : bytes) b = static_cast<char>(static_cast<uint8_t>(b) ^ XOR_BYTE);
    return bytes;
}

std::string Live2DComponent::Bytes2String(const std::string& bytes) {
    HOTFIX_STATIC_FN(Live2DComponent, Bytes2String, 0, bytes);
    return Global::Bytes2String(bytes);
}

// Maps the given box to -1 to 1 on each axis. The two bounds of an axis must differ, as their
// difference is a divisor. For Awake's call with w = 2000, x 0 goes to -1 and 2000 to 1, while y 0
// goes to 1 and 2000 to -1, which turns the downward y axis up.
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
    // Taking away the origin's image removes the translation, which leaves each axis as a column.
    // For an object at x = 5 with scale 2, the x axis lands on 7, so column 0 holds 2 and the last
    // column holds 5.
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
        // Set before loading, so the type is known even when the model bytes are refused.
        SetLive2DCharacterType(m_ModelMoc->name());
        mLive2DModel = platform::Model2D::loadModel(bytes);
        if (!mLive2DModel) {
            engine::Debug::LogError("live2d: " + objectName + " error, failed to load model");
            return;
        }
        const float w = mLive2DModel->getCanvasWidth();
        // y points down and the canvas counts as w units high.
        mOrthoMatrix = Ortho(0, w, w, 0, -50, 50);
        // The position in the list is the texture number, so the order of m_Textures must match
        // the model's.
        for (size_t i = 0; i < m_Textures.size(); ++i)
            mLive2DModel->setTexture(static_cast<int>(i), m_Textures[i].get());
    } else {
        engine::Debug::LogError("live2d: " + objectName + " moc is null");
    }

    if (m_ModelJson) {
        // Unlike the model bytes, the settings text does not go through DecryptBytes.
        mModelSetting = std::make_shared<ModelSettingJson>(Bytes2String(m_ModelJson->bytes()));
        // Without a model (its absence is logged above) the settings are kept but applied to nothing.
        if (mLive2DModel) {
            for (const InitParam& param : mModelSetting->mListInitParam)
                mLive2DModel->setParamFloat(param.id, param.value);
            for (const PartsVisible& part : mModelSetting->mListPartsVisible)
                mLive2DModel->setPartsOpacity(part.id, part.value);
            // Saving comes after the initial values are set, so the saved parameters include them.
            mLive2DModel->saveParam();
        }
    }

    // The controls share this bare pointer, which is null without a model asset. mLive2DModel is
    // declared before the controls, so on destruction they go first and the model after them.
    platform::Model2D* model = mLive2DModel.get();
    mAniCtrl = std::make_unique<Live2DAnimationControl>();
    mAniCtrl->Init(model, m_Expressions, m_Motions, mModelSetting);
    mActCtrl = std::make_unique<Live2DTouchControl>();
    mActCtrl->Init(model);
    mPartsCtrl = std::make_unique<Live2DPartsControl>();
    // The type and asset id are handed over as they stand now; an id written after Awake does not
    // reach the control through this call.
    mPartsCtrl->Init(model, CharacterType, Live2DAssetID);
    mAudioCtrl = std::make_unique<Live2DAudioControl>();
    mAudioCtrl->Init(model);
    mPhysCtrl = std::make_unique<Live2DPhysicsControl>();
    mPhysCtrl->Init(model, m_Physics);
}

void Live2DComponent::OnEnable() {
    HOTFIX_VOID(Live2DComponent, OnEnable, 0);
    // The handle test keeps a repeated OnEnable from registering a second callback, which would
    // draw the model twice.
    if (!mPassHandle)
        mPassHandle = engine::Camera::AddAfterScenePass([this](engine::Camera* camera) { OnCameraPass(camera); });
    // What the model drew for its render camera (its draw list: the drawables' triangles through
    // the drawing matrix, with their textures and opacities) is what that camera's picture shows.
    // The canvas's corners (x from -1 to 1 of the object, y from 1 down by twice its height over
    // its width, Ortho above) give the picture its depth.
    if (!mPictureHandle)
        mPictureHandle = engine::SceneDrawing::AddPictureSource(
            [this](const engine::Camera& camera, std::vector<engine::SceneDrawing::Picture>& out) {
                // These are the same conditions as in OnCameraPass, so a picture is offered only
                // for the camera that draws the model.
                if (!mAniCtrl || !isActiveAndEnabled() || &camera != mRenderCam.get() || !mLive2DModel) return;
                if (mLive2DModel->getRenderMode() != platform::Model2D::RENDER_MODE_IMMEDIATE) return;
                const float w = mLive2DModel->getCanvasWidth(), h = mLive2DModel->getCanvasHeight();
                const std::vector<platform::DrawnMesh>& drawn = mLive2DModel->getDrawList();
                // The width is a divisor just below. The draw list is empty when nothing has been
                // drawn, and then there is no picture.
                if (w <= 0 || h <= 0 || drawn.empty()) return;
                // Both axes are scaled by the width, so a canvas that is not square ends above or
                // below -1. With a width of 2000 and a height of 3000 the bottom is 1 - 3 = -2.
                const float bottom = 1 - 2 * h / w;
                engine::SceneDrawing::Picture picture;
                // The order is bottom left, top left, top right, bottom right.
                const engine::Vector3 local[4] = {{-1, bottom, 0}, {-1, 1, 0}, {1, 1, 0}, {1, bottom, 0}};
                for (int k = 0; k < 4; ++k) picture.corners[k] = transform()->TransformPoint(local[k]);
                picture.layer = gameObject()->layer();
                for (const platform::DrawnMesh& d : drawn) {
                    engine::SceneDrawing::Mesh mesh;
                    mesh.texture = BoundTexture(m_Textures, NEW_mDictTexture, d.texture);
                    if (!mesh.texture) continue;
                    mesh.tint = {1, 1, 1, d.opacity};
                    mesh.points.reserve(d.points.size() / 3);
                    // Points come as three floats each, and the bound drops an incomplete group at
                    // the end: seven floats give two points.
                    for (size_t k = 0; k + 2 < d.points.size(); k += 3)
                        mesh.points.push_back({d.points[k], d.points[k + 1], d.points[k + 2]});
                    mesh.uvs.reserve(d.uvs.size() / 2);
                    for (size_t k = 0; k + 1 < d.uvs.size(); k += 2) mesh.uvs.push_back({d.uvs[k], d.uvs[k + 1]});
                    mesh.triangles.assign(d.triangles.begin(), d.triangles.end());
                    picture.meshes.push_back(std::move(mesh));
                }
                if (!picture.meshes.empty()) out.push_back(std::move(picture));
            });
}

void Live2DComponent::OnDisable() {
    HOTFIX_VOID(Live2DComponent, OnDisable, 0);
    engine::Camera::RemoveAfterScenePass(mPassHandle);
    // Zero marks the callback as removed, so the next OnEnable registers it again and the
    // destructor leaves it alone.
    mPassHandle = 0;
    engine::SceneDrawing::RemovePictureSource(mPictureHandle);
    mPictureHandle = 0;
}

void Live2DComponent::Update() {
    HOTFIX_VOID(Live2DComponent, Update, 0);
    if (!mAniCtrl) return;  // the model did not load: no controls
    // Awake creates all five controls or none, so the test above also covers the ones used without
    // a check below.
    if (EnableAniCtrl && !EnableFaceTrackingCtrlOnly) mAniCtrl->Update();
    if (EnableTouchCtrl && !EnableFaceTrackingCtrlOnly) mActCtrl->Update();
    if (EnableAudioCtrl) mAudioCtrl->Update();
    // Physics runs whatever the flags say, after the other controls have had their turn this
    // frame. The model's own update follows last, so it takes in what all of them set.
    mPhysCtrl->Update();
    if (mLive2DModel) mLive2DModel->update();
    // The search is repeated each frame until it succeeds, since the object may not have a parent
    // with a camera yet. Both drawing callbacks compare against this camera.
    if (!mRenderCam) {
        engine::Transform* parent = transform()->parent();
        if (parent) mRenderCam = engine::Ref<engine::Camera>(parent->gameObject()->GetComponentInChildren<engine::Camera>(true));
    }
}

void Live2DComponent::OnCameraPass(engine::Camera* camera) {
    HOTFIX_VOID(Live2DComponent, OnCameraPass, 0, camera);
    // The test for a null camera matters: before the render camera is found, null would equal null
    // and the model would be drawn.
    if (!mAniCtrl || !isActiveAndEnabled() || !camera || camera != mRenderCam.get()) return;
    if (!mLive2DModel || mLive2DModel->getRenderMode() != platform::Model2D::RENDER_MODE_IMMEDIATE) return;
    // The projection applies first, turning canvas units into the object's -1 to 1 range, and the
    // transform then places that in the world. The matrix must be set before draw().
    mLive2DModel->setMatrix(LocalToWorld(transform()) * mOrthoMatrix);
    // Drawing also fills the list that the picture callback in OnEnable reads.
    mLive2DModel->draw();
}

}  // namespace client
