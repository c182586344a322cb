// The decoration replacement panel on its committed template, bound to the arrangement view of the
// cafe root dialog over a scene with the preview camera and root; requests go to the loopback
// game server.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>

#include "config/tables/rows/CafeSceneTables.h"
#include <vector>

#include "core/global/Global.h"
#include "core/global/TemplateConst.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/input/EventData.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildArrangeView.h"
#include "features/cafe/views/CoffeeBuildOrnamentBagCell.h"
#include "features/cafe/views/CoffeeBuildReplacementView.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using BuildModePreview = CoffeeBuildConfig::BuildModePreview;

// Makes one bag record of the ornament type. The count includes pieces already standing in a
// place: two of 600 with one placed leave one free, and one of 601 that is placed leaves none.
std::shared_ptr<pb::PBItem> ReplacementItem(uint32_t sid, uint32_t id, uint32_t num) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = TemplateConst::ORNAMENT;
    item->id = id;
    item->num = num;
    return item;
}

// Drives the replacement panel through the arrangement view and scene that surround it. SetUp
// fills places and bag, builds the scene, then the arrangement view, and last the panel, which
// needs a pointer to that view. A test taps a place to bind the panel, picks a cell with Choose
// and presses Confirm or the preview button; the outcome is read from the place data, the
// blackboard or the requests the server received.
class ReplacementViewTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("cameralens.bytes").AddRow({{2, 1u}, {9, "Cam_Main"}, {10, 1u}});
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {10, "Lock_1"}});
        // PLACE: 2 id, 3 node, 4 type_id, 5 area. Place 12 takes no type.
        tables.Table("place.bytes").AddRow({{2, 10u}, {3, "P10"}, {4, UInt32s{1, 2}}, {5, 1u}});
        tables.Table("place.bytes").AddRow({{2, 11u}, {3, "P11"}, {4, UInt32s{1}}, {5, 1u}});
        tables.Table("place.bytes").AddRow({{2, 12u}, {3, "P12"}, {5, 1u}});
        // ORNAMENTTYPE: 2 id, 3 txt_name, 5 icon2.
        tables.Table("ornamenttype.bytes").AddRow({{2, 1u}, {3, 901u}, {5, 77u}});
        // ORNAMENT: 1 type, 2 id, 10 ornament_type, 14 show_type, 15 is_spin, 16 resource_id.
        auto& t = tables.Table("ornament.bytes");
        const uint32_t orn = TemplateConst::ORNAMENT;
        // Ornament 600 alone has is_spin set, and the drag test relies on that. The three of type
        // 1 are told apart by id and by resource ids 7100 to 7102; 700 is the one ornament of type
        // 2 and is never put in the bag, so its category lists nothing.
        t.AddRow({{1, orn}, {2, 600u}, {10, 1u}, {14, 1u}, {15, 1u}, {16, 7100u}});
        t.AddRow({{1, orn}, {2, 601u}, {10, 1u}, {14, 1u}, {16, 7101u}});
        t.AddRow({{1, orn}, {2, 602u}, {10, 1u}, {14, 1u}, {16, 7102u}});
        t.AddRow({{1, orn}, {2, 700u}, {10, 2u}, {14, 2u}});
        tables.Text(901, "Seats").Text(301, "Swap with the other place?");
    }

    void SetUp() override {
        CafeViewTest::SetUp();
        // Place 10 holds 600, place 11 holds 601; the bag has two 600, one 601, one 602.
        auto data = std::make_shared<pb::PBCafeData>();
        auto area = std::make_shared<pb::PBCafeData::Area>();
        area->id = 1;
        // Both places lie in area 1, so a swap request names area 1 on both sides and differs only
        // in places and ornaments.
        for (auto [id, ornament] : {std::pair{10, 600}, std::pair{11, 601}}) {
            auto place = std::make_shared<pb::PBCafeData::Area::Place>();
            place->id = id;
            place->ornamentId = ornament;
            area->places.push_back(place);
        }
        data->areas = {area};
        mCafe->SetPBCafeData(data);
        mCafe->GetModuleComponent<CoffeeBuildModuleOrnament>()->InitOrnamentList(
            {ReplacementItem(1, 600, 2), ReplacementItem(2, 601, 1), ReplacementItem(3, 602, 1)});
        AddMainBar();
        // The scene: the main lens, the preview camera and the preview root with a leftover.
        engine::GameObject* root = engine::GameObject::Create("SceneRoot");
        Child(root, "Cam_Main")->AddComponent<engine::Camera>();
        Child(root, "UIShow_Camera")->AddComponent<engine::Camera>();
        // Put there before any preview is loaded, so a test can see the root being cleared.
        Child(Child(root, "UIShow"), "LeftOver");
        auto scene = std::make_shared<CoffeeBuildSceneView>(root, mDialog, nullptr, nullptr);
        scene->SetData();
        mDialog->SetCoffeeBuildSceneView(scene);
        FinishFlight();

        engine::GameObject* arrangeObj = Child(mDialogObj, "UICafe_Arrange(Clone)");
        // The arrangement view gets just this one child; the preview tests press it through
        // GetButtonBack to leave the preview.
        Child(arrangeObj, "ButtonBack");
        auto arrange = std::make_shared<CoffeeBuildArrangeView>(arrangeObj, mDialog, CoffeeBuildConfig::ArrangeViewId()[0]);
        mDialog->AddMenuView(arrange);
        engine::GameObject* tmpl =
            engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_Replacement.json")), "ui/UICafe_Replacement.json");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null panel.
        ASSERT_NE(tmpl, nullptr);
        mPanelObj = engine::Instantiate(tmpl, mDialogObj->transform(), false);
        // The panel gets a plain pointer to the arrangement view, which stays valid because the
        // dialog was given the shared one just before.
        mDialog->AddPopView(
            std::make_shared<CoffeeBuildReplacementView>(mPanelObj, mDialog, CoffeeBuildConfig::ReplacementViewId()[0], arrange.get()));
        arrange->SetActive(false);
        Panel()->SetActive(false);
        mArrange = arrange.get();
        mArrange->SetActive(true);
        // Drops what the set-up printed, so that tests counting messages start from zero.
        ClearConsole();
    }

    CoffeeBuildReplacementView* Panel() { return mDialog->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>(); }
    std::shared_ptr<CoffeeBuildPlaceData> Place(uint32_t id) {
        return mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>()->GetCoffeeBuildPlaceDataByPlaceId(id);
    }
    // A tap on a place in arrange mode, as the scene raises it.
    void TapPlace(uint32_t id) {
        // The listeners get a std::any holding a shared pointer to the place data, the form in
        // which the scene passes a tapped place. Each callable is run here directly, without a
        // finger or a camera, and the ones that report themselves not callable are skipped.
        std::any obj(Place(id));
        for (const auto& c : mDialog->GetCoffeeBuildSceneView()->OnSceneObjectClick.callables())
            if (c.IsCallable()) c.fn(obj);
        Step([] { return false; }, 0.1f);
    }
    engine::GameObject* Part(const std::string& name) { return Find(mPanelObj, name); }
    // The listed entries as id and in-use mark.
    std::vector<std::pair<uint32_t, bool>> Listed() {
        std::vector<std::pair<uint32_t, bool>> out;
        for (const auto& e : Panel()->GetCurrentShowOrnamentDataList()) out.emplace_back(e->id, e->isInUse());
        return out;
    }
    // The id alone is ambiguous, because 600 is listed twice, once free and once in use. The
    // result is -1 when no entry fits, which Choose turns into a test failure.
    int IndexOf(uint32_t id, bool inUse) {
        const auto& list = Panel()->GetCurrentShowOrnamentDataList();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->id == id && list[i]->isInUse() == inUse) return static_cast<int>(i);
        return -1;
    }
    // Taps the click area of the list's cell of that index.
    void Choose(int index) {
        ASSERT_GE(index, 0);
        // Cells are found by name, which is the entry index as text. Inactive cells are passed
        // over, so a hidden one that bears the same name cannot take the press.
        for (engine::Transform* cell : Find(Part("ScrollViewOrnament"), "Content")->transform()->children())
            if (cell->gameObject()->activeSelf() && cell->gameObject()->name() == std::to_string(index)) {
                Press(Find(cell->gameObject(), "ClickArea"));
                return;
            }
        FAIL() << "no cell " << index;
    }
    // Which listed cells carry the selection mark, by entry index.
    std::vector<int> Marked() {
        std::vector<int> out;
        for (engine::Transform* cell : Find(Part("ScrollViewOrnament"), "Content")->transform()->children()) {
            engine::GameObject* go = cell->gameObject();
            // An inactive cell yields null here and so never counts as marked. The index reported
            // comes from the cell's name, which must stay a number for std::stoi.
            CoffeeBuildOrnamentBagCell* bag = go->activeSelf() ? Panel()->GetCoffeeBuildOrnamentBagCell(go, 0) : nullptr;
            if (bag && bag->bgSelected && bag->bgSelected->activeSelf()) out.push_back(std::stoi(go->name()));
        }
        return out;
    }
    void Confirm() { Press(Find(Part("ScrollViewOrnament"), "Button")); }
    // Returns null if there is no message box or its parameter has another type. The pointer leads
    // into the box's own parameter and is good only as long as the box keeps it.
    const MsgBoxView::ParamData* Asked() {
        Step([] { return false; }, 0.2f);
        UILogicView* box = UIManager::GetInstance()->FindView(MsgBoxView::VIEW_NAME);
        return box ? std::any_cast<MsgBoxView::ParamData>(&box->externParam) : nullptr;
    }
    // Reads as Normal as long as nothing has been written to the blackboard.
    BuildModePreview PreviewMode() {
        return mDialog->GetBlackBoard()->GetValue(CoffeeBuildConfig::BlackBoardKeys::BuildModePreview, BuildModePreview::Normal);
    }
    static uint32_t OrnamentOf(const std::shared_ptr<CoffeeBuildPlaceData>& place) {
        return place && place->GetOrnament() ? place->GetOrnament()->id : 0u;
    }
    // Maps an angle above 180 to its negative equal, so 355 becomes -5. Without this a small turn
    // below zero would look like almost a full circle.
    static float TurnOf(engine::GameObject* model) {
        float z = model->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    engine::GameObject* mPanelObj = nullptr;
    CoffeeBuildArrangeView* mArrange = nullptr;
};

