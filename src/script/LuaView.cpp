#include "script/LuaView.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/Log.h"
#include "core/global/DelegateUtils.h"
#include "engine/scene/GameObject.h"
#include "script/LuaManager.h"
#include "script/ScriptEnv.h"

namespace client {

namespace {

const char* const kViewChunkName = "LuaView";

// The script name an opener passes: a text.
std::string ScriptName(const std::any& param) {
    if (auto* s = std::any_cast<std::string>(&param)) return *s;
    if (auto* c = std::any_cast<const char*>(&param); c && *c) return *c;
    return {};
}

using hotfix::Value;

// The node a script names: a node, or its name looked up with GetItem (which logs a name it does
// not know). Nil and a destroyed node are none.
engine::GameObject* ScriptNode(LuaView& view, const std::vector<Value>& args) {
    const Value& target = hotfix::detail::At(args, 0);
    if (std::holds_alternative<std::string>(target.storage())) return view.GetItem(target.AsString());
    if (target.IsNil()) return nullptr;
    if (const hotfix::ObjectRef* object = target.AsObject(); object && object->Destroyed()) return nullptr;
    if (hotfix::detail::Refuses<engine::GameObject*>(target))
        throw hotfix::ArgumentError(1, "a string or an object of engine.GameObject",
                                    args.empty() ? "no value" : hotfix::DescribeValue(target));
    return hotfix::FromValue<engine::GameObject*>(target);
}

std::string Described(const std::vector<Value>& args, size_t index) {
    return args.size() > index ? hotfix::DescribeValue(args[index]) : "no value";
}

// self:SetItemText(node or name, text): the base's form on a node (numbers serve as texts).
std::vector<Value> ScriptSetItemText(void* self, const std::vector<Value>& args) {
    auto& view = *static_cast<LuaView*>(self);
    const Value& text = hotfix::detail::At(args, 1);
    if (auto refused = hotfix::detail::Refuses<std::string>(text)) throw hotfix::ArgumentError(2, *refused, Described(args, 1));
    view.SetItemText(ScriptNode(view, args), text.AsString());
    return {};
}

// self:RegisterButtonClick(node or name, function(node) ... end [, interval]): the base's forms;
// nil as the handler leaves the node's click doing nothing.
std::vector<Value> ScriptRegisterButtonClick(void* self, const std::vector<Value>& args) {
    auto& view = *static_cast<LuaView*>(self);
    const Value& func = hotfix::detail::At(args, 1);
    if (!func.IsNil() && !func.AsFunction()) throw hotfix::ArgumentError(2, "a function or nil", Described(args, 1));
    const Value& interval = hotfix::detail::At(args, 2);
    if (!interval.IsNil() && hotfix::detail::Refuses<float>(interval))
        throw hotfix::ArgumentError(3, "a number or nil", Described(args, 2));
    DelegateUtils::GameObjectDelegate callback;
    if (std::shared_ptr<hotfix::Function> fn = func.AsFunction()) {
        // A handler may register another one on its own node, which drops this callable while it
        // runs: the call keeps the script function alive itself. A view gone takes no more taps.
        callback = DelegateUtils::GameObjectDelegate::Bind(&view, [fn](engine::GameObject* node) {
            const std::shared_ptr<hotfix::Function> running = fn;
            (*running)({hotfix::ToValue(node)});
        });
    }
    const bool byName = std::holds_alternative<std::string>(hotfix::detail::At(args, 0).storage());
    if (byName) {
        const std::string name = args[0].AsString();
        if (interval.IsNil())
            view.RegisterButtonClick(name, std::move(callback));
        else
            view.RegisterButtonClick(name, std::move(callback), hotfix::FromValue<float>(interval));
        return {};
    }
    engine::GameObject* node = ScriptNode(view, args);
    if (interval.IsNil())
        view.RegisterButtonClick(node, std::move(callback));
    else
        view.RegisterButtonClick(node, std::move(callback), hotfix::FromValue<float>(interval));
    return {};
}

// GetItem has two forms and a script reaches one per name: the one by name. SetItemText and
// RegisterButtonClick take a node or its name.
[[maybe_unused]] const bool kDialogCallsExposed = [] {
    hotfix::TypeInfo& type = hotfix::TypeOf<LuaView>();
    hotfix::TypeBuilder<LuaView> builder(type);
    builder.Add("GetItem", static_cast<engine::GameObject* (UIDialog::*)(const std::string&)>(&UIDialog::GetItem));
    type.methods.push_back(hotfix::MethodInfo{"SetItemText", &ScriptSetItemText});
    type.methods.push_back(hotfix::MethodInfo{"RegisterButtonClick", &ScriptRegisterButtonClick});
    return true;
}();

}  // namespace

LuaView::LuaView() { HOTFIX_CTOR(LuaView, 0); }

void LuaView::Awake() {
    HOTFIX_VOID(LuaView, Awake, 0);
    UIDialog::Awake();
}

void LuaView::Init(std::any param) {
    HOTFIX_VOID(LuaView, Init, 0, param);
    LuaManager* host = LuaManager::GetInstance();
    lua::LuaEnv* env = host->LuaEnv();
    if (!env) {
        Log::LogError("=== LuaView:Init error, the Lua environment is missing: " + mWindowName);
        return;
    }
    if (scriptEnv) scriptEnv.Dispose();
    scriptEnv = lua::ScriptEnv::Make(*env, hotfix::ToValue(this), *this);
    const std::string path = ScriptName(param);
    if (path.empty()) return;
    host->DoFile(path, kViewChunkName, &scriptEnv);
    std::function<void()> luaInit = scriptEnv.GetFunction("Init");
    luaStart = scriptEnv.GetFunction("Start");
    luaUpdate = scriptEnv.GetFunction("Update");
    luaOnDestroy = scriptEnv.GetFunction("OnDestroy");
    if (luaInit) luaInit();
}

void LuaView::Start() {
    HOTFIX_VOID(LuaView, Start, 0);
    if (luaStart) luaStart();
}

void LuaView::Update() {
    HOTFIX_VOID(LuaView, Update, 0);
    if (luaUpdate) luaUpdate();
}

void LuaView::OnDestroy() {
    HOTFIX_VOID(LuaView, OnDestroy, 0);
    try {
        if (luaOnDestroy) luaOnDestroy();
    } catch (...) {
        // The script's error is reported by the engine; its functions and table go all the same.
        ReleaseScript();
        throw;
    }
    ReleaseScript();
}

void LuaView::ReleaseScript() {
    HOTFIX_VOID(LuaView, ReleaseScript, 0);
    luaStart = nullptr;
    luaUpdate = nullptr;
    luaOnDestroy = nullptr;
    if (scriptEnv) scriptEnv.Dispose();
}

HOTFIX_EXPOSE(LuaView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_Start, BaseProxy_Update, BaseProxy_OnDestroy,
              CloseViewInstance);

}  // namespace client
