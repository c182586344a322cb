// The dress-up view on its committed template: the category list and the value grid with its
// default cell and quality order, opening and closing categories with the selected and worn
// marks, choosing the worn value, the necklace close-up's camera, and the companion mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/LaidOut.h"
#include "features/FeatureHooks.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DHitTest.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/charactermodel/SampleModels.h"
#include "features/dating/AccompanyStates.h"
#include "features/dating/AccompanyTypes.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "core/Hotfix.h"
#include "engine/ui/Toggle.h"
#include "features/makeup/MakeUpFilterView.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "platform/model2d/Model2D.h"
#include "ui/layers/BubbleTipsModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/MakeUpView.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/ModuleLocks.h"
#include "support/SamplePictures.h"
#include "support/TempDir.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace client;
using testsupport::UInt32s;

// Cells are addressed by category and by the order in which SetUp hands the items over, not by
// these ids: kViewLip is value_5_0 and kViewFineLip value_5_1. The tests pass the same index to
// OnButtonValueProto.
constexpr uint32_t kViewLip = 5001, kViewFineLip = 5002, kViewNecklace = 5003, kViewLiner = 5004;
constexpr uint32_t kViewBareLip = 5005, kViewNewLip = 5006, kViewBoldLiner = 5007, kViewTwiceLip = 5008;
constexpr uint32_t kViewBrownLiner = 5009, kViewRedLiner = 5010;  // two colours of one origin

// The heroine as the dress-up sees her: the hit areas of the eyeliner's two sides, the mouth and
// the necklace, the eyeliner and mouth parts by number, the two fringes.
const char* kMakeUpViewHeroine = R"(model2d
{"canvas": {"width": 800, "height": 1000},
 "parameters": [{"id": "PARAM_ANGLE_X", "min": -30, "max": 30}],
 "parts": [{"id": "PARTS_01_FACE"}, {"id": "PARTS_01_EYE_L_001"}, {"id": "PARTS_01_EYE_L_002"},
           {"id": "PARTS_01_EYE_R_001"}, {"id": "PARTS_01_EYE_R_002"}, {"id": "PARTS_01_MOUTH_001"},
           {"id": "PARTS_01_MOUTH_002"}, {"id": "PARTS_01_MOUTH_003"}, {"id": "PARTS_01_BANGS_001"},
           {"id": "PARTS_01_BANGS_002"}, {"id": "PARTS_01_HAIR_000"}, {"id": "PARTS_01_TIAORAN_000"}],
 "drawables": [
   {"id": "D_FACE", "part": "PARTS_01_FACE", "frames": [[200, 100, 600, 100, 600, 900, 200, 900]]},
   {"id": "D_REF.PT_EYELINER_L", "part": "PARTS_01_FACE", "frames": [[260, 280, 380, 280, 380, 360, 260, 360]]},
   {"id": "D_REF.PT_EYELINER_R", "part": "PARTS_01_FACE", "frames": [[420, 280, 540, 280, 540, 360, 420, 360]]},
   {"id": "D_REF.PT_MOUTH", "part": "PARTS_01_FACE", "frames": [[340, 500, 460, 500, 460, 560, 340, 560]]},
   {"id": "D_REF.PT_NECKLACE", "part": "PARTS_01_FACE", "frames": [[300, 700, 500, 700, 500, 800, 300, 800]]}
 ]})";

