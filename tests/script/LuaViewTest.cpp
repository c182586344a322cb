// Views written in Lua: "UILuaDialog" opened through the view manager with a script name, on the
// sample package's template (a text and a button).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "script/LuaEnv.h"
#include "script/LuaManager.h"
#include "script/LuaView.h"
#include "support/TempDir.h"
#include "ui/framework/UIPaths.h"
#include "ui/framework/ViewFixture.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace client;
using List = std::vector<std::string>;

// The view with its fields in reach of the test.
class ProbeLuaView : public LuaView {
public:
    using LuaView::scriptEnv;
    using UIDialog::mInitParam;
    using UIDialog::mViewInited;
};

std::string SampleTemplate() {
    const char* source = std::getenv("QVN_SOURCE_DIR");
    if (!source) return "";
    std::ifstream in(fs::path(source) / "data" / "Assets" / "ui" / "UILuaDialog.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LuaViewTest : public uitest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        mScripts = fs::path(mPersistent) / "qvn_scripts";
        UIPaths::SetDialogFactory(UIPaths::UI_LuaDialog,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ProbeLuaView>(); });
        // Several at once, so that two views can run one script.
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = 39, .name = "UILuaDialog", .property = 1, .sortBase = 300, .type = 4, .asset = 520});
        std::string json = SampleTemplate();
        ASSERT_FALSE(json.empty()) << "QVN_SOURCE_DIR is not set";
        // A close area in the lower left corner, away from the text and the buttons, over the
        // page (the root's children, the template's last list, end with it).
        const size_t at = json.rfind(']');
        ASSERT_NE(at, std::string::npos);
        json.insert(at, R"(,
    {"name": "tap_to_close_0", "layer": "UI",
     "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [60, 60], "sizeDelta": [100, 100]},
     "components": [{"type": "Image", "fields": {"raycastTarget": true}}]})");
        mViews->Template(520, "UILuaDialog", json);
        // A script call's total is real time: on a loaded machine a sanitized view lookup can be
        // descheduled past the half second a call may take, which is not what these cases test.
        LuaManager::SetBudgets(-1, -1, -1, 60000);
        Start();
        Env().DoString("journal = {} function note(s) journal[#journal + 1] = tostring(s) end");
    }
    void TearDown() override {
        ViewTest::TearDown();  // the views go while the host is there
        UIPaths::SetDialogFactory(UIPaths::UI_LuaDialog, nullptr);
        LuaManager::DeleteSelf();
        LuaManager::SetBudgets(-1, -1, -1,
                               static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        lua::LuaEnv::Budget{}.callTotal)
                                                        .count()));
        hotfix::Registry::ClearAll();
    }

    void Script(const std::string& name, const std::string& text) { testsupport::WriteFile(mScripts / (name + ".lua"), text); }
    lua::LuaEnv& Env() { return *LuaManager::GetInstance()->LuaEnv(); }
    List Notes() {
        List out;
        const hotfix::Value journal = Env().Global().Get("journal");
        if (const hotfix::Table* t = journal.AsTable())
            for (const hotfix::Value& v : t->array) out.push_back(v.AsString());
        return out;
    }
    List Errors() {
        List out;
        for (const auto& line : Console())
            if (line.type == engine::LogType::Error || line.type == engine::LogType::Exception)
                out.push_back(line.text.substr(0, line.text.find("\r\n")));
        return out;
    }
    // The built Lua views, in the order they were opened.
    std::vector<ProbeLuaView*> Views() {
        std::vector<ProbeLuaView*> out;
        for (UILogicView* view : ui()->GetViewList())
            if (auto* lua = view ? dynamic_cast<ProbeLuaView*>(view->uiDialog()) : nullptr) out.push_back(lua);
        return out;
    }
    // Closes the view as a script would, and lets the next full-screen view take it away.
    void CloseAndRebuild(ProbeLuaView* view) {
        engine::Ref<engine::GameObject> object(view->gameObject());
        view->CloseViewInstance();
        ui()->Show("uimall_main", std::any());
        EXPECT_TRUE(StepUntil([&] { return !object; }));
    }
    // The manager's record of the view: whether it is still to be shown.
    bool Shown(const ProbeLuaView* view) {
        for (UILogicView* logic : ui()->GetViewList())
            if (logic && logic->uiDialog() == view) return logic->CheckStatus(EViewStatus::REQUIRE_SHOW);
        return false;
    }
    // Opens the view and steps until it is built.
    ProbeLuaView* Open(std::any param) {
        const size_t before = Views().size();
        ui()->Show(UIPaths::UI_LuaDialog, std::move(param));
        EXPECT_TRUE(StepUntil([&] { return Views().size() > before; }));
        return Views().size() > before ? Views().back() : nullptr;
    }

    fs::path mScripts;
};

