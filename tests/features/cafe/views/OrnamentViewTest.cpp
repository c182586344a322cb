// The ornament bag and the ornament detail over the engine stand-in: the cafe root dialog opened
// through the view manager builds both from the committed templates, the cafe scene carries the
// preview root and camera, and the 3D model is a template of the package.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "config/tables/rows/CafeSceneTables.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "core/global/TemplateConst.h"
#include "engine/rendering/Camera.h"
#include "engine/input/EventData.h"
#include "engine/ui/RawImage.h"
#include "engine/scene/RectTransform.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildOrnamentBagCell.h"
#include "features/cafe/views/CoffeeBuildOrnamentDetailView.h"
#include "features/cafe/views/CoffeeBuildOrnamentView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/player/InnerLinkModel.h"
#include "features/shop/ShopOpened.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/lists/NormalCircleList.h"

namespace uitest {
namespace {

using namespace client;
namespace pb = tvrprotocol;

// One uiconfig row for a view of the cafe dialog. SetUp derives the asset id from the view id, so
// an entry needs nothing else.
struct OrnamentCafeView {
    uint32_t id;
    const char* name;
};
// Ids 61 to 72 without a gap. Only 61, 64 and 70 are loaded from the source JSON by SetUp; a new
// entry gets an empty template unless its id is added to Committed.
constexpr OrnamentCafeView kOrnamentViews[] = {
    {61, "UICafe_Main"},      {62, "UICafe_FloorPlan"}, {63, "UICafe_Replacement"},     {64, "UICafe_Ornament"},
    {65, "UICafe_Management"}, {66, "UICafe_Inventory"}, {67, "UICafe_Recipe"},         {68, "UICafe_Arrange"},
    {69, "UICafe_Unlock"},    {70, "UICafe_OrnamentInfo"}, {71, "UICafe_OrderStats_New"}, {72, "UICafe_Visit"},
};
// The views built from their committed templates; the others get empty ones.
bool Committed(uint32_t id) { return id == 61 || id == 64 || id == 70; }
// Ties the Sofa3D template to column 16 of the rows 600 and 604, so both ornaments load the same
// model.
constexpr int kModelAsset = 7100;

// The sid identifies the stack and the id the kind of ornament: removals name the sid, while the
// bag lists by id. A num of 0 is a valid stack, used below to report 601 as used up.
std::shared_ptr<pb::PBItem> Item(uint32_t sid, uint32_t id, uint32_t num) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = TemplateConst::ORNAMENT;
    item->id = id;
    item->num = num;
    return item;
}

class OrnamentViewTest : public DialogTest {
protected:
    // The order matters: factory, config rows, templates and tables are in place before Start,
    // then the scene is loaded, then the model is filled, and only then is the dialog opened,
    // because its views read all of these.
    void SetUp() override {
        DialogTest::SetUp();
        UIPaths::SetDialogFactory(UICoffeeBuild::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICoffeeBuild>(); });
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"), {.id = 60, .name = UICoffeeBuild::VIEW_NAME, .sortBase = 100, .type = 2,
                                                                   .orientation = 3, .asset = 760, .landscapeAsset = 760});
        mViews->Template(760, UICoffeeBuild::VIEW_NAME, R"({"name": "uicafe_mainbar", "layer": "UI", "children": [
            {"name": "HudTitle"}, {"name": "OrderHudContainer"}, {"name": "PanelContainer"}]})");
        for (const OrnamentCafeView& v : kOrnamentViews) {
            // Two apart for each view, so that view 61 gets asset 922, 64 gets 928 and 70 gets
            // 940, clear of 760 for the dialog and 7100 for the model. Portrait and landscape
            // share the one asset.
            const uint32_t asset = 800 + 2 * v.id;
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = v.id, .name = v.name, .type = 2, .asset = asset, .landscapeAsset = asset});
            if (Committed(v.id))
                mViews->Template(static_cast<int>(asset), v.name,
                                 testsupport::SourceFile(std::string("data/Assets/ui/") + v.name + ".json"));
            else
                mViews->Template(static_cast<int>(asset), v.name);
        }
        mViews->Template(kModelAsset, "Sofa3D", R"({"name": "Sofa3D"})");
        AddTables();
        // UIShow is the preview root. LeftOver is put under it on purpose: the detail test expects
        // it to be gone once a model stands there.
        mViews->Asset(9283, "scene", "scenes/cafe.json", R"({"roots": [{"name": "SceneRoot", "children": [
            {"name": "Cam_Main", "components": [{"type": "Camera"}]},
            {"name": "UIShow_Camera", "components": [{"type": "Camera"}]},
            {"name": "UIShow", "children": [{"name": "LeftOver"}]}]}]})");
        Start();
        // The last field repeats the path under which the scene JSON was registered above; the two
        // have to stay the same for the load to find it.
        engine::AssetEntry entry{0, "assets/allresources/scenes/cafe.unity", engine::AssetKind::Scene, "scenes/cafe.json"};
        auto op = engine::SceneManager::LoadSceneAsync(entry, engine::LoadSceneMode::Additive);
        // The load is asynchronous, so frames are stepped until it is done. The cameras and the
        // preview root exist only from then on.
        ASSERT_TRUE(StepUntil([&] { return op->isDone(); }));

        auto data = std::make_shared<pb::PBCafeData>();
        data->luxuryLevel = 1;
        data->luxuryExp = 37;
        // The ever-owned list, kept apart from the copies held. 601 is left out although one copy
        // is held below, and 602 is in it although its copy goes away, so the two notions can be
        // told apart.
        data->ownedOrnaments = {600, 602};
        Cafe()->SetPBCafeData(data);
        // 600 three copies, 601 one, 602 owned once and gone.
        Orn()->InitOrnamentList({Item(1, 600, 3), Item(2, 601, 1), Item(3, 602, 1)});
        auto removed = std::make_shared<pb::PBItemRemoveNOTIFY>();
        // Removal goes by sid: 3 is the stack of 602, which leaves that ornament ever owned with a
        // count of 0.
        removed->sids = {3};
        Orn()->OnPBItemRemove(removed);

        ui()->Show(UICoffeeBuild::VIEW_NAME, {});
        mDialog = Open<UICoffeeBuild>(UICoffeeBuild::VIEW_NAME);
        ASSERT_NE(mDialog, nullptr);
        // The dialog can be there before its views are, and Bag and Detail give null until then,
        // so both are polled for up to 40 steps.
        ASSERT_TRUE(StepUntil([&] { return Bag() && Detail(); }, 40));
        // The tests count log lines exactly, so whatever was logged while opening is dropped here.
        ClearConsole();
    }
    // The dialog factory, the camera manager and the models are static state that would carry over
    // into the next test. They are dropped before the base fixture takes down what it set up.
    void TearDown() override {
        UIPaths::SetDialogFactory(UICoffeeBuild::VIEW_NAME, nullptr);
        CoffeeBuildCameraManager::DeleteSelf();
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    // Five ornaments, each differing in what the tests look at. Columns left out of a row count as
    // unset, which several cases rely on, such as 602 without a link and 604 without spin.
    void AddTables() {
        mTables->Table("cameralens.bytes").AddRow({{2, 1u}, {9, "Cam_Main"}});
        // ORNAMENTTYPE: 2 id, 3 txt_name, 4 icon.
        mTables->Table("ornamenttype.bytes").AddRow({{2, 1u}, {3, 901u}});
        mTables->Table("ornamenttype.bytes").AddRow({{2, 2u}, {3, 902u}});
        // ORNAMENT: 1 type, 2 id, 3 txt_name, 8 txt_desc, 9 path, 10 ornament_type, 11 quality,
        // 12 order, 14 show_type, 15 is_spin, 16 resource_id, 17 luxury, 24 is_show.
        auto& t = mTables->Table("ornament.bytes");
        const uint32_t orn = TemplateConst::ORNAMENT;
        // 600 has everything: quality 3 for three stars, a model (show type 1) with a resource,
        // spin, and luxury 15.
        t.AddRow({{1, orn}, {2, 600u}, {3, 801u}, {8, 811u}, {10, 1u}, {11, 3u}, {14, 1u}, {15, 1u}, {16, uint32_t(kModelAsset)},
                  {17, 15u}, {24, 1u}});
        // 601 is shown as a picture (show type 2), and its quality 9 lies above the five stars of
        // the detail view.
        t.AddRow({{1, orn}, {2, 601u}, {3, 802u}, {10, 1u}, {11, 9u}, {14, 2u}, {24, 1u}});
        // 602 has neither a link path nor a quality, so a tap on it while none is left ends in
        // message 105.
        t.AddRow({{1, orn}, {2, 602u}, {10, 2u}, {24, 1u}});
        // 603 has a link path, is not listed (is_show 0) and asks for a model without naming a
        // resource, which is the warning case of the detail view.
        t.AddRow({{1, orn}, {2, 603u}, {9, std::string("0;9")}, {10, 2u}, {14, 1u}, {24, 0u}});
        // 604 uses the same model as 600 but does not spin. Its order of 1 places it ahead of 603
        // on the all tab, as neither has a quality.
        t.AddRow({{1, orn}, {2, 604u}, {10, 1u}, {12, 1u}, {14, 1u}, {16, uint32_t(kModelAsset)}, {24, 1u}});
        mTables->Text(801, "Sofa").Text(802, "Lamp").Text(811, "Soft and red").Text(901, "Seats").Text(902, "Walls");
        mTables->Text(105, "Not owned yet").Text(49, "OK");
        // GLOBAL 109: the shop's ornament page.
        mTables->Table("global.bytes").AddRow({{2, 109u}, {3, 6u}});
    }

    // Static, as is Orn, so that lambdas without a capture can call them, as the table of changes
    // below does.
    static std::shared_ptr<CoffeeBuildModule> Cafe() { return ModelManager::GetRequired<CoffeeBuildModule>(); }
    static std::shared_ptr<CoffeeBuildModuleOrnament> Orn() { return Cafe()->GetModuleComponent<CoffeeBuildModuleOrnament>(); }
    // Null as long as the dialog is not open or has not built the view; SetUp waits for that to
    // end, so the tests use the result unchecked.
    CoffeeBuildOrnamentView* Bag() { return mDialog ? mDialog->GetCoffeeBuildViewByType<CoffeeBuildOrnamentView>() : nullptr; }
    CoffeeBuildOrnamentDetailView* Detail() {
        return mDialog ? mDialog->GetCoffeeBuildViewByType<CoffeeBuildOrnamentDetailView>() : nullptr;
    }
    // Takes the whole path from the view's root, where DetailPart takes a bare name. Null if the
    // path leads nowhere.
    engine::GameObject* BagPart(const std::string& path) {
        engine::Transform* t = Bag()->GetParent()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    engine::GameObject* DetailPart(const std::string& name) {
        engine::Transform* t = GameActor::FindChildTransform(Detail()->GetParent()->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    std::vector<std::string> Numbers() {
        return {TextOf(BagPart("CountTextNode/CountValueText")), TextOf(BagPart("CountTextNode/CountTotalText")),
                TextOf(BagPart("LuxuryDegree/CountValueText"))};
    }
    // Reads the view's own list in its order, not the cells, so it also covers records that no
    // cell is showing.
    std::vector<uint32_t> ShownIds() {
        std::vector<uint32_t> ids;
        for (const auto& d : Bag()->GetShowingOrnamentList()) ids.push_back(d->id);
        return ids;
    }
    engine::RectTransform* GridContent() {
        engine::GameObject* go = BagPart("ScrollViewOrnament/Viewport/Content");
        return go ? go->GetComponent<engine::RectTransform>() : nullptr;
    }
    // The filled grid cells, by the ornament id they show.
    CoffeeBuildOrnamentBagCell* CellOf(uint32_t id) {
        engine::RectTransform* content = GridContent();
        if (!content) return nullptr;
        // A cell object that is switched off is passed over even if its id matches, so a result
        // other than null is a cell in use.
        for (engine::Transform* child : content->children())
            if (auto* cell = Bag()->GetCell(child->gameObject()); cell && child->gameObject()->activeSelf() && cell->id == id)
                return cell;
        return nullptr;
    }
    // The tabs are found by node name, which is the category id as text: "0" is the all tab, "1"
    // and "2" are the ornament types.
    engine::Toggle* Tab(const std::string& name) {
        for (const auto& node : Bag()->GetCategoryNodes())
            if (node.root && node.root->name() == name) return node.toggle.get();
        return nullptr;
    }
    // Goes through the click component as a real tap would, so the repeat interval applies. The
    // asserts leave only this helper, not the calling test.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        StepUntil([] { return false; }, 20);  // past the repeat interval
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // Frames of dt with the timers advanced.
    void Run(int frames, float dt) {
        // Timers are updated after each frame and not once at the end, so a timer that is due
        // every 20 ms can fire in each of several 0.02 s frames.
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            TimerManager::GetInstance()->Update();
        }
    }
    // The condition of the wait is never true, so it simply runs four steps, giving the list time
    // to fill and lay out its cells. The same idiom serves as a plain delay throughout these
    // tests.
    void ShowBag() {
        Bag()->SetActive(true);
        StepUntil([] { return false; }, 4);
    }
    float TurnOf(engine::GameObject* model) {
        // Euler angles may come back in 0 to 360; folding them to -180 to 180 keeps differences
        // small around zero. An angle of 358 becomes -2, while 180 stays 180.
        float z = model->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // The parameter a view was opened with, or null if the view manager has no such view, so null
    // also serves as the check that nothing was opened.
    static const std::any* ViewParam(const std::string& name) {
        UILogicView* view = UIManager::GetInstance()->FindView(name);
        return view ? &view->externParam : nullptr;
    }
    EventTriggerListener* Item3DInput() { return EventTriggerListener::GetEventTrigger(DetailPart("Item3D")); }

    UICoffeeBuild* mDialog = nullptr;
};

TEST_F(OrnamentViewTest, TheTabsAreBuiltFromTheTypesAndShowingStartsOnTheAllTabAtTheTop) {
    std::vector<std::string> names;
    for (const auto& node : Bag()->GetCategoryNodes()) names.push_back(node.root ? node.root->name() : "<gone>");
    // Two type rows give three tabs, because the all tab "0" is put in front of them.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(TextOf(BagPart("CategoryScrollView/Viewport/Content/1/Background/Label")), "Seats");
    ASSERT_NE(BagPart("Toggle"), nullptr) << "the tab template sits under the view's root";
    EXPECT_FALSE(BagPart("Toggle")->activeSelf());

    // Fetched before the bag is shown and kept, so that the same object is seen going off with the
    // bag and coming back when it closes.
    engine::GameObject* mainCamera = CoffeeBuildCameraManager::GetInstance()->GetCurrentShowCameraInitData()->GetCameraObject();
    ASSERT_TRUE(mainCamera->activeSelf());
    ShowBag();
    EXPECT_FALSE(mainCamera->activeSelf()) << "the cafe is not drawn behind the bag";
    // The 5 covers every row of the table, 603 with is_show 0 included. The 37 is the luxuryExp of
    // the cafe data, not the luxuryLevel.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "5", "37"})) << "owned kinds, kinds, luxury";
    EXPECT_EQ(Bag()->GetCurrentCategoryId(), 0u);
    EXPECT_TRUE(Tab("0")->isOn());
    // Every record on the all tab: the ever owned ones first, then by quality and order.
    EXPECT_EQ(ShownIds(), (std::vector<uint32_t>{600, 602, 601, 604, 603}));

    // Another tab, scrolled down: the next showing is on the all tab at the top again.
    Tab("2")->SetIsOn(true);
    EXPECT_FALSE(Tab("0")->isOn());
    // The all tab lists 603 but its own type tab does not, so the filter by type is stricter than
    // the all tab.
    EXPECT_EQ(ShownIds(), (std::vector<uint32_t>{602})) << "603 is neither owned nor listed";
    Bag()->SwitchCategory(77);
    EXPECT_EQ(Bag()->GetCurrentCategoryId(), 2u) << "a tab id no tab has changes nothing";
    Bag()->SwitchCategory(1);
    StepUntil([] { return false; }, 4);
    // Both the tab and the scroll position are moved away from their starting values, as otherwise
    // the checks after the second showing would pass without any reset.
    GridContent()->SetAnchoredPosition({0, 150});
    Bag()->SetActive(false);
    EXPECT_TRUE(mainCamera->activeSelf());
    ShowBag();
    EXPECT_TRUE(Tab("0")->isOn());
    EXPECT_FALSE(Tab("1")->isOn());
    EXPECT_EQ(ShownIds().size(), 5u);
    EXPECT_FLOAT_EQ(GridContent()->anchoredPosition().y, 0.0f);
}

TEST_F(OrnamentViewTest, OrnamentChangesRefillTheTabWhileTheNumbersStay) {
    ShowBag();
    Bag()->SwitchCategory(1);
    // Taken before any change is raised. The loop compares against it to show that the list
    // refills while the three texts keep their old values.
    const std::vector<std::string> numbers = Numbers();
    ASSERT_EQ(ShownIds(), (std::vector<uint32_t>{600, 601, 604}));
    auto modify = std::make_shared<pb::PBItemModifyNOTIFY>();
    // Sid 2 is the stack of 601, reported with no copies left.
    modify->items = {Item(2, 601, 0)};
    auto remove = std::make_shared<pb::PBItemRemoveNOTIFY>();
    remove->sids = {1};
    // One step of the sequence: what raises the change and which ids tab 1 must list afterwards,
    // in order.
    struct Change {
        const char* name;
        std::function<void()> raise;
        std::vector<uint32_t> shown;
    };
    // The steps build on each other and cannot be reordered: removing sid 1 in the last one hits
    // the stack of 600 created in the first. From the second on, 604 leads the list, since its
    // first arrival makes it an owned and new ornament.
    const std::vector<Change> changes = {
        {"1 bag", [] { Orn()->InitOrnamentList({Item(1, 600, 2), Item(2, 601, 1)}); }, {600, 601, 604}},
        {"2 added", [] { Orn()->OnPBItemAdd({Item(5, 604, 1)}); }, {604, 600, 601}},
        {"3 changed", [&] { Orn()->OnPBItemModify(modify); }, {604, 600, 601}},
        {"4 removed", [&] { Orn()->OnPBItemRemove(remove); }, {604, 600, 601}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // Scrolled down anew before each change, so that a position of 0 afterwards proves a
        // refill happened for this change and not for an earlier one.
        GridContent()->SetAnchoredPosition({0, 150});
        c.raise();
        StepUntil([] { return false; }, 4);
        EXPECT_EQ(Bag()->GetCurrentCategoryId(), 1u);
        EXPECT_EQ(ShownIds(), c.shown);
        EXPECT_FLOAT_EQ(GridContent()->anchoredPosition().y, 0.0f) << "back at the top";
        EXPECT_EQ(Numbers(), numbers);
    }
    // Index 1 is 600 in the order 604, 600, 601. It keeps its place with a count of 0, because
    // having been owned decides the order, not the copies left.
    EXPECT_EQ(Bag()->GetShowingOrnamentList()[1]->count, 0u) << "600's copies removed";
    // Another notification changes nothing.
    Bag()->SwitchCategory(2);
    Cafe()->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnMenuUpdate), std::any());
    EXPECT_EQ(ShownIds(), (std::vector<uint32_t>{602}));
}

TEST_F(OrnamentViewTest, CellsShowCountsMarksAndTheGreyOfNeverOwnedOrnaments) {
    Orn()->OnPBItemAdd({Item(5, 604, 1)});  // a first arrival: new
    ShowBag();
    // Five records are listed, so index 99 is out of range: the call must end in one logged error.
    Bag()->OnCircleListRefreshCellCallback(nullptr, 99);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "CoffeeBuildOrnamentView.OnCircleListRefreshCellCallback: index out of range"), 1);

    // An empty count means the text is blank, which goes with a disabled cell, while "0" is a real
    // count on a normal cell.
    struct CellCase {
        uint32_t id;
        std::string count;
        bool isNew, disabled;
    };
    const std::vector<CellCase> cases = {
        {604, "1", true, false},
        {600, "3", false, false},
        {602, "0", false, false},  // owned once, none left: the count shows and it is not grey
        {603, "", false, true},    // never owned
        {601, "", false, true},    // held but not in the ever-owned list
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.id);
        CoffeeBuildOrnamentBagCell* cell = CellOf(c.id);
        ASSERT_NE(cell, nullptr);
        engine::GameObject* root = cell->GetParent();
        auto part = [&](const char* name) { return root->transform()->Find(name)->gameObject(); };
        EXPECT_EQ(TextOf(part("CountText")), c.count);
        EXPECT_EQ(part("NewIcon")->activeSelf(), c.isNew);
        EXPECT_FALSE(part("UsedIcon")->activeSelf()) << "nothing is placed";
        EXPECT_EQ(part("BgDisable")->activeSelf(), c.disabled);
        EXPECT_TRUE(part("Bg")->activeSelf());
        // Bg stays on even for disabled cells, whose BgDisable is shown in addition. The highlight
        // waits for SetSelected, which is tried at the end.
        EXPECT_FALSE(part("BgHighlight")->activeSelf() || part("NameBg")->activeSelf() || part("NameBgDisable")->activeSelf());
        // Comparing floats with == works here because 0.5 has an exact binary form. The check runs
        // both ways: grey exactly when the cell is disabled.
        const engine::Color colour = part("CountText")->GetComponent<engine::Text>()->color();
        EXPECT_EQ(colour.r == 0.5f && colour.g == 0.5f && colour.b == 0.5f, c.disabled) << "the count text greys with the cell";
    }
    CellOf(600)->SetSelected(true);
    EXPECT_TRUE(CellOf(600)->GetParent()->transform()->Find("BgHighlight")->gameObject()->activeSelf());
}

