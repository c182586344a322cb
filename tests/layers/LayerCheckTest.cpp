// The layer rule over the whole source tree, the check on copies of the tree with a fault
// planted, and the check itself on small trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layers/LayerCheck.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using layercheck::Problem;
using layercheck::SourceFile;

// Gives an empty path when QVN_SOURCE_DIR is unset. The null test matters because a path can't be
// built from a null pointer. Callers assert that the result isn't empty before they read or copy
// anything.
fs::path SourceRoot() {
    const char* dir = std::getenv("QVN_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// Starts every problem on a new indented line, so the text can be streamed straight after a
// failure message. With no problems it is empty and adds nothing.
std::string Report(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) text += "\n  " + layercheck::Format(p);
    return text;
}

// The place must match exactly, line number included, while the message need only contain `what`.
// An expectation can therefore quote the telling part of a long message and still pin down where
// it was reported.
bool Has(const std::vector<Problem>& problems, const std::string& where, const std::string& what) {
    return std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
        return p.where == where && p.what.find(what) != std::string::npos;
    });
}

TEST(LayerRule, TheTreeFollowsTheLayerTable) {
    fs::path root = SourceRoot();
    ASSERT_FALSE(root.empty()) << "QVN_SOURCE_DIR is not set";
    // ReadTree loads the sources from disk and Check judges the loaded files. That split lets the
    // small trees further down go to Check as plain vectors without touching the disk.
    layercheck::Result result = layercheck::Check(layercheck::ReadTree(root));
    EXPECT_TRUE(result.problems.empty()) << result.problems.size() << " layer rule violation(s):" << Report(result.problems)
                                         << "\n(see docs/layers.md)";
    // The rule read what it should: every layer, and the includes of the whole tree.
    EXPECT_EQ(result.libraries.size(), 13u);
    // An empty problem list would also come from a check that read nothing, so these counts back
    // it up. The library count is exact and must change with the layer table; the include count is
    // a lower bound, so ordinary edits don't disturb it.
    EXPECT_GT(result.includesChecked, 1000u);
    // The folders of the engine and of the UI stand on floors.
    for (const char* folder : {"src/engine", "src/ui"})
        EXPECT_NE(std::find(result.floorTables.begin(), result.floorTables.end(), folder), result.floorTables.end())
            << folder << " has no floor table in docs/layers.md";
}

