// UIDialog: small defensive setters and getters of the view's controls (texts, pictures, colours,
// fills, sliders, input fields, shader values, visibility, placement, size) and a few screen-space
// conversions. Each logs its fixed text for a missing object or control; several texts name
// another control than the one concerned, and are kept as they are for the logs' readers.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIDialog.h"

namespace client {

namespace {

const std::string kNoParam = "pass paramer is NULL!!";
const std::string kNoImage = "Imag is not find in the paramer!!!";

// Operations whose callers always pass an object: an absent one is a caller's fault, logged.
void LogAbsent(const char* operation) { Log::LogError(std::string(operation) + " param obj is NULL!!"); }

// A null result stands for a dead object as well as for one without a RectTransform; callers that
// log different texts for the two test IsAlive first.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return engine::IsAlive(go) ? go->GetComponent<engine::RectTransform>() : nullptr;
}

template <class G>
void SetColorOf(engine::GameObject* obj, float r, float g, float b, float a, bool keepRgb) {
    if (!engine::IsAlive(obj)) {
        Log::LogError(kNoParam);
        return;
    }
    G* graphic = obj->GetComponent<G>();
    if (!graphic) {
        Log::LogError(kNoImage);
        return;
    }
    engine::Color c = graphic->color();
    if (!keepRgb) c = {r, g, b, a};
    c.a = a;
    graphic->SetColor(c);
}

// The material of the image or raw image of an existing object, or none after its error line.
template <class G>
std::shared_ptr<engine::Material> ShaderMaterial(engine::GameObject* obj, const std::string& property) {
    // The object is dereferenced without a test here, so each caller checks IsAlive before the
    // call.
    G* graphic = obj->GetComponent<G>();
    if (!graphic) {
        Log::LogError("RawImage Can not Find!!!!!!!");
        return nullptr;
    }
    std::shared_ptr<engine::Material> material = graphic->material();
    if (!material) {
        Log::LogError("RawImage Can not have Material!!!!!!!");
        return nullptr;
    }
    // Checked here so that the getters and setters reach GetFloat and SetFloat only with a
    // property the material has.
    if (!material->HasProperty(property)) {
        Log::LogError("Material not have " + property);
        return nullptr;
    }
    return material;
}

// 960 × 640, or the screen's size when it is wider or taller.
engine::Vector2 ReferenceSize() {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // One larger side switches both to the screen's values, so the other may end below its
    // reference: 1136 × 600 gives 1136 × 600, while 800 × 480 gives 960 × 640.
    if (w > 960 || h > 640) return {w, h};
    return {960, 640};
}

}  // namespace

// ---- texts

void UIDialog::SetItemText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(UIDialog, SetItemText, 0, obj, text);
    Global::SetItemText(obj, text);
}

void UIDialog::SetItemText(engine::GameObject* obj, int32_t value) {
    HOTFIX_VOID(UIDialog, SetItemText, 1, obj, value);
    SetItemText(obj, std::to_string(value));
}

void UIDialog::SetItemText(const std::string& name, const std::string& text) {
    HOTFIX_VOID(UIDialog, SetItemText, 2, name, text);
    if (engine::Text* label = GetComponent<engine::Text>(name)) label->SetText(text);
    // The localized label (TextLocalize) sits above the framework: Global's hook reaches it.
    engine::GameObject* go = GetItem(name);
    // Runs after the plain label has been written, and also for an item that has no Text at all,
    // since the two lookups are independent.
    if (go && Global::sTextLocalizeHook.Installed()) Global::sTextLocalizeHook(go);
}

void UIDialog::SetItemText(const std::string& name, float value) {
    HOTFIX_VOID(UIDialog, SetItemText, 3, name, value);
    SetItemText(name, NumberText(value));
}

// An absent result means that no label was found; a label showing nothing gives an empty string
// instead.
std::optional<std::string> UIDialog::GetItemText(const std::string& name) {
    HOTFIX_FN(UIDialog, GetItemText, 0, name);
    if (engine::Text* label = GetComponent<engine::Text>(name)) return label->text();
    return std::nullopt;
}

// ---- pictures

void UIDialog::SetItemImage(const std::string& name, std::shared_ptr<engine::Sprite> sprite, bool setNativeSize) {
    HOTFIX_VOID(UIDialog, SetItemImage, 0, name, sprite, setNativeSize);
    // A null sprite is refused, so the picture already shown stays; this method cannot be used to
    // clear an image.
    if (!sprite) {
        Log::LogError("SetItemImage Param sprite is null");
        return;
    }
    engine::Image* image = GetComponent<engine::Image>(name);
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // The native size comes from the sprite, so it can be applied only after the new sprite is in
    // place.
    if (setNativeSize) image->SetNativeSize();
}