TEST_F(OrnamentViewTest, TappingAnOwnedOrnamentClearsItsMarkAndOpensTheDetailOthersTheLinkOrMessage105) {
    // A first arrival carries the new mark, so the tap below has one to clear.
    Orn()->OnPBItemAdd({Item(5, 604, 1)});
    ShowBag();
    CoffeeBuildOrnamentBagCell* cell = CellOf(604);
    ASSERT_NE(cell, nullptr);
    Tap(cell->clickArea.get());
    EXPECT_FALSE(Orn()->GetOrnamentByID(604)->isNew) << "cleared in the model";
    EXPECT_FALSE(cell->GetParent()->transform()->Find("NewIcon")->gameObject()->activeSelf());
    ASSERT_TRUE(Detail()->GetParent()->activeSelf());
    ASSERT_NE(Detail()->GetOrnametTemplate(), nullptr);
    EXPECT_EQ(Detail()->GetOrnametTemplate()->id, 604u);
    // Tapping the dark background closes the detail, and the shown template is dropped with it, so
    // a null template goes with a closed view.
    Tap(DetailPart("BlackBg"));
    EXPECT_FALSE(Detail()->GetParent()->activeSelf());
    EXPECT_EQ(Detail()->GetOrnametTemplate(), nullptr);
    // The refill keeps the mark cleared.
    Bag()->SwitchCategory(0);
    StepUntil([] { return false; }, 4);
    for (const auto& shown : Bag()->GetShowingOrnamentList())
        if (shown->id == 604) {
            EXPECT_FALSE(shown->isNew);
        }

    // 602 (owned once, none left) has no link: message 105, as for one never owned. 603 (never
    // owned) has one. The bag takes no tap while the box loads: the second goes to the handler.
    Tap(CellOf(602)->clickArea.get());
    const std::any* box = ViewParam(MsgBoxOkView::VIEW_NAME);
    ASSERT_NE(box, nullptr);
    // The pointer form of any_cast gives null for another type, so a wrong parameter fails the
    // assert below rather than throwing.
    const auto* param = std::any_cast<MsgBoxOkView::ParamData>(box);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->mMsg, "Not owned yet");
    EXPECT_EQ(param->buttonTextId, 49u);
    EXPECT_TRUE(param->mPlayAnimation);
    EXPECT_EQ(ViewParam(InnerLinkModel::LINK_VIEW), nullptr);
    Bag()->OnOrnamentClick(CellOf(603));
    const std::any* link = ViewParam(InnerLinkModel::LINK_VIEW);
    ASSERT_NE(link, nullptr);
    // The path column of row 603 is handed to the link view as it stands, not split at the
    // semicolon.
    EXPECT_EQ(std::any_cast<std::string>(*link), "0;9");
    EXPECT_FALSE(Detail()->GetParent()->activeSelf());
}

