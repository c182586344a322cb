// Components driven by Lua files: LuaBehaviour and LuaModuleOpen as view templates carry them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "script/LuaBehaviour.h"
#include "script/LuaManager.h"
#include "script/LuaModuleOpen.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using client::LuaBehaviour;
using client::LuaManager;
using List = std::vector<std::string>;

// Runs Lua-backed components through real engine frames and compares what their scripts noted with
// what the console logged. Script writes a file under the persistent folder, Spawn wakes a
// component that names it, and Frames moves the engine on. Scripts append to a global journal
// which Notes reads back, while Errors picks the failures out of the console. Journal has to run
// before a script that calls note does, and running it again empties the list. Lua globals last
// until TearDown deletes the host, so a case that reuses one resets it by hand.
class LuaBehaviourTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mScripts = fs::path(mPersistent) / "qvn_scripts";
        LuaBehaviour::RegisterComponentType();
    }
    void TearDown() override {
        engine::Engine::Reset(engine::ClockMode::Manual);  // the components go while the host is there
        LuaManager::DeleteSelf();
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }

    // Names are given without the extension, as components give them: "Sample/All" becomes
    // qvn_scripts/Sample/All.lua.
    void Script(const std::string& name, const std::string& text) { testsupport::WriteFile(mScripts / (name + ".lua"), text); }
    // Asking for the instance creates the host when there is none, so a case about the host not
    // starting must stay clear of Env, Journal and Notes.
    lua::LuaEnv& Env() { return *LuaManager::GetInstance()->LuaEnv(); }
    // Scripts write what happens with note("..."), in the global table.
    void Journal() { Env().DoString("journal = {} function note(s) journal[#journal + 1] = s end"); }
    List Notes() {
        List out;
        const hotfix::Value journal = Env().Global().Get("journal");
        // A global that is no table, as before Journal has run, gives an empty list.
        if (const hotfix::Table* t = journal.AsTable())
            for (const hotfix::Value& v : t->array) out.push_back(v.AsString());
        return out;
    }
    // Keeps the first line of each message by cutting at the first "\r\n". Where there is none,
    // find returns npos and substr keeps the whole text.
    List Errors() {
        List out;
        for (const auto& line : Console())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception)
                out.push_back(line.text.substr(0, line.text.find("\r\n")));
        return out;
    }

    // A copy of a one-object template whose component `type` names the script `path` (none when
    // the path is left out), woken as it enters the scene.
    engine::GameObject* Spawn(const std::string& type, const char* path, const std::string& name = "probe") {
        // A null path leaves the "fields" object out, while "" writes an empty luaFilePath. The
        // path goes in unescaped, so it must hold no quotes or backslashes.
        std::string fields = path ? std::string(R"(, "fields": {"luaFilePath": ")") + path + "\"}" : "";
        // With type "LuaBehaviour" and no path this gives {"name": "probe", "components":
        // [{"type": "LuaBehaviour"}]}.
        std::string json = R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + "\"" + fields + "}]}";
        engine::GameObject* original = engine::Template::LoadText(json, name + ".json");
        // ASSERT_NE returns without a value and so cannot stand in a function that returns a
        // pointer; the check is recorded here and the null is handed to the caller.
        EXPECT_NE(original, nullptr) << json;
        if (!original) return nullptr;
        engine::GameObject* copy = engine::Instantiate(original);
        // The copy stays in use after this, so the original is needed no longer than the
        // Instantiate call.
        engine::Template::Unload(original);
        return copy;
    }

    fs::path mScripts;
};

// Each function notes its own name, so the journal shows both the order and the number of the
// calls.
const char* kAllFive = R"(
    function Awake() note("Awake") end
    function Init() note("Init") end
    function Start() note("Start") end
    function Update() note("Update") end
    function OnDestroy() note("OnDestroy") end
)";

TEST_F(LuaBehaviourTest, AnEmptyPathRunsNothingLogsNothingAndNeverStartsTheHost) {
    // The cast gives both entries one type; a bare nullptr next to "" would not let the loop's
    // list be deduced.
    for (const char* path : {static_cast<const char*>(nullptr), ""}) {
        engine::GameObject* go = Spawn("LuaBehaviour", path);
        ASSERT_NE(go, nullptr);
        // Init is also called by hand, because a direct call must be as harmless without a script
        // as the engine's own steps.
        go->GetComponent<LuaBehaviour>()->Init();
        Frames(2);
        engine::Destroy(go);
        Frames(1);
    }
    EXPECT_TRUE(Console().empty());
    // HasInstance only looks; GetInstance would create the very host whose absence is checked.
    EXPECT_FALSE(LuaManager::HasInstance());
}

