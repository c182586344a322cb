// Patches installed by scripts: what they replace, what they receive and return, and how they fail.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "config/launch/FileUtility.h"
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "script/LuaEnv.h"
#include "support/EngineFixture.h"

namespace client {

// A class of the test, patched like any other.
class PatchProbe {
public:
    explicit PatchProbe(int seed) : mSeed(seed) {
        mBuilt = true;
        HOTFIX_CTOR(PatchProbe, 0, seed);
    }
    int Apply(const std::function<int(int)>& f, int x) const {
        HOTFIX_FN(PatchProbe, Apply, 0, f, x);
        return f(x);
    }
    void Each(const std::function<void(int)>& cb) const {
        HOTFIX_VOID(PatchProbe, Each, 0, cb);
        for (int i = 1; i <= mSeed; ++i) cb(i);
    }
    const std::string& Secret() const {
        HOTFIX_FN(PatchProbe, get_Secret, 0);
        return mSecret;
    }
    const std::string& Label() const {
        HOTFIX_FN(PatchProbe, Label, 0);
        return mSecret;
    }
    int seed() const { return mSeed; }

private:
    int mSeed;
    bool mBuilt = false;
    std::string mSecret = "private";
    const int mFixed = 7;
    HOTFIX_EXPOSED(PatchProbe);
};

class ProbeModel : public IModel {
public:
    void Reset() override {
        HOTFIX_VOID(ProbeModel, Reset, 0);
        ++mOwnResets;
    }
    void BaseProxy_Reset() { IModel::Reset(); }
    size_t DelegateCount() const { return mDicModelDelegates.size(); }
    int mOwnResets = 0;
    HOTFIX_EXPOSED(ProbeModel);
};

HOTFIX_EXPOSE(PatchProbe, mSeed, mBuilt, mSecret, mFixed, Each);
HOTFIX_EXPOSE(ProbeModel, BaseProxy_Reset, mOwnResets, ClearDelegates);

}  // namespace client

