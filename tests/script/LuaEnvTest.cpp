// The restricted environment, running chunks and the table operations the host's users need.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "script/LuaEnv.h"
#include "script/LuaStringHelper.h"

namespace {

using hotfix::Value;

// Runs `chunk` and returns the error text, or "" when it ran.
std::string ErrorOf(lua::LuaEnv& env, const std::string& chunk) {
    try {
        // The chunk name shows up in the messages, as in [string "chunk"]:2: boom. An error with
        // an empty text would look like success to the callers.
        env.DoString(chunk, "chunk");
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(LuaEnv, ScriptsCannotReachTheSystem) {
    lua::LuaEnv env;
    struct Attempt {
        const char* chunk;
        const char* error;  // part of the error text
    };
    // The expected text tells the reasons apart. "global 'io'" means that the whole library is
    // absent, "field 'execute'" that os is there without that function. The loading functions
    // remain, but take source text only, even when the script asks for mode 'b', and dofile does
    // not open a path such as /etc/passwd by itself.
    const Attempt attempts[] = {
        {"io.open('/etc/passwd')", "global 'io'"},
        {"os.execute('true')", "field 'execute'"},
        {"os.remove('x')", "field 'remove'"},
        {"os.rename('a', 'b')", "field 'rename'"},
        {"os.exit(1)", "field 'exit'"},
        {"os.getenv('HOME')", "field 'getenv'"},
        {"debug.getinfo(1)", "global 'debug'"},
        {"package.loadlib('libc.so.6', 'system')", "field 'loadlib'"},
        {"package.searchpath('x', '/etc/?')", "field 'searchpath'"},
        {"string.dump(print)", "field 'dump'"},
        {"require('socket.core')", "module 'socket.core' not found"},
        {"dofile('/etc/passwd')", "cannot open script /etc/passwd"},
        {"assert(load('\\27Lua\\84\\0'))", "attempt to load a binary chunk (mode is 't')"},
        {"assert(load('\\27Lua', 'x', 'b'))", "attempt to load a binary chunk (mode is 't')"},
        {"assert(loadfile('x'))", "cannot open script x"},
        {"dofile()", "bad argument #1 to 'dofile' (string expected, got no value)"},
    };
    for (const Attempt& a : attempts) {
        // The attempts share one environment, so a failed one must not spoil those after it.
        std::string error = ErrorOf(env, a.chunk);
        EXPECT_NE(error.find(a.error), std::string::npos) << a.chunk << " -> " << error;
    }
    // The environment keeps working.
    EXPECT_EQ(ErrorOf(env, "x = os.time() > 0 and string.format('%d', 7) .. utf8.char(65) .. math.floor(2.5)"), "");
    // The format gives "7", character 65 is "A" and the floor of 2.5 is 2, joined to "7A2".
    // Concatenation binds tighter than "and", so the time check only guards the whole text.
    EXPECT_EQ(env.Global().Get("x").AsString(), "7A2");
}

TEST(LuaEnv, BinaryChunksAreRefusedEverywhere) {
    lua::LuaEnv env;
    // An escape byte followed by "Lua" marks a precompiled chunk. The length is passed explicitly,
    // and the zeros are mere filling, as the mark alone gets the chunk refused.
    std::string binary = std::string("\x1bLua\x54", 5) + std::string(40, '\0');
    EXPECT_NE(ErrorOf(env, binary).find("binary chunk"), std::string::npos);
    // Hands out the same bytes under a script name, so that the refusal is checked on the loader's
    // path as well as for DoString.
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        if (name == "bin") return binary;
        return std::nullopt;
    });
    EXPECT_NE(ErrorOf(env, "require('bin')").find("binary chunk"), std::string::npos);
    EXPECT_NE(ErrorOf(env, "dofile('bin')").find("binary chunk"), std::string::npos);
    // loadfile reports failure as nil and a message instead of raising, so the script itself makes
    // the check and ErrorOf stays empty.
    EXPECT_EQ(ErrorOf(env, "local f, e = loadfile('bin'); assert(not f and e:find('binary chunk'))"), "");
}

TEST(LuaEnv, LoadersServeRequireDofileAndLoadfile) {
    lua::LuaEnv env;
    std::map<std::string, std::string> scripts = {
        {"Util/Math", "local M = {} function M.twice(x) return 2 * x end return M"},
        {"counter", "count = (count or 0) + 1 return count"},
    };
    std::vector<std::string> asked;
    // An empty optional means that this loader has no script of that name. Each request is
    // recorded first, found or not.
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        auto it = scripts.find(name);
        if (it == scripts.end()) return std::nullopt;
        return it->second;
    });
    env.DoString(R"(
        local m = require("Util/Math")
        a = m.twice(21)
        b = (require("Util/Math") == m)          -- loaded once
        c = dofile("counter") + dofile("counter")
        local env = {}
        local f = loadfile("counter", "t", env)
        f()
        d = env.count
    )");
    auto g = env.Global();
    EXPECT_EQ(g.Get("a").AsInt(), 42);
    EXPECT_TRUE(g.Get("b").AsBool());
    // dofile runs the script anew each time, so the two calls return 1 and 2, which add up to 3.
    EXPECT_EQ(g.Get("c").AsInt(), 3);
    // The function from loadfile ran against its own empty table and counted from nil to 1. With
    // the shared globals it would have reached 3.
    EXPECT_EQ(g.Get("d").AsInt(), 1);
    EXPECT_EQ(asked.front(), "Util/Math");  // the name as given: no dots turned into folders
}