// Opens the real view on the sample package with a small model in place of the heroine's own.
// SetUp fills the tables, hands the owned items to MakeUpModel and saves a make-up with one lip
// worn; a test then drives the view by clicks, direct handler calls or a simulated finger. The
// outcome is read from two records: the operation data, which edits change, and the current data,
// which a save changes.
class MakeUpViewTest : public uitest::DialogTest {
protected:
    // The order matters: assets, dialog factories and table rows come before Start(), and the
    // items and the saved make-up come after it, when the model can look their ids up in the
    // tables.
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::InstallFloorHooks();
        AddHeroine();
        // Created just when no main camera exists yet, so a camera that the base fixture or an
        // earlier test left in place is used as it is.
        if (!engine::Camera::main()) {  // the scene's camera, which the model's hit tester maps through
            engine::GameObject* mainGo = engine::GameObject::Create("Main Camera");
            mainGo->SetTag("MainCamera");
            mainGo->transform()->SetPosition({0, 0, -10});
            auto* main = mainGo->AddComponent<engine::Camera>();
            main->SetOrthographic(true);
            main->SetOrthographicSize(5);
        }
        UIPaths::SetDialogFactory(MakeUpView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MakeUpView>(); });
        AddDialog(3501, MakeUpView::VIEW_NAME);
        UIPaths::SetDialogFactory(MakeUpFilterView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MakeUpFilterView>(); });
        AddDialog(3502, MakeUpFilterView::VIEW_NAME);
        // Ten categories, counted from 1 in the tables and from 0 in the code: c = 3 gives id 4,
        // text 803 and the caption "Part 3" on the cell type_3.
        for (uint32_t c = 0; c < 10; ++c) {
            mTables->Table("makeuppart.bytes").AddRow({{2, c + 1}, {3, 800u + c}, {4, 378u}});
            // The default's param "001" ends the name of the part it shows: with the default liner
            // worn, PARTS_01_EYE_L_001 is visible, and a liner with "002" shows PARTS_01_EYE_L_002
            // in its place.
            mTables->Table("makeupdefault.bytes").AddRow({{2, c + 1}, {3, 810u}, {4, 378u}, {5, c + 1}, {6, 1u}, {9, "001"}});
            mTables->Text(800 + c, "Part " + std::to_string(c));
        }
        mTables->Text(810, "None").Text(820, "Lip").Text(821, "Fine lip").Text(822, "Pearls");
        // MAKEUP: 2 id, 3 txt_name, 5 desc_type, 6 quality, 7 change, 9 param. The finer lip comes second.
        // The dress-up's unlock (module 4), open unless a test locks it.
        testsupport::AddModuleRow(*mTables, 4);
        // 10 label: the lip carries label 1, the finer lip 1 and 2, the necklace 2, the liner 3.
        mTables->Table("makeup.bytes").AddRow({{2, kViewLip}, {3, 820u}, {5, 6u}, {6, 2u}, {7, 1u}, {9, "002"}, {10, UInt32s{1}}, {11, UInt32s{5}}});
        // Quality 4 against the first lip's 2 puts this one ahead in the grid although it is owned
        // second. Its labels pair up by position: label 1 has value 3, label 2 has value 4.
        mTables->Table("makeup.bytes").AddRow({{2, kViewFineLip}, {3, 821u}, {5, 6u}, {6, 4u}, {7, 1u}, {9, "003"}, {10, UInt32s{1, 2}}, {11, UInt32s{3, 4}}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewNecklace}, {3, 822u}, {5, 9u}, {6, 3u}, {7, 1u}, {9, "002"}, {10, UInt32s{2}}, {11, UInt32s{7}}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewLiner}, {3, 823u}, {5, 1u}, {6, 1u}, {7, 1u}, {9, "002"}, {10, UInt32s{3}}, {11, UInt32s{1}}});
        // A lip without labels, a lip gained after login, a second liner, a lip listing label 1 twice.
        mTables->Table("makeup.bytes").AddRow({{2, kViewBareLip}, {3, 820u}, {5, 6u}, {6, 1u}, {7, 1u}, {9, "002"}});
        // Has a row but is left out of the items below, so that a test can hand it over later as a
        // newly gained one.
        mTables->Table("makeup.bytes").AddRow({{2, kViewNewLip}, {3, 820u}, {5, 6u}, {6, 1u}, {7, 1u}, {9, "002"}, {10, UInt32s{3}}, {11, UInt32s{1}}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewBoldLiner}, {3, 823u}, {5, 1u}, {6, 1u}, {7, 1u}, {9, "003"}, {10, UInt32s{3}}, {11, UInt32s{1}}});
        // Not owned either; the test of the outing's score puts it on by writing to the working
        // copy. Label 1 appears twice, with the values 2 and 3.
        mTables->Table("makeup.bytes").AddRow({{2, kViewTwiceLip}, {3, 820u}, {5, 6u}, {6, 1u}, {7, 1u}, {9, "002"}, {10, UInt32s{1, 1}}, {11, UInt32s{2, 3}}});
        // Two recoloured liners (7 change 2) of origin 41 (8 originid): MAKEUPORIGIN 2 id, 3 desc_type,
        // 4 param, 5 left_texure, 6/7 left corners, 8 right_texure, 9/10 right corners.
        mTables->Table("makeuporigin.bytes")
            .AddRow({{2, 41u}, {3, 1u}, {4, "002"}, {5, 0u}, {6, "0;0"}, {7, "3;3"}, {8, 0u}, {9, "4;4"}, {10, "7;7"}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewBrownLiner}, {3, 823u}, {5, 1u}, {6, 1u}, {7, 2u}, {8, 41u}, {9, "10;0;0"}, {10, UInt32s{3}}, {11, UInt32s{1}}});
        // Same origin as the row before, so both colours are drawn on the same part, number 002
        // from the origin's param. Changing between them cannot cross-fade two parts, which is why
        // that step fades out and in again.
        mTables->Table("makeup.bytes").AddRow({{2, kViewRedLiner}, {3, 823u}, {5, 1u}, {6, 1u}, {7, 2u}, {8, 41u}, {9, "-20;0;0"}, {10, UInt32s{3}}, {11, UInt32s{1}}});
        mTables->Text(350, "Busy").Text(153, "Saved");
        mTables->Table("charm.bytes").AddRow({{3, 3u}, {4, 300u}});  // charm level 3 needs 300
        // Label n takes its name from text 830 + n: 1 is "Sweet", 2 "Cool", 3 "Sharp".
        for (uint32_t label : {1u, 2u, 3u}) mTables->Table("label.bytes").AddRow({{2, label}, {3, 830u + label}});
        mTables->Text(831, "Sweet").Text(832, "Cool").Text(833, "Sharp").Text(823, "Liner");
        // Rows 91 and 92 give the model's height and the camera's size in the ordinary close-up,
        // -1.0 and 4.0; rows 125 and 126 give the same pair for the necklace, 4.4 and 2.0. The
        // zoom test checks these four numbers.
        for (const auto& [id, value] : std::vector<std::pair<uint32_t, float>>{{32, 2.0f}, {91, -1.0f}, {92, 4.0f}, {125, 4.4f}, {126, 2.0f}})
            mTables->Table("global.bytes").AddRow({{2, id}, {4, value}});
        Start();
        // A condition that is never true makes StepUntil run its full number of frames, here two.
        // The tests use the same form wherever they need time to pass and have nothing to wait
        // for.
        StepUntil([] { return false; }, 2);  // the texts load
        MakeUpModel::PBItemList_t items;
        // The order sets the index of each value in its category: for the lips 5001, 5002 and 5005
        // are 0, 1 and 2, for the liners 5004, 5007, 5009 and 5010 are 0 to 3. Inserting an item
        // in the middle shifts the indices and cell names that the tests use.
        for (uint32_t id : {kViewLip, kViewFineLip, kViewNecklace, kViewLiner, kViewBareLip, kViewBoldLiner, kViewBrownLiner, kViewRedLiner}) {
            items.push_back(std::make_shared<tvrprotocol::PBItem>());
            items.back()->itemType = 311;
            items.back()->id = id;
        }
        Model()->OnPBItemAllAdd(items);
        tvrprotocol::PBMakeUpData saved;
        // Index 5 is ChunSe, so the first lip is worn and the other categories are at their
        // default, which is stored as 0.
        saved.userData = {0, 0, 0, 0, 0, static_cast<int32_t>(kViewLip)};
        Model()->SetMakeUpCurrentData(&saved);
        // Set here so that the first test can see the opening of the view clear it.
        Model()->SetHasNewItemLobby(true);
    }
    // The factories and hooks are global and outlive a test. Installing the floor hooks again
    // replaces those a test put in, whose lambdas refer to the test's local variables.
    void TearDown() override {
        UIPaths::SetDialogFactory(MakeUpView::VIEW_NAME, nullptr);
        UIPaths::SetDialogFactory(MakeUpFilterView::VIEW_NAME, nullptr);
        FeatureHooks::InstallFloorHooks();
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // The sample package's heroine files under their resource paths, her model our dress-up one.
    void AddHeroine() {
        Live2DComponent::RegisterComponentType();
        const std::string heroine = testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.json");
        ASSERT_FALSE(heroine.empty()) << "QVN_SOURCE_DIR is not set";
        mViews->Asset(static_cast<int>(Live2DComponent::HEROINE_ASSET_ID), "template", "live2d/nvzhu/NvZhu.json", heroine);
        // The heroine's template, expression and motion come from the package, but her model is
        // the constant above. The hit areas and part names the tests rely on are therefore fixed
        // here and do not change with the sample data.
        mViews->PathAsset("Live2D/NvZhu/NvZhu.moc", "bytes", "live2d/nvzhu/NvZhu.moc.bytes", testsupport::Scramble(kMakeUpViewHeroine));
        // The resource path asked for and the file in the package differ for the motion: it is
        // requested beside the others but stored under motions/.
        const std::pair<const char*, const char*> files[] = {{"NvZhu.model.json", "NvZhu.model.json"},
                                                             {"F01.exp.json", "F01.exp.json"},
                                                             {"Idle_01.mtn", "motions/Idle_01.mtn"}};
        for (const auto& [path, file] : files)
            mViews->PathAsset(std::string("Live2D/NvZhu/") + path, "bytes", std::string("live2d/nvzhu/") + file,
                              testsupport::SourceFile(std::string("data/Assets/live2d/nvzhu/") + file));
        for (const std::string& texture : testsupport::SampleModelTextures())
            mViews->PathAsset("Live2D/NvZhu/" + texture, "texture", "live2d/nvzhu/NvZhu.1024/" + texture + ".json",
                              testsupport::SourceFile("data/Assets/live2d/nvzhu/NvZhu.1024/" + texture + ".json"));
    }
    static std::shared_ptr<MakeUpModel> Model() { return ModelManager::GetRequired<MakeUpModel>(); }
    // The parameter reaches the view as it is; without one the view opens in its default mode. The
    // two frames let the opening settle before a test looks at the controls.
    MakeUpView* Show(std::any param = {}) {
        ui()->Show(MakeUpView::VIEW_NAME, std::move(param));
        auto* view = Open<MakeUpView>(MakeUpView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }
    // Reads the object's own switch, not that of its parents: a cell inside a hidden list still
    // counts as on. A null object counts as off.
    static bool On(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Mark(engine::GameObject* cell, const char* mark) { return On(FindChildObject(cell, mark)); }
    // The cell's own caption (the label panel may sit below the cell with texts of its own).
    static std::string CellText(engine::GameObject* cell) {
        // Looks at direct children alone. A search through the whole subtree could find a text of
        // the label panel first.
        for (int i = 0; i < cell->transform()->childCount(); ++i)
            if (engine::GameObject* child = cell->transform()->GetChild(i)->gameObject(); child->name() == "Text")
                if (auto* text = child->GetComponent<engine::Text>()) return text->text();
        return "<none>";
    }
    // The enum's value is the index of the category's cell. The call does what a click does,
    // including the toggle: for the category already open it closes it.
    static void OpenType(MakeUpView* view, MakeUpDescType type) {
        const auto i = static_cast<int32_t>(type);
        view->OnButtonTypeProto(view->TypeCells()[static_cast<size_t>(i)].get(), i);
    }
    // The bubble texts waiting, taken out.
    static std::vector<std::string> Bubbles() {
        std::vector<std::string> out;
        // Reading empties the queue, so each call gives the bubbles since the last one; a test can
        // also call it just to discard them.
        auto bubbles = ModelManager::GetRequired<BubbleTipsModel>();
        while (auto data = bubbles->GetData()) out.push_back(data->conetnt);
        return out;
    }
    // The value cells of the grid that are shown, in sibling order.
    static std::vector<std::string> ShownValues(MakeUpView* view) {
        std::vector<std::string> out;
        // The default cell is a child of the grid like the values, so its parent leads to them
        // all. Sibling order is the order of display, and cells that are filtered out or belong to
        // another category are inactive and skipped.
        engine::Transform* grid = view->DefaultCell()->transform()->parent();
        for (int i = 0; i < grid->childCount(); ++i)
            if (engine::GameObject* cell = grid->GetChild(i)->gameObject(); cell->activeSelf()) out.push_back(cell->name());
        return out;
    }
};

TEST_F(MakeUpViewTest, TheListsShowTenCategoriesAndACategoryWithNothingOwnedShowsOnlyTheDefault) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    // SetUp set the mark, so a false here is the work of the opening.
    EXPECT_FALSE(Model()->HasNewItemLobby()) << "opening clears the lobby's mark";
    ASSERT_EQ(view->TypeCells().size(), 10u);
    EXPECT_EQ(view->TypeCells()[3]->name(), "type_3");
    EXPECT_EQ(CellText(view->TypeCells()[3].get()), "Part 3");
    for (const char* icon : {"Background", "Checkmark"}) {  // a category's name under its icon, clear of it
        engine::GameObject* cell = view->TypeCells()[3].get();
        // The screen's y runs upwards: the name is under the icon when its top edge, y1, is no
        // higher than the icon's bottom edge, y0.
        EXPECT_LE(featuretest::BoxOf(FindChildObject(cell, "Text")).y1, featuretest::BoxOf(FindChildObject(cell, icon)).y0) << icon;
    }
    EXPECT_EQ(CellText(view->DefaultCell()), "无");
    EXPECT_FALSE(On(view->GetItem("ScrollViewValues"))) << "no category open";
    EXPECT_FALSE(On(view->GetItem("ButtonQuick")));
    EXPECT_FALSE(On(view->GetItem("Recommandation"))) << "opened without a parameter";

    // None of SetUp's items belongs to FaSe, and its entry in the saved make-up is missing, which
    // counts as the default.
    OpenType(view, MakeUpDescType::FaSe);
    EXPECT_EQ(view->SelectedTypeIndex(), 6);
    EXPECT_EQ(ShownValues(view), std::vector<std::string>{"value_default"});
    EXPECT_TRUE(On(view->GetItem("ScrollViewValues")));
    EXPECT_TRUE(Mark(view->DefaultCell(), "Check") && Mark(view->DefaultCell(), "Now")) << "the default is worn";

    // The lips: the default first, then the values by quality (the finer lip, owned second, first).
    OpenType(view, MakeUpDescType::ChunSe);
    // The number in a cell's name is the order of ownership, not the place in the grid: value_5_1
    // has quality 4 and stands before value_5_0 with quality 2. The third lip, value_5_2, has no
    // labels and is not shown.
    EXPECT_EQ(ShownValues(view), (std::vector<std::string>{"value_default", "value_5_1", "value_5_0"}));
    EXPECT_FALSE(Mark(view->DefaultCell(), "Now"));
    engine::GameObject* worn = view->ValueCell(MakeUpDescType::ChunSe, kViewLip);
    EXPECT_TRUE(Mark(worn, "Check") && Mark(worn, "Now"));
    EXPECT_EQ(Model()->UserStorage().GetAddonNodeInStorageByID(kViewLip)->name_localization, "Lip");
    EXPECT_EQ(CellText(worn), "Lip");
}

TEST_F(MakeUpViewTest, AHeroineRendererGoneBeforeTheViewIsNotHandedBackWhenTheViewGoes) {
    // A tear-down (or any end of the renderer's object) may take the pooled renderer first.
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    // The renderer may arrive some frames after the view opens; the test needs it there before it
    // can take it away.
    ASSERT_TRUE(StepUntil([&] { return view->Render() != nullptr; }, 30));
    engine::DestroyImmediate(view->Render()->gameObject());
    EXPECT_EQ(view->Render(), nullptr) << "the view sees it gone";
    // Counted after the renderer is destroyed and before the view is, so a difference below could
    // come from the view's own destruction alone.
    const int pooled = Live2DRender::CachedCount();
    // The reference turns false once the object is destroyed, which confirms that the view is
    // really gone before the pool is counted; the raw pointer could not be asked.
    engine::Ref<MakeUpView> alive(view);
    engine::DestroyImmediate(view->gameObject());
    EXPECT_FALSE(alive);
    EXPECT_EQ(Live2DRender::CachedCount(), pooled) << "nothing went back to the pool";
}

TEST_F(MakeUpViewTest, ADragOnTheValueGridHidesTheTips) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    StepUntil([] { return false; }, 2);
    engine::GameObject* tips = view->GetItem("TipsBg");
    // Opening the category is enough to show the tips, as the worn value is marked as checked.
    // Without this assertion the check after the drag would also hold for tips that had not been
    // shown.
    ASSERT_TRUE(On(tips)) << "the worn value's tips";
    auto* grid = view->GetItem("ScrollViewValues")->GetComponent<engine::RectTransform>();
    const engine::Vector2 from = engine::PointerDriver::ScreenPointOf(grid);
    engine::PointerDriver finger;
    // Press, a movement 120 pixels up and the release, delivered as a finger on the screen, so the
    // drag has to find the grid through the event system.
    finger.Drag(from, {from.x, from.y + 120});
    EXPECT_FALSE(On(tips));
}

