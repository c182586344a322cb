// Global: one-line helpers on the engine's widgets for the views.
#include <map>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/rendering/Material.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace client {

namespace {

// The graphics waiting for the grey material, each with the number of its latest request: a
// completion only applies to the request it belongs to, so that turning grey off, or asking
// again, drops what is still on its way.
std::map<const engine::Graphic*, uint64_t>& GrayRequests() {
    // The pointers serve as keys only and are not dereferenced through this map, so an entry may
    // outlast its widget.
    static std::map<const engine::Graphic*, uint64_t> requests;
    return requests;
}
// Raised before each use, so the first request is 1. Numbers are not handed out per graphic but
// from this one count, which keeps a late completion from matching a newer entry under the same
// address.
uint64_t sGrayRequestCount = 0;

// One grey material for every grey image while any of them uses it.
std::weak_ptr<engine::Material>& SharedGrayMaterial() {
    // Weak, so this reference alone does not keep the material loaded. Once the last owner lets
    // go, lock() gives null and SetImageGray asks for the material again.
    static std::weak_ptr<engine::Material> material;
    return material;
}

// Image is preferred over RawImage; null when the object has neither.
engine::Graphic* ImageOrRawImage(engine::GameObject* go) {
    if (engine::Graphic* image = go->GetComponent<engine::Image>()) return image;
    return go->GetComponent<engine::RawImage>();
}

// The cast gives null for an object whose transform is of another kind. That is logged here with
// the object's name and the operation, so callers only need to skip their work on null.
engine::RectTransform* RectOf(engine::GameObject* obj, const char* operation) {
    auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform());
    if (!rect) Log::LogError(obj->name() + " " + operation + " error, has no RectTransform!");
    return rect;
}

}  // namespace

void Global::SetItemText(engine::Text* uiText, const std::string& text) {
    HOTFIX_STATIC_VOID(Global, SetItemText, 1, uiText, text);
    if (!engine::IsAlive(uiText)) {
        Log::LogError("Global SetItemText param uiText is NULL!!!");
        return;
    }
    uiText->SetText(text);
    // Runs after SetText, so the hook finds the new text already on the widget.
    if (sTextLocalizeHook.Installed()) sTextLocalizeHook(uiText->gameObject());
}

// The quiet counterpart of SetItemText: a dead widget is ignored without a log entry, and the
// localize hook is not run.
void ClientExtensions::ExSetText(engine::Text* tcomp, const std::string& value) {
    HOTFIX_STATIC_VOID(ClientExtensions, ExSetText, 0, tcomp, value);
    if (engine::IsAlive(tcomp)) tcomp->SetText(value);
}

// A missing object or component is logged and gives "", which a caller cannot tell from a widget
// whose text is empty.
std::string Global::GetItemText(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, GetItemText, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("@@@GetItemText err: obj == null");
        return {};
    }
    engine::Text* text = obj->GetComponent<engine::Text>();
    if (!text) {
        Log::LogError("@@@GetItemText err: textCom == null");
        return {};
    }
    return text->text();
}

void Global::SetImgColor(engine::GameObject* obj, engine::Color color) {
    HOTFIX_STATIC_VOID(Global, SetImgColor, 0, obj, color);
    if (!engine::IsAlive(obj)) {
        Log::LogError("Global SetImgColor param obj is NULL!!!");
        return;
    }
    // Only an Image is coloured; an object without one is left as it is, with no log entry.
    if (engine::Image* image = obj->GetComponent<engine::Image>()) image->SetColor(color);
}