// A copy of the tree's sources, its build of src/ and docs/layers.md, to plant a fault in.
class PlantedFault : public ::testing::Test {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs against a copy
    // that was never made.
    void SetUp() override {
        fs::path root = SourceRoot();
        ASSERT_FALSE(root.empty()) << "QVN_SOURCE_DIR is not set";
        fs::copy(root / "src", mCopy / "src", fs::copy_options::recursive);
        // copy_file doesn't create missing parent folders, so docs must exist before the page is
        // copied into it.
        fs::create_directories(mCopy / "docs");
        fs::copy_file(root / "docs" / "layers.md", mCopy / "docs" / "layers.md");
    }
    // Appends a line to a file of the copy; gives the line's number.
    int Append(const std::string& file, const std::string& line) {
        std::string text = testsupport::ReadFile(mCopy / file);
        // Without this, a file whose last line lacks a newline would have the new text glued onto
        // that line, and the fault could go unseen or get the wrong number.
        if (!text.empty() && text.back() != '\n') text += '\n';
        text += line + "\n";
        testsupport::WriteFile(mCopy / file, text);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    // Reads the copy from disk again on every call, so it sees whatever Append or WriteFile
    // changed since the last one.
    std::vector<Problem> Check() { return layercheck::Check(layercheck::ReadTree(mCopy.path())).problems; }

    // GoogleTest builds a new fixture object for every test, so a fault planted in one test
    // doesn't reach the next.
    testsupport::TempDir mCopy;
};

TEST_F(PlantedFault, AnUpwardIncludeFailsWithItsFileLineAndRule) {
    // The copy must be sound before the fault goes in; otherwise the single problem expected below
    // could have another cause. The second Check runs only if the assertion fails, to fill in the
    // message.
    ASSERT_TRUE(Check().empty()) << Report(Check());
    // The copy is read and not compiled, so an include after the last line of code serves as well
    // as one at the top.
    int line = Append("src/config/TextManager.cpp", "#include \"net/NetManager.h\"");
    std::vector<Problem> problems = Check();
    ASSERT_EQ(problems.size(), 1u) << Report(problems);
    EXPECT_EQ(problems[0].where, "src/config/TextManager.cpp:" + std::to_string(line));
    // Compares the whole message, unlike the tests that use Has, so a change to the wording in the
    // check has to be repeated here.
    EXPECT_EQ(problems[0].what,
              "#include \"net/NetManager.h\": qvn_config (src/config) may not include qvn_net (src/net): qvn_net is not "
              "below qvn_config in the layer table of docs/layers.md");
}

TEST_F(PlantedFault, AnIncludeUpAFloorFailsWithItsFileLineAndTable) {
    // Each makes two folders of one layer include each other both ways.
    struct Plant {
        const char* file;
        // Written as in an include directive, relative to src/, whereas `file` is relative to the
        // root of the tree. The two existence checks below build their paths differently for this
        // reason.
        const char* include;
        const char* expected;
    };
    // The expected texts quote floor names from the real docs/layers.md, so renaming one of those
    // floors there means changing it here too.
    const Plant plants[] = {
        {"src/ui/framework/UIDialog.h", "ui/widgets/ItemNode.h",
         "#include \"ui/widgets/ItemNode.h\": src/ui/framework (floor \"view framework\") may not include "
         "src/ui/widgets (floor \"widgets and message boxes\"), which is above it in the floor table of src/ui in "
         "docs/layers.md"},
        {"src/engine/scene/GameObject.cpp", "engine/assets/AssetStore.h",
         "#include \"engine/assets/AssetStore.h\": src/engine/scene (floor \"scene objects and components\") may "
         "not include src/engine/assets (floor \"assets, templates, scenes\"), which is above it in the floor table "
         "of src/engine in docs/layers.md"},
    };
    ASSERT_TRUE(Check().empty()) << Report(Check());
    for (const Plant& plant : plants) {
        ASSERT_TRUE(fs::exists(mCopy / plant.file)) << plant.file;
        // The check passes over an include that names no header of the tree. If this header were
        // moved, the plant would yield no problem, and this assertion gives the cause directly.
        ASSERT_TRUE(fs::exists(mCopy / "src" / plant.include)) << plant.include;
        std::string original = testsupport::ReadFile(mCopy / plant.file);
        int line = Append(plant.file, std::string("#include \"") + plant.include + "\"");
        std::vector<Problem> problems = Check();
        testsupport::WriteFile(mCopy / plant.file, original);  // the copy is sound again for the next
        ASSERT_EQ(problems.size(), 1u) << plant.file << Report(problems);
        EXPECT_EQ(problems[0].where, std::string(plant.file) + ":" + std::to_string(line));
        EXPECT_EQ(problems[0].what, plant.expected);
    }
}

// One added link breaks two rules at the same line: it isn't listed in the table, and it closes a
// cycle. Has looks for both, and the count of two rules out anything else, including faults
// already in the tree.
TEST_F(PlantedFault, ALinkBackFailsWithItsLineAndTheCycle) {
    int line = Append("src/CMakeLists.txt", "target_link_libraries(qvn_config INTERFACE qvn_net)");
    std::vector<Problem> problems = Check();
    const std::string where = "src/CMakeLists.txt:" + std::to_string(line);
    EXPECT_TRUE(Has(problems, where,
                    "qvn_config links to qvn_net, which docs/layers.md does not list among the links of qvn_config "
                    "(qvn_net sits above it: a link back up)"))
        << Report(problems);
    // The text stops after the second arrow because the way back from qvn_net to qvn_config
    // depends on the links of the real build.
    EXPECT_TRUE(Has(problems, where, "a link cycle: qvn_config -> qvn_net -> ")) << Report(problems);
    EXPECT_EQ(problems.size(), 2u) << Report(problems);
}

TEST_F(PlantedFault, ALinkBackAllowedByTheTableStillFailsAsACycle) {
    // Someone "fixes" the table as well: the cycle remains.
    std::string docs = testsupport::ReadFile(mCopy / "docs" / "layers.md");
    const std::string row = "| `qvn_config` |";
    size_t at = docs.find(row);
    ASSERT_NE(at, std::string::npos);
    // If the row is the last line and has no newline, `end` is npos. The substr and replace below
    // then run to the end of the text, so that case works too.
    size_t end = docs.find('\n', at);
    std::string line = docs.substr(at, end - at);
    // The last bar closes the links cell, so the new name lands at the end of that cell. A row
    // ending in "| `low` |" would become "| `low` , `qvn_net` |".
    line.insert(line.rfind('|'), ", `qvn_net` ");
    docs.replace(at, end - at, line);
    testsupport::WriteFile(mCopy / "docs" / "layers.md", docs);
    Append("src/CMakeLists.txt", "target_link_libraries(qvn_config INTERFACE qvn_net)");
    std::vector<Problem> problems = Check();
    // One problem instead of the two in the test before: the table now lists the link, so only the
    // cycle is left.
    ASSERT_EQ(problems.size(), 1u) << Report(problems);
    // The opening words and the link are looked for separately, so the test doesn't depend on
    // which library the reported cycle starts from.
    EXPECT_NE(problems[0].what.find("a link cycle: "), std::string::npos) << Report(problems);
    EXPECT_NE(problems[0].what.find("qvn_config -> qvn_net"), std::string::npos) << Report(problems);
}

// ---------------------------------------------------------------- the check on small trees

const char* kDocs = R"(# Layers
| library | folders | links to |
|---|---|---|
| `low` | src/low | — |
| `mid` | src/mid, src/mid/deep | `low` |
| `side` | src/side | `low` |
| `top` | src/top | `mid`, `side` |

| hook | installed by |
|---|---|
| `Low::sNameHook` | `top` |
)";

