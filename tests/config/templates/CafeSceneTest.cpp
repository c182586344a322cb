// Cafe scene tables: areas, places and lenses found by node name, lenses by orientation and
// place, ornaments with their lists, seats.
#include "config/tables/rows/CafeSceneTables.h"
#include "config/templates/CafeAndShopTables.h"

namespace {

using namespace cafeshop;
using tvrtemplate::CAFE;
using tvrtemplate::CAMERALENS;
using tvrtemplate::GSEAT;
using tvrtemplate::ORNAMENT;
using tvrtemplate::ORNAMENTPATH;
using tvrtemplate::ORNAMENTTYPE;
using tvrtemplate::PLACE;
using tvrtemplate::SEAT;

// Builds the cafe's areas, places, lenses, ornaments and seats, and checks the look-ups that link
// them by id, by node name and by screen orientation. Lens rows carry the links: a main lens lists
// part lenses, and a part lens lists the places it shows on one kind of screen. Many look-ups
// answer 0 or null on a miss, and some also log an error, so the tests check the result and the
// console together. The console is cleared before such a call because it gathers lines until then.
constexpr int32_t PORTRAIT = 1;
constexpr int32_t LANDSCAPE = 2;

class CafeSceneTables : public TablesTest {
protected:
    // The place of a row in the file matters as much as its values, since several look-ups take
    // the first match; rows are stored in the order of these calls.
    void Lens(uint32_t id, uint32_t lensType, uint32_t hscreen, const UInt32s& lenses, const UInt32s& places,
              const std::string& node = "") {
        auto& row = Table("cameralens.bytes").AddRow();
        row.UInt32(Col<CAMERALENS>("id"), id).UInt32(Col<CAMERALENS>("lens_type"), lensType);
        row.UInt32(Col<CAMERALENS>("is_hscreen"), hscreen).UInt32List(Col<CAMERALENS>("include_lens"), lenses);
        row.UInt32List(Col<CAMERALENS>("include_place"), places).String(Col<CAMERALENS>("node"), node);
    }
    // Main lenses 1 and 7 cover part lenses; the part lenses show places on one screen each.
    void Lenses() {
        Lens(1, 0, 0, {2, 3}, {});
        Lens(2, 1, 0, {}, {10, 11});
        Lens(3, 1, 1, {}, {10});
        Lens(4, 1, 1, {}, {11, 12});
        Lens(5, 1, 2, {}, {13});  // neither screen
        Lens(6, 2, 0, {}, {14});  // neither kind
        Lens(7, 0, 0, {3, 4}, {});
    }
};

// A part lens fits when its lens_type is 1, its is_hscreen is 0 for portrait or 1 for landscape,
// and its include_place holds the place.
TEST_F(CafeSceneTables, PartLensOfAPlaceByOrientation) {
    Lenses();
    TemplateManager& tm = Load();
    struct Case {
        int32_t orientation;
        uint32_t place;
        uint32_t lens;
    };
    // Place 10 is in lens 2 for portrait and lens 3 for landscape. Place 12 is in the landscape
    // lens 4 alone, so portrait gives 0. Places 13 and 14 are listed, but by lenses 5 and 6, whose
    // screen or kind fits neither orientation.
    const Case cases[] = {
        {PORTRAIT, 10, 2},  {LANDSCAPE, 10, 3}, {PORTRAIT, 11, 2},  {LANDSCAPE, 11, 4},
        {PORTRAIT, 12, 0},  {LANDSCAPE, 12, 4}, {PORTRAIT, 13, 0},  {LANDSCAPE, 13, 0},
        {PORTRAIT, 14, 0},  {LANDSCAPE, 99, 0},
        {0, 10, 3},  // anything but portrait counts as landscape
    };
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(tm.GetPartCameraIdByPlaceId(c.place, c.orientation), c.lens)
            << "orientation " << c.orientation << ", place " << c.place;
        std::vector<std::string> expected;
        // A result of 0 comes with exactly one error naming the place; a hit leaves the error list
        // empty.
        if (c.lens == 0) expected.push_back("cannot find part camera. placeId " + std::to_string(c.place));
        EXPECT_EQ(Errors(), expected) << "place " << c.place;
    }
}

