#include "script/LuaHotfix.h"

#include <cctype>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "script/LuaBridge.h"
// Scripts call it; the program does not, so only this reference links it into the client.
#include "script/LuaStringHelper.h"
#include "script/LuaValue.h"

namespace lua {

using hotfix::ObjectRef;
using hotfix::Registry;
using hotfix::TypeInfo;

namespace {

constexpr const char* kBase = "qvn.base";
constexpr int kMaxOverloads = 100;

std::string SlotName(const std::string& name, int n) {
    if (name == ".ctor") return "_c__Hotfix" + std::to_string(n) + "_ctor";
    return "__Hotfix" + std::to_string(n) + "_" + name;
}

// A class argument: its table or its full name.
std::string ClassNameOf(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) return lua_tostring(L, index);
    if (lua_type(L, index) == LUA_TTABLE && lua_getmetatable(L, index)) {
        lua_getfield(L, -1, "__qvn_class");
        std::string name = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "";
        lua_pop(L, 2);
        if (!name.empty()) return name;
    }
    throw ScriptError("hotfix.install: the first argument must be a class (client.X) or its full name");
}

void RequireSlot(const std::string& cls, const std::string& name) {
    if (!Registry::Find(cls, SlotName(name, 0)))
        throw ScriptError("hotfix.install: " + cls + " has no patch slot for " + name + " (" + SlotName(name, 0) + ")");
}

// Fills (or, for anything but a function at `value`, empties) every overload's slot. The patch
// a slot held before is freed once no slot holds it.
void Fill(lua_State* L, const std::string& cls, const std::string& name, int value) {
    std::shared_ptr<LuaBridge> bridge;
    if (lua_isfunction(L, value))
        bridge = LuaBridge::Create(std::make_shared<LuaRef>(LuaState::Of(L)->shared_from_this(), L, value));
    for (int n = 0; n < kMaxOverloads; ++n) {
        hotfix::Slot* slot = Registry::Find(cls, SlotName(name, n));
        if (!slot) break;
        if (bridge)
            bridge->Fill(slot);
        else
            LuaBridge::Clear(slot);
    }
}

int Install(lua_State* L) {
    // A finalizer run by the closing environment would leave a patch nobody can call.
    if (LuaState::Of(L)->closing) throw ScriptError("hotfix.install: the Lua environment is closing; nothing is installed");
    std::string cls = ClassNameOf(L, 1);
    if (lua_type(L, 2) == LUA_TTABLE) {
        // Every name first, so that a bad one fills nothing.
        lua_pushnil(L);
        while (lua_next(L, 2)) {
            if (lua_type(L, -2) != LUA_TSTRING) throw ScriptError("hotfix.install: method names must be texts");
            RequireSlot(cls, lua_tostring(L, -2));
            lua_pop(L, 1);
        }
        lua_pushnil(L);
        while (lua_next(L, 2)) {
            Fill(L, cls, lua_tostring(L, -2), lua_gettop(L));
            lua_pop(L, 1);
        }
        return 0;
    }
    if (lua_type(L, 2) != LUA_TSTRING) throw ScriptError("hotfix.install: the second argument must be a method name or a table");
    std::string name = lua_tostring(L, 2);
    RequireSlot(cls, name);
    Fill(L, cls, name, 3);
    return 0;
}

int CallBase(lua_State* L) {
    auto* o = static_cast<ObjectRef*>(luaL_testudata(L, lua_upvalueindex(1), kBase));
    std::string method = std::string("BaseProxy_") + lua_tostring(L, lua_upvalueindex(2));
    if (o->Destroyed()) throw ScriptError("attempt to use a destroyed " + o->type->name + " (its object is gone)");
    const hotfix::MethodInfo* proxy = o->type->FindMethod(method);
    if (!proxy) throw ScriptError(o->type->name + " has no " + method + " that scripts may call");
    ObjectRef keep = *o;
    int first = lua_rawequal(L, 1, lua_upvalueindex(1)) ? 2 : 1;  // base(obj):M() and base(obj).M()
    return LuaValue::PushAll(L, LuaValue::CallProgram(L, *proxy, keep.ptr, LuaValue::ReadArgs(L, first),
                                                      o->type->name + ":" + method));
}

int BaseIndex(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushcclosure(L, Guarded<CallBase>, 2);
    return 1;
}

int Base(lua_State* L) {
    const ObjectRef* o = LuaValue::ToObject(L, 1);
    if (!o) throw ScriptError("hotfix.base: the argument must be a program object");
    new (lua_newuserdatauv(L, sizeof(ObjectRef), 0)) ObjectRef(*o);
    luaL_setmetatable(L, kBase);
    return 1;
}

int DestroyBase(lua_State* L) {
    static_cast<ObjectRef*>(lua_touserdata(L, 1))->~ObjectRef();
    return 0;
}

const TypeInfo* TypeNamed(lua_State* L, int upvalue) {
    return hotfix::FindType(lua_tostring(L, lua_upvalueindex(upvalue)));
}

int CallStatic(lua_State* L) {
    const TypeInfo* type = TypeNamed(L, 1);
    const hotfix::MethodInfo* fn = type ? type->FindFunction(lua_tostring(L, lua_upvalueindex(2))) : nullptr;
    if (!fn) throw ScriptError("static method is gone");
    return LuaValue::PushAll(L, LuaValue::CallProgram(L, *fn, nullptr, LuaValue::ReadArgs(L, 1), type->name + "." + fn->name));
}

void PushClass(lua_State* L, const std::string& name);

int ClassIndex(lua_State* L) {
    const TypeInfo* type = TypeNamed(L, 1);
    if (!type || lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    std::string key = lua_tostring(L, 2);
    if (const hotfix::MemberInfo* m = type->FindStatic(key)) {
        LuaValue::Push(L, m->get(nullptr));
        return 1;
    }
    if (type->FindFunction(key)) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, 2);
        lua_pushcclosure(L, Guarded<CallStatic>, 2);
        return 1;
    }
    // A nested class (tvrprotocol.PBCafeData.Area), found once and kept.
    if (const std::string nested = type->name + "." + key; hotfix::FindType(nested)) {
        PushClass(L, nested);
        lua_pushvalue(L, 2);
        lua_pushvalue(L, -2);
        lua_rawset(L, 1);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

int ClassNewIndex(lua_State* L) {
    std::string cls = lua_tostring(L, lua_upvalueindex(1));
    const TypeInfo* type = TypeNamed(L, 1);
    std::string key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?";
    const hotfix::MemberInfo* m = type ? type->FindStatic(key) : nullptr;
    if (!m) throw ScriptError(cls + " has no static member " + key + " that scripts may write");
    if (!m->set) throw ScriptError("static member " + key + " of " + cls + " is read-only");
    m->set(nullptr, LuaValue::Read(L, 3));
    return 0;
}

int ClassToString(lua_State* L) {
    lua_pushfstring(L, "class %s", lua_tostring(L, lua_upvalueindex(1)));
    return 1;
}

void PushClass(lua_State* L, const std::string& name) {
    lua_newtable(L);
    lua_createtable(L, 0, 5);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -1);
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, Guarded<ClassIndex>, 1);
    lua_setfield(L, -4, "__index");
    lua_pushcclosure(L, Guarded<ClassNewIndex>, 1);
    lua_setfield(L, -3, "__newindex");
    lua_pushcclosure(L, Guarded<ClassToString>, 1);
    lua_setfield(L, -2, "__tostring");
    lua_pushlstring(L, name.data(), name.size());
    lua_setfield(L, -2, "__qvn_class");
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
}

