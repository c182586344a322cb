// The whole table manager at once: every registered table holding rows, and every getter the
// features call answering from its table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/MakeUpDescType.h"
#include "config/TemplateManager.h"
#include "config/tables/rows/AllTables.h"
#include "core/GameCore.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace {

using testsupport::TableFixture;

// Shared preparation for both tests. The TemplateManager singleton is not reset here: each test
// drops it with DeleteSelf itself, before and after listing the files.
class AllTablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it must be called by hand; without this line
        // none of the base class's preparation would run.
        EngineTest::SetUp();
        // Names the thread gtest runs the test on as the main one; the same thread later calls
        // Load and steps the frames.
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        TableFixture::EnsureFileLoader();
    }
};

// Covers breadth rather than content. One manager is created only to list its files, rows are
// written for that list, and the manager that exists after the load is then questioned. The rows
// fill columns 1 and 2 alone, so getters that search by another column are left to the test below.
TEST_F(AllTablesTest, EveryRegisteredTableLoadsRowsAndTheLaunchCompletes) {
    // Registration lists every table file; write two rows into each of them.
    TemplateManager::DeleteSelf();
    // The list comes from the manager's own registration, so a newly registered table gets its
    // rows with no change to the loop; only the expected counts have to follow. Plain auto holds
    // the list by value, so it outlives the manager deleted on the next line.
    auto files = TemplateManager::GetInstance()->GetAllConfigsData();
    // Drops the manager that was asked only for its list, so that the one questioned after the
    // load is not one created before the rows were written.
    TemplateManager::DeleteSelf();
    // An assertion rather than an expectation: with 147 files, say, the loop would fill just
    // those, and the checks after it would describe an incomplete set.
    ASSERT_EQ(files.size(), 148u);
    TableFixture tables(mPackaged);
    for (const auto& [file, key] : files) {
        (void)key;
        // Keeps only the last part of a registered path: folder/tag.bytes would become tag.bytes,
        // and a bare file name comes through unchanged.
        std::string name = std::filesystem::path(file).filename().string();
        auto& table = tables.Table(name);
        // Each pair is a column number and its value. Column 1 is the type, the same in both rows,
        // and column 2 the id, 1 here and 2 in the next row, so a lookup by id has two rows to
        // choose between.
        table.AddRow({{1, 1u}, {2, 1u}});
        table.AddRow({{1, 1u}, {2, 2u}});
    }
    // Stops the test when the load fails, since the counts and getters below would then only
    // repeat that one failure.
    ASSERT_TRUE(tables.Load());
    TemplateManager* m = TemplateManager::GetInstance();
    // The two counts are compared on separate lines, so a failure shows whether the number of
    // files or the number loaded is off.
    EXPECT_EQ(m->GetFileCount(), 148);
    EXPECT_EQ(m->GetLoadedCount(), 148);
    // One getter of each kind of family answers from its table.
    EXPECT_NE(m->GetSoundById(2), nullptr);
    // Id 1 is used here and for the chapter, id 2 for the sound and the cash row, so both written
    // rows are reached. These checks ask only for a row that exists, not for what it holds.
    EXPECT_NE(m->GetTimer(1), nullptr);
    EXPECT_NE(m->GetCash(2), nullptr);
    EXPECT_NE(m->GetCHAPTERById(1), nullptr);
    // Both rows leave that column out and so share the key 0; the check asks that some row
    // answers, not which of the two.
    EXPECT_NE(m->GetErrorCodeData(0), nullptr);  // error codes are keyed by error_id, 0 in these rows
}