TEST_F(CafeSceneTables, PartLensFollowsTheInstalledOrientation) {
    Lenses();
    TemplateManager& tm = Load();
    EXPECT_EQ(tm.GetPartCameraIdByPlaceId(10), 2u);  // portrait until a source is installed
    // The source is asked again on a later call, so the same place changes its lens without a new
    // load. It is static state that outlives the manager, which is why TearDown sets it back to
    // null.
    TemplateManager::SetClientOrientationSource([] { return LANDSCAPE; });
    EXPECT_EQ(tm.GetPartCameraIdByPlaceId(10), 3u);
    TemplateManager::SetClientOrientationSource([] { return PORTRAIT; });
    EXPECT_EQ(tm.GetPartCameraIdByPlaceId(10), 2u);
}

// Looks the link up backwards: from a part lens to the main lens whose include_lens holds its id.
TEST_F(CafeSceneTables, MainLensOfAPartLens) {
    Lenses();
    TemplateManager& tm = Load();
    struct Case {
        uint32_t part;
        uint32_t main;  // 0: none
        bool logged;
    };
    // Lens 3 is listed by main lenses 1 and 7, and 1 comes first in the file. Passing a main lens
    // is logged as an error, while an unlisted part lens or an unknown id gives null without a
    // line.
    const Case cases[] = {
        {2, 1, false},
        {3, 1, false},  // listed by 1 and 7: the first in the file
        {4, 7, false},
        {5, 0, false},   // a part lens no main lens lists
        {1, 0, true},    // a main lens itself
        {99, 0, false},  // no lens row (the scene passes 0 for a camera without one)
        {0, 0, false},
    };
    for (const Case& c : cases) {
        ClearConsole();
        const CAMERALENS* main = tm.GetMainCameraBySceondCameraId(c.part);
        EXPECT_EQ(main ? main->id : 0u, c.main) << "part lens " << c.part;
        EXPECT_EQ(Errors(), c.logged ? std::vector<std::string>{"------is Main Camera---------------"}
                                     : std::vector<std::string>{})
            << "part lens " << c.part;
    }
}

// A repeated name is reported while loading, but the row is still stored under its id. The look-up
// by name then gives the first row with that name.
TEST_F(CafeSceneTables, RepeatedLensNodeNamesAreReportedAndKept) {
    Lens(1, 0, 0, {}, {}, "cam_a");
    Lens(2, 1, 0, {}, {}, "cam_a");
    Lens(3, 1, 0, {}, {}, "cam_b");
    Lens(3, 1, 1, {}, {}, "cam_b");  // same id, same name: replaces, still reported
    Lens(4, 1, 0, {}, {}, "");
    Lens(5, 1, 0, {}, {}, "");
    TemplateManager& tm = Load();
    const std::string prefix = "--@策划------Cafe.xlsm CAMERALENS中有重复的node名字----------- ";
    // One line for each repeating row, in file order. The empty name is treated like any other, so
    // lens 5 gives a line that ends right after the prefix.
    EXPECT_EQ(Errors(), (std::vector<std::string>{prefix + "cam_a", prefix + "cam_b", prefix}));

    ASSERT_NE(tm.GetCameraByName("cam_a"), nullptr);
    EXPECT_EQ(tm.GetCameraByName("cam_a")->id, 1u);
    ASSERT_NE(tm.GetCameraById(2), nullptr);
    ASSERT_NE(tm.GetCameraById(3), nullptr);
    // The value 1 comes from the second row of id 3, so the later row won even though its name was
    // reported.
    EXPECT_EQ(tm.GetCameraById(3)->is_hscreen, 1u);
    // Names are compared with their case: "Cam_a" is not "cam_a".
    EXPECT_EQ(tm.GetCameraByName("Cam_a"), nullptr);
    EXPECT_EQ(tm.GetCameraByName("UIShow_Camera"), nullptr);
    EXPECT_EQ(tm.GetCameraById(6), nullptr);
}