// Takes whatever asset the request holds at the moment of the call and does not wait for a load to
// end, so call it once the request has finished.
bool UIDialog::SetImage(engine::GameObject* obj, const std::shared_ptr<AssetBundleLoadAssetOperation>& request,
                        bool nativesize) {
    HOTFIX_FN(UIDialog, SetImage, 0, obj, request, nativesize);
    if (!engine::IsAlive(obj)) {
        Log::LogError("* UIDialog:SetImage error, obj is null!");
        return false;
    }
    if (!request) {
        Log::LogError("* UIDialog:SetImage error, request is null!");
        return false;
    }
    engine::Image* image = obj->GetComponent<engine::Image>();
    if (!image) {
        Log::LogError("* UIDialog:SetImage error, not has Image component!");
        return false;
    }
    // An asset that is not a Sprite becomes null in the cast and is set as such. The true returned
    // below therefore says that the object, request and Image were there, not that a picture is
    // showing.
    image->SetSprite(std::dynamic_pointer_cast<engine::Sprite>(engine::AssetStore::Share(request->GetAsset())));
    if (nativesize) image->SetNativeSize();
    return true;
}

bool UIDialog::SetRawImage(engine::GameObject* obj, const std::shared_ptr<AssetBundleLoadAssetOperation>& request,
                           bool nativesize) {
    HOTFIX_FN(UIDialog, SetRawImage, 0, obj, request, nativesize);
    if (!engine::IsAlive(obj)) {
        Log::LogError("* UIDialog:SetRawImage error, obj is null!");
        return false;
    }
    if (!request) {
        Log::LogError("* UIDialog:SetRawImage error, request is null!");
        return false;
    }
    engine::RawImage* raw = obj->GetComponent<engine::RawImage>();
    if (!raw) {
        Log::LogError("* UIDialog:SetRawImage error, not has RawImage component!");
        return false;
    }
    // Same steps as SetImage, but the cast is to the base Texture, so that every texture type
    // derived from it is accepted. Here too an asset of another type sets null and the result is
    // still true.
    raw->SetTexture(std::dynamic_pointer_cast<engine::Texture>(engine::AssetStore::Share(request->GetAsset())));
    if (nativesize) raw->SetNativeSize();
    return true;
}

// The work is handed to UIAssetSpecify and the result is true in every case, even for a dead
// object. Whoever needs the outcome of the load has to use the callback.
bool UIDialog::LoadAndSetImage(int32_t assetId, LoadAssetByIDCallBack callback, engine::GameObject* obj, bool nativesize) {
    HOTFIX_FN(UIDialog, LoadAndSetImage, 0, assetId, callback, obj, nativesize);
    UIAssetSpecify::LoadAndSetSprite(obj, assetId, nativesize, std::move(callback));
    return true;
}

bool UIDialog::RawImageLoadAndSet(int32_t assetId, LoadAssetByIDCallBack callback, engine::GameObject* obj,
                                  bool nativesize) {
    // The raw image counterpart of LoadAndSetImage, with the same constant result: true does not
    // mean that the texture is set.
    HOTFIX_FN(UIDialog, RawImageLoadAndSet, 0, assetId, callback, obj, nativesize);
    UIAssetSpecify::LoadAndSetTexture(obj, assetId, nativesize, std::move(callback));
    return true;
}

void UIDialog::SetNativeSize(engine::GameObject* obj) {
    HOTFIX_VOID(UIDialog, SetNativeSize, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetNativeSize Can not find NativeSize!!");
        return;
    }
    // Image is tried first and RawImage only when there is none; the error is logged only if both
    // are missing.
    if (engine::Image* image = obj->GetComponent<engine::Image>())
        image->SetNativeSize();
    else if (engine::RawImage* raw = obj->GetComponent<engine::RawImage>())
        raw->SetNativeSize();
    else
        Log::LogError(obj->name() + " can not find Image or RawImage!!!");
}

void UIDialog::ClearRawImg(engine::GameObject* obj) {
    HOTFIX_VOID(UIDialog, ClearRawImg, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError(kNoParam);
        return;
    }
    engine::RawImage* raw = obj->GetComponent<engine::RawImage>();
    if (!raw) {
        Log::LogError(kNoImage);
        return;
    }
    // Only the texture reference is dropped. The component stays enabled with its colour and size,
    // so a later SetRawImage can fill it again.
    raw->SetTexture(nullptr);
}