TEST_F(LuaViewTest, TheOpenParameterNamesTheScriptWhoseInitRunsAfterItsStepsAreRead) {
    Script("Sample/Dialog", R"(
        note("file, self " .. tostring(self ~= nil))
        local ok, where = pcall(function() error("here") end)
        note(where)
        function Start() note("Start") end
        function Update()
            n = (n or 0) + 1
            note("Update " .. n)
            if n == 2 then self:CloseViewInstance() end
        end
        function OnDestroy() note("OnDestroy") end
        function Init()
            note("Init: text " .. tostring(self:GetItem("Text") ~= nil) .. ", button " ..
                 tostring(self:GetItem("Button") ~= nil) .. ", none " .. tostring(self:GetItem("None") ~= nil))
            -- Read before Init ran: the view keeps the first ones.
            function Start() note("late Start") end
            function Update() note("late Update") end
        end
    )");
    ProbeLuaView* view = Open(std::string("Sample/Dialog"));
    ASSERT_NE(view, nullptr);
    engine::Ref<engine::GameObject> object(view->gameObject());
    EXPECT_EQ(Notes(), (List{"file, self true", "qvn_scripts/Sample/Dialog.lua:3: here", "Init: text true, button true, none false"}));
    // The script closes its view, the only one open, in its second update; the next update of
    // the view manager takes it away.
    Frames(3);
    EXPECT_EQ(Notes(), (List{"file, self true", "qvn_scripts/Sample/Dialog.lua:3: here", "Init: text true, button true, none false",
                             "Start", "Update 1", "Update 2", "OnDestroy"}));
    EXPECT_FALSE(object);
    EXPECT_EQ(Errors(), (List{"UILuaDialog: Missing None"}));
}

TEST_F(LuaViewTest, AnyParameterButANonEmptyTextMakesTheTableAndRunsNothing) {
    Script("5", "note('ran')");
    for (std::any param : {std::any(5), std::any(), std::any(std::string())}) {
        ClearConsole();
        ProbeLuaView* view = Open(param);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->scriptEnv);
        hotfix::Value self = view->scriptEnv.Get("self");
        ASSERT_NE(self.AsObject(), nullptr);
        EXPECT_EQ(hotfix::FromValue<LuaView*>(self), view);
        Frames(2);
        EXPECT_TRUE(Console().empty()) << Console()[0].text;
    }
    EXPECT_TRUE(Notes().empty());
}

TEST_F(LuaViewTest, AViewsGlobalsAreItsOwn) {
    Script("Sample/Own", R"(
        function Init() note("x was " .. tostring(x)) x = 1 end
        function Update() x = x + 1 note("x " .. x) end
    )");
    ui()->Show(UIPaths::UI_LuaDialog, std::string("Sample/Own"));
    ui()->Show(UIPaths::UI_LuaDialog, std::string("Sample/Own"));
    ASSERT_TRUE(StepUntil([&] { return Views().size() == 2; }));
    EXPECT_EQ(Notes(), (List{"x was nil", "x was nil"}));
    Frames(2);
    EXPECT_EQ(Notes(), (List{"x was nil", "x was nil", "x 2", "x 2", "x 3", "x 3"}));
    EXPECT_TRUE(Env().Global().Get("x").IsNil());
}

