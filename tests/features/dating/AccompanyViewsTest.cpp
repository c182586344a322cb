// The outing's views on their committed templates: the event board, the event dialogs, the date
// list, the summary cell, the preparation view and the in-progress view.
#include "features/dating/AccompanyFixture.h"
#include "features/LaidOut.h"

#include <cstdlib>
#include <functional>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "features/dating/AccompanyViewParts.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/ItemNode.h"

namespace accompanytest {
namespace {

using client::AccompanyViewCallBackType;
using client::AccompanyViewParam;
using client::UIPaths;

// What a view reported through its parameter's callback.
struct AccompanyViewReport {
    AccompanyViewCallBackType type;
    std::any value;
};

class AccompanyViewsTest : public AccompanyTest {
protected:
    void AddRows() override {
        // 1 normal: no item cost, no outing items, three rewards; 2 role: an item cost of (0, 9)
        // and two outing items; 3 date; 4 normal at site 0; 5 normal with animation 0; 6 one reward.
        AddEvent({.id = 1, .kind = 0, .vigour = 10, .rewardType = {6, 6, 6}, .rewardId = {4, 3, 2}, .rewardNum = {100, 5, 1},
                  .labels = {11, 12}});
        AddEvent({.id = 2, .kind = 1, .people = 2, .vigour = 20, .costType = {6, 6}, .costId = {0, 9}, .costNum = {3, 4},
                  .outingItems = {7, 8}, .quality = 3});
        AddEvent({.id = 3, .kind = 2, .people = 2, .vigour = 30, .outingItems = {7}});
        AddEvent({.id = 4, .kind = 0, .vigour = 10});
        AddEvent({.id = 5, .kind = 0, .vigour = 10, .animation = 0});
        AddEvent({.id = 6, .kind = 0, .vigour = 10, .animation = kNeverEndingAnimation, .rewardType = {6}, .rewardId = {4}, .rewardNum = {1}});
        mTables->Table("gevent.bytes").AddRow({{2, 1u}, {4, 0u}, {5, testsupport::UInt32s{4}}});
        mTables->Table("gevent.bytes").AddRow({{2, 2u}, {4, 2u}, {5, testsupport::UInt32s{2}}});
        mTables->Table("people.bytes").AddRow({{2, 2u}, {3, 8020u}});
        mTables->Table("companyitem.bytes").AddRow({{2, 7u}, {3, 8007u}, {7, "1,1"}});
        mTables->Table("companyitem.bytes").AddRow({{2, 8u}, {3, 8008u}});
        // Two lips for the saved make-up's label sums (MAKEUP: 2 id, 5 desc_type, 10 label, 11 label_value).
        mTables->Table("makeup.bytes").AddRow({{2, 9101u}, {5, 6u}, {7, 1u}, {9, "002"}, {10, testsupport::UInt32s{3, 11}},
                                               {11, testsupport::UInt32s{40, 5}}});
        mTables->Table("makeup.bytes").AddRow({{2, 9102u}, {5, 6u}, {7, 1u}, {9, "003"}, {10, testsupport::UInt32s{12}},
                                               {11, testsupport::UInt32s{1}}});
        // Refreshes cost 5 coins (resource 4) each; finishing at once 10 of resource 3 a minute.
        mTables->Table("global.bytes").AddRow({{2, 41u}, {5, testsupport::UInt32s{6}}});
        mTables->Table("global.bytes").AddRow({{2, 42u}, {5, testsupport::UInt32s{4}}});
        mTables->Table("global.bytes").AddRow({{2, 43u}, {5, testsupport::UInt32s{5}}});
        mTables->Table("global.bytes").AddRow({{2, 45u}, {3, 6u}});
        mTables->Table("global.bytes").AddRow({{2, 46u}, {3, 3u}});
        mTables->Table("global.bytes").AddRow({{2, 47u}, {3, 10u}});
    }
    std::shared_ptr<AccompanyViewParam> Param(uint32_t eventId, std::vector<uint32_t> events = {}, uint32_t schedule = 0,
                                              bool firstIn = true) {
        auto param = std::make_shared<AccompanyViewParam>();
        param->eventId = eventId;
        param->initEventList = std::move(events);
        param->schedule = schedule;
        param->isFirstIn = firstIn;
        param->accompanyViewCallBackEvent = [this](AccompanyViewCallBackType type, std::any value) {
            mReports.push_back({type, std::move(value)});
        };
        return param;
    }
    template <class T>
    T* Show(const std::string& name, std::shared_ptr<AccompanyViewParam> param) {
        ui()->Show(name, std::any(param));
        T* view = Open<T>(name);
        StepUntil([] { return false; }, 2);
        return view;
    }
    // The shown copies of a template, beside it under its parent.
    static std::vector<engine::GameObject*> Copies(client::UIDialog* view, const std::string& templateName) {
        std::vector<engine::GameObject*> out;
        engine::GameObject* tmpl = view->GetItem(templateName);
        if (!tmpl || !tmpl->transform()->parent()) return out;
        engine::Transform* parent = tmpl->transform()->parent();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            if (go != tmpl && go->IsAlive() && go->activeSelf()) out.push_back(go);
        }
        return out;
    }
    // A click after frames enough for the control's repeat interval.
    void ClickObject(engine::GameObject* go) {
        StepUntil([] { return false; }, 12);
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static bool Shown(client::UIDialog* view, const std::string& name) {
        engine::GameObject* go = view->GetItem(name);
        return go && go->activeSelf();
    }
    // The preparation view has no name in the view registry: it is built on its template here.
    client::UIAccompanyPrepare* MakePrepare(std::shared_ptr<AccompanyViewParam> param) {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        if (!source) return nullptr;
        engine::GameObject* tmpl = engine::Template::LoadFile(std::string(source) + "/data/Assets/ui/UICompany_Prepare.json");
        engine::GameObject* go = tmpl ? engine::Instantiate(tmpl) : nullptr;
        auto* view = go ? go->AddComponent<client::UIAccompanyPrepare>() : nullptr;
        if (view) view->Init(std::any(param));
        StepUntil([] { return false; }, 2);
        return view;
    }
    std::vector<AccompanyViewReport> mReports;
};

TEST_F(AccompanyViewsTest, TheBoardLightsTheScheduleAndPlacesEachEventAtItsSite) {
    auto* board = Show<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main, Param(0, {1, 4, 2}, 3));
    ASSERT_NE(board, nullptr);
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* bright = client::accompanyview::Child(board->GetItem("Single_" + std::to_string(i)), "Bright");
        ASSERT_NE(bright, nullptr);
        EXPECT_EQ(bright->activeSelf(), i == 2) << i;
    }
    // Event 4 sits at site 0 and gets no bubble; 1 is in no GEVENT row, so at site 1; 2 at site 2.
    ASSERT_EQ(board->GetNodeItemCount(), 2u);
    EXPECT_EQ(Logged("--------------@策划------site == 0-------------"), 1);
    EXPECT_EQ(board->GetNodeItem(0)->GetEventId(), 1u);
    EXPECT_EQ(board->GetItem("EventRoot_1")->transform()->childCount(), 1);
    EXPECT_EQ(board->GetItem("EventRoot_2")->transform()->childCount(), 1);
    // A normal event's bubble has no portrait; a role event's has.
    engine::GameObject* normal = board->GetItem("EventRoot_1")->transform()->GetChild(0)->gameObject();
    engine::GameObject* role = board->GetItem("EventRoot_2")->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(client::accompanyview::Child(normal, "Photo")->activeSelf());
    EXPECT_TRUE(client::accompanyview::Child(role, "Photo")->activeSelf());
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0].type, AccompanyViewCallBackType::LoadCallBack);

    // Touching a bubble opens the dialog of its kind; its confirm reaches the board's opener.
    ClickObject(role);
    auto* dialog = Open<client::UIAccompanyChooseSpecialEvent>(UIPaths::UICompany_ChooseSpecialEvent);
    ASSERT_NE(dialog, nullptr);
    Click(dialog, "BtnConfirm");
    ASSERT_EQ(mReports.size(), 2u);
    EXPECT_EQ(mReports[1].type, AccompanyViewCallBackType::Setout);
    const auto* chosen = std::any_cast<client::AccompanyNormalAndRoleEventParam>(&mReports[1].value);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->eventId, 2u);
    EXPECT_EQ(chosen->selectDoubleItemSid, 0u);
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UIPaths::UICompany_ChooseSpecialEvent));
}

