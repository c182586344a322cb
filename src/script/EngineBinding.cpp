/*
 * Describes game objects, texts, buttons and the button's click event to the script layer by
 * filling in their type records. Each Expose function takes the shared TypeInfo of one engine
 * type, sets its lifetime hook through Watch and appends getters, setters and methods that cast
 * the untyped self back to that type. EngineBinding::Expose runs them all, once. The click event
 * has no lifetime of its own, so its references carry the alive flag of the button.
 */
#include "script/EngineBinding.h"

#include <atomic>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/UnityEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lua {

namespace {

using hotfix::MemberInfo;
using hotfix::MethodInfo;
using hotfix::TypeInfo;
using hotfix::Value;
using ClickEvent = engine::Button::ButtonClickedEvent;

// The result points at the alive flag but shares ownership of the whole Lifetime. The flag can
// therefore still be read after the object itself is gone, for as long as a script holds a
// reference.
std::shared_ptr<const std::atomic<bool>> AliveFlag(const engine::Object& object) {
    const std::shared_ptr<engine::Lifetime>& life = object.lifetime();
    return std::shared_ptr<const std::atomic<bool>>(life, &life->alive);
}

// The hook gets an untyped pointer and casts it to T, so it belongs only on the type record of
// that same T.
template <class T>
void Watch(TypeInfo& type) {
    type.lifetimeOf = [](void* object) { return AliveFlag(*static_cast<T*>(object)); };
}

// The widget types a script asks for by name.
Value ComponentNamed(const engine::GameObject& go, const std::string& typeName) {
    // The match is exact, case included: "Text" finds the widget, while "text" falls through to
    // the empty value at the end.
    if (typeName == "Text") return hotfix::ToValue(go.GetComponent<engine::Text>());
    if (typeName == "Button") return hotfix::ToValue(go.GetComponent<engine::Button>());
    return Value();
}

void ExposeGameObject() {
    TypeInfo& type = hotfix::TypeOf<engine::GameObject>();
    Watch<engine::GameObject>(type);
    // The empty last entry is the setter's place, which leaves name read-only.
    type.members.push_back(MemberInfo{
        "name", [](void* self) { return Value(static_cast<engine::GameObject*>(self)->name()); }, {}});
    type.methods.push_back(MethodInfo{"GetComponent", [](void* self, const std::vector<Value>& args) {
                                          // Only a value stored as a string passes, so
                                          // GetComponent(5) throws instead of looking for a type
                                          // named "5".
                                          if (args.empty() || !std::holds_alternative<std::string>(args[0].storage()))
                                              throw hotfix::ArgumentError(1, "a string",
                                                                          args.empty() ? "no value" : hotfix::DescribeValue(args[0]));
                                          return std::vector<Value>{
                                              ComponentNamed(*static_cast<engine::GameObject*>(self), args[0].AsString())};
                                      }});
}

void ExposeText() {
    TypeInfo& type = hotfix::TypeOf<engine::Text>();
    Watch<engine::Text>(type);
    type.members.push_back(MemberInfo{
        "text", [](void* self) { return Value(static_cast<engine::Text*>(self)->text()); },
        [](void* self, const Value& v) {
            // Refuses yields a description of what is wanted when the value does not fit. The
            // throw comes before SetText, so the widget keeps its old text.
            if (auto refused = hotfix::detail::Refuses<std::string>(v))
                throw hotfix::UsageError("engine.Text.text takes " + *refused + "; got " + hotfix::DescribeValue(v));
            static_cast<engine::Text*>(self)->SetText(v.AsString());
        }});
}

void ExposeButton() {
    TypeInfo& type = hotfix::TypeOf<engine::Button>();
    Watch<engine::Button>(type);
    // The event lives in its button, so it is watched by the button's lifetime.
    type.members.push_back(MemberInfo{"onClick",
                                      [](void* self) {
                                          auto* button = static_cast<engine::Button*>(self);
                                          // This refers to the event inside the button, not to a
                                          // copy, so a listener added through it is called by the
                                          // button's own clicks.
                                          return Value(hotfix::ObjectRef(&button->onClick, &hotfix::TypeOf<ClickEvent>(),
                                                                         {}, AliveFlag(*button)));
                                      },
                                      {}});
    hotfix::TypeBuilder<ClickEvent> event(hotfix::TypeOf<ClickEvent>());
    // The casts spell out the full signatures, which picks one overload where a name has several.
    // The int given back here is the id that RemoveListener takes.
    event.Add("AddListener", static_cast<int (ClickEvent::*)(ClickEvent::Callback)>(&ClickEvent::AddListener));
    event.Add("RemoveListener", static_cast<void (ClickEvent::*)(int)>(&ClickEvent::RemoveListener));
    event.Add("RemoveAllListeners", &ClickEvent::RemoveAllListeners);
}

}  // namespace

void EngineBinding::Expose() {
    // A static local is initialised once even when threads race to it. That matters because the
    // functions below append to shared records, and a second run would duplicate the entries.
    static const bool exposed = [] {
        ExposeGameObject();
        ExposeText();
        ExposeButton();
        return true;
    }();
    (void)exposed;
}

}  // namespace lua
