// Story steps grouped by event over four tables, their uniform records, options and interactions.
#include <algorithm>

#include "config/UniformStoryData.h"
#include "config/tables/rows/StoryTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using Records = std::vector<std::shared_ptr<client::Story::UniformStoryData>>;
using testsupport::TableEncoder;
using testsupport::TableFixture;

// Checks how the TemplateManager answers for a story event, whose rows may come from any of four
// tables. GetStoryList tries them in a fixed order, stops at the first that knows the event, and
// turns that table's rows into records of one common type. Rows are grouped by event and not by
// id, so repeated ids and repeated loads add up instead of replacing each other. Options and
// interactions are plain lookups by id, where the later row wins.
class StoryTablesTest : public TemplatesTest {
protected:
    // Story rows: id 2, event_id 3, dialog_id 4.
    static void Line(TableEncoder& file, uint32_t id, const std::string& event, uint32_t dialog) {
        // Sets just the columns that the grouping tests read, and leaves the rest of the row at
        // its defaults.
        file.AddRow({{2, id}, {3, event}, {4, dialog}});
    }
    // Keeps the order of the records and any repeated ids, so comparing the result checks order
    // and count as well.
    static std::vector<uint32_t> IdsOf(const Records& records) {
        std::vector<uint32_t> ids;
        for (const auto& r : records) ids.push_back(r->id);
        return ids;
    }
};