TEST_F(AccompanyViewsTest, ServerListsOfEventsBuildNoMoreNodesThanTheTableHasEvents) {
    // The offer as the server sends it, kept without opening anything (asked for by neither the
    // board nor the lobby); the board is then shown on its lists as the outing's state does.
    pb::PBGetAccompanyInfoACK info;
    info.reqfrom = 2;
    info.date_events.assign(3000, 2);
    Push(info);
    ASSERT_TRUE(Wait([] { return Module()->GetPBGetAccompanyInfoACK() != nullptr; }, 2));
    struct Case {
        const char* what;
        std::vector<uint32_t> events;
        std::function<size_t()> built;
        std::string line;
    };
    client::UIAccompanyChooseDataEventMain* board = nullptr;
    const Case cases[] = {
        {"the board's bubbles, one event at its site 3000 times", std::vector<uint32_t>(3000, 1),
         [&] { return board ? board->GetNodeItemCount() : 0; }, "UICompany_Main.event_list: 3000 entries, the first 6 shown"},
        {"the weekend's portraits", std::vector<uint32_t>(3000, 1),
         [&] { return board ? board->GetCharacterItemCount() : 0; },
         "PBGetAccompanyInfoACK.date_events: 3000 entries, the first 6 shown"},
        {"the date list's cards", std::vector<uint32_t>(3000, 3),
         [this] {
             auto* list = Open<client::UIAccompanyChooseDataList>(UIPaths::UICompany_DateList);
             return list ? list->GetCardCount() : 0;
         },
         "UICompany_DateList.event_list: 3000 entries, the first 6 shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearConsole();
        board = Show<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main, Param(0, c.events));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(c.built(), 6u) << "the table's six events";
        EXPECT_EQ(Logged(c.line), 1);
        for (const char* view : {UIPaths::UICompany_DateList, UIPaths::UICompany_Main}) ui()->Close(view);
        StepUntil([this] { return !IsOpen(UIPaths::UICompany_Main) && !IsOpen(UIPaths::UICompany_DateList); }, 3);
    }
}

