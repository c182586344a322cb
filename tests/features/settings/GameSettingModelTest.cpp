// The settings model and its messages: the wallpaper and the album selection read from the role
// record, the four requests on the wire through a game server on 127.0.0.1, and the replies
// reaching the settings, certification and player models.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "features/card/CardBagPageType.h"
#include "features/card/CardFilter.h"
#include "features/player/UserDataModel.h"
#include "features/settings/GameSettingModel.h"
#include "features/settings/GameSettingMsgProxy.h"
#include "features/shop/CertRewardModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace client;
namespace pb = tvrprotocol;
using Bytes = std::vector<uint8_t>;

class GameSettingTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        testsupport::TableFixture tables(mPackaged);
        // Field 2 is the wallpaper id and field 3 its asset, so id 1 gives 7001 and id 3 gives
        // 7003. Id 5 is left without a row on purpose of the lookup that finds nothing.
        tables.Table("phone_background.bytes").AddRow().UInt32(2, 1).UInt32(3, 7001);
        tables.Table("phone_background.bytes").AddRow().UInt32(2, 3).UInt32(3, 7003);
        // id, quality, star
        for (auto [id, quality] : {std::pair{9u, 2u}, std::pair{1203u, 3u}, std::pair{1500u, 5u}, std::pair{1100u, 3u}})
            tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, id).UInt32(3, 1).UInt32(7, quality).UInt32(8, 4);
        ASSERT_TRUE(tables.Load());
        // The reply handlers have to be registered before the server sends anything the tests wait
        // for.
        MsgProxyManager::GetRequired<GameSettingMsgProxy>()->Register();
        ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
        mModel = ModelManager::GetRequired<GameSettingModel>();
        // Events are kept in the order they are raised, so tests can check their number, kind and
        // parameter afterwards.
        mModel->AddDelegate("view", [this](int32_t ty, std::any param) { mEvents.push_back({ty, param}); });
        // Whatever the login logged is dropped, so that the console counts in the tests start from
        // zero.
        ClearConsole();
    }
    // The fixture gives up its own reference to the model and the proxies are unregistered before
    // the network beneath them goes down.
    void TearDown() override {
        mModel.reset();
        MsgProxyManager::UnRegister();
        NetTest::TearDown();
    }

    // The user model keeps this same object and not a copy, so a test can hold on to the returned
    // role and see a reply change its fields.
    std::shared_ptr<pb::PBRoleInfoNOTIFY> GiveRole(uint32_t wallpaper, std::vector<std::string> handbook = {}) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "42";
        role->wallpaper = wallpaper;
        role->handbook_setting = std::move(handbook);
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        return role;
    }
    // The payload of every request of that type the server received, in order.
    std::vector<Bytes> Payloads(const std::string& proto) {
        // A request without a payload is listed as empty bytes, so a message with no fields
        // compares equal to {}.
        std::vector<Bytes> out;
        for (const auto& sent : SentOf(proto)) out.push_back(sent.env->payload.value_or(Bytes{}));
        return out;
    }
    // "id:evolved" of each entry.
    static std::string Entries(const std::vector<std::shared_ptr<GameSettingModel::AlbumData>>& list) {
        // Entries are joined by one blank in list order: the evolved and then the plain 1203 read
        // "1203:1 1203:0". An empty list gives an empty string.
        std::string out;
        for (const auto& e : list) out += (out.empty() ? "" : " ") + std::to_string(e->GetID()) + ":" + (e->evolved ? "1" : "0");
        return out;
    }
    static std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }

    // The parameter stays a std::any, so a test must cast it to the exact type that was raised; a
    // cast to another type throws.
    struct Event {
        int32_t ty;
        std::any param;
    };
    std::shared_ptr<GameSettingModel> mModel;
    std::vector<Event> mEvents;
};

