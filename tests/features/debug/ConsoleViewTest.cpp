// The developer console on a client logged in to a game server on 127.0.0.1: the server opens it,
// a line typed into it runs there or goes to the server as a GM order, the server's answer shows
// in the OK box; the console's keys, the frame-rate label, and the lines read from a pipe; the
// console hidden over the screens until "console show" or its key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/debug/DebugCmdView.h"
#include "features/debug/DebugCommands.h"
#include "features/debug/DebugConsoleInput.h"
#include "features/debug/DebugInfoView.h"
#include "features/debug/DebugRegistration.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/makeup/MakeUpView.h"
#include "features/player/CafeFoodTypes.h"
#include "features/player/UserPrefsModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/UIExSkinRecycle.h"
#include "features/social/RankModel.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoopbackLogin.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareModel.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/rendering/Texture2D.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

// Fixture for the tests on a logged-in client. The client talks over real sockets to mServer,
// whose frame handler plays the game server's part, and the tests move the client on in simulated
// frames through Wait. What the client sent is read back from the frames the server holds, so
// orders are counted from the login on and not per command.
class ConsoleViewTest : public uitest::DialogTest {
protected:
    // Asked in SetUp, after the object is built, so an override in a derived fixture takes effect.
    // False leaves the debug components unregistered.
    virtual bool Registered() { return true; }

    // The order matters: static state left by an earlier test is cleared first, then components,
    // layouts, dialogs and texts are put in place, then the client starts, logs in and runs. A
    // fatal failure here ends SetUp, the test body is skipped, and TearDown still runs.
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        client::debugconsole::ResetServices();
        if (Registered()) DebugRegistration::RegisterComponents();
        // The console's layout is read from the source tree, so the tests need this environment
        // variable.
        const char* source = std::getenv("QVN_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream in(std::filesystem::path(source) / "data" / "Assets" / "ui" / "UIDebugCmd.json");
        std::stringstream json;
        json << in.rdbuf();
        mViews->Resource("UI/UIDebugCmd", "UIDebugCmd", json.str());
        // A picture for the sprite tests' loads.
        mViews->Asset(19801, "sprite", "ui/console_sprite.json", R"({"width": 8, "height": 8})");
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        mTables->Text(49, "OK").Text(70089, "GM").Text(70090, "Run");
        // The console's own behaviours are those of a shown console; hidden is the default.
        DebugCmdView::SetConsoleShown(true);
        Start();
        // The assertions inside the login helper return from the helper alone; the wrapper makes
        // SetUp stop as well, so that Run is not called without a login.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                // A frame carries an envelope: the message's name in proto and its bytes in
                // payload, so a GM order is decoded twice. Frames that are no envelope are passed
                // over.
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (!env.Ok()) return;
                if (env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
                // The answer repeats the order, so a test can tell which order the box shows:
                // ":nosuchcmd A b" comes back as "done: :nosuchcmd A b". An order without text
                // comes back as "done: ".
                if (env.value->proto == "PBGMOrderREQ" && env.value->payload) {
                    auto req = pb::Decode<pb::PBGMOrderREQ>(*env.value->payload);
                    pb::PBGMOrderACK ack;
                    ack.text = "done: " + req.value->order.value_or("");
                    mServer.SendFrame(nettest::EnvelopeBytes(ack));
                }
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // In, as the lobby's state does: GM orders go out only on a running session.
        NetManager::GetInstance()->Run();
        // A test body starts on a session that already reports running; an order typed before that
        // would not go out.
        ASSERT_TRUE(Wait([] { return NetManager::GetInstance()->IsRunning(); }, 2));
    }
    // The server's handlers go first, as the frame handler holds this fixture's pointer. Then the
    // static state shared by all tests of the process is cleared, with the console put back to its
    // hidden default, and the base fixture is taken down last.
    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        client::debugconsole::ResetServices();
        DebugCmdView::SetConsoleShown(false);
        DialogTest::TearDown();
    }
    // Steps the client until pred holds, in frames of 0.05 simulated seconds, and tells whether it
    // held. pred is tested before the first frame, so a condition already true returns at once
    // without any frame. A pred that is constantly false just lets time pass: 0.1 s is two frames.
    // The 20 real seconds bound a run on a slow machine.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        auto deadline = std::chrono::steady_clock::now() + 20s;
        for (float t = 0; t < simSeconds && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
            if (pred()) return true;
            engine::Engine::Step(0.05f);
            TimerManager::GetInstance()->Update();
            // Simulated time would otherwise run far ahead of the socket traffic; each frame
            // leaves at least a millisecond of real time for it.
            std::this_thread::sleep_for(1ms);
        }
        // The last step may have made the condition true, and the loop has not looked since.
        return pred();
    }
    // Decodes the server's stored frames anew on each call, so the result grows as orders arrive.
    // Other messages and undecodable frames are left out, while an order without text counts as an
    // empty string.
    std::vector<std::string> Orders() {
        std::vector<std::string> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBGMOrderREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBGMOrderREQ>(*env.value->payload); r.Ok()) out.push_back(r.value->order.value_or(""));
        }
        return out;
    }
    // Waits for that many orders at the server, then fences: true when it has exactly that many.
    // An order the client has written may be held back long on a busy machine, past any count of
    // frames; it is waited for in real time without moving the clock on.
    bool WaitOrders(size_t count) {
        // At least count, so that surplus orders end the wait too; the exact number is compared
        // after the fence.
        const auto there = [&] { return Orders().size() >= count; };
        Wait(there, 5);
        // The wait's own result is not used. The fence has to come before the count, or an order
        // still on its way would be missed and one too many would pass as the right number.
        return testsupport::FenceRequests(mServer) && Orders().size() == count;
    }
    static engine::GameObject* ConsoleObject() { return engine::GameObject::Find("static_uidebugcmd", true); }
    // Null while no console exists. The pointer is good until "hide" destroys the object, so tests
    // look the console up again after that.
    static DebugCmdView* Console() {
        engine::GameObject* go = ConsoleObject();
        return go ? go->GetComponent<DebugCmdView>() : nullptr;
    }
    // Returns at once when a console is already there, so it proves nothing about a second
    // request; after "hide" the old console must be seen gone before this is called.
    bool OpenConsole() {
        mServer.SendFrame(nettest::EnvelopeBytes(pb::PBDevNOTIFY()));
        return Wait([] { return Console() != nullptr; }, 5);
    }
    // Hands the click straight to the button's handler, without touching the screen, so what is
    // drawn or covered plays no part. Its assertion leaves this helper alone, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void ClickRun() {
        auto* click = Console()->GetItem("CmdButton")->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Reads the message from the parameter the box was opened with, not from its drawn text. The
    // pointer form of any_cast gives null for another type instead of throwing, so a missing box
    // and a foreign parameter both end in "<no box>".
    std::string OkBoxText() {
        UILogicView* box = ui()->FindView(MsgBoxOkView::VIEW_NAME);
        const auto* data = box ? std::any_cast<MsgBoxOkView::ParamData>(&box->externParam) : nullptr;
        return data ? data->mMsg : "<no box>";
    }

    testsupport::LoopbackServer mServer;
};