TEST_F(AccompanyViewsTest, TheBoardStopsAtAMissingFirstEventAndHandsDatesToTheDateList) {
    auto* board = Show<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main, Param(0, {99, 1}, 0, false));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Logged("MISS ID: [99],COMPANYEVENT"), 1);
    EXPECT_TRUE(mReports.empty());
    EXPECT_EQ(board->GetNodeItemCount(), 0u);
    EXPECT_TRUE(Shown(board, "Mask"));
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(client::accompanyview::Child(board->GetItem("Single_" + std::to_string(i)), "Bright")->activeSelf());
    ui()->Close(UIPaths::UICompany_Main);
    StepUntil([] { return false; }, 3);

    // A first date event: no bubbles, no refresh; the date list reports the load.
    board = Show<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main, Param(0, {3}));
    auto* list = Open<client::UIAccompanyChooseDataList>(UIPaths::UICompany_DateList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(Shown(board, "BtnRefresh"));
    EXPECT_FALSE(Shown(board, "AlbumEntry"));
    EXPECT_EQ(board->GetNodeItemCount(), 0u);
    EXPECT_EQ(list->GetCardCount(), 1u);
    ASSERT_EQ(mReports.size(), 1u);
    EXPECT_EQ(mReports[0].type, AccompanyViewCallBackType::LoadCallBack);
    // The list's back closes it and goes back through the board.
    Click(list, "BtnBack");
    ASSERT_EQ(mReports.size(), 2u);
    EXPECT_EQ(mReports[1].type, AccompanyViewCallBackType::Back);
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UIPaths::UICompany_DateList));
}