const char* kBuild = R"(qvn_layer(low DIRS low)
qvn_layer(mid DIRS mid DEPS low Threads::Threads)
# a comment (with parentheses) qvn_layer(ghost DIRS ghost)
qvn_layer(side DIRS side
  DEPS low)
add_executable(top top/main.cpp "top/Other.cpp")
target_link_libraries(top PRIVATE mid side)
)";

// docs/layers.md must stay first, because a later test removes it by position. The tree also holds
// legal includes that are easy to misjudge: mid and mid/deep include each other inside one
// library, by paths relative to the file, and top includes low although its row lists just mid and
// side.
std::vector<SourceFile> SmallTree() {
    return {{"docs/layers.md", kDocs},
            {"src/CMakeLists.txt", kBuild},
            {"src/low/Low.h", "#pragma once\nclass Low {\npublic:\n    static inline NameHook sNameHook{\"Low:Name\"};\n};\n"},
            {"src/low/Low.cpp", "#include \"low/Low.h\"\n#include <vector>\n"},
            {"src/mid/Mid.cpp", "#include \"low/Low.h\"\n#include \"deep/Deep.h\"\n"},
            {"src/mid/deep/Deep.h", "#include \"../Mid.h\"\n"},
            {"src/mid/Mid.h", "// #include \"top/Top.h\" in a comment is not an include\n"},
            {"src/side/Side.cpp", "#include \"low/Low.h\"\n"},
            {"src/top/main.cpp", "#include \"mid/Mid.h\"\n#include \"side/Side.h\"\n#include \"low/Low.h\"\n"},
            {"src/side/Side.h", ""}};
}

// One fault and what the check must say about it. `plant` edits a freshly built tree in place, so
// cases don't depend on their order; an empty `expected` claims that the tree is sound. The layer
// tests and the floor tests share this type.
struct Case {
    const char* name;
    std::function<void(std::vector<SourceFile>&)> plant;
    std::vector<std::pair<std::string, std::string>> expected;  // where, part of what; and no other problem
};

// Finds a file by path, or adds an empty one. The reference is good until the next call that adds
// a file, since push_back may move the elements, so use it at once.
SourceFile& File(std::vector<SourceFile>& files, const std::string& path) {
    for (SourceFile& f : files)
        if (f.path == path) return f;
    // A misspelt path ends up here as a new file instead of an error, and the case then fails for
    // lack of the expected problem.
    files.push_back({path, ""});
    return files.back();
}