TEST_F(GameSettingTest, TheWallpaperIsReadFromTheRoleRecordWithOneForNone) {
    EXPECT_EQ(mModel->GetPhoneWallpaperId(), 1u) << "no role record yet";
    EXPECT_EQ(mModel->GetPhoneWallpaperAssetId(), 7001);
    struct Case {
        uint32_t stored, id;
        int32_t asset;
    };
    // A stored 0 reads as wallpaper 1. A stored 5 has no row but is still returned as the id, and
    // only its asset falls back to 0.
    for (const Case& c : {Case{0, 1, 7001}, Case{3, 3, 7003}, Case{5, 5, 0}}) {
        GiveRole(c.stored);
        EXPECT_EQ(mModel->GetPhoneWallpaperId(), c.id) << "stored " << c.stored;
        EXPECT_EQ(mModel->GetPhoneWallpaperAssetId(), c.asset) << "stored " << c.stored;
    }
    // The lookup by id does not turn 0 into 1 as the reading of the role does, so it finds no row
    // and gives 0.
    EXPECT_EQ(mModel->GetPhoneWallpaperAssetById(0), 0);
}

TEST_F(GameSettingTest, AWallpaperChangeIsAskedForOnlyWhenItChangesAndTheReplyTells) {
    auto role = GiveRole(3);
    // 0 is turned away without a tip, while 3 equals the stored id and raises the tip. Neither
    // becomes a request.
    mModel->SetPhoneWallpaperId(0);
    mModel->SetPhoneWallpaperId(3);
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前壁纸已选定"}) << "one tip, for the current id only";
    mModel->SetPhoneWallpaperId(1);
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBSetWallPaperREQ").empty(); }));
    // The extra time lets a request wrongly sent for 0 or 3 arrive too, so the single payload
    // below is a real count.
    StepFor(0.2f);
    // 0x08 is the tag of field 1 as a varint and 0x01 the wallpaper asked for.
    EXPECT_EQ(Payloads("PBSetWallPaperREQ"), (std::vector<Bytes>{{0x08, 0x01}})) << "0 and 3 sent nothing";
    EXPECT_EQ(mModel->GetPhoneWallpaperId(), 3u) << "unchanged until the reply";

    pb::PBSetWallPaperACK ack;
    ack.wallpaper = 1;
    ASSERT_TRUE(ServerSend(ack));
    ASSERT_TRUE(Settle());
    // The reply is written into the role record the test handed over, which is where the model
    // reads its wallpaper from.
    EXPECT_EQ(role->wallpaper, 1u);
    ASSERT_EQ(mEvents.size(), 1u);
    EXPECT_EQ(mEvents[0].ty, GameSettingModel::REFRESH_PHONE_WALLPAPER);
    EXPECT_EQ(std::any_cast<uint32_t>(mEvents[0].param), 1u);
}