TEST_F(AccompanyViewsTest, TwoQuickRefreshesSendOneRequestAndAShortPurseNone) {
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->coin = 10;
    User()->OnPBRoleInfoNOTIFY(role);
    GiveInfo(1, {1});
    auto* board = Open<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Shown(board, "RefreshCost"));
    EXPECT_EQ(TextOf(board, "RefreshCostNum"), "5");
    Click(board, "BtnRefresh");
    Click(board, "BtnRefresh");
    Wait(0.5f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBRefreshEventREQ"), 1u);
    EXPECT_TRUE(board->IsSendRefreshing());
    pb::PBRefreshEventACK refreshed;
    refreshed.refresh_times = 1;
    refreshed.event_list = {6, 1};
    Push(refreshed);
    EXPECT_FALSE(board->IsSendRefreshing());
    ASSERT_EQ(board->GetNodeItemCount(), 2u);
    EXPECT_EQ(board->GetNodeItem(0)->GetEventId(), 6u);

    // Short of coins: a tip and no request.
    role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    role->coin = 2;
    User()->OnPBRoleInfoNOTIFY(role);
    Click(board, "BtnRefresh");
    Wait(0.3f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBRefreshEventREQ"), 1u);
    EXPECT_EQ(Tips().back(), "Short of coins");
}

TEST_F(AccompanyViewsTest, DialogsHideEmptyCostsAndTheOutingItemChoiceTogglesOff) {
    auto* normal = Show<client::UIAccompanyChooseNormalEvent>(UIPaths::UICompany_ChooseEvent, Param(1));
    ASSERT_NE(normal, nullptr);
    EXPECT_FALSE(Shown(normal, "ItemCost"));
    EXPECT_FALSE(Shown(normal, "DoubleArea"));
    EXPECT_EQ(normal->GetRewardCount(), 3u);
    EXPECT_EQ(Copies(normal, "RewardTemplate").size(), 3u);
    // Shown again for another event, only that event's rewards.
    normal->Init(std::any(Param(6)));
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(normal->GetRewardCount(), 1u);
    EXPECT_EQ(Copies(normal, "RewardTemplate").size(), 1u);

    GiveItems({Item(71, 118, 7, 2)});
    auto* role = Show<client::UIAccompanyChooseSpecialEvent>(UIPaths::UICompany_ChooseSpecialEvent, Param(2));
    ASSERT_NE(role, nullptr);
    // Two cost entries with the first id 0: the first entry is shown.
    EXPECT_TRUE(Shown(role, "ItemCost"));
    EXPECT_EQ(TextOf(role, "ItemCostNum"), "3");
    EXPECT_EQ(TextOf(role, "VigourText"), "20");
    client::UIAccompanyEventDoubleNode* choice = role->GetDoubleNode();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->GetItemCountShown(), 2u);
    client::UIAccompanyEventDoubleItem* owned = choice->GetItem(0);
    client::UIAccompanyEventDoubleItem* missing = choice->GetItem(1);
    ClickObject(owned->GetButton());
    EXPECT_EQ(choice->SelectItemSid(), 71u);
    EXPECT_TRUE(owned->IsSelected());
    // An item not owned cannot be chosen.
    ClickObject(missing->GetButton());
    EXPECT_EQ(choice->SelectItemSid(), 71u);
    // Touching the chosen one again clears the choice, and confirm hands back 0.
    ClickObject(owned->GetButton());
    EXPECT_EQ(choice->SelectItemSid(), 0u);
    EXPECT_FALSE(owned->IsSelected());
    Click(role, "BtnConfirm");
    ASSERT_FALSE(mReports.empty());
    const auto* chosen = std::any_cast<client::AccompanyNormalAndRoleEventParam>(&mReports.back().value);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->selectDoubleItemSid, 0u);

    // The date dialog offers no item and hands back the bare id.
    auto* date = Show<client::UIAccompanyChooseDataEvent>(UIPaths::UICompany_ChooseDateEvent, Param(3));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetDoubleNode(), nullptr);
    Click(date, "BtnConfirm");
    const auto* id = std::any_cast<uint32_t>(&mReports.back().value);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(*id, 3u);
    Click(date, "Backdrop");
    EXPECT_EQ(mReports.back().type, AccompanyViewCallBackType::Back);
}

