/*
 * Checks DataSource without a table view: what becomes of elements passed in with none, and how
 * the index methods treat both ends of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/lists/DataSource.h"

namespace {

using client::DataSource;

class DataSourceTest : public testsupport::EngineTest {};

TEST_F(DataSourceTest, WithoutATableViewTheSourceStaysEmpty) {
    // The three elements are dropped, not kept, and a single error is logged.
    DataSource<int> source({1, 2, 3}, nullptr);
    EXPECT_EQ(source.NumOfElement(), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "tableView is null"), 1);
    source.Show();  // no table view: nothing to drive
    source.Reset();
}

TEST_F(DataSourceTest, IndicesOutsideTheListAreLoggedAndIgnored) {
    DataSource<std::string> source;
    source.AddElement("a");
    source.AddElement("b");
    source.InsertElementAtIndex(2, "c");  // the end is a valid place to insert
    source.InsertElementAtIndex(0, "z");
    EXPECT_EQ(source.NumOfElement(), 4);
    EXPECT_EQ(source.GetElementAtIndex(0), "z");
    EXPECT_EQ(source.GetElementAtIndex(3), "c");
    ClearConsole();
    // The list is z, a, b, c, so 4 is the first index outside it.
    for (int idx : {-1, 4, 100}) {
        SCOPED_TRACE(idx);
        // A read outside the list yields an empty string.
        EXPECT_EQ(source.GetElementAtIndex(idx), "");
        source.SetElementAtIndex(idx, "x");
        source.RemoveElementAtIndex(idx);
    }
    source.InsertElementAtIndex(5, "x");
    EXPECT_EQ(source.NumOfElement(), 4);
    // Get, set and remove at three indices make nine errors, and the insertion at 5 makes ten.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "outside the list"), 10);
    source.SetElementAtIndex(1, "A");
    // Removing "z" moves "A" from index 1 to 0.
    source.RemoveElementAtIndex(0);
    EXPECT_EQ(source.GetElementAtIndex(0), "A");
    EXPECT_EQ(source.NumOfElement(), 3);
}

}  // namespace
