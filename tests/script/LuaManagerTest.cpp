// The Lua host: the script folder, the patch script run at each login, and DoFile's log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <filesystem>

#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "script/LuaManager.h"
#include "script/LuaStringHelper.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using client::LuaManager;

// Runs the Lua host on script files written to the qvn_scripts folder and checks the patches,
// globals and log lines they leave behind. Host creates the manager on first use; its Init runs
// hotfix.lua, which may replace methods of the program, and DoFile runs any other script, in a
// table of its own if one is passed. Script failures arrive as console lines, gathered by Errors,
// and not as exceptions. One environment serves repeated Init calls, so globals carry over within
// a case until TearDown deletes the host. The text helper's counting is checked at the end without
// the host.
class LuaManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mScripts = fs::path(mPersistent) / "qvn_scripts";
    }
    void TearDown() override {
        LuaManager::DeleteSelf();
        // Patches sit in a static registry outside the fixture, so a replaced GetUID or
        // GetDeviceModel could otherwise reach the next case.
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }
    void Script(const std::string& name, const std::string& text) { testsupport::WriteFile(mScripts / (name + ".lua"), text); }
    // Takes lines of type Error only, each cut at its first "\r\n"; an Exception line would not
    // show up here.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& line : Console())
            if (line.type == engine::LogType::Error) out.push_back(line.text.substr(0, line.text.find("\r\n")));
        return out;
    }
    LuaManager& Host() { return *LuaManager::GetInstance(); }

    fs::path mScripts;
};

TEST_F(LuaManagerTest, WithoutAPatchScriptLoginLogsOneMissingFileAndPatchesNothing) {
    Host().Init();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("File not exist:", 0), 0u) << errors[0];
    const std::string tail = "qvn_scripts/hotfix.lua";
    EXPECT_EQ(errors[0].substr(errors[0].size() - tail.size()), tail);
    // A slot that gives null has no replacement installed, so the program's own method runs.
    for (hotfix::Slot* slot : hotfix::Registry::All()) EXPECT_EQ(slot->Get(), nullptr);
}

TEST_F(LuaManagerTest, ThePatchScriptRunsAtEveryLoginInOneEnvironment) {
    // The patch reads the global "runs" when it is called, not when it is installed. The second
    // login raises it to 2; a fresh environment would start at 1 again.
    Script("hotfix", R"(
        runs = (runs or 0) + 1
        hotfix.install(client.GameCore, "GetDeviceModel", function() return "patched " .. runs end)
    )");
    Host().Init();
    EXPECT_EQ(client::GameCore::GetDeviceModel(), "patched 1");
    Host().Final();  // nothing changes
    EXPECT_EQ(client::GameCore::GetDeviceModel(), "patched 1");
    Host().Init();
    EXPECT_EQ(client::GameCore::GetDeviceModel(), "patched 2");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Host().LuaEnv(), Host().LuaEnv());
}

TEST_F(LuaManagerTest, AScriptErrorLogsOnlyItsMessageAndEarlierPatchesStay) {
    Script("hotfix", "hotfix.install(client.GameCore, 'GetUID', function() return 'patched' end)\nerror('late')\n");
    Host().Init();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "qvn_scripts/hotfix.lua:2: late");
    EXPECT_EQ(client::GameCore::GetUID(), "patched");
}