TEST_F(MakeUpViewTest, TheOpenCategoryClickedAgainClosesAndTheWornValueClickedAgainAppliesNothing) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    OpenType(view, MakeUpDescType::ChunSe);
    OpenType(view, MakeUpDescType::ChunSe);
    // An index of -1 means that no category is open.
    EXPECT_EQ(view->SelectedTypeIndex(), -1);
    // The default cell is still listed because ShownValues reads the cells' own switches; closing
    // the category switches off its value cells.
    EXPECT_EQ(ShownValues(view), std::vector<std::string>{"value_default"}) << "the category's cells are hidden";
    EXPECT_FALSE(On(view->GetItem("ButtonFilter")));
    OpenType(view, MakeUpDescType::ChunSe);
    engine::GameObject* worn = view->ValueCell(MakeUpDescType::ChunSe, kViewLip);
    EXPECT_TRUE(Mark(worn, "Check") && Mark(worn, "Now")) << "opened again with the worn value marked";

    view->OnButtonValueProto(worn, MakeUpDescType::ChunSe, 0);
    // A click on the worn value selects nothing and prepares no step, so the index stays -1 and
    // the state stays Finished.
    EXPECT_EQ(view->SelectedValueIndex(), -1);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewLip);

    // Another value is prepared for the gestures, not applied; the default while a value is worn too.
    engine::GameObject* fine = view->ValueCell(MakeUpDescType::ChunSe, kViewFineLip);
    view->OnButtonValueProto(fine, MakeUpDescType::ChunSe, 1);
    EXPECT_EQ(view->SelectedValueIndex(), 1);
    // Unstarted means that the value is chosen and waits for the gesture. The Check mark has moved
    // to it, while the Now mark stays with the value in the working copy.
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    EXPECT_TRUE(Mark(fine, "Check"));
    EXPECT_FALSE(Mark(worn, "Check"));
    EXPECT_TRUE(Mark(worn, "Now")) << "still worn";
    EXPECT_EQ(view->GetSelectedDataNode()->ID, kViewFineLip);
    // Applied at once, the working copy takes it and the worn mark moves.
    view->StartMakeUpInstant();
    // Two records are compared here: the working copy takes the new lip at once, the saved one
    // keeps the old lip until a save.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewFineLip);
    EXPECT_TRUE(Mark(fine, "Now"));
    EXPECT_FALSE(Mark(worn, "Now"));
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpCurrentData().get(), MakeUpDescType::ChunSe), kViewLip)
        << "the saved make-up waits for a save";

    // The default clicked where the default is worn: nothing.
    OpenType(view, MakeUpDescType::ErShi);
    view->OnButtonValueDefault(view->DefaultCell());
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
}

// Without the instant mode a chosen value is put on step by step: the layer over her face waits for
// the rub and the finger, shown on the screen, points at where to rub, while her make-up is as it
// was; switching the instant mode on puts the value on at once and ends the step.
TEST_F(MakeUpViewTest, WithoutTheInstantModeAValueWaitsForTheRubWhereTheFingerShows) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    OpenType(view, MakeUpDescType::ChunSe);
    engine::GameObject* fine = view->ValueCell(MakeUpDescType::ChunSe, kViewFineLip);
    view->OnButtonValueProto(fine, MakeUpDescType::ChunSe, 1);
    // The value must be waiting for its gesture; had it been applied at once, there would be no
    // finger to look for.
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    StepUntil([] { return false; }, 5);
    engine::GameObject* finger = view->GetItem("image_finger");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(featuretest::WhyNotSeen(finger), "") << "the finger points at her lips";
    EXPECT_TRUE(On(view->GetItem("ButtonInteraction")));
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewLip) << "not put on yet";

    view->OnToggleInstant(true);
    // Nothing was rubbed: the toggle itself completes the waiting step, writes the value to the
    // working copy and takes away the finger and the layer.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewFineLip);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_FALSE(On(finger));
    EXPECT_FALSE(On(view->GetItem("ButtonInteraction")));
}

TEST_F(MakeUpViewTest, TheNecklaceZoomsTheCameraInAndLeavingItZoomsBack) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Render(), nullptr);
    engine::Camera* camera = view->Render()->GetCamera();
    ASSERT_NE(camera, nullptr);
    // Remembered to show after ten frames that the zoom has begun. The end value is waited for
    // separately, since the change runs over a number of frames.
    const float before = camera->orthographicSize();
    OpenType(view, MakeUpDescType::XiangLian);
    StepUntil([] { return false; }, 10);
    EXPECT_NE(camera->orthographicSize(), before) << "under way";
    engine::GameObject* model = view->Render()->GetLive2DGo();
    ASSERT_NE(model, nullptr);
    // An exact comparison is possible because the tween finishes on its target value. Should it
    // not get there within 60 frames, the expectation below reports the size it reached.
    StepUntil([&] { return camera->orthographicSize() == 2.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f) << "GLOBAL 126";
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, 4.4f) << "GLOBAL 125";
    EXPECT_FLOAT_EQ(model->transform()->localPosition().x, 0.2f) << "the rest position's x";
    OpenType(view, MakeUpDescType::ChunSe);
    StepUntil([] { return false; }, 10);
    const float halfway = model->transform()->localPosition().y;
    // Strictly between the two rest heights, -1.0 and 4.4: the model is travelling back and has
    // not jumped to its place.
    EXPECT_TRUE(halfway > -1.0f && halfway < 4.4f) << "the model moves with the camera: " << halfway;
    StepUntil([&] { return camera->orthographicSize() == 4.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f) << "GLOBAL 92";
    EXPECT_FLOAT_EQ(model->transform()->localPosition().y, -1.0f) << "GLOBAL 91";
    OpenType(view, MakeUpDescType::XiangLian);
    OpenType(view, MakeUpDescType::XiangLian);  // the first tween completes at once, then closing zooms back
    StepUntil([&] { return camera->orthographicSize() == 4.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
}

TEST_F(MakeUpViewTest, InTheCompanyModeBackLeavesForTheOutingAndTheOneKeyButtonShows) {
    std::vector<AccompanyExSkinCallBackParam> results;
    auto param = std::make_shared<MakeUpInitParam>();
    param->initType = MakeUpInitType::Company;
    // The recommended labels travel inside an std::any, so their type has to be exactly
    // std::vector<uint32_t>; an any_cast does not convert.
    param->param = std::vector<uint32_t>{1, 2};
    // Collects the answers the view gives to the outing. The list must outlive the view, as the
    // lambda refers to it.
    param->CallBack = DelegateUtils::ObjectDelegate([&results](std::any r) {
        if (const auto* p = std::any_cast<AccompanyExSkinCallBackParam>(&r)) results.push_back(*p);
    });
    auto* view = Show(param);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->InitType(), MakeUpInitType::Company);
    EXPECT_TRUE(On(view->GetItem("ButtonQuick")));
    EXPECT_FALSE(On(view->GetItem("ButtonStore")));
    EXPECT_FALSE(On(view->GetItem("btn_cancel")));
    EXPECT_TRUE(On(view->GetItem("btn_back")));
    // No edit was made, so the view closes directly, without a question. The outing still gets one
    // answer, with isExist set, and can tell leaving from choosing.
    Click(view, "btn_back");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpView::VIEW_NAME); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isExist) << "left without a choice";
}