bool IsClass(const std::string& name) { return hotfix::FindType(name) || Registry::HasClass(name); }

bool IsNamespace(const std::string& name) {
    const std::string prefix = name + ".";
    for (const TypeInfo* t : hotfix::AllTypes())
        if (t->name.compare(0, prefix.size(), prefix) == 0) return true;
    for (const hotfix::Slot* s : Registry::All())
        if (std::string_view(s->cls).substr(0, prefix.size()) == prefix) return true;
    return false;
}

void PushNamespace(lua_State* L, const std::string& prefix);

int NamespaceIndex(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    std::string name = std::string(lua_tostring(L, lua_upvalueindex(1))) + "." + lua_tostring(L, 2);
    if (IsClass(name))
        PushClass(L, name);
    else if (IsNamespace(name))
        PushNamespace(L, name);
    else
        return 0;
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_rawset(L, 1);  // found once, kept
    return 1;
}

void PushNamespace(lua_State* L, const std::string& prefix) {
    lua_newtable(L);
    lua_createtable(L, 0, 2);
    lua_pushlstring(L, prefix.data(), prefix.size());
    lua_pushcclosure(L, Guarded<NamespaceIndex>, 1);
    lua_setfield(L, -2, "__index");
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

void LuaHotfix::Open(lua_State* L) {
    luaL_newmetatable(L, kBase);
    lua_pushcfunction(L, Guarded<BaseIndex>);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, DestroyBase);
    lua_setfield(L, -2, "__gc");
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);

    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, Guarded<Install>);
    lua_setfield(L, -2, "install");
    lua_pushcfunction(L, Guarded<Base>);
    lua_setfield(L, -2, "base");
    lua_setglobal(L, "hotfix");

    PushNamespace(L, "client");
    lua_setglobal(L, "client");
    // Roots of the other exposed types; existing globals (string, table...) stay.
    for (const TypeInfo* t : hotfix::AllTypes()) {
        if (t->members.empty() && t->methods.empty() && t->statics.empty() && t->functions.empty()) continue;
        std::string root = t->name.substr(0, t->name.find('.'));
        if (root == "client" || !IsIdentifier(root)) continue;
        if (lua_getglobal(L, root.c_str()) != LUA_TNIL) {
            lua_pop(L, 1);
            continue;
        }
        lua_pop(L, 1);
        if (root == t->name)
            PushClass(L, root);
        else
            PushNamespace(L, root);
        lua_setglobal(L, root.c_str());
    }
}

}  // namespace lua
