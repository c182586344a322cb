// 2D model layouts, colours and tags by displayed name, feature unlocks, notifications, help, jukebox.
#include "config/tables/rows/PresentationTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::TableFixture;

// Writes small tables through a TableFixture, loads them into the TemplateManager and checks what
// its getters return and which console lines they leave. A row is given as column number and value
// pairs, so the same numbers must match the row types of the table. The tests pin down which row
// of a repeated key survives, which differs between tables. They also cover lookups by displayed
// text, which go from a row's name key through the loaded language texts and so depend on those
// texts being there.
class PresentationTablesTest : public TemplatesTest {
protected:
    // Rebuilds the full text of the repeat error, including the packaged root.
    // RepeatLine("OnLoadTag", 5, "tag.bytes") gives "=== TemplateManager:OnLoadTag error, key [5]
    // repeats in " followed by the root and "/templates/tag.bytes".
    std::string RepeatLine(const std::string& handler, uint32_t key, const std::string& file) {
        return "=== TemplateManager:" + handler + " error, key [" + std::to_string(key) + "] repeats in " + mPackaged +
               "/templates/" + file;
    }
};

TEST_F(PresentationTablesTest, ModelLayoutsByAssetTheLaterRowByIdEachRow) {
    TableFixture tables(mPackaged);
    // Column 2 is the id and column 3 the asset. Both rows share asset 900, so the lookup by asset
    // can return just one of them, while the lookup by id must still find both.
    tables.Table("live2d.bytes").AddRow({{2, 1u}, {3, 900u}});
    tables.Table("live2d.bytes").AddRow({{2, 2u}, {3, 900u}});
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetLive2DConfig(900)->id, 2u);
    EXPECT_EQ(m->GetLive2DById(1)->assetid, 900u);
    EXPECT_EQ(m->GetLive2DById(2)->assetid, 900u);
    EXPECT_EQ(m->GetLive2DById(0), nullptr);
    EXPECT_EQ(LogLines(), 0) << "id 0 is no model, silently";
    EXPECT_EQ(m->GetLive2DById(3), nullptr);
    EXPECT_EQ(m->GetLive2DConfig(901), nullptr);
    EXPECT_EQ(Misses("3", "tvrtemplate.LIVE2D"), 1);
    EXPECT_EQ(Misses("901", "tvrtemplate.LIVE2D"), 1);
}

