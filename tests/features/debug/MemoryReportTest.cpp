// The memory report over object lists a test hands it in place of the engine's: snapshots and
// their comparison with the main list, the report columns, the automatic refresh and the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/debug/MObjListCompare.h"
#include "features/debug/MemoryLooker.h"
#include "support/EngineFixture.h"

namespace {

using namespace client;
using Objects = std::vector<MemoryObjectInfo>;

// Builds one object record. Most tests need only a name and a size; "present" set to false stands
// for a destroyed object, and the path matters to the Font_14 kind, which uses it as its key.
MemoryObjectInfo Obj(const std::string& name, int64_t size, bool present = true, const std::string& path = "") {
    return {name, size, present, path};
}

// Feeds the memory report from plain members, so that a test decides which objects, heap size and
// minute the next refresh sees. Tests change mObjects, mHeap or mMinute and then refresh, either
// on a comparison of their own or on the shared MemoryLooker. Those about the engine's own queries
// call ResetQueries first, which takes the lambdas out.
class MemoryReportTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& q = memoryreport::queries();
        // The lambdas capture the fixture, so they must not stay installed beyond it. A kind that
        // was never filled gives an empty list, and each call returns a copy.
        q.objects = [this](DataType_ML kind) { return mObjects[kind]; };
        q.usedHeap = [this] { return mHeap; };
        q.minuteOfHour = [this] { return mMinute; };
        // The report is one shared instance. Closing it here starts each test without the refresh
        // count and columns of the one before.
        MemoryLooker::GetInstance()->SwitchOpen(false, true);
    }
    void TearDown() override {
        MemoryLooker::GetInstance()->SwitchOpen(false, true);
        // Puts the engine's queries back while the fixture still exists, as the installed lambdas
        // refer to its members.
        memoryreport::ResetQueries();
        EngineTest::TearDown();
    }
    std::string ReadReport(const std::string& name) {
        // Binary mode keeps the line feeds as written, so texts compare exactly. A file that does
        // not exist reads as an empty string, and a search in it then simply finds nothing.
        std::ifstream in(std::filesystem::path(mPersistent) / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::map<DataType_ML, Objects> mObjects;
    int64_t mHeap = 0;
    int32_t mMinute = 7;
};

TEST_F(MemoryReportTest, ObjectsSharingANameFormOneEntryAndTheFirstRefreshIsItsOwnBaseline) {
    // The two icons merge into one entry of 2 objects and 100 + 50 = 150 bytes.
    mObjects[DataType_ML::TEXTURE] = {Obj("Icon", 100), Obj("Icon", 50), Obj("Bg", 10), Obj("Gone", 5, false)};
    MObjListCompare textures(DataType_ML::TEXTURE);
    textures.Refresh();
    auto icon = textures.CurList()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ObjNum, 2);
    EXPECT_EQ(icon->MemorySize, 150.0f);
    // The size of a single object is the first icon's 100, not the average of 75.
    EXPECT_EQ(icon->OneMSize, 100);
    EXPECT_EQ(textures.CurList()->Find("Gone"), nullptr) << "a destroyed object counts for nothing";
    // The total is zero although the snapshot holds 160 bytes, because the main list was still
    // empty when the sum was made.
    EXPECT_EQ(textures.TotleMemorySize, 0.0f) << "taken before the first merge";
    EXPECT_EQ(textures.TimeStr, "7");
    auto main = textures.MainList()->Find("Icon");
    ASSERT_NE(main, nullptr);
    // A name's first appearance counts as a change of its whole amount, not as a change of zero.
    EXPECT_EQ(main->ObjNum_change, 2);
    EXPECT_EQ(main->MemorySize_change, 150.0f);
}