TEST_F(StoryTablesTest, TheFirstTableThatHasTheEventDecidesWithAMissLinePerTableTried) {
    TableFixture tables(mPackaged);
    // "e_both" and "e_company" each stand in two tables. The rows of the later table must stay out
    // of the answer, as tables are never merged for one event.
    Line(tables.Table("story.bytes"), 1, "e_both", 1);
    Line(tables.Table("storydate.bytes"), 2, "e_both", 1);
    Line(tables.Table("storydate.bytes"), 3, "e_date", 1);
    Line(tables.Table("storycompany.bytes"), 4, "e_company", 1);
    Line(tables.Table("storynpc.bytes"), 5, "e_npc", 1);
    Line(tables.Table("storynpc.bytes"), 6, "e_company", 1);
    Load(tables);
    struct Case {
        std::string event;
        std::vector<uint32_t> ids;
        std::vector<std::string> missed;  // tables tried without the event
    };
    // For "e_company" the story and date tables miss, the company table answers with row 4, and
    // row 6 in the npc table is not reached. "e_none" goes through all four and gets an empty
    // list.
    const Case cases[] = {
        {"e_both", {1}, {}},
        {"e_date", {3}, {"STORY"}},
        {"e_company", {4}, {"STORY", "STORYDATE"}},
        {"e_npc", {5}, {"STORY", "STORYDATE", "STORYCOMPANY"}},
        {"e_none", {}, {"STORY", "STORYDATE", "STORYCOMPANY", "STORYNPC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        ClearConsole();
        EXPECT_EQ(IdsOf(Tables()->GetStoryList(c.event)), c.ids);
        for (const std::string& table : c.missed) EXPECT_EQ(Misses(c.event, "List<tvrtemplate." + table + ">"), 1);
        // As many lines as tables missed means that the table that answered, and those after it,
        // logged nothing.
        EXPECT_EQ(LogLines(), static_cast<int>(c.missed.size()));
    }
}

TEST_F(StoryTablesTest, AnEventsRowsInFileOrderUnsortedAndNewOnEveryCall) {
    TableFixture tables(mPackaged);
    auto& story = tables.Table("story.bytes");
    Line(story, 10, "e1", 3);
    Line(story, 11, "e2", 1);
    Line(story, 12, "e1", 1);
    Line(story, 10, "e1", 2);  // same id: both stay
    Line(story, 13, "e1", 1);  // same dialog: both stay
    story.AddRow({{2, 14u}, {4, 1u}});  // no event: the group of the empty string
    Load(tables);
    Records first = Tables()->GetStoryList("e1");
    EXPECT_EQ(IdsOf(first), (std::vector<uint32_t>{10, 12, 10, 13}));
    std::vector<uint32_t> dialogs;
    for (const auto& r : first) dialogs.push_back(r->dialog_id);
    EXPECT_EQ(dialogs, (std::vector<uint32_t>{3, 1, 2, 1}));
    // Orders the dialogs 3, 1, 2, 1 as 1, 1, 2, 3, which turns the ids into 12, 13, 10, 10. The
    // row that came first is now last.
    std::stable_sort(first.begin(), first.end(), [](const auto& a, const auto& b) { return a->dialog_id < b->dialog_id; });
    Records second = Tables()->GetStoryList("e1");
    EXPECT_EQ(IdsOf(second), (std::vector<uint32_t>{10, 12, 10, 13})) << "sorting one list leaves the next";
    // After the sort, first[3] is the record with dialog 3, made from the same row as second[0].
    // The two differ as objects, so a record is built anew for each call.
    EXPECT_NE(second[0], first[3]) << "new records";
    // The play_time pointer is shared by all records of a row. A change made through it in one
    // record would show in the others, unlike a change to the list of records.
    EXPECT_EQ(second[0]->play_time, Tables()->GetStoryList("e1")[0]->play_time) << "the row's own list";
    EXPECT_EQ(IdsOf(Tables()->GetStoryList("")), (std::vector<uint32_t>{14}));
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(StoryTablesTest, ASecondLoadAppendsToTheEventsLists) {
    TableEncoder file;
    Line(file, 1, "e", 1);
    // Decodes the rows in memory, so the same object can be handed to the load callback more than
    // once.
    auto table = Decoded<tvrtemplate::STORYCOMPANY_ARRAY>(file);
    Complete("storycompany.bytes", table);
    // Loading again appends, without looking at ids: the event ends with row 1 twice. The null
    // object and the one of another table type that follow add nothing and remove nothing.
    Complete("storycompany.bytes", table);
    Complete("storycompany.bytes", nullptr);
    Complete("storycompany.bytes", std::make_shared<tvrtemplate::STORY_ARRAY>());
    EXPECT_EQ(IdsOf(Tables()->GetStoryList("e")), (std::vector<uint32_t>{1, 1}));
}

TEST_F(StoryTablesTest, ARecordCarriesEveryColumnOfItsRow) {
    // Every column set: uint n -> 1000 + n, float n -> n + 0.5, string n -> "s<n>", play_time (23).
    const std::string kinds = "uusuuuuuuuuffuusuuusuuluuuuufuuffusuufffuuuuuuuufusussuufufffuffuus";
    // The letter at position n - 1 gives the kind of column n, so a letter too many or too few
    // would shift all columns after it.
    ASSERT_EQ(kinds.size(), 67u);
    const char* files[] = {"story.bytes", "storydate.bytes", "storycompany.bytes", "storynpc.bytes"};
    TableFixture tables(mPackaged);
    for (size_t t = 0; t < 4; ++t) {
        // Each file gets one row, and its number t ties it to the event "e0" to "e3" that is
        // looked up below.
        auto& row = tables.Table(files[t]).AddRow();
        for (uint32_t n = 1; n <= 67; ++n) {
            switch (kinds[n - 1]) {
                case 'u': row.UInt32(n, 1000 + n); break;
                case 'f': row.Float(n, static_cast<float>(n) + 0.5f); break;
                // Column 3 is the event and has to differ per file. With one name for all, the
                // first table would answer every lookup and the other three would go untested.
                case 's': row.String(n, n == 3 ? "e" + std::to_string(t) : "s" + std::to_string(n)); break;
                // Reached for the letter l alone, which stands at column 23.
                default: row.FloatList(n, {1.5f, 2.5f}); break;
            }
        }
    }
    Load(tables);
    for (size_t t = 0; t < 4; ++t) {
        SCOPED_TRACE(files[t]);
        Records records = Tables()->GetStoryList("e" + std::to_string(t));
        ASSERT_EQ(records.size(), 1u);
        const client::Story::UniformStoryData& r = *records[0];
        // Each value carries its column number, such as 1047 for column 47 or 12.5 for column 12,
        // so a field read from a neighbouring column shows up at once. The fields checked are
        // spread from the first column to the last.
        EXPECT_EQ(r.type, 1001u);
        EXPECT_EQ(r.id, 1002u);
        EXPECT_EQ(r.dialog_id, 1004u);
        EXPECT_FLOAT_EQ(r.special_type_x, 12.5f);
        EXPECT_EQ(r.outline_color, "s16");
        EXPECT_EQ(r.dlg_melive2d_emotion, "s20");
        EXPECT_EQ(*r.play_time, (testsupport::Floats{1.5f, 2.5f}));
        EXPECT_EQ(r.music_repeat, 1024u);
        EXPECT_EQ(r.mask_color, "s35");
        EXPECT_EQ(r.modle_res_type, 1047u);
        EXPECT_FLOAT_EQ(r.model_res_size, 49.5f);
        EXPECT_EQ(r.live2d_MutexPart_id, 1050u);
        EXPECT_EQ(r.live2d_emotion_id, "s54");
        EXPECT_FLOAT_EQ(r.bg_move_time, 61.5f);
        EXPECT_EQ(r.is_vibrate, 1066u);
        EXPECT_EQ(r.commands, "s67");
    }
    // A record of no row reads defaults, with an empty list.
    client::Story::UniformStoryData none(std::shared_ptr<tvrtemplate::STORY>{});
    // The list pointer is set even without a row, so code that reads play_time does not need a
    // null check for such a record.
    EXPECT_TRUE(none.play_time && none.play_time->empty());
    EXPECT_EQ(none.event_id, "");
}

TEST_F(StoryTablesTest, OptionsAndInteractionsTheLaterRowWinsMissesAreLogged) {
    TableFixture tables(mPackaged);
    tables.Table("option.bytes").AddRow({{2, 999u}, {3, 1u}});
    tables.Table("option.bytes").AddRow({{2, 999u}, {3, 2u}, {4, "e_next"}});
    tables.Table("interaction.bytes").AddRow({{2, 5u}, {6, 50u}});
    Load(tables);
    // Both rows have id 999. Text 2 and the event that only the second row sets show that the
    // later row replaced the first.
    EXPECT_EQ(Tables()->GetOption(999)->txt_option_1, 2u);
    EXPECT_EQ(Tables()->GetOption(999)->option_event_1, "e_next");
    EXPECT_EQ(Tables()->GetInteraction(5)->remind_effect_id, 50u);
    // The repeated option and the lookups that succeed leave no line, so the two misses counted
    // below come from ids 1000 and 6.
    EXPECT_EQ(LogLines(), 0);
    EXPECT_EQ(Tables()->GetOption(1000), nullptr);
    EXPECT_EQ(Tables()->GetInteraction(6), nullptr);
    EXPECT_EQ(Misses("1000", "tvrtemplate.OPTION"), 1);
    EXPECT_EQ(Misses("6", "tvrtemplate.INTERACTION"), 1);
}

}  // namespace
}  // namespace templatestest