namespace {

using client::GameCore;
using client::Global;

class HotfixPatch : public testsupport::EngineTest {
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

TEST_F(HotfixPatch, ReplacesMethodsOfCoreClasses) {
    EXPECT_EQ(GameCore::CompareCoreVersion("1.2.3", "1.2.4"), -1);
    mEnv.DoString(R"(
        hotfix.install(client.GameCore, "CompareCoreVersion", function(a, b) return #a * 100 + #b end)
        hotfix.install("client.GameCore", "get_MainThreadID", function() return 4242 end)
        hotfix.install(client.Global, { UintSafelySubtract = function(a, b) return a + b end })
    )");
    ClearConsole();
    EXPECT_EQ(GameCore::CompareCoreVersion("", "1.2"), 3);  // the body's argument check does not run
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(GameCore::MainThreadID(), 4242);
    EXPECT_EQ(Global::UintSafelySubtract(5, 3), 8u);
    // Code that calls the patched method gets the patched result too.
    client::GameCore::SetMainThreadID(1);
    EXPECT_EQ(GameCore::MainThreadID(), 4242);
}

TEST_F(HotfixPatch, OneFunctionServesEveryOverloadOfAName) {
    mEnv.DoString(R"(
        seen = {}
        hotfix.install(client.Global, "IsEqual", function(a, b, c)
            seen[#seen + 1] = type(a) .. "/" .. type(c)
            return true
        end)
        hotfix.install(client.Global, "ToInt", function(v) return type(v) == "string" and 1 or 2 end)
    )");
    EXPECT_TRUE(Global::IsEqual(1.0f, 2.0f));
    EXPECT_TRUE(Global::IsEqual(engine::Vector3(1, 2, 3), engine::Vector3(), 0.5f));
    std::vector<std::string> a = {"x"};
    EXPECT_TRUE(Global::IsEqual(&a, nullptr));
    EXPECT_EQ(mEnv.Global().Get("seen").AsTable()->array.size(), 3u);
    mEnv.DoString("joined = table.concat(seen, ',')");
    EXPECT_EQ(mEnv.Global().Get("joined").AsString(), "number/number,userdata/number,userdata/nil");
    EXPECT_EQ(Global::ToInt(std::string("7")), 1);
    EXPECT_EQ(Global::ToInt(std::any(7.5f)), 2);
}

TEST_F(HotfixPatch, ConstructorPatchRunsAfterTheBodyOnTheBuiltObject) {
    mEnv.DoString(R"(
        hotfix.install(client.PatchProbe, ".ctor", function(self, seed)
            built, seedSeen = self.mBuilt, self.mSeed
            self.mSecret = "patched " .. seed
            return "ignored"
        end)
        hotfix.install(client.CoreVersionInfo, ".ctor", function(self) self.mCoreVersion = "9.9.9" end)
    )");
    client::PatchProbe probe(3);
    EXPECT_TRUE(mEnv.Global().Get("built").AsBool());
    EXPECT_EQ(mEnv.Global().Get("seedSeen").AsInt(), 3);
    EXPECT_EQ(probe.seed(), 3);
    EXPECT_EQ(probe.Label(), "patched 3");
    auto info = GameCore::GetCoreVersionInfoByBytes("core_version = 1.2.3\nbuild_code = 4");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mCoreVersion, "1.2.3");  // the body's assignment comes after construction
    EXPECT_EQ(client::CoreVersionInfo().mCoreVersion, "9.9.9");
}

TEST_F(HotfixPatch, BaseAndOverrideAreSeparateAndTheBaseProxyReachesTheBase) {
    auto model = std::make_shared<client::ProbeModel>();
    client::IModel& asBase = *model;
    model->AddDelegate("view", client::ModelUtils::TypeDelegate([](int32_t, std::any) {}));
    // Patching the base leaves the override alone.
    mEnv.DoString(R"(hotfix.install(client.IModel, "Reset", function(self) baseCalls = (baseCalls or 0) + 1 end))");
    asBase.Reset();
    EXPECT_EQ(model->mOwnResets, 1);
    EXPECT_TRUE(mEnv.Global().Get("baseCalls").IsNil());
    // Patching the override: the base version is still reachable, and it is the patched base.
    mEnv.DoString(R"(
        hotfix.install(client.ProbeModel, "Reset", function(self)
            self.mOwnResets = self.mOwnResets + 10
            hotfix.base(self):Reset()
        end)
    )");
    asBase.Reset();
    EXPECT_EQ(model->mOwnResets, 11);
    EXPECT_EQ(mEnv.Global().Get("baseCalls").AsInt(), 1);
    EXPECT_EQ(model->DelegateCount(), 1u);
    // With the base's own body back, the proxy runs it: the delegates are cleared.
    mEnv.DoString(R"(hotfix.install(client.IModel, "Reset", nil))");
    asBase.Reset();
    EXPECT_EQ(model->DelegateCount(), 0u);
    EXPECT_EQ(model->mOwnResets, 21);
    // A base proxy exists only where the class declares one: the patch fails, the override's
    // own body runs.
    mEnv.DoString(R"(hotfix.install(client.ProbeModel, "Reset", function(self) hotfix.base(self).Init() end))");
    ClearConsole();
    asBase.Reset();
    EXPECT_EQ(model->mOwnResets, 22);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.ProbeModel has no BaseProxy_Init"), 1);
}

TEST_F(HotfixPatch, ClearingRestoresTheBody) {
    mEnv.DoString(R"(hotfix.install(client.GameCore, { GetUID = function() return "patched" end,
                                                     GetUserName = function() return "patched" end }))");
    GameCore::ClearUser();
    GameCore::SetUID("u1");
    EXPECT_EQ(GameCore::GetUID(), "patched");
    EXPECT_EQ(GameCore::GetUserName(), "patched");
    mEnv.DoString(R"(hotfix.install(client.GameCore, "GetUID", nil)
                     hotfix.install(client.GameCore, { GetUserName = false }))");
    EXPECT_EQ(GameCore::GetUID(), "u1");
    EXPECT_EQ(GameCore::GetUserName(), "");
    // Re-running a patch script replaces the patch in place.
    mEnv.DoString(R"(hotfix.install(client.GameCore, "GetUID", function() return "one" end)
                     hotfix.install(client.GameCore, "GetUID", function() return "two" end))");
    EXPECT_EQ(GameCore::GetUID(), "two");
}

TEST_F(HotfixPatch, AFailingPatchIsLoggedOnceAndTheMethodRunsItsOwnBody) {
    GameCore::SetUID("u9");
    mEnv.DoString(R"(hotfix.install(client.GameCore, "GetUID", function() error("patch failed") end))");
    ClearConsole();
    EXPECT_EQ(GameCore::GetUID(), "u9");
    EXPECT_EQ(GameCore::GetUID(), "u9");  // the slot keeps its patch, which fails the same way
    EXPECT_NE(hotfix::Registry::Find("client.GameCore", "__Hotfix0_GetUID")->Get(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "hotfix: the patch of client.GameCore.GetUID failed, so its own "
                                                   "body runs: [string \"chunk\"]:1: patch failed"),
              1);
    // An exception thrown by program code that the patch calls ends the same way.
    auto thrower = std::make_shared<hotfix::Function>([](const std::vector<hotfix::Value>&) -> std::vector<hotfix::Value> {
        throw std::invalid_argument("program says no");
    });
    mEnv.Global().Set("thrower", hotfix::Value(thrower));
    mEnv.DoString(R"(hotfix.install(client.GameCore, "GetUID", function() thrower() end))");
    ClearConsole();
    EXPECT_EQ(GameCore::GetUID(), "u9");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.GameCore.GetUID failed, so its own body runs: program says no"), 1);
    // A patch returning nothing for a result gives the type's empty value: that is no failure.
    mEnv.DoString(R"(hotfix.install(client.GameCore, "GetDeviceRAM", function() end))");
    EXPECT_EQ(GameCore::GetDeviceRAM(), 0);
    // Patched methods that fail inside a patch's own call reach the patch as their body's result.
    mEnv.DoString(R"(
        hotfix.install(client.GameCore, "CompareCoreVersion", function(a, b) error("inner") end)
        hotfix.install(client.Global, "UintSafelySubtract", function(a, b)
            return client.GameCore.CompareCoreVersion("1.0.1", "1.0.0") + 10
        end)
    )");
    EXPECT_EQ(Global::UintSafelySubtract(1, 1), 11u);
}

TEST_F(HotfixPatch, AFailureIsReportedEvenWhenTheLogItselfIsPatchedToFail) {
    // The log's own patches do not run while a failure is being reported, and a patch of the
    // log that fails is itself a failure that is reported and survived.
    mEnv.DoString(R"(
        hotfix.install(client.Log, { LogError = function() error("log error") end,
                                     LogException = function() error("log exception") end })
        hotfix.install(client.GameCore, "CompareCoreVersion", function() error("first") end)
    )");
    ClearConsole();
    EXPECT_EQ(GameCore::CompareCoreVersion("1.0.0", "1.0.1"), -1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.GameCore.CompareCoreVersion failed"), 1);
    client::Log::LogException(std::runtime_error("caught by the program"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.Log.LogException failed, so its own body runs: "
                                                   "[string \"chunk\"]:3: log exception"),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "caught by the program"), 1);
}

TEST_F(HotfixPatch, PatchesRunInDestructorsWithoutEndingTheProcess) {
    mEnv.DoString(R"(hotfix.install(client.IModel, "ClearDelegates", function(self) error("in a destructor") end))");
    ClearConsole();
    {
        client::ProbeModel model;
        model.AddDelegate("view", client::ModelUtils::TypeDelegate([](int32_t, std::any) {}));
        model.ClearDelegates();  // the body ran: nothing left
        EXPECT_EQ(model.DelegateCount(), 0u);
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.IModel.ClearDelegates failed"), 1);
}

TEST_F(HotfixPatch, InstallingForANameWithoutASlotFailsAndFillsNothing) {
    struct Bad {
        const char* chunk;
        const char* error;
    };
    const Bad bad[] = {
        {"hotfix.install(client.GameCore, 'NoSuchMethod', f)", "client.GameCore has no patch slot for NoSuchMethod"},
        {"hotfix.install('client.Log.LogInfo', 'Init', f)", "client.Log.LogInfo has no patch slot for Init"},
        {"hotfix.install('engine.Vector3', 'Length', f)", "engine.Vector3 has no patch slot for Length"},
        {"hotfix.install(client.GameCore, { GetUID = f, Nope = f })", "has no patch slot for Nope"},
        {"hotfix.install(nil, 'GetUID', f)", "the first argument must be a class"},
        {"hotfix.install(client.GameCore, 3, f)", "the second argument must be a method name or a table"},
    };
    mEnv.DoString("f = function() return 'patched' end");
    for (const Bad& b : bad) {
        std::string error = ErrorOf(b.chunk);
        EXPECT_NE(error.find(b.error), std::string::npos) << b.chunk << " -> " << error;
    }
    GameCore::SetUID("u");
    EXPECT_EQ(GameCore::GetUID(), "u");
    for (hotfix::Slot* slot : hotfix::Registry::All()) EXPECT_EQ(slot->Get(), nullptr) << slot->cls << " " << slot->name;
}

TEST_F(HotfixPatch, RefAndOutParametersComeBackAsExtraResults) {
    mEnv.DoString(R"(
        hotfix.install(client.FileUtility, "Load", function(path, ...)
            loadArgs = select("#", ...) + 1                 -- the out error text is not passed
            return nil, "no disk for " .. path
        end)
        hotfix.install(client.Global, "Read", function(reader, v)
            before = v.x
            return { x = 1, y = 2, z = 3 }
        end)
    )");
    std::string error = "old";
    EXPECT_FALSE(client::FileUtility::Load("a.txt", error).has_value());  // nil: no value, not an empty one
    EXPECT_EQ(error, "no disk for a.txt");
    EXPECT_EQ(mEnv.Global().Get("loadArgs").AsInt(), 1);
    EXPECT_FALSE(client::FileUtility::Load("b.txt").has_value());
    engine::Vector3 v(9, 9, 9);
    Global::Read(nullptr, v);
    EXPECT_EQ(mEnv.Global().Get("before").AsNumber(), 9.0);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 3.0f);
}

TEST_F(HotfixPatch, ObjectsAreReadAndWrittenThroughTheirExposedMembers) {
    client::PatchProbe probe(2);
    mEnv.DoString(R"(
        hotfix.install(client.PatchProbe, "get_Secret", function(self)
            local sum = 0
            self:Each(function(i) sum = sum + i end)     -- an exposed method taking a script callback
            self.mSeed = self.mSeed + 1                   -- private fields, written back
            return self.mSecret .. " " .. sum .. " " .. self.mFixed
        end)
        hotfix.install(client.ClientExtensions, "ExToVec3", function(s, dft)
            dft.y = 5                                     -- a record by value: the call's copy
            return dft
        end)
    )");
    EXPECT_EQ(probe.Secret(), "private 3 7");
    EXPECT_EQ(probe.seed(), 3);
    engine::Vector3 v = client::ClientExtensions::ExToVec3("ignored", engine::Vector3(1, 1, 1));
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_EQ(v.x, 1.0f);
    ClearConsole();
    mEnv.DoString(R"(hotfix.install(client.PatchProbe, "get_Secret", function(self) self.mFixed = 1 end))");
    EXPECT_EQ(probe.Secret(), "private");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "member mFixed of client.PatchProbe is read-only"), 1);
    mEnv.DoString(R"(hotfix.install(client.PatchProbe, "get_Secret", function(self) self.nothing = 1 end))");
    EXPECT_EQ(probe.Secret(), "private");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.PatchProbe has no member nothing"), 1);
    // Static members and static methods through the class table.
    GameCore::SetUID("u-1");
    mEnv.DoString(R"(uid = client.GameCore.mUID
                     cmp = client.GameCore.CompareCoreVersion("1.0.1", "1.0.0")
                     n = client.ClientExtensions.ExToInt("12"))");
    EXPECT_EQ(mEnv.Global().Get("uid").AsString(), "u-1");
    EXPECT_EQ(mEnv.Global().Get("cmp").AsInt(), 1);
    EXPECT_EQ(mEnv.Global().Get("n").AsInt(), 12);
}