TEST_F(MakeUpViewTest, EnterOpensTheViewOnlyWhileTheDressUpIsUnlocked) {
    testsupport::LockModule(4, true);
    Model()->Enter(std::any(), true);
    // Gives a view opened by mistake four frames to appear before its absence is checked.
    StepUntil([] { return false; }, 4);
    EXPECT_FALSE(IsOpen(MakeUpView::VIEW_NAME)) << "module 4 is locked";
    testsupport::LockModule(4, false);
    Model()->Enter(std::any(), true);
    EXPECT_NE(Open<MakeUpView>(MakeUpView::VIEW_NAME), nullptr);
}

TEST_F(MakeUpViewTest, TheTutorialScrollsTheCategoryListOnlyWhileTheViewIsOpen) {
    Model()->TutorialTypesScroll(1.0f);  // no view: nothing
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    auto* scroll = view->GetItem("ScrollViewTypes")->GetComponent<engine::ScrollRect>();
    // Starts from the beginning of the list, so that the arrival at 1.0 is the scroll's doing and
    // not the position the list opened with.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    Model()->TutorialTypesScroll(1.0f);
    StepUntil([] { return false; }, 3);
    // Three frames fall short of the tween's half second, so a list already at its end here would
    // have jumped.
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 1.0f) << "tweened over half a second";
    EXPECT_TRUE(StepUntil([&] { return scroll->horizontalNormalizedPosition() == 1.0f; }, 60));
    // The tutorial's own step: the list back to its end from the start.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    view->TutorialTypesScroll();
    EXPECT_TRUE(StepUntil([&] { return scroll->horizontalNormalizedPosition() == 1.0f; }, 60));
}

TEST_F(MakeUpViewTest, TheMakeUpButtonOpensThePanelAndBackLeavesTheDefaultMode) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(On(view->GetItem("ButtonStore")));
    EXPECT_FALSE(On(view->GetItem("btn_cancel")));
    EXPECT_FALSE(On(view->GetItem("UIMakingUI")));
    Click(view, "ButtonMakeup");
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MakeUpTypeUnselected);
    EXPECT_TRUE(On(view->GetItem("UIMakingUI")));
    // The two ways back take turns: btn_cancel returns from the make-up panel to the mirror,
    // btn_back leaves the view from the mirror. In this mode one of them is shown while the other
    // is hidden.
    EXPECT_TRUE(On(view->GetItem("btn_cancel")));
    EXPECT_FALSE(On(view->GetItem("btn_back")));
    EXPECT_FALSE(On(view->GetItem("ButtonMakeup")));
    // Back from the make-up panel is the mirror again; from the mirror without edits it leaves.
    Click(view, "btn_cancel");
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MirrorWithButtons);
    EXPECT_TRUE(On(view->GetItem("btn_back")));
    EXPECT_FALSE(On(view->GetItem("UIMakingUI")));
    Click(view, "btn_back");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpView::VIEW_NAME); }));
}

// ---- labels, filter, new marks and charm

TEST_F(MakeUpViewTest, TheGridShowsValuesWithAChosenLabelAndTheFilterRemembersTheChoice) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    EXPECT_EQ(ShownValues(view), (std::vector<std::string>{"value_default", "value_5_1", "value_5_0"}))
        << "every labelled lip; the unlabelled one (value_5_2) never";
    // Label 2 only: the finer lip (1 and 2) stays, any one match being enough.
    view->FilterOutput(std::any(std::vector<uint32_t>{2}));
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MakeUpFiltered);
    EXPECT_EQ(ShownValues(view), (std::vector<std::string>{"value_default", "value_5_1"}));
    // Each row gives a choice of labels, the cells it leaves and the toggles the dialog shows when
    // opened afterwards. The finer lip has labels 1 and 2, the other lip label 1: {2, 3} keeps the
    // finer one through label 2, {1} keeps both. An empty choice filters nothing, yet the lip
    // without labels stays out.
    struct Case {
        std::vector<uint32_t> chosen;
        std::vector<std::string> shown;
        std::vector<bool> preselected;  // labels 1, 2, 3 in the dialog opened next
    } cases[] = {
        {{2, 3}, {"value_default", "value_5_1"}, {false, true, true}},
        {{}, {"value_default", "value_5_1", "value_5_0"}, {false, false, false}},
        {{1}, {"value_default", "value_5_1", "value_5_0"}, {true, false, false}},
    };
    for (const Case& c : cases) {
        view->FilterOutput(std::any(c.chosen));
        EXPECT_EQ(ShownValues(view), c.shown) << c.chosen.size();
        // The dialog is opened after the choice was applied, so its toggles show what the view
        // remembered and not what the dialog itself was last set to.
        view->OnButtonFilter(nullptr);
        auto* filter = Open<MakeUpFilterView>(MakeUpFilterView::VIEW_NAME);
        ASSERT_NE(filter, nullptr);
        std::vector<bool> on;
        for (engine::Toggle* toggle : filter->Toggles()) on.push_back(toggle->isOn());
        EXPECT_EQ(on, c.preselected) << c.chosen.size();
        ui()->Close(MakeUpFilterView::VIEW_NAME);
        // The next round needs a newly opened dialog with its own preselection, so this one must
        // be gone first.
        StepUntil([&] { return !IsOpen(MakeUpFilterView::VIEW_NAME); });
    }
}

// A chosen value's labels: one tag per label, laid out side by side inside the label panel, which
// the view places at the cell's anchor; there it covers neither the cell (its picture, name, marks)
// nor the category list, and a cell of the grid's first column opens it within the grid.
TEST_F(MakeUpViewTest, AValuesTwoLabelsStandApartInAPanelClearOfItsCellAndOfTheCategories) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    engine::Transform* grid = view->DefaultCell()->transform()->parent();
    engine::GameObject* fine = grid->Find("value_5_1") ? grid->Find("value_5_1")->gameObject() : nullptr;
    ASSERT_NE(fine, nullptr);
    // Strict comparisons, so two boxes that merely share an edge do not overlap: from 0 to 10 and
    // from 10 to 20 is clear.
    auto overlap = [](const featuretest::ScreenBox& a, const featuretest::ScreenBox& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    const featuretest::ScreenBox types = featuretest::BoxOf(view->GetItem("ScrollViewTypes"));
    const featuretest::ScreenBox values = featuretest::BoxOf(view->GetItem("ScrollViewValues"));
    struct Case {
        engine::GameObject* cell;
        std::vector<std::string> tags;
    };
    // The finer lip brings two tags. The default cell brings none and stands first in the grid,
    // where a panel reaching to the left would leave it.
    for (const Case& c : {Case{fine, {"Tag_1", "Tag_2"}}, Case{view->DefaultCell(), {}}}) {
        SCOPED_TRACE(c.cell->name());
        if (c.cell == fine) view->OnButtonValueProto(fine, MakeUpDescType::ChunSe, 1);
        else view->OnButtonValueDefault(c.cell);
        StepUntil([] { return false; }, 3);
        engine::GameObject* panel = view->GetItem("TipsBg");
        ASSERT_NE(panel, nullptr);
        // Here the parents count too: the panel is placed at a cell's anchor, and a box measured
        // under a hidden parent would say nothing about what is on the screen.
        ASSERT_TRUE(panel->activeInHierarchy());
        const featuretest::ScreenBox box = featuretest::BoxOf(panel);
        EXPECT_FALSE(overlap(box, featuretest::BoxOf(c.cell))) << "the panel covers its cell";
        EXPECT_FALSE(overlap(box, types)) << "the panel covers the category list";
        // Half a pixel is allowed for rounding in the layout.
        EXPECT_GE(box.x0, values.x0 - 0.5f) << "the panel leaves the grid on the left";
        EXPECT_LE(box.x1, values.x1 + 0.5f) << "the panel leaves the grid on the right";
        std::vector<featuretest::ScreenBox> shown;
        engine::Transform* tags = panel->transform()->Find("TagNode");
        ASSERT_NE(tags, nullptr);
        for (int i = 0; i < tags->childCount(); ++i)
            if (engine::GameObject* tag = tags->GetChild(i)->gameObject(); tag->activeSelf()) {
                EXPECT_NE(std::find(c.tags.begin(), c.tags.end(), tag->name()), c.tags.end()) << tag->name();
                shown.push_back(featuretest::BoxOf(tag));
            }
        // Together with the name check above, equal numbers mean that the expected tags are there
        // and nothing left from another value is still shown.
        ASSERT_EQ(shown.size(), c.tags.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].x0 >= box.x0 && shown[i].x1 <= box.x1 && shown[i].y0 >= box.y0 && shown[i].y1 <= box.y1) << i;
            // Starting at i + 1 compares every pair once and no tag with itself.
            for (size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(overlap(shown[i], shown[j])) << "tags " << i << " and " << j;
        }
    }
}