TEST_F(ConsoleViewTest, TheServersRequestOpensOneConsoleUntilHideDestroysIt) {
    ASSERT_TRUE(OpenConsole());
    EXPECT_NE(engine::GameObject::Find("UITutorial/static_uidebugcmd"), nullptr);
    mServer.SendFrame(nettest::EnvelopeBytes(pb::PBDevNOTIFY()));
    // OpenConsole would be satisfied by the console already there, so the second request is sent
    // by hand and given half a second of frames to do harm.
    Wait([] { return false; }, 0.5f);
    int consoles = 0;
    engine::Transform* layer = engine::GameObject::Find("UITutorial")->transform();
    // Find gives back one object however many share the name, so the layer's children are counted
    // by hand.
    for (int i = 0; i < layer->childCount(); ++i)
        if (layer->GetChild(i)->gameObject()->name() == "static_uidebugcmd") ++consoles;
    EXPECT_EQ(consoles, 1);
    ASSERT_NE(Console()->Logic(), nullptr);
    // Each row of the command table has to yield a name of its own; two rows under one name would
    // make the counts differ.
    EXPECT_EQ(Console()->Logic()->CommandNames().size(), client::debugconsole::Table().size());

    Console()->Logic()->Execute("hide");
    // The object need not be gone when Execute returns, so its end is awaited over frames.
    EXPECT_TRUE(Wait([] { return ConsoleObject() == nullptr; }, 1));
    EXPECT_TRUE(OpenConsole()) << "only a new request brings it back";
}

// The texts of the console that the screen draws now.
std::vector<std::string> ConsoleTextsDrawn() {
    std::vector<std::string> out;
    // Starts from the texts on the screen and climbs from each to the root, so a text counts at
    // whatever depth below the console it lies. The break leaves the climb at the first match.
    for (const auto& drawn : engine::CanvasDrawing::ScreenTexts())
        for (const engine::Transform* t = drawn.text->transform(); t; t = t->parent())
            if (t->gameObject()->name() == "static_uidebugcmd") {
                out.push_back(drawn.text->text());
                break;
            }
    return out;
}