TEST(LuaEnv, AScriptNameWithANulIsRefusedNotCutShort) {
    // Cut at the NUL, the name was the patch script's own, which then required itself until the
    // C stack ran out.
    lua::LuaEnv env;
    std::vector<std::string> asked;
    env.AddLoader([&](std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        // The doubled backslash leaves the escape for Lua to read: the chunk's text holds no NUL,
        // but the name it passes to require does.
        if (name == "hotfix") return std::string("loaded = (loaded or 0) + 1 require('hotfix\\0/../../prefs')");
        return std::nullopt;
    });
    for (const char* call : {"require('hotfix\\0/../../prefs')", "dofile('hotfix\\0x')", "loadfile('hotfix\\0x')"}) {
        EXPECT_NE(ErrorOf(env, call).find("a script name holds no NUL character"), std::string::npos) << call;
    }
    // The names are refused before a loader is asked, so no loader ever sees one that is cut
    // short.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(env.Global().Get("loaded").IsNil());
    // The script itself loads once, and its own such require is refused.
    EXPECT_NE(ErrorOf(env, "require('hotfix')").find("a script name holds no NUL character"), std::string::npos);
    // The count was raised before the inner require failed, and that failure ended the script
    // instead of loading it again.
    EXPECT_EQ(env.Global().Get("loaded").AsInt(), 1);
}

TEST(LuaEnv, ChunkErrorsCarryTheLuaTextAndEarlierEffectsStay) {
    lua::LuaEnv env;
    std::string error = ErrorOf(env, "before = 1\nerror('boom')\nafter = 1");
    EXPECT_EQ(error, "[string \"chunk\"]:2: boom");
    EXPECT_EQ(env.Global().Get("before").AsInt(), 1);
    EXPECT_TRUE(env.Global().Get("after").IsNil());
    EXPECT_NE(ErrorOf(env, "this is not lua").find("syntax error"), std::string::npos);
    // A table raised as an error carries no message, so a fixed text that names its type stands
    // in.
    EXPECT_EQ(ErrorOf(env, "error({})"), "(error object is a table value)");
}