TEST_F(MakeUpViewTest, ANewValueIsMarkedWithItsCategoryUntilClickedAndTheCharmShowsItsLevel) {
    auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
    role->charmLevel = 3;
    role->charm = 120;
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    MakeUpModel::PBItemList_t gained{std::make_shared<tvrprotocol::PBItem>()};
    gained[0]->itemType = 311;
    gained[0]->id = kViewNewLip;
    // An item gained through OnPBItemAdd is marked as new, unlike the items SetUp passed to
    // OnPBItemAllAdd. It is added before the view opens, so the view has to build its marks from
    // the model.
    Model()->OnPBItemAdd(gained);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "EnergyLevelText"), "等级:3");
    // The gauge shows what the charm has of its level against what the level needs (120 of 300):
    // its fill reaches two fifths of the bar, the rest its darker track.
    engine::GameObject* fill = view->GetItem("Fill");
    ASSERT_NE(fill, nullptr);
    auto* fillImage = fill->GetComponent<engine::Image>();
    ASSERT_NE(fillImage, nullptr);
    EXPECT_EQ(fillImage->type(), engine::Image::Type::Filled);
    // 120 of the 300 that the charm table asks for at level 3 gives 120 / 300 = 0.4.
    EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.4f);
    auto drawn = [&](float at) {
        // Takes a pixel at a share of the bar's width, halfway up. With the fill ending at 0.4,
        // the share 0.2 lies on the filled part and 0.7 on the track.
        const engine::Vector2 p = engine::PointerDriver::ScreenPointOf(fill->rectTransform(), {at, 0.5f});
        return engine::ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const engine::Color filled = drawn(0.2f), empty = drawn(0.7f);
    // Compares the sums of the three colour channels and asks for a clear distance of 0.5, so the
    // check does not depend on the exact colours of the picture.
    EXPECT_GT(filled.r + filled.g + filled.b, empty.r + empty.g + empty.b + 0.5f) << "the filled part light, the track dark";
    EXPECT_FALSE(On(view->GetItem("ItemInfo"))) << "the charm's panel waits for its button";
    Click(view, "ButtonInfo");
    EXPECT_TRUE(On(view->GetItem("ItemInfo")));
    EXPECT_EQ(TextOf(view, "ItemValue"), "3") << "the info panel was given the charm while hidden";
    Click(view, "AllBg");
    EXPECT_FALSE(On(view->GetItem("ItemInfo")));
    engine::GameObject* lips = view->TypeCells()[5].get();
    EXPECT_TRUE(Mark(lips, "TypeRedDot"));
    EXPECT_FALSE(Mark(view->TypeCells()[0].get(), "TypeRedDot"));
    // The value cells exist as soon as the view is open, before their category is, so the mark can
    // be read here already.
    engine::GameObject* fresh = view->ValueCell(MakeUpDescType::ChunSe, kViewNewLip);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(Mark(fresh, "ValueRedDot"));
    EXPECT_FALSE(Mark(view->ValueCell(MakeUpDescType::ChunSe, kViewLip), "ValueRedDot"));
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    // Index 3, as the category holds three lips from SetUp and the gained one is added after them.
    view->OnButtonValueProto(fresh, MakeUpDescType::ChunSe, 3);
    EXPECT_FALSE(Mark(fresh, "ValueRedDot"));
    // The category's mark depends on its values: this was the one new lip, so both marks go with
    // the same click.
    EXPECT_FALSE(Mark(lips, "TypeRedDot")) << "its category's last new value was clicked";
}

TEST_F(MakeUpViewTest, TheOutingsEntryOpensTheViewForTheOutingWithUpToTwoRecommendedLabels) {
    // With one label the second tag is hidden, with two both are shown, and with none the whole
    // group is switched off while the tags inside keep whatever state they had.
    struct Case {
        std::vector<uint32_t> labels;
        bool group, first, second;
    } cases[] = {{{1}, true, true, false}, {{1, 2}, true, true, true}, {{}, false, false, false}};
    for (const Case& c : cases) {
        // Goes through the hook the outing itself calls, so the test also covers the parameter
        // that the hook builds from the labels.
        AccompanyStateMakeUp::sMakeUpEnterHook(c.labels, DelegateUtils::ObjectDelegate());
        auto* view = Open<MakeUpView>(MakeUpView::VIEW_NAME);
        ASSERT_NE(view, nullptr) << c.labels.size();
        StepUntil([] { return false; }, 2);
        EXPECT_EQ(view->InitType(), MakeUpInitType::Company);
        EXPECT_EQ(On(view->GetItem("Recommandation")), c.group) << c.labels.size();
        if (c.group) {  // with none, only the group is hidden
            EXPECT_EQ(On(view->GetItem("RecommendTag1")), c.first) << c.labels.size();
            EXPECT_EQ(On(view->GetItem("RecommendTag2")), c.second) << c.labels.size();
        }
        auto tag = [view](const char* name) {
            // The argument true includes inactive children in the search.
            auto* text = view->GetItem(name)->GetComponentInChildren<engine::Text>(true);
            return text ? text->text() : std::string("<none>");
        };
        if (c.first) {
            EXPECT_EQ(tag("RecommendTag1"), "Sweet");
        }
        if (c.second) {
            EXPECT_EQ(tag("RecommendTag2"), "Cool");
        }
        ui()->Close(MakeUpView::VIEW_NAME);
        // The next round opens the same dialog again; the frames let this one finish closing, so
        // that Open finds the new view.
        StepUntil([] { return false; }, 40);
    }
}

// ---- applying, saving and leaving

TEST_F(MakeUpViewTest, AStepTimerRestsOnTheHalfAndEndsOnTheStepTime) {
    // The timer moves by d and is capped at the step time of 2. With halving, a move that starts
    // below the half and would pass it stops there: 0.9 + 0.25 = 1.15 becomes 1.0. From 1.0 it
    // runs on to 1.25, so the stop happens once. Without halving 1.15 stands, and 1.9 + 0.25 =
    // 2.15 is cut to 2.0 in both modes.
    struct Case {
        float t, d;
        bool halving;
        float expected;
    } cases[] = {
        {0.0f, 0.25f, true, 0.25f}, {0.75f, 0.25f, true, 1.0f},  {0.9f, 0.25f, true, 1.0f},  // stops on the half
        {1.0f, 0.25f, true, 1.25f}, {1.9f, 0.25f, true, 2.0f},   {0.9f, 0.25f, false, 1.15f},
        {1.9f, 0.25f, false, 2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MakeUpView::AdvanceTimer(c.t, c.d, 2.0f, c.halving), c.expected) << c.t << " + " << c.d;
}

TEST_F(MakeUpViewTest, RubbingOneEyeFinishesItsSideAfterTheStepTimeAndBothFinishTheValue) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Component(), nullptr);
    ASSERT_NE(view->HitTester(), nullptr);
    Click(view, "ButtonMakeup");
    // The hit areas move on the screen with the model and the camera. Points are taken from the
    // hit tester after the pose has settled, or they would miss the eye.
    StepUntil([] { return false; }, 40);  // the close-up pose
    OpenType(view, MakeUpDescType::YanXian);
    engine::GameObject* liner = view->ValueCell(MakeUpDescType::YanXian, kViewLiner);
    view->OnButtonValueProto(liner, MakeUpDescType::YanXian, 0);
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    EXPECT_TRUE(On(view->GetItem("ButtonInteraction")));
    platform::Model2D* model = view->Component()->GetLive2DModel();
    // Presses 30 pixels left of the area's centre and then goes right and left in turn, one move
    // per frame of 0.1 s. The finger keeps moving and stays inside the area, so the frames count
    // towards the step: 12 moves are about 1.2 s, 30 are about 3 s.
    auto rub = [&](const std::string& area, int frames) {
        const engine::Vector2 centre = view->HitTester()->HitTestCenterPos(area);
        engine::PointerDriver finger(0.1f);
        finger.Press({centre.x - 30, centre.y});
        for (int i = 0; i < frames; ++i) finger.MoveTo({centre.x + static_cast<float>(i % 2 ? -30 : 30), centre.y});
        finger.Release();
    };
    {
        // Checks the ground the rub stands on: the centre and both turning points hit the left
        // eye's area, and the interaction layer that receives the finger covers the centre. A
        // failure here points at the layout and not at the timer.
        const engine::Vector2 c = view->HitTester()->HitTestCenterPos("D_REF.PT_EYELINER_L");
        ASSERT_TRUE(view->HitTester()->HitTest("D_REF.PT_EYELINER_L", {c.x, c.y, 0})) << c.x << "," << c.y;
        auto* layer = view->GetItem("ButtonInteraction")->GetComponent<engine::RectTransform>();
        const engine::Vector2 l = engine::PointerDriver::ScreenPointOf(layer, {0, 0}), h = engine::PointerDriver::ScreenPointOf(layer, {1, 1});
        ASSERT_TRUE(c.x > l.x && c.x < h.x && c.y > l.y && c.y < h.y) << l.x << "," << l.y << " " << h.x << "," << h.y;
        ASSERT_TRUE(view->HitTester()->HitTest("D_REF.PT_EYELINER_L", {c.x + 30, c.y, 0}));
        ASSERT_TRUE(view->HitTester()->HitTest("D_REF.PT_EYELINER_L", {c.x - 30, c.y, 0}));
    }
    rub("D_REF.PT_EYELINER_L", 12);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Processing);
    // After about 1.2 s of rubbing the left side is under way but short of the step time of 2 s;
    // the range leaves room for frames that do not count, such as the press.
    EXPECT_GT(view->UninstantTimer(true), 0.5f);
    EXPECT_LT(view->UninstantTimer(true), 2.0f);
    EXPECT_FLOAT_EQ(view->UninstantTimer(false), 0) << "the right eye untouched";
    // Another 3 s would be enough for a whole step, so the timer is certain to reach the end and
    // has to be held at 2.0.
    rub("D_REF.PT_EYELINER_L", 30);
    EXPECT_FLOAT_EQ(view->UninstantTimer(true), 2.0f) << "lifting the finger kept the progress; the side ends on the step time";
    // The side's result on the model: the liner's part 002 is fully visible and the default's part
    // 001 is gone.
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_EYE_L_002"), 1.0f);
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_EYE_L_001"), 0.0f);
    // The two eyes have timers of their own. The value enters the working copy when both sides are
    // done, so after the left one it still reads as the default.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::YanXian), 0u) << "one side only";
    rub("D_REF.PT_EYELINER_R", 30);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::YanXian), kViewLiner);
    EXPECT_FALSE(On(view->GetItem("ButtonInteraction")));
    EXPECT_TRUE(Mark(liner, "Now"));
}