TEST_F(ConsoleViewTest, TheConsoleCoversNothingUntilShownAndItsLinesRunEitherWay) {
    // SetUp has shown the console; this test needs the hidden state back before the console is
    // opened.
    DebugCmdView::SetConsoleShown(false);
    // The console's layer drawn onto the screen, and touched there.
    engine::GameObject* layer = engine::GameObject::Find("UITutorial");
    layer->AddComponent<engine::Canvas>();
    layer->AddComponent<engine::GraphicRaycaster>();
    ASSERT_TRUE(OpenConsole());
    Wait([] { return false; }, 0.1f);
    EXPECT_TRUE(ConsoleTextsDrawn().empty()) << "hidden at first";
    // Hidden, a tap where its toggle button is reaches nothing of it.
    engine::GameObject* panel = Console()->CommandPanel();
    // The panel's starting state is taken as it comes. The first tap must leave it and the second
    // must flip it, so the test holds for a panel that starts open or closed.
    const bool open = panel->activeSelf();
    engine::PointerDriver finger(0.05f);
    finger.Tap(Console()->GetItem("DebugButton"));
    EXPECT_EQ(panel->activeSelf(), open);
    // Its executor still runs lines.
    Console()->Logic()->Execute("Hidden order");
    // Hiding stops drawing and touch but not the executor: the order arrives though nothing of the
    // console is on screen.
    ASSERT_TRUE(WaitOrders(1));

    Console()->Logic()->Execute("console show");
    Wait([] { return false; }, 0.1f);
    EXPECT_TRUE(DebugCmdView::IsConsoleShown());
    const std::vector<std::string> shown = ConsoleTextsDrawn();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "GM"), shown.end()) << "its toggle button's label";
    finger.Tap(Console()->GetItem("DebugButton"));
    EXPECT_EQ(panel->activeSelf(), !open) << "shown, it takes touches";

    Console()->Logic()->Execute("console hide");
    Wait([] { return false; }, 0.1f);
    EXPECT_TRUE(ConsoleTextsDrawn().empty());
    // Its key shows it, and hides it again.
    engine::Input::QueueButton(DebugCmdView::TOGGLE_KEY);
    // The press is only queued; it takes effect in the frames that follow.
    Wait([] { return false; }, 0.1f);
    EXPECT_FALSE(ConsoleTextsDrawn().empty());
    engine::Input::QueueButton(DebugCmdView::TOGGLE_KEY);
    Wait([] { return false; }, 0.1f);
    EXPECT_TRUE(ConsoleTextsDrawn().empty());
    // Another word is refused and changes nothing.
    Console()->Logic()->Execute("console sideways");
    // Log entries are counted by type and by a part of their text, so this finds the one error
    // that names "console show".
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "console show"), 1);
    EXPECT_FALSE(DebugCmdView::IsConsoleShown());

    // Shown, then destroyed: the console the server opens next comes up shown.
    Console()->Logic()->Execute("console show");
    Console()->Logic()->Execute("hide");
    // Without this wait OpenConsole could find the old console and return before the new one
    // exists. The shown state is static, which is how it outlives the object.
    ASSERT_TRUE(Wait([] { return ConsoleObject() == nullptr; }, 1));
    ASSERT_TRUE(OpenConsole());
    Wait([] { return false; }, 0.1f);
    EXPECT_FALSE(ConsoleTextsDrawn().empty());
}

// Follows a line the whole way round: the run button, the order at the server, the reply and the
// box. The first word is put in lower case, the rest keeps its case, and a colon goes in front:
// "Nosuchcmd A b" leaves as ":nosuchcmd A b".
TEST_F(ConsoleViewTest, ALineThatIsNoCommandReachesTheServerAndItsAnswerShowsInTheOkBox) {
    ASSERT_TRUE(OpenConsole());
    engine::GameObject* panel = Console()->CommandPanel();
    ASSERT_NE(panel, nullptr);
    const bool shown = panel->activeSelf();
    Console()->Field()->SetText("Nosuchcmd A b");
    ASSERT_NO_FATAL_FAILURE(ClickRun());
    EXPECT_EQ(panel->activeSelf(), !shown) << "every run line flips the panel";
    EXPECT_EQ(Console()->Field()->text(), "Nosuchcmd A b") << "the text stays";
    ASSERT_TRUE(WaitOrders(1));
    EXPECT_EQ(Orders()[0], ":nosuchcmd A b");
    ASSERT_TRUE(Wait([this] { return ui()->IsInQueue(MsgBoxOkView::VIEW_NAME); }, 5));
    EXPECT_EQ(OkBoxText(), "done: :nosuchcmd A b");
}