TEST_F(ReplacementViewTest, ThePanelMakesATargetOfItsImageAndListsThePlacesCategories) {
    auto texture = Panel()->GetRenderTexture();
    ASSERT_NE(texture, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(Part("Item3D")->transform());
    // The target takes the size of the image's rectangle, cut to whole pixels, so preview and
    // image match one to one.
    EXPECT_EQ(texture->width(), static_cast<int>(rect->rect().width));
    EXPECT_EQ(texture->height(), static_cast<int>(rect->rect().height));
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
    EXPECT_EQ(Part("Item3D")->GetComponent<engine::RawImage>()->texture(), texture);
    EXPECT_EQ(mDialog->GetCoffeeBuildSceneView()->GetUIShowCamera()->targetTexture(), texture);
    EXPECT_FALSE(Part("Toggle")->activeSelf()) << "the toggle template stays hidden";

    TapPlace(10);
    ASSERT_TRUE(mPanelObj->activeSelf());
    // Place 10 accepts types 1 and 2, which gives two toggles named after the type ids. The first
    // one is chosen without a press.
    ASSERT_EQ(Panel()->GetToggleButtonList().size(), 2u);
    EXPECT_EQ(Panel()->GetToggleButtonList()[0]->name(), "1");
    EXPECT_EQ(Panel()->GetToggleButtonList()[1]->name(), "2");
    EXPECT_EQ(TextOf(Find(Panel()->GetToggleButtonList()[0].get(), "Label")), "Seats");
    EXPECT_FALSE(Find(Panel()->GetToggleButtonList()[0].get(), "Star")->activeSelf());
    EXPECT_EQ(Panel()->GetCurrentToggleButton(), Panel()->GetToggleButtonList()[0].get());
    // Type 1, owned only: the unplaced 600 and 602 before the placed 600 and 601.
    auto listed = Listed();
    // Four entries come from three bag records: the two pieces of 600 are split into a free and a
    // placed one, 602 is free and 601 is placed. Only the grouping of free before placed is
    // checked, not the order inside a group.
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_FALSE(listed[0].second);
    EXPECT_FALSE(listed[1].second);
    EXPECT_TRUE(listed[2].second);
    EXPECT_TRUE(listed[3].second);
    EXPECT_TRUE(Part("Item3D")->activeSelf()) << "the place's own model is previewed";
    EXPECT_EQ(Find(mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot(), "LeftOver"), nullptr) << "cleared as the load starts";

    // The second category, then the place without types: nothing listed, no category.
    Global::SetToggleEnable(Panel()->GetToggleButtonList()[1].get(), true);
    EXPECT_EQ(Panel()->GetCurrentToggleButton(), Panel()->GetToggleButtonList()[1].get());
    EXPECT_TRUE(Listed().empty()) << "no 700 owned";
    TapPlace(12);
    EXPECT_TRUE(Panel()->GetToggleButtonList().empty());
    EXPECT_EQ(Panel()->GetCurrentToggleButton(), nullptr);
    EXPECT_TRUE(Listed().empty());
    Confirm();
    EXPECT_FALSE(mPanelObj->activeSelf()) << "confirming without a choice only closes";
}

TEST_F(ReplacementViewTest, ConfirmingSavesTheFreeRemainderAndClosesWithoutAChoiceSendsNothing) {
    TapPlace(10);
    // The place's own ornament is marked while nothing is chosen.
    Step([] { return false; }, 0.2f);
    // The free 600 has the same id but must not be marked; the mark belongs to the entry that
    // stands in the place.
    EXPECT_EQ(Marked(), (std::vector<int>{IndexOf(600, true)}));
    Confirm();
    EXPECT_FALSE(mPanelObj->activeSelf());
    Step([] { return false; }, 0.3f);
    // An empty list proves nothing while a request may still be on its way, so frames and the
    // fence come before both checks.
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeDecorSaveREQ").empty());
    EXPECT_TRUE(Frames("PBCafeReplaceDecorREQ").empty());

    TapPlace(10);
    Step([] { return false; }, 0.2f);
    // This picks the spare piece of the very ornament the place already shows. Since the entry is
    // free, it leads to a plain save and not to a swap, even though the id does not change.
    Choose(IndexOf(600, false));
    EXPECT_EQ(Panel()->GetSelectIndex(), IndexOf(600, false));
    EXPECT_EQ(Marked(), (std::vector<int>{IndexOf(600, false)})) << "only the chosen cell";
    Confirm();
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeDecorSaveREQ").empty(); }));
    auto req = pb::Decode<pb::PBCafeDecorSaveREQ>(*Frames("PBCafeDecorSaveREQ")[0]->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->areaId, 1);
    EXPECT_EQ(req.value->placeId, 10);
    EXPECT_EQ(req.value->ornamentId, 600);
    EXPECT_FALSE(mPanelObj->activeSelf()) << "the raised back click closes the panel";
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeReplaceDecorREQ").empty());
}

TEST_F(ReplacementViewTest, AnOrnamentUsedElsewhereAsksWithText301ThenSwapsThisPlaceFirst) {
    TapPlace(10);
    Step([] { return false; }, 0.2f);
    // The single 601 stands in place 11, so it can be had only by a swap, and the panel asks
    // first.
    Choose(IndexOf(601, true));
    Confirm();
    const MsgBoxView::ParamData* ask = Asked();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mMsg, "Swap with the other place?");
    // The same callback is run twice, first with a refusal and later with consent. The refusal
    // must leave the panel open and nothing sent, so the later request can only come from the
    // consent.
    Global::SafelyInvoke(ask->callback, false);
    Step([] { return false; }, 0.3f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeReplaceDecorREQ").empty()) << "declined";
    EXPECT_TRUE(mPanelObj->activeSelf());

    Global::SafelyInvoke(ask->callback, true);
    ASSERT_TRUE(StepUntilEvent([&] { return !Frames("PBCafeReplaceDecorREQ").empty(); }));
    auto req = pb::Decode<pb::PBCafeReplaceDecorREQ>(*Frames("PBCafeReplaceDecorREQ")[0]->payload);
    ASSERT_TRUE(req.Ok());
    EXPECT_EQ(req.value->areaId, 1);
    // The plain fields describe the tapped place with what it holds now, 10 with 600; the fields
    // with "replaced" describe the other one, 11 with 601.
    EXPECT_EQ(req.value->placeId, 10);
    EXPECT_EQ(req.value->ornamentId, 600);
    EXPECT_EQ(req.value->replacedAreaId, 1);
    EXPECT_EQ(req.value->replacedPlaceId, 11);
    EXPECT_EQ(req.value->replacedOrnamentId, 601);
    EXPECT_FALSE(mPanelObj->activeSelf());
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Frames("PBCafeDecorSaveREQ").empty());
}