TEST_F(OrnamentViewTest, TheShopButtonOpensTheOrnamentShopAndTheBackButtonClosesTheMenus) {
    ShowBag();
    // Empties the journal so that the entries compared below come from this tap alone. The 6 in
    // the expected entry is the value of GLOBAL row 109 from AddTables.
    testsupport::Journal::Clear();
    Tap(BagPart("Button"));
    // Closed again before it is built, so that the menus stay for the back button.
    EXPECT_EQ(shoptest::JournalWithShop(), (std::vector<std::string>{"ShopModel.Enter(4, 6)"}));
    EXPECT_FALSE(Cafe()->GetIsCanPopWindow()) << "pop-ups wait for the shop";
    Tap(BagPart("ButtonBack"));
    EXPECT_FALSE(Bag()->GetParent()->activeSelf());
}

TEST_F(OrnamentViewTest, TheDetailShowsTextsStarsAndTheModelDrawnByThePreviewCamera) {
    engine::GameObject* showRoot = mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot();
    engine::Camera* camera = mDialog->GetCoffeeBuildSceneView()->GetUIShowCamera();
    ASSERT_NE(showRoot, nullptr);
    ASSERT_NE(camera, nullptr);
    // The texture exists before any ornament is shown. Camera and raw image must share this one
    // object, or the picture would not show what the camera draws.
    auto texture = Detail()->GetRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 600);
    EXPECT_EQ(texture->height(), 600);
    EXPECT_EQ(DetailPart("Item3D")->GetComponent<engine::RawImage>()->texture(), texture);

    Detail()->ShowOrnament(600);
    EXPECT_TRUE(camera->gameObject()->activeSelf());
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(TextOf(DetailPart("NameNode")->transform()->Find("CountValueText")->gameObject()), "Sofa");
    EXPECT_EQ(TextOf(DetailPart("DescriptionNode")->transform()->Find("CountValueText")->gameObject()), "Soft and red");
    EXPECT_EQ(TextOf(DetailPart("LuxuryNode")->transform()->Find("CountValueText")->gameObject()), "15");
    // Reads the star nodes anew on each call, since every showing switches them. Quality 3 gives
    // three on and two off.
    auto stars = [&] {
        std::vector<bool> shown;
        for (engine::Transform* star : DetailPart("StarNode")->transform()->children()) shown.push_back(star->gameObject()->activeSelf());
        return shown;
    };
    EXPECT_EQ(stars(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(DetailPart("Item3D")->activeSelf());
    EXPECT_FALSE(DetailPart("Item")->activeSelf());
    // The model is loaded asynchronously, while texts and stars are set at once, so only the model
    // has to be waited for.
    ASSERT_TRUE(StepUntil([&] { return Detail()->GetCurrent3DObject() != nullptr; }, 10));
    engine::GameObject* model = Detail()->GetCurrent3DObject();
    EXPECT_EQ(model->transform()->parent(), showRoot->transform());
    EXPECT_TRUE(model->activeSelf());
    // Two more steps let the removal of LeftOver take effect before the children are counted.
    StepUntil([] { return false; }, 2);
    ASSERT_EQ(showRoot->transform()->childCount(), 1) << "what stood there before is gone";

    // A picture: quality above the star count shows them all.
    Detail()->ShowOrnament(601);
    EXPECT_EQ(stars(), (std::vector<bool>(5, true)));
    EXPECT_TRUE(DetailPart("Item")->activeSelf());
    EXPECT_FALSE(DetailPart("Item3D")->activeSelf());
    // A model without a resource: warned, nothing shown; quality 0 hides every star.
    Detail()->ShowOrnament(603);
    EXPECT_EQ(stars(), (std::vector<bool>(5, false)));
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "-----------无可用于显示的模型-------------ornament: 603"), 1);
    StepUntil([] { return false; }, 2);
    // The picture and the failed model both leave the preview root empty, so the model of 600 does
    // not linger under it.
    EXPECT_EQ(showRoot->transform()->childCount(), 0);
    // An id without a row shows nothing.
    Detail()->OnOkClick(nullptr);
    EXPECT_FALSE(camera->gameObject()->activeSelf());
    Detail()->ShowOrnament(999);
    EXPECT_FALSE(Detail()->GetParent()->activeSelf());

    // The camera belongs to the scene and outlives the view, so it must stop drawing into the
    // view's texture when that is released.
    Detail()->Destory();
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(Detail()->GetRenderTexture(), nullptr);
}