// ---- colour, alpha, fill, sliders, input fields

void UIDialog::SetImagAlpha(engine::GameObject* obj, float alpha) {
    HOTFIX_VOID(UIDialog, SetImagAlpha, 0, obj, alpha);
    // The three zeros are placeholders: the final true keeps the image's own red, green and blue.
    SetColorOf<engine::Image>(obj, 0, 0, 0, alpha, true);
}

void UIDialog::SetRawImagAlpha(engine::GameObject* obj, float alpha) {
    HOTFIX_VOID(UIDialog, SetRawImagAlpha, 0, obj, alpha);
    SetColorOf<engine::RawImage>(obj, 0, 0, 0, alpha, true);
}

void UIDialog::SetImagColor(engine::GameObject* obj, float r, float g, float b, float a) {
    HOTFIX_VOID(UIDialog, SetImagColor, 0, obj, r, g, b, a);
    // The final false replaces all four channels, so a caller that wants to keep the present alpha
    // has to pass it in.
    SetColorOf<engine::Image>(obj, r, g, b, a, false);
}

void UIDialog::SetRawImagColor(engine::GameObject* obj, float r, float g, float b, float a) {
    HOTFIX_VOID(UIDialog, SetRawImagColor, 0, obj, r, g, b, a);
    SetColorOf<engine::RawImage>(obj, r, g, b, a, false);
}

void UIDialog::SetTextColor(engine::GameObject* obj, float r, float g, float b, float a) {
    HOTFIX_VOID(UIDialog, SetTextColor, 0, obj, r, g, b, a);
    SetColorOf<engine::Text>(obj, r, g, b, a, false);
}

void UIDialog::SetTextColor(const std::string& name, float r, float g, float b, float a) {
    HOTFIX_VOID(UIDialog, SetTextColor, 1, name, r, g, b, a);
    if (name.empty()) {
        Log::LogError("Text Name is NULL!!!");
        return;
    }
    // A name for which GetItem gives no object ends in the object overload, which logs the missing
    // parameter.
    SetTextColor(GetItem(name), r, g, b, a);
}

void UIDialog::SetFillAmount(engine::GameObject* obj, float amount) {
    HOTFIX_VOID(UIDialog, SetFillAmount, 0, obj, amount);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetFillAmount obj is NULL!!");
        return;
    }
    if (engine::Image* image = GetComponent<engine::Image>(obj))
        image->SetFillAmount(amount);
    else
        Log::LogError(obj->name() + " can not find Image!!");
}

// Zero is returned for a missing object or Image too, so the value alone does not tell a failure
// from an empty fill.
float UIDialog::GetFillAmount(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetFillAmount, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetFillAmount obj is NULL!!");
        return 0;
    }
    if (engine::Image* image = GetComponent<engine::Image>(obj)) return image->fillAmount();
    Log::LogError(obj->name() + " can not find Image!!");
    return 0;
}

// For bars drawn as a partly filled Image: the value goes straight to the fill amount. Bars built
// on a Slider component need SetItemSlider, which logs an error when given a plain Image.
void UIDialog::SetImageSlider(engine::GameObject* obj, float value) {
    HOTFIX_VOID(UIDialog, SetImageSlider, 0, obj, value);
    if (!engine::IsAlive(obj)) return LogAbsent("SetImageSlider");
    if (engine::Image* image = obj->GetComponent<engine::Image>())
        image->SetFillAmount(value);
    else
        Log::LogError(obj->name() + " is not Image Slider!!!!");
}

void UIDialog::SetItemSlider(engine::GameObject* obj, float value) {
    HOTFIX_VOID(UIDialog, SetItemSlider, 0, obj, value);
    if (!engine::IsAlive(obj)) return LogAbsent("SetItemSlider");
    if (engine::Slider* slider = obj->GetComponent<engine::Slider>())
        slider->SetValue(value);
    else
        Log::LogError(obj->name() + " is not Slider!!!!");
}

void UIDialog::SetItemSliderMaxValue(engine::GameObject* obj, float value) {
    HOTFIX_VOID(UIDialog, SetItemSliderMaxValue, 0, obj, value);
    if (!engine::IsAlive(obj)) return LogAbsent("SetItemSliderMaxValue");
    // Only the upper limit is passed on here; the value itself is set separately through
    // SetItemSlider.
    if (engine::Slider* slider = obj->GetComponent<engine::Slider>())
        slider->SetMaxValue(value);
    else
        Log::LogError(obj->name() + " is not Slider!!!!");
}