TEST_F(CafeSceneTables, AreasAndPlacesByNodeName) {
    // Takes the type so that two rows of one id can be told apart after the load.
    auto area = [&](uint32_t type, uint32_t id, const std::string& node) {
        Table("cafe.bytes").AddRow().UInt32(Col<CAFE>("type"), type).UInt32(Col<CAFE>("id"), id).String(
            Col<CAFE>("lock_place"), node);
    };
    area(1, 1, "AreaA");
    area(1, 2, "AreaB");
    area(2, 1, "AreaC");  // replaces area 1 in its place
    area(1, 3, "AreaB");
    auto place = [&](uint32_t id, const std::string& node) {
        Table("place.bytes").AddRow().UInt32(Col<PLACE>("id"), id).String(Col<PLACE>("node"), node);
    };
    place(20, "PlaceA");
    place(21, "PlaceB");
    place(22, "PlaceA");
    place(23, "");
    place(24, "");
    TemplateManager& tm = Load();

    EXPECT_EQ(tm.GetCafeAreaCount(), 3);
    // Area 1 keeps its first position although its content now comes from the third row.
    EXPECT_EQ(tm.GetCafeList(), (UInt32s{1, 2, 3}));
    ASSERT_NE(tm.GetCafeById(1), nullptr);
    EXPECT_EQ(tm.GetCafeById(1)->type, 2u);
    EXPECT_EQ(tm.GetPlaceList(), (UInt32s{20, 21, 22, 23, 24}));
    // Five places give three names: a name appears once, where it was first met, and the empty
    // name counts as one.
    EXPECT_EQ(tm.GetPlaceNodeName(), (Strings{"PlaceA", "PlaceB", ""}));

    ClearConsole();
    struct Case {
        bool area;
        std::string node;
        uint32_t id;
    };
    const Case cases[] = {
        {true, "AreaC", 1}, {true, "AreaB", 2},  // the first of two areas with the node
        {true, "AreaA", 0},                      // its row was replaced
        {true, "areab", 0},                      // names compare case-sensitively
        {false, "PlaceA", 20}, {false, "PlaceB", 21}, {false, "", 23},
        {false, "placea", 0}, {false, "AreaB", 0},
    };
    // Area and place look-ups share one error text, so a missing area is also reported as "cannot
    // find place". The name "AreaB" exists for areas and still misses among places.
    for (const Case& c : cases) {
        ClearConsole();
        EXPECT_EQ(c.area ? tm.GetCafeIdByNode(c.node) : tm.GetPlaceIdByNode(c.node), c.id) << c.node;
        std::vector<std::string> expected;
        if (c.id == 0) expected.push_back("cannot find place. node " + c.node);
        EXPECT_EQ(Errors(), expected) << c.node;
    }
    // The last case above was a miss and left an error line, which would fail the check for an
    // empty console.
    ClearConsole();
    EXPECT_EQ(tm.GetCafeById(9), nullptr);
    EXPECT_EQ(tm.GetPlaceById(9), nullptr);
    EXPECT_TRUE(Console().empty());
}

// The lists hold one entry for each row of the file, repeats included, while a look-up by id gives
// the last row. Code that walks a list can therefore meet an id twice.
TEST_F(CafeSceneTables, OrnamentListsKeepEveryRowWhileTheIndexKeepsTheLast) {
    auto ornament = [&](uint32_t type, uint32_t id) {
        Table("ornament.bytes").AddRow().UInt32(Col<ORNAMENT>("type"), type).UInt32(Col<ORNAMENT>("id"), id);
    };
    ornament(9, 5);
    ornament(9, 6);
    ornament(10, 5);
    auto category = [&](uint32_t type, uint32_t id) {
        Table("ornamenttype.bytes").AddRow().UInt32(Col<ORNAMENTTYPE>("type"), type).UInt32(Col<ORNAMENTTYPE>("id"), id);
    };
    category(1, 3);
    category(1, 1);
    category(2, 3);
    Table("ornamentpath.bytes").AddRow().UInt32(Col<ORNAMENTPATH>("id"), 4).String(Col<ORNAMENTPATH>("path"), "m/o_");
    TemplateManager& tm = Load();

    // Id 5 is listed twice, for types 9 and 10; the look-up below gives type 10, the later row.
    EXPECT_EQ(Ids(tm.GetOrnaments()), (UInt32s{5, 6, 5}));
    ASSERT_NE(tm.GetOrnamentByID(5), nullptr);
    EXPECT_EQ(tm.GetOrnamentByID(5)->type, 10u);
    EXPECT_EQ(Ids(tm.GetOrnamentTypes()), (UInt32s{3, 1, 3}));
    ASSERT_NE(tm.GetOrnamentTypeByID(3), nullptr);
    EXPECT_EQ(tm.GetOrnamentTypeByID(3)->type, 2u);
    ASSERT_NE(tm.GetOrnamentPath(4), nullptr);
    EXPECT_EQ(tm.GetOrnamentPath(4)->path, "m/o_");

    ClearConsole();
    EXPECT_EQ(tm.GetOrnamentByID(7), nullptr);
    EXPECT_EQ(tm.GetOrnamentTypeByID(0), nullptr);
    EXPECT_EQ(tm.GetOrnamentPath(8), nullptr);
    // Three misses give three lines in call order, and id 0 is reported like any other unknown id.
    EXPECT_EQ(Plain(), (std::vector<std::string>{Miss(7, "ORNAMENT"), Miss(0, "ORNAMENTTYPE"), Miss(8, "ORNAMENTPATH")}));
}