// Two colours of one origin: the worn part fades out to the half, is fully transparent exactly
// there (the frame that would pass it stops on it), and fades back in to the step time.
TEST_F(MakeUpViewTest, ASameOriginColourFadesOutToExactlyTheHalfAndBackIn) {
    tvrprotocol::PBMakeUpData saved;
    // The brown liner at index 0 is worn, so choosing the red one changes between two colours of
    // one part.
    saved.userData = {static_cast<int32_t>(kViewBrownLiner), 0, 0, 0, 0, static_cast<int32_t>(kViewLip)};
    Model()->SetMakeUpCurrentData(&saved);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    StepUntil([] { return false; }, 40);
    OpenType(view, MakeUpDescType::YanXian);
    // Index 3: the red liner is the fourth of the liners in SetUp's order.
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::YanXian, kViewRedLiner), MakeUpDescType::YanXian, 3);
    ASSERT_EQ(view->GetSelectedDataNode()->ID, kViewRedLiner);
    platform::Model2D* model = view->Component()->GetLive2DModel();
    const engine::Vector2 centre = view->HitTester()->HitTestCenterPos("D_REF.PT_EYELINER_L");
    engine::PointerDriver finger(0.15f);  // 0.15 s frames: 0.90, then 1.05 would pass the half of 1 s
    finger.Press({centre.x - 30, centre.y});
    std::vector<std::pair<float, float>> seen;  // timer, opacity of the left part
    // Twenty frames of 0.15 s are 3 s, more than the step's 2 s and the time lost on the stop at
    // the half; the limit ends the loop should the timer stand still.
    for (int i = 0; i < 20 && view->UninstantTimer(true) < 2.0f; ++i) {
        finger.MoveTo({centre.x + static_cast<float>(i % 2 ? -30 : 30), centre.y});
        // Timer and opacity are read after the same frame, so the pairs can be checked against the
        // curve afterwards.
        seen.emplace_back(view->UninstantTimer(true), model->getPartsOpacity("PARTS_01_EYE_L_002"));
    }
    finger.Release();
    bool half = false;
    // The expected curve is 1 - t before the half and t - 1 after it: at 0.6 the part has opacity
    // 0.4, at 1.0 it has 0, at 1.45 it has 0.45. The colour can change unseen at the bottom.
    for (const auto& [t, opacity] : seen) {
        if (t < 1.0f) {
            EXPECT_NEAR(opacity, 1 - t, 1e-4) << t;
        } else if (t == 1.0f) {
            half = true;
            EXPECT_FLOAT_EQ(opacity, 0) << "transparent at the half";
        } else {
            EXPECT_NEAR(opacity, t - 1, 1e-4) << t;
        }
    }
    // Without this the loop would also pass if no frame had landed on the half, and the
    // transparent moment would go unchecked.
    EXPECT_TRUE(half) << "the timer rested on the half";
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back().first, 2.0f);
    EXPECT_FLOAT_EQ(seen.back().second, 1.0f) << "fully visible at the step time";
}

TEST_F(MakeUpViewTest, ANecklaceIsPutOnByATapOnItsAreaAndATapElsewhereChangesNothing) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::XiangLian);
    // Waits for the zoom to the necklace, as the points tapped below are screen positions that
    // hold for the settled camera.
    StepUntil([] { return false; }, 40);  // the close-up on the neck
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::XiangLian, kViewNecklace), MakeUpDescType::XiangLian, 0);
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    engine::PointerDriver finger;
    const engine::Vector2 face = view->HitTester()->HitTestCenterPos("D_REF.PT_EYELINER_L");
    // Makes certain that the first tap misses: on the close-up the eye's centre must not fall into
    // the necklace's area.
    ASSERT_FALSE(view->HitTester()->HitTest("D_REF.PT_NECKLACE", {face.x, face.y, 0}));
    finger.Tap(face);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted) << "not on the necklace's area";
    const engine::Vector2 neck = view->HitTester()->HitTestCenterPos("D_REF.PT_NECKLACE");
    finger.Tap(neck);
    // A single tap completes the necklace; there is no rubbing time to fill as with the liner.
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::XiangLian), kViewNecklace);
    EXPECT_FALSE(On(view->GetItem("ButtonInteraction")));
}

TEST_F(MakeUpViewTest, AnotherValueWhileRubbingRevertsTheModelAndStartsAnew) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    StepUntil([] { return false; }, 40);
    OpenType(view, MakeUpDescType::YanXian);
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::YanXian, kViewLiner), MakeUpDescType::YanXian, 0);
    platform::Model2D* model = view->Component()->GetLive2DModel();
    const engine::Vector2 centre = view->HitTester()->HitTestCenterPos("D_REF.PT_EYELINER_L");
    engine::PointerDriver finger(0.1f);
    finger.Press({centre.x - 30, centre.y});
    // Six moves of 0.1 s are about 0.6 s, well inside the 2 s step, so the fade is caught half
    // done.
    for (int i = 0; i < 6; ++i) finger.MoveTo({centre.x + static_cast<float>(i % 2 ? -30 : 30), centre.y});
    finger.Release();
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Processing);
    EXPECT_LT(model->getPartsOpacity("PARTS_01_EYE_L_001"), 1.0f) << "half faded";
    // Clicking the value being put on must not restart it; the rubbing so far is kept.
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::YanXian, kViewLiner), MakeUpDescType::YanXian, 0);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Processing) << "the value in process again: nothing";
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::YanXian, kViewBoldLiner), MakeUpDescType::YanXian, 1);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted) << "the new value's step";
    EXPECT_EQ(view->SelectedValueIndex(), 1);
    // The progress belonged to the abandoned liner, so the new one starts from zero, on a model
    // that has been put back to what is worn.
    EXPECT_FLOAT_EQ(view->UninstantTimer(true), 0);
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_EYE_L_001"), 1.0f) << "the worn default is back";
    // Two clicks were made during the step and one bubble came: changing to another value is
    // announced, clicking the same one again is not.
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Busy"});

    // Another category while rubbing: the value is put on at once, then the category opens.
    finger.Press({centre.x - 30, centre.y});
    for (int i = 0; i < 4; ++i) finger.MoveTo({centre.x + static_cast<float>(i % 2 ? -30 : 30), centre.y});
    finger.Release();
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Processing);
    // Unlike another value of the same category, which drops the step, another category completes
    // it: the bold liner is in the working copy although it was rubbed for a fraction of the time.
    OpenType(view, MakeUpDescType::ChunSe);
    EXPECT_EQ(view->SelectedTypeIndex(), 5);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::YanXian), kViewBoldLiner);
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Busy"});
}

TEST_F(MakeUpViewTest, SavingFinishesAPreparedStepAndTheStoreDiscardsEdits) {
    std::vector<bool> shop;
    MakeUpView::sShopEnterHook.Install([&shop] { shop.push_back(true); });  // TearDown installs the real one
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::ChunSe, kViewFineLip), MakeUpDescType::ChunSe, 1);
    ASSERT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    // The prepared lip has not been rubbed. The save completes it first, otherwise the make-up
    // saved would lack the value the player has chosen.
    view->OnButtonSave(nullptr);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpCurrentData().get(), MakeUpDescType::ChunSe), kViewFineLip)
        << "applied, then saved";
    // Nothing changed since: the saved bubble, nothing else.
    Bubbles();
    view->OnButtonSave(nullptr);
    // With the working copy equal to the saved make-up the player still gets the confirmation.
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Saved"});
    // An edit, then the store: discarded, and the shop opens.
    view->OnButtonValueDefault(view->DefaultCell());
    view->StartMakeUpInstant();
    // The default is stored as 0. The edit stays in the working copy alone and is what the store
    // button has to undo.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), 0u);
    Click(view, "ButtonStore");
    EXPECT_EQ(shop.size(), 1u);
    // The working copy is back at the finer lip, the value saved above, and not at the lip SetUp
    // began with.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewFineLip);
}