// A script's error names its file and line, as the chunk of a file is named, whatever the caller
// calls the run: the patch script's, one in a subfolder, one named with a backslash, and a patch
// that the script installed failing later, when its method is called.
TEST_F(LuaManagerTest, AScriptsErrorsNameItsFileAndLine) {
    struct Case {
        const char* name;
        const char* chunk;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"hotfix", "chunk", "x = 1\nerror('late')", "qvn_scripts/hotfix.lua:2: late"},
        {"CardLottery/CardLottery", "LuaView", "error('in a subfolder')", "qvn_scripts/CardLottery/CardLottery.lua:1: in a subfolder"},
        {"Sample\\Back", "LuaBehaviour", "\n\nerror('back')", "qvn_scripts/Sample/Back.lua:3: back"},
        {"syntax", "chunk", "x = = 1", "qvn_scripts/syntax.lua:1: unexpected symbol near '='"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = c.name;
        // The file is written with forward slashes, while DoFile below still gets the name with
        // its backslash. The host has to convert it, both to find the file and to name it in the
        // error.
        std::replace(file.begin(), file.end(), '\\', '/');
        Script(file, c.text);
        ClearConsole();
        Host().DoFile(c.name, c.chunk);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
    }
    Script("hotfix", "\nhotfix.install(client.GameCore, 'GetUID', function()\n  error('patch failed')\nend)\n");
    Host().Init();
    ClearConsole();
    // The script's error does not come out of this call as an exception; it ends up in the log,
    // where it is looked for next.
    client::GameCore::GetUID();
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // Searched for and not compared whole, because the log line has more text in front of the
    // script's own message.
    EXPECT_NE(errors[0].find(": qvn_scripts/hotfix.lua:3: patch failed"), std::string::npos) << errors[0];
}

TEST_F(LuaManagerTest, FileNamesAndEmptyFiles) {
    Script("empty", "");
    Script("sub/mod", "return { value = 5 }");
    Script("uses", "local m = require('sub/mod') used = m.value");
    // An empty file is a valid chunk that does nothing, not a missing one.
    Host().DoFile("empty", "chunk");
    EXPECT_TRUE(Errors().empty());
    Host().DoFile("hotfix.lua", "chunk");  // ".lua" is appended whatever the name
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("qvn_scripts/hotfix.lua.lua"), std::string::npos) << Errors()[0];
    ClearConsole();
    lua::LuaTable env = Host().LuaEnv()->NewTable();
    lua::LuaTable meta = Host().LuaEnv()->NewTable();
    // Without this fallback the script would not find require, which is a global. Its assignment
    // to "used" still lands in the table passed in.
    meta.Set("__index", Host().LuaEnv()->Global());
    env.SetMetaTable(meta);
    Host().DoFile("uses", "LuaView", &env);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(env.Get("used").AsInt(), 5);
    EXPECT_TRUE(Host().LuaEnv()->Global().Get("used").IsNil());
}

TEST_F(LuaManagerTest, ScriptNamesCannotLeaveTheScriptFolder) {
    testsupport::WriteFile(fs::path(mPersistent) / "outside.lua", "escaped = true");
    Script("inside", "inside = true");
    fs::create_directories(mScripts);
    // The link's own name stays inside the folder while its target lies outside, so reading the
    // name is not enough to refuse it.
    fs::create_symlink(fs::path(mPersistent) / "outside.lua", mScripts / "link.lua");
    // A climb at the start, a climb after entering a subfolder, an absolute path, a drive letter,
    // the link and an empty name must all get the same refusal.
    for (const char* name : {"../outside", "sub/../../outside", "/etc/passwd", "C:/x", "link", ""}) {
        ClearConsole();
        Host().DoFile(name, "chunk");
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find("leaves the script folder"), std::string::npos) << errors[0];
        EXPECT_FALSE(LuaManager::GetScriptFile(name).has_value()) << name;
    }
    // pcall turns each refusal into false, so the script reaches its end and nothing is logged.
    // require and dofile are held to the folder just as DoFile is, while "inside" still runs.
    Script("escape", R"(
        ok1 = pcall(require, "../outside")
        ok2 = pcall(dofile, "link")
        ok3 = pcall(dofile, "inside")
    )");
    ClearConsole();
    Host().DoFile("escape", "chunk");
    EXPECT_TRUE(Errors().empty());
    auto g = Host().LuaEnv()->Global();
    EXPECT_FALSE(g.Get("ok1").AsBool());
    EXPECT_FALSE(g.Get("ok2").AsBool());
    EXPECT_TRUE(g.Get("ok3").AsBool());
    // Covers the loop above as well: had the outside file run in any attempt, this global would be
    // set.
    EXPECT_TRUE(g.Get("escaped").IsNil());
    EXPECT_TRUE(g.Get("inside").AsBool());
}

