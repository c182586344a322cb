// What patches and script calls leave behind: replaced and cleared patches are freed, nothing is
// installed while the environment closes, the secrets are out of reach, and a script's call of
// an exposed method is checked argument by argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "script/HotfixCfg.h"
#include "script/LuaBridge.h"
#include "script/LuaEnv.h"
#include "script/LuaState.h"
#include "support/EngineFixture.h"

namespace {

using client::GameCore;

class HotfixLifetime : public testsupport::EngineTest {
protected:
    void TearDown() override {
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }
    std::string ErrorOf(const std::string& chunk) {
        try {
            mEnv.DoString(chunk, "hotfix");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    lua::LuaEnv mEnv;
};

TEST_F(HotfixLifetime, ReplacedAndClearedPatchesAreFreed) {
    // Twenty methods with slots, patched at every "login" by a script that runs again each time.
    std::string names;
    int count = 0;
    for (hotfix::Slot* slot : hotfix::Registry::All()) {
        std::string_view n = slot->name;
        if (std::string_view(slot->cls) != "client.Global" || n.rfind("__Hotfix0_", 0) != 0) continue;
        names += "'" + std::string(n.substr(10)) + "', ";
        if (++count == 20) break;
    }
    ASSERT_EQ(count, 20);
    const std::string login = "for i, name in ipairs({" + names +
                              "}) do hotfix.install(client.Global, name, function(...) return i end) end";
    auto heapAfter = [&](int logins) {
        for (int i = 0; i < logins; ++i) mEnv.DoString(login);
        mEnv.DoString("collectgarbage() collectgarbage()");
        return mEnv.MemoryUsed();
    };
    const size_t early = heapAfter(100);
    const size_t late = heapAfter(9900);  // 10,000 logins in all
    EXPECT_LT(late, early + 64 * 1024) << "the heap grew from " << early << " to " << late << " bytes";
    EXPECT_EQ(lua::LuaBridge::Count(), 20u);
    mEnv.DoString("for _, name in ipairs({" + names + "}) do hotfix.install(client.Global, name, nil) end");
    EXPECT_EQ(lua::LuaBridge::Count(), 0u);
}

TEST_F(HotfixLifetime, APatchMayReplaceItselfWhileItRuns) {
    mEnv.DoString(R"(
        hotfix.install(client.GameCore, "GetUID", function()
            hotfix.install(client.GameCore, "GetUID", function() return "second" end)
            collectgarbage()
            return "first"
        end)
    )");
    EXPECT_EQ(GameCore::GetUID(), "first");
    EXPECT_EQ(GameCore::GetUID(), "second");
    EXPECT_EQ(lua::LuaBridge::Count(), 1u);
}

TEST_F(HotfixLifetime, NothingIsInstalledWhileTheEnvironmentCloses) {
    GameCore::SetUID("own");
    {
        lua::LuaEnv closing;
        // Scripts get no finalizers; one set from the program side tries to install during close.
        closing.DoString("late = function() hotfix.install(client.GameCore, 'GetUID', function() return 'late' end) end");
        lua_State* L = closing.state()->L;
        lua_newtable(L);
        lua_newtable(L);
        lua_getglobal(L, "late");
        lua_setfield(L, -2, "__gc");
        lua_setmetatable(L, -2);
        lua_setglobal(L, "keep");
    }
    EXPECT_EQ(hotfix::Registry::Find("client.GameCore", "__Hotfix0_GetUID")->Get(), nullptr);
    ClearConsole();
    EXPECT_EQ(GameCore::GetUID(), "own");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(HotfixLifetime, SecretsAreNeitherReadableNorWritableNorPatchable) {
    GameCore::SetSID("session-1");
    GameCore::SetPassword("pass-1");
    GameCore::SetKestrelSDKToken("token-1");
    mEnv.DoString(R"(sid, password, token = client.GameCore.mSID, client.GameCore.mPassword, client.GameCore.mKestrelSDKToken
                     getters = { client.GameCore.GetSID, client.GameCore.GetPassword, client.GameCore.GetKestrelSDKToken })");
    EXPECT_TRUE(mEnv.Global().Get("sid").IsNil());
    EXPECT_TRUE(mEnv.Global().Get("password").IsNil());
    EXPECT_TRUE(mEnv.Global().Get("token").IsNil());
    EXPECT_TRUE(mEnv.Global().Get("getters").AsTable()->array.empty());
    for (const char* field : {"mSID", "mPassword", "mKestrelSDKToken"}) {
        EXPECT_NE(ErrorOf(std::string("client.GameCore.") + field + " = 'from script'")
                      .find(std::string("client.GameCore has no static member ") + field + " that scripts may write"),
                  std::string::npos)
            << field;
    }
    EXPECT_EQ(GameCore::GetSID(), "session-1");
    EXPECT_EQ(GameCore::GetPassword(), "pass-1");
    // The methods that take or give them have no slot: installing on them fails and fills nothing.
    for (const std::string& entry : HotfixCfg::secret_methods()) {
        const size_t dot = entry.rfind('.');
        const size_t hash = entry.find('#');
        const std::string cls = entry.substr(0, dot);
        const std::string method = entry.substr(dot + 1, hash == std::string::npos ? std::string::npos : hash - dot - 1);
        const std::string index = hash == std::string::npos ? "0" : entry.substr(hash + 1);
        EXPECT_EQ(hotfix::Registry::Find(cls, "__Hotfix" + index + "_" + method), nullptr) << entry;
        if (hash == std::string::npos) {
            EXPECT_NE(ErrorOf("hotfix.install('" + cls + "', '" + method + "', function() end)").find("has no patch slot"),
                      std::string::npos)
                << entry;
        }
    }
    for (const char* name : {"SetPassword", "SetKestrelSDKToken", "SetSID", "GetSID"})
        EXPECT_NE(std::find_if(HotfixCfg::secret_methods().begin(), HotfixCfg::secret_methods().end(),
                               [&](const std::string& e) { return e == std::string("client.GameCore.") + name; }),
                  HotfixCfg::secret_methods().end())
            << name;
    // The desktop build's name-only password is one too.
    EXPECT_NE(std::find(HotfixCfg::secret_methods().begin(), HotfixCfg::secret_methods().end(),
                        "client.LoginView.SetNameOnlyPassword"),
              HotfixCfg::secret_methods().end());
    // The rest of GameCore's surface is as it was.
    GameCore::SetUID("u-2");
    mEnv.DoString("uid = client.GameCore.mUID model = client.GameCore.GetDeviceModel()");
    EXPECT_EQ(mEnv.Global().Get("uid").AsString(), "u-2");
    GameCore::ClearUser();
}

TEST_F(HotfixLifetime, AScriptsCallWithAMissingOrWrongArgumentIsAnErrorNamingIt) {
    client::IModel model;
    mEnv.Global().Set("model", hotfix::ToValue(&model));
    const std::pair<const char*, const char*> bad[] = {
        {"client.ClientExtensions.ExToInt()",
         "bad argument #1 to 'client.ClientExtensions.ExToInt' (a string expected, got no value)"},
        {"client.ClientExtensions.ExToInt({})",
         "bad argument #1 to 'client.ClientExtensions.ExToInt' (a string expected, got a table)"},
        {"client.GameCore.CompareCoreVersion('1.0')",
         "bad argument #2 to 'client.GameCore.CompareCoreVersion' (a string expected, got no value)"},
        {"client.ClientExtensions.CustomStartsWith('a', nil)",
         "bad argument #2 to 'client.ClientExtensions.CustomStartsWith' (a string expected, got nil)"},
        {"client.ClientExtensions.ExToVec3('1,2,3', 5)",
         "bad argument #2 to 'client.ClientExtensions.ExToVec3' (an object of engine.Vector3 or a table of its fields "
         "expected, got the integer 5)"},
        {"model:InvokeDelegates('many')",
         "bad argument #1 to 'client.IModel:InvokeDelegates' (an integer from -2147483648 to 2147483647 expected, got a "
         "string)"},
        {"model:InvokeDelegates(2^40)", "(an integer from -2147483648 to 2147483647 expected, got the number 1099511627776)"},
        {"model:InvokeDelegates(1.5)", "got the number 1.5"},
        {"model:AddDelegate('view', 3)", "bad argument #2 to 'client.IModel:AddDelegate'"},
        {"LuaStringHelper.StringUnicodeLength()", "bad argument #1 to 'LuaStringHelper.StringUnicodeLength'"},
    };
    for (const auto& [chunk, error] : bad) {
        std::string got = ErrorOf(chunk);
        EXPECT_NE(got.find(error), std::string::npos) << chunk << " -> " << got;
        EXPECT_EQ(got.rfind("[string \"hotfix\"]:1: ", 0), 0u) << got;  // at the script's position
    }
    // Lua's own leniency stays: numbers for texts, numeric texts and whole floats for integers.
    EXPECT_EQ(ErrorOf("a = client.ClientExtensions.ExToInt(12) model:InvokeDelegates('3') model:InvokeDelegates(4.0)"
                      " v = client.ClientExtensions.ExToVec3('x', { x = 1, y = 2, z = 3 })"),
              "");
    EXPECT_EQ(mEnv.Global().Get("a").AsInt(), 12);
}

}  // namespace