// Seats and seat groups refuse a repeated id: the first row stays, the repeat is reported as an
// error, and loading goes on with the next row.
TEST_F(CafeSceneTables, SeatIdsAreUnique) {
    auto seat = [&](uint32_t id, const std::string& node) {
        Table("seat.bytes").AddRow().UInt32(Col<SEAT>("id"), id).String(Col<SEAT>("node"), node);
    };
    seat(1, "s1");
    seat(2, "s2");
    seat(1, "again");
    seat(3, "s3");
    auto group = [&](uint32_t id, const UInt32s& seats) {
        Table("gseat.bytes").AddRow().UInt32(Col<GSEAT>("id"), id).UInt32List(Col<GSEAT>("seat_id"), seats);
    };
    group(8, {1, 2});
    group(4, {3});
    group(8, {9});
    TemplateManager& tm = Load();

    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(RepeatsLogged("OnLoadSeat", 1, "seat.bytes"), 1);
    EXPECT_EQ(RepeatsLogged("OnLoadGSeat", 8, "gseat.bytes"), 1);

    ASSERT_NE(tm.GetSeatItemById(1), nullptr);
    EXPECT_EQ(tm.GetSeatItemById(1)->node, "s1");
    ASSERT_NE(tm.GetSeatItemById(3), nullptr);  // the rows after a repeat are kept
    // The refused second group 8 neither moves the key nor changes its seats, which stay {1, 2}
    // rather than {9}.
    EXPECT_EQ(Keys(tm.GetGSeatDic()), (UInt32s{8, 4}));
    ASSERT_NE(RowAt(tm.GetGSeatDic(), 8), nullptr);
    EXPECT_EQ(RowAt(tm.GetGSeatDic(), 8)->seat_id, (UInt32s{1, 2}));

    ClearConsole();
    EXPECT_EQ(tm.GetSeatItemById(7), nullptr);
    EXPECT_TRUE(Console().empty());
}

TEST_F(CafeSceneTables, EmptyTablesAnswerAsMisses) {
    TemplateManager& tm = Load();
    ClearConsole();
    EXPECT_EQ(tm.GetCafeAreaCount(), 0);
    EXPECT_TRUE(tm.GetCafeList().empty());
    EXPECT_TRUE(tm.GetPlaceNodeName().empty());
    EXPECT_TRUE(tm.GetOrnaments().empty());
    EXPECT_TRUE(tm.GetOrnamentTypes().empty());
    EXPECT_TRUE(tm.GetGSeatDic().empty());
    // The empty name is a valid key when a lens has it, as the repeated names test shows; here no
    // lens exists, so it gives null.
    EXPECT_EQ(tm.GetCameraByName(""), nullptr);
    EXPECT_EQ(tm.GetPartCameraIdByPlaceId(1), 0u);
    EXPECT_EQ(tm.GetCafeIdByNode("x"), 0u);
    // Out of all the calls above, two write an error: the lens look-up for a place and the area
    // look-up by node.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"cannot find part camera. placeId 1", "cannot find place. node x"}));
}

}  // namespace