void UIDialog::SetInputField(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(UIDialog, SetInputField, 0, obj, text);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetInputField param is NULL!");
        return;
    }
    if (engine::InputField* field = GetComponent<engine::InputField>(obj)) field->SetText(text);
}

engine::InputField* UIDialog::GetInputField(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetInputField, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetInputField param is NULL!");
        return nullptr;
    }
    // The result can be null for a live object too, when it has no InputField, so callers have to
    // test it.
    return GetComponent<engine::InputField>(obj);
}

engine::RectTransform* UIDialog::GetRectTransform(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetRectTransform, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("obj is NULL!!!");
        return nullptr;
    }
    return GetComponent<engine::RectTransform>(obj);
}

// ---- shader values

float UIDialog::GetImageShaderValue(engine::GameObject* obj, const std::string& property) {
    HOTFIX_FN(UIDialog, GetImageShaderValue, 0, obj, property);
    // The comma expression logs first and then yields 0.0f, which lets a void logger serve in a
    // method that returns a value. A missing component, material or property gives 0 as well, so 0
    // is not proof of a stored zero.
    if (!engine::IsAlive(obj)) return LogAbsent("GetImageShaderValue"), 0.0f;
    auto material = ShaderMaterial<engine::Image>(obj, property);
    return material ? material->GetFloat(property) : 0.0f;
}

void UIDialog::SetImageShaderValue(engine::GameObject* obj, const std::string& property, float value) {
    HOTFIX_VOID(UIDialog, SetImageShaderValue, 0, obj, property, value);
    if (!engine::IsAlive(obj)) return LogAbsent("SetImageShaderValue");
    // The write goes to the material that the image itself returns; if any link of the chain from
    // image to property is missing, ShaderMaterial has logged it and nothing is written.
    if (auto material = ShaderMaterial<engine::Image>(obj, property)) material->SetFloat(property, value);
}

float UIDialog::GetRawImageShaderValue(engine::GameObject* obj, const std::string& property) {
    HOTFIX_FN(UIDialog, GetRawImageShaderValue, 0, obj, property);
    if (!engine::IsAlive(obj)) return LogAbsent("GetRawImageShaderValue"), 0.0f;
    // Same path as the Image getter, with the lookup made for RawImage; an object carrying only an
    // Image fails here.
    auto material = ShaderMaterial<engine::RawImage>(obj, property);
    return material ? material->GetFloat(property) : 0.0f;
}

void UIDialog::SetRawImageShaderValue(engine::GameObject* obj, const std::string& property, float value) {
    HOTFIX_VOID(UIDialog, SetRawImageShaderValue, 0, obj, property, value);
    if (!engine::IsAlive(obj)) return LogAbsent("SetRawImageShaderValue");
    if (auto material = ShaderMaterial<engine::RawImage>(obj, property)) material->SetFloat(property, value);
}

// Drives visibility and strength together. A value below 0.001, such as 0 or a negative one, hides
// the object and leaves the last "_Size" in its material; a value of 2 shows it and writes 2. The
// object needs an Image whose material has "_Size", otherwise it is shown and an error is logged.
void UIDialog::Blur(engine::GameObject* obj, float value) {
    HOTFIX_VOID(UIDialog, Blur, 0, obj, value);
    if (!engine::IsAlive(obj)) return;
    if (value < 0.001f) {
        if (obj->activeSelf()) obj->SetActive(false);
        return;
    }
    // The own active flag is compared first, so calling this every frame with changing values does
    // not set the same state again.
    if (!obj->activeSelf()) obj->SetActive(true);
    SetImageShaderValue(obj, "_Size", value);
}

// ---- visibility and children

bool UIDialog::ShowItem(engine::GameObject* obj, bool show) {
    HOTFIX_FN(UIDialog, ShowItem, 0, obj, show);
    if (!engine::IsAlive(obj)) return false;
    // Compares the object's own flag, not its visibility in the hierarchy: under a hidden parent
    // it can be switched on, and true returned, without appearing.
    if (obj->activeSelf() != show) obj->SetActive(show);
    // Echoes the requested state for a live object. False can mean hidden or missing, so it does
    // not confirm that something was hidden.
    return show;
}