// The rarity art and the dialog frame come up once their pictures are in, also where the layout
// has them hidden until then.
TEST_F(AccompanyViewsTest, TheRarityArtAndTheDialogFrameShowOnceTheirPicturesAreIn) {
    auto* normal = Show<client::UIAccompanyChooseNormalEvent>(UIPaths::UICompany_ChooseEvent, Param(1));
    auto* role = Show<client::UIAccompanyChooseSpecialEvent>(UIPaths::UICompany_ChooseSpecialEvent, Param(2));
    auto* date = Show<client::UIAccompanyChooseDataEvent>(UIPaths::UICompany_ChooseDateEvent, Param(3));
    ASSERT_TRUE(normal && role && date);
    const struct {
        client::UIDialog* view;
        uint32_t event;
        std::vector<std::string> parts;
    } cases[] = {{normal, 1, {"Rarity"}}, {role, 2, {"Rarity", "DialogFrame"}}, {date, 3, {"Rarity", "DialogFrame"}}};
    for (const auto& c : cases) {
        for (const std::string& part : c.parts) {
            ASSERT_NE(c.view->GetItem(part), nullptr) << part;
            c.view->GetItem(part)->SetActive(false);
        }
        c.view->Init(std::any(Param(c.event)));
        for (const std::string& part : c.parts)
            EXPECT_TRUE(StepUntil([&] { return Shown(c.view, part); })) << c.view->GetWindowName() << " " << part;
    }
}

// A date card's portrait frame, hidden in the layout, comes up once its picture is in.
TEST_F(AccompanyViewsTest, ADateCardsPortraitFrameShowsOnceItsPictureIsIn) {
    Show<client::UIAccompanyChooseDataEventMain>(UIPaths::UICompany_Main, Param(0, {3}));
    auto* list = Open<client::UIAccompanyChooseDataList>(UIPaths::UICompany_DateList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCardCount(), 1u);
    engine::GameObject* frame = client::accompanyview::Child(list->GetCard(0)->GetParent(), "PhotoFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(StepUntil([&] { return frame->activeSelf(); }));
}

TEST_F(AccompanyViewsTest, TheSummaryCellWritesItsTimesAndRebuildsItsRewards) {
    struct Case {
        uint32_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{3725, "01:02:05"}, Case{90000, "1.01:00:00"}, Case{0, "00:00:00"}, Case{86399, "23:59:59"}})
        EXPECT_EQ(client::UIAccompanyChossEventNodeItem::TimeSpanText(c.seconds), c.text) << c.seconds;

    auto* prepare = MakePrepare(Param(1));
    ASSERT_NE(prepare, nullptr);
    client::UIAccompanyChossEventNodeItem* cell = prepare->GetEventNodeItem();
    EXPECT_EQ(cell->GetRewardCount(), 3u);
    EXPECT_EQ(TextOf(prepare, "Time"), "60 min");
    cell->SetData(6);
    EXPECT_EQ(cell->GetRewardCount(), 1u);
    // A cell outside a board ignores touches.
    Click(prepare, "CellBg");
    EXPECT_TRUE(mReports.empty());
}

// The summary cell's rewards stand side by side in its row, each an icon with its name and no
// count (the cell shows the kinds of reward, not their amounts): in the preparation view and in
// the view of the outing under way, which share the cell.
TEST_F(AccompanyViewsTest, TheSummaryCellsRewardsStandSideBySideWithoutACount) {
    auto* prepare = MakePrepare(Param(1));
    ASSERT_NE(prepare, nullptr);
    GiveInfo(1, {1});
    pb::PBGetAccompanyInfoACK running;
    running.status = 4;
    running.event_id = 6;
    running.left_time = 150;
    running.available_times = 3;
    Push(running);
    StepUntil([] { return false; }, 10);
    ASSERT_TRUE(IsOpen(UIPaths::UIAccompany_InProgress));
    auto* underWay = Open<client::UIDialog>(UIPaths::UIAccompany_InProgress);
    ASSERT_NE(underWay, nullptr);
    struct Case {
        client::UIDialog* view;
        size_t rewards;
    };
    for (const Case& c : {Case{prepare, 3}, Case{underWay, 1}}) {
        SCOPED_TRACE(c.rewards);
        engine::GameObject* row = c.view->GetItem("Rewards");
        ASSERT_NE(row, nullptr);
        const std::vector<engine::GameObject*> cells = Copies(c.view, "RewardTemplate");
        ASSERT_EQ(cells.size(), c.rewards);
        const featuretest::ScreenBox inside = featuretest::BoxOf(row);
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const featuretest::ScreenBox box = featuretest::BoxOf(cells[i]);
            EXPECT_GE(box.x0, inside.x0 - 0.5f);
            EXPECT_LE(box.x1, inside.x1 + 0.5f);
            if (i > 0) {
                EXPECT_GE(box.x0, featuretest::BoxOf(cells[i - 1]).x1 - 0.5f) << "beside the one before";
            }
            EXPECT_NE(client::accompanyview::Child(cells[i], "RewardIcon"), nullptr);
            EXPECT_NE(client::accompanyview::Child(cells[i], "RewardName"), nullptr);
            EXPECT_EQ(client::accompanyview::Child(cells[i], "RewardCount"), nullptr) << "no count to show";
        }
    }
}

