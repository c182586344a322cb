/*
 * Gives a script view two methods, one to set a node's text and one to take its taps. Both receive
 * the view as an untyped self, check their second argument first and then find the node through
 * Node. An argument of the wrong kind throws, while a missing node ends the call with an empty
 * result. A tap handler is kept in a ScriptClick component on the node itself, so it needs no
 * table here.
 */
#include "script/DialogBinding.h"

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/Log.h"
#include "engine/EventInterfaces.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "script/LuaView.h"

namespace lua {

namespace {

using hotfix::MethodInfo;
using hotfix::Value;
using Handler = std::function<void(engine::GameObject*)>;

// Takes the taps of its node for the one handler registered on it.
class ScriptClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Empty after a nil registration: the component stays on the node and its taps then do
    // nothing.
    Handler handler;

    void OnPointerClick(engine::PointerEventData& eventData) override {
        if (eventData.button != engine::InputButton::Left || !handler) return;
        // The handler may register another one on this node, or destroy it.
        const Handler running = handler;
        running(gameObject());
    }
};

// The node an argument names: a node, or its name looked up in the view (GetItem logs a name it
// does not know). A destroyed node, like nil, is none.
engine::GameObject* Node(client::LuaView& view, const std::vector<Value>& args) {
    const Value& target = hotfix::detail::At(args, 0);
    // Only a value stored as a string counts as a name; a number is not turned into one here.
    if (std::holds_alternative<std::string>(target.storage())) return view.GetItem(target.AsString());
    if (target.IsNil()) return nullptr;
    // Tested before the type check, so a destroyed object of any type counts as a missing node
    // instead of raising an argument error.
    if (const hotfix::ObjectRef* object = target.AsObject(); object && object->Destroyed()) return nullptr;
    if (hotfix::detail::Refuses<engine::GameObject*>(target))
        throw hotfix::ArgumentError(1, "a string or an object of engine.GameObject", args.empty() ? "no value"
                                                                                                   : hotfix::DescribeValue(target));
    return hotfix::FromValue<engine::GameObject*>(target);
}

std::vector<Value> SetItemText(void* self, const std::vector<Value>& args) {
    auto& view = *static_cast<client::LuaView*>(self);
    const Value& text = hotfix::detail::At(args, 1);
    // Checked before the node is looked up, so a bad text throws even when the node is missing,
    // and nothing is logged or changed first.
    if (auto refused = hotfix::detail::Refuses<std::string>(text))
        throw hotfix::ArgumentError(2, *refused, args.size() > 1 ? hotfix::DescribeValue(text) : "no value");
    // GetItem has already logged a name it does not know; remembering how the node was given
    // avoids a second message for the same miss.
    const bool byName = std::holds_alternative<std::string>(hotfix::detail::At(args, 0).storage());
    engine::GameObject* node = Node(view, args);
    if (!node) {
        if (!byName) client::Log::LogError("SetItemText param obj is NULL!!!");
        return {};
    }
    if (auto* label = node->GetComponent<engine::Text>())
        label->SetText(text.AsString());
    else
        client::Log::LogError(node->name() + " is not text!!!");
    return {};
}

std::vector<Value> RegisterButtonClick(void* self, const std::vector<Value>& args) {
    auto& view = *static_cast<client::LuaView*>(self);
    const Value& func = hotfix::detail::At(args, 1);
    if (!func.IsNil() && !func.AsFunction())
        throw hotfix::ArgumentError(2, "a function or nil", args.size() > 1 ? hotfix::DescribeValue(func) : "no value");
    engine::GameObject* node = Node(view, args);
    if (!node) return {};
    // Reusing the component is what keeps one handler per node: after registering f and then g, a
    // tap runs g alone.
    auto* click = node->GetComponent<ScriptClick>();
    if (!click) click = node->AddComponent<ScriptClick>();
    click->handler = hotfix::FromValue<Handler>(func);
    return {};
}

}  // namespace

// Entries are appended without a look at those already there, so a second call on the same type
// would list both methods twice.
void DialogBinding::Expose(hotfix::TypeInfo& type) {
    type.methods.push_back(MethodInfo{"SetItemText", &SetItemText});
    type.methods.push_back(MethodInfo{"RegisterButtonClick", &RegisterButtonClick});
}

}  // namespace lua