// Turning grey on has two paths: at once when the shared material is still alive, otherwise
// through the hook, whose completion may come later. Each call replaces or removes the graphic's
// entry in GrayRequests, so the latest call decides what the widget ends up with.
void Global::SetImageGray(bool gray, engine::GameObject* go) {
    HOTFIX_STATIC_VOID(Global, SetImageGray, 0, gray, go);
    if (!engine::IsAlive(go)) {
        Log::LogError("=== Global:SetImageGray error, go is null!");
        return;
    }
    engine::Graphic* graphic = ImageOrRawImage(go);
    if (!graphic) return;
    if (!gray) {
        // With the entry gone, a completion still on its way finds nothing and cannot turn the
        // image grey again.
        GrayRequests().erase(graphic);
        graphic->SetMaterial(nullptr);
        return;
    }
    if (std::shared_ptr<engine::Material> shared = SharedGrayMaterial().lock()) {
        // The image gets its material right here, so an earlier request for it has nothing left to
        // do.
        GrayRequests().erase(graphic);
        graphic->SetMaterial(shared);
        return;
    }
    const uint64_t request = ++sGrayRequestCount;
    // Stored before the hook is called, so that a completion arriving within the call finds its
    // entry too.
    GrayRequests()[graphic] = request;
    // The completion reaches the widget through this Ref, which is asked again when the material
    // arrives; the raw pointer beside it is used only to look up the map.
    engine::Ref<engine::Graphic> target(graphic);
    const engine::Graphic* key = graphic;
    sGrayMaterialHook([target, key, request](bool loaded, std::shared_ptr<engine::Material> material) {
        auto it = GrayRequests().find(key);
        // Example: grey on stores request 1, grey off erases it, grey on again stores request 2.
        // The completion of 1 finds 2 under the key and returns, leaving the entry for the
        // completion of 2.
        if (it == GrayRequests().end() || it->second != request) return;  // dropped or asked again
        // Erased before the result is looked at, so a failed load leaves no entry behind; the
        // widget then keeps the material it had.
        GrayRequests().erase(it);
        if (!loaded) return;
        if (material) {
            // Two images may both ask before the first load ends. The first completion stores its
            // material here, and the second one takes that instead of its own, so both share one.
            if (std::shared_ptr<engine::Material> shared = SharedGrayMaterial().lock())
                material = shared;
            else
                SharedGrayMaterial() = material;
        }
        if (engine::Graphic* widget = target.get()) widget->SetMaterial(material);
    });
}

void Global::SetItemSlider(engine::Slider* slider, float value) {
    HOTFIX_STATIC_VOID(Global, SetItemSlider, 0, slider, value);
    if (!engine::IsAlive(slider)) {
        Log::LogError(" Global SetItemSlider param slider is NULL!!! ");
        return;
    }
    slider->SetValue(value);
}

engine::Vector2 Global::GetRectSize(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, GetRectSize, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetSize obj is NULL!!");
        return {};
    }
    // RectOf has already logged a failure; the caller just gets a zero size.
    engine::RectTransform* rect = RectOf(obj, "GetRectSize");
    if (!rect) return {};
    engine::Rect r = rect->rect();
    return {r.width, r.height};
}

void Global::SetItemLocalPosition(engine::GameObject* obj, engine::Vector3 newVec) {
    HOTFIX_STATIC_VOID(Global, SetItemLocalPosition, 0, obj, newVec);
    if (!engine::IsAlive(obj)) {
        Log::LogError("=== Global:SetItemLocalPosition error, obj is null!");
        return;
    }
    if (engine::RectTransform* rect = RectOf(obj, "SetItemLocalPosition")) rect->SetLocalPosition(newVec);
}

void Global::SetItemPosition(engine::GameObject* obj, engine::Vector3 newVec) {
    HOTFIX_STATIC_VOID(Global, SetItemPosition, 0, obj, newVec);
    if (!engine::IsAlive(obj)) {
        Log::LogError("=== Global:SetItemPosition error, obj is null!");
        return;
    }
    if (engine::RectTransform* rect = RectOf(obj, "SetItemPosition")) rect->SetPosition(newVec);
}