TEST_F(ConsoleViewTest, TheRunButtonWithAnEmptyInputDoesNothing) {
    ASSERT_TRUE(OpenConsole());
    engine::GameObject* panel = Console()->CommandPanel();
    const bool shown = panel->activeSelf();
    Console()->Field()->SetText("");
    ASSERT_NO_FATAL_FAILURE(ClickRun());
    EXPECT_EQ(panel->activeSelf(), shown);
    // Time for a wrongly made order to be written; the fence then makes sure it would have arrived
    // before the list is found empty.
    Wait([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Orders().empty());
}

TEST_F(ConsoleViewTest, ReturnInTheFocusedFieldRunsTheLineOnceAndHidesThePanel) {
    ASSERT_TRUE(OpenConsole());
    DebugCmdView* console = Console();
    engine::GameObject* panel = console->CommandPanel();
    // Opening the panel is what focuses the field. The panel is first brought to shown from either
    // state, then closed and opened once more, so the last call is sure to be an opening one.
    if (!panel->activeSelf()) console->SwitchCmdGo();
    console->SwitchCmdGo();
    console->SwitchCmdGo();  // shown again, the field focused
    ASSERT_TRUE(console->Field()->isFocused());
    console->Field()->SetText("Typed order");
    Wait([] { return false; }, 0.1f);  // the field has had the focus for a frame
    engine::PointerDriver(0.05f).Type("\n");
    // Together with the next wait this gives about sixteen more frames, in which a Return handled
    // anew in each frame would show up as many orders.
    Wait([] { return false; }, 0.5f);
    Wait([] { return false; }, 0.3f);
    EXPECT_TRUE(WaitOrders(1)) << "one order, not one a frame";
    EXPECT_EQ(Orders(), (std::vector<std::string>{":typed order"}));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(console->Field()->text(), "Typed order");
}

TEST_F(ConsoleViewTest, ReturnWithoutFocusOnlyFocusesAndALateFocusLossRunsNothing) {
    ASSERT_TRUE(OpenConsole());
    DebugCmdView* console = Console();
    engine::InputField* field = console->Field();
    field->SetText("Late order");
    // Both are needed for a field without focus: the field leaves its editing state, and the event
    // system forgets the selected object.
    field->DeactivateInputField();
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    Wait([] { return false; }, 0.1f);
    ASSERT_FALSE(field->isFocused());
    engine::PointerDriver(0.05f).Submit();
    EXPECT_TRUE(field->isFocused()) << "Return gives the field the focus";
    Wait([] { return false; }, 0.3f);
    // Taking the focus away ends the editing just as Return does, but here no Return was pressed
    // in the field, so its text must not be run.
    field->DeactivateInputField();
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Orders().empty());
}

// The reader fills the queue on its own from the pipe, and the test calls Pump where a frame
// would. Two lines give the counts 2, 1 and 0, and the third Pump finds nothing and returns false.
TEST_F(ConsoleViewTest, LinesFromAPipeRunOneAFrameAndTheEndOfInputStopsOnlyTheReader) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    DebugConsoleInput input(fds[0]);
    input.Start();
    const std::string lines = "Nosuchcmd A b\nOther 1\n";
    ASSERT_EQ(::write(fds[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    // The reader works in real time, not in frames, so the queue is polled against a clock instead
    // of through Wait.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (input.PendingCount() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(input.PendingCount(), 2u);
    EXPECT_TRUE(input.Pump());
    EXPECT_EQ(input.PendingCount(), 1u) << "one line a frame";
    // No request came from the server in this test; running the first line had to bring the
    // console up.
    ASSERT_NE(Console(), nullptr) << "the first line asked for the console";
    ::close(fds[1]);
    while (!input.InputEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(input.InputEnded());
    EXPECT_TRUE(input.Pump()) << "a line read before the end still runs";
    EXPECT_FALSE(input.Pump());
    ASSERT_TRUE(WaitOrders(2));
    EXPECT_EQ(Orders(), (std::vector<std::string>{":nosuchcmd A b", ":other 1"}));
    EXPECT_NE(Console(), nullptr) << "the client goes on";
    // The reader is stopped before its descriptor is closed, so it can't read from a closed number
    // or one that has been given out again.
    input.Stop();
    ::close(fds[0]);
}

// The numbers: the long line has 1048576 + 17 bytes, well over the limit of 65536. After it come 1
// + 3000000 short lines, of which the queue keeps the first 4096, so 2995905 are dropped.
TEST_F(ConsoleViewTest, AnOverlongLineIsDroppedWholeAndAFullQueueDropsTheRest) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    DebugConsoleInput input(fds[0]);
    input.Start();
    // A megabyte line with a command at its end, a line after it, then three million short lines
    // while nothing is taken from the queue.
    std::thread writer([fd = fds[1]] {
        auto put = [fd](const std::string& text) {
            for (size_t at = 0; at < text.size();) {
                // A write may take just part of the text, so the loop goes on from where it
                // stopped; an error ends it.
                const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
                if (n <= 0) return;
                at += static_cast<size_t>(n);
            }
        };
        put(std::string(1024 * 1024, 'A') + " uishow uisetting\nOther 1\n");
        std::string block;
        for (int i = 0; i < 1000; ++i) block += "Other 2\n";
        for (int i = 0; i < 3000; ++i) put(block);
        ::close(fd);
    });
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!input.InputEnded() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // Joined before the next assertion, since leaving the test with a joinable thread would end
    // the whole process.
    writer.join();
    ASSERT_TRUE(input.InputEnded());
    EXPECT_EQ(input.PendingCount(), DebugConsoleInput::MAX_QUEUED_LINES);
    // The first Pump reports both kinds of drop and also runs a line, "Other 1", which stands at
    // the head of the queue because nothing of the long line was kept.
    EXPECT_TRUE(input.Pump());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "console: 1 line(s) longer than 65536 bytes dropped whole"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "console: " + std::to_string(3000000 + 1 - DebugConsoleInput::MAX_QUEUED_LINES) +
                                                       " line(s) dropped, the queue holds 4096 lines"),
              1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "uishow"), 0) << "nothing of the long line ran";
    ASSERT_TRUE(WaitOrders(1));
    EXPECT_EQ(Orders(), std::vector<std::string>{":other 1"});
    // The drops are logged once; the queued lines run one a frame.
    EXPECT_TRUE(input.Pump());
    // The two are the overlong line's message and the full queue's, both from the first Pump; the
    // second Pump adds none.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "dropped"), 2);
    EXPECT_EQ(input.PendingCount(), DebugConsoleInput::MAX_QUEUED_LINES - 2);
    input.Stop();
    ::close(fds[0]);
}