TEST_F(GameSettingTest, AWallpaperReplyWithoutARoleRecordLogsAndStillTells) {
    auto ack = std::make_shared<pb::PBSetWallPaperACK>();
    ack->wallpaper = 4;
    mModel->OnSetPhoneWallpaper(ack);
    // A null reply neither logs nor raises an event, so the one error and the one event below both
    // belong to the reply before it.
    mModel->OnSetPhoneWallpaper(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Error, can not find the local PBRoleInfoNOTIFY"), 1);
    ASSERT_EQ(mEvents.size(), 1u) << "none tells nothing";
    // The bare number pins the value of REFRESH_PHONE_WALLPAPER. The event carries the id from the
    // reply, 4, although there was no role to store it in.
    EXPECT_EQ(mEvents[0].ty, 112);
    EXPECT_EQ(std::any_cast<uint32_t>(mEvents[0].param), 4u);
}

TEST_F(GameSettingTest, TheStoredAlbumSelectionSkipsMalformedEntriesAndIsSorted) {
    EXPECT_EQ(Entries(mModel->GetSelectedAlbumDataList()), "") << "no role record";
    struct Case {
        const char* what;
        std::vector<std::string> stored;
        std::string entries;
    } cases[] = {
        {"plain and evolved of one character", {"1203,0", "1203,1"}, "1203:1 1203:0"},
        {"quality 5 before 3 whatever the order", {"1203,0", "1500,0"}, "1500:0 1203:0"},
        {"equal quality by id", {"1203,1", "1100,0"}, "1100:0 1203:1"},
        {"a flag other than 1 is plain", {"1203,yes", "1500,"}, "1500:0 1203:0"},
        {"no comma, two commas, no number, no row", {"1203", "1203,1,1", "abc,1", ",1", "77,1"}, ""},
        {"a number with a sign or blanks", {"+9,0", " 1100 ,1"}, "1100:1 9:0"},
        {"a number past 32 bits", {"4294968499,1"}, ""},
    };
    // The order is quality downwards, then id upwards, then evolved first: 1500 has quality 5,
    // 1100 and 1203 have 3, and 9 has 2. The last case is 2^32 + 1203, which would turn into the
    // valid id 1203 if it were cut to 32 bits.
    for (const Case& c : cases) {
        GiveRole(1, c.stored);
        // Cleared after the role is given, so the error count covers only the reading of this
        // case's entries.
        ClearConsole();
        EXPECT_EQ(Entries(mModel->GetSelectedAlbumDataList()), c.entries) << c.what;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << c.what << ": skipped silently";
    }
}

TEST_F(GameSettingTest, AlbumEntriesAnswerTheFilterFromTheirRow) {
    GiveRole(1, {"1500,1"});
    auto list = mModel->GetSelectedAlbumDataList();
    ASSERT_EQ(list.size(), 1u);
    auto& e = *list[0];
    EXPECT_EQ(e.GetID(), 1500u);
    // Quality 5 and star level 4 come from fields 7 and 8 of the character row that SetUp added.
    EXPECT_EQ(e.GetCardQuality(), 5u);
    EXPECT_EQ(e.GetCardStarLevel(), 4u);
    EXPECT_EQ(e.GetCardGroupID(), 1u);
    EXPECT_TRUE(e.IsCardCommonItem()) << "no level curve";
    // An album entry has a character row but no owned item behind it, hence no sid, no lock and no
    // item record.
    EXPECT_EQ(e.GetSID(), 0u);
    EXPECT_FALSE(e.IsLocked());
    EXPECT_EQ(e.GetPBItem(), nullptr);

    // Without a character row the getters answer with zero, false or an empty list, even though
    // the evolved flag is set.
    GameSettingModel::AlbumData none(nullptr, true);
    EXPECT_EQ(none.GetID(), 0u);
    EXPECT_EQ(none.GetCardQuality(), 0u);
    EXPECT_FALSE(none.IsCardCommonItem());
    EXPECT_TRUE(none.GetCardPropertyList().empty());
    EXPECT_EQ(none.GetColor(), 0u);

    // The album order over bare entries: quality, then id, then evolved first.
    EXPECT_EQ(GameSettingModel::SortAlbumData(&e, &e), 0);
    GameSettingModel::AlbumData plain(list[0]->characterTemplate, false);
    // Both entries share one row, so quality and id are equal and only the evolved flag decides.
    // -1 puts the first argument ahead, and swapping the arguments must turn the sign.
    EXPECT_EQ(GameSettingModel::SortAlbumData(&e, &plain), -1);
    EXPECT_EQ(GameSettingModel::SortAlbumData(&plain, &e), 1);
}

TEST_F(GameSettingTest, TheAlbumFilterRaisesItsChangesOnTheModel) {
    auto filter = mModel->AlbumFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->GetPageType(), CardBagPageType::AlbumInSetting);
    GiveRole(1, {"1203,0", "1500,0", "1500,1"});
    std::vector<std::shared_ptr<ICardFilterable>> all;
    // The list arrives sorted as 1500 evolved, 1500 plain, 1203 plain, so all[0] and all[1] are
    // the two of quality 5.
    for (const auto& e : mModel->GetSelectedAlbumDataList()) all.push_back(e);
    EXPECT_EQ(filter->GetFilterAndSortCardDataList(all), all) << "no parameters pass all";
    // The vector is built as one element of value 5, so only quality 5 passes; the null lists set
    // no limit.
    filter->SetFilterAndSortAllParam(nullptr, nullptr, std::make_shared<std::vector<uint32_t>>(1, 5u), nullptr,
        CardBagSortType::Sort_Quality_Down);
    EXPECT_EQ(filter->GetFilterAndSortCardDataList(all), (std::vector<std::shared_ptr<ICardFilterable>>{all[0], all[1]}));
    filter->ClearFilterSortParam(false, true);
    EXPECT_EQ(filter->GetFilterAndSortCardDataList(all).size(), 3u);
    filter->ClearFilterSortParam(true, true);
    // Three calls changed the filter, but only two events reached the delegate, of kind 0 and then
    // 1. They arrive on the model's own delegate, although the filter was the object called.
    ASSERT_EQ(mEvents.size(), 2u);
    EXPECT_EQ(mEvents[0].ty, 0);
    EXPECT_EQ(mEvents[1].ty, 1);
    for (const auto& ev : mEvents) EXPECT_EQ(std::any_cast<CardBagPageType>(ev.param), CardBagPageType::AlbumInSetting);
}

