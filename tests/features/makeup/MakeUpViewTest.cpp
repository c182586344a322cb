// The dress-up view on its committed template: the category list and the value grid with its
// default cell and quality order, opening and closing categories with the selected and worn
// marks, choosing the worn value, the necklace close-up's camera, and the companion mode.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyTypes.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/makeup/MakeUpInitParam.h"
#include "features/makeup/MakeUpModel.h"
#include "features/makeup/MakeUpView.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/ModuleLocks.h"
#include "support/TableFixture.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/GameActor.h"

namespace {

using namespace client;
using testsupport::UInt32s;

constexpr uint32_t kViewLip = 5001, kViewFineLip = 5002, kViewNecklace = 5003;

class MakeUpViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::InstallFloorHooks();
        UIPaths::SetDialogFactory(MakeUpView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<MakeUpView>(); });
        AddDialog(3501, MakeUpView::VIEW_NAME);
        for (uint32_t c = 0; c < 10; ++c) {
            mTables->Table("makeuppart.bytes").AddRow({{2, c + 1}, {3, 800u + c}, {4, 378u}});
            mTables->Table("makeupdefault.bytes").AddRow({{2, c + 1}, {3, 810u}, {4, 378u}, {5, c + 1}, {6, 1u}, {9, "001"}});
            mTables->Text(800 + c, "Part " + std::to_string(c));
        }
        mTables->Text(810, "None").Text(820, "Lip").Text(821, "Fine lip").Text(822, "Pearls");
        // MAKEUP: 2 id, 3 txt_name, 5 desc_type, 6 quality, 7 change, 9 param. The finer lip comes second.
        // The dress-up's unlock (module 4), open unless a test locks it.
        testsupport::AddModuleRow(*mTables, 4);
        mTables->Table("makeup.bytes").AddRow({{2, kViewLip}, {3, 820u}, {5, 6u}, {6, 2u}, {7, 1u}, {9, "002"}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewFineLip}, {3, 821u}, {5, 6u}, {6, 4u}, {7, 1u}, {9, "003"}});
        mTables->Table("makeup.bytes").AddRow({{2, kViewNecklace}, {3, 822u}, {5, 9u}, {6, 3u}, {7, 1u}, {9, "002"}});
        for (const auto& [id, value] : std::vector<std::pair<uint32_t, float>>{{91, -1.0f}, {92, 4.0f}, {125, -2.5f}, {126, 2.0f}})
            mTables->Table("global.bytes").AddRow({{2, id}, {4, value}});
        Start();
        StepUntil([] { return false; }, 2);  // the texts load
        MakeUpModel::PBItemList_t items;
        for (uint32_t id : {kViewLip, kViewFineLip, kViewNecklace}) {
            items.push_back(std::make_shared<tvrprotocol::PBItem>());
            items.back()->itemType = 311;
            items.back()->id = id;
        }
        Model()->OnPBItemAllAdd(items);
        tvrprotocol::PBMakeUpData saved;
        saved.userData = {0, 0, 0, 0, 0, static_cast<int32_t>(kViewLip)};
        Model()->SetMakeUpCurrentData(&saved);
        Model()->SetHasNewItemLobby(true);
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(MakeUpView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    static std::shared_ptr<MakeUpModel> Model() { return ModelManager::GetRequired<MakeUpModel>(); }
    MakeUpView* Show(std::any param = {}) {
        ui()->Show(MakeUpView::VIEW_NAME, std::move(param));
        auto* view = Open<MakeUpView>(MakeUpView::VIEW_NAME);
        StepUntil([] { return false; }, 2);
        return view;
    }
    static bool On(engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Mark(engine::GameObject* cell, const char* mark) { return On(FindChildObject(cell, mark)); }
    // The cell's own caption (the label panel may sit below the cell with texts of its own).
    static std::string CellText(engine::GameObject* cell) {
        for (int i = 0; i < cell->transform()->childCount(); ++i)
            if (engine::GameObject* child = cell->transform()->GetChild(i)->gameObject(); child->name() == "Text")
                if (auto* text = child->GetComponent<engine::Text>()) return text->text();
        return "<none>";
    }
    static void OpenType(MakeUpView* view, MakeUpDescType type) {
        const auto i = static_cast<int32_t>(type);
        view->OnButtonTypeProto(view->TypeCells()[static_cast<size_t>(i)].get(), i);
    }
    // The value cells of the grid that are shown, in sibling order.
    static std::vector<std::string> ShownValues(MakeUpView* view) {
        std::vector<std::string> out;
        engine::Transform* grid = view->DefaultCell()->transform()->parent();
        for (int i = 0; i < grid->childCount(); ++i)
            if (engine::GameObject* cell = grid->GetChild(i)->gameObject(); cell->activeSelf()) out.push_back(cell->name());
        return out;
    }
};

TEST_F(MakeUpViewTest, TheListsShowTenCategoriesAndACategoryWithNothingOwnedShowsOnlyTheDefault) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Model()->HasNewItemLobby()) << "opening clears the lobby's mark";
    ASSERT_EQ(view->TypeCells().size(), 10u);
    EXPECT_EQ(view->TypeCells()[3]->name(), "type_3");
    EXPECT_EQ(CellText(view->TypeCells()[3].get()), "Part 3");
    EXPECT_EQ(CellText(view->DefaultCell()), "无");
    EXPECT_FALSE(On(view->GetItem("ScrollViewValues"))) << "no category open";
    EXPECT_FALSE(On(view->GetItem("ButtonQuick")));
    EXPECT_FALSE(On(view->GetItem("Recommandation"))) << "opened without a parameter";

    OpenType(view, MakeUpDescType::FaSe);
    EXPECT_EQ(view->SelectedTypeIndex(), 6);
    EXPECT_EQ(ShownValues(view), std::vector<std::string>{"value_default"});
    EXPECT_TRUE(On(view->GetItem("ScrollViewValues")));
    EXPECT_TRUE(Mark(view->DefaultCell(), "Check") && Mark(view->DefaultCell(), "Now")) << "the default is worn";

    // The lips: the default first, then the values by quality (the finer lip, owned second, first).
    OpenType(view, MakeUpDescType::ChunSe);
    EXPECT_EQ(ShownValues(view), (std::vector<std::string>{"value_default", "value_5_1", "value_5_0"}));
    EXPECT_FALSE(Mark(view->DefaultCell(), "Now"));
    engine::GameObject* worn = view->ValueCell(MakeUpDescType::ChunSe, kViewLip);
    EXPECT_TRUE(Mark(worn, "Check") && Mark(worn, "Now"));
    EXPECT_EQ(Model()->UserStorage().GetAddonNodeInStorageByID(kViewLip)->name_localization, "Lip");
    EXPECT_EQ(CellText(worn), "Lip");
}