std::vector<Case> Cases() {
    return {
        {"a sound tree", [](auto&) {}, {}},
        {"a sideways include",
         [](auto& t) { File(t, "src/side/Side.cpp").text += "#include \"mid/Mid.h\"\n"; },
         {{"src/side/Side.cpp:2", "side (src/side) may not include mid (src/mid): mid is not below side"}}},
        {"an upward include from a sub-folder, found relative to the file",
         [](auto& t) { File(t, "src/mid/deep/Deep.h").text += "#include \"../../top/Top.h\"\n"; },
         {}},  // no such header in the tree: not a header of this tree
        {"an upward include of a header of the tree",
         [](auto& t) {
             // File creates the header as a side effect; its text doesn't matter. Without it the
             // include below would name nothing in the tree and be passed over, as in the case
             // above.
             File(t, "src/top/Top.h").text = "";
             File(t, "src/low/Low.cpp").text += "  #  include \"top/Top.h\"\n";
         },
         {{"src/low/Low.cpp:3", "low (src/low) may not include top (src/top)"}}},
        {"a folder of no library",
         [](auto& t) { File(t, "src/stray/Stray.cpp").text = ""; },
         {{"src/stray", "no library of the layer table of docs/layers.md holds this folder"}}},
        {"a folder the build puts elsewhere",
         [](auto& t) {
             File(t, "src/CMakeLists.txt").text =
                 std::string(kBuild) + "qvn_layer(deep DIRS mid/deep DEPS low)\ntarget_link_libraries(mid PUBLIC deep)\n";
         },
         {{"src/mid/deep", "docs/layers.md puts this folder in mid, but src/CMakeLists.txt builds it into deep"},
          {"src/CMakeLists.txt:8", "deep is not in the layer table of docs/layers.md"}}},
        {"a link the build lacks and a library it does not build",
         [](auto& t) {
             std::string build = kBuild;
             // Finds the call for side, since mid's dependencies go on after "low" and don't
             // match. The nine characters include the closing bracket, which is put back. Side.cpp
             // still includes low/Low.h without a complaint, because includes are judged by the
             // table and not by the links the build makes.
             build.replace(build.find("DEPS low)"), 9, ")");
             File(t, "src/CMakeLists.txt").text = build;
             // Adds a second library header with no rows under it. The case expects just the
             // missing link, so this header must neither be reported nor replace the real table.
             File(t, "docs/layers.md").text = std::string(kDocs) + "\n| library | folders | links to |\n";
         },
         {{"docs/layers.md:6", "lists the link side -> low, which src/CMakeLists.txt does not make"}}},
        {"a link back up",
         [](auto& t) { File(t, "src/CMakeLists.txt").text += "target_link_libraries(low INTERFACE top)\n"; },
         {{"src/CMakeLists.txt:8", "low links to top, which docs/layers.md does not list among the links of low (top sits "
                                   "above it: a link back up)"},
          {"src/CMakeLists.txt:8", "a link cycle: low -> top -> mid -> low"}}},
        {"hooks the page does not list, and a listed hook no one declares",
         [](auto& t) {
             File(t, "src/low/Low.h").text = "class Low {\n    static inline NameHook sOtherHook{\"Low:Other\"};\n};\n";
         },
         {{"src/low/Low.h:2", "the hook Low::sOtherHook is not listed in docs/layers.md"},
          {"docs/layers.md:11", "lists the hook Low::sNameHook, which no source of src/ declares"}}},
    };
}

TEST(LayerRule, TheCheckFindsEachKindOfFault) {
    for (const Case& c : Cases()) {
        std::vector<SourceFile> files = SmallTree();
        c.plant(files);
        layercheck::Result result = layercheck::Check(files);
        // The count catches problems that nobody expected, and the loop after it catches expected
        // ones that are missing. Neither check is fatal, so one failing case doesn't hide the
        // results of the others.
        EXPECT_EQ(result.problems.size(), c.expected.size()) << c.name << Report(result.problems);
        for (const auto& [where, what] : c.expected)
            EXPECT_TRUE(Has(result.problems, where, what))
                << c.name << ": no problem at " << where << " says\n  " << what << "\ngot:" << Report(result.problems);
    }
}

TEST(LayerRule, AMissingTableOrBuildIsAProblem) {
    std::vector<SourceFile> files = SmallTree();
    // Relies on SmallTree placing the page first.
    files.erase(files.begin());  // docs/layers.md
    // Fatal, because the next line takes the first element. The single problem also shows that
    // without the page the check doesn't go on to report the folders and links it can no longer
    // place.
    ASSERT_EQ(layercheck::Check(files).problems.size(), 1u);
    EXPECT_EQ(layercheck::Format(layercheck::Check(files).problems[0]),
              "docs/layers.md: missing: the layer check reads the layer table and the build");
    files = SmallTree();
    File(files, "docs/layers.md").text = "# Layers\n\nNo table.\n";
    // at() throws on an empty list, so a check that found nothing would fail the test here and not
    // read past the end.
    EXPECT_EQ(layercheck::Format(layercheck::Check(files).problems.at(0)),
              "docs/layers.md: no layer table (a table whose first column is \"library\")");
}