void Global::SetItemSizeDelta(engine::GameObject* obj, float height) {
    HOTFIX_STATIC_VOID(Global, SetItemSizeDelta, 0, obj, height);
    if (!engine::IsAlive(obj)) {
        Log::LogError("=== Global:SetItemSizeDelta error, obj is null!");
        return;
    }
    if (engine::RectTransform* rect = RectOf(obj, "SetItemSizeDelta"))
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void Global::SetToggleEnable(engine::GameObject* obj, bool key) {
    HOTFIX_STATIC_VOID(Global, SetToggleEnable, 0, obj, key);
    if (!engine::IsAlive(obj)) {
        Log::LogError("obj is NULL!!!");
        return;
    }
    engine::Toggle* toggle = obj->GetComponent<engine::Toggle>();
    if (!toggle) {
        Log::LogError("Toggle can not Find in the Obj!!!");
        return;
    }
    // key is the on/off state of the toggle, not whether it can be used.
    toggle->SetIsOn(key);
}

void Global::RegisterToggleValueChanged(engine::GameObject* obj, DelegateUtils::BoolDelegate func) {
    HOTFIX_STATIC_VOID(Global, RegisterToggleValueChanged, 0, obj, func);
    if (!engine::IsAlive(obj)) {
        Log::LogError("RegisterToggleValueChange:  obj is Null");
        return;
    }
    // Comes before the hook, so that the object has a Toggle to listen to.
    AddComponentIfNotExist<engine::Toggle>(obj);
    sToggleValueChangedHook(obj, std::move(func));
}

// Adapts a delegate that also wants the object to the overload taking only the bool. Holding a Ref
// instead of the raw pointer lets the object be looked up at each change. An empty func still
// registers a listener, which then does nothing.
void Global::RegisterToggleValueChanged(engine::GameObject* obj, DelegateUtils::ObjboolDelegate func) {
    HOTFIX_STATIC_VOID(Global, RegisterToggleValueChanged, 1, obj, func);
    if (!engine::IsAlive(obj)) {
        Log::LogError("RegisterToggleValueChange:  obj is Null");
        return;
    }
    engine::Ref<engine::GameObject> self(obj);
    // Naming BoolDelegate here selects the other overload, which does the actual registration.
    RegisterToggleValueChanged(obj, DelegateUtils::BoolDelegate([func, self](bool isOn) {
                                   if (func) SafelyInvoke(func, self.get(), isOn);
                               }));
}

void Global::UnRegisterToggleValueChanged(engine::GameObject* obj) {
    HOTFIX_STATIC_VOID(Global, UnRegisterToggleValueChanged, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("RegisterToggleValueChange:  obj is Null");
        return;
    }
    engine::Toggle* toggle = obj->GetComponent<engine::Toggle>();
    // The hook is asked only when there is a Toggle, and it can veto the removal by returning
    // false. Otherwise every listener of onValueChanged goes, not just those added through
    // RegisterToggleValueChanged.
    if (toggle && sToggleCompHook(obj)) toggle->onValueChanged.RemoveAllListeners();
}

engine::InputField* Global::FindInputField(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, FindInputField, 0, obj);
    if (!engine::IsAlive(obj)) {
        Log::LogError("GetInputField param is NULL!");
        return nullptr;
    }
    return GetComponent<engine::InputField>(obj);
}

void Global::LogInputFieldNull(const std::string& message) {
    HOTFIX_STATIC_VOID(Global, LogInputFieldNull, 0, message);
    Log::LogError(message);
}

// obj must be alive, as it is used without a check. nullopt means there is no input field, which
// keeps that case apart from a field with empty text.
std::optional<std::string> Global::InputFieldText(engine::GameObject* obj) {
    HOTFIX_STATIC_FN(Global, InputFieldText, 0, obj);
    engine::InputField* field = obj->GetComponent<engine::InputField>();
    if (!field) return std::nullopt;
    return field->text();
}

// Needs a live obj, like InputFieldText; an object without an input field is left alone.
void Global::SetInputFieldText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_STATIC_VOID(Global, SetInputFieldText, 0, obj, text);
    if (engine::InputField* field = obj->GetComponent<engine::InputField>()) field->SetText(text);
}

// Reads a decimal number with an optional single sign and blanks around it. " -42 " is trimmed,
// gives up its sign, builds 4 and then 42, and returns -42; with isSigned false the same text is
// refused.
int64_t Global::InputFieldNumber(const std::string& text, bool isSigned) {
    HOTFIX_STATIC_FN(Global, InputFieldNumber, 0, text, isSigned);
    std::string_view s = strings::TrimView(text);
    bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    // The sign is already cut off, so 18 counts digits, leading zeros included. The largest such
    // value, 999999999999999999, fits in int64_t, so neither the loop nor the negation can
    // overflow.
    bool valid = !s.empty() && s.size() <= 18 && (isSigned || !negative);
    int64_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') valid = false;
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
        if (!valid) break;
    }
    if (!valid) {
        Log::LogError("=== Global:GetInputField error, \"" + text + "\" is not a number!");
        // The same result as for a typed "0"; only the log entry tells them apart.
        return 0;
    }
    return negative ? -value : value;
}

}  // namespace client