TEST_F(MakeUpViewTest, TheOpenCategoryClickedAgainClosesAndTheWornValueClickedAgainAppliesNothing) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    OpenType(view, MakeUpDescType::ChunSe);
    OpenType(view, MakeUpDescType::ChunSe);
    EXPECT_EQ(view->SelectedTypeIndex(), -1);
    EXPECT_EQ(ShownValues(view), std::vector<std::string>{"value_default"}) << "the category's cells are hidden";
    EXPECT_FALSE(On(view->GetItem("ButtonFilter")));
    OpenType(view, MakeUpDescType::ChunSe);
    engine::GameObject* worn = view->ValueCell(MakeUpDescType::ChunSe, kViewLip);
    EXPECT_TRUE(Mark(worn, "Check") && Mark(worn, "Now")) << "opened again with the worn value marked";

    view->OnButtonValueProto(worn, MakeUpDescType::ChunSe, 0);
    EXPECT_EQ(view->SelectedValueIndex(), -1);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Finished);
    EXPECT_EQ(MakeUpModel::GetMakeUpID(Model()->GetMakeUpOperationData().get(), MakeUpDescType::ChunSe), kViewLip);

    // Another value is prepared for the gestures, not applied; the default while a value is worn too.
    engine::GameObject* fine = view->ValueCell(MakeUpDescType::ChunSe, kViewFineLip);
    view->OnButtonValueProto(fine, MakeUpDescType::ChunSe, 1);
    EXPECT_EQ(view->SelectedValueIndex(), 1);
    EXPECT_EQ(view->UninstantState(), UninstantMakeUpState::Unstarted);
    EXPECT_TRUE(Mark(fine, "Check"));
    EXPECT_FALSE(Mark(worn, "Check"));
    EXPECT_TRUE(Mark(worn, "Now")) << "still worn";
    EXPECT_EQ(view->GetSelectedDataNode()->ID, kViewFineLip);
    // Applied at once, the working copy takes it and the worn mark moves.
    view->StartMakeUpInstant();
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

TEST_F(MakeUpViewTest, TheNecklaceZoomsTheCameraInAndLeavingItZoomsBack) {
    auto* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Render(), nullptr);
    engine::Camera* camera = view->Render()->GetCamera();
    ASSERT_NE(camera, nullptr);
    const float before = camera->orthographicSize();
    OpenType(view, MakeUpDescType::XiangLian);
    StepUntil([] { return false; }, 10);
    EXPECT_NE(camera->orthographicSize(), before) << "under way";
    StepUntil([&] { return camera->orthographicSize() == 2.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f) << "GLOBAL 126";
    OpenType(view, MakeUpDescType::ChunSe);
    StepUntil([&] { return camera->orthographicSize() == 4.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f) << "GLOBAL 92";
    OpenType(view, MakeUpDescType::XiangLian);
    OpenType(view, MakeUpDescType::XiangLian);  // the first tween completes at once, then closing zooms back
    StepUntil([&] { return camera->orthographicSize() == 4.0f; }, 60);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
}

TEST_F(MakeUpViewTest, InTheCompanyModeBackLeavesForTheOutingAndTheOneKeyButtonShows) {
    std::vector<AccompanyExSkinCallBackParam> results;
    auto param = std::make_shared<MakeUpInitParam>();
    param->initType = MakeUpInitType::Company;
    param->param = std::vector<uint32_t>{1, 2};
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
    Click(view, "btn_back");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpView::VIEW_NAME); }));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isExist) << "left without a choice";
}

TEST_F(MakeUpViewTest, EnterOpensTheViewOnlyWhileTheDressUpIsUnlocked) {
    testsupport::LockModule(4, true);
    Model()->Enter(std::any(), true);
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
    scroll->SetHorizontalNormalizedPosition(0.0f);
    Model()->TutorialTypesScroll(1.0f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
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
    EXPECT_TRUE(On(view->GetItem("btn_cancel")));
    EXPECT_FALSE(On(view->GetItem("btn_back")));
    EXPECT_FALSE(On(view->GetItem("ButtonMakeup")));
    Click(view, "btn_cancel");
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(MakeUpView::VIEW_NAME); }));
}

}  // namespace