TEST(LuaEnv, ProgramExceptionsComeBackAsThemselves) {
    lua::LuaEnv env;
    struct Custom : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // A program function raising its own exception type while a script is calling it, so the
    // exception has to pass through Lua on its way out.
    auto thrower = std::make_shared<hotfix::Function>([](const std::vector<Value>&) -> std::vector<Value> {
        throw Custom("from the program");
    });
    env.Global().Set("thrower", Value(thrower));
    // The type is what counts here: an error rewrapped as a LuaException would carry the text and
    // still fail this check.
    EXPECT_THROW(env.DoString("thrower()"), Custom);
    // A script can catch it, and sees its message.
    env.DoString("local ok, e = pcall(thrower) caught = tostring(e)");
    EXPECT_EQ(env.Global().Get("caught").AsString(), "from the program");
}

TEST(LuaEnv, EnvironmentTablesAndTheirFunctions) {
    lua::LuaEnv env;
    lua::LuaTable scope = env.NewTable();
    lua::LuaTable meta = env.NewTable();
    // Reads that miss in the scope fall back to the globals, which is how the chunk finds
    // "shared"; writes do not follow __index.
    meta.Set("__index", env.Global());
    scope.SetMetaTable(meta);
    // This lets go of the program's handle only. The table lives on as the scope's metatable, and
    // the chunk below still reads through it.
    meta.Dispose();
    env.DoString("shared = 'global'");
    env.DoString("mine = shared .. '!' function Update() ticks = (ticks or 0) + 1 end", "LuaView", &scope);
    EXPECT_EQ(scope.Get("mine").AsString(), "global!");
    EXPECT_TRUE(env.Global().Get("mine").IsNil());  // assignments land in the scope
    auto update = scope.GetFunction("Update");
    ASSERT_TRUE(update);
    update();
    update();
    // The function keeps the environment of the chunk that defined it, so both calls count in the
    // scope.
    EXPECT_EQ(scope.Get("ticks").AsInt(), 2);
    // A name without a function gives an empty handle that tests false, so callers can skip a
    // missing step without catching anything.
    EXPECT_FALSE(scope.GetFunction("Start"));
    scope.Dispose();
    EXPECT_FALSE(scope);
}

TEST(LuaEnv, ValuesCrossBothWays) {
    lua::LuaEnv env;
    auto g = env.Global();
    auto table = std::make_shared<hotfix::Table>();
    // The array part becomes positions counted from 1 and the fields become string keys. So #t is
    // 2 and t[2] is "two", and with x and flag the script builds "2two2.5true".
    table->array = {Value(int64_t(1)), Value(std::string("two"))};
    table->fields = {{"x", Value(2.5)}, {"flag", Value(true)}};
    g.Set("t", Value(std::shared_ptr<const hotfix::Table>(table)));
    env.DoString(R"(
        n = #t .. t[2] .. t.x .. tostring(t.flag)
        back = { 10, 20, name = "n", nested = { deep = true } }
        self = {} self.self = self                        -- a cycle ends at the depth limit
        int, float = 3, 3.0
    )");
    EXPECT_EQ(g.Get("n").AsString(), "2two2.5true");
    Value back = g.Get("back");
    ASSERT_NE(back.AsTable(), nullptr);
    EXPECT_EQ(back.AsTable()->array.size(), 2u);
    EXPECT_EQ(back.AsTable()->Field("name")->AsString(), "n");
    EXPECT_TRUE(back.AsTable()->Field("nested")->AsTable()->Field("deep")->AsBool());
    EXPECT_NE(g.Get("self").AsTable(), nullptr);
    // The stored type is examined directly, because 3 and 3.0 are equal as numbers and only the
    // type shows that integer and float stay apart.
    EXPECT_TRUE(std::holds_alternative<int64_t>(g.Get("int").storage()));
    EXPECT_TRUE(std::holds_alternative<double>(g.Get("float").storage()));
    // A script function held by the program, and handed back, stays the same function.
    env.DoString("function add(a, b) return a + b, 'sum' end");
    auto add = g.Get("add").AsFunction();
    ASSERT_TRUE(add);
    auto results = (*add)({Value(int64_t(2)), Value(int64_t(3))});
    // Both return values come back, in the order in which the script returned them.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AsInt(), 5);
    g.Set("again", Value(add));
    env.DoString("same = rawequal(again, add)");
    EXPECT_TRUE(g.Get("same").AsBool());
}