bool UIDialog::ShowItem(const std::string& name, bool show) {
    HOTFIX_FN(UIDialog, ShowItem, 1, name, show);
    return ShowItem(GetItem(name), show);
}

bool UIDialog::SwitchShowItem(const std::string& name) {
    HOTFIX_FN(UIDialog, SwitchShowItem, 0, name);
    engine::GameObject* go = GetItem(name);
    if (!go) return false;
    go->SetActive(!go->activeSelf());
    // Read back after the switch, so the result is the new state; false is also the answer for an
    // item that was not found.
    return go->activeSelf();
}

bool UIDialog::IsItemShow(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, IsItemShow, 0, obj);
    // Unlike ShowItem and SwitchShowItem, which work on the object's own flag, this asks for the
    // whole chain of parents. An item just switched on still gives false while one of its parents
    // is off.
    return engine::IsAlive(obj) && obj->activeInHierarchy();
}

bool UIDialog::IsItemShow(const std::string& name) {
    HOTFIX_FN(UIDialog, IsItemShow, 1, name);
    return IsItemShow(GetItem(name));
}

void UIDialog::DeleteAllChildren(engine::GameObject* obj) {
    HOTFIX_VOID(UIDialog, DeleteAllChildren, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Delete Parent is NULL!!");
        return;
    }
    // Only what GetChilds returns is destroyed; the object itself stays and can be filled again.
    for (engine::GameObject* child : GetChilds(obj)) engine::Destroy(child);
}

void UIDialog::DestoryHierarchyButThis(engine::GameObject* obj) {
    HOTFIX_VOID(UIDialog, DestoryHierarchyButThis, 0, obj);
    // A dead object and one without a parent both end as a null parent and so share one error
    // line.
    engine::Transform* parent = engine::IsAlive(obj) ? obj->transform()->parent() : nullptr;
    if (!parent) return LogAbsent("DestoryHierarchyButThis");
    // Destroys the siblings of obj under the same parent. The object, everything below it and the
    // parent itself are kept.
    for (engine::Transform* sibling : parent->children())
        if (sibling->gameObject() != obj) engine::Destroy(sibling->gameObject());
}

void UIDialog::PlayParticleSystem(engine::GameObject* obj) {
    HOTFIX_VOID(UIDialog, PlayParticleSystem, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Pass Param is NULL!!");
        return;
    }
    // Starting the particles is left to the hook, which answers false when it could not; the error
    // text then names the component it looked for.
    if (!sPlayParticlesHook(obj)) Log::LogError(obj->name() + " Can not Have ScaleParticleInfo!!!!");
}

// ---- placement and size

void UIDialog::SetLocolPosition(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_VOID(UIDialog, SetLocolPosition, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetLocolPosition obj is NULL!!");
        return;
    }
    // The position is relative to the parent. For controls placed by their anchors,
    // SetAnchoredPosition is the counterpart that measures from the anchor.
    obj->transform()->SetLocalPosition({x, y, z});
}

engine::Vector3 UIDialog::GetLocolPosition(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetLocolPosition, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetLocolPosition obj is NULL!!");
        // A missing object gives a default vector, which a caller cannot tell from an object
        // standing at that position.
        return {};
    }
    return obj->transform()->localPosition();
}

void UIDialog::SetLocalScale(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_VOID(UIDialog, SetLocalScale, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Pass Param is NULL!!");
        return;
    }
    obj->transform()->SetLocalScale({x, y, z});
}

engine::Vector3 UIDialog::GetLocalScale(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetLocalScale, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Pass Param is NULL!!!");
        // The fallback is the neutral scale, so code that multiplies by the result leaves its size
        // unchanged.
        return {1, 1, 1};
    }
    return obj->transform()->localScale();
}

void UIDialog::SetItemScale(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_VOID(UIDialog, SetItemScale, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetItemScale paramer is NULL!!");
        return;
    }
    // Works only on objects with a RectTransform and passes over others without a log line;
    // SetLocalScale goes through the plain transform and has no such condition.
    if (engine::RectTransform* rect = RectOf(obj)) rect->SetLocalScale({x, y, z});
}

engine::Vector3 UIDialog::GetItemScale(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetItemScale, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetItemScale paramer is NULL!!");
        return {1, 1, 1};
    }
    engine::RectTransform* rect = RectOf(obj);
    // A live object without a RectTransform gives the neutral scale silently; only a dead one is
    // logged.
    return rect ? rect->localScale() : engine::Vector3{1, 1, 1};
}