TEST_F(MakeUpViewTest, TheInstantToggleIsAStoredPreferenceAndFinishesARunningStep) {
    // Set before the view opens, so that it starts without the instant mode whatever the stored
    // default is.
    ModelManager::GetRequired<UserPrefsModel>()->SetMakeUpIsInstant(false);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsInstant());
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::ChunSe, kViewFineLip), MakeUpDescType::ChunSe, 1);
    view->OnToggleInstant(true);
    EXPECT_TRUE(view->IsInstant());
    EXPECT_TRUE(ModelManager::GetRequired<UserPrefsModel>()->MakeUpIsInstant());
    // The toggle does two things at once: it stores the preference and completes the lip that was
    // waiting for its gesture.
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewFineLip);
    view->OnButtonValueProto(view->ValueCell(MakeUpDescType::ChunSe, kViewLip), MakeUpDescType::ChunSe, 0);
    // With the mode on, the click alone changes the working copy; no step is prepared and no
    // StartMakeUpInstant is needed.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewLip) << "at once";
}

// The instant button as the player sees it: lit while the dress-up applies at once, plain while it
// plays each step.
TEST_F(MakeUpViewTest, TheInstantButtonIsLitExactlyWhileInstantIsOn) {
    engine::Screen::SetResolution(1080, 1920);
    ModelManager::GetRequired<UserPrefsModel>()->SetMakeUpIsInstant(false);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    Click(view, "ButtonMakeup");
    OpenType(view, MakeUpDescType::ChunSe);
    engine::GameObject* instant = view->GetItem("Toggle_Instant");
    ASSERT_TRUE(instant->activeInHierarchy());
    auto* toggle = instant->GetComponent<engine::Toggle>();
    ASSERT_NE(toggle->graphic(), nullptr) << "a lit face";
    engine::PointerDriver finger;
    // Off, on and off again, so the button is seen after a change in both directions and not just
    // in its opening state.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        // A tap flips the toggle, so it is made just when the state differs from the one wanted;
        // in the first round there is nothing to tap.
        if (toggle->isOn() != on) {
            StepUntil([] { return false; }, 12);
            finger.Tap(instant);
        }
        StepUntil([] { return false; }, 12);  // the face fades over 0.1 s
        ASSERT_EQ(view->IsInstant(), on);
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
        if (on) {
            EXPECT_EQ(featuretest::WhyNotSeen(toggle->graphic()->gameObject()), "") << "lit";
        }
    }
}

TEST_F(MakeUpViewTest, TheOutingsOneKeyPicksTheBestScoresAndItsSaveAddsEveryListedLabel) {
    std::vector<AccompanyExSkinCallBackParam> results;
    auto param = std::make_shared<MakeUpInitParam>();
    param->initType = MakeUpInitType::Company;
    param->param = std::vector<uint32_t>{1};
    param->CallBack = DelegateUtils::ObjectDelegate([&results](std::any r) {
        if (const auto* p = std::any_cast<AccompanyExSkinCallBackParam>(&r)) results.push_back(*p);
    });
    auto* view = Show(param);
    ASSERT_NE(view, nullptr);
    // In the outing's mode the view goes to the make-up panel by itself, where the default mode
    // waits for ButtonMakeup.
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MakeUpTypeUnselected) << "the close-up as soon as the model loaded";
    engine::Camera* camera = view->Render()->GetCamera();
    EXPECT_TRUE(StepUntil([&] { return camera->orthographicSize() == 4.0f; }, 60)) << "zoomed to GLOBAL 92 without a press";
    // Label 1: the twice-listed lip (2 + 3) beats the lip (5)? no: equal, the earlier stays.
    Click(view, "ButtonQuick");
    auto* operation = Model()->GetMakeUpOperationData().get();
    // For label 1 the first lip scores 5 and the finer one 3; the lip without labels scores
    // nothing. The best is the first lip, although the finer one has the higher quality.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(operation, MakeUpDescType::ChunSe), kViewLip);
    // The liners carry label 3 and the necklace label 2. Neither matches the recommended label 1,
    // so these categories keep their default.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(operation, MakeUpDescType::YanXian), 0u) << "nothing scores above the default";
    EXPECT_EQ(MakeUpModel::GetMakeUpID(operation, MakeUpDescType::XiangLian), 0u);
    // Puts on the lip that lists label 1 twice, straight into the working copy; it is not among
    // the owned values, so no cell could be clicked for it.
    operation->ChangeMakeUpDataByID(MakeUpDescType::ChunSe, kViewTwiceLip);
    view->MsgBoxCompanyBack(false);
    EXPECT_TRUE(results.empty()) << "no: nothing";
    // The answer yes reports to the outing and stores the make-up as the outing's record. The
    // score adds each listing of a recommended label: 2 + 3 = 5.
    view->MsgBoxCompanyBack(true);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].score, 5u) << "label 1 listed twice counts twice";
    EXPECT_FALSE(results[0].isAllDefault);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpAccompanyData().get(), MakeUpDescType::ChunSe), kViewTwiceLip);
}

// ---- mirror, recording and life cycle

TEST_F(MakeUpViewTest, HidingTheButtonsAndATapBringsThemBackAndTouchesReachTheModelOnlyInTheMirror) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    engine::GameObject* image = view->GetItem("live2d_image");
    ASSERT_TRUE(On(image));
    auto* touch = image->GetComponent<MakeUpView::Live2DTouchPointerDown>();
    ASSERT_NE(touch, nullptr);
    // The component passes touches on to the model. It is enabled in the mirror and disabled in
    // the close-up, where the finger belongs to the make-up steps.
    EXPECT_TRUE(touch->enabled());
    EXPECT_FALSE(On(view->GetItem("ButtonRecording"))) << "no recorder on this client";
    Click(view, "ButtonHide");
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MirrorWithoutButtons);
    EXPECT_FALSE(On(view->GetItem("ButtonSave")));
    // With the buttons hidden this layer is what remains to be tapped; a tap on it is the way back
    // to the buttons.
    EXPECT_TRUE(On(view->GetItem("ButtonInteraction")));
    Click(view, "ButtonInteraction");
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MirrorWithButtons);
    EXPECT_TRUE(On(view->GetItem("ButtonSave")));
    Click(view, "ButtonMakeup");
    EXPECT_FALSE(touch->enabled()) << "the close-up pose";
}

TEST_F(MakeUpViewTest, AForcedRecordingStopsInTheFirstFrameThatReachesNineAndAHalfSeconds) {
    // Answers true to whatever is asked, so a client without a recorder behaves as if it had one
    // and shows the recording button.
    struct AvailableBridge : hotfix::Bridge {
        std::vector<hotfix::Value> Call(const std::vector<hotfix::Value>&) override { return {hotfix::Value(true)}; }
    } available;
    hotfix::Slot* slot = hotfix::Registry::Find("client.RecordingModel", "__Hotfix0_IsRecordingAvailable");
    ASSERT_NE(slot, nullptr);
    // The slot keeps a pointer to a local object, so it is emptied at the end of the test, before
    // that object goes.
    slot->Set(&available);
    // The first recording asks: yes with the toggle off asks again next time, ticked never again.
    std::vector<Delegate<void(bool, bool)>> asked;
    // The hook keeps the answer delegate and does not call it. The question stays open, and the
    // test gives its own answers through StartRecordingPrefs.
    MakeUpView::sRecordConfirmHook.Install([&asked](const std::string&, const std::string&, const std::string&, const std::string&,
                                                    Delegate<void(bool, bool)> answer) { asked.push_back(answer); });
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // With -1 stored the question is asked; a 1, written by a yes with the box ticked, ends the
    // asking.
    prefs->SetFirstRecordConfirmTips(-1);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(On(view->GetItem("ButtonRecording")));
    Click(view, "ButtonRecording");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(view->RecordingEnabled()) << "waits for the answer";
    // The first argument is the answer, the second the tick. A no starts nothing, and its tick is
    // not stored either: the preference still reads -1 after the next call.
    view->StartRecordingPrefs(false, true);
    EXPECT_FALSE(view->RecordingEnabled()) << "no";
    view->StartRecordingPrefs(true, false);
    EXPECT_EQ(prefs->FirstRecordConfirmTips(), -1);
    ASSERT_TRUE(view->RecordingEnabled());
    view->StopRecording();
    Click(view, "ButtonRecording");
    ASSERT_EQ(asked.size(), 2u) << "asked again";
    view->StartRecordingPrefs(true, true);
    EXPECT_EQ(prefs->FirstRecordConfirmTips(), 1);
    view->StopRecording();
    Click(view, "ButtonRecording");
    EXPECT_EQ(asked.size(), 2u) << "never again";
    ASSERT_TRUE(view->RecordingEnabled());
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MirrorRecording);
    EXPECT_FALSE(On(view->GetItem("ButtonSave")));
    // 0.25 s frames: 37 of them make 9.25 s, the 38th would reach 9.5 and stops it.
    engine::PointerDriver frames(0.25f);
    // The frames are counted to the exact edge: 37 x 0.25 = 9.25 is below the limit of 9.5, and
    // one more reaches it. Quarters of a second are exact in binary, so the sum carries no
    // rounding error.
    frames.Step(37);
    EXPECT_TRUE(view->RecordingEnabled());
    frames.Step(1);
    EXPECT_FALSE(view->RecordingEnabled());
    EXPECT_EQ(view->ViewState(), MakeUpViewState::MirrorWithButtons);
    EXPECT_TRUE(On(view->GetItem("ButtonSave")));
    // Takes the bridge out again; later tests must find the client without a recorder.
    slot->Set(nullptr);
}