TEST_F(MemoryReportTest, LaterRefreshesMeasureFromTheBaselineAndAReturningNameStartsANewOne) {
    MObjListCompare meshes(DataType_ML::MESH);
    // The baseline for what follows: three cups of 10 bytes and one plate of 20.
    mObjects[DataType_ML::MESH] = {Obj("Cup", 10), Obj("Cup", 10), Obj("Cup", 10), Obj("Plate", 20)};
    meshes.Refresh();
    // Five cups against a baseline of three give a change of 2, and the plate is now missing.
    mObjects[DataType_ML::MESH] = {Obj("Cup", 10), Obj("Cup", 10), Obj("Cup", 10), Obj("Cup", 10), Obj("Cup", 10)};
    meshes.Refresh();
    auto cup = meshes.MainList()->Find("Cup");
    auto plate = meshes.MainList()->Find("Plate");
    EXPECT_EQ(cup->ObjNum_change, 2);
    EXPECT_EQ(cup->ObjNum, 3) << "the baseline stays";
    // The sum precedes the merge here too: 3 x 10 for the cups plus 20 for the plate. Five cups of
    // 10 happen to make the same 50.
    EXPECT_EQ(meshes.TotleMemorySize, 50.0f);
    // A missing name stays in the list with its baseline set to zero, and that zero is what marks
    // its next appearance as a new start.
    EXPECT_EQ(plate->ObjNum, 0);
    EXPECT_EQ(plate->MemorySize, 0.0f);
    EXPECT_EQ(plate->ObjNum_change, 1) << "an absent name keeps its last changes";

    mObjects[DataType_ML::MESH] = {Obj("Plate", 30), Obj("Plate", 34)};
    meshes.Refresh();
    // The plate's baseline was zero, so its change is the full 2 objects and 30 + 34 = 64 bytes,
    // which also become the baseline. The entry found earlier shows this because refreshes update
    // entries in place.
    EXPECT_EQ(plate->ObjNum_change, 2);
    EXPECT_EQ(plate->MemorySize_change, 64.0f);
    EXPECT_EQ(plate->ObjNum, 2) << "the return is the new baseline";
    EXPECT_EQ(plate->MemorySize, 64.0f);

    // The heap figure is read during a refresh, so one more is needed before Clear can be seen to
    // leave it alone.
    mHeap = 1234;
    meshes.Refresh();
    meshes.Clear();
    EXPECT_EQ(meshes.MainList()->Count(), 0);
    EXPECT_EQ(meshes.TimeStr, "");
    EXPECT_EQ(meshes.TotleMemorySize, 0.0f);
    EXPECT_EQ(meshes.UsedHeapSize, 1234.0f) << "Clear leaves the heap figure";
}

TEST_F(MemoryReportTest, AnEmptyFont14SnapshotClearsEveryMainEntry) {
    MObjListCompare fonts(DataType_ML::Font_14);
    mObjects[DataType_ML::Font_14] = {Obj("Label", 8, true, "Canvas/Panel/Label")};
    fonts.Refresh();
    ASSERT_NE(fonts.MainList()->Find("Canvas/Panel/Label"), nullptr) << "keyed by its path";
    // With an empty snapshot the known entry has to remain in the main list, at zero; the lookup
    // below relies on finding it.
    mObjects[DataType_ML::Font_14] = {};
    fonts.Refresh();
    EXPECT_EQ(fonts.MainList()->Find("Canvas/Panel/Label")->ObjNum, 0);
}

TEST_F(MemoryReportTest, FiguresAreWholeMebibytesAndKibibytesInShortDecimals) {
    // 89128960 is exactly 85 x 1048576. One byte less than a mebibyte gives 0, as the division
    // cuts and does not round.
    EXPECT_EQ(MemoryLooker::CovertToMB(89128960), 85);
    EXPECT_EQ(MemoryLooker::CovertToMB(1048575), 0);
    // 1536 / 1024 = 1.5. Whole results carry no decimals, and a shrinking size keeps its minus
    // sign.
    EXPECT_EQ(LookValue::GetKB(1536), "1.5KB");
    EXPECT_EQ(LookValue::GetKB(-2048), "-2KB");
    EXPECT_EQ(LookValue::GetKB(0), "0KB");
    mHeap = 89128960;
    mObjects[DataType_ML::TEXTURE] = {Obj("Icon", 1536)};
    MObjListCompare textures(DataType_ML::TEXTURE);
    textures.Refresh();
    auto column = textures.GetLookVaule();
    // A column's title is the minute of its refresh followed by the used heap in whole mebibytes.
    EXPECT_EQ(column->Title, "7[85MB]");
    // A cell shows the size and then the object count in brackets. A name the column does not know
    // gives "--", which differs from the "0KB[0]" of a known name without change.
    EXPECT_EQ(column->GetValue("Icon"), "1.5KB[1]");
    EXPECT_EQ(column->GetValue("Nothing"), "--");
}