TEST_F(ConsoleViewTest, StoppingTheReaderWhileItsInputIsOpenJoinsIt) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    {
        DebugConsoleInput input(fds[0]);
        input.Start();
        // Without a line end this never becomes a line, so no order may come of it.
        const std::string partial = "half a li";
        ASSERT_EQ(::write(fds[1], partial.data(), partial.size()), static_cast<ssize_t>(partial.size()));
    }  // destroyed with the pipe still open: it stops and joins
    ::close(fds[1]);
    ::close(fds[0]);
    // The destructor must not run the unfinished text on its way out either; the fence lets any
    // such order arrive first.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Orders().empty());
}

// The same client and login, but with the debug components left unregistered, as in a build
// without the console.
class UnregisteredConsoleTest : public ConsoleViewTest {
protected:
    bool Registered() override { return false; }
};

TEST_F(UnregisteredConsoleTest, WithoutTheDeveloperBuildTheServersRequestOpensNothing) {
    mServer.SendFrame(nettest::EnvelopeBytes(pb::PBDevNOTIFY()));
    // The warning is the sign that the request has been handled. Looking for the console earlier
    // would prove nothing, as it might just not have been opened yet.
    Wait([this] { return ConsoleCount(engine::LogType::Warning, "no developer console") > 0; }, 5);
    EXPECT_EQ(ConsoleObject(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "UIManager.ShowGMView: this client has no developer console"), 1);
}

// ---- the frame-rate label

class FrameRateTest : public testsupport::EngineTest {};

// Frames are divided by seconds and rounded: 30 / 0.52 is 57.69 and shows as 57.7. No frames gives
// 0.0.
TEST_F(FrameRateTest, TheLabelShowsFramesOverElapsedTimeWithOneDecimal) {
    EXPECT_EQ(DebugInfoView::FpsText(30, 0.52f), "FPS: 57.7");
    EXPECT_EQ(DebugInfoView::FpsText(60, 1.0f), "FPS: 60.0");
    EXPECT_EQ(DebugInfoView::FpsText(0, 0.6f), "FPS: 0.0");
}

// At 0.12 s a frame, four frames make 0.48 s, under the half second. The fifth brings 0.60 s and
// refreshes, but only the four before it are counted: 4 / 0.6 is 6.7, where five would give 8.3.
TEST_F(FrameRateTest, TheLabelRefreshesAfterHalfASecondWithoutCountingTheRefreshingFrame) {
    engine::GameObject* root = engine::GameObject::Create("info");
    engine::GameObject* label = engine::GameObject::Create("FPS");
    label->transform()->SetParent(root->transform());
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("-");
    root->AddComponent<DebugInfoView>();
    Frames(4, 0.12f);
    EXPECT_EQ(text->text(), "-");
    Frames(1, 0.12f);
    EXPECT_EQ(text->text(), "FPS: 6.7") << "four frames over 0.6 s";
    // The next refresh gives the same text, so the label is overwritten to make it visible. That
    // it again takes five frames shows the elapsed time restarts from zero: with 0.1 s carried
    // over, the fourth frame would reach 0.58 s and refresh.
    text->SetText("-");
    Frames(4, 0.12f);
    EXPECT_EQ(text->text(), "-");
    Frames(1, 0.12f);
    EXPECT_EQ(text->text(), "FPS: 6.7");
}

}  // namespace