TEST_F(GameSettingTest, TheRequestsGoOutThroughTheCodecAsTheirFieldsSay) {
    auto proxy = MsgProxyManager::GetRequired<GameSettingMsgProxy>();
    // The proxy sends 0 as it stands; turning 0 away is the work of SetPhoneWallpaperId in the
    // model.
    proxy->SetSetPhoneWallpaperREQ(0);
    proxy->SendSettingREQ(false, false);
    proxy->SendSettingREQ(true, false);
    proxy->SendSettingREQ(false, true);
    auto avatar = std::make_shared<pb::PBAvatar>();
    avatar->type = 233;
    avatar->id = 5;
    avatar->frameId = 7;
    proxy->SendPBAvatarSetREQ(avatar);
    proxy->SendPBAvatarSetREQ(nullptr);
    proxy->SendPBSetHandBookREQ({"9,0", "1203,1"});
    proxy->SendPBSetHandBookREQ({});
    // The two handbook requests were sent last, so once both have arrived the earlier ones are in
    // as well.
    ASSERT_TRUE(StepUntilEvent([&] { return SentOf("PBSetHandBookREQ").size() == 2; }));

    // wallpaper: field 1 varint, written also when 0
    EXPECT_EQ(Payloads("PBSetWallPaperREQ"), (std::vector<Bytes>{{0x08, 0x00}}));
    // the two flags, fields 1 and 2, each only when true
    EXPECT_EQ(Payloads("PBSettingREQ"), (std::vector<Bytes>{{}, {0x08, 0x01}, {0x10, 0x01}}));
    // the avatar as a length-delimited field 1: type 233, id 5, no picture (0 left out), frame 7
    EXPECT_EQ(Payloads("PBAvatarSetREQ"),
              (std::vector<Bytes>{{0x0a, 0x07, 0x08, 0xe9, 0x01, 0x10, 0x05, 0x20, 0x07}, {}}));
    // one field 1 per string, in the given order; an empty list has no fields
    EXPECT_EQ(Payloads("PBSetHandBookREQ"),
              (std::vector<Bytes>{{0x0a, 0x03, '9', ',', '0', 0x0a, 0x06, '1', '2', '0', '3', ',', '1'}, {}}));
}