TEST_F(MemoryReportTest, TheAutomaticRefreshRunsEveryThreeHundredSecondsOnlyFromAStoppedCountdown) {
    MemoryLooker* report = MemoryLooker::GetInstance();
    // Time passing while the report is closed must neither refresh it nor count towards the first
    // interval.
    report->FrameUpdate(1000);
    EXPECT_EQ(report->CountRefresh(), 0) << "closed";
    report->SwitchOpen(true, true);
    EXPECT_TRUE(report->IsAutoRefresh());
    EXPECT_EQ(report->TimeAutoRefresh(), 300.0f);
    // 299 seconds leave one to go; the next second triggers the refresh and starts the countdown
    // again at 300.
    report->FrameUpdate(299);
    EXPECT_EQ(report->CountRefresh(), 0);
    report->FrameUpdate(1);
    EXPECT_EQ(report->CountRefresh(), 1);
    EXPECT_EQ(report->TimeAutoRefresh(), 300.0f);

    report->SetIsAutoRefresh(true);
    EXPECT_EQ(report->TimeAutoRefresh(), 0.0f) << "set again while counting: the countdown stops";
    // With the countdown stopped, even more than three whole intervals bring no refresh.
    report->FrameUpdate(1000);
    EXPECT_EQ(report->CountRefresh(), 1);

    // Opening again resets the refresh count. The automatic flag still reads true, but the
    // countdown stands at zero, so only direct calls refresh.
    report->SwitchOpen(true, false);
    EXPECT_TRUE(report->IsAutoRefresh());
    EXPECT_EQ(report->TimeAutoRefresh(), 0.0f);
    EXPECT_EQ(report->CountRefresh(), 0);
    report->Refresh();
    EXPECT_EQ(report->CountRefresh(), 1) << "refreshes on request";

    report->SwitchOpen(false, false);
    EXPECT_FALSE(report->IsAutoRefresh());
    // On a closed report a direct refresh does nothing, so the count stays at zero.
    report->Refresh();
    EXPECT_EQ(report->CountRefresh(), 0);
}

TEST_F(MemoryReportTest, ReportFilesHoldAColumnPerRefreshANameLinePerNameAndTheTotals) {
    MemoryLooker* report = MemoryLooker::GetInstance();
    report->SwitchOpen(true, false);
    mHeap = 85 * 1048576;
    mMinute = 12;
    mObjects[DataType_ML::TEXTURE] = {Obj("Icon", 2048)};
    report->Refresh();
    mHeap = 86 * 1048576;
    mMinute = 17;
    // The icons now take 2050 KB in 2 objects. Against the baseline of 2 KB in 1 object, the
    // second column shows the difference, 2048KB[1].
    mObjects[DataType_ML::TEXTURE] = {Obj("Icon", 2048), Obj("Icon", 2048 * 1024)};
    report->Refresh();
    mMinute = 20;
    // Icon is back at its baseline and shows 0KB[0]. Logo is new, so its full 1.5KB[1] appears
    // here and "--" in the two columns before it. The heap stays at 86 MB.
    mObjects[DataType_ML::TEXTURE] = {Obj("Icon", 2048), Obj("Logo", 1536)};
    report->Refresh();
    report->GenerateData();

    // Each line ends with a line feed and is followed by an empty line.
    const std::string expected =
        "12[85MB]\t17[86MB]\t20[86MB]\t[Name|Time]\n\n"
        "2KB[1]\t2048KB[1]\t0KB[0]\t[Icon]\n\n"
        "--\t--\t1.5KB[1]\t[Logo]\n\n"
        "0MB\t0MB\t0MB\t[0MB]\n\n";
    // Columns run from the oldest refresh to the newest, with the name in brackets at the end of
    // each line. The sizes here are far below a mebibyte, or left out of the totals, so the last
    // line reads 0MB throughout.
    EXPECT_EQ(ReadReport("TEXTURE.txt"), expected);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(mPersistent) / "MESH.txt")) << "no names, no file";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(mPersistent) / "Font_14.txt"));
}

TEST_F(MemoryReportTest, TheThreeHundredSixtiethRefreshWritesTheFilesAndClosesTheReport) {
    MemoryLooker* report = MemoryLooker::GetInstance();
    mObjects[DataType_ML::GAMEOBJECT] = {Obj("UI", 64)};
    report->SwitchOpen(true, true);
    // Stops one refresh short of the limit, to show that nothing is written or closed before it is
    // reached.
    for (int i = 0; i < 359; ++i) report->Refresh();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(mPersistent) / "GAMEOBJECT.txt"));
    EXPECT_EQ(report->CountRefresh(), 359);
    // The countdown supplies the 360th refresh, so the writing and closing also have to work from
    // within the frame update.
    report->FrameUpdate(300);
    EXPECT_FALSE(report->IsOpen());
    EXPECT_EQ(report->CountRefresh(), 0);
    // Closing drops the columns as well, which is why the content is checked through the file from
    // here on.
    EXPECT_EQ(report->ColumnCount(DataType_ML::GAMEOBJECT), 0);
    EXPECT_FALSE(report->IsAutoRefresh());
    const std::string text = ReadReport("GAMEOBJECT.txt");
    // Each column ends in a tab, and the title line, the one name and the totals make three lines:
    // 3 x 360 = 1080 tabs.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 3 * 360) << "360 columns on each of three lines";
    EXPECT_NE(text.find("[UI]"), std::string::npos);
}