// ---------------------------------------------------------------- floors inside a layer

const char* kFloorDocs = R"(# Layers
| library | folders | links to |
|---|---|---|
| `feat` | src/features | `ui` |
| `ui` | src/ui | — |

## Floors inside a layer

### src/ui

| floor | folders |
|---|---|
| installers | . |
| views | dialogs, layers |
| widgets | `widgets` |
| framework | framework |

### src/features

| floor | folders |
|---|---|
| links | lobby |
| features | shop, cafe |
| common | common |

### src/features/cafe

| floor | folders |
|---|---|
| views | views |
| model | model |

## After the floors

| floor | folders |
|---|---|
| nothing | here |
)";

// The page above lists feat before ui, while the small tree's page starts with its lowest library.
// Both are sound, so the order of layer rows carries no meaning; in a floor table it does, with
// the highest floor first.
const char* kFloorBuild = R"(qvn_layer(ui DIRS ui)
qvn_layer(feat DIRS features DEPS ui)
)";

// Changes the first match and returns the text untouched if there is none. A pattern that no
// longer fits the page therefore plants nothing, and its case fails for lack of the expected
// problem.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Sound as it stands, with the borderline cases included. Files in widgets/tweener count as
// widgets, so the two headers there may include each other. Bar.h answers to two tables: the cafe
// one for model, the features one for common. Shop.h includes a ui dialog, which is a matter of
// layers and not of floors.
std::vector<SourceFile> FloorTree() {
    return {{"docs/layers.md", kFloorDocs},
            {"src/CMakeLists.txt", kFloorBuild},
            {"src/ui/UIHooks.cpp", "#include \"ui/dialogs/Box.h\"\n#include \"ui/framework/Dialog.h\"\n"},
            {"src/ui/dialogs/Box.h", "#include \"ui/widgets/tweener/Tween.h\"\n#include \"ui/framework/Dialog.h\"\n"},
            {"src/ui/layers/MainUI.h", "#include \"ui/widgets/Sorter.h\"\n"},
            {"src/ui/widgets/Sorter.h", "#include \"ui/framework/Dialog.h\"\n#include \"tweener/Tween.h\"\n"},
            {"src/ui/widgets/tweener/Tween.h", "#include \"ui/widgets/Sorter.h\"\n"},
            {"src/ui/framework/Dialog.h", "#include \"ui/framework/Bundle.h\"\n"},
            {"src/ui/framework/Bundle.h", ""},
            {"src/features/lobby/Lobby.cpp", "#include \"features/shop/Shop.h\"\n#include \"features/cafe/views/Bar.h\"\n"},
            {"src/features/shop/Shop.h", "#include \"features/common/Player.h\"\n#include \"ui/dialogs/Box.h\"\n"},
            {"src/features/cafe/views/Bar.h", "#include \"features/cafe/model/Cafe.h\"\n#include \"../../common/Player.h\"\n"},
            {"src/features/cafe/model/Cafe.h", "#include \"features/cafe/model/Order.h\"\n"},
            {"src/features/cafe/model/Order.h", ""},
            {"src/features/common/Player.h", ""}};
}

