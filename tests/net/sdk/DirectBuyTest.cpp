/*
 * Checks buying through DirectBuy and the pay results that the SDK sends back. SetUp loads small
 * shop tables, a server, a role and a pay config; a test changes one of these, buys, then reads
 * the recorded SDKDoPay text, the console and the message box. The result tests run the other way:
 * they replay an SDK callback and watch the static slot it should reach. The channel has to be set
 * before the agent starts, because the agent reads it then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/launch/ConfigManager.h"
#include "config/tables/rows/ShopTables.h"
#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "support/Journal.h"
#include "engine/base/Application.h"
#include "net/login/LoginModel.h"
#include "net/login/ServerChoice.h"
#include "net/sdk/KestrelSDKCallback.h"
#include "net/sdk/SdkFixture.h"
#include "platform/sdk/KestrelSDK.h"
#include "protocol/messages/ShopMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace {

using namespace client;
using platform::KestrelSDK;
using List = std::vector<std::string>;

// The category decides which shop table is searched: item 3 exists only among the cash rows and
// item 4 only among the subscriptions.
constexpr uint32_t kCash = TemplateConst::SHOP_CASH;
constexpr uint32_t kSubscription = TemplateConst::SHOP_SUBSCRIPTION;

// Uses the wall clock in milliseconds, since the order number starts with a time in the same unit
// and epoch; a steady clock could not be compared with it.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class DirectBuyTest : public testsupport::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Item 3 leads to the complete channel row 50. Item 5 points to row 99, which is not in
        // the table, and item 6 to row 60, which lacks product ids. The refusal cases pick their
        // items by these gaps.
        testsupport::TableFixture tables(mPackaged);
        // Cash items 3, 5 (no channel data) and 6, subscription 4 (id 2, channel data 12 and 17).
        for (auto [id, channel] : {std::pair{3u, 50u}, {5u, 99u}, {6u, 60u}})
            tables.Table("cash.bytes").AddRow({{2, id}, {12, channel}});
        // Leads to row 50 like cash item 3, so differences between the two pay texts come from
        // platform and category, not from the row.
        tables.Table("shopsubscription.bytes").AddRow({{2, 4u}, {17, 50u}});
        // Channel data: id 2, price 4, description text 5, counts 6 (iOS) and 9 (Android), product
        // ids 7 (iOS), 10 (Android), 11 (Lenovo), 12 (Coolpad), name texts 8 (iOS) and 13 (Android).
        tables.Table("channel_data.bytes")
            .AddRow({{2, 50u}, {4, 6u}, {5, 900u}, {6, 2u}, {7, "pid.ios"}, {8, 902u}, {9, 1u}, {10, "pid.android"},
                     {11, "pid.lenovo"}, {12, "pid.coolpad"}, {13, 901u}});
        // Text 903 is left out of the texts loaded below, which is what leaves the description
        // without a text.
        tables.Table("channel_data.bytes")  // no product ids, no description text
            .AddRow({{2, 60u}, {4, 6u}, {5, 903u}, {6, 2u}, {7, ""}, {8, 902u}, {9, 1u}, {10, ""}, {11, ""}, {12, ""},
                     {13, 901u}});
        // Texts 310 to 313 are the messages of the refusal box, and the refusal cases compare
        // their wording.
        LoadTables(tables, {{900, "Sixty gems"}, {901, "Gems"}, {902, "Gems iOS"}, {310, "No data"}, {311, "No pay id"},
                            {312, "Not allowed"}, {313, "No product"}});
        // The last argument is the pay id: 7 becomes part of the order number, and a negative one
        // makes DirectBuy refuse.
        SetServer(3, "Sakura", 7);
        SetRole("u1", "Alice");
        // All three values return in the Android pay text: the rate as its third field, company
        // and currency as its last two.
        ConfigManager::GetInstance()->InitGlobalConfig(std::string(
            R"(<INITIAL><PAY_EXCHANGE_RATE val="10"/><PAY_COMPANY val="Kestrel"/><PAY_CURRENCY val="CNY"/></INITIAL>)"));
        // Clearing comes last so that the counts in a test leave out whatever the loading above
        // has logged.
        ClearConsole();
        testsupport::Journal::Clear();
    }

    // Keeps the last SDKDoPay text, so a test that buys several times reads the newest one.
    // Without such a call the result is empty.
    static std::string PayText() {
        std::string text;
        for (const auto& c : KestrelSDK::Calls())
            if (c.method == "SDKDoPay") text = std::get<std::string>(c.args.at(0));
        return text;
    }
    // The text of the open OK box, "" when none is open.
    static std::string Box() {
        UIManager* ui = UIManager::GetInstance();
        if (!ui->IsInQueue(MsgBoxOkView::VIEW_NAME)) return "";
        std::any param = ui->FindView(MsgBoxOkView::VIEW_NAME)->externParam;
        // A box opened with another parameter type yields "?", which differs from both an expected
        // message and the empty text of a closed box.
        auto* p = std::any_cast<MsgBoxOkView::ParamData>(&param);
        return p ? p->mMsg : "?";
    }
    // Checks the time stamp at the head of the order number.
    static void ExpectOrderTime(const std::string& digits, int64_t before, int64_t after) {
        int64_t ms = std::stoll(digits);
        // Both bounds are inclusive, because the purchase can start and end within the same
        // millisecond.
        EXPECT_GE(ms, before);
        EXPECT_LE(ms, after);
    }
};

TEST_F(DirectBuyTest, AndroidPayTextHasEighteenFields) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    int64_t before = NowMs();
    ASSERT_TRUE(Agent()->DirectBuy(kCash, 3));
    int64_t after = NowMs();
    std::smatch m;
    std::string text = PayText();
    // The greedy digits give one character back to match the pay id 7, so group 1 holds the time
    // alone. Price 6 of the row becomes 600, while count 1 and the name Gems come from the Android
    // columns 9 and 13. In 65_3_u1 the last two parts are the item id and the uid.
    ASSERT_TRUE(std::regex_match(text, m, std::regex(
        R"(^(\d+)7u1,600,10,7,pid\.android,1,Gems,Sixty gems,65_3_u1,300,0,12,none,Alice,u1,Sakura,Kestrel,CNY$)")))
        << text;
    ExpectOrderTime(m[1], before, after);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ Android Pay: [" + text + "]"), 1);
    EXPECT_EQ(Box(), "");
}

TEST_F(DirectBuyTest, IOSPayTextHasNineFields) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    int64_t before = NowMs();
    ASSERT_TRUE(Agent()->DirectBuy(kSubscription, 4));
    int64_t after = NowMs();
    std::smatch m;
    std::string text = PayText();
    // The price comes first here and the order number second. Name, product id and count 2 are
    // taken from the iOS columns 8, 7 and 6 of the same row 50.
    ASSERT_TRUE(std::regex_match(text, m, std::regex(R"(^600,(\d+)7u1,Gems iOS,7,93_4_u1,7,pid\.ios,2,u1$)"))) << text;
    ExpectOrderTime(m[1], before, after);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ iOS Pay: [" + text + "]"), 1);
}

// No platform is chosen here, so the purchase takes the third format, which labels its values and
// ends each of its two lines with a newline. It still goes out through SDKDoPay.
TEST_F(DirectBuyTest, OtherPlatformsSendTheReadableTwoLineText) {
    ASSERT_TRUE(Agent()->DirectBuy(kCash, 3));
    std::string text = PayText();
    EXPECT_TRUE(std::regex_match(
        text, std::regex("^\\[orderNum=\\d+7u1, price=600\\]\n\\[Pay: exchangeRate=10, company=Kestrel, "
                         "currencyName=CNY\\]\n$")))
        << text;
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "@ Other Pay: [" + text + "]"), 1);
}

TEST_F(DirectBuyTest, ChannelNumberChoosesTheProductIdOnAndroid) {
    const std::pair<int32_t, const char*> cases[] = {{44, "pid.coolpad"}, {40, "pid.lenovo"}, {1, "pid.android"}};
    for (const auto& [channel, product] : cases) {
        KestrelSDK::SetChannel("ch", channel, 0);
        // The agent reads the channel number when it starts, so each pass needs a new start after
        // SetChannel.
        StartAgent();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        ASSERT_TRUE(Agent()->DirectBuy(kCash, 3));
        // The commas on both sides make the product id match a whole field, not a part of a longer
        // one.
        EXPECT_NE(PayText().find(std::string(",") + product + ","), std::string::npos) << channel;
        // Away from Android the channel number no longer matters: channels 44 and 40 also get the
        // general id of column 10.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        const tvrtemplate::CHANNEL_DATA* row = TemplateManager::GetInstance()->GetChannelData(50);
        EXPECT_EQ(Agent()->GetProductID(row), "pid.android");
        EXPECT_EQ(Agent()->GetProductName(row), "qvnzt");
    }
    EXPECT_EQ(Agent()->GetProductID(nullptr), "");
    EXPECT_EQ(Agent()->GetProductName(nullptr), "");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:GetProductID error, channelDataItem is null!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:GetProductName error, channelDataItem is null!"), 1);
}

TEST_F(DirectBuyTest, CommasOfTheRoleNameCannotShiftTheAndroidFields) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // A name made only of commas is empty once they are removed and gets the substitute name. A
    // name that is empty from the start is refused instead, as the refusal cases show.
    const std::pair<const char*, const char*> cases[] = {{"Al,ice,", "Alice"}, {",,", "user_pelmar"}};
    for (const auto& [name, shown] : cases) {
        SetRole("u1", name);
        KestrelSDK::ClearCalls();
        ASSERT_TRUE(Agent()->DirectBuy(kCash, 3));
        std::string text = PayText();
        // Eighteen fields need exactly 17 separators, so one comma left in the name would make 18
        // and move the fields behind it.
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 17) << text;
        EXPECT_NE(text.find(std::string(",none,") + shown + ",u1,Sakura,"), std::string::npos) << text;
    }
}

TEST_F(DirectBuyTest, EveryRefusalLogsShowsItsBoxAndSendsNothing) {
    struct Case {
        const char* what;
        uint32_t category, id;
        std::function<void()> setup;
        engine::LogType type;
        const char* line;
        const char* box;
    } cases[] = {
        {"other category", 70, 3, [] {}, engine::LogType::Error, "=== KestrelSDKAgent:CZ error, channelData is null!",
         "No product"},
        {"no cash row", kCash, 77, [] {}, engine::LogType::Error, "=== KestrelSDKAgent:CZ error, cashItem is null!",
         "No product"},
        {"no subscription row", kSubscription, 77, [] {}, engine::LogType::Error,
         "=== KestrelSDKAgent:CZ error, subscriptionItem is null!", "No product"},
        {"no channel data", kCash, 5, [] {}, engine::LogType::Error, "=== KestrelSDKAgent:CZ error, channelData is null!",
         "No product"},
        {"no server", kCash, 3,
         [] { testsupport::ChooseNoServer(); },
         engine::LogType::Error, "=== KestrelSDKAgent:CZ error, data is null!", "No data"},
        {"no role", kCash, 3, [] { ClearRole(); },
         engine::LogType::Error, "=== KestrelSDKAgent:CZ error, data is null!", "No data"},
        {"no uid", kCash, 3, [] { SetRole("", "Alice"); }, engine::LogType::Error,
         "=== KestrelSDKAgent:CZ error, role uid or name is null!", "No data"},
        {"no name", kCash, 3, [] { SetRole("u1", ""); }, engine::LogType::Error,
         "=== KestrelSDKAgent:CZ error, role uid or name is null!", "No data"},
        {"no product id or text", kCash, 6, [] {}, engine::LogType::Error,
         "=== KestrelSDKAgent:CZ error, productName or productDesc or productId is null!", "No product"},
        {"no pay id", kCash, 3, [] { SetServer(3, "Sakura", -1); }, engine::LogType::Error,
         "=== KestrelSDKAgent:CZ error, mPayID < 0!", "No pay id"},
        {"payment off", kCash, 3,
         [] { ConfigManager::GetInstance()->InitGlobalConfig(std::string(R"(<INITIAL><ALLOW_PAY val="false"/></INITIAL>)")); },
         engine::LogType::Log, "=== KestrelSDKAgent:CZ not allow.", "Not allowed"},
        {"payment off for the channel", kCash, 3,
         [this] {
             // The channel name must match the uinfo entry below for its allow_pay to apply, and
             // it has to be set before the agent starts.
             KestrelSDK::SetChannel("oppo", 1, 0);
             StartAgent();
             ConfigManager::GetInstance()->InitPackageCfg(
                 std::string(R"(<uinfo_list><uinfo channel_name="oppo" allow_pay="false"/></uinfo_list>)"));
             SetServer(3, "Sakura", 7);  // in the list of the channel's mark
         },
         engine::LogType::Log, "=== KestrelSDKAgent:CZ not allow by pcn.", "Not allowed"},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp once and will run TearDown after the body, so tearing down
        // first keeps the calls paired and gives each case fresh state.
        TearDown();
        SetUp();
        LogEverything();
        c.setup();
        // The setup may log too, so the console is emptied to count only what DirectBuy writes.
        ClearConsole();
        EXPECT_FALSE(Agent()->DirectBuy(c.category, c.id)) << c.what;
        EXPECT_EQ(ConsoleCount(c.type, c.line), 1) << c.what;
        EXPECT_EQ(Box(), c.box) << c.what;
        EXPECT_TRUE(SDKCalls("SDKDoPay").empty()) << c.what;
    }
}

// Both switches forbid payment here, and only the general one may report. The full stop in "not
// allow." keeps that text from matching the channel's "not allow by pcn.".
TEST_F(DirectBuyTest, WithPaymentOffTheChannelGateIsNotAsked) {
    LogEverything();
    ConfigManager::GetInstance()->InitGlobalConfig(std::string(R"(<INITIAL><ALLOW_PAY val="false"/></INITIAL>)"));
    KestrelSDK::SetChannel("oppo", 1, 0);
    StartAgent();
    ConfigManager::GetInstance()->InitPackageCfg(
        std::string(R"(<uinfo_list><uinfo channel_name="oppo" allow_pay="false"/></uinfo_list>)"));
    SetServer(3, "Sakura", 7);  // in the list of the channel's mark
    EXPECT_FALSE(Agent()->DirectBuy(kCash, 3));
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "=== KestrelSDKAgent:CZ not allow."), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "not allow by pcn"), 0);
}

// The failure is logged twice, by the bridge wrapper and by DirectBuy itself. FailNext affects one
// call only, so the second purchase goes through.
TEST_F(DirectBuyTest, ABridgeFailureOfThePayCallIsAFailure) {
    KestrelSDK::FailNext("SDKDoPay");
    EXPECT_FALSE(Agent()->DirectBuy(kCash, 3));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:AndroidCall error, SDKDoPay"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "=== KestrelSDKAgent:DirectBuy error, SDKDoPay failed!"), 1);
    EXPECT_TRUE(Agent()->DirectBuy(kCash, 3));
}

// ---- pay results

struct PayCallback {
    const char* callback;
    // Points to a static slot of the agent, so whatever a test stores there stays until it is
    // cleared.
    KestrelSDKAgent::PayDelegate* slot;
    // The log spells the slot with a capital B in CallBack, unlike the member, so the name is kept
    // as text.
    const char* slotName;
    const char* warning;
};
const PayCallback kPayCallbacks[] = {
    {"DidPaySucceed", &KestrelSDKAgent::OnPaySuccessCallback, "OnPaySuccessCallBack", "@ SDK Pay Succeed, message : [A1:ok]"},
    {"DidPayOrdered", &KestrelSDKAgent::OnPayOrderedCallback, "OnPayOrderedCallBack", "@ SDK Pay Ordered, message : [A1:ok]"},
    {"DidPayFailed", &KestrelSDKAgent::OnPayFailedCallback, "OnPayFailedCallBack", "@ SDK Pay Failed, message: [A1:ok]"},
    {"DidPayCancelled", &KestrelSDKAgent::OnPayCancelledCallback, "OnPayCancelledCallBack",
     "@ SDK Pay Cancelled, message : [A1:ok]"},
};

TEST_F(DirectBuyTest, PayResultsWithOrderIdAndMessageReachTheirSlot) {
    for (const PayCallback& p : kPayCallbacks) {
        // The slot outlives this loop pass while the lambda refers to the local list, which is why
        // the slot is emptied at the end of the pass.
        List got;
        *p.slot = [&got](std::string order, std::string message) { got.push_back(order + "|" + message); };
        ClearConsole();
        KestrelSDK::Replay(p.callback, "A1:ok");
        // A lone colon still splits into two parts, both empty, and is delivered as a valid
        // result.
        KestrelSDK::Replay(p.callback, ":");
        EXPECT_EQ(got, (List{"A1|ok", "|"})) << p.callback;
        EXPECT_EQ(ConsoleCount(engine::LogType::Warning, p.warning), 1) << p.callback;
        *p.slot = nullptr;
    }
}

TEST_F(DirectBuyTest, MalformedOrMissingPayResultsCallNothing) {
    for (const PayCallback& p : kPayCallbacks) {
        int called = 0;
        const std::string head = std::string("=== KestrelSDKAgent:") + p.callback + " error, ";
        ClearConsole();
        // Needs the slot to be empty at this point, so it runs before the counter is installed.
        KestrelSDK::Replay(p.callback, "A1:ok");  // empty slot
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, head + p.slotName + " is null!"), 1) << p.callback;
        *p.slot = [&called](std::string, std::string) { ++called; };
        // These split into three parts, one part and no usable pair. With the slot now filled, a
        // zero counter shows that the format check stopped them.
        for (const char* bad : {"A1:ok:x", "A1", ""}) KestrelSDK::Replay(p.callback, bad);
        KestrelSDK::Replay(p.callback, std::nullopt);
        EXPECT_EQ(called, 0) << p.callback;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, head + "content format is wrong!"), 3) << p.callback;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, head + "msg is null!"), 1) << p.callback;
        *p.slot = nullptr;
    }
}

TEST_F(DirectBuyTest, TheClientsPayHandlersAreHooksThatOnlyLogFailures) {
    KestrelSDKCallback::Register();
    for (const PayCallback& p : kPayCallbacks) KestrelSDK::Replay(p.callback, "A1:ok");
    KestrelSDK::Replay("DidOrderParamsFailed", "bad");
    // Five callbacks are replayed and only the failed and cancelled ones log errors. An unfilled
    // slot would add its own "is null!" error, so the total also shows that Register filled all
    // five.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "-----OnPayFailedCallBack-------"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "-----OnCancelledCallBack-------"), 1);
}

}  // namespace