TEST_F(OrnamentViewTest, OfQuickShowingsOnlyTheLastOnesModelStandsUnderThePreviewRoot) {
    engine::GameObject* showRoot = mDialog->GetCoffeeBuildSceneView()->GetUIShowRoot();
    ASSERT_NE(showRoot, nullptr);
    // Each showing is asked for before the model of the one before it has come.
    const std::vector<std::vector<uint32_t>> cases = {{600, 600}, {600, 601, 600}, {600, 604, 600}, {604, 600}};
    // The cases cover the same model twice, a picture in between, another model in between, and a
    // plain change from one to the other.
    for (const auto& showings : cases) {
        SCOPED_TRACE(::testing::PrintToString(showings));
        // Closes the view and steps twice, so that the model of the previous case is gone and
        // cannot be taken for this one's.
        Detail()->OnOkClick(nullptr);
        StepUntil([] { return false; }, 2);
        // No frame passes between the showings, so the earlier loads are still under way when the
        // last one is asked for.
        for (uint32_t id : showings) Detail()->ShowOrnament(id);
        ASSERT_TRUE(StepUntil([&] { return Detail()->GetCurrent3DObject() != nullptr; }, 10));
        // Ten further steps give late loads of the earlier showings time to arrive; a model
        // attached by one of them would raise the child count to 2.
        StepUntil([] { return false; }, 10);
        ASSERT_EQ(showRoot->transform()->childCount(), 1) << "one model, the last showing's";
        EXPECT_EQ(showRoot->transform()->GetChild(0)->gameObject(), Detail()->GetCurrent3DObject());
        // 600 and 604 share one model asset, so the model alone does not tell which ornament is
        // shown; the template id does.
        EXPECT_EQ(Detail()->GetOrnametTemplate()->id, showings.back());
    }
}

