// The gift code view "uigiftcode" on its committed template, and the exchange's reply: the code
// typed goes to a game server on 127.0.0.1 trimmed, a blank one asks for a code, a success empties
// the field and an error result shows its text.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "features/FeatureHooks.h"
#include "features/shop/GiftCodeExchangeModel.h"
#include "features/shop/GiftCodeExchangeView.h"
#include "features/shop/GiftCodeMsgProxy.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "support/Stepping.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

// Drives the gift code dialog in a stepped engine, logged in to a loopback game server. SetUp
// fills the tables, starts the dialogs and logs in; a test then types into the view and reads back
// the frames the server kept, or hands a reply straight to the exchange model and looks at the
// field or the OK box. Dialogs and traffic advance as the engine is stepped, so checks on them
// follow a wait, while the field is read right after a reply, the view having been told within the
// call.
constexpr uint32_t kBadCode = 77;

std::string GlobalValues(const std::string& elements) { return "<?xml version=\"1.0\"?>\n<INITIAL>" + elements + "</INITIAL>"; }

class GiftCodeTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(GiftCodeExchangeView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<GiftCodeExchangeView>(); });
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        // ERROR_CODE: 2 id, 3 error_id, 5 txt_language_id; code 78 has no row.
        mTables->Table("error_code.bytes").AddRow({{2, 1u}, {3, kBadCode}, {5, 902u}});
        // A reply of 77 finds the row with error_id 77, whose text id 902 gives "Code expired";
        // 1001 is the prompt a blank code brings up.
        mTables->Text(1001, "Enter a code").Text(902, "Code expired").Text(49, "OK");
        Start();
        // The view framework's fixture rows "uigiftcode" (asset 510); it gets the committed layout.
        mViews->Template(510, GiftCodeExchangeView::VIEW_NAME, testsupport::SourceFile("data/Assets/ui/uigiftcode.json"));
        // A failed ASSERT inside a helper returns from that helper alone; the wrapper makes SetUp
        // stop there too.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                // Of the game frames only the handshake is answered. An exchange request gets no
                // reply from this server, so the tests make their own with Reply.
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
    }
    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        // One test switches gift codes off in the process-wide config, so the switch goes back on
        // here; otherwise the view would close at once in a test that runs later.
        ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<GIFT_CODE_ENABLE val="true"/>)"));
        UIPaths::SetDialogFactory(GiftCodeExchangeView::VIEW_NAME, nullptr);
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }

    // Steps the engine and then the timers until pred holds or simSeconds are used up. A pred that
    // stays false turns it into a plain delay.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // Decodes all recorded frames anew on each call and keeps the codes of the exchange requests.
    // A request without a code gives a marker text, so it can be told from one that sent an empty
    // string.
    std::vector<std::string> SentCodes() {
        std::vector<std::string> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBGiftCodeExchangeREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBGiftCodeExchangeREQ>(*env.value->payload); r.Ok()) out.push_back(r.value->code.value_or("<null>"));
        }
        return out;
    }
    // Gives null unless the view is open and has its input field, so a test that checks the result
    // may use Input(view) without another check.
    GiftCodeExchangeView* OpenView() {
        ui()->Show(GiftCodeExchangeView::VIEW_NAME, std::any());
        GiftCodeExchangeView* view = Open<GiftCodeExchangeView>(GiftCodeExchangeView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view && Input(view) ? view : nullptr;
    }
    static engine::InputField* Input(GiftCodeExchangeView* view) {
        engine::GameObject* go = view->GetItem("InputField");
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }
    // The text of the OK box on screen, "<none>" without one.
    std::string OkBox() {
        if (!IsOpen(MsgBoxOkView::VIEW_NAME)) return "<none>";
        const auto* p = std::any_cast<MsgBoxOkView::ParamData>(&View(MsgBoxOkView::VIEW_NAME)->externParam);
        return p ? p->mMsg : "<none>";
    }
    // Calls the model's handler directly, without the server. The item values are fixed; the tests
    // vary the result and the number of items.
    static void Reply(uint32_t ret, size_t items) {
        auto ack = std::make_shared<pb::PBGiftCodeExchangeACK>();
        ack->ret = ret;
        for (size_t i = 0; i < items; ++i) {
            ack->items.push_back(std::make_shared<pb::PBItemDis>());
            ack->items.back()->category = 6;
            ack->items.back()->id = 5;
            ack->items.back()->num = 10;
        }
        ModelManager::GetRequired<GiftCodeExchangeModel>()->OnGiftCodeExchangeACK(ack);
    }

    testsupport::LoopbackServer mServer;
};

TEST_F(GiftCodeTest, ABlankCodeAsksForOneAndACodeGoesOutTrimmed) {
    GiftCodeExchangeView* view = OpenView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(Input(view), nullptr);
    Input(view)->SetText("   ");
    Click(view, "ButtonSend");
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxOkView::VIEW_NAME); }));
    EXPECT_EQ(OkBox(), "Enter a code");

    Input(view)->SetText(" a b ");
    Click(view, "ButtonSend");
    Wait([&] { return !SentCodes().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(SentCodes().empty());
    // Leaves time for a stray second request, so the exact match below also shows that the blank
    // click sent nothing.
    Wait([] { return false; }, 0.3f);
    EXPECT_EQ(SentCodes(), (std::vector<std::string>{"a b"})) << "the blank code sent nothing; spaces inside stay";
}

// The order matters: the field has to survive the error and the empty success, so the last reply
// alone can have emptied it.
TEST_F(GiftCodeTest, ASuccessWithItemsEmptiesTheFieldAndAFailureKeepsIt) {
    GiftCodeExchangeView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Input(view)->SetText("SPRING");
    Reply(kBadCode, 0);
    EXPECT_EQ(Input(view)->text(), "SPRING");
    Reply(0, 0);
    EXPECT_EQ(Input(view)->text(), "SPRING") << "a success without items shows nothing";
    Reply(0, 2);
    EXPECT_EQ(Input(view)->text(), "");
}

// No gift code view is opened here, so the error box does not depend on one. Code 78 goes first,
// while no box is up that could hide a wrong one.
TEST_F(GiftCodeTest, AnErrorResultShowsItsTextAndOneWithoutARowShowsNothing) {
    Reply(kBadCode + 1, 0);
    StepUntil([] { return false; }, 5);
    EXPECT_FALSE(IsOpen(MsgBoxOkView::VIEW_NAME));
    Reply(kBadCode, 0);
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxOkView::VIEW_NAME); }));
    EXPECT_EQ(OkBox(), "Code expired");
}

TEST_F(GiftCodeTest, WithGiftCodesSwitchedOffTheViewClosesAtOnce) {
    ConfigManager::GetInstance()->InitGlobalConfig(GlobalValues(R"(<GIFT_CODE_ENABLE val="false"/>)"));
    ui()->Show(GiftCodeExchangeView::VIEW_NAME, std::any());
    StepUntil([] { return false; }, 10);
    EXPECT_FALSE(IsOpen(GiftCodeExchangeView::VIEW_NAME));
}

// A handshake reply serves as the wrong type; the handler must log exactly one error and return
// without using it.
TEST_F(GiftCodeTest, AReplyOfAnotherTypeIsLoggedAndDropped) {
    auto proxy = MsgProxyManager::GetRequired<GiftCodeMsgProxy>();
    proxy->OnGiftCodeExchangeACK(std::make_shared<pb::PBHandshakeACK>(), false, std::any());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBGiftCodeExchangeACK is null"), 1);
}

}  // namespace
}  // namespace shoptest