TEST_F(LuaViewTest, TheBaseStepsRunOnlyThroughTheirProxies) {
    Script("Sample/Plain", "function Start() end function OnDestroy() note('OnDestroy') end");
    Script("Sample/Based", R"(
        function Init() self:BaseProxy_Init("kept") end
        function Start() self:BaseProxy_Start() end
        function OnDestroy()
            note("OnDestroy")
            hotfix.base(self):OnDestroy()
            _G.kept = self
        end
    )");
    // The base's destruction step closes the view: seen as a call of its Close.
    Env().DoString(R"(hotfix.install(client.UIDialog, "Close", function(self) note("Close " .. tostring(self)) end))");
    engine::GameObject* prefab = engine::GameObject::Create("prefab");
    for (const char* script : {"Sample/Plain", "Sample/Based"}) {
        SCOPED_TRACE(script);
        const bool based = std::string(script) == "Sample/Based";
        ProbeLuaView* view = Open(std::string(script));
        ASSERT_NE(view, nullptr);
        Frames(1);
        EXPECT_EQ(view->mViewInited, based);
        EXPECT_EQ(view->mInitParam.has_value(), based);
        if (based) {
            EXPECT_EQ(std::any_cast<std::string>(view->mInitParam), "kept");
        }
        // Tap-to-close comes with the base's first-frame step.
        engine::GameObject* closeArea = view->GetItem("tap_to_close_0");
        ASSERT_NE(closeArea, nullptr);
        EXPECT_EQ(closeArea->GetComponent<EventTriggerListener>() != nullptr, based);
        if (!based) {
            engine::PointerDriver finger;
            finger.Tap(closeArea);
            EXPECT_TRUE(Shown(view)) << "a tap on the close area";
        }
        // What the view instantiated goes with it only through the base's destruction step.
        engine::Ref<engine::GameObject> made(view->InstantiateGameObject(prefab, nullptr));
        std::ostringstream address;
        address << static_cast<const void*>(static_cast<UIDialog*>(view));
        const std::string closed = "Close client.UIDialog: " + address.str();
        Env().DoString("journal = {}");
        CloseAndRebuild(view);
        EXPECT_EQ(static_cast<bool>(made), !based);
        List own;  // other views close too
        for (const std::string& note : Notes())
            if (note == "OnDestroy" || note == closed) own.push_back(note);
        EXPECT_EQ(own, based ? (List{"OnDestroy", closed}) : (List{"OnDestroy"}));
    }
    // With the base's step, a tap on the close area closes the view.
    ProbeLuaView* view = Open(std::string("Sample/Based"));
    ASSERT_NE(view, nullptr);
    Frames(1);
    engine::Ref<engine::GameObject> object(view->gameObject());
    engine::GameObject* closeArea = view->GetItem("tap_to_close_0");
    ASSERT_NE(closeArea, nullptr);
    ASSERT_TRUE(Shown(view));
    engine::PointerDriver finger;
    finger.Tap(closeArea);
    EXPECT_FALSE(Shown(view));
    ui()->Show("uimall_main", std::any());
    ASSERT_TRUE(StepUntil([&] { return !object; }));
    // Tap-to-close closes by the view's name, which the manager warns about for a view that may
    // be open several times (as it is here).
    EXPECT_EQ(Errors(), (List{"This view: UILuaDialog is MUTI, Use Close(UILogicView view)!!!"}));
    // The view's self kept past its destruction.
    try {
        Env().DoString("hotfix.base(kept):Start()");
        ADD_FAILURE() << "no error";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(std::string(e.what()).find("attempt to use a destroyed client.LuaView"), std::string::npos) << e.what();
    }
}

TEST_F(LuaViewTest, ErrorsOfTheFileAndOfItsInitAreLoggedAndTheViewStays) {
    Script("Sample/BadInit", "function Update() note('Update') end function Init() error('no init') end");
    ASSERT_NE(Open(std::string("Sample/BadInit")), nullptr);
    EXPECT_EQ(Errors(), (List{"view: UILuaDialog, exception: qvn_scripts/Sample/BadInit.lua:1: no init"}));
    Frames(1);
    EXPECT_EQ(Notes(), (List{"Update"}));

    ClearConsole();
    ASSERT_NE(Open(std::string("Sample/Missing")), nullptr);
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("File not exist:", 0), 0u) << errors[0];
    const std::string tail = "qvn_scripts/Sample/Missing.lua";
    EXPECT_EQ(errors[0].substr(errors[0].size() - tail.size()), tail) << errors[0];

    // A file that raises after defining its steps keeps them; an error of a step is logged each
    // frame and the next view's step still runs.
    testsupport::WriteFile(fs::path(mPersistent) / "x.lua", "_G.escaped = true note('escaped')");
    Script("Sample/Broken", R"(
        function Start() note("Start") end
        function Update() error("bad update") end
        error("broken after Start")
    )");
    Script("Sample/Counter", "function Update() note('next') end");
    Env().DoString("journal = {}");
    ClearConsole();
    for (const char* name : {"../x", "Sample/Broken", "Sample/Counter"}) ASSERT_NE(Open(std::string(name)), nullptr);
    const List openErrors = Errors();  // then the frames the opening took
    ASSERT_GE(openErrors.size(), 2u);
    EXPECT_EQ(List(openErrors.begin(), openErrors.begin() + 2),
              (List{"=== LuaManager:DoFile error, script name leaves the script folder: ../x",
                    "qvn_scripts/Sample/Broken.lua:4: broken after Start"}));
    Frames(1);
    const List opened = Notes();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "Start"), 1);
    Env().DoString("journal = {}");
    ClearConsole();
    Frames(2);
    List next;  // the first view's Update notes too
    for (const std::string& note : Notes())
        if (note != "Update") next.push_back(note);
    EXPECT_EQ(next, (List{"next", "next"}));
    const std::string bad = "qvn_scripts/Sample/Broken.lua:3: bad update";
    EXPECT_EQ(Errors(), (List{bad, bad}));
    EXPECT_TRUE(Env().Global().Get("escaped").IsNil());
}