TEST_F(OrnamentViewTest, ASpinningModelTurnsEvery20msAndFollowsMostlyHorizontalDrags) {
    Detail()->ShowOrnament(600);
    ASSERT_TRUE(StepUntil([&] { return Detail()->GetCurrent3DObject() != nullptr; }, 10));
    engine::GameObject* model = Detail()->GetCurrent3DObject();
    // The turn per tick in degrees: the largest float below 0.8. Four ticks make about 3.2
    // degrees, compared with a tolerance because the angle goes through the transform.
    const float step = std::nextafter(0.8f, 0.0f);
    // Starts from zero so that the angle read back is the turn made since.
    model->transform()->SetLocalEulerAngles({0, 0, 0});
    EXPECT_FALSE(Detail()->IsDraging());

    Run(1, 0.01f);
    EXPECT_FLOAT_EQ(TurnOf(model), 0.0f) << "not yet 0.02 s";
    // Time adds up across frames: two of 0.01 s reach the 0.02 s of one tick.
    Run(1, 0.01f);
    EXPECT_NEAR(TurnOf(model), step, 1e-4);
    Run(3, 0.02f);
    EXPECT_NEAR(TurnOf(model), 4 * step, 1e-3);

    // Pressing stops the turn; drags turn by half the horizontal movement, against it.
    engine::PointerEventData data;
    Item3DInput()->OnPointerDown(data);
    EXPECT_TRUE(Detail()->IsDraging());
    const float before = TurnOf(model);
    Run(3, 0.02f);
    EXPECT_FLOAT_EQ(TurnOf(model), before) << "no turning while pressed";
    struct Drag {
        float dx, dy, turn;
    };
    // A drag counts when the horizontal part is at least as large as the vertical one. Hence 4, 4
    // turns by -4 / 2 = -2 and -6, 2 by 6 / 2 = 3, while 2, -5 is mostly vertical and turns
    // nothing.
    for (const Drag& d : std::vector<Drag>{{4, 4, -2}, {-6, 2, 3}, {2, -5, 0}, {0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(d.dx) + ", " + std::to_string(d.dy));
        // The turns add up from drag to drag, so each is measured from where the one before it
        // ended.
        const float start = TurnOf(model);
        data.delta = {d.dx, d.dy};
        Item3DInput()->OnDrag(data);
        EXPECT_NEAR(TurnOf(model) - start, d.turn, 1e-3);
    }
    Item3DInput()->OnPointerUp(data);
    EXPECT_FALSE(Detail()->IsDraging());
    const float released = TurnOf(model);
    Run(1, 0.02f);
    EXPECT_NEAR(TurnOf(model) - released, step, 1e-3) << "turning again";

    // Closing: the pending tick finds nothing spinning, says so once and asks for no further
    // tick, so the model stays where it was.
    Tap(DetailPart("BlackBg"));
    // Read after the tap and not before it, because Tap steps frames ahead of its click.
    const float closed = TurnOf(model);
    ClearConsole();
    Run(4, 0.02f);
    EXPECT_FLOAT_EQ(TurnOf(model), closed);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "---------------return------------"), 1);
    Run(4, 0.02f);
    EXPECT_FLOAT_EQ(TurnOf(model), closed);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "---------------return------------"), 1) << "no tick after the last";
}

TEST_F(OrnamentViewTest, AModelThatDoesNotSpinStaysStill) {
    Detail()->ShowOrnament(604);
    ASSERT_TRUE(StepUntil([&] { return Detail()->GetCurrent3DObject() != nullptr; }, 10));
    engine::GameObject* model = Detail()->GetCurrent3DObject();
    // The angle is zeroed once the model is there, so any turn by tick or drag would show in the
    // last check.
    model->transform()->SetLocalEulerAngles({0, 0, 0});
    Run(4, 0.02f);
    engine::PointerEventData data;
    Item3DInput()->OnPointerDown(data);
    // Without spin a press does not start a drag, so the movement of 10, which would turn a
    // spinning model by -5 degrees, has no effect.
    EXPECT_FALSE(Detail()->IsDraging());
    data.delta = {10, 0};
    Item3DInput()->OnDrag(data);
    Item3DInput()->OnPointerUp(data);
    EXPECT_FLOAT_EQ(TurnOf(model), 0.0f);
    // The release finds no drag to end and logs that once, with a line of its own that differs
    // from the one of the tick.
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "------OnPressRelease---------return------------"), 1);
}

}  // namespace
}  // namespace uitest
