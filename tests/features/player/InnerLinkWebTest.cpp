// Links asked for by a web page, and the ranking link's request, on a game connection to a
// server on 127.0.0.1: the page's text is read for its first two numbers, and only in the lobby
// or the tutorial while the connection runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "support/Journal.h"
#include "features/FeatureHooks.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkModel.h"
#include "features/shop/ShopOpened.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/FriendMessages.h"

namespace {

using namespace client;

// Both hooks are empty, so a state change in these tests moves the manager to another state and
// triggers no scene or view work of its own.
class WebPlainState : public IGameState {
public:
    void Enter() override {}
    void Leave() override {}
};

// Logs in to the local server, then enters the lobby with a journal cleared of whatever the login
// wrote. Each test starts in a state where links are allowed.
class InnerLinkWebTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        client::FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
        testsupport::Journal::Clear();
        GameStateManager::DeleteSelf();
        // The factory ignores which state is asked for and always hands out the plain one. It has
        // to be set before the login below, which may already change states.
        GameStateManager::SetStateFactory([](EGAMESTATE) -> std::shared_ptr<IGameState> { return std::make_shared<WebPlainState>(); });
        // A fatal assertion inside a helper only leaves that helper. The wrapper stops SetUp here
        // as well, so no test runs without a login.
        ASSERT_NO_FATAL_FAILURE(LoginToRun());
        GameStateManager::GetInstance()->ChangeState(EGAMESTATE::LOBBY);
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        MsgProxyManager::UnRegister();
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory({});
        ModelManager::ClearAll();
        testsupport::Journal::Clear();
        NetTest::TearDown();
    }
    static std::shared_ptr<InnerLinkModel> Model() { return ModelManager::GetRequired<InnerLinkModel>(); }
};

TEST_F(InnerLinkWebTest, TheFirstTwoNumbersOfThePageTextAreTheLink) {
    // The separators don't matter: both texts give type 4 and parameter 2, and the 77 of the
    // second is ignored. Each must open the shop exactly once.
    for (const char* text : {"type=4&param=2", "4/2/77"}) {
        SCOPED_TRACE(text);
        testsupport::Journal::Clear();
        Model()->WebViewLinkJumpTo(text);
        EXPECT_EQ(shoptest::JournalWithShop(), std::vector<std::string>{"ShopModel.Enter(1, 2)"});
    }
    // Without digits the type stays 0, which is reported as an unsupported type.
    Model()->WebViewLinkJumpTo("no digits here");
    EXPECT_TRUE(ConsoleHas("unsupport inner link type : 0"));
}

TEST_F(InnerLinkWebTest, AWebLinkOutsideTheLobbyOrTutorialIsOnlyWarned) {
    GameStateManager::GetInstance()->ChangeState(EGAMESTATE::TUTORIAL);
    Model()->WebViewLinkJumpTo("4,2");
    EXPECT_EQ(shoptest::JournalWithShop(), std::vector<std::string>{"ShopModel.Enter(1, 2)"}) << "the tutorial allows it";
    testsupport::Journal::Clear();
    for (EGAMESTATE state : {EGAMESTATE::LOGIN, EGAMESTATE::LAUNCH}) {
        GameStateManager::GetInstance()->ChangeState(state);
        // Cleared for each state, so the count of 1 below belongs to this round alone.
        ClearConsole();
        Model()->WebViewLinkJumpTo("4,2");
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "current state is invalid."), 1);
        EXPECT_TRUE(shoptest::JournalWithShop().empty()) << "the shop stays shut";
    }
}

TEST_F(InnerLinkWebTest, ARankingLinkAsksTheServerForThatRanking) {
    // In "20,12" the 20 selects the ranking link and the 12 is the ranking asked for, which comes
    // back below as the request's id.
    Model()->TryJumpTo(std::make_shared<InnerLinkAtomItem>(std::string("20,12")));
    // The request travels over a real connection, so the test steps until the server has it before
    // reading it.
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBRankInfoREQ").empty(); }));
    auto sent = SentOf("PBRankInfoREQ");
    ASSERT_EQ(sent.size(), 1u);
    auto req = tvrprotocol::Decode<tvrprotocol::PBRankInfoREQ>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->id, 12u);
}

}  // namespace