void UIDialog::SetRotation(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_VOID(UIDialog, SetRotation, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetRotation obj is NULL!!");
        return;
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError("Can not find RectTransform in the " + obj->name());
        return;
    }
    // The angles are relative to the parent and replace the present rotation; they are not added
    // to it.
    rect->SetLocalEulerAngles({x, y, z});
}

engine::Vector3 UIDialog::GetRotation(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetRotation, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetRotation obj is NULL!!");
        // Both failure paths return (1, 1, 1) here, as the scale getters do, and not zero angles;
        // check the object first if the result is to be applied elsewhere.
        return {1, 1, 1};
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError("Can not find RectTransform in the " + obj->name());
        return {1, 1, 1};
    }
    return rect->localEulerAngles();
}

void UIDialog::SetReverse(engine::GameObject* obj, bool bKey) {
    HOTFIX_VOID(UIDialog, SetReverse, 0, obj, bKey);
    if (!engine::IsAlive(obj)) {
        Log::LogError("ReverseObject is NULL!!!");
        return;
    }
    engine::Vector3 scale = obj->transform()->localScale();
    // The sign is set from the absolute value, so repeated calls do not flip back and forth: a
    // scale of 2 or -2 becomes -2 with bKey and 2 without. The size of the scale and the other two
    // axes are kept.
    scale.x = bKey ? -std::fabs(scale.x) : std::fabs(scale.x);
    obj->transform()->SetLocalScale(scale);
}

void UIDialog::SetAnchoredPosition(engine::GameObject* obj, float x, float y) {
    HOTFIX_VOID(UIDialog, SetAnchoredPosition, 0, obj, x, y);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetAnchoredPosition paramer obj is null!!");
        return;
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError(obj->name() + " not has RectTransform Component!!!!");
        return;
    }
    // Measured from the object's own anchors, so the same pair of numbers puts objects with
    // different anchors in different places.
    rect->SetAnchoredPosition({x, y});
}

void UIDialog::SetAnchoredPosition(const std::string& name, float x, float y) {
    HOTFIX_VOID(UIDialog, SetAnchoredPosition, 1, name, x, y);
    if (name.empty()) {
        Log::LogError("SetAnchoredPosition name Empty or NULL!!!!");
        return;
    }
    SetAnchoredPosition(GetItem(name), x, y);
}

engine::Vector2 UIDialog::GetAnchoredPosition(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetAnchoredPosition, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetAnchoredPosition paramer obj is null!!");
        return {};
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError(obj->name() + " not has RectTransform Component!!!!");
        // The default vector stands for failure as well as for an object sitting exactly on its
        // anchor.
        return {};
    }
    return rect->anchoredPosition();
}

engine::Vector2 UIDialog::GetAnchoredPosition(const std::string& name) {
    HOTFIX_FN(UIDialog, GetAnchoredPosition, 1, name);
    if (name.empty()) {
        Log::LogError("GetAnchoredPosition name Empty or NULL!!!!");
        return {};
    }
    return GetAnchoredPosition(GetItem(name));
}

float UIDialog::Distance(engine::GameObject* obj1, engine::GameObject* obj2) {
    HOTFIX_FN(UIDialog, Distance, 0, obj1, obj2);
    engine::RectTransform* a = RectOf(obj1);
    engine::RectTransform* b = RectOf(obj2);
    if (!a || !b) {
        Log::LogError("BetweenObjectDistance paramer obj1 or obj2 is NULL!!");
        return 0;
    }
    // The anchored positions are subtracted as they are, so the result is a real distance only for
    // objects with the same parent and the same anchors. For (0, 0) and (3, 4) it is 5; 0 also
    // stands for a missing object.
    const engine::Vector2 d = a->anchoredPosition() - b->anchoredPosition();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void UIDialog::SetDropSize(engine::GameObject* obj, float width, float height) {
    HOTFIX_VOID(UIDialog, SetDropSize, 0, obj, width, height);
    if (!engine::IsAlive(obj)) {
        Log::LogError("SetDropSize paramer obj is null!!");
        return;
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError("RectTransform can not Find!!!");
        return;
    }
    // Each axis is set for the current anchors, so width and height are the final size of the rect
    // even when the anchors stretch it with its parent.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

engine::Vector2 UIDialog::GetDropSize(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetDropSize, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetDropSize paramer obj is null!!");
        return {};
    }
    engine::Graphic* graphic = obj->GetComponent<engine::Image>();
    // The size is read through a graphic, so an object with neither Image nor RawImage fails here
    // although it may have a RectTransform; GetRectSize asks for the RectTransform alone.
    if (!graphic) graphic = obj->GetComponent<engine::RawImage>();
    engine::RectTransform* rect = graphic ? graphic->rectTransform() : nullptr;
    if (!rect) {
        Log::LogError("Can not find Compoent in the GameObject!!!");
        return {};
    }
    return rect->rect().size();
}

engine::Vector2 UIDialog::GetRectSize(engine::GameObject* obj) {
    HOTFIX_FN(UIDialog, GetRectSize, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetSize obj is NULL!!");
        return {};
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError(obj->name() + " can not find RectTransform!!");
        return {};
    }
    // This is the size after anchors have been applied, in the rect's own units; the object's
    // scale is not part of it.
    return rect->rect().size();
}

void UIDialog::SetRectWidth(engine::GameObject* obj, float width) {
    HOTFIX_VOID(UIDialog, SetRectWidth, 0, obj, width);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetSize obj is NULL!!");
        return;
    }
    // Only the horizontal axis is touched, so the height stays; SetRectHeight does the reverse,
    // and SetSize sets both.
    if (engine::RectTransform* rect = RectOf(obj))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    else
        Log::LogError(obj->name() + " can not find RectTransform!!");
}