TEST_F(ReplacementViewTest, TheScenePreviewShowsTheChoiceAndBackOrHidingRestoresThePlace) {
    auto place = Place(10);
    // No choice: the place is unchanged and comes back to the same ornament.
    TapPlace(10);
    Press(Part("ButtonPreview"));
    EXPECT_FALSE(mPanelObj->activeSelf());
    EXPECT_EQ(PreviewMode(), BuildModePreview::Preview);
    EXPECT_EQ(OrnamentOf(place), 600u);
    // During the preview the back button returns to the panel instead of leaving the arrangement,
    // and the panel must still know its place.
    Press(mArrange->GetButtonBack());
    EXPECT_TRUE(mPanelObj->activeSelf());
    EXPECT_EQ(PreviewMode(), BuildModePreview::Normal);
    EXPECT_EQ(OrnamentOf(place), 600u);
    EXPECT_EQ(Panel()->GetPlaceData(), place.get()) << "still bound";

    // With a choice: the place shows it until back.
    Step([] { return false; }, 0.2f);
    Choose(IndexOf(602, false));
    Press(Part("ButtonPreview"));
    // The choice is written into the place data itself for the preview, so each way out has to put
    // 600 back. The following steps check both ways: the back button and hiding the panel.
    EXPECT_EQ(OrnamentOf(place), 602u);
    Press(mArrange->GetButtonBack());
    EXPECT_EQ(OrnamentOf(place), 600u);

    // Hiding the panel during the preview restores the place as well.
    Step([] { return false; }, 0.2f);
    Choose(IndexOf(602, false));
    Press(Part("ButtonPreview"));
    EXPECT_EQ(OrnamentOf(place), 602u);
    Panel()->SetActive(false);
    EXPECT_EQ(OrnamentOf(place), 600u);
    EXPECT_EQ(PreviewMode(), BuildModePreview::Normal);
    // Hiding also unbinds the panel, unlike the preview, which hides it and keeps the place.
    EXPECT_EQ(Panel()->GetPlaceData(), nullptr);
}