TEST_F(LuaViewTest, AScriptFillsItsTextAndClosesItsViewFromItsButton) {
    Script("Sample/Filled", R"(
        function Init()
            local label = self:GetItem("Text"):GetComponent("Text")
            label.text = "Welcome"
            note(label.text .. ", " .. self:GetItem("Text").name)
            note(tostring(self:GetItem("Text"):GetComponent("Button")) .. " " ..
                 tostring(self:GetItem("Button"):GetComponent("Image")))
            local clicks = self:GetItem("Button"):GetComponent("Button").onClick
            local dropped = clicks:AddListener(function() note("dropped") end)
            clicks:AddListener(function() note("clicked") self:CloseViewInstance() end)
            clicks:RemoveListener(dropped)
            _G.keptNode = self:GetItem("Text")
            _G.keptLabel = label
            _G.keptClicks = clicks
        end
    )");
    ProbeLuaView* view = Open(std::string("Sample/Filled"));
    ASSERT_NE(view, nullptr);
    engine::Ref<engine::GameObject> object(view->gameObject());
    engine::GameObject* textNode = view->GetItem("Text");
    engine::GameObject* button = view->GetItem("Button");
    ASSERT_NE(textNode, nullptr);
    ASSERT_NE(button, nullptr);
    auto* label = textNode->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Welcome");
    EXPECT_EQ(Notes(), (List{"Welcome, Text", "nil nil"}));
    Frames(1);
    EXPECT_TRUE(Shown(view));

    engine::PointerDriver finger;
    finger.Tap(button);
    EXPECT_EQ(Notes(), (List{"Welcome, Text", "nil nil", "clicked"}));
    EXPECT_FALSE(Shown(view));
    EXPECT_TRUE(Errors().empty());

    // Nodes, widgets and events the script kept are refused once the view, the only one open,
    // has gone at the next update.
    ASSERT_TRUE(StepUntil([&] { return !object; }));
    for (const char* use : {"return keptNode.name", "keptLabel.text = 'late'", "keptClicks:RemoveAllListeners()"}) {
        SCOPED_TRACE(use);
        try {
            Env().DoString(use);
            ADD_FAILURE() << "no error";
        } catch (const lua::LuaException& e) {
            EXPECT_NE(std::string(e.what()).find("attempt to use a destroyed engine."), std::string::npos) << e.what();
        }
    }
}

TEST_F(LuaViewTest, WidgetMisuseAndListenerErrorsAreScriptErrors) {
    Script("Sample/Misused", R"(
        function Init()
            local label = self:GetItem("Text"):GetComponent("Text")
            local ok, why = pcall(function() label.text = {} end)
            note(why)
            ok, why = pcall(function() return self:GetItem("Text"):GetComponent(7) end)
            note(why)
            self:GetItem("Button"):GetComponent("Button").onClick:AddListener(function()
                note("pressed")
                error("bad click")
            end)
        end
    )");
    ProbeLuaView* view = Open(std::string("Sample/Misused"));
    ASSERT_NE(view, nullptr);
    const List notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("engine.Text.text takes a string; got a table"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("bad argument #1"), std::string::npos) << notes[1];
    EXPECT_NE(notes[1].find("string expected, got the integer 7"), std::string::npos) << notes[1];
    Frames(1);

    // The engine logs the click's error; the next click runs again.
    engine::GameObject* button = view->GetItem("Button");
    ASSERT_NE(button, nullptr);
    engine::PointerDriver finger;
    finger.Tap(button);
    finger.Tap(button);
    EXPECT_EQ(Notes(), (List{notes[0], notes[1], "pressed", "pressed"}));
    const List errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("bad click"), std::string::npos) << errors[0];
    EXPECT_TRUE(Shown(view));
}