TEST_F(HotfixPatch, APatchOfTheModelLookupServesTheTypedAndTheNamedLookupAlike) {
    using client::ModelManager;
    ModelManager::ClearAll();
    auto model = ModelManager::GetRequired<client::ProbeModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ModelManager::GetRequired_Lua("client.ProbeModel"), model);
    mEnv.DoString(R"(hotfix.install(client.ModelManager, "GetRequired", function() return nil end))");
    EXPECT_EQ(ModelManager::GetRequired<client::ProbeModel>(), nullptr);
    EXPECT_EQ(ModelManager::GetRequired_Lua("client.ProbeModel"), nullptr);
    // The patch made and dropped nothing: without it the same model comes back.
    mEnv.DoString(R"(hotfix.install(client.ModelManager, "GetRequired", nil))");
    EXPECT_EQ(ModelManager::GetRequired<client::ProbeModel>(), model);
    EXPECT_EQ(ModelManager::GetRequired_Lua("client.ProbeModel"), model);
    ModelManager::ClearAll();
}

TEST_F(HotfixPatch, CallbacksCrossInBothDirections) {
    client::PatchProbe probe(1);
    mEnv.DoString(R"(
        hotfix.install(client.PatchProbe, "Apply", function(self, f, x) return f(x) * 10 end)
    )");
    EXPECT_EQ(probe.Apply([](int x) { return x + 1; }, 4), 50);
    // Model callbacks: a program callback called by a script, a script function kept as one.
    client::ProbeModel model;
    std::vector<std::string> heard;
    model.AddDelegate("view", client::ModelUtils::TypeDelegate([&](int32_t ty, std::any p) {
        heard.push_back(std::to_string(ty) + (p.has_value() ? std::any_cast<std::string>(p) : std::string("-")));
    }));
    mEnv.DoString(R"(
        hotfix.install(client.IModel, "InvokeDelegates", function(self, ty, param)
            if ty == 1 then
                self:AddDelegate("lua", function(t, p) luaHeard = t end)
                return
            end
            hotfix.install(client.IModel, "InvokeDelegates", nil)
            self:InvokeDelegates(ty * 2, "from lua")
        end)
    )");
    model.InvokeDelegates(1);
    model.InvokeDelegates(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"6from lua"}));
    EXPECT_EQ(mEnv.Global().Get("luaHeard").AsInt(), 6);
    // A reference result from a script value lives until the next such call.
    mEnv.DoString(R"(hotfix.install(client.PatchProbe, "Label", function(self) return "from script" end))");
    EXPECT_EQ(probe.Label(), "from script");
}