TEST_F(ReplacementViewTest, ASecondPlaceLeavesThePanelSubscribedToItAlone) {
    auto first = Place(10);
    auto second = Place(11);
    TapPlace(10);
    TapPlace(11);
    EXPECT_EQ(Panel()->GetPlaceData(), second.get());
    ClearConsole();
    // The message counted below is printed by the panel when a bound place changes. None may
    // appear here, since binding place 11 has to end the subscription to place 10.
    first->SetOrnament(602);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "--------------OnCoffeeBuildPlaceDataUpdate----------------------"), 0);
    // Place 11 already holds 601, so setting the same ornament again still notifies. A count of
    // exactly one also rules out a double subscription.
    second->SetOrnament(601);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "--------------OnCoffeeBuildPlaceDataUpdate----------------------"), 1);
}

TEST_F(ReplacementViewTest, OfTwoQuickChoicesOnlyTheLastOnesModelStandsUnderThePreviewRoot) {
    TapPlace(10);
    Step([] { return false; }, 0.2f);
    Choose(IndexOf(601, true));   // model 7101 asked
    Choose(IndexOf(602, false));  // model 7102 asked before 7101 came
    engine::GameObject* root = mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot();
    engine::GameObject* late = engine::GameObject::Create("Model7101");
    engine::GameObject* last = engine::GameObject::Create("Model7102");
    // The models are handed over by the test in the order they were asked for. The id passed along
    // lets the panel tell that 7101 is no longer the one wanted and drop it, while 7102 is kept.
    Panel()->On3DModelArrived(7101, late, root);
    Panel()->On3DModelArrived(7102, last, root);
    OneFrame(0.01f);
    std::vector<std::string> under;
    for (engine::Transform* child : root->transform()->children()) under.push_back(child->gameObject()->name());
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(Panel()->GetCurrent3DObject(), root->transform()->GetChild(0)->gameObject());
    engine::DestroyImmediate(late);
    engine::DestroyImmediate(last);
}

