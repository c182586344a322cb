// Time budgets: a script run or a patch call that runs too long is ended with a logged error,
// whatever the script does to hold on (catching the error, coroutines, patterns that backtrack),
// and a patch that ran past its own budget is removed. The clock is the test's: every reading
// moves it on by a millisecond.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "script/LuaBridge.h"
#include "script/LuaEnv.h"
#include "script/LuaManager.h"
#include "support/EngineFixture.h"

namespace client {

// A component of the test whose per-frame step can be patched.
class FrameProbe : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void Update() override {
        HOTFIX_VOID(FrameProbe, Update, 0);
        ++frames;
    }
};

class BudgetProbe {
public:
    static int32_t Work(int32_t n) {
        HOTFIX_STATIC_FN(BudgetProbe, Work, 0, n);
        return n * 2;
    }
    HOTFIX_EXPOSED(BudgetProbe);
};
HOTFIX_EXPOSE(BudgetProbe, Work);

}  // namespace client

namespace {

using Clock = std::chrono::milliseconds;

class ScriptBudget : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mEnv.SetClock([this] { return mNow += 1000000; });  // 1 ms a reading
    }
    void TearDown() override {
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }
    std::string ErrorOf(const std::string& chunk) {
        try {
            mEnv.DoString(chunk, "hotfix");
        } catch (const lua::BudgetExceeded& e) {
            return std::string("budget: ") + e.what();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    int64_t mNow = 0;
    lua::LuaEnv mEnv;
};

TEST_F(ScriptBudget, TheDefaultsAreAFewHundredMillisecondsForAScriptAndAFewForAPatchCall) {
    lua::LuaEnv::Budget budget = mEnv.GetBudget();
    EXPECT_GE(budget.chunk, Clock(100));
    EXPECT_LE(budget.chunk, Clock(1000));
    EXPECT_GE(budget.call, Clock(1));
    EXPECT_LE(budget.call, Clock(20));
    // The totals leave room for the program code the scripts call, and still end a run in seconds.
    EXPECT_GE(budget.chunkTotal, 10 * budget.chunk);
    EXPECT_LE(budget.chunkTotal, Clock(10000));
    EXPECT_GE(budget.callTotal, 10 * budget.call);
    EXPECT_LE(budget.callTotal, Clock(1000));
}

TEST_F(ScriptBudget, AnEndlessScriptIsEndedHoweverItHoldsOn) {
    const char* endless[] = {
        "while true do end",
        "local function f() return f() end f()",  // a proper tail call: no stack to run out of
        "while true do pcall(function() while true do end end) end",
        "while true do xpcall(function() while true do end end, function() while true do end end) end",
        "local co = coroutine.create(function() while true do end end) while true do coroutine.resume(co) end",
        "while true do local co = coroutine.wrap(function() while true do end end) pcall(co) end",
        "for i = 1, math.maxinteger do local t = {} end",
    };
    for (const char* chunk : endless) {
        const int64_t start = mNow;
        std::string error = ErrorOf(chunk);
        EXPECT_NE(error.find("budget: [string \"hotfix\"]:1: the script ran past its time budget of 300 ms"),
                  std::string::npos)
            << chunk << " -> " << error;
        EXPECT_LT(mNow - start, int64_t(400) * 1000000) << chunk;  // ended soon after its deadline
        // The environment goes on working.
        EXPECT_EQ(ErrorOf("after = (after or 0) + 1"), "") << chunk;
    }
    EXPECT_EQ(mEnv.Global().Get("after").AsInt(), 7);
}

TEST_F(ScriptBudget, BacktrackingPatternsAreEndedLikeLoops) {
    const char* patterns[] = {
        "string.find(string.rep('a', 3000), 'a.-a.-a.-a.-a.-a.-a.-b')",
        "string.match(string.rep('a', 3000), '(a*)(a*)(a*)(a*)(a*)b')",
        "for _ in string.gmatch(string.rep('ab', 2000), '(.-)b(.-)b(.-)b(.-)x') do end",
        "string.gsub(string.rep('a', 3000), 'a*a*a*a*a*b', '')",
        "string.find(string.rep('a', 1000000), string.rep('a', 500000) .. 'b', 1, true)",
    };
    for (const char* chunk : patterns) {
        std::string error = ErrorOf(chunk);
        EXPECT_NE(error.find("budget: [string \"hotfix\"]:1: the script ran past its time budget of 300 ms"),
                  std::string::npos)
            << chunk << " -> " << error;
    }
}

TEST_F(ScriptBudget, PatternsFollowLuasRules) {
    // Each line: the expression and what it gives, as text.
    const std::pair<const char*, const char*> cases[] = {
        {"string.find('hello world', 'o w')", "5 7"},
        {"string.find('hello', 'l+')", "3 4"},
        {"string.find('hello', 'xyz')", "nil"},
        {"string.find('a.b', '.', 1, true)", "2 2"},
        {"string.find('abc', '', 10)", "nil"},
        {"string.find('abc', '', 4)", "4 3"},
        {"string.find('abcabc', 'b', -3)", "5 5"},
        {"string.find('key = value', '(%w+)%s*=%s*(%w+)')", "1 11 key value"},
        {"string.match('2024-05-06', '(%d+)-(%d+)-(%d+)')", "2024 05 06"},
        {"string.match('  trim  ', '^%s*(.-)%s*$')", "trim"},
        {"string.match('hello', '()ll()')", "3 5"},
        {"string.match('THE (quick) fox', '%((%a+)%)')", "quick"},
        {"string.match('f(a(b)c)d', '%b()')", "(a(b)c)"},
        {"string.match('THE (quick) fox', '%f[%a]%a+', 5)", "quick"},
        {"string.match('abab', '(ab)%1')", "ab"},
        {"string.match('x]y', '[]]')", "]"},
        {"string.match('a-b', '[a%-]+')", "a-"},
        {"string.match('Hello', '[^%l]')", "H"},
        {"string.match('abc', '^b')", "nil"},
        {"string.match('abc', 'c$')", "c"},
        {"string.match('a$c', 'a$c')", "a$c"},
        {"string.match('aaa', 'a-b')", "nil"},
        {"string.match('aaab', 'a-b')", "aaab"},
        {"string.match('color colour', 'colou?r', 2)", "colour"},
        {"string.gsub('hello world', 'o', '0')", "hell0 w0rld 2"},
        {"string.gsub('hello world', '(%w+)', '<%1>')", "<hello> <world> 2"},
        {"string.gsub('hello world', '%w+', '%0 %0', 1)", "hello hello world 1"},
        {"string.gsub('abc', '', '-')", "-a-b-c- 4"},
        {"string.gsub('$name is $age', '%$(%w+)', { name = 'Mia', age = 7 })", "Mia is 7 2"},
        {"string.gsub('a b', '%w', function(c) if c == 'a' then return 'A' end end)", "A b 2"},
        {"string.gsub('hello', '^h', 'H')", "Hello 1"},
        {"string.gsub('x = 1, y = 2', '(%w+) = (%w+)', '%2 = %1')", "1 = x, 2 = y 2"},
    };
    for (const auto& [expr, want] : cases) {
        mEnv.DoString(std::string("local r = table.pack(") + expr +
                      ") local out = {} for i = 1, r.n do out[i] = tostring(r[i]) end got = table.concat(out, ' ')");
        EXPECT_EQ(mEnv.Global().Get("got").AsString(), want) << expr;
    }
    mEnv.DoString("words = {} for w in ('one two  three'):gmatch('%a+') do words[#words + 1] = w end"
                  " pairs_ = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do pairs_[#pairs_ + 1] = k .. v end"
                  " empties = 0 for _ in string.gmatch('abc', 'x*') do empties = empties + 1 end");
    EXPECT_EQ(mEnv.Global().Get("words").AsTable()->array.size(), 3u);
    EXPECT_EQ(mEnv.Global().Get("pairs_").AsTable()->array.at(1).AsString(), "b2");
    EXPECT_EQ(mEnv.Global().Get("empties").AsInt(), 4);
    const std::pair<const char*, const char*> malformed[] = {
        {"string.find('a', '%')", "malformed pattern (ends with '%')"},
        {"string.find('a', '[a')", "malformed pattern (missing ']')"},
        {"string.find('a', '(a')", "unfinished capture"},
        {"string.match('a', 'a)')", "invalid pattern capture"},
        {"string.find('a', '%1')", "invalid capture index %1 in pattern"},
        {"string.find('a', '%f')", "missing '[' after '%f' in pattern"},
        {"string.gsub('a', 'a', '%2')", "invalid capture index %2"},
        {"string.gsub('a', 'a', '%x')", "invalid use of '%' in replacement string"},
        {"string.gsub('a', 'a', function() return {} end)", "invalid replacement value (a table)"},
        {"string.find('a', string.rep('(', 40) .. 'a' .. string.rep(')', 40))", "too many captures"},
        {"string.gsub('a', 'a', true)", "bad argument #3 to 'gsub'"},
    };
    for (const auto& [expr, error] : malformed) {
        std::string got = ErrorOf(expr);
        EXPECT_NE(got.find(error), std::string::npos) << expr << " -> " << got;
    }
}

TEST_F(ScriptBudget, APatchThatRunsPastItsBudgetIsRemovedAndTheMethodRunsItsBody) {
    engine::GameObject* go = engine::GameObject::Create("probe");
    auto* probe = go->AddComponent<client::FrameProbe>();
    mEnv.DoString(R"(hotfix.install(client.FrameProbe, "Update", function(self) while true do end end))");
    ClearConsole();
    Frames(5);
    EXPECT_EQ(probe->frames, 5);  // every frame ran the body, the first after the patch's end
    EXPECT_EQ(hotfix::Registry::Find("client.FrameProbe", "__Hotfix0_Update")->Get(), nullptr);
    EXPECT_EQ(lua::LuaBridge::Count(), 0u);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error,
                           "hotfix: the patch of client.FrameProbe.Update failed, so its own body runs: [string "
                           "\"chunk\"]:1: the script ran past its time budget of 5 ms; the patch is removed"),
              1);
}