TEST_F(LuaBehaviourTest, EachStepCallsItsFunctionOnlyAsLongAsTheObjectLives) {
    Script("Sample/All", kAllFive);
    Script("Sample/OnlyUpdate", R"(function Update() note("Update only") end)");
    Journal();
    engine::GameObject* all = Spawn("LuaBehaviour", "Sample/All");
    // Awake has run by the time Spawn returns, while Start waits for the first frame.
    EXPECT_EQ(Notes(), (List{"Awake"}));
    Frames(3);
    EXPECT_EQ(Notes(), (List{"Awake", "Start", "Update", "Update", "Update"}));
    engine::Destroy(all);
    Frames(1);  // its last Update, then the destruction at the end of the frame
    // Two frames more than the destruction needs, to show that nothing is called after OnDestroy.
    Frames(2);
    EXPECT_EQ(Notes(), (List{"Awake", "Start", "Update", "Update", "Update", "Update", "OnDestroy"}));

    Journal();
    engine::GameObject* only = Spawn("LuaBehaviour", "Sample/OnlyUpdate");
    Frames(2);
    // Unlike Destroy this leaves no last frame, so the count stays at two. The script defines only
    // Update, and the steps it lacks are skipped without an error.
    engine::DestroyImmediate(only);
    Frames(1);
    EXPECT_EQ(Notes(), (List{"Update only", "Update only"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LuaBehaviourTest, InitRunsTheFileAtMostOnceAndItsInitEachTime) {
    // The counter goes through _G because a plain assignment would land in the component's own
    // table, out of reach of Env().Global().
    Script("Sample/Counted", std::string(R"(_G.fileRuns = (_G.fileRuns or 0) + 1 )") + kAllFive);
    for (const char* type : {"LuaBehaviour", "LuaModuleOpen"}) {
        SCOPED_TRACE(type);
        Journal();
        Env().DoString("fileRuns = 0");
        engine::GameObject* go = Spawn(type, "Sample/Counted");
        auto* component = go->GetComponent<LuaBehaviour>();
        ASSERT_NE(component, nullptr);
        // GetComponent<LuaBehaviour> finds the derived LuaModuleOpen too, so the cast checks that
        // the template made exactly the type it named.
        EXPECT_EQ(std::string(type) == "LuaModuleOpen", dynamic_cast<client::LuaModuleOpen*>(component) != nullptr);
        component->Init();
        component->Init();
        EXPECT_EQ(Env().Global().Get("fileRuns").AsInt(), 1);
        // Awake comes from Spawn, which also ran the file; the two calls by hand add an Init each
        // and leave fileRuns at 1.
        EXPECT_EQ(Notes(), (List{"Awake", "Init", "Init"}));
        engine::DestroyImmediate(go);
    }

    // An Init before the creation step sets the component up; the creation step then only wakes it.
    Journal();
    Env().DoString("fileRuns = 0");
    engine::GameObject* dormant = engine::GameObject::Create("dormant");
    // An inactive object holds the creation step back until SetActive(true), which leaves room to
    // set the path and call Init first.
    dormant->SetActive(false);
    auto* early = dormant->AddComponent<LuaBehaviour>();
    early->luaFilePath = "Sample/Counted";
    early->Init();
    dormant->SetActive(true);
    EXPECT_EQ(Env().Global().Get("fileRuns").AsInt(), 1);
    EXPECT_EQ(Notes(), (List{"Init", "Awake"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LuaBehaviourTest, EveryComponentHasItsOwnGlobalsAndReachesItselfAsSelf) {
    Script("Sample/Own", R"(
        count = 0
        function Update() count = count + 1 note(self.luaFilePath .. " " .. count) end
    )");
    Journal();
    Spawn("LuaBehaviour", "Sample/Own", "first");
    Frames(1);
    Spawn("LuaBehaviour", "Sample/Own", "second");
    Frames(1);
    // In the second frame the first component reaches 2 while the second starts from its own 1; a
    // shared count would not start again.
    EXPECT_EQ(Notes(), (List{"Sample/Own 1", "Sample/Own 2", "Sample/Own 1"}));
    EXPECT_TRUE(Env().Global().Get("count").IsNil());
}

TEST_F(LuaBehaviourTest, ScriptErrorsAreLoggedAndTheFramesGoOn) {
    Script("Sample/Late", R"(
        function Start() note("Start") end
        error("broken after Start")
        function Update() note("never defined") end
    )");
    Script("Sample/BadUpdate", R"(function Update() error("bad update") end)");
    Script("Sample/Counter", R"(function Update() note("next") end)");
    Journal();
    Spawn("LuaBehaviour", "Sample/Late");
    EXPECT_EQ(Errors(), (List{"qvn_scripts/Sample/Late.lua:3: broken after Start"}));
    Frames(1);
    EXPECT_EQ(Notes(), (List{"Start"}));

    ClearConsole();
    Journal();
    // The failing component is spawned first, so the other one's notes show that its error did not
    // end the frame.
    Spawn("LuaBehaviour", "Sample/BadUpdate", "bad");
    Spawn("LuaBehaviour", "Sample/Counter", "next");
    Frames(3);
    EXPECT_EQ(Notes(), (List{"next", "next", "next"}));
    const std::string bad = "qvn_scripts/Sample/BadUpdate.lua:1: bad update";
    EXPECT_EQ(Errors(), (List{bad, bad, bad}));
}

TEST_F(LuaBehaviourTest, AMissingFileOrANameOutsideTheScriptFolderRunsNothing) {
    // The file really exists one level above the script folder, so a lookup that followed "../x"
    // would run it and leave a global behind.
    testsupport::WriteFile(fs::path(mPersistent) / "x.lua", "_G.escaped = true function Awake() note('escaped') end");
    Journal();
    Spawn("LuaBehaviour", "Sample/Missing");
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("File not exist:", 0), 0u) << errors[0];
    // The middle of the message depends on the test's folder, so only its start and its end are
    // compared.
    const std::string tail = "qvn_scripts/Sample/Missing.lua";
    EXPECT_EQ(errors[0].substr(errors[0].size() - tail.size()), tail) << errors[0];

    ClearConsole();
    Spawn("LuaBehaviour", "../x");
    Frames(1);
    EXPECT_EQ(Errors(), (List{"=== LuaManager:DoFile error, script name leaves the script folder: ../x"}));
    EXPECT_TRUE(Env().Global().Get("escaped").IsNil());
    EXPECT_TRUE(Notes().empty());
}

TEST_F(LuaBehaviourTest, ASelfKeptPastItsObjectIsAScriptErrorNotFreedMemory) {
    // The object is kept in two ways: directly as a global, and through functions that look self
    // up in the keeper's own table.
    Script("Sample/Keeper", R"(
        function Awake()
            _G.kept = self
            _G.keptPath = function() return self.luaFilePath end
            _G.keptInit = function() self:Init() end
        end
    )");
    Script("Sample/User", R"(function Update() note(kept.luaFilePath) end)");
    Journal();
    engine::GameObject* keeper = Spawn("LuaBehaviour", "Sample/Keeper", "keeper");
    Spawn("LuaBehaviour", "Sample/User", "user");
    Frames(1);
    EXPECT_EQ(Notes(), (List{"Sample/Keeper"}));
    engine::Destroy(keeper);
    Frames(1);  // destroyed, and its memory freed, at the end of this frame
    ClearConsole();
    Frames(2);
    // The second note comes from the frame at whose end the keeper went. The two frames after it
    // give one error each and no note.
    EXPECT_EQ(Notes(), (List{"Sample/Keeper", "Sample/Keeper"}));
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("attempt to use a destroyed client.LuaBehaviour"), std::string::npos) << errors[0];

    // A field read, a read and a method call through kept functions, a field write and a base call
    // must all raise.
    for (const char* use : {"return kept.luaFilePath", "return keptPath()", "keptInit()", "kept.luaFilePath = 'x'",
                            "return hotfix.base(kept):Awake()"}) {
        SCOPED_TRACE(use);
        try {
            Env().DoString(use);
            ADD_FAILURE() << "no error";
        } catch (const lua::LuaException& e) {
            EXPECT_NE(std::string(e.what()).find("destroyed client.LuaBehaviour"), std::string::npos) << e.what();
        }
    }
    // Turning the kept object into text raises nothing, unlike the uses above.
    Env().DoString("keptText = tostring(kept)");
    EXPECT_EQ(Env().Global().Get("keptText").AsString(), "client.LuaBehaviour: destroyed");
    // Handed back to the program it is no object at all.
    hotfix::Value kept = Env().Global().Get("kept");
    EXPECT_EQ(hotfix::FromValue<LuaBehaviour*>(kept), nullptr);
    EXPECT_EQ(hotfix::DescribeValue(kept), "a destroyed object of client.LuaBehaviour");
}

}  // namespace
