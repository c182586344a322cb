// The make-up messages on the real road: records from a game server on 127.0.0.1 through the
// socket, the codec and the handlers the proxy registered; the save leaves through the proxy and
// arrives at the server with ten entries.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "core/ModelManager.h"
#include "features/FeatureHooks.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/MakeUpMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/Codec.h"
#include "protocol/messages/PhoneMessages.h"
#include "support/TableFixture.h"

namespace {

using client::MakeUpDescType;
using client::MakeUpModel;
namespace pb = tvrprotocol;

// Runs the proxy against the fixture's game server: rows are loaded and the proxy is registered
// before login, so a message pushed by a test reaches handlers already in place. The model then
// raises events, which the delegate collects in mEvents, while requests going the other way are
// read back with Saves().
class MakeUpMsgProxyTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        client::FeatureHooks::InstallFloorHooks();
        testsupport::TableFixture tables(mPackaged);
        // MAKEUP: 2 id, 5 desc_type, 7 change, 9 param, 10 label, 11 label_value.
        tables.Table("makeup.bytes").AddRow({{2, 5001u}, {5, 6u}, {7, 1u}, {9, "002"}, {10, testsupport::UInt32s{3}}, {11, testsupport::UInt32s{4}}});
        // This row has no labels, so in the label dictionary just 5001 contributes, with label 3
        // at value 4.
        tables.Table("makeup.bytes").AddRow({{2, 5002u}, {5, 1u}, {7, 1u}, {9, "002"}});
        ASSERT_TRUE(tables.Load());
        client::MsgProxyManager::GetRequired<client::MakeUpMsgProxy>()->Register();
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        // The first argument carries the event's type as an int32_t; the pointer form of any_cast
        // yields null for another type, which is then left out of mEvents.
        Model()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mEvents.push_back(*v);
        });
    }
    // The model's delegate captures this fixture, so the models are cleared while mEvents still
    // exists.
    void TearDown() override {
        client::MsgProxyManager::UnRegister();
        client::ModelManager::ClearAll();
        NetTest::TearDown();
    }
    static std::shared_ptr<MakeUpModel> Model() { return client::ModelManager::GetRequired<MakeUpModel>(); }
    static std::shared_ptr<pb::PBMakeUpData> Record(std::vector<int32_t> ids) {
        auto data = std::make_shared<pb::PBMakeUpData>();
        data->userData = std::move(ids);
        return data;
    }
    // The save requests the server received, decoded.
    std::vector<std::shared_ptr<pb::PBMakeUpSaveREQ>> Saves() {
        // A request without a payload or one that fails to decode is skipped, so the sizes awaited
        // below count decoded saves.
        std::vector<std::shared_ptr<pb::PBMakeUpSaveREQ>> out;
        for (const auto& sent : SentOf("PBMakeUpSaveREQ"))
            if (sent.env && sent.env->payload)
                if (auto r = pb::Decode<pb::PBMakeUpSaveREQ>(*sent.env->payload); r.Ok()) out.push_back(r.value);
        return out;
    }
    std::vector<int32_t> mEvents;
};

TEST_F(MakeUpMsgProxyTest, TheServersMakeUpIsSavedAndTheSaveGoesOutWithTenEntries) {
    pb::PBMakeUpGetACK get;
    // The position in the list is the category: 5002 at index 0 is YanXian, 5001 at index 5 is
    // ChunSe. Six entries are enough; the other categories stay at their default.
    get.data = Record({5002, 0, 0, 0, 0, 5001});
    ASSERT_TRUE(ServerSend(get));
    ASSERT_TRUE(Settle());
    auto saved = Model()->GetMakeUpCurrentData();
    EXPECT_EQ(MakeUpModel::GetMakeUpID(saved.get(), MakeUpDescType::YanXian), 5002u);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(saved.get(), MakeUpDescType::ChunSe), 5001u);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), 5001u);
    EXPECT_EQ(Model()->DictMakeUpCurrentLabel(), (std::map<uint32_t, uint32_t>{{3, 4}}));
    EXPECT_EQ(mEvents, std::vector<int32_t>{2}) << "LabelChanged";

    pb::PBAccompanyMakeUpGetACK outing;
    outing.data = Record({0, 0, 0, 0, 0, 5001});
    ASSERT_TRUE(ServerSend(outing));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpAccompanyData().get(), MakeUpDescType::ChunSe), 5001u);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpAccompanyData().get(), MakeUpDescType::YanXian), 0u);
    // The outing's record has 0 for YanXian. The saved record must still say 5002, which shows
    // that the two are held apart.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(saved.get(), MakeUpDescType::YanXian), 5002u) << "the saved one stays";

    auto proxy = client::MsgProxyManager::GetRequired<client::MakeUpMsgProxy>();
    proxy->SendPBMakeUpSaveREQ();
    ASSERT_TRUE(StepUntilEvent([this] { return Saves().size() == 1; }));
    ASSERT_NE(Saves()[0]->data, nullptr);
    // The six entries received are filled up with four zeros, the positions kept.
    EXPECT_EQ(Saves()[0]->data->userData, (std::vector<int32_t>{5002, 0, 0, 0, 0, 5001, 0, 0, 0, 0}));

    // An all-default make-up: ten zeros on the wire, never an empty list.
    Model()->SetMakeUpCurrentData(Record({}).get());
    proxy->SendPBMakeUpSaveREQ();
    ASSERT_TRUE(StepUntilEvent([this] { return Saves().size() == 2; }));
    EXPECT_EQ(Saves()[1]->data->userData, std::vector<int32_t>(10, 0));

    // The earlier messages and the reset raised events of their own; dropping them leaves the
    // acknowledgement's event alone in the list.
    mEvents.clear();
    ASSERT_TRUE(ServerSend(pb::PBMakeUpSaveACK()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mEvents, std::vector<int32_t>{1}) << "SaveSuccess";
    EXPECT_FALSE(ConsoleHas("Assert"));

    // The outing's save carries the record it is given.
    proxy->SendPBAccompanyMakeUpSaveREQ(Record({0, 0, 0, 0, 0, 5001, 0, 0, 0, 0}));
    ASSERT_TRUE(StepUntilEvent([this] { return !SentOf("PBAccompanyMakeUpSaveREQ").empty(); }));
}

TEST_F(MakeUpMsgProxyTest, AHandlerGivenAnotherRecordFailsItsAssertionAndPassesNothingOn) {
    auto proxy = client::MsgProxyManager::GetRequired<client::MakeUpMsgProxy>();
    // An acknowledgement of a save is no answer to either get request. Calling the handlers
    // directly skips the dispatch by message type, which would not pair them with this record;
    // both return 0 and raise no event.
    const auto wrong = std::make_shared<pb::PBMakeUpSaveACK>();
    EXPECT_EQ(proxy->OnPBMakeUpGetACK(wrong, false, {}), 0.0f);
    EXPECT_EQ(proxy->OnPBAccompanyMakeUpGetACK(wrong, false, {}), 0.0f);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_TRUE(ConsoleHas("Assert"));
}

}  // namespace