TEST_F(LuaManagerTest, HostileScriptsFailWithAClearErrorAndTheClientGoesOn) {
    struct Hostile {
        const char* text;
        const char* error;
    };
    const Hostile hostile[] = {
        {"local f = io.open('/etc/passwd')", "attempt to index a nil value (global 'io')"},
        {"os.execute('touch /tmp/pwned')", "attempt to call a nil value (field 'execute')"},
        {"\x1bLuaT\x00\x19\x93\r\n\x1a\n", "attempt to load a binary chunk (mode is 't')"},
        {"assert(load(string.char(27) .. 'LuaT'))", "attempt to load a binary chunk (mode is 't')"},
    };
    for (const Hostile& h : hostile) {
        ClearConsole();
        // The binary text holds a NUL after five bytes, where strlen would stop, so its full
        // length of 12 is given.
        Script("hotfix", std::string(h.text, h.text[0] == '\x1b' ? 12 : std::strlen(h.text)));
        Host().Init();
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u) << h.text;
        EXPECT_NE(errors[0].find(h.error), std::string::npos) << errors[0];
    }
    // An ordinary script, run by the same host after the failures, shows that they left the
    // environment usable.
    Script("hotfix", "fine = true");
    ClearConsole();
    Host().Init();
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Host().LuaEnv()->Global().Get("fine").AsBool());
}

TEST_F(LuaManagerTest, TheHostItselfCanBePatched) {
    // The replacement only records the path. No file called "anything" exists, so the original
    // DoFile would have logged an error, and the empty log shows that it did not run.
    Script("hotfix", R"(hotfix.install(client.LuaManager, "DoFile", function(self, path, chunk) asked = path end))");
    Host().Init();
    Host().DoFile("anything", "chunk");
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Host().LuaEnv()->Global().Get("asked").AsString(), "anything");
}

TEST(LuaStringHelper, CountsUtf16CodeUnits) {
    EXPECT_EQ(LuaStringHelper::StringUnicodeLength(""), 0);
    EXPECT_EQ(LuaStringHelper::StringUnicodeLength("abc"), 3);
    EXPECT_EQ(LuaStringHelper::StringUnicodeLength("\xE5\x92\x96\xE5\x95\xA1"), 2);  // two BMP characters
    EXPECT_EQ(LuaStringHelper::StringUnicodeLength("\xF0\x9F\x98\x80"), 2);          // one beyond the BMP
    // A character beyond 0xFFFF takes two units. For 0x1F600, subtracting 0x10000 leaves 0xF600;
    // its upper bits, 0x3D, are added to 0xD800 and its lower ten, 0x200, to 0xDC00.
    EXPECT_EQ(LuaStringHelper::StringToCharArray("\xF0\x9F\x98\x80"), (std::vector<char16_t>{0xD83D, 0xDE00}));
    // The byte 0xFF cannot occur in UTF-8 and is replaced by 0xFFFD, with the text around it kept.
    // The literal is split because "b" is a hex digit and would join the escape.
    EXPECT_EQ(LuaStringHelper::StringToCharArray("a\xFF" "b"), (std::vector<char16_t>{u'a', 0xFFFD, u'b'}));
    lua::LuaEnv env;
    env.DoString("n = LuaStringHelper.StringUnicodeLength('\\xF0\\x9F\\x98\\x80') units = LuaStringHelper.StringToCharArray('A')");
    EXPECT_EQ(env.Global().Get("n").AsInt(), 2);
    // Scripts get the units as plain numbers, 65 for 'A'. Index 0 of the array is position 1 in
    // Lua.
    EXPECT_EQ(env.Global().Get("units").AsTable()->array.at(0).AsInt(), 65);
}

}  // namespace