namespace {

TEST_F(ConsoleViewTest, MailCommandsWithAnEmptyMailListSendNothing) {
    ASSERT_TRUE(OpenConsole());
    for (const char* line : {"ReadMailBox", "RewardMailBox", "RemoveMailBox"}) Console()->Logic()->Execute(line);
    // One warning for each of the three commands.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "console: the mail list is empty"), 3);
    Wait([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_FALSE(testsupport::Received(mServer, "PBMailReadREQ"));
    EXPECT_FALSE(testsupport::Received(mServer, "PBMailRemoveREQ"));
}

}  // namespace

namespace {

// Each number becomes a flag that is true above zero: "1,0" gives true and false, "-3,7" gives
// false and true.
TEST_F(ConsoleViewTest, SdkStatusReportsReachTheAgentAsIfTheSdkHadSentThem) {
    ASSERT_TRUE(OpenConsole());
    engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    ASSERT_NE(agent, nullptr);
    Console()->Logic()->Execute("sdkdd 1,0");
    auto values = agent->GetStatusValues();
    EXPECT_EQ(values["phone"], "true");
    EXPECT_EQ(values["cert"], "false");
    Console()->Logic()->Execute("sdkdd -3,7");
    // The values were copied by the first call, so they are fetched again after the second report.
    values = agent->GetStatusValues();
    EXPECT_EQ(values["phone"], "false");
    EXPECT_EQ(values["cert"], "true");
}

}  // namespace

namespace {

// The finish is reported for a failed load too, so whoever waits for it is not left hanging; the
// failure itself shows as an error in the log.
TEST_F(ConsoleViewTest, LoadAssetReportsTheFinishAlsoForAnIdTheAssetListLacks) {
    ASSERT_TRUE(OpenConsole());
    Console()->Logic()->Execute("loadasset 987654");
    EXPECT_TRUE(Wait([this] { return ConsoleCount(engine::LogType::Log, "Load Asset Finish callback: 987654") == 1; }, 2));
    EXPECT_GE(ConsoleCount(engine::LogType::Error), 1) << "the asset manager's own error";
}

}  // namespace

namespace {

TEST_F(ConsoleViewTest, TheRecycleResultShowsMadeUpItemsAndRefusesAnEmptyOrHugeRecord) {
    ASSERT_TRUE(OpenConsole());
    Console()->Logic()->Execute("skinrcyc 0");
    Console()->Logic()->Execute("skinrcyc 2000000000");
    // Covers both refused counts at once, and has to come before the valid one, which opens the
    // view.
    EXPECT_FALSE(ui()->IsInQueue(UIExSkinRecycle::VIEW_NAME));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "skinrcyc: 2000000000 is more than 1000 items"), 1);
    Console()->Logic()->Execute("skinrcyc 3");
    ASSERT_TRUE(ui()->IsInQueue(UIExSkinRecycle::VIEW_NAME));
    UILogicView* view = ui()->FindView(UIExSkinRecycle::VIEW_NAME);
    // The cast matches the stored type exactly: the view is handed a shared pointer to the
    // message, not the message.
    const auto* notify = view ? std::any_cast<std::shared_ptr<pb::PBMakeUpRecycleNOTIFY>>(&view->externParam) : nullptr;
    ASSERT_NE(notify, nullptr);
    ASSERT_EQ((*notify)->items.size(), 3u);
    ASSERT_EQ((*notify)->makeUpIds.size(), 3u);
    for (const auto& item : (*notify)->items) {
        // The category is fixed, while ids and amounts are checked by range with both ends
        // included.
        EXPECT_EQ(item->category, 74u);
        EXPECT_GE(item->id, 1u);
        EXPECT_LE(item->id, 90u);
        EXPECT_GE(item->num, 1u);
        EXPECT_LE(item->num, 999u);
    }
    for (int32_t id : (*notify)->makeUpIds) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 102);
    }
}

TEST_F(ConsoleViewTest, TheRoleHomeCommandsOpenTheRoleHomeOfACharacterAndNoneForZero) {
    ASSERT_TRUE(OpenConsole());
    // Zero goes first; after "RoleHome" the view would be there anyway and the check would say
    // nothing about zero.
    Console()->Logic()->Execute("RoleHomeID 0");
    EXPECT_EQ(UIManager::GetInstance()->FindView(UIPaths::UIRole_Home), nullptr);
    Console()->Logic()->Execute("RoleHome");
    EXPECT_NE(UIManager::GetInstance()->FindView(UIPaths::UIRole_Home), nullptr);
}

