// Dress-up tables: items, defaults by category, origins, parts, styles, talks, labels, and the
// part counts derived from items and origins.
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/MakeupTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using client::MakeUpDescType;
using testsupport::TableEncoder;
using testsupport::TableFixture;

// Checks the dress-up tables in two ways: single decoded tables are handed to the manager through
// Complete(), to control order and bad input, and whole sets of files go through a TableFixture.
// Part counts are merged from items and origins, while the other lookups read one table each. The
// tests share one manager, reached through Tables().
class MakeupTablesTest : public TemplatesTest {
protected:
    // MAKEUP: id 2, desc_type 5, change 7, param 9.
    static void Item(TableEncoder& file, uint32_t id, uint32_t descType, uint32_t change, const std::string& param) {
        // The keys are column numbers. The category sits in column 5 here but in column 3 for
        // origins, so the two helpers cannot stand in for each other.
        file.AddRow({{2, id}, {5, descType}, {7, change}, {9, param}});
    }
    // MAKEUPORIGIN: id 2, desc_type 3, param 4.
    static void Origin(TableEncoder& file, uint32_t id, uint32_t descType, const std::string& param) {
        file.AddRow({{2, id}, {3, descType}, {4, param}});
    }
    // Reads categories 0 to 9 in order, so the position in the result is the category. Tables() is
    // asked anew at each step, which keeps the helper usable after DeleteSelf().
    std::vector<int32_t> Counts() {
        std::vector<int32_t> counts;
        for (int32_t c = 0; c < 10; ++c) counts.push_back(Tables()->GetMakeUpPartsCount(static_cast<MakeUpDescType>(c)));
        return counts;
    }
};

TEST_F(MakeupTablesTest, PartCountsAreTheGreatestPartNumberOfItemsAndOriginsInEitherOrder) {
    TableEncoder items, origins;
    Item(items, 1, 6, 1, "003");     // ChunSe
    Item(items, 2, 6, 1, "002");
    Item(items, 3, 1, 2, "99");      // a recolouring: no part
    Item(items, 4, 7, 1, "9");       // FaSe, whose count reads 0 anyway
    Item(items, 5, 11, 1, "4");      // no such category: logged, stored
    Item(items, 6, 2, 1, "x1");      // not a number: logged, stored
    Item(items, 7, 4, 1, " +4 ");    // MeiXing 4
    Item(items, 8, 5, 1, "-3");      // SaiHong below 1: no change
    Origin(origins, 1, 6, "005");
    Origin(origins, 2, 9, "2");      // XiangLian
    Origin(origins, 3, 0, "2");      // no category: logged
    // The position is desc_type minus 1. Type 6 has parts 3, 2 and 5, so position 5 reads 5; type
    // 4 gives 4 at position 3 and type 9 gives 2 at position 8. Categories without a usable part
    // number keep their starting 1, and position 6 reads 0.
    const std::vector<int32_t> expected = {1, 1, 1, 4, 1, 5, 0, 1, 2, 1};
    // Either file may complete first, and the second one must raise the counts of the first rather
    // than reset them.
    for (bool itemsFirst : {true, false}) {
        SCOPED_TRACE(itemsFirst);
        // Drops the manager of the previous pass. Its counts would otherwise carry over and hide a
        // dependence on order.
        TemplateManager::DeleteSelf();
        EXPECT_EQ(Counts(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 0, 1, 1, 1})) << "before any load";
        ClearConsole();
        // Decoded again in each pass, so both orders start from fresh row objects.
        auto itemTable = Decoded<tvrtemplate::MAKEUP_ARRAY>(items);
        auto originTable = Decoded<tvrtemplate::MAKEUPORIGIN_ARRAY>(origins);
        if (itemsFirst) Complete("makeup.bytes", itemTable);
        Complete("makeuporigin.bytes", originTable);
        if (!itemsFirst) Complete("makeup.bytes", itemTable);
        EXPECT_EQ(Counts(), expected);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadMakeUpArray Data error, row 5"), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadMakeUpArray Data error, row 6"), 1);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ TemplateManager:OnLoadMakeUpOriginArray Data error, row 3"),
                  1);
        // Two item errors and one origin error are all that is printed. The recolouring, the part
        // number below 1 and the category that reads 0 pass without a word.
        EXPECT_EQ(LogLines(), 3);
        EXPECT_TRUE(Tables()->MakeUpDictContains(5) && Tables()->MakeUpDictContains(8)) << "rows after a bad one load";
        EXPECT_NE(Tables()->GetMakeOriginUpByID(3), nullptr);
    }
    // This is the number of categories that Counts() walks through, and the two must stay equal.
    EXPECT_EQ(Tables()->GetMakeUpPartsNum(), 10);
    // A value outside the categories reads 0, not the 1 that an ordinary category starts with.
    EXPECT_EQ(Tables()->GetMakeUpPartsCount(static_cast<MakeUpDescType>(-1)), 0) << "no category";
}