TEST_F(LuaViewTest, TheViewsTextAndTapCallsTakeANodeOrItsName) {
    Script("Sample/Calls", R"(
        function Init()
            self:SetItemText(self:GetItem("Text"), 7)
            note(self:GetItem("Text"):GetComponent("Text").text)
            self:SetItemText("Text", "Welcome")
            self:SetItemText("Button", "no text here")
            self:SetItemText(nil, "nowhere")
            self:SetItemText("None", "nowhere")
            for _, call in ipairs({
                function() self:SetItemText({}, "x") end,
                function() self:SetItemText("Text", {}) end,
                function() self:RegisterButtonClick("Button", 5) end,
                function() self:RegisterButtonClick("Button", print, "soon") end,
            }) do
                local ok, why = pcall(call)
                note(why)
            end
            self:RegisterButtonClick("Button", function() note("replaced") end)
            self:RegisterButtonClick(self:GetItem("Button"), function(node)
                note("tapped " .. node.name)
                self:RegisterButtonClick(node, function(again)
                    note("again " .. again.name)
                    self:RegisterButtonClick("Button", nil)
                end)
            end)
            self:RegisterButtonClick(nil, function() note("never") end)
            self:RegisterButtonClick("None", function() note("never") end)
            _G.keptNode = self:GetItem("Button")
        end
    )");
    ProbeLuaView* view = Open(std::string("Sample/Calls"));
    ASSERT_NE(view, nullptr);
    engine::GameObject* button = view->GetItem("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(view->GetItem("Text")->GetComponent<engine::Text>()->text(), "Welcome");
    const List notes = Notes();
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0], "7");
    for (const auto& [note, says] : std::vector<std::pair<std::string, std::string>>{
             {notes[1], "bad argument #1 to 'client.LuaView:SetItemText' (a string or an object of engine.GameObject expected, got a table)"},
             {notes[2], "bad argument #2 to 'client.LuaView:SetItemText' (a string expected, got a table)"},
             {notes[3], "bad argument #2 to 'client.LuaView:RegisterButtonClick' (a function or nil expected, got the integer 5)"},
             {notes[4], "bad argument #3 to 'client.LuaView:RegisterButtonClick' (a number or nil expected, got a string)"}}) {
        EXPECT_NE(note.find(says), std::string::npos) << note;
    }
    // A name the view does not know is logged by the lookup, and by the call it was for.
    EXPECT_EQ(Errors(), (List{"Button is not text!!!", "SetItemText param obj is NULL!!!", "UILuaDialog: Missing None",
                              "SetItemText param obj is NULL!!!", "UILuaDialog: Missing None", "Missing None"}));
    // The dialog's own click: the drag filter on, the default interval between accepted taps.
    auto* click = button->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->isIgnoreDrag);
    EXPECT_FLOAT_EQ(click->m_requireInterval, 0.3f);
    Frames(1);

    // One handler per node: the last one registered takes the tap; nil clears it. A tap within
    // the interval of the last accepted one is dropped.
    ClearConsole();
    engine::PointerDriver finger;
    finger.Tap(button);
    finger.Tap(button);
    for (int tap = 0; tap < 2; ++tap) {
        engine::Engine::AdvanceRealTime(0.5f);
        finger.Tap(button);
    }
    const List tapped = Notes();
    EXPECT_EQ(List(tapped.begin() + 5, tapped.end()), (List{"tapped Button", "again Button"}));
    EXPECT_TRUE(Errors().empty());

    // A node kept past its view is no node.
    CloseAndRebuild(view);
    Script("Sample/Late", "function Init() self:SetItemText(keptNode, 'late') self:RegisterButtonClick(keptNode, print) end");
    ClearConsole();
    ASSERT_NE(Open(std::string("Sample/Late")), nullptr);
    EXPECT_EQ(Errors(), (List{"SetItemText param obj is NULL!!!"}));
}

TEST_F(LuaViewTest, AClickIntervalFromTheScriptSpacesTheAcceptedTaps) {
    Script("Sample/Spaced", R"(
        function Init()
            self:RegisterButtonClick("Button", function(node) note("tap") end, 1)
        end
    )");
    ProbeLuaView* view = Open(std::string("Sample/Spaced"));
    ASSERT_NE(view, nullptr);
    engine::GameObject* button = view->GetItem("Button");
    ASSERT_NE(button, nullptr);
    Frames(1);
    engine::PointerDriver finger;
    // Seconds before each tap, and whether it is accepted.
    const std::vector<std::pair<float, bool>> taps = {{0, true}, {0.5f, false}, {0.6f, true}, {0.2f, false}};
    List expected;
    for (const auto& [after, accepted] : taps) {
        engine::Engine::AdvanceRealTime(after);
        finger.Tap(button);
        if (accepted) expected.push_back("tap");
        EXPECT_EQ(Notes(), expected) << after << " s later";
    }
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