TEST_F(ConsoleViewTest, TheRankingAndFirstPurchaseCommandsOpenTheirScreens) {
    ASSERT_TRUE(OpenConsole());
    // One command, the view it has to open, and the range handed to that view. A row without a
    // range leaves the view's parameter unchecked.
    struct Row {
        const char* line;
        const char* view;
        std::optional<GeneralRankRangeType> range;
    };
    const Row rows[] = {
        {"ranks", "UIRank_Main", GeneralRankRangeType::Server},
        {"rankf", "UIRank_Main", GeneralRankRangeType::Friends},
        {"FirstBuyYueGuangShi", "uimall_main", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Console()->Logic()->Execute(row.line);
        UILogicView* view = UIManager::GetInstance()->FindView(row.view);
        ASSERT_NE(view, nullptr);
        if (row.range) {
            const auto* range = std::any_cast<GeneralRankRangeType>(&view->externParam);
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(*range, *row.range);
        }
        // Two rows open the same view. Left open, the one from "ranks" would be found for "rankf"
        // too.
        UIManager::GetInstance()->Close(row.view);
    }
}

TEST_F(ConsoleViewTest, TheWalkCommandsListTheViewsOnScreenCloseOneNameTheRegistryAndTellTheViewsBuilt) {
    ASSERT_TRUE(OpenConsole());
    DebugCommands* logic = Console()->Logic();
    // Returns all that is written to standard output while the line runs, so the answers can be
    // compared to the letter.
    auto run = [logic](const std::string& line) {
        testing::internal::CaptureStdout();
        logic->Execute(line);
        return testing::internal::GetCapturedStdout();
    };
    // Checks the fixed part of the "uitop" line and returns the list behind "views=", without the
    // line end.
    auto views = [&run, this]() {
        const std::string line = run("uitop");
        // "uitop: frame=N screen=DIGEST opened=N views=...": the digest is 16 hexadecimal digits,
        // then the count of the view manager's record.
        const std::string head = "uitop: frame=" + std::to_string(engine::Time::frameCount()) + " screen=";
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        const std::string opened = " opened=" + std::to_string(ui()->BuiltCount()) + " views=";
        const size_t at = line.find(opened);
        EXPECT_EQ(at, head.size() + 16) << line;
        EXPECT_EQ(line.find_first_not_of("0123456789abcdef", head.size()), head.size() + 16) << line;
        EXPECT_EQ(line.back(), '\n');
        // The checks above don't stop the test, so a line of another form ends here before the
        // positions are used to cut it.
        if (at == std::string::npos) return std::string();
        return line.substr(at + opened.size(), line.size() - at - opened.size() - 1);
    };
    // The login leaves its waiting view open, which would show up in the lists compared below.
    run("uiclose ui_waiting");  // the login's
    ui()->Show("uimall_main", {});
    ASSERT_TRUE(Built("uimall_main"));
    ui()->Show("uihelp", {});
    // Shown but not built yet: named without the mark, above the full-screen view under it.
    std::string seen = views();
    // Topmost first; the star marks a view that is built.
    EXPECT_EQ(seen, "uihelp uimall_main*");
    ASSERT_TRUE(Built("uihelp"));
    seen = views();
    EXPECT_EQ(seen, "uihelp* uimall_main*");

    run("uiclose uihelp");
    seen = views();
    EXPECT_EQ(seen, "uimall_main*") << "a closed view is no longer wanted on screen";
    // The first close found its view and stayed silent; the second finds none and gives the one
    // warning.
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "uiclose: no view uihelp is open"), 0);
    run("uiclose uihelp");
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "uiclose: no view uihelp is open"), 1);

    std::string names = "uinames:";
    for (const std::string& name : UIPaths::GetViewNames()) names += " " + name;
    EXPECT_EQ(run("uinames"), names + "\n");

    // The view manager's record: every view built, in order, the closed help too; from a number
    // on, the views built since.
    const uint32_t total = ui()->BuiltCount();
    // The checks below ask from total - 1, which would wrap round at zero, and expect the last two
    // views built to be the ones this test opened.
    ASSERT_GE(total, 2u);
    const std::string all = run("uiopened 0");
    EXPECT_EQ(all.rfind("uiopened: total=" + std::to_string(total) + " from=0 ", 0), 0u) << all;
    EXPECT_NE(all.find(" uimall_main uihelp\n"), std::string::npos) << all;
    EXPECT_EQ(run("uiopened " + std::to_string(total - 1)),
              "uiopened: total=" + std::to_string(total) + " from=" + std::to_string(total - 1) + " uihelp\n");
    // From the total on there is nothing left to name, and the line ends right after the number.
    // With a total of 3, "uiopened 2" names uihelp and "uiopened 3" names nothing.
    EXPECT_EQ(run("uiopened " + std::to_string(total)), "uiopened: total=" + std::to_string(total) + " from=" + std::to_string(total) + "\n");
}

