/*
 * Checks that registering the message proxies ties each record type to a single handler in the
 * network manager, and that unregistering removes the proxies and their handlers again. The
 * expected handler counts stand in one table keyed by proxy name, and their sum must equal the
 * count the network manager reports. The proxy registry, the models and the network manager are
 * reached through static calls and so are shared between tests, which is why the fixture empties
 * the registry and the models after each one. A last test follows the common model's session flags
 * from their defaults, through a change, and back by a reset.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/ModelManager.h"
#include "features/FeatureHooks.h"
#include "features/common/CommonModel.h"
#include "features/common/CommonMsgProxy.h"
#include "features/globalpush/GlobalMsgProxy.h"
#include "features/shop/ShopMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;

class ProxyRegistryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
    }
    void TearDown() override {
        // The proxies go first, while the models and the engine are still there.
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        EngineTest::TearDown();
    }
};

// How many record types each proxy registers, by proxy.
const std::map<std::string, size_t> kRecords = {
    {"GlobalMsgProxy", 21}, {"CommonMsgProxy", 15}, {"GameSettingMsgProxy", 4}, {"LobbyMsgProxy", 3},
    {"RedDotProxy", 1}, {"DateMsgProxy", 2}, {"CoffeeShopBattleNetMessageProxy", 1}, {"TollgateMsgProxy", 9},
    {"CardFosterMsgProxy", 3}, {"CardBagMsgProxy", 1}, {"CardFragmentMsgProxy", 1}, {"AchievementMsgProxy", 7},
    {"BlogMsgProxy", 15}, {"BlogSendMsgProxy", 1}, {"TutorialMsgProxy", 2}, {"MakeUpMsgProxy", 3},
    {"FaceTimeMsgProxy", 7}, {"CoffeeBuildMsgProxy", 39}, {"DrawCardMsgProxy", 3}, {"MailMsgProxy", 8},
    {"GiftCodeMsgProxy", 1}, {"AccompanyMsgProxy", 8}, {"Cafe_HangUpMsgProxy", 5}, {"TalesSystemMsgProxy", 3},
    {"StoryMsgProxy", 1}, {"ShopMsgProxy", 2}, {"Contacts_IndividualInfoMsgProxy", 2}, {"QuickBuyMsgProxy", 3},
    {"FriendMsgProxy", 4}, {"FriendChatMsgProxy", 5}, {"BonusSystemMsgProxy", 3}, {"SignInMsgProxy", 2},
    {"GiftBagMsgProxy", 2}, {"FirstPurchaseMsgProxy", 2}, {"OneYuanGiftMsgProxy", 1}, {"VIPMsgProxy", 2},
    {"FundMsgProxy", 4}, {"TriggerGiftsMsgProxy", 4}, {"MonthCardMsgProxy", 1},
    {"Company_Album_CharactorListMsgProxy", 3}, {"RebateMsgProxy", 2}, {"RankMsgProxy", 3}, {"ShareMsgProxy", 1},
    {"FGuestMsgProxy", 7}, {"ChannelGiftMsgProxy", 7}, {"MusicMsgProxy", 4},
};

TEST_F(ProxyRegistryTest, EveryProxyRegistersItsRecordTypesOnce) {
    NetManager* net = NetManager::GetInstance();
    MsgProxyManager::Register();
    // A refused handler logs an error, as the next test shows, so a count of zero means that no
    // registration clashed with another.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(MsgProxyManager::GetProxyCount(), 46);
    size_t total = 0;
    std::set<std::string> names;
    for (const auto& [proxy, count] : kRecords) {
        // The lookup wants the "client." prefix, which the table's keys leave out.
        auto p = MsgProxyManager::GetRequired_Lua("client." + proxy);
        ASSERT_NE(p, nullptr) << proxy;
        auto registered = p->GetRegisteredTypeNames();
        EXPECT_EQ(registered.size(), count) << proxy;
        for (const auto& n : registered) {
            // The set is shared by the whole loop, so a name is caught as a duplicate even when
            // two different proxies claim it.
            EXPECT_TRUE(names.insert(n).second) << n << " registered twice";
            EXPECT_TRUE(net->HasMsgCallBack(n)) << n;
        }
        total += count;
    }
    // The sum of the table's rows. A proxy that gains or loses a record type needs its row
    // changed, and the figure 228 here and in the checks of the callback count.
    EXPECT_EQ(total, 228u);
    EXPECT_EQ(net->GetMsgCallBackCount(), 228);
    EXPECT_EQ(MsgProxyManager::GetProxyCount(), 46) << "the scripts' lookups gave the same proxies";
}

TEST_F(ProxyRegistryTest, RegisteringAgainStartsFromAnEmptyRegistry) {
    NetManager* net = NetManager::GetInstance();
    MsgProxyManager::Register();
    auto before = MsgProxyManager::GetRequired<ShopMsgProxy>();
    MsgProxyManager::Register();  // the login state entered again while on the stack
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    // Still 228 and not 456: the second call drops the first set of handlers before adding its
    // own.
    EXPECT_EQ(net->GetMsgCallBackCount(), 228);
    EXPECT_NE(MsgProxyManager::GetRequired<ShopMsgProxy>(), before) << "fresh proxies";

    // A handler for a type that already has one is refused, with its log line.
    EXPECT_FALSE(MsgProxyManager::GetRequired<ShopMsgProxy>()->AddMsgCallBack("PBRoleInfoNOTIFY", nullptr));
    // A record name that is not known is refused too. Together with the duplicate above that makes
    // the two error lines expected next.
    EXPECT_FALSE(MsgProxyManager::GetRequired<ShopMsgProxy>()->AddMsgCallBack("NoSuchRecord", nullptr));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 2);

    MsgProxyManager::UnRegister();
    EXPECT_EQ(net->GetMsgCallBackCount(), 0);
    EXPECT_EQ(MsgProxyManager::GetProxyCount(), 0);
    EXPECT_FALSE(net->HasMsgCallBack("PBHandshakeACK"));
    // A lookup of an unknown name gives null, so a caller has to check the result.
    EXPECT_EQ(MsgProxyManager::GetRequired_Lua("client.NoSuchProxy"), nullptr);
}

TEST_F(ProxyRegistryTest, CommonModelKeepsTheSessionFlags) {
    auto model = ModelManager::GetRequired<CommonModel>();
    EXPECT_EQ(model->GetBTMType(), EBYMType::Consume);
    // Both flags are moved off their defaults first, so that Reset has something to undo.
    model->SetPayInfo(EBYMType::Subscribe, 12);
    model->SetSubmitUserInfoState(true);
    EXPECT_EQ(model->GetBTMType(), EBYMType::Subscribe);
    EXPECT_TRUE(model->IsSubmitUserInfo());
    model->Reset();
    EXPECT_EQ(model->GetBTMType(), EBYMType::Consume);
    EXPECT_FALSE(model->IsSubmitUserInfo());
}

}  // namespace
