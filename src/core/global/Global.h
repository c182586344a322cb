#pragma once
// Shared helpers every subsystem calls: safe callback invocation, conversions that never throw,
// comparisons, text escapes, type names and byte helpers. All static.
#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/TypeName.h"
#include "core/global/Constant.h"
#include "core/global/Delegate.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Color32.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {
class InputField;
class Material;
class Slider;
class Text;
}  // namespace engine

namespace client {

enum class LANGUAGE_TYPE : int32_t;

// A little-endian byte stream for small binary records.
class BinaryWriter {
public:
    void WriteFloat(float v);
    void WriteByte(uint8_t b) {
        HOTFIX_VOID(BinaryWriter, WriteByte, 0, b);
        mBytes.push_back(static_cast<char>(b));
    }
    const std::string& bytes() const {
        HOTFIX_FN(BinaryWriter, bytes, 0);
        return mBytes;
    }

private:
    std::string mBytes;
};

class BinaryReader {
public:
    explicit BinaryReader(std::string bytes) : mBytes(std::move(bytes)) { HOTFIX_CTOR(BinaryReader, 0, mBytes); }
    // Past the end: 0, and ok() turns false.
    float ReadFloat();
    uint8_t ReadByte();
    bool ok() const {
        HOTFIX_FN(BinaryReader, ok, 0);
        return mOk;
    }

private:
    std::string mBytes;
    size_t mPos = 0;
    bool mOk = true;
};

namespace detail {
template <class T>
concept HasWireName = requires { T::kWireName; };
template <class T>
struct ListElement {
    using type = void;
};
template <class T>
struct ListElement<std::vector<std::shared_ptr<T>>> {
    using type = T;
};
template <class T>
struct ListElement<std::vector<T>> {
    using type = T;
};
// Text forms for the miss line of Global::Get: the id as text, the value type's full name.
template <class K>
std::string IdText(const K& id) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
        return std::string(id);
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(id));
    } else {
        return std::to_string(id);
    }
}
template <class V>
struct Pointee {
    using type = V;
};
template <class V>
struct Pointee<std::shared_ptr<V>> {
    using type = V;
};
template <class V>
struct Pointee<V*> {
    using type = V;
};
template <class V>
struct Pointee<std::optional<V>> {
    using type = V;
};
template <class V>
std::string ValueTypeName() {
    return FullTypeName<std::remove_cv_t<typename Pointee<V>::type>>();
}
}  // namespace detail

class Global {
public:
    // ---- safe callback invocation
    template <class R>
    using SafeResult = std::conditional_t<std::is_void_v<R>, void, std::optional<R>>;

    // Calls every callable of d whose target still exists, in order, with args; gives the last
    // result (none when nothing was called). With checkMainThread, a call from another thread
    // logs "Please Invoke delegate in main thread" and still goes on.
    template <class R, class... A>
    static SafeResult<R> SafelyInvokeParameterArray(const Delegate<R(A...)>& d, std::tuple<A...> args,
                                                    bool checkMainThread = true) {
        if constexpr (std::is_void_v<R>) {
            HOTFIX_STATIC_PACK_VOID(Global, SafelyInvokeParameterArray, 0, d, args, checkMainThread);
        } else {
            HOTFIX_STATIC_PACK_FN(Global, SafelyInvokeParameterArray, 0, d, args, checkMainThread);
        }
        if (checkMainThread) CheckMainThread();
        // Select first, by copy: a callable that destroys another target does not stop its call,
        // and one that changes the delegate (a handler re-registering itself) frees nothing that runs.
        std::vector<typename Delegate<R(A...)>::Function> selected;
        for (const auto& c : d.callables())
            if (c.IsCallable()) selected.push_back(c.fn);
        if constexpr (std::is_void_v<R>) {
            for (auto& fn : selected) std::apply(fn, args);
        } else {
            std::optional<R> result;
            for (auto& fn : selected) result = std::apply(fn, args);
            return result;
        }
    }
    template <class R, class... A, class... P>
    static SafeResult<R> SafelyInvoke(const Delegate<R(A...)>& d, P&&... args) {
        if constexpr (std::is_void_v<R>) {
            HOTFIX_STATIC_PACK_VOID(Global, SafelyInvoke, 0, d, args...);
        } else {
            HOTFIX_STATIC_PACK_FN(Global, SafelyInvoke, 0, d, args...);
        }
        return SafelyInvokeParameterArray(d, std::tuple<A...>(std::forward<P>(args)...), true);
    }
    template <class R, class... A, class... P>
    static SafeResult<R> SafelyInvokeDoNotCheckMainThread(const Delegate<R(A...)>& d, P&&... args) {
        if constexpr (std::is_void_v<R>) {
            HOTFIX_STATIC_PACK_VOID(Global, SafelyInvokeDoNotCheckMainThread, 0, d, args...);
        } else {
            HOTFIX_STATIC_PACK_FN(Global, SafelyInvokeDoNotCheckMainThread, 0, d, args...);
        }
        return SafelyInvokeParameterArray(d, std::tuple<A...>(std::forward<P>(args)...), false);
    }