TEST_F(ConsoleViewTest, DressUpForADateEntersWithTheCompanyKindAndLabelOne) {
    ASSERT_TRUE(OpenConsole());
    Console()->Logic()->Execute("MakeUpEnterWithCompany");
    UILogicView* dressUp = UIManager::GetInstance()->FindView(MakeUpView::VIEW_NAME);
    ASSERT_NE(dressUp, nullptr) << "the dress-up view opens";
    const auto* param = std::any_cast<std::shared_ptr<MakeUpInitParam>>(&dressUp->externParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ((*param)->initType, MakeUpInitType::Company);
    // The parameter holds a second untyped value inside, so it takes two casts to reach the
    // labels; each one needs the exact type.
    const auto* labels = std::any_cast<std::vector<uint32_t>>(&(*param)->param);
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(*labels, (std::vector<uint32_t>{1}));
    EXPECT_FALSE(static_cast<bool>((*param)->CallBack));
}

}  // namespace

namespace {

TEST_F(ConsoleViewTest, ClearMenuReadStateMarksEverySellMenuPageUnread) {
    ASSERT_TRUE(OpenConsole());
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // Marked as read first, since pages that start unread would pass without the command doing
    // anything.
    for (CafeFoodType type : {CafeFoodType::Antipasto, CafeFoodType::Drink}) prefs->SetMenuReadState(type, true);
    Console()->Logic()->Execute("ClearMenuReadState");
    EXPECT_FALSE(prefs->GetMenuReadState(CafeFoodType::Antipasto));
    EXPECT_FALSE(prefs->GetMenuReadState(CafeFoodType::Drink));
}

}  // namespace

namespace {

// The argument is split at the semicolon and each part is judged alone: 987654 is a number and is
// tried, x is reported and skipped.
TEST_F(ConsoleViewTest, SpriteTestsLoadOntoTheConsolesOwnObjectAndSkipPartsThatAreNoIds) {
    ASSERT_TRUE(OpenConsole());
    Console()->Logic()->Execute("TestAS 987654;x");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "TestAS: \"x\" is no asset id"), 1);
    EXPECT_NE(ConsoleObject()->GetComponent<UIAssetSpecify>(), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Load Asset Finish callback"), 0) << "no callback";

    Console()->Logic()->Execute("Uas_test 987655");
    // The id is in no asset list, so the image can't come from a finished load: it is attached
    // before loading starts.
    EXPECT_NE(ConsoleObject()->GetComponent<engine::Image>(), nullptr) << "given an image first";
    // Its loads report their finish.
    Console()->Logic()->Execute("Uas_test 19801");
    EXPECT_TRUE(Wait([this] { return ConsoleCount(engine::LogType::Log, "Load Asset Finish callback: 19801") == 1; }, 2));
    // 19801 is the picture registered in SetUp, so this load succeeds and the sprite reaches the
    // image.
    EXPECT_NE(ConsoleObject()->GetComponent<engine::Image>()->sprite(), nullptr);
}

}  // namespace

namespace {

TEST_F(ConsoleViewTest, CaptureOpensTheShareViewWithAPictureOfTheScreenUnlessThePlayerIsNew) {
    ASSERT_TRUE(OpenConsole());
    const char* shareView = ShareModel::VIEW_NAME;
    auto shareOpen = [&] { return UIManager::GetInstance()->IsInQueue(shareView); };
    auto tutorial = ModelManager::GetRequired<TutorialModel>();

    tutorial->CheckTutorial(1, {});
    Console()->Logic()->Execute("cap");
    // A check for something that must not happen: the wait runs its full second of frames and has
    // to come back false.
    EXPECT_FALSE(Wait(shareOpen, 1)) << "a new player shares nothing";

    tutorial->CheckTutorial(0, {});
    // A share id left from elsewhere; the capture has to set it back to 0, which an untouched zero
    // could not show.
    ModelManager::GetRequired<ShareModel>()->SetCurrentShareID(5);
    Console()->Logic()->Execute("cap");
    // The view need not be open when Execute returns, so it is given up to five seconds of frames.
    ASSERT_TRUE(Wait(shareOpen, 5));
    EXPECT_EQ(ModelManager::GetRequired<ShareModel>()->GetCurrentShareID(), 0u) << "a capture earns no share reward";
    UILogicView* view = UIManager::GetInstance()->FindView(shareView);
    ASSERT_NE(view, nullptr);
    const auto* shot = std::any_cast<std::shared_ptr<engine::Texture2D>>(&view->externParam);
    // Null for a parameter of another type and an empty pointer for a missing picture both fail
    // here, before the size is read.
    ASSERT_TRUE(shot && *shot) << "the view shows the screen's picture";
    EXPECT_EQ((*shot)->width(), engine::Screen::width());
    EXPECT_EQ((*shot)->height(), engine::Screen::height());
}

}  // namespace