TEST_F(AccompanyViewsTest, ThePreparationViewShowsBothLabelRowsAndReportsItsButtons) {
    auto makeup = client::ModelManager::GetRequired<client::MakeUpModel>();
    auto wearLip = [&makeup](int32_t lip) {
        tvrprotocol::PBMakeUpData saved;
        saved.userData = {0, 0, 0, 0, 0, lip, 0, 0, 0, 0};
        makeup->SetMakeUpCurrentData(&saved);
    };
    wearLip(9101);
    auto* prepare = MakePrepare(Param(1));
    ASSERT_NE(prepare, nullptr);
    auto labels = [](const std::vector<engine::Ref<engine::GameObject>>& tags) {
        std::vector<std::string> out;
        for (const auto& tag : tags)
            if (auto* text = tag ? tag->GetComponentInChildren<engine::Text>(true) : nullptr) out.push_back(text->text());
        return out;
    };
    EXPECT_EQ(labels(prepare->recommendNodeTagList), (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(labels(prepare->currentNodeTagList), (std::vector<std::string>{"3", "11"}));
    engine::GameObject* firstRecommended = prepare->recommendNodeTagList.front().get();
    wearLip(9102);
    EXPECT_EQ(labels(prepare->currentNodeTagList), std::vector<std::string>{"12"});
    EXPECT_EQ(prepare->recommendNodeTagList.front().get(), firstRecommended);

    Click(prepare, "Backdrop");
    Click(prepare, "ButtonGiveUp");
    Click(prepare, "ButtonInstant");
    ASSERT_EQ(mReports.size(), 3u);
    EXPECT_EQ(mReports[0].type, AccompanyViewCallBackType::Back);
    EXPECT_EQ(mReports[1].type, AccompanyViewCallBackType::LuckDraw);
    EXPECT_EQ(mReports[2].type, AccompanyViewCallBackType::BeginAccompany);
    EXPECT_EQ(std::any_cast<uint32_t>(mReports[2].value), 1u);

    // Event 0 fills nothing.
    prepare->Init(std::any(Param(0)));
    EXPECT_EQ(labels(prepare->recommendNodeTagList), (std::vector<std::string>{"11", "12"}));
}

TEST_F(AccompanyViewsTest, AnOutingUnderWayShowsItsViewOnlyForAnEventWithAnAnimation) {
    struct Case {
        uint32_t event;
        bool stays;
    };
    // Between the cases the board comes back, so that each enters the outing under way afresh.
    for (const Case& c : {Case{6, true}, Case{5, false}}) {
        SCOPED_TRACE(c.event);
        GiveInfo(1, {1});
        ASSERT_NE(StateId(), 4);
        pb::PBGetAccompanyInfoACK running;
        running.status = 4;
        running.event_id = c.event;
        running.left_time = 150;
        running.available_times = 3;
        Push(running);
        StepUntil([] { return false; }, 10);
        EXPECT_EQ(IsOpen(UIPaths::UIAccompany_InProgress), c.stays);
        EXPECT_EQ(Module()->GetCurrentState(), 4u) << "the outing runs on either way";
        // Without its view nothing of the outing is left to show: its screens close, and the
        // lobby's outing button counts down.
        EXPECT_EQ(IsOpen(UIPaths::UiAccompany), c.stays);
        EXPECT_EQ(StateId(), c.stays ? 4 : -100);
    }
}

// The views' events and a seventh, normal, with a walk of two seconds.
class AccompanyUnderWayTest : public AccompanyViewsTest {
protected:
    void AddRows() override {
        AccompanyViewsTest::AddRows();
        AddEvent({.id = 7, .kind = 0, .vigour = 10, .animation = 9701});
        mViews->Template(9701, "outing_walk", R"({"name": "outing_walk", "rect": {"sizeDelta": [100, 100]}, "components": [
            {"type": "SkeletonGraphic", "fields": {"animationNames": ["walk"], "animationDurations": [2.0],
             "startingAnimation": "walk", "startingLoop": false}}]})");
    }
};