TEST(LuaEnv, MemoryHasACeiling) {
    lua::LuaEnv env(8u << 20);
    env.SetBudget({std::chrono::seconds(60), std::chrono::seconds(60)});  // the memory ends it, not the time
    // Asks for 1e8 strings of more than 100 bytes each, over 10 GB against a ceiling of 8 MiB, so
    // the loop cannot finish.
    std::string error = ErrorOf(env, "local t = {} for i = 1, 1e8 do t[i] = string.rep('x', 100) .. i end");
    EXPECT_NE(error.find("not enough memory"), std::string::npos) << error;
    // The failed chunk's table was a local and is garbage by now. Once it is collected the same
    // environment runs scripts again.
    env.DoString("collectgarbage() ok = 1");
    EXPECT_EQ(env.Global().Get("ok").AsInt(), 1);
}

TEST(LuaEnv, TheTextHelpersRefuseTextsPastTheirCeilingAndResultsPastTheMemoryCeiling) {
    lua::LuaEnv env(4u << 20);
    // Longer than the helpers take (a setting): refused, whatever the memory.
    LuaStringHelper::SetMaxTextBytes(64 * 1024);
    // 64 * 1024 + 1 is 65537, one byte past the limit.
    EXPECT_NE(ErrorOf(env, "n = LuaStringHelper.StringUnicodeLength(string.rep('x', 64 * 1024 + 1))")
                  .find("LuaStringHelper.StringUnicodeLength takes texts of at most 65536 bytes; got one of 65537: refused"),
              std::string::npos);
    // Exactly at the limit: 32768 characters of two bytes make 65536 bytes. The limit counts
    // bytes, while the result counts characters.
    EXPECT_EQ(ErrorOf(env, "n = LuaStringHelper.StringUnicodeLength(string.rep('\\xC3\\xA9', 32 * 1024))"), "");
    EXPECT_EQ(env.Global().Get("n").AsInt(), 32 * 1024);
    // A result that would pass the memory ceiling is refused before it is made: 50,000 characters
    // as a table of as many values take more than 4 MiB.
    LuaStringHelper::SetMaxTextBytes(0);
    // Setting 0 brings the default back. The setting is static, so the small limit would otherwise
    // outlast this case.
    EXPECT_EQ(LuaStringHelper::MaxTextBytes(), LuaStringHelper::kDefaultMaxTextBytes);
    const std::string error = ErrorOf(env, "units = LuaStringHelper.StringToCharArray(string.rep('x', 50000))");
    EXPECT_NE(error.find("LuaStringHelper.StringToCharArray of a text of 50000 characters would take"), std::string::npos)
        << error;
    EXPECT_NE(error.find("past the scripts' memory ceiling of 4.0 MiB"), std::string::npos) << error;
    EXPECT_LE(env.MemoryUsed() + env.ProgramMemoryUsed(), 4u << 20);
    // A tenth of the refused length passes under the same ceiling, so it is the size of the result
    // that decides and not the function.
    EXPECT_EQ(ErrorOf(env, "units = #LuaStringHelper.StringToCharArray(string.rep('x', 5000))"), "");
    EXPECT_EQ(env.Global().Get("units").AsInt(), 5000);
}

TEST(LuaEnv, PrintGoesToTheClientLog) {
    lua::LuaEnv env;
    // Checks only that print takes mixed arguments, a nil among them, without raising; the logged
    // text is not read.
    EXPECT_EQ(ErrorOf(env, "print('a', 1, nil, true)"), "");
}

}  // namespace