TEST_F(MakeupTablesTest, ItemsAndDefaultsTheLaterRowWinsGettersMissSilently) {
    TableFixture tables(mPackaged);
    auto& items = tables.Table("makeup.bytes");
    // The ids 30, 10, 20 are unsorted so that the list read later can show that places follow the
    // file.
    Item(items, 30, 1, 2, "");
    Item(items, 10, 5, 2, "");
    Item(items, 20, 3, 2, "");
    Item(items, 30, 2, 2, "");  // replaces, in the first row's place
    // Defaults are found by category, not by id. Rows 1 and 2 both serve category 3, so the later
    // one, id 2, is the answer.
    tables.Table("makeupdefault.bytes").AddRow({{2, 1u}, {5, 3u}});
    tables.Table("makeupdefault.bytes").AddRow({{2, 2u}, {5, 3u}});
    tables.Table("makeupdefault.bytes").AddRow({{2, 3u}, {5, 10u}});
    tables.Table("makeuppart.bytes").AddRow({{2, 1u}, {3, 100u}, {4, 200u}});
    tables.Table("makeupstyle.bytes").AddRow({{2, 4u}, {3, 40u}});
    tables.Table("makeuptalk.bytes").AddRow({{2, 6u}, {3, testsupport::UInt32s{1, 2}}});
    tables.Table("label.bytes").AddRow({{2, 9u}, {3, 90u}, {4, "ff0000ff"}});
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetMakeUpByID(30)->desc_type, 2u);
    // The table counts categories from 1 and the enum from 0, so desc_type 2 becomes the enum's
    // second value.
    EXPECT_EQ(m->GetMakeUpDescTypeByID(30), MakeUpDescType::MeiTong);
    EXPECT_EQ(m->GetMakeUpDescTypeByID(10), MakeUpDescType::SaiHong);
    EXPECT_EQ(m->GetMakeUpDescTypeByID(99), MakeUpDescType::YanXian) << "a miss reads as the first category";
    // Since a missing item reads as the first category, this check is what tells it from a real
    // item of that category.
    EXPECT_FALSE(m->MakeUpDictContains(99));
    auto list = m->GetMakeUpList();
    ASSERT_TRUE(list.has_value());
    std::vector<uint32_t> ids;
    for (const auto* row : *list) ids.push_back(row->id);
    // Id 30 stays in front although its row was replaced last, and it is listed once.
    EXPECT_EQ(ids, (std::vector<uint32_t>{30, 10, 20}));
    EXPECT_EQ(m->GetDefaultMakeUpByDescType(MakeUpDescType::YanYing)->id, 2u);
    EXPECT_EQ(m->GetDefaultMakeUpByDescType(MakeUpDescType::ErShi)->id, 3u);
    // No default row has desc_type 7, and the lookup gives null instead of falling back to another
    // category.
    EXPECT_EQ(m->GetDefaultMakeUpByDescType(MakeUpDescType::FaSe), nullptr);
    EXPECT_EQ(m->GetMakeUpPartInfoByID(1)->IconAsset, 200u);
    EXPECT_EQ(m->GetMakeUpStyleByID(4)->icon, 40u);
    EXPECT_EQ(m->GetMakeUpTalkByID(6)->textureid, (testsupport::UInt32s{1, 2}));
    EXPECT_EQ(m->GetMakeUpLabelByID(9)->color, "ff0000ff");
    // Id 1 exists among the defaults and parts but not among the items, so a miss here shows that
    // the tables are looked up separately.
    EXPECT_EQ(m->GetMakeUpByID(1), nullptr);
    EXPECT_EQ(m->GetMakeOriginUpByID(1), nullptr);
    EXPECT_EQ(m->GetMakeUpPartInfoByID(2), nullptr);
    EXPECT_EQ(m->GetMakeUpStyleByID(1), nullptr);
    EXPECT_EQ(m->GetMakeUpTalkByID(1), nullptr);
    EXPECT_EQ(m->GetMakeUpLabelByID(1), nullptr);
    // The console was not cleared after loading, so this covers the replaced rows as well as the
    // misses.
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(MakeupTablesTest, AnEmptyItemTableGivesNoListAndEveryHandlerLogsAMissingFile) {
    ASSERT_TRUE(TableFixture(mPackaged).Load());
    EXPECT_FALSE(Tables()->GetMakeUpList().has_value()) << "none, not an empty list";
    struct Case {
        std::string file, line;
    };
    const Case cases[] = {
        {"makeup.bytes", "$$$ TemplateManager:OnLoadMakeUpArray Data error, obj is null!"},
        {"makeuporigin.bytes", "$$$ TemplateManager:OnLoadMakeUpOriginArray Data error, obj is null!"},
        {"makeuptalk.bytes", "$$$ TemplateManager:OnLoadMakeUpTalkArray Data error, obj is null!"},
        {"makeupstyle.bytes", "$$$ TemplateManager:OnLoadMakeUpStyleArray Data error, obj is null!"},
        {"makeuppart.bytes", "$$$ TemplateManager:OnLoadMakeUpPartArray Data error, obj is null!"},
        {"label.bytes", "$$$ TemplateManager:OnLoadMakeUpLabelArray Data error, obj is null!"},
        {"makeupdefault.bytes", "$$$ TemplateManager:OnLoadMakeUpDefaultArray Data error, default make-up data is missing!"},
    };
    // A valid table of the wrong type. The handlers must treat it like a null one and print the
    // same line.
    auto otherTable = std::make_shared<tvrtemplate::SOUND_ARRAY>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClearConsole();
        Complete(c.file, nullptr);
        Complete(c.file, otherTable);
        // One line for the null table and one for the foreign one.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.line), 2);
        // The total matches too, so no other handler reacted to this file name.
        EXPECT_EQ(LogLines(), 2);
    }
}

}  // namespace
}  // namespace templatestest
