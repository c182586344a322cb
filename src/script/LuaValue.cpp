#include "script/LuaValue.h"

#include <atomic>
#include <new>
#include <string>
#include <thread>

#include "core/Log.h"
#include "core/ScriptMemory.h"

namespace lua {

using hotfix::Function;
using hotfix::MemberInfo;
using hotfix::MethodInfo;
using hotfix::ObjectRef;
using hotfix::Table;
using hotfix::TypeInfo;
using hotfix::Value;

namespace {

constexpr const char* kObject = "qvn.object";
constexpr const char* kFunction = "qvn.function";
constexpr const char* kException = "qvn.exception";
constexpr int kMaxValueDepth = 32;  // tables nested deeper (or cyclic) stop there

struct FunctionBox {
    std::shared_ptr<Function> fn;
};
struct ExceptionBox {
    std::exception_ptr error;
};

// A script function held by the program. It runs on the environment's thread only: called on
// another it does nothing (and says so once). One that ran past its own budget is ended and
// does nothing from then on.
struct ScriptFunction {
    struct Flags {
        std::atomic<bool> offThreadLogged{false};
        bool stopped = false;
    };
    std::shared_ptr<LuaRef> ref;
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();

    std::vector<Value> operator()(const std::vector<Value>& args) const {
        if (std::this_thread::get_id() != ref->state()->thread) {
            if (!flags->offThreadLogged.exchange(true))
                client::Log::LogWarning("a script function was called off the main thread, where scripts do not run: "
                                        "it did nothing");
            return {};
        }
        if (flags->stopped) return {};
        try {
            return LuaValue::Call(*ref, args, BudgetKind::Call);
        } catch (const BudgetExceeded& e) {
            if (e.own) flags->stopped = true;
            throw;
        }
    }
};

template <class T>
int Destroy(lua_State* L) {
    static_cast<T*>(lua_touserdata(L, 1))->~T();
    return 0;
}

// A script that kept a watched object past its destruction.
[[noreturn]] void Destroyed(const ObjectRef& o) {
    throw ScriptError("attempt to use a destroyed " + o.type->name + " (its object is gone)");
}

int CallMethod(lua_State* L) {
    auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    std::string name = lua_tostring(L, lua_upvalueindex(2));
    const ObjectRef* self = LuaValue::ToObject(L, 1);
    if (!self || self->type != type || !self->ptr)
        throw ScriptError("method " + name + " of " + type->name + " needs its object: call it as obj:" + name + "(...)");
    if (self->Destroyed()) Destroyed(*self);
    ObjectRef keep = *self;  // holds a shared owner for the call
    const MethodInfo* method = type->FindMethod(name);
    return LuaValue::PushAll(L, LuaValue::CallProgram(L, *method, keep.ptr, LuaValue::ReadArgs(L, 2), type->name + ":" + name));
}

// A member read from an object a script made: the objects in it (itself, or the elements of a
// list) count what the script writes into them against the same charge.
Value Charged(Value v, const std::shared_ptr<hotfix::ObjectCharge>& charge) {
    if (auto* part = std::get_if<ObjectRef>(&v.storage())) {
        if (!hotfix::ChargeOf(*part)) part->charge = charge;
    } else if (auto* list = std::get_if<std::shared_ptr<const Table>>(&v.storage()); list && *list) {
        auto copy = std::make_shared<Table>(**list);
        for (Value& e : copy->array)
            if (auto* element = std::get_if<ObjectRef>(&e.storage()); element && !hotfix::ChargeOf(*element))
                element->charge = charge;
        return Value(std::shared_ptr<const Table>(std::move(copy)));
    }
    return v;
}

int ObjectIndex(lua_State* L) {
    const ObjectRef* o = LuaValue::ToObject(L, 1);
    if (lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    if (o->Destroyed()) Destroyed(*o);
    std::string key = lua_tostring(L, 2);
    if (const MemberInfo* m = o->type->Find(key)) {
        Value v = m->get(o->ptr);
        if (std::shared_ptr<hotfix::ObjectCharge> charge = hotfix::ChargeOf(*o)) v = Charged(std::move(v), charge);
        LuaValue::Push(L, v);
        return 1;
    }
    if (o->type->FindMethod(key)) {
        lua_pushlightuserdata(L, const_cast<TypeInfo*>(o->type));
        lua_pushvalue(L, 2);
        lua_pushcclosure(L, Guarded<CallMethod>, 2);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

int ObjectNewIndex(lua_State* L) {
    const ObjectRef* o = LuaValue::ToObject(L, 1);
    if (o->Destroyed()) Destroyed(*o);
    if (lua_type(L, 2) != LUA_TSTRING) throw ScriptError(o->type->name + " has only named members");
    std::string key = lua_tostring(L, 2);
    const MemberInfo* m = o->type->Find(key);
    if (!m) throw ScriptError(o->type->name + " has no member " + key + " that scripts may write");
    if (!m->set) throw ScriptError("member " + key + " of " + o->type->name + " is read-only");
    Value v = LuaValue::Read(L, 3);
    std::shared_ptr<hotfix::ObjectCharge> charge = hotfix::ChargeOf(*o);
    if (!charge) {
        m->set(o->ptr, v);
        return 0;
    }
    // An object a script made counts what it holds after the write, and refuses a write that
    // would pass the memory ceiling: the member then keeps its value.
    Value before = m->get(o->ptr);
    hotfix::ChargeScope scope(charge.get());
    m->set(o->ptr, v);
    try {
        charge->Count(o->owner, o->ptr, *o->type);
    } catch (...) {
        m->set(o->ptr, before);
        throw;
    }
    return 0;
}

int ObjectEq(lua_State* L) {
    const ObjectRef* a = LuaValue::ToObject(L, 1);
    const ObjectRef* b = LuaValue::ToObject(L, 2);
    lua_pushboolean(L, a && b && a->ptr == b->ptr && a->type == b->type);
    return 1;
}

int ObjectToString(lua_State* L) {
    const ObjectRef* o = LuaValue::ToObject(L, 1);
    if (o->Destroyed())
        lua_pushfstring(L, "%s: destroyed", o->type->name.c_str());
    else
        lua_pushfstring(L, "%s: %p", o->type->name.c_str(), o->ptr);
    return 1;
}

int CallProgramFunction(lua_State* L) {
    auto* box = static_cast<FunctionBox*>(luaL_testudata(L, lua_upvalueindex(1), kFunction));
    std::shared_ptr<Function> fn = box->fn;
    std::vector<Value> results;
    {
        ProgramTime programTime(L);
        results = (*fn)(LuaValue::ReadArgs(L, 1));
    }
    // A script that loops over slow program calls ends at the first call past its total.
    LuaState::Of(L)->CheckBudget(L);
    return LuaValue::PushAll(L, results);
}

std::string ExceptionText(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown program exception";
    }
}

int ExceptionToString(lua_State* L) {
    auto* box = static_cast<ExceptionBox*>(luaL_checkudata(L, 1, kException));
    std::string text = ExceptionText(box->error);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

void NewMetatable(lua_State* L, const char* name, const luaL_Reg* functions) {
    luaL_newmetatable(L, name);
    luaL_setfuncs(L, functions, 0);
    lua_pushliteral(L, "locked");
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
}

}  // namespace

void LuaValue::Open(lua_State* L) {
    const luaL_Reg object[] = {{"__index", Guarded<ObjectIndex>},
                               {"__newindex", Guarded<ObjectNewIndex>},
                               {"__eq", Guarded<ObjectEq>},
                               {"__tostring", Guarded<ObjectToString>},
                               {"__gc", Destroy<ObjectRef>},
                               {nullptr, nullptr}};
    const luaL_Reg function[] = {{"__gc", Destroy<FunctionBox>}, {nullptr, nullptr}};
    const luaL_Reg exception[] = {
        {"__gc", Destroy<ExceptionBox>}, {"__tostring", Guarded<ExceptionToString>}, {nullptr, nullptr}};
    NewMetatable(L, kObject, object);
    NewMetatable(L, kFunction, function);
    NewMetatable(L, kException, exception);
}

void LuaValue::Push(lua_State* L, const Value& value, int depth) {
    luaL_checkstack(L, 4, "too many values");
    const Value::Storage& s = value.storage();
    if (auto* b = std::get_if<bool>(&s)) {
        lua_pushboolean(L, *b);
    } else if (auto* i = std::get_if<int64_t>(&s)) {
        lua_pushinteger(L, static_cast<lua_Integer>(*i));
    } else if (auto* d = std::get_if<double>(&s)) {
        lua_pushnumber(L, *d);
    } else if (auto* text = std::get_if<std::string>(&s)) {
        lua_pushlstring(L, text->data(), text->size());
    } else if (auto* o = std::get_if<ObjectRef>(&s)) {
        if (!o->ptr || !o->type) {
            lua_pushnil(L);
            return;
        }
        new (lua_newuserdatauv(L, sizeof(ObjectRef), 0)) ObjectRef(*o);
        luaL_setmetatable(L, kObject);
    } else if (auto* f = std::get_if<std::shared_ptr<Function>>(&s)) {
        if (!*f || !**f) {
            lua_pushnil(L);
            return;
        }
        // A script function coming back goes back as itself.
        if (auto* sf = (*f)->target<ScriptFunction>(); sf && sf->ref->state().get() == LuaState::Of(L)) {
            sf->ref->Push(L);
            return;
        }
        new (lua_newuserdatauv(L, sizeof(FunctionBox), 0)) FunctionBox{*f};
        luaL_setmetatable(L, kFunction);
        lua_pushcclosure(L, Guarded<CallProgramFunction>, 1);
    } else if (auto* t = std::get_if<std::shared_ptr<const Table>>(&s)) {
        if (!*t || depth >= kMaxValueDepth) {
            lua_pushnil(L);
            return;
        }
        const Table& table = **t;
        lua_createtable(L, static_cast<int>(table.array.size()), static_cast<int>(table.fields.size()));
        for (size_t k = 0; k < table.array.size(); ++k) {
            Push(L, table.array[k], depth + 1);
            lua_rawseti(L, -2, static_cast<lua_Integer>(k + 1));
        }
        for (const auto& [key, field] : table.fields) {
            lua_pushlstring(L, key.data(), key.size());
            Push(L, field, depth + 1);
            lua_rawset(L, -3);
        }
    } else {
        lua_pushnil(L);
    }
}

Value LuaValue::Read(lua_State* L, int index, int depth) {
    index = lua_absindex(L, index);
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN: return Value(lua_toboolean(L, index) != 0);
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) return Value(static_cast<int64_t>(lua_tointeger(L, index)));
            return Value(static_cast<double>(lua_tonumber(L, index)));
        case LUA_TSTRING: {
            size_t len = 0;
            const char* text = lua_tolstring(L, index, &len);
            return Value(std::string(text, len));
        }
        case LUA_TUSERDATA:
            if (const ObjectRef* o = ToObject(L, index)) return Value(*o);
            return Value();
        case LUA_TFUNCTION: {
            if (lua_tocfunction(L, index) == &Guarded<CallProgramFunction>) {
                lua_getupvalue(L, index, 1);
                std::shared_ptr<Function> fn = static_cast<FunctionBox*>(luaL_testudata(L, -1, kFunction))->fn;
                lua_pop(L, 1);
                return Value(std::move(fn));
            }
            auto ref = std::make_shared<LuaRef>(LuaState::Of(L)->shared_from_this(), L, index);
            return Value(std::make_shared<Function>(ScriptFunction{std::move(ref)}));
        }
        case LUA_TTABLE: {
            if (depth >= kMaxValueDepth) return Value();
            luaL_checkstack(L, 4, "table too deep");
            auto table = std::make_shared<Table>();
            for (lua_Integer i = 1;; ++i) {
                if (lua_rawgeti(L, index, i) == LUA_TNIL) {
                    lua_pop(L, 1);
                    break;
                }
                table->array.push_back(Read(L, -1, depth + 1));
                lua_pop(L, 1);
            }
            lua_pushnil(L);
            while (lua_next(L, index)) {
                if (lua_type(L, -2) == LUA_TSTRING) {
                    size_t len = 0;
                    const char* key = lua_tolstring(L, -2, &len);
                    table->fields.emplace_back(std::string(key, len), Read(L, -1, depth + 1));
                }
                lua_pop(L, 1);
            }
            return Value(std::shared_ptr<const Table>(std::move(table)));
        }
        default: return Value();
    }
}

const ObjectRef* LuaValue::ToObject(lua_State* L, int index) {
    return static_cast<const ObjectRef*>(luaL_testudata(L, index, kObject));
}

void LuaValue::PushException(lua_State* L, std::exception_ptr e) {
    new (lua_newuserdatauv(L, sizeof(ExceptionBox), 0)) ExceptionBox{std::move(e)};
    luaL_setmetatable(L, kException);
}

std::exception_ptr LuaValue::ToException(lua_State* L, int index) {
    auto* box = static_cast<ExceptionBox*>(luaL_testudata(L, index, kException));
    return box ? box->error : nullptr;
}

std::vector<Value> LuaValue::Call(const LuaRef& fn, const std::vector<Value>& args, BudgetKind kind) {
    std::vector<Value> results;
    Protected(
        *fn.state(),
        [&](lua_State* L) {
            luaL_checkstack(L, static_cast<int>(args.size()) + 4, "too many arguments");
            const int base = lua_gettop(L);
            fn.Push(L);
            for (const Value& a : args) Push(L, a);
            lua_call(L, static_cast<int>(args.size()), LUA_MULTRET);
            const int n = lua_gettop(L) - base;
            results.reserve(static_cast<size_t>(n));
            for (int i = 1; i <= n; ++i) results.push_back(Read(L, base + i));
        },
        kind);
    return results;
}

std::vector<Value> LuaValue::CallProgram(lua_State* L, const MethodInfo& method, void* self,
                                         const std::vector<Value>& args, const std::string& name) {
    std::vector<Value> results;
    {
        ProgramTime programTime(L);
        try {
            results = method.call(self, args);
        } catch (const hotfix::ArgumentError& e) {
            throw ScriptError("bad argument #" + std::to_string(e.index) + " to '" + name + "' (" + e.expected +
                              " expected, got " + e.got + ")");
        }
    }
    // A script that loops over slow program calls ends at the first call past its total.
    LuaState::Of(L)->CheckBudget(L);
    return results;
}

int LuaValue::PushAll(lua_State* L, const std::vector<Value>& values) {
    luaL_checkstack(L, static_cast<int>(values.size()) + 4, "too many results");
    for (const Value& v : values) Push(L, v);
    return static_cast<int>(values.size());
}

std::vector<Value> LuaValue::ReadArgs(lua_State* L, int first) {
    std::vector<Value> args;
    const int top = lua_gettop(L);
    for (int i = first; i <= top; ++i) args.push_back(Read(L, i));
    return args;
}

}  // namespace lua