TEST_F(HotfixPatch, PatchesRunOnTheMainThreadOnly) {
    mEnv.DoString(R"(hotfix.install(client.Global, "UintSafelySubtract", function(a, b) calls = (calls or 0) + 1 return 99 end))");
    ClearConsole();
    std::vector<std::thread> threads;
    std::atomic<int> bodies{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10; ++i)
                if (Global::UintSafelySubtract(3, 1) == 2u) ++bodies;
        });
    for (auto& th : threads) th.join();
    client::Log::Update();  // the other threads' log lines
    EXPECT_EQ(bodies.load(), 40);
    EXPECT_TRUE(mEnv.Global().Get("calls").IsNil());
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning,
                           "hotfix: client.Global.UintSafelySubtract is patched but was called off the main thread"),
              1);
    EXPECT_EQ(Global::UintSafelySubtract(3, 1), 99u);
    // A script function the program keeps does nothing when called on another thread.
    mEnv.DoString("function remember() remembered = true return 5 end");
    auto remember = mEnv.Global().Get("remember").AsFunction();
    std::vector<hotfix::Value> results = {hotfix::Value(int64_t(1))};
    std::thread([&] { results = (*remember)({}); }).join();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(mEnv.Global().Get("remembered").IsNil());
    // Nor can the program enter the environment from another thread.
    bool refused = false;
    std::thread([&] {
        try {
            mEnv.DoString("x = 1");
        } catch (const lua::LuaException&) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(mEnv.Global().Get("x").IsNil());
}

TEST_F(HotfixPatch, PatchesRunFromInsideCoroutines) {
    mEnv.DoString(R"(
        hotfix.install(client.GameCore, "CompareCoreVersion", function(a, b) return 7 end)
        local co = coroutine.wrap(function()
            local first = client.GameCore.CompareCoreVersion("1.0.0", "1.0.1")
            coroutine.yield(first)
            return first + client.GameCore.CompareCoreVersion("1.0.0", "1.0.1")
        end)
        a, b = co(), co()
        hotfix.install(client.GameCore, "CompareCoreVersion", function(a, b) coroutine.yield(1) end)
        ok, result = pcall(client.GameCore.CompareCoreVersion, "1.0.0", "1.0.1")
    )");
    EXPECT_EQ(mEnv.Global().Get("a").AsInt(), 7);
    EXPECT_EQ(mEnv.Global().Get("b").AsInt(), 14);
    // A patch cannot yield out of the program's call: it fails, and the body answers.
    EXPECT_TRUE(mEnv.Global().Get("ok").AsBool());
    EXPECT_EQ(mEnv.Global().Get("result").AsInt(), -1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "client.GameCore.CompareCoreVersion failed"), 1);
}

TEST_F(HotfixPatch, ClosingTheEnvironmentEmptiesItsSlots) {
    {
        lua::LuaEnv other;
        other.DoString(R"(hotfix.install(client.GameCore, "GetUID", function() return "other" end))");
        EXPECT_EQ(GameCore::GetUID(), "other");
    }
    GameCore::SetUID("mine");
    EXPECT_EQ(GameCore::GetUID(), "mine");
}

}  // namespace