// The engine's own queries: what it has loaded reaches the texture, mesh, material and object kinds.
TEST_F(MemoryReportTest, TheEnginesLoadedTexturesMeshesAndMaterialsFillTheirKinds) {
    // Takes out the fixture's lambdas, so that the engine's real objects are counted.
    memoryreport::ResetQueries();
    // At one byte a pixel and without mipmaps, 10 x 10 and 5 x 10 give 100 + 50 = 150 bytes under
    // the shared name.
    auto first = engine::Texture2D::Create(10, 10, engine::TextureFormat::Alpha8, false);
    auto second = engine::Texture2D::Create(5, 10, engine::TextureFormat::Alpha8, false);
    first->SetName("ReportIcon");
    second->SetName("ReportIcon");
    auto material = engine::Material::Create(std::shared_ptr<engine::Shader>());
    material->SetName("ReportMaterial");
    engine::GameObject* canvas = engine::GameObject::Create("ReportCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* box = engine::GameObject::Create("ReportBox");
    box->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    // The image needs an area to have any geometry. The frame that follows lets the canvas build
    // it, and MESH.txt then lists it under the object's name.
    box->rectTransform()->SetSizeDelta({40, 20});
    box->AddComponent<engine::Image>();
    Frames(1);

    MObjListCompare textures(DataType_ML::TEXTURE);
    textures.Refresh();
    auto icon = textures.CurList()->Find("ReportIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ObjNum, 2);
    EXPECT_EQ(icon->MemorySize, 150.0f) << "an Alpha8 texture takes a byte a pixel";

    MemoryLooker* report = MemoryLooker::GetInstance();
    report->SwitchOpen(true, false);
    report->Refresh();
    report->GenerateData();
    // 150 bytes are 0.146484375 KB, shown in seven significant digits.
    EXPECT_NE(ReadReport("TEXTURE.txt").find("0.1464844KB[2]\t[ReportIcon]\n"), std::string::npos);
    // OBJECT is the wide kind: it lists the texture, the material and the game object, each of
    // which also belongs to a narrower kind.
    const struct {
        const char* file;
        const char* name;
    } listed[] = {
        {"MESH.txt", "[ReportBox]"},
        {"MATERIAL.txt", "[ReportMaterial]"},
        {"GAMEOBJECT.txt", "[ReportBox]"},
        {"OBJECT.txt", "[ReportIcon]"},
        {"OBJECT.txt", "[ReportMaterial]"},
        {"OBJECT.txt", "[ReportCanvas]"},
    };
    for (const auto& row : listed)
        EXPECT_NE(ReadReport(row.file).find(row.name), std::string::npos) << row.file << " lists " << row.name;
    EXPECT_EQ(ReadReport("TEXTURE.txt").find("[ReportMaterial]"), std::string::npos) << "each kind lists its own";
}

// The engine's Font_14 query: the scene objects whose renderer's own material is the one of that
// name, keyed by their paths; the report's refresh leaves the kind alone.
TEST_F(MemoryReportTest, TheFont14SnapshotTakesTheObjectsDrawnWithItsMaterialByTheirPaths) {
    memoryreport::ResetQueries();
    auto font = engine::Material::Create(std::shared_ptr<engine::Shader>());
    // The Font_14 query goes by the material's name, so this text has to match the one it looks
    // for.
    font->SetName("14yhp1");
    auto other = engine::Material::Create(std::shared_ptr<engine::Shader>());
    other->SetName("Plain");
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    struct Drawn {
        const char* name;
        engine::GameObject* parent;
        std::shared_ptr<engine::Material> material;
        bool own;  // its own copy, as material() makes it
    };
    // The two labels share a path and must add up to 2, one drawn with the shared material and one
    // with its own copy. "Note" has a different material and "Bare" has none, so both must stay
    // out.
    const Drawn drawn[] = {{"Label", panel, font, false}, {"Label", panel, font, true}, {"Title", canvas, font, true},
                           {"Note", panel, other, true}, {"Bare", panel, nullptr, false}};
    std::vector<engine::MeshRenderer*> renderers;
    for (const Drawn& d : drawn) {
        engine::GameObject* go = engine::GameObject::Create(d.name);
        go->transform()->SetParent(d.parent->transform(), false);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(d.material);
        // Called for its side effect only: reading material() gives the renderer a copy of its
        // own.
        if (d.own) renderer->material();
        renderers.push_back(renderer);
    }
    EXPECT_EQ(MObjListCompare::getPathName(panel), "Canvas/Panel");
    EXPECT_EQ(MObjListCompare::getPathName(canvas), "Canvas");
    EXPECT_EQ(MObjListCompare::getPathName(nullptr), "");

    MemoryLooker* report = MemoryLooker::GetInstance();
    report->SwitchOpen(true, false);
    report->Refresh();
    // The report does own a comparison for this kind but passes it over when refreshing, so the
    // test refreshes it directly.
    MObjListCompare* fonts = report->Comparison(DataType_ML::Font_14);
    EXPECT_EQ(fonts->MainList()->Count(), 0) << "the report's refresh leaves the kind alone";
    EXPECT_EQ(report->ColumnCount(DataType_ML::Font_14), 0);
    fonts->Refresh();
    std::vector<std::string> names;
    for (const auto& entry : fonts->MainList()->DataList()) names.push_back(entry->Name + " " + std::to_string(entry->ObjNum));
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas/Panel/Label 2", "Canvas/Title 1"}));
    // The pointer is still the original, so looking at the renderer did not replace its material
    // with a copy.
    EXPECT_EQ(renderers[0]->sharedMaterial(), font) << "the snapshot made no copy of a shared material";
}

// A scene loaded later becomes the active one; the UI made before it stays in its own scene and is
// still loaded, so every snapshot of scene objects still takes it.
TEST_F(MemoryReportTest, SnapshotsTakeTheObjectsOfEveryLoadedSceneNotOnlyTheActiveOne) {
    memoryreport::ResetQueries();
    const std::filesystem::path assets = std::filesystem::path(mPackaged) / "Assets";
    std::filesystem::create_directories(assets / "scenes");
    // The second scene has a single root, which makes it easy to tell from the one holding the UI.
    std::ofstream(assets / "scenes" / "street.json") << R"({"roots": [{"name": "StreetLights"}]})";
    std::ofstream(assets / "manifest.json")
        << R"({"assets": [{"id": 300, "type": "scene", "file": "scenes/street.json", "path": "assets/scenes/street.unity"}]})";
    auto font = engine::Material::Create(std::shared_ptr<engine::Shader>());
    font->SetName("14yhp1");
    engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(canvas->transform(), false);
    auto* renderer = label->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(font);
    renderer->material();
    // The scene and manifest files are written before this lookup, which needs entry 300 to be
    // there.
    const engine::AssetEntry* street = engine::AssetStore::Manifest().FindById(300);
    ASSERT_NE(street, nullptr);
    // Additive loading keeps the scene with the UI loaded beside the new one.
    auto load = engine::SceneManager::LoadSceneAsync(*street, engine::LoadSceneMode::Additive);
    Frames(1);
    ASSERT_TRUE(load->isDone() && load->error().empty()) << load->error();
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("street")));
    // Confirms the setup: a snapshot that walked only the active scene would find StreetLights and
    // miss the canvas and its label.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u) << "the UI is in another scene";

    MObjListCompare fonts(DataType_ML::Font_14);
    fonts.Refresh();
    ASSERT_NE(fonts.CurList()->Find("UICanvas/Label"), nullptr);
    EXPECT_EQ(fonts.CurList()->Find("UICanvas/Label")->ObjNum, 1);
    // Both kinds must cover the two scenes: the canvas and the label from one, the lights from the
    // other.
    for (DataType_ML kind : {DataType_ML::GAMEOBJECT, DataType_ML::OBJECT}) {
        MObjListCompare objects(kind);
        objects.Refresh();
        for (const char* name : {"UICanvas", "Label", "StreetLights"})
            EXPECT_NE(objects.CurList()->Find(name), nullptr) << static_cast<int>(kind) << " takes " << name;
    }
}

TEST_F(MemoryReportTest, TheUsedHeapIsTheAllocatorsCountOfWhatIsHeld) {
    memoryreport::ResetQueries();
    const int64_t before = memoryreport::queries().usedHeap();
    // The vector keeps every block alive until the second reading; blocks freed earlier would drop
    // out of the count again.
    std::vector<std::unique_ptr<char[]>> held;
    for (int i = 0; i < 20000; ++i) held.push_back(std::make_unique<char[]>(100));
    const int64_t after = memoryreport::queries().usedHeap();
    EXPECT_GT(before, 0);
    // 20000 blocks of 100 bytes are at least 2000000 bytes. The check is a lower bound because the
    // allocator's rounding and the vector's own storage add to it.
    EXPECT_GE(after - before, 20000 * 100) << before << " then " << after;
}

}  // namespace