TEST_F(ScriptBudget, AScriptsBudgetIsItsOwnAndNotTheProgramsTime) {
    // A patch called by a script has its own budget inside the script's: the patch is ended and
    // removed, the script goes on.
    mEnv.DoString(R"(hotfix.install(client.BudgetProbe, "Work", function(n) while true do end end))");
    EXPECT_EQ(ErrorOf("result = client.BudgetProbe.Work(21)"), "");
    EXPECT_EQ(mEnv.Global().Get("result").AsInt(), 42);
    EXPECT_EQ(hotfix::Registry::Find("client.BudgetProbe", "__Hotfix0_Work")->Get(), nullptr);
    // Program code that a script calls does not use up the script's time.
    auto slow = std::make_shared<hotfix::Function>([this](const std::vector<hotfix::Value>&) -> std::vector<hotfix::Value> {
        mNow += int64_t(50) * 1000000;
        return {};
    });
    mEnv.Global().Set("slow", hotfix::Value(slow));
    mEnv.DoString(R"(hotfix.install(client.BudgetProbe, "Work", function(n) slow() slow() return n end))");
    ClearConsole();
    EXPECT_EQ(client::BudgetProbe::Work(5), 5);
    EXPECT_EQ(ErrorOf("for i = 1, 20 do slow() end"), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
}

TEST_F(ScriptBudget, AScriptLoopingOverSlowProgramCallsEndsAtItsTotal) {
    // The program's time is not the script's own, but a run and a call have a total in real time
    // that counts it: 50 ms a call, a total of 1 s for the run and of 100 ms for a patch call.
    int64_t wall = 0;
    mEnv.SetWallClock([&] { return wall; });
    int calls = 0;
    auto slow = std::make_shared<hotfix::Function>([&](const std::vector<hotfix::Value>&) -> std::vector<hotfix::Value> {
        ++calls;
        mNow += int64_t(50) * 1000000;
        wall += int64_t(50) * 1000000;
        return {};
    });
    mEnv.Global().Set("slow", hotfix::Value(slow));
    mEnv.SetBudget({Clock(300), Clock(5), Clock(1000), Clock(100)});
    EXPECT_NE(ErrorOf("while true do slow() end")
                  .find("budget: [string \"hotfix\"]:1: the script ran past its total time of 1000 ms (its program calls included)"),
              std::string::npos);
    EXPECT_EQ(calls, 21);  // ended right after the call that passed it
    // The same through an exposed method, and inside a patch call, which is then removed.
    mEnv.DoString(R"(hotfix.install(client.BudgetProbe, "Work", function(n) while true do slow() end end))");
    calls = 0;
    ClearConsole();
    EXPECT_EQ(client::BudgetProbe::Work(5), 10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(hotfix::Registry::Find("client.BudgetProbe", "__Hotfix0_Work")->Get(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the script ran past its total time of 100 ms"), 1);
    mEnv.DoString(R"(hotfix.install(client.BudgetProbe, "Work", function(n) return -n end))");
    EXPECT_NE(ErrorOf("while true do client.BudgetProbe.Work(1) slow() end").find("total time of 1000 ms"), std::string::npos);
    // Zero: no total.
    mEnv.SetBudget({Clock(0), Clock(0), Clock(0), Clock(0)});
    calls = 0;
    EXPECT_EQ(ErrorOf("for i = 1, 100 do slow() end"), "");
    EXPECT_EQ(calls, 100);
}

TEST_F(ScriptBudget, AScriptFunctionKeptByTheProgramIsStoppedForGood) {
    mEnv.DoString("function Tick() ticks = (ticks or 0) + 1 if ticks > 1 then while true do end end end");
    auto tick = mEnv.Global().Get("Tick").AsFunction();
    (*tick)({});
    EXPECT_THROW((*tick)({}), lua::BudgetExceeded);
    EXPECT_TRUE((*tick)({}).empty());  // ended: it no longer runs
    EXPECT_EQ(mEnv.Global().Get("ticks").AsInt(), 2);
}

TEST_F(ScriptBudget, ScriptsHaveNoFinalizers) {
    // The runtime runs finalizers with no hooks, where no budget could end them.
    EXPECT_NE(ErrorOf("keep = setmetatable({}, { __gc = function() while true do end end })")
                  .find("finalizers (__gc) are not available to scripts"),
              std::string::npos);
    EXPECT_NE(ErrorOf("keep = setmetatable({}, { __gc = true })").find("finalizers"), std::string::npos);
    EXPECT_EQ(ErrorOf("keep = setmetatable({}, { __index = { x = 1 } }) y = keep.x"), "");
    EXPECT_EQ(mEnv.Global().Get("y").AsInt(), 1);
}

TEST_F(ScriptBudget, BudgetsAreASettingAndZeroMeansNone) {
    mEnv.SetBudget({Clock(20), Clock(0)});
    EXPECT_NE(ErrorOf("while true do end").find("time budget of 20 ms"), std::string::npos);
    mEnv.DoString(R"(hotfix.install(client.BudgetProbe, "Work", function(n)
        local i = 0 while i < 2000000 do i = i + 1 end return n end))");
    mEnv.SetBudget({Clock(0), Clock(0)});
    EXPECT_EQ(client::BudgetProbe::Work(3), 3);  // two thousand clock readings, no budget
}

TEST(ScriptBudgetRealClock, TheProcessorTimeOfTheThreadIsTheDefaultClock) {
    lua::LuaEnv env;
    env.SetBudget({Clock(30), Clock(5)});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(env.DoString("while true do end"), lua::BudgetExceeded);
    EXPECT_THROW(env.DoString("string.find(string.rep('a', 3000), 'a.-a.-a.-a.-a.-a.-a.-b')"), lua::BudgetExceeded);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

class HostBudget : public testsupport::EngineTest {
protected:
    void TearDown() override {
        client::LuaManager::DeleteSelf();
        client::LuaManager::SetBudgets(300, 5, 5000, 500);
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }
};

TEST_F(HostBudget, AnEndlessPatchScriptEndsWithAnErrorAndTheLoginGoesOn) {
    testsupport::WriteFile(std::filesystem::path(mPersistent) / "qvn_scripts" / "hotfix.lua",
                           "hotfix.install(client.BudgetProbe, 'Work', function(n) return -n end)\nwhile true do end\n");
    client::LuaManager::SetBudgets(20, -1, -1, -1);
    client::LuaManager::GetInstance()->Init();
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "qvn_scripts/hotfix.lua:2: the script ran past its time budget of 20 ms"), 1);
    EXPECT_EQ(client::BudgetProbe::Work(4), -4);  // what ran before the loop stays done
    client::LuaManager::GetInstance()->Init();    // and the next login runs it again, ended again
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "time budget of 20 ms"), 2);
}

}  // namespace