void UIDialog::SetRectHeight(engine::GameObject* obj, float height) {
    HOTFIX_VOID(UIDialog, SetRectHeight, 0, obj, height);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetSize obj is NULL!!");
        return;
    }
    if (engine::RectTransform* rect = RectOf(obj))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    else
        Log::LogError(obj->name() + " can not find RectTransform!!");
}

void UIDialog::SetSize(engine::GameObject* obj, float width, float height) {
    HOTFIX_VOID(UIDialog, SetSize, 0, obj, width, height);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetSize obj is NULL!!");
        return;
    }
    engine::RectTransform* rect = RectOf(obj);
    if (!rect) {
        Log::LogError(obj->name() + " can not find RectTransform!!");
        return;
    }
    // Takes the same two steps as SetDropSize; the two methods differ only in what they log.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// ---- screen space

bool UIDialog::IsMouseInRect(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_FN(UIDialog, IsMouseInRect, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("IsInRectContains object is NULL!!!");
        return false;
    }
    engine::RectTransform* rect = RectOf(obj);
    engine::Transform* parent = obj->transform()->parent();
    // The parent is required to have a RectTransform too, though the test below uses only the
    // object's own rect. A top-level object is therefore refused with an error.
    if (!rect || !parent || !RectOf(parent->gameObject())) {
        Log::LogError(obj->name() + " or parent can not find RectTransform!!");
        return false;
    }
    // x and y are a screen point, and the rect is judged as the main camera sees it.
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {x, y}, engine::Camera::main());
}

bool UIDialog::IsMouseInRect(const std::string& name, float x, float y, float z) {
    HOTFIX_FN(UIDialog, IsMouseInRect, 1, name, x, y, z);
    engine::GameObject* go = GetItem(name);
    // An item that is not found gives false without a log line, unlike a null object passed to the
    // other overload.
    return go ? IsMouseInRect(go, x, y, z) : false;
}

// Gives the anchored position that would put obj at a screen point: the point is first taken into
// the parent's rect and then measured from the anchors of obj. The result can be passed to
// SetAnchoredPosition; obj itself is not moved.
engine::Vector2 UIDialog::ScreenPointToLocalPointInRectangle(engine::GameObject* obj, float x, float y, float z) {
    HOTFIX_FN(UIDialog, ScreenPointToLocalPointInRectangle, 0, obj, x, y, z);
    if (!engine::IsAlive(obj)) {
        Log::LogError("IsInRectContains object is NULL!!!");
        return {};
    }
    engine::RectTransform* rect = RectOf(obj);
    engine::Transform* parentTrans = obj->transform()->parent();
    engine::RectTransform* parent = parentTrans ? RectOf(parentTrans->gameObject()) : nullptr;
    if (!rect || !parent) {
        Log::LogError(obj->name() + " or parent can not find RectTransform!!");
        return {};
    }
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {x, y}, engine::Camera::main(), local)) {
        Log::LogError("ScreenPointToLocalPointInRectangle Failed!! ");
        return {};
    }
    const engine::Rect pr = parent->rect();
    // For stretched anchors the midpoint between minimum and maximum stands for the anchor.
    const engine::Vector2 anchor = (rect->anchorMin() + rect->anchorMax()) * 0.5f;
    // Moves the origin from the parent's middle to the anchor, which holds for a parent whose
    // pivot is at its centre. With a parent 1000 wide, an anchor at the left edge (0) and local.x
    // of -200, the result is -200 + 0.5 * 1000 = 300, that is 300 to the right of that edge.
    return {local.x + (0.5f - anchor.x) * pr.width, local.y + (0.5f - anchor.y) * pr.height};
}