TEST_F(MakeUpViewTest, ASaveAcknowledgementReachesOnlyAnEnabledViewAndLeavingDiscardsEdits) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    // Held as a shared pointer, since the record is read again after the view has closed.
    auto operation = Model()->GetMakeUpOperationData();
    operation->ChangeMakeUpDataByID(MakeUpDescType::ChunSe, kViewFineLip);
    // An inactive view must not react: the event is raised, but the saved make-up keeps the old
    // lip. Active again, the same event makes the view copy the working record to the saved one
    // and show the bubble.
    view->gameObject()->SetActive(false);
    Model()->InvokeDelegates(static_cast<int32_t>(MakeUpUpdateType::SaveSuccess));
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpCurrentData().get(), MakeUpDescType::ChunSe), kViewLip);
    view->gameObject()->SetActive(true);
    Model()->InvokeDelegates(static_cast<int32_t>(MakeUpUpdateType::SaveSuccess));
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpCurrentData().get(), MakeUpDescType::ChunSe), kViewFineLip);
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"Saved"});
    // An unsaved edit; "no" to the question keeps the view and the edit, "yes" leaves and discards it.
    operation->ChangeMakeUpDataByID(MakeUpDescType::ChunSe, kViewLip);
    view->MsgBoxButtonBack(false);
    EXPECT_TRUE(IsOpen(MakeUpView::VIEW_NAME));
    EXPECT_EQ(MakeUpModel::GetMakeUpID(operation.get(), MakeUpDescType::ChunSe), kViewLip);
    Live2DRender* render = view->Render();
    ASSERT_NE(render, nullptr);
    // Counted right before leaving. The renderer goes back during the call itself, so the count is
    // one higher before any frame has run, and it has to stay so after the view's objects are
    // destroyed.
    const int cached = Live2DRender::CachedCount();
    view->MsgBoxButtonBack(true);
    EXPECT_EQ(Live2DRender::CachedCount(), cached + 1) << "the renderer went back to the pool";
    // A pooled renderer is used again by others, so it must not keep the heroine it showed here.
    EXPECT_EQ(render->Live2DComp(), nullptr) << "without the heroine, unlinked from the image";
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpView::VIEW_NAME); }));
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(Live2DRender::CachedCount(), cached + 1) << "the image going returns nothing a second time";
    // The saved make-up is the finer lip since the acknowledgement above; leaving copies it over
    // the edit.
    EXPECT_EQ(MakeUpModel::GetMakeUpID(operation.get(), MakeUpDescType::ChunSe), kViewFineLip) << "the saved make-up again";
}

// On the phone's screen the view's canvas lays out at the design size and is scaled down to the
// screen: the heroine's image, made as large as the screen, covers the screen in the canvas's own
// units, so the hit areas stand where she is drawn and a press on her lips lands on them.
TEST_F(MakeUpViewTest, OnAScaledCanvasHerImageCoversTheScreenAndAPressOnHerLipsLandsOnThem) {
    // 720 x 1280 is two thirds of the design size 1080 x 1920 in both directions, so the canvas
    // has one scale whichever side it is matched to. An image sized in pixels without regard to
    // the scale would cover two thirds of the screen.
    engine::Screen::SetResolution(720, 1280);
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Render(), nullptr);
    auto* scaler = view->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    StepUntil([] { return false; }, 2);
    // The view did this set-up when it opened, before the scaler was added, so it is run again to
    // size the image for the scaled canvas.
    view->LoadLive2DFinish(view->Render());  // her set-up, now on the scaled canvas
    StepUntil([] { return false; }, 2);

    auto* image = view->GetItem("live2d_image")->GetComponent<engine::RectTransform>();
    // The two opposite corners of the image, in screen pixels; they should be the corners of the
    // screen, to within one pixel.
    const engine::Vector2 low = engine::PointerDriver::ScreenPointOf(image, {0, 0});
    const engine::Vector2 high = engine::PointerDriver::ScreenPointOf(image, {1, 1});
    EXPECT_NEAR(low.x, 0, 1);
    EXPECT_NEAR(low.y, 0, 1);
    EXPECT_NEAR(high.x, 720, 1);
    EXPECT_NEAR(high.y, 1280, 1);

    // Where her lips are drawn: the middle of their area through her drawing matrix and her
    // camera's view of the texture, the texture spread over the image.
    const engine::Matrix4x4 draw = Live2DComponent::LocalToWorld(view->Component()->transform()) * view->Component()->GetOrthoMatrix();
    // The middle of the mouth's rectangle in the test model: (340 + 460) / 2 = 400 and (500 + 560)
    // / 2 = 530.
    const engine::Vector3 lips{400, 530, 0};
    // The matrix applied by hand to a point: the third column is left out because z is 0, and the
    // fourth adds the translation.
    const engine::Vector3 world{draw(0, 0) * lips.x + draw(0, 1) * lips.y + draw(0, 3),
                                draw(1, 0) * lips.x + draw(1, 1) * lips.y + draw(1, 3),
                                draw(2, 0) * lips.x + draw(2, 1) * lips.y + draw(2, 3)};
    const engine::Vector3 seen = view->Render()->GetCamera()->WorldToViewportPoint(world);
    // The viewport position runs from 0 to 1 across the texture, so it is stretched between the
    // image's corners: 0.5 lies halfway between low and high.
    const engine::Vector3 press{low.x + seen.x * (high.x - low.x), low.y + seen.y * (high.y - low.y), 0};
    EXPECT_TRUE(view->HitTester()->HitTest("D_REF.PT_MOUTH", press)) << press.x << "," << press.y;
    // Compares two independent ways to the same spot: the hit tester's own centre and the point
    // computed from the drawing matrix and camera, which may differ by two pixels.
    const engine::Vector2 centre = view->HitTester()->HitTestCenterPos("D_REF.PT_MOUTH");
    EXPECT_NEAR(centre.x, press.x, 2);
    EXPECT_NEAR(centre.y, press.y, 2);
}

// The tool that follows the player's finger in a step is a picture of its category's own: each of
// the template's tools names a picture of the package, the two hair categories sharing the comb.
TEST(MakeUpTools, EachCategorysToolIsAPictureOfItsOwn) {
    // With exceptions turned off, unreadable JSON gives a discarded value that is not an object,
    // so the assertion below reports it and no exception escapes.
    const nlohmann::json view = nlohmann::json::parse(testsupport::SourceFile("data/Assets/ui/ui_exskin.json"), nullptr, false);
    const nlohmann::json manifest = nlohmann::json::parse(testsupport::SourceFile("data/Assets/manifest.json"), nullptr, false);
    ASSERT_TRUE(view.is_object() && manifest.is_object());
    std::map<int, std::string> sprites;
    // Maps a sprite's id in the manifest to its file, so that a tool's sprite number can be
    // followed to the picture it shows.
    for (const nlohmann::json& asset : manifest["assets"])
        if (asset.value("type", "") == "sprite") sprites[asset.value("id", 0)] = asset.value("file", "");
    std::set<std::string> drawn;
    for (const testsupport::SamplePicture& picture : testsupport::SamplePictures()) drawn.insert(picture.file);
    // Searches depth first and returns the first node of that name, or null. It is a std::function
    // because the lambda calls itself through the reference it captures. The result points into
    // the parsed template, which has to stay alive and unchanged meanwhile.
    std::function<const nlohmann::json*(const nlohmann::json&, const std::string&)> find =
        [&find](const nlohmann::json& node, const std::string& name) -> const nlohmann::json* {
        if (node.value("name", "") == name) return &node;
        if (node.contains("children"))
            for (const nlohmann::json& child : node["children"])
                if (const nlohmann::json* found = find(child, name)) return found;
        return nullptr;
    };
    const char* tools[] = {"image_liner", "image_eyeball", "image_shadow", "image_brow", "image_cheek", "image_lip", "image_hair"};
    std::set<std::string> pictures;
    for (const char* tool : tools) {
        SCOPED_TRACE(tool);
        const nlohmann::json* node = find(view, tool);
        ASSERT_NE(node, nullptr);
        int sprite = 0;
        // The sprite is read from the tool's Image component. Without one, or without a sprite in
        // its fields, the number is 0 and has to pass the same look-up in the manifest.
        for (const nlohmann::json& component : (*node)["components"])
            if (component.value("type", "") == "Image" && component.contains("fields")) sprite = component["fields"].value("sprite", 0);
        ASSERT_TRUE(sprites.count(sprite)) << "sprite " << sprite;
        EXPECT_TRUE(drawn.count(sprites[sprite])) << sprites[sprite];
        pictures.insert(sprites[sprite]);
    }
    // A set drops repeats, so seven pictures for seven tools means that no two tools share one.
    EXPECT_EQ(pictures.size(), std::size(tools));
}

}  // namespace