TEST_F(ReplacementViewTest, DragsTurnASpinningPreviewByHalfTheHorizontalMove) {
    TapPlace(10);  // 600 turns
    engine::GameObject* model = engine::GameObject::Create("Sofa3D");
    Child(model, "azz_shadow");
    // This entry point takes no model id, so the object is shown without the check for an outdated
    // load. A child named azz_shadow is switched off on the way.
    Panel()->On3DModelLoaded(model, mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot());
    engine::GameObject* shown = Panel()->GetCurrent3DObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(Find(shown, "azz_shadow")->activeSelf());
    shown->transform()->SetLocalEulerAngles({0, 0, 0});
    // Idle, it turns by the step just below 0.8 degrees every 0.02 s.
    for (int i = 0; i < 2; ++i) OneFrame(0.01f);
    EXPECT_NEAR(TurnOf(shown), std::nextafter(0.8f, 0.0f), 1e-4);
    shown->transform()->SetLocalEulerAngles({0, 0, 0});
    auto* input = EventTriggerListener::GetEventTrigger(Part("Item3D"));
    engine::PointerEventData data;
    input->OnPointerDown(data);
    EXPECT_TRUE(Panel()->IsDraging());
    struct Drag {
        float dx, dy, turn;
    };
    // A move of 10 across and 3 up turns the model by -5, half the distance in the opposite
    // direction. In the second case the vertical part is larger, so nothing turns. No frame runs
    // between the drags, so the idle turning cannot add to the result.
    for (const Drag& d : std::vector<Drag>{{10, 3, -5}, {3, 10, 0}}) {
        SCOPED_TRACE(std::to_string(d.dx) + ", " + std::to_string(d.dy));
        const float start = TurnOf(shown);
        data.delta = {d.dx, d.dy};
        input->OnDrag(data);
        EXPECT_NEAR(TurnOf(shown) - start, d.turn, 1e-3);
    }
    input->OnPointerUp(data);
    EXPECT_FALSE(Panel()->IsDraging());
    engine::DestroyImmediate(model);

    // A place whose ornament does not turn: drags leave the preview still.
    TapPlace(11);
    engine::GameObject* still = engine::GameObject::Create("Lamp3D");
    Panel()->On3DModelLoaded(still, mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot());
    shown = Panel()->GetCurrent3DObject();
    ASSERT_NE(shown, nullptr);
    // Zeroed right before the drag, so the final angle is the turn itself.
    shown->transform()->SetLocalEulerAngles({0, 0, 0});
    input->OnPointerDown(data);
    data.delta = {10, 0};
    input->OnDrag(data);
    input->OnPointerUp(data);
    EXPECT_FLOAT_EQ(TurnOf(shown), 0.0f);
    engine::DestroyImmediate(still);
}

}  // namespace