engine::Vector2 UIDialog::GetOffsetFromAnchorToScreenCenter(engine::RectTransform* trans) {
    HOTFIX_STATIC_FN(UIDialog, GetOffsetFromAnchorToScreenCenter, 0, trans);
    if (!engine::IsAlive(trans)) return {};
    // Starts with the object's own position negated, because the first pass of the loop adds it
    // again; the two cancel, and the walk measures from the anchor of trans rather than from trans
    // itself.
    engine::Vector2 offset = trans->anchoredPosition() * -1.0f;
    // Climbs one parent at a time, adding each level's position and its anchor's distance from the
    // parent's middle. Scales, rotations and pivots are not read, so the sum fits a chain of
    // unscaled, unrotated rects with centred pivots.
    for (engine::RectTransform* level = trans; level && level->parent();) {
        offset = offset + level->anchoredPosition();
        engine::RectTransform* parent = RectOf(level->parent()->gameObject());
        // The chain ends at the first parent without a RectTransform, after that level's own
        // position has been added.
        if (!parent) break;
        const engine::Rect pr = parent->rect();
        const engine::Vector2 anchor = (level->anchorMin() + level->anchorMax()) * 0.5f;
        // An anchor at the left edge of a parent 1000 wide adds 1000 * (0 - 0.5) = -500; a centred
        // anchor adds nothing.
        offset = offset + engine::Vector2{pr.width * (anchor.x - 0.5f), pr.height * (anchor.y - 0.5f)};
        level = parent;
    }
    return offset;
}

engine::Vector2 UIDialog::TransformationPercentage(float x, float y) {
    HOTFIX_STATIC_FN(UIDialog, TransformationPercentage, 0, x, y);
    const engine::Vector2 size = ReferenceSize();
    // Maps 0 to the full size onto -1 to 1. At 960 × 640 the point (240, 160) gives (-0.5, -0.5)
    // and x = 480 gives 0. Only the upper end is capped: x = 1200 gives 1, but x = -96 gives -1.2.
    return {std::min(x, size.x) / size.x * 2 - 1, std::min(y, size.y) / size.y * 2 - 1};
}

// Expresses a screen point as a direction from the model, nominally within -1 to 1 on each axis.
// The model's position is projected to the screen, the distance to the point is divided by the
// model's distance to the farther screen edge, and results outside the open range are replaced by
// fixed values.
engine::Vector2 UIDialog::TransformationPercentageCheck(float x, float y, engine::GameObject* model) {
    HOTFIX_STATIC_FN(UIDialog, TransformationPercentageCheck, 0, x, y, model);
    if (!engine::IsAlive(model)) return LogAbsent("TransformationPercentageCheck"), engine::Vector2{};
    const engine::Vector2 size = ReferenceSize();
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), model->transform()->position());
    engine::RectTransform* rect = RectOf(model);
    const float X = screen.x;
    // The reference point is raised by about a sixth of the rect's height: for a height of 600 by
    // 100. A model without a RectTransform is not raised.
    const float Y = screen.y + (rect ? rect->rect().height : 0.0f) * 0.16666669f;
    // Takes the larger of the distances to the two edges, which is at least half the size, so the
    // division below never meets zero. With a width of 960 and X at 240, dx is 720, and x = 600
    // gives (600 - 240) / 720 = 0.5.
    const float dx = 2 * X > size.x ? X : size.x - X;
    const float dy = 2 * Y > size.y ? Y : size.y - Y;
    engine::Vector2 out{(std::min(x, size.x) - X) / dx, (std::min(y, size.y) - Y) / dy};
    // Written as a negated range test so that a NaN is replaced too. The bounds are exclusive:
    // with X at 240, a point on the right edge gives exactly 1 and becomes 0.5.
    if (!(out.x > -1 && out.x < 1)) out.x = 0.5f;
    if (!(out.y > -1 && out.y < 1)) out.y = 0.6666667f;
    return out;
}

}  // namespace client