// Every getter the feature subsystems call, called on tables of two rows each (type 1, ids 1 and
// 2, and the columns a getter looks its rows up by), answering from the rows of its own table.
TEST_F(AllTablesTest, EveryGetterTheFeaturesCallAnswersFromItsTable) {
    using testsupport::TableRowBytes;
    // Row n's columns beyond type and id, by table file.
    const std::map<std::string, std::function<void(TableRowBytes&, uint32_t)>> keys = {
        {"cabinet.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},  // lv
        {"cafelv.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n).UInt32(15, 20 + n); }},  // cafe_level, cabinet_lv
        {"deluxe.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},      // deluxe_level
        {"popularity.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},  // popularity_level
        {"cooking.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},     // level
        {"eloquence.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},   // level
        {"operate.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 10 + n); }},     // level
        {"battle_story.bytes", [](TableRowBytes& r, uint32_t) { r.UInt32(3, 7); }},        // battle_story_group
        {"bonus_content.bytes", [](TableRowBytes& r, uint32_t) { r.UInt32(3, 7); }},       // bonus_group
        {"chapter.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32List(7, {100 + n}); }},  // battle_list
        {"cafe.bytes", [](TableRowBytes& r, uint32_t n) { r.String(10, "cafe_" + std::to_string(n)); }},  // lock_place
        {"place.bytes", [](TableRowBytes& r, uint32_t n) { r.String(3, "node_" + std::to_string(n)); }},   // node
        {"color.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 500 + n); }},  // txt_color_name
        {"tag.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 500 + n); }},    // txt_color_name
        {"gevent.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(4, 3 + n).UInt32List(5, {200 + n}); }},  // site, event_id
        {"makeupdefault.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(5, n + 1); }},  // desc_type: category n
        {"makeup.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(5, n + 1); }},         // desc_type: category n
        {"makeuporigin.bytes",  // desc_type and part: a part of category n
         [](TableRowBytes& r, uint32_t n) { r.UInt32(3, n + 1).String(4, "00" + std::to_string(n)); }},
        {"error_code.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 300 + n); }},     // error_id
        {"autherrorcode.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 300 + n); }},  // error_id
        {"foodgenre.bytes", [](TableRowBytes& r, uint32_t) { r.UInt32(4, 9); }},              // food_type
        {"functionopen.bytes", [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 40 + n); }},    // function_id
        {"cameralens.bytes",  // a part camera of the portrait screen: lens_type, include_place, node
         [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 1).UInt32List(5, {60 + n}).String(9, "lens_" + std::to_string(n)); }},
        {"uiconfig.bytes", [](TableRowBytes& r, uint32_t n) { r.String(3, "ui_" + std::to_string(n)); }},  // ui_key
        {"global.bytes",  // value, floatvalue, repeatedvalue
         [](TableRowBytes& r, uint32_t n) { r.UInt32(3, 70 + n).Float(4, 0.5f + static_cast<float>(n)).UInt32List(5, {n, n}); }},
        {"story.bytes", [](TableRowBytes& r, uint32_t) { r.String(3, "e"); }},  // event_id
    };
    // Same order as in the test above: drop the singleton, let a new one list the files, drop that
    // too. The list decides which tables get rows, so an entry of keys whose file is not on it is
    // never used and shows up only as a getter failing below.
    TemplateManager::DeleteSelf();
    auto files = TemplateManager::GetInstance()->GetAllConfigsData();
    TemplateManager::DeleteSelf();
    // What is written through this fixture serves two loads: the one by tables.Load() and the one
    // by the separate manager in the last entry of calls.
    TableFixture tables(mPackaged);
    for (const auto& [file, key] : files) {
        (void)key;
        // The row number drives the other values. For cafelv.bytes, n = 2 gives type 1, id 2, 12
        // in column 3 and 22 in column 15, which are the values GetCafeLvByLevel(12) and
        // GetCafeLvByCapBoardLevel(22) search for. A changed formula in keys needs the matching
        // argument changed in calls.
        for (uint32_t n : {1u, 2u}) {
            // The reference names the row just added, so the callback on the next line goes on
            // filling that same row. Type and id come first and the callbacks write higher
            // columns, which keeps each row in ascending column order.
            TableRowBytes& row = tables.Table(file).AddRow().UInt32(1, 1).UInt32(2, n);
            // A file without an entry keeps type and id only. The name is looked up exactly as
            // registered, so the keys must be spelled the same way. Some callbacks ignore n on
            // purpose: group 7, food type 9 and event e are shared by both rows, so the getters
            // for them must return two rows, not one.
            if (auto extra = keys.find(file); extra != keys.end()) extra->second(row, n);
        }
    }
    // These are the text ids that color.bytes and tag.bytes hold in txt_color_name, 500 + n. The
    // name Blue therefore stands for 502 and leads to row 2 in GetColorByColorName and
    // GetTagByColorName, while Red belongs to row 1.
    tables.Text(501, "Red").Text(502, "Blue");
    // Placed before Load, like the rows and texts, so that the language is already chosen when the
    // tables are read.
    TableFixture::SetLanguage(mPackaged, "English");
    ASSERT_TRUE(tables.Load());
    // The lambdas in calls capture this reference, so the singleton must stay alive until the loop
    // over them has ended.
    TemplateManager& m = *TemplateManager::GetInstance();
    // Stops before the getters, because one table that did not load would otherwise appear as a
    // string of failed lookups. The summary is printed only when the counts differ.
    ASSERT_EQ(m.GetLoadedCount(), 148) << m.GetLoadSummary();
    // Throws away what the load itself logged, so that the errors counted at the end come from the
    // calls below.
    ClearConsole();

    // The row of id 2, from the table the getter reads.
    auto second = [](const auto* row) { return row != nullptr && row->id == 2u; };
    using client::MakeUpDescType;
    // Each entry pairs a name for the failure message with a check the loop runs later. Lookups
    // ask for row 2 by its derived key: 302 is error_id 300 + 2, 42 is function_id 40 + 2, 102 is
    // a battle of chapter 2. Comparing the id catches a getter that returns the first row whatever
    // it is asked. The event site is 3 + 2 = 5 for event 202. The float 0.5 + 2 = 2.5 is exact in
    // binary, so == is sound there. Whole-table getters are judged by their size of 2.
    const std::pair<const char*, std::function<bool()>> calls[] = {
        {"GetACTIVITY", [&] { return second(m.GetACTIVITY(2)); }},
        {"GetACTIVITYDic", [&] { return m.GetACTIVITYDic().size() == 2; }},
        {"GetAchievementByID", [&] { return second(m.GetAchievementByID(2)); }},
        {"GetAchievementList", [&] { return m.GetAchievementList().size() == 2; }},
        {"GetAchievementTypeByID", [&] { return second(m.GetAchievementTypeByID(2)); }},
        {"GetAllCharacterPieces", [&] { return m.GetAllCharacterPieces().size() == 2; }},
        {"GetAllCharacters", [&] { return m.GetAllCharacters().size() == 2; }},
        {"GetAllPeople", [&] { return m.GetAllPeople().size() == 2; }},
        {"GetAllResourceItem", [&] { return m.GetAllResourceItem().size() == 2; }},
        {"GetAuthErrorCodeData", [&] { return second(m.GetAuthErrorCodeData(302)); }},
        {"GetBONUSById", [&] { return second(m.GetBONUSById(2)); }},
        {"GetBONUS_MAINById", [&] { return second(m.GetBONUS_MAINById(2)); }},
        {"GetBattleById", [&] { return second(m.GetBattleById(2)); }},
        {"GetBattleStoryByGroupId", [&] { return m.GetBattleStoryByGroupId(7).size() == 2; }},
        {"GetBattleUnitById", [&] { return second(m.GetBattleUnitById(2)); }},
        {"GetBonusContentsByGroupID", [&] { const auto* g = m.GetBonusContentsByGroupID(7); return g && g->size() == 2; }},
        {"GetBonusGroupByID", [&] { return second(m.GetBonusGroupByID(2)); }},
        {"GetCABINET", [&] { return second(m.GetCABINET(2)); }},
        {"GetCABINETByLevel", [&] { return second(m.GetCABINETByLevel(12)); }},
        {"GetCABINETCount", [&] { return m.GetCABINETCount() == 2; }},
        {"GetCCPEOPLE", [&] { return second(m.GetCCPEOPLE(2)); }},
        {"GetCGROUPById", [&] { return second(m.GetCGROUPById(2)); }},
        {"GetCHAPTER", [&] { return m.GetCHAPTER().size() == 2; }},
        {"GetCHAPTERByBattleId", [&] { return second(m.GetCHAPTERByBattleId(102)); }},
        {"GetCHAPTERById", [&] { return second(m.GetCHAPTERById(2)); }},
        {"GetCOlor", [&] { return second(m.GetCOlor(2)); }},
        {"GetCafeIdByNode", [&] { return m.GetCafeIdByNode("cafe_2") == 2; }},
        {"GetCafeLvByCapBoardLevel", [&] { return second(m.GetCafeLvByCapBoardLevel(22)); }},
        {"GetCafeLvByLevel", [&] { return second(m.GetCafeLvByLevel(12)); }},
        {"GetCash", [&] { return second(m.GetCash(2)); }},
        {"GetChannelData", [&] { return second(m.GetChannelData(2)); }},
        {"GetCharacterByID", [&] { return second(m.GetCharacterByID(2)); }},
        {"GetCharacterLVCurveByID", [&] { return second(m.GetCharacterLVCurveByID(2)); }},
        {"GetCharacterPieceByID", [&] { return second(m.GetCharacterPieceByID(2)); }},
        {"GetColorByColorName", [&] { return second(m.GetColorByColorName("Blue")); }},
        {"GetCompanyEventById", [&] { return second(m.GetCompanyEventById(2)); }},
        {"GetCompanyEventSiteById", [&] { return m.GetCompanyEventSiteById(202) == 5; }},
        {"GetCookingByLevel", [&] { return second(m.GetCookingByLevel(12)); }},
        {"GetDateList", [&] { return m.GetDateList().size() == 2; }},
        {"GetDefaultMakeUpByDescType", [&] { return second(m.GetDefaultMakeUpByDescType(MakeUpDescType::YanYing)); }},
        {"GetDeluxeByLevel", [&] { return second(m.GetDeluxeByLevel(12)); }},
        {"GetDestroyByID", [&] { return second(m.GetDestroyByID(2)); }},
        {"GetEloquenceByLevel", [&] { return second(m.GetEloquenceByLevel(12)); }},
        {"GetErrorCodeData", [&] { return second(m.GetErrorCodeData(302)); }},
        {"GetEventById", [&] { return second(m.GetEventById(2)); }},
        {"GetExperienceItemByID", [&] { return second(m.GetExperienceItemByID(2)); }},
        {"GetFGroupDic", [&] { return m.GetFGroupDic().size() == 2; }},
        {"GetFVisitor", [&] { return second(m.GetFVisitor(2)); }},
        {"GetFoodById", [&] { return second(m.GetFoodById(2)); }},
        {"GetFoodGenreById", [&] { return second(m.GetFoodGenreById(2)); }},
        {"GetFoodGenreListByFoodType", [&] { return m.GetFoodGenreListByFoodType(9) == std::vector<uint32_t>{1, 2}; }},
        {"GetFoodGroupById", [&] { return second(m.GetFoodGroupById(2)); }},
        {"GetFoodTagById", [&] { return second(m.GetFoodTagById(2)); }},
        {"GetFoodTagDic", [&] { return m.GetFoodTagDic().size() == 2; }},
        {"GetFunctionOpenByFunctionId", [&] { return second(m.GetFunctionOpenByFunctionId(42)); }},
        {"GetFunctionOpenList", [&] { return m.GetFunctionOpenList().size() == 2; }},
        {"GetGSeatDic", [&] { return m.GetGSeatDic().size() == 2; }},
        {"GetGeneralRankByID", [&] { return second(m.GetGeneralRankByID(2)); }},
        {"GetGeneralRankDict", [&] { return m.GetGeneralRankDict().size() == 2; }},
        {"GetGiftByID", [&] { return second(m.GetGiftByID(2)); }},
        {"GetGiftGroupByID", [&] { return second(m.GetGiftGroupByID(2)); }},
        {"GetGiftsCount", [&] { return m.GetGiftsCount() == 2; }},
        {"GetGlobal", [&] { return second(m.GetGlobal(2)); }},
        {"GetGlobalValueFloat", [&] { return m.GetGlobalValueFloat(2) == 2.5f; }},
        {"GetGlobalValueUint", [&] { return m.GetGlobalValueUint(2) == 72; }},
        {"GetGlobalValueUintList", [&] { return m.GetGlobalValueUintList(2) == std::vector<uint32_t>{2, 2}; }},
        {"GetGuestById", [&] { return second(m.GetGuestById(2)); }},
        {"GetGuestGroupItemById", [&] { return second(m.GetGuestGroupItemById(2)); }},
        {"GetHelp", [&] { return second(m.GetHelp(2)); }},
        {"GetInteraction", [&] { return second(m.GetInteraction(2)); }},
        {"GetItemList", [&] { return m.GetItemList().size() == 2; }},
        {"GetLive2DById", [&] { return second(m.GetLive2DById(2)); }},
        {"GetMESSAGEById", [&] { return second(m.GetMESSAGEById(2)); }},
        {"GetMailById", [&] { return second(m.GetMailById(2)); }},
        {"GetMakeOriginUpByID", [&] { return second(m.GetMakeOriginUpByID(2)); }},
        {"GetMakeUpByID", [&] { return second(m.GetMakeUpByID(2)); }},
        {"GetMakeUpDescTypeByID", [&] { return m.GetMakeUpDescTypeByID(2) == MakeUpDescType::YanYing; }},
        {"GetMakeUpList", [&] { auto list = m.GetMakeUpList(); return list && list->size() == 2; }},
        {"GetMonthCard", [&] { return second(m.GetMonthCard(2)); }},
        {"GetOperateByLevel", [&] { return second(m.GetOperateByLevel(12)); }},
        {"GetOption", [&] { return second(m.GetOption(2)); }},
        {"GetOrnamentByID", [&] { return second(m.GetOrnamentByID(2)); }},
        {"GetOrnamentTypeByID", [&] { return second(m.GetOrnamentTypeByID(2)); }},
        {"GetOrnaments", [&] { return m.GetOrnaments().size() == 2; }},
        {"GetPLAYERLVById", [&] { return second(m.GetPLAYERLVById(2)); }},
        {"GetPartCameraIdByPlaceId", [&] { return m.GetPartCameraIdByPlaceId(62) == 2 && m.GetPartCameraIdByPlaceId(62, 1) == 2; }},
        {"GetPeople", [&] { return second(m.GetPeople(2)); }},
        {"GetPictureByID", [&] { return second(m.GetPictureByID(2)); }},
        {"GetPlaceIdByNode", [&] { return m.GetPlaceIdByNode("node_2") == 2; }},
        {"GetPlaceNodeName", [&] { return m.GetPlaceNodeName() == std::vector<std::string>{"node_1", "node_2"}; }},
        {"GetPopularById", [&] { return second(m.GetPopularById(2)); }},
        {"GetPopularitByLevel", [&] { return second(m.GetPopularitByLevel(12)); }},
        {"GetPromotions", [&] { return m.GetPromotions().size() == 2; }},
        {"GetPushMessage", [&] { return second(m.GetPushMessage(2)) && m.GetPushMessage().size() == 2; }},
        {"GetRANKINGById", [&] { return second(m.GetRANKINGById(2)); }},
        {"GetRANKING_GROUPById", [&] { return second(m.GetRANKING_GROUPById(2)); }},
        {"GetRGift", [&] { return second(m.GetRGift(2)); }},
        {"GetRankTabDict", [&] { return m.GetRankTabDict().size() == 2; }},
        {"GetShopDic", [&] { return m.GetShopDic().size() == 2; }},
        {"GetShopSubscription", [&] { return second(m.GetShopSubscription(2)); }},
        {"GetShopYuanbao", [&] { return second(m.GetShopYuanbao(2)); }},
        {"GetShopYuanbaoDic", [&] { return m.GetShopYuanbaoDic().size() == 2; }},
        {"GetSocialPrizeById", [&] { return second(m.GetSocialPrizeById(2)); }},
        {"GetSocialPrizeDic", [&] { return m.GetSocialPrizeDic().size() == 2; }},
        {"GetSocialUpperband", [&] { return second(m.GetSocialUpperband(2)); }},
        {"GetSocialUpperbandDic", [&] { return m.GetSocialUpperbandDic().size() == 2; }},
        {"GetSoundById", [&] { return second(m.GetSoundById(2)); }},
        {"GetStoryList", [&] { return m.GetStoryList("e").size() == 2; }},
        {"GetTALES", [&] { return second(m.GetTALES(2)); }},
        {"GetTagByColorName", [&] { return second(m.GetTagByColorName("Blue")); }},
        {"GetTaskScoreList", [&] { return m.GetTaskScoreList().size() == 2; }},
        {"GetTimer", [&] { return second(m.GetTimer(2)); }},
        {"GetTriggerGift", [&] { return second(m.GetTriggerGift(2)); }},
        {"GetUIConfig", [&] { return second(m.GetUIConfig("ui_2")); }},
        {"GetUIConfigById", [&] { return second(m.GetUIConfigById(2)); }},
        {"GetVIPPrivilegeByID", [&] { return second(m.GetVIPPrivilegeByID(2)); }},
        {"MakeUpDictContains", [&] { return m.MakeUpDictContains(2) && !m.MakeUpDictContains(3); }},
        // The load itself, on a manager of its own: the callback once every file has come.
        {"SetLoadFinishedCallback, Init",
         [&] {
             // A local manager beside the singleton, so this load can be followed from its first
             // step; it ends with the lambda.
             TemplateManager other;
             // A counter rather than a flag: two calls within one frame would leave 2 and fail the
             // comparison with 1 below.
             int finished = 0;
             // Set before Init, so that even a load finishing inside Init would be reported. The
             // bool passed in is ignored; the loaded count below shows whether the files came.
             other.SetLoadFinishedCallback(client::ResultDelegate([&finished](bool) { ++finished; }));
             other.Init();
             // Runs one frame at a time until the callback has come. The limit of 20 turns a load
             // that never finishes into a failed check instead of an endless loop, and no frame is
             // run if the callback came during Init.
             for (int frame = 0; frame < 20 && finished == 0; ++frame) Frames(1);
             // The callback alone would not show that anything was loaded, so the count and a row
             // looked up in this manager are checked as well.
             return finished == 1 && other.GetLoadedCount() == 148 && second(other.GetSoundById(2));
         }},
    };
    // An expectation, so a failing getter is reported by name and the ones after it are still
    // tried. They all run on the same loaded manager with no reset in between.
    for (const auto& [name, answers] : calls) EXPECT_TRUE(answers()) << name;
    std::string errors;
    // Gathers only error lines, each on a line of its own, for the message below; warnings and
    // ordinary logs are passed over.
    for (const auto& line : Console())
        if (line.type == engine::LogType::Error) errors += "\n  " + line.text;
    // Catches what the return values cannot show: a getter that gave the expected answer but
    // logged an error on the way. The gathered text is printed only on failure, so the message
    // points at the cause and not just at a number.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "no getter missed its row:" << errors;
}

}  // namespace