// While an outing runs the player leaves its screens for the lobby by the in-progress view's back
// button, or when its animation has played; the outing runs on in the model, nothing is sent.
TEST_F(AccompanyUnderWayTest, FromTheOutingUnderWayTheBackButtonOrTheWalksEndLeadToTheLobby) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "the back button" : "the walk's end");
        GiveInfo(1, {1});
        pb::PBAccompanyStatusNOTIFY running;
        running.status = 4;
        running.event_id = 7;
        running.left_time = 150;
        Push(running);
        GiveInfo(4, {}, 0, 7);
        auto* view = Open<client::UIAccompanyInProgress>(UIPaths::UIAccompany_InProgress);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(StateId(), 4);
        if (byButton) {
            ClickObject(view->GetItem("ButtonBack"));
        } else {
            Wait(1.0f);
            ASSERT_TRUE(IsOpen(UIPaths::UIAccompany_InProgress)) << "the walk is still on";
        }
        EXPECT_TRUE(Wait([this] { return !IsOpen(UIPaths::UiAccompany) && StateId() == -100; }, 3))
            << "the screens close, their machine with them";
        EXPECT_FALSE(IsOpen(UIPaths::UIAccompany_InProgress));
        EXPECT_EQ(Module()->GetCurrentState(), 4u);
        EXPECT_GE(Module()->GetClientLefetime(), 140u) << "the countdown goes on";
        ASSERT_NO_FATAL_FAILURE(Fence());
        EXPECT_EQ(SentCount("PBEndAccompanyREQ"), 0u);
    }
}

TEST_F(AccompanyViewsTest, ThePriceOfFinishingFollowsTheWholeMinutesLeft) {
    // An event without animation: the view closes itself right after its initialisation.
    pb::PBAccompanyStatusNOTIFY running;
    running.status = 3;
    running.event_id = 5;
    running.left_time = 150;
    Push(running);
    ui()->Show(UIPaths::UIAccompany_InProgress, std::any());
    EXPECT_TRUE(StepUntil([this] { return View(UIPaths::UIAccompany_InProgress) != nullptr; }));
    EXPECT_TRUE(StepUntil([this] { return !IsOpen(UIPaths::UIAccompany_InProgress); }));
    EXPECT_EQ(Logged("COMPANYEVENT"), 0);

    running.event_id = 6;
    Push(running);
    ui()->Show(UIPaths::UIAccompany_InProgress, std::any());
    auto* view = Open<client::UIAccompanyInProgress>(UIPaths::UIAccompany_InProgress);
    ASSERT_NE(view, nullptr);
    StepUntil([] { return false; }, 3);
    ASSERT_TRUE(IsOpen(UIPaths::UIAccompany_InProgress));
    EXPECT_EQ(TextOf(view, "PowerText"), "20");
    struct Case {
        float left;
        const char* price;
        const char* time;
    };
    for (const Case& c : {Case{120.5f, "20", "00:02:00"}, Case{119.9f, "10", "00:01:59"}, Case{60.0f, "10", "00:01:00"},
                          Case{59.5f, "0", "00:00:59"}}) {
        Module()->OnClientLeftTimeTick(std::any(c.left));
        EXPECT_EQ(TextOf(view, "PowerText"), c.price) << c.left;
        EXPECT_EQ(TextOf(view, "Time"), c.time) << c.left;
    }
}

}  // namespace
}  // namespace accompanytest