TEST(FloorRule, TheCheckHoldsTheFoldersOfALayerToTheirFloors) {
    // These three phrases recur inside the expected messages, so each case states which table the
    // problem must be charged to.
    const std::string ui = "the floor table of src/ui in docs/layers.md";
    const std::string features = "the floor table of src/features in docs/layers.md";
    const std::string cafe = "the floor table of src/features/cafe in docs/layers.md";
    std::vector<Case> cases = {
        {"sound floors", [](auto&) {}, {}},
        {"the framework includes a widget",
         [](auto& t) { File(t, "src/ui/framework/Dialog.h").text += "#include \"ui/widgets/Sorter.h\"\n"; },
         {{"src/ui/framework/Dialog.h:2", "#include \"ui/widgets/Sorter.h\": src/ui/framework (floor \"framework\") may "
                                          "not include src/ui/widgets (floor \"widgets\"), which is above it in " + ui}}},
        {"an include of the folder's own files from below",
         [](auto& t) {
             // The new header sits directly in src/ui, which the "." row puts on the top floor.
             // The include climbs two folders from widgets/tweener to reach it, and the message
             // names src/ui/widgets, the folder in the table, not tweener.
             File(t, "src/ui/UIHooks.h").text = "";
             File(t, "src/ui/widgets/tweener/Tween.h").text += "#include \"../../UIHooks.h\"\n";
         },
         {{"src/ui/widgets/tweener/Tween.h:2", "src/ui/widgets (floor \"widgets\") may not include src/ui (floor "
                                               "\"installers\"), which is above it in " + ui}}},
        {"a lower feature includes a higher one",
         [](auto& t) { File(t, "src/features/common/Player.h").text += "#include \"features/shop/Shop.h\"\n"; },
         {{"src/features/common/Player.h:1", "#include \"features/shop/Shop.h\": src/features/common (floor \"common\") "
                                             "may not include src/features/shop (floor \"features\"), which is above it "
                                             "in " + features}}},
        {"folders on one floor",
         [](auto& t) {
             File(t, "src/ui/dialogs/Box.h").text += "#include \"ui/layers/MainUI.h\"\n";
             File(t, "src/features/shop/Shop.h").text += "#include \"features/cafe/model/Order.h\"\n";
         },
         {{"src/ui/dialogs/Box.h:3", "src/ui/dialogs (floor \"views\") may not include src/ui/layers: folders on one "
                                     "floor may not include each other (" + ui + ")"},
          {"src/features/shop/Shop.h:3", "src/features/shop (floor \"features\") may not include src/features/cafe: "
                                         "folders on one floor may not include each other (" + features + ")"}}},
        {"a nested table holds the folders of a feature",
         [](auto& t) { File(t, "src/features/cafe/model/Order.h").text += "#include \"features/cafe/views/Bar.h\"\n"; },
         {{"src/features/cafe/model/Order.h:1", "src/features/cafe/model (floor \"model\") may not include "
                                                "src/features/cafe/views (floor \"views\"), which is above it in " + cafe}}},
        {"a folder on no floor, and a floor naming no folder",
         [](auto& t) {
             // A file in a folder without a floor gives one problem for the folder. Its include of
             // framework adds none, as the count of three for this case shows.
             File(t, "src/ui/stray/Stray.cpp").text = "#include \"ui/framework/Bundle.h\"\n";
             // Puts a source directly into src/features/cafe, whose table has no "." row to hold
             // it.
             File(t, "src/features/cafe/Cafe.cpp").text = "";
             File(t, "docs/layers.md").text = Replaced(kFloorDocs, "| dialogs, layers |", "| dialogs, layers, gone |");
         },
         {{"src/ui/stray", "no floor: " + ui + " puts this folder on none of its rows"},
          {"src/features/cafe", "no floor: " + cafe + " puts this folder on none of its rows (\".\" stands for the "
                                "folder's own files)"},
          {"docs/layers.md:14", "the floor \"views\" names src/ui/gone, which is not a folder of sources in src/ui"}}},
        {"a folder on two floors",
         [](auto& t) {
             // The newline in the pattern picks the folders cell, because the floor name
             // "framework" is followed by another cell. The row then reads "framework, dialogs",
             // while dialogs is also still on the views floor.
             File(t, "docs/layers.md").text = Replaced(kFloorDocs, "| framework |\n", "| framework, dialogs |\n");
         },
         {{"docs/layers.md:16", "src/ui/dialogs is on two floors of " + ui}}},
    };
    for (const Case& c : cases) {
        std::vector<SourceFile> files = FloorTree();
        c.plant(files);
        layercheck::Result result = layercheck::Check(files);
        EXPECT_EQ(result.problems.size(), c.expected.size()) << c.name << Report(result.problems);
        for (const auto& [where, what] : c.expected)
            EXPECT_TRUE(Has(result.problems, where, what))
                << c.name << ": no problem at " << where << " says\n  " << what << "\ngot:" << Report(result.problems);
        // Holds for the faulty cases too: a bad row doesn't make the check drop its table. The
        // names come in the order of the page, and the table under "After the floors" must not
        // appear among them.
        EXPECT_EQ(result.floorTables, (std::vector<std::string>{"src/ui", "src/features", "src/features/cafe"})) << c.name;
    }
}

}  // namespace
