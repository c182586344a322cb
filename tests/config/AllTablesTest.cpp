// The whole table manager at once: every registered table holding rows, and every getter the
// features call, present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "config/TemplateManager.h"
#include "core/GameCore.h"
#include "engine/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"

namespace {

using testsupport::TableFixture;

// The getters the feature subsystems call on the table manager.
const char* const kFeatureGetters[] = {
    "GetACTIVITY",
    "GetACTIVITYDic",
    "GetAchievementByID",
    "GetAchievementList",
    "GetAchievementTypeByID",
    "GetAllCharacterPieces",
    "GetAllCharacters",
    "GetAllPeople",
    "GetAllResourceItem",
    "GetAuthErrorCodeData",
    "GetBONUSById",
    "GetBONUS_MAINById",
    "GetBattleById",
    "GetBattleStoryByGroupId",
    "GetBattleUnitById",
    "GetBonusContentsByGroupID",
    "GetBonusGroupByID",
    "GetCABINET",
    "GetCABINETByLevel",
    "GetCABINETCount",
    "GetCCPEOPLE",
    "GetCGROUPById",
    "GetCHAPTER",
    "GetCHAPTERByBattleId",
    "GetCHAPTERById",
    "GetCOlor",
    "GetCafeIdByNode",
    "GetCafeLvByCapBoardLevel",
    "GetCafeLvByLevel",
    "GetCash",
    "GetChannelData",
    "GetCharacterByID",
    "GetCharacterLVCurveByID",
    "GetCharacterPieceByID",
    "GetColorByColorName",
    "GetCompanyEventById",
    "GetCompanyEventSiteById",
    "GetCookingByLevel",
    "GetDateList",
    "GetDefaultMakeUpByDescType",
    "GetDeluxeByLevel",
    "GetDestroyByID",
    "GetEloquenceByLevel",
    "GetErrorCodeData",
    "GetEventById",
    "GetExperienceItemByID",
    "GetFGroupDic",
    "GetFVisitor",
    "GetFoodById",
    "GetFoodGenreById",
    "GetFoodGenreListByFoodType",
    "GetFoodGroupById",
    "GetFoodTagById",
    "GetFoodTagDic",
    "GetFunctionOpenByFunctionId",
    "GetFunctionOpenList",
    "GetGSeatDic",
    "GetGeneralRankByID",
    "GetGeneralRankDict",
    "GetGiftByID",
    "GetGiftGroupByID",
    "GetGiftsCount",
    "GetGlobal",
    "GetGlobalValueFloat",
    "GetGlobalValueUint",
    "GetGlobalValueUintList",
    "GetGuestById",
    "GetGuestGroupItemById",
    "GetHelp",
    "GetInteraction",
    "GetItemList",
    "GetLive2DById",
    "GetMESSAGEById",
    "GetMailById",
    "GetMakeOriginUpByID",
    "GetMakeUpByID",
    "GetMakeUpDescTypeByID",
    "GetMakeUpList",
    "GetMonthCard",
    "GetOperateByLevel",
    "GetOption",
    "GetOrnamentByID",
    "GetOrnamentTypeByID",
    "GetOrnaments",
    "GetPLAYERLVById",
    "GetPartCameraIdByPlaceId",
    "GetPeople",
    "GetPictureByID",
    "GetPlaceIdByNode",
    "GetPlaceNodeName",
    "GetPopularById",
    "GetPopularitByLevel",
    "GetPromotions",
    "GetPushMessage",
    "GetRANKINGById",
    "GetRANKING_GROUPById",
    "GetRGift",
    "GetRankTabDict",
    "GetShopDic",
    "GetShopSubscription",
    "GetShopYuanbao",
    "GetShopYuanbaoDic",
    "GetSocialPrizeById",
    "GetSocialPrizeDic",
    "GetSocialUpperband",
    "GetSocialUpperbandDic",
    "GetSoundById",
    "GetStoryList",
    "GetTALES",
    "GetTagByColorName",
    "GetTaskScoreList",
    "GetTimer",
    "GetTriggerGift",
    "GetUIConfig",
    "GetUIConfigById",
    "GetVIPPrivilegeByID",
    "Init",
    "MakeUpDictContains",
    "SetLoadFinishedCallback"
};

class AllTablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        TableFixture::EnsureFileLoader();
    }
};

TEST_F(AllTablesTest, EveryRegisteredTableLoadsRowsAndTheLaunchCompletes) {
    // Registration lists every table file; write two rows into each of them.
    TemplateManager::DeleteSelf();
    auto files = TemplateManager::GetInstance()->GetAllConfigsData();
    TemplateManager::DeleteSelf();
    ASSERT_EQ(files.size(), 148u);
    TableFixture tables(mPackaged);
    for (const auto& [file, key] : files) {
        (void)key;
        std::string name = std::filesystem::path(file).filename().string();
        auto& table = tables.Table(name);
        table.AddRow({{1, 1u}, {2, 1u}});
        table.AddRow({{1, 1u}, {2, 2u}});
    }
    ASSERT_TRUE(tables.Load());
    TemplateManager* m = TemplateManager::GetInstance();
    EXPECT_EQ(m->GetFileCount(), 148);
    // One getter of each kind of family answers from its table.
    EXPECT_NE(m->GetSoundById(2), nullptr);
    EXPECT_NE(m->GetTimer(1), nullptr);
    EXPECT_NE(m->GetCash(2), nullptr);
    EXPECT_NE(m->GetCHAPTERById(1), nullptr);
    EXPECT_NE(m->GetErrorCodeData(0), nullptr);  // error codes are keyed by error_id, 0 in these rows
}

TEST_F(AllTablesTest, EveryGetterTheFeaturesCallIsDeclared) {
    const char* root = std::getenv("QVN_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "QVN_SOURCE_DIR is not set";
    std::ifstream in(std::filesystem::path(root) / "src/config/TemplateManager.h");
    std::stringstream header;
    header << in.rdbuf();
    const std::string text = header.str();
    for (const char* name : kFeatureGetters) {
        std::regex declared(std::string("\\b") + name + "\\s*\\(");
        EXPECT_TRUE(std::regex_search(text, declared)) << "TemplateManager lacks " << name;
    }
}

}  // namespace