TEST_F(PresentationTablesTest, ColoursAndTagsByDisplayedNameTheFirstInFileOrder) {
    TableFixture tables(mPackaged);
    // Two text keys show the same word, and "red" differs from "Red" in case alone, so a lookup
    // has to compare the exact displayed text, not the key.
    tables.Text(100, "Red").Text(101, "Red").Text(102, "Blue").Text(103, "red");
    auto& colors = tables.Table("color.bytes");
    colors.AddRow({{2, 1u}, {3, 102u}, {5, "#0000ff"}});
    // Colour 2 comes before colour 3 in the file but has the higher text key, 101 against 100.
    // Finding 2 for "Red" shows that file order decides, not the key.
    colors.AddRow({{2, 2u}, {3, 101u}});
    colors.AddRow({{2, 3u}, {3, 100u}});
    colors.AddRow({{2, 4u}, {3, 103u}});
    auto& tags = tables.Table("tag.bytes");
    tags.AddRow({{2, 7u}, {3, 999u}});  // a name without text
    tags.AddRow({{2, 8u}, {3, 100u}});
    Load(tables);
    TemplateManager* m = Tables();
    struct Case {
        std::string name;
        uint32_t color, tag;  // ids found, 0 for none
    };
    // The empty name finds tag 7, because key 999 has no text and reads as empty. No colour has
    // such a key, so the colour side is 0.
    const Case cases[] = {{"Red", 2, 8}, {"Blue", 1, 0}, {"red", 4, 0}, {"Green", 0, 0}, {"", 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tvrtemplate::COLOR* color = m->GetColorByColorName(c.name);
        tvrtemplate::TAG* tag = m->GetTagByColorName(c.name);
        EXPECT_EQ(color ? color->id : 0u, c.color);
        EXPECT_EQ(tag ? tag->id : 0u, c.tag);
    }
    EXPECT_EQ(*m->GetColorByColorName("Blue")->hex_value, "#0000ff");
    // The name key without text logs on every walk past it; nothing else is logged.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Language Missing 999"), 5);
    // Tag 7 stands first in its file, so the five tag lookups above read its missing text once
    // each, even the one that stops there. Colours never use key 999, so their lookups add no
    // line.
    EXPECT_EQ(LogLines(), 5);
    // The row keeps the text key, 100, and not the displayed word.
    EXPECT_EQ(m->GetCOlor(3)->txt_color_name, 100u);
    EXPECT_EQ(m->GetCOlor(5), nullptr);
    EXPECT_EQ(Misses("5", "tvrtemplate.COLOR"), 1);
}

TEST_F(PresentationTablesTest, BeforeTheTextsEveryNameIsEmpty) {
    TableFixture tables(mPackaged);
    tables.Text(100, "Red");
    tables.Table("color.bytes").AddRow({{2, 1u}, {3, 100u}});
    tables.Table("color.bytes").AddRow({{2, 2u}, {3, 100u}});
    // Writing the files and loading the templates leaves the language texts unloaded here. Both
    // colours then read as an empty name although key 100 has a text in the fixture, and the first
    // row answers for "".
    tables.Write();
    ASSERT_TRUE(TableFixture::LoadTemplates());
    EXPECT_EQ(Tables()->GetColorByColorName("Red"), nullptr);
    EXPECT_EQ(Tables()->GetColorByColorName("")->id, 1u);
}

TEST_F(PresentationTablesTest, TagsAndUnlocksKeepTheFirstRowOfAKeyAndLogTheRepeat) {
    TableFixture tables(mPackaged);
    // Both rows have id 5, so the type in column 1 tells which one was kept.
    tables.Table("tag.bytes").AddRow({{1, 1u}, {2, 5u}});
    tables.Table("tag.bytes").AddRow({{1, 2u}, {2, 5u}});
    auto& unlocks = tables.Table("functionopen.bytes");
    // This table is indexed by the function id in column 3. Rows 1 and 3 both name function 40,
    // and their levels 10 and 30 tell them apart.
    unlocks.AddRow({{2, 1u}, {3, 40u}, {4, 10u}});
    unlocks.AddRow({{2, 2u}, {3, 41u}, {4, 20u}});
    unlocks.AddRow({{2, 3u}, {3, 40u}, {4, 30u}});  // function 40 again
    ASSERT_TRUE(tables.Load());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, RepeatLine("OnLoadTag", 5, "tag.bytes")), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, RepeatLine("OnLoadFunctionOpen", 40, "functionopen.bytes")), 1);
    ClearConsole();
    TemplateManager* m = Tables();
    // Neither tag row sets a name key, so the name is empty and "" finds the row that was kept.
    EXPECT_EQ(m->GetTagByColorName("")->type, 1u);
    EXPECT_EQ(m->GetFunctionOpenByFunctionId(40)->lv, 10u);
    EXPECT_EQ(m->GetFunctionOpenByFunctionId(1), nullptr) << "keyed by function id";
    EXPECT_EQ(Misses("1", "tvrtemplate.FUNCTIONOPEN"), 1);
    // The list has two entries because the repeat of function 40 was dropped, and it follows the
    // file.
    std::vector<tvrtemplate::FUNCTIONOPEN*> list = m->GetFunctionOpenList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 1u);
    EXPECT_EQ(list[1]->id, 2u);
    list.clear();
    EXPECT_EQ(m->GetFunctionOpenList().size(), 2u) << "a new list at every call";
}

TEST_F(PresentationTablesTest, NotificationsHelpAndTunesMissSilently) {
    TableFixture tables(mPackaged);
    tables.Table("pushmessage.bytes").AddRow({{2, 1u}, {3, 11u}});
    tables.Table("pushmessage.bytes").AddRow({{2, 2u}, {3, 12u}});
    tables.Table("pushmessage.bytes").AddRow({{2, 1u}, {3, 13u}});
    tables.Table("help.bytes").AddRow({{2, 4u}, {3, 40u}});
    tables.Table("help.bytes").AddRow({{2, 4u}, {3, 41u}});
    tables.Table("jukebos.bytes").AddRow({{2, 6u}, {3, 60u}});
    tables.Table("jukebos.bytes").AddRow({{2, 7u}, {3, 70u}});
    tables.Table("jukebos.bytes").AddRow({{2, 6u}, {3, 61u}});  // ignored: the first row of an id stays
    Load(tables);
    TemplateManager* m = Tables();
    // Three rules for a repeated id meet in this file set: notifications and help take the later
    // row, giving 13 and 41, while the jukebox table keeps the first, giving 60.
    EXPECT_EQ(m->GetPushMessage(1)->txt_title, 13u);
    std::vector<uint32_t> order;
    for (const auto& [id, row] : m->GetPushMessage()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 2})) << "a replacing row keeps its key's place";
    EXPECT_EQ(&m->GetPushMessage(), &m->GetPushMessage()) << "the index itself";
    EXPECT_EQ(m->GetHelp(4)->txt_help_title, 41u);
    EXPECT_EQ(m->GetJUKEBOS(6)->tune_id, 60u);
    std::vector<tvrtemplate::JUKEBOS*> tunes = m->GetJUKEBOSList();
    ASSERT_EQ(tunes.size(), 2u);
    EXPECT_EQ(tunes[0]->tune_id, 60u);
    EXPECT_EQ(tunes[1]->tune_id, 70u);
    EXPECT_EQ(m->GetPushMessage(3), nullptr);
    EXPECT_EQ(m->GetHelp(5), nullptr);
    EXPECT_EQ(m->GetJUKEBOS(8), nullptr);
    EXPECT_EQ(LogLines(), 0);
}

}  // namespace
}  // namespace templatestest