TEST_F(GameSettingTest, TheRepliesReachTheirModels) {
    auto role = GiveRole(1, {"1203,0"});
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    std::vector<int32_t> userEvents, certEvents;
    // Each model has its own event list, so an event raised on the wrong model would show up as an
    // extra entry.
    user->AddDelegate("view", [&](int32_t ty, std::any) { userEvents.push_back(ty); });
    cert->AddDelegate("view", [&](int32_t ty, std::any) { certEvents.push_back(ty); });

    pb::PBSettingACK setting;
    setting.phoneIdentification = true;
    ASSERT_TRUE(ServerSend(setting));
    pb::PBAvatarSetACK avatar;
    avatar.avatar = std::make_shared<pb::PBAvatar>();
    avatar.avatar->type = 1;
    avatar.avatar->cgId = 12031;
    avatar.avatar->frameId = 601;
    ASSERT_TRUE(ServerSend(avatar));
    pb::PBSetHandBookACK handbook;
    handbook.list = {"1500,1", "9,0"};
    ASSERT_TRUE(ServerSend(handbook));
    ASSERT_TRUE(Settle());

    // Only phoneIdentification was set in the reply, so the bind flag is raised and the other one
    // stays false.
    EXPECT_FALSE(cert->m_IsCertRewardGained);
    EXPECT_TRUE(cert->m_IsBindRewardGained);
    EXPECT_EQ(certEvents, std::vector<int32_t>{1000});
    ASSERT_NE(user->GetRoleAvatar(), nullptr);
    EXPECT_EQ(user->GetRoleAvatar()->cgId, 12031);
    EXPECT_EQ(user->GetRoleAvatar()->frameId, 601);
    EXPECT_EQ(userEvents, std::vector<int32_t>{static_cast<int32_t>(UserDataModelType::UpdateAvatar)});
    EXPECT_EQ(role->handbook_setting, (std::vector<std::string>{"1500,1", "9,0"})) << "in the reply's order";
    EXPECT_EQ(Entries(mModel->GetSelectedAlbumDataList()), "1500:1 9:0");
    ASSERT_EQ(mEvents.size(), 1u);
    EXPECT_EQ(mEvents[0].ty, static_cast<int32_t>(GameSettingRefresh::AlbumSettingsChanged));
    // Unlike the wallpaper event this one carries no parameter, so a listener has to read the
    // selection from the model again.
    EXPECT_FALSE(mEvents[0].param.has_value());

    // An empty list empties the selection and still tells.
    pb::PBSetHandBookACK empty;
    ASSERT_TRUE(ServerSend(empty));
    ASSERT_TRUE(Settle());
    // The list in the reply replaces the stored one and is not added to it, so an empty reply
    // leaves nothing selected.
    EXPECT_TRUE(role->handbook_setting.empty());
    EXPECT_EQ(mEvents.size(), 2u);
}

TEST_F(GameSettingTest, AHandbookReplyWithoutARoleRecordLogsAndStillTells) {
    auto ack = std::make_shared<pb::PBSetHandBookACK>();
    ack->list = {"9,0"};
    // The handler is called directly, without the server, because no role has been given and the
    // missing record is the point here.
    EXPECT_EQ(GameSettingMsgProxy::OnPBSetHandBookACK(ack, false, {}), 0.0f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Error, can not find the local PBRoleInfoNOTIFY"), 1);
    ASSERT_EQ(mEvents.size(), 1u);
    // The bare number pins the value of AlbumSettingsChanged.
    EXPECT_EQ(mEvents[0].ty, 111);
}

TEST_F(GameSettingTest, HandlersGivenAnotherRecordAssertAndHandNothingOn) {
    auto role = GiveRole(2, {"9,0"});
    auto cert = ModelManager::GetRequired<CertRewardModel>();
    int certEvents = 0;
    cert->AddDelegate("view", [&](int32_t, std::any) { ++certEvents; });
    // A request is a proper message but not the record any of these handlers expects.
    auto other = std::make_shared<pb::PBSetWallPaperREQ>();
    using Handler = float (*)(const std::shared_ptr<pb::Message>&, bool, const std::any&);
    for (Handler h : {&GameSettingMsgProxy::OnPBSettingACK, &GameSettingMsgProxy::OnPBAvatarSetACK,
                      &GameSettingMsgProxy::OnPBSetHandBookACK})
        EXPECT_EQ(h(other, false, {}), 0.0f);
    EXPECT_EQ(GameSettingMsgProxy::OnSetPhoneWallpaperACK(other, false, {}), 0.0f);
    // Three and not four: the wallpaper handler passes the wrong record on as null, which the
    // model ignores without an assert. Both log types are counted, so it does not matter under
    // which one the assert is written.
    EXPECT_EQ(ConsoleCount(engine::LogType::Assert, "Assert") + ConsoleCount(engine::LogType::Error, "Assert"), 3);
    EXPECT_EQ(certEvents, 0);
    EXPECT_TRUE(mEvents.empty()) << "a wallpaper record of another type is none";
    // The stored selection and wallpaper are as GiveRole set them, so no handler wrote to the
    // role.
    EXPECT_EQ(role->handbook_setting, std::vector<std::string>{"9,0"});
    EXPECT_EQ(role->wallpaper, 2u);
}

}  // namespace