    // ---- numbers from text: 0 for empty input; a logged error and 0 for bad input
    static int32_t ToInt(const std::string& str);
    static int32_t ToInt(const std::any& obj);
    static uint32_t ToUInt(const std::string& str);
    static uint32_t ToUInt(const std::any& obj);
    static int64_t ToLong(const std::string& str);
    static float ToFloat(const std::string& str);
    static std::string ToString(const std::any& obj);

    // ---- comparisons
    static uint32_t UintSafelySubtract(uint32_t lhs, uint32_t rhs);
    static bool IsZero(float value);
    static bool IsEqual(float lhs, float rhs, float deviation = 0.00001f);
    static bool IsEqual(engine::Vector3 lhs, engine::Vector3 rhs, float deviation = 0.00001f);
    // Arrays that may be absent (null pointer); an absent array equals an empty one.
    static bool IsEqual(const std::vector<std::string>* lhs, const std::vector<std::string>* rhs);
    // Stores newValue when it differs (by ==) from the current value; tells whether it did.
    template <class T>
    static bool SetClass(T& currentValue, const T& newValue) {
        HOTFIX_STATIC_FN(Global, SetClass, 0, currentValue, newValue);
        if (!currentValue && !newValue) return false;
        if (currentValue && currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
    static bool SetColor(engine::Color& currentValue, engine::Color newValue);
    static std::chrono::seconds GetTimeSpanbySecond(uint32_t time);
    static std::string GetNowTimeStampSuffix();

    // ---- text
    static bool IsUpper(const std::string& name);
    static bool IsFileNameValid(const std::string& str);
    static bool CompareStringIgnoreCaseSensitive(const std::string& orgStr, const std::string& desStr);
    static std::string Pack(const std::string& str);
    static std::string Unpack(const std::string& str);
    static bool GetBooleanByStr(const std::string& str);
    static LANGUAGE_TYPE GetLanguageTypeByStr(const std::string& str);

    // ---- type names: a record's wire name ("PBHandshakeREQ", "PBCafeData+Area"); a list gives
    // its element's name.
    template <class T>
    static std::string GetClassName() {
        HOTFIX_STATIC_FN(Global, GetClassName, 0);
        using Element = typename detail::ListElement<T>::type;
        if constexpr (!std::is_void_v<Element>) {
            return GetClassName<Element>();
        } else if constexpr (detail::HasWireName<T>) {
            return std::string(T::kWireName);
        } else {
            return GetClassNameOfType(typeid(T));
        }
    }
    template <class T>
    static std::string GetClassName(const T* obj) {
        HOTFIX_STATIC_FN(Global, GetClassName, 1, obj);
        if (!obj) {
            LogNullClassName();
            return {};
        }
        if constexpr (requires { obj->WireName(); }) {
            return std::string(obj->WireName());
        } else if constexpr (std::is_polymorphic_v<T>) {
            return GetClassNameOfType(typeid(*obj));
        } else {
            return GetClassName<T>();
        }
    }
    // The short name of a run-time type: after the last namespace separator, trailing ']' removed.
    static std::string GetClassNameOfType(const std::type_info& type);

    // ---- bytes
    static std::vector<uint8_t> ToBytes(uint32_t num, int32_t size);
    static std::string Bytes2String(const std::string& bytes);
    static void Write(BinaryWriter* writer, engine::Vector3 v);
    static void Read(BinaryReader* reader, engine::Vector3& v);
    static void Write(BinaryWriter* writer, engine::Color color);
    static void Read(BinaryReader* reader, engine::Color& color);

    // ---- scene objects. A missing object is null or destroyed. Searches go depth-first
    // under the root (the root and inactive objects included) and compare names exactly.
    static engine::GameObject* GetGameObject(engine::GameObject* root, const std::string& name);
    static engine::GameObject* GetGameObjectNoErrorLog(engine::GameObject* root, const std::string& name);
    static bool HasGameObject(engine::GameObject* root, const std::string& name);
    // The T of the first object of that name; none when that object has no T (later objects of
    // the same name are not looked at).
    template <class T>
    static T* GetComponent(engine::GameObject* obj, const std::string& name) {
        HOTFIX_STATIC_FN(Global, GetComponent, 0, obj, name);
        engine::GameObject* found = FindByName(obj, name);
        return found ? found->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetComponent(engine::GameObject* obj) {
        HOTFIX_STATIC_FN(Global, GetComponent, 1, obj);
        T* c = engine::IsAlive(obj) ? obj->GetComponent<T>() : nullptr;
        if (!c) LogNoComponent();
        return c;
    }
    // The T of the nearest ancestor that has one; obj itself is not looked at.
    template <class T>
    static T* GetComponentInParents(engine::GameObject* go) {
        HOTFIX_STATIC_FN(Global, GetComponentInParents, 0, go);
        if (!engine::IsAlive(go)) return nullptr;
        for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    static T* AddComponentIfNotExist(engine::GameObject* go) {
        HOTFIX_STATIC_FN(Global, AddComponentIfNotExist, 0, go);
        if (!engine::IsAlive(go)) {
            LogAddComponentNoObject();
            return nullptr;
        }
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }
    // A clone of templete, switched on, under parent (its world rotation kept), at local scale 1
    // and local position 0; its T, added when it has none.
    template <class T>
    static T* CreateObject(engine::GameObject* templete, engine::GameObject* parent) {
        HOTFIX_STATIC_FN(Global, CreateObject, 0, templete, parent);
        return AddComponentIfNotExist<T>(CloneUnder(templete, parent));
    }
    // A clone named exactly as obj (no clone suffix); none when obj is missing.
    static engine::GameObject* Instantiate(engine::GameObject* obj);
    static engine::GameObject* Instantiate(engine::GameObject* obj, engine::Vector3 position, engine::Quaternion rotation);
    // Fills panel with count items: its children first (anchored to its top-left corner, shown;
    // the ones past count destroyed), then clones of the first. count 0 hides the first child,
    // destroys the rest and gives nothing. A grid panel is sized for row by column cells; autopos
    // puts its top-left corner at its parent's.
    static std::vector<engine::GameObject*> CreateDefaultListItems(engine::GameObject* panel, int32_t count,
                                                                   int32_t row, int32_t column, bool autopos);
    static bool IsNull(const engine::Object* obj);
    // Always true: assets are not told apart.
    static bool IsAssetEqual(const engine::Object* lhs, const engine::Object* rhs);
    // Same array, or the same length; an absent array equals an empty one.
    static bool IsAssetEqual(const std::vector<engine::Object*>* lhs, const std::vector<engine::Object*>* rhs);
    // Sets the own active flag only when it differs.
    static void ShowItem(engine::GameObject* item, bool show);
    // The object's text control gets the text; its localized label, if any, stops overwriting it
    // (also when the object has no text control, which is logged).
    static void SetItemText(engine::GameObject* obj, const std::string& text);
    // The alpha of the image colour, else of the raw image's; red, green and blue stay.
    static void SetImageAlpha(engine::GameObject* obj, float alpha);
    // Clears the use-default flag of the object's localized label (ui), if it has one.
    using TextLocalizeHook = Hook<void(engine::GameObject* obj)>;
    static inline TextLocalizeHook sTextLocalizeHook{"Global:SetItemText"};
    static bool IsItemShow(engine::GameObject* obj);
    // The whole subtree, inactive objects included; the layer is clamped to 0..31.
    static void ChangeLayerIncludeChildren(engine::Transform* trans, int32_t layer);
    static int32_t GetCameraALLShowCullingMask();
    // "Btn/Panel/Root": the object's own name first, up to the top.
    static std::string GetFullPathName(engine::Transform* trans);
    // "Root/Panel/Btn": from `root` (or the top when root is not an ancestor) down to transform.
    static std::string GetPathName(engine::Transform* transform, engine::Transform* root);

    // ---- input registration. The pointer components live with the views (ui), which install
    // the hooks below; an absent object is ignored here unless said otherwise.
    // The object's click component gets the callback (replacing the one it had); with
    // isIgnoreDrag, clicks whose pointer moved beyond the drag threshold are dropped.
    static void RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag);
    // The same with the drag filter on and a minimum time between accepted clicks.
    static void RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, float intervalTime);
    // The object's pointer listener calls the callback with the object when a drag begins (ends).
    static void RegisterBeginDragEvent(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback);
    static void RegisterEndDragEvent(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback);
    // The object's pointer listener reports a hold of `holdTime` seconds to onPress and its end
    // to onRelease; an absent object logs "@@@RegisterLongPress err:  obj is Null".
    static void RegisterLongPress(engine::GameObject* obj, float holdTime, DelegateUtils::GameObjectDelegate onPress,
                                  DelegateUtils::GameObjectDelegate onRelease);
    // The same, keeping the listener's own hold time.
    static void RegisterLongPress(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onPress,
                                  DelegateUtils::GameObjectDelegate onRelease);
    // The click component's interactable flag, or the button's when there is no click component.
    static void SetButtonInteractable(engine::GameObject* obj, bool flag);
    // (click callback, isIgnoreDrag, minimum interval or none for the component's own)
    using ButtonClickHook = Hook<void(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag,
                                      std::optional<float> intervalTime)>;
    static inline ButtonClickHook sButtonClickHook{"Global:RegisterButtonClick"};
    using DragEventHook = Hook<void(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback)>;
    static inline DragEventHook sBeginDragEventHook{"Global:RegisterBeginDragEvent"};
    static inline DragEventHook sEndDragEventHook{"Global:RegisterEndDragEvent"};
    // (hold time, or none to keep the listener's)
    using LongPressHook = Hook<void(engine::GameObject* obj, std::optional<float> holdTime,
                                    DelegateUtils::GameObjectDelegate onPress, DelegateUtils::GameObjectDelegate onRelease)>;
    static inline LongPressHook sLongPressHook{"Global:RegisterLongPress"};
    // Sets the click component's flag; false when the object has no click component.
    using ButtonInteractableHook = Hook<bool(engine::GameObject* obj, bool flag)>;
    static inline ButtonInteractableHook sButtonInteractableHook{"Global:SetButtonInteractable"};

    // ---- widgets: texts, images, sliders, rectangles, toggles and input fields. A missing
    // object or widget is logged and the result is the neutral value.
    // The widget's text; a localized label on its object stops overwriting it.
    static void SetItemText(engine::Text* uiText, const std::string& text);
    // The text of the object's text widget; "" (logged) without one.
    static std::string GetItemText(engine::GameObject* obj);
    // The colour of the object's image widget (nothing without one).
    static void SetImgColor(engine::GameObject* obj, engine::Color color);
    // gray: the image (else the raw image) is drawn with the shared grey material once it has
    // loaded; not gray: default drawing at once, and a grey request still loading is dropped.
    static void SetImageGray(bool gray, engine::GameObject* go);
    static void SetItemSlider(engine::Slider* slider, float value);
    // The rectangle's width and height; (0, 0) without a rectangle transform.
    static engine::Vector2 GetRectSize(engine::GameObject* obj);
    static void SetItemLocalPosition(engine::GameObject* obj, engine::Vector3 newVec);
    static void SetItemPosition(engine::GameObject* obj, engine::Vector3 newVec);
    // The height along the current anchors.
    static void SetItemSizeDelta(engine::GameObject* obj, float height);
    // The toggle's state; its listeners hear the change as for any other.
    static void SetToggleEnable(engine::GameObject* obj, bool key);
    // The object's toggle (added when absent) calls func alone, then its companion's handler
    // (a companion added here colours nothing and plays the sound).
    static void RegisterToggleValueChanged(engine::GameObject* obj, DelegateUtils::BoolDelegate func);
    static void RegisterToggleValueChanged(engine::GameObject* obj, DelegateUtils::ObjboolDelegate func);
    // Every listener of the toggle goes, when the object has a toggle and its companion.
    static void UnRegisterToggleValueChanged(engine::GameObject* obj);
    // The object's input field, or null (logged).
    static engine::InputField* GetInputField(engine::GameObject* obj) {
        HOTFIX_STATIC_FN(Global, GetInputField, 0, obj);
        return FindInputField(obj);
    }
    // The field's text as T (a number parses, "4x" is T's default, logged); T's default without
    // a field.
    template <class T>
    static T GetInputField(engine::GameObject* obj) {
        HOTFIX_STATIC_FN(Global, GetInputField, 1, obj);
        if (!engine::IsAlive(obj)) {
            LogInputFieldNull("Global GetInputField param is NULL!");
            return T{};
        }
        std::optional<std::string> text = InputFieldText(obj);
        if (!text) return T{};
        if constexpr (std::is_same_v<T, std::string>) {
            return *text;
        } else if constexpr (std::is_same_v<T, bool>) {
            return GetBooleanByStr(*text);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return static_cast<T>(InputFieldNumber(*text, true));
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(InputFieldNumber(*text, false));
        } else {
            static_assert(std::is_floating_point_v<T>, "an input field reads as text, a number or a boolean");
            return static_cast<T>(ToFloat(*text));
        }
    }
    // The field's text becomes the value's text form.
    template <class T>
    static void SetInputField(engine::GameObject* obj, const T& value) {
        HOTFIX_STATIC_VOID(Global, SetInputField, 0, obj, value);
        if (!engine::IsAlive(obj)) {
            LogInputFieldNull("Global SetInputField param is NULL!");
            return;
        }
        SetInputFieldText(obj, ToString(std::any(value)));
    }
    // The toggle companion (ui) of the object, added when absent, registers func on its toggle.
    using ToggleValueChangedHook = Hook<void(engine::GameObject* obj, DelegateUtils::BoolDelegate func)>;
    static inline ToggleValueChangedHook sToggleValueChangedHook{"Global:RegisterToggleValueChanged"};
    // Whether the object has a toggle companion (ui).
    using ToggleCompHook = Hook<bool(engine::GameObject* obj)>;
    static inline ToggleCompHook sToggleCompHook{"Global:UnRegisterToggleValueChanged"};
    // The asset manager (config) loads the grey material: done(whether an asset came, its copy
    // as a material or null).
    using GrayMaterialHook = Hook<void(std::function<void(bool loaded, std::shared_ptr<engine::Material> material)> done)>;
    static inline GrayMaterialHook sGrayMaterialHook{"Global:SetImageGray"};

    // ---- colours
    // "RRGGBBAA" (hexadecimal) as a colour; an empty text or one of another length is white, and
    // so is text with other characters than hexadecimal digits (logged).
    static engine::Color FormatColor(const std::string& str);
    // Up to eight hexadecimal digits as one number, red in its top byte: "FF" is opaque black.
    // Empty, longer or non-hexadecimal text is white (logged).
    static engine::Color32 ToColor(const std::string& colorStr);
    // HTML notation ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name); anything else
    // goes to the engine's console and gives clear (0, 0, 0, 0).
    static engine::Color FormatColorFast(const std::string& str);
    // The label's outline (when it has one) takes the colour; otherwise its text is wrapped in a
    // colour tag of "RRGGBBAA".
    static void SetTextColor(engine::GameObject* obj, const std::string& color);
    // "<color=#" + color + ">" + content + "</color>"
    static std::string SetTextColor(const std::string& content, const std::string& color);
    // A white-to-colour vertical gradient chosen by the attribute (star is not used); an
    // attribute without a colour changes nothing.
    static void SetTextColor(engine::GameObject* obj, uint32_t star, uint32_t attribute);
    // The outline effect of a label (ui) takes the colour; false when the label has none.
    using OutlineColorHook = Hook<bool(engine::GameObject* obj, engine::Color color)>;
    static inline OutlineColorHook sOutlineColorHook{"Global:SetTextColor"};
    // The label's gradient effect (ui, added when absent) takes the two colours.
    using GradientHook = Hook<void(engine::GameObject* obj, engine::Color32 top, engine::Color32 bottom)>;
    static inline GradientHook sGradientHook{"Global:SetTextColor(attribute)"};

    // ---- guarded dictionaries and lists
    // The value under id when it is there and not null; otherwise the miss is logged (information
    // level, with the value type's full name) and the result is null.
    template <class Map, class K>
    static typename Map::mapped_type Get(const Map& dic, const K& id) {
        HOTFIX_STATIC_FN(Global, Get, 0, dic, id);
        using V = typename Map::mapped_type;
        auto it = dic.find(id);
        if (it != dic.end() && it->second) return it->second;
        LogMissId(detail::IdText(id), detail::ValueTypeName<V>());
        return V{};
    }
    // A null value is refused (logged); otherwise stored, replacing an earlier one.
    template <class Map, class K, class V>
    static void Set(Map& dic, const K& id, const V& value) {
        HOTFIX_STATIC_VOID(Global, Set, 0, dic, id, value);
        if (!value) {
            LogNullValue();
            return;
        }
        dic.insert_or_assign(id, value);
    }
    template <class Map, class K>
    static bool Remove(Map& dic, const K& id) {
        HOTFIX_STATIC_FN(Global, Remove, 0, dic, id);
        return dic.erase(id) > 0;
    }
    // A copy in order; empty for none.
    template <class T>
    static std::vector<T> ArrayToList(const std::vector<T>* array) {
        HOTFIX_STATIC_FN(Global, ArrayToList, 0, array);
        return array ? *array : std::vector<T>{};
    }
    // Ascending by comparison, elements that compare as 0 keep their order. Insertion sort: for
    // the short lists of views.
    template <class T>
    static void StableSort(std::vector<T>* list, const std::function<int32_t(const T&, const T&)>& comparison) {
        HOTFIX_STATIC_VOID(Global, StableSort, 0, list, comparison);
        if (!list || !comparison || list->size() < 2) return;
        std::vector<T>& l = *list;
        for (size_t i = 1; i < l.size(); ++i) {
            T element = std::move(l[i]);
            size_t j = i;
            for (; j > 0 && comparison(l[j - 1], element) > 0; --j) l[j] = std::move(l[j - 1]);
            l[j] = std::move(element);
        }
    }

    // ---- server result codes: true for 0; otherwise false, after showing the code's message
    // (through sServerResultHook) as its error-code row says (bubble tip, OK box, OK box that
    // restarts the client, nothing). Result 326 is silent.
    static bool CheckServerMsgRet(uint32_t ret);
    // The views (ui) show the message of a result other than 0 and 326.
    using ServerResultHook = Hook<void(uint32_t ret)>;
    static inline ServerResultHook sServerResultHook{"Global:CheckServerMsgRet"};

    // ---- platform and package
    // False on the desktop builds (editors and Windows, macOS and Linux players).
    static bool IsLoginWithSDK();
    // The platform SDK agent's channel name and sub-channel id ("" and 0 without an agent).
    static std::string GetPackageChannelName();
    static int32_t GetPackageVelmoSubChannelID();
    // The platform SDK agent (net/sdk) answers the two above.
    using PackageChannelNameHook = Hook<std::string()>;
    static inline PackageChannelNameHook sPackageChannelNameHook{"Global:GetPackageChannelName"};
    using PackageVelmoSubChannelIDHook = Hook<int32_t()>;
    static inline PackageVelmoSubChannelIDHook sPackageVelmoSubChannelIDHook{"Global:GetPackageVelmoSubChannelID"};
    static bool IsPad();
    static bool IsLowMemoryIPadDevice();
    static std::string GetClientVersionFile();
    static std::string GetServerListFile();
    static std::string GetLanguagePrefixWordByType(LANGUAGE_TYPE langTy);

private:
    static void LogInputFieldNull(const std::string& message);
    static engine::InputField* FindInputField(engine::GameObject* obj);
    static std::optional<std::string> InputFieldText(engine::GameObject* obj);
    static void SetInputFieldText(engine::GameObject* obj, const std::string& text);
    static int64_t InputFieldNumber(const std::string& text, bool isSigned);
    static void LogMissId(const std::string& id, const std::string& typeName);
    static void LogNullValue();
    static void CheckMainThread();
    static void LogNullClassName();
    static engine::GameObject* FindByName(engine::GameObject* root, const std::string& name);
    static engine::GameObject* CloneUnder(engine::GameObject* templete, engine::GameObject* parent);
    static void LogNoComponent();
    static void LogAddComponentNoObject();
};

class ClientExtensions {
public:
    // The text, when the widget is there; nothing else.
    static void ExSetText(engine::Text* tcomp, const std::string& value);
    static int32_t ExToInt(const std::string& str);
    static engine::Vector3 ExToVector3(const std::string& str, char split = ',');
    static engine::Vector3 ExToVec3(const std::string& str, engine::Vector3 dft);
    static bool CustomStartsWith(const std::string& a, const std::string& b);
    static bool CustomEndsWith(const std::string& a, const std::string& b);

    template <class T>
    static T* ExGetComponent(engine::GameObject* gobj) {
        HOTFIX_STATIC_FN(ClientExtensions, ExGetComponent, 0, gobj);
        return engine::IsAlive(gobj) ? gobj->GetComponent<T>() : nullptr;
    }
    // Sets the own active flag, also when it has that value already.
    static void ExSetActive(engine::GameObject* gobj, bool value);
    // A direct child or a path of child names below trans; no deep search.
    static engine::GameObject* ExFind(engine::Transform* trans, const std::string& gobjName);
    // gobj's canvas (added when it has none) sorts on its own, at sortingOrder.
    static void ExSetCanvasOrder(engine::GameObject* gobj, int32_t sortingOrder);

    // Scripts call these directly (client.ClientExtensions.ExToInt("3")).
    HOTFIX_EXPOSED(ClientExtensions);
};


}  // namespace client
