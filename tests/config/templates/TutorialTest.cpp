// Tutorial steps grouped by order and sorted by step, triggers and conditions.
#include "config/tables/rows/TutorialTables.h"
#include "config/templates/TemplatesTest.h"

namespace templatestest {
namespace {

using testsupport::TableFixture;

class TutorialTablesTest : public TemplatesTest {
protected:
    // Step rows: order (12), step (13), id (2).
    static void Step(testsupport::TableEncoder& file, uint32_t order, uint32_t step, uint32_t id) {
        // The arguments are in reading order, the field numbers are not: id is field 2, order
        // field 12 and step field 13.
        file.AddRow({{2, id}, {12, order}, {13, step}});
    }
    // Gives an empty vector both for an order without a list and for an empty list; a test that
    // must tell them apart has to check the pointer from GetTutorial.
    std::vector<uint32_t> IdsOf(uint32_t order) {
        std::vector<uint32_t> ids;
        if (const auto* steps = Tables()->GetTutorial(order))
            for (const auto& row : *steps) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(TutorialTablesTest, StepsOfAnOrderAscendRepeatsGoBeforeTheFirstOfTheirStep) {
    TableFixture tables(mPackaged);
    auto& file = tables.Table("tutorial.bytes");
    Step(file, 5, 3, 51);
    Step(file, 5, 1, 52);
    Step(file, 5, 2, 53);
    Step(file, 5, 0, 54);  // step 0: in no list
    // Three rows of step 2. 602 goes in before 601, and 603 again directly before 601, not before
    // 602, which gives 602, 603, 601. Steps 1 and 3 then land around them: 604, 602, 603, 601,
    // 605.
    Step(file, 6, 2, 601);
    Step(file, 6, 2, 602);
    Step(file, 6, 2, 603);
    Step(file, 6, 1, 604);
    Step(file, 6, 3, 605);
    Step(file, 0, 2, 1);  // the same repeats in order 0, without a line
    Step(file, 0, 2, 2);
    Step(file, 0, 2, 3);
    Step(file, 7, 0, 70);  // an order whose rows are all of step 0
    // Loads through the fixture and not through Load, which would clear the console and with it
    // the duplicate lines counted below.
    ASSERT_TRUE(tables.Load());
    struct Case {
        uint32_t order;
        std::vector<uint32_t> ids;
    };
    const Case cases[] = {
        {5, {52, 53, 51}}, {6, {604, 602, 603, 601, 605}}, {0, {2, 3, 1}}, {7, {}}, {8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(IdsOf(c.order), c.ids);
    }
    // Rows of step 0 are skipped before their order gets a list, so order 7 never becomes a key;
    // IdsOf alone could not show this.
    EXPECT_EQ(Tables()->GetTutorial(7), nullptr) << "not a key";
    // Two lines in all, both from order 6. The repeats in order 0 are sorted the same way but add
    // none.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Duplicate step:"), 2);
    // The line names the new row first and then the row already holding the step, which is 601 for
    // both repeats.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Duplicate step:2 in the order:6 by id:602 and 601"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Duplicate step:2 in the order:6 by id:603 and 601"), 1);
    ClearConsole();
    EXPECT_EQ(Tables()->GetTutorial(8), nullptr);
    EXPECT_EQ(LogLines(), 0) << "a missing order is silent";
    EXPECT_EQ(Tables()->GetTutorial(5), Tables()->GetTutorial(5)) << "the stored list";
    // Orders 5 and 6. Order 0 has a list but is not counted, and order 7 has none.
    EXPECT_EQ(Tables()->GetTutorialLen(), 2);
}

TEST_F(TutorialTablesTest, TheLengthCountsOrdersFromOneTo999) {
    TableFixture tables(mPackaged);
    // Both ends of the range are tried: 1, 2 and 999 count, while 0, 1000 and 1005 do not, which
    // gives 3.
    for (uint32_t order : {0u, 1u, 2u, 999u, 1000u, 1005u}) Step(tables.Table("tutorial.bytes"), order, 1, order + 1);
    Load(tables);
    EXPECT_EQ(Tables()->GetTutorialLen(), 3);
}

TEST_F(TutorialTablesTest, TriggersAndConditionsTheLaterRowWinsMissesAreLogged) {
    TableFixture tables(mPackaged);
    // Field 2 is the id in both tables; field 4 is type_1 of a trigger and trigger_type of a
    // condition. Id 7 comes twice, first with 70 and then with 71.
    tables.Table("trigger.bytes").AddRow({{2, 7u}, {4, 70u}});
    tables.Table("trigger.bytes").AddRow({{2, 8u}, {4, 80u}});
    tables.Table("trigger.bytes").AddRow({{2, 7u}, {4, 71u}});
    tables.Table("conditions.bytes").AddRow({{2, 70u}, {4, 1u}});
    tables.Table("conditions.bytes").AddRow({{2, 70u}, {4, 2u}});
    Load(tables);
    TemplateManager* m = Tables();
    EXPECT_EQ(m->GetTutorialTrigger(7)->type_1, 71u);
    EXPECT_EQ(m->GetTutorialConditions(70)->trigger_type, 2u);
    std::vector<uint32_t> ids;
    // The repeated id 7 shows up once, with its later value 71, and id 8 follows with 80.
    for (const auto& [id, row] : m->GetTutorialTriggerDic()) ids.push_back(row->type_1);
    EXPECT_EQ(ids, (std::vector<uint32_t>{71, 80}));
    EXPECT_EQ(LogLines(), 0);
    // The misses come last, because the check for an empty console above would fail after them.
    EXPECT_EQ(m->GetTutorialTrigger(9), nullptr);
    EXPECT_EQ(m->GetTutorialConditions(71), nullptr);
    EXPECT_EQ(Misses("9", "tvrtemplate.TRIGGER"), 1);
    EXPECT_EQ(Misses("71", "tvrtemplate.CONDITIONS"), 1);
}

}  // namespace
}  // namespace templatestest
