// The cooking finished view and the opening report views on their committed templates: what
// each shows of its record, the buttons, and a record without customers, items or income.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/views/Cafe_HangUp_FinishView.h"
#include "features/cafe/views/Cafe_Hangup_NotesView.h"
#include "features/cafe/views/Cafe_Hangup_OpenDataView.h"
#include "features/cafe/views/UICoffeeBuildStatus.h"
#include "support/TempDir.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/GameActor.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using engine::GameObject;
using testsupport::UInt32s;

// A null parent or an unknown name both give null, so calls can be nested: a missing outer node
// passes through the inner lookup and ends in the caller's comparison instead of a crash.
GameObject* ReportFind(GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string ReportText(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Reads the object's own flag, so a hidden ancestor makes no difference. A missing object counts
// as not shown, and only an expectation of true proves that the node exists.
bool ReportShown(GameObject* go) { return go && go->activeSelf(); }

class HangUpReportViewsTest : public CafeTest {
protected:
    // Texts 138 to 141 are the unit suffixes that the expected durations are made of, and 571 is
    // the wording for no idle time. Names are reached through ids: guest row 7001 holds text id
    // 9201, which is "Student". Group 10 lists food 101, the same pair the finished view test
    // sends.
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Text(138, "d").Text(139, "h").Text(140, "min").Text(141, "s").Text(571, "No idle time");
        tables.Table("food.bytes").AddRow({{2, 101u}, {3, 9101u}, {5, 3u}});
        tables.Table("fgroup.bytes").AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}});
        // GUEST: 2 id, 3 txt_customer_name.
        tables.Table("guest.bytes").AddRow({{2, 7001u}, {3, 9201u}});
        tables.Table("guest.bytes").AddRow({{2, 7002u}, {3, 9202u}});
        tables.Text(9101, "Cake").Text(9201, "Student").Text(9202, "Banker");
    }
    // The views go first, while the base fixture is still up, and immediately, so none of them
    // lives on into its teardown.
    void TearDown() override {
        for (GameObject* go : mMade)
            if (go) engine::DestroyImmediate(go);
        CafeTest::TearDown();
    }
    // Builds the object from its committed template, adds the view to it and calls Init by hand
    // with the given parameter. A template that fails to load is recorded as a failure and gives
    // null, so callers assert on the result before using it.
    template <class T>
    T* OpenView(const std::string& name, std::any param) {
        GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/" + name + ".json")), "ui/" + name + ".json");
        EXPECT_NE(tmpl, nullptr) << name;
        if (!tmpl) return nullptr;
        GameObject* go = engine::Instantiate(tmpl, nullptr, false);
        // Registered before the view is added, so teardown destroys the object however the test
        // goes on.
        mMade.push_back(go);
        T* view = go->AddComponent<T>();
        view->Init(std::move(param));
        return view;
    }
    // The asserts leave only this function. After a failed press the calling test carries on with
    // its next line.
    void Press(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // The condition never holds, so it cannot end the step early. Each press, including the
        // second one on the same button, comes after the full 0.6.
        Step([] { return false; }, 0.6f);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static std::shared_ptr<pb::PBCustomerRecord> Guest(uint32_t id, uint32_t amount) {
        auto r = std::make_shared<pb::PBCustomerRecord>();
        r->id = id;
        r->amount = amount;
        return r;
    }
    // The defaults describe a record without customers or items. Every item has the same contents,
    // so a test varies only how many there are.
    static std::shared_ptr<pb::PBCafeBusiness> Business(uint32_t valid, uint32_t invalid, uint32_t income,
                                                        std::vector<std::shared_ptr<pb::PBCustomerRecord>> guests = {},
                                                        size_t items = 0) {
        auto b = std::make_shared<pb::PBCafeBusiness>();
        b->valid_time = valid;
        b->invalid_time = invalid;
        b->income = income;
        b->customer = std::move(guests);
        for (size_t i = 0; i < items; ++i) {
            auto item = std::make_shared<pb::PBItemDis>();
            item->category = 6;
            item->id = 4;
            item->num = 10;
            b->items.push_back(item);
        }
        return b;
    }
    // The callback captures the fixture and counts into mCollected, so a report must not be used
    // after the fixture is gone.
    std::shared_ptr<UICoffeeBuildStatusParamData> Report(std::shared_ptr<pb::PBCafeBusiness> business) {
        auto p = std::make_shared<UICoffeeBuildStatusParamData>();
        p->pBCafeBusiness = std::move(business);
        p->callback = DelegateUtils::VoidDelegate([this] { ++mCollected; });
        return p;
    }
    // The names of the shown customer rows under a parent, in sibling order.
    static std::vector<std::string> Rows(GameObject* parent) {
        std::vector<std::string> out;
        for (int i = 0; parent && i < parent->transform()->childCount(); ++i) {
            GameObject* row = parent->transform()->GetChild(i)->gameObject();
            if (row->activeSelf()) out.push_back(ReportText(ReportFind(ReportFind(row, "GuestNameTextNode"), "TimeText")));
        }
        return out;
    }

    // Raw pointers to all the objects OpenView made, destroyed in TearDown.
    std::vector<GameObject*> mMade;
    int mCollected = 0;
};

TEST_F(HangUpReportViewsTest, TheFinishedViewShowsTheLastBatch) {
    auto* view = OpenView<Cafe_HangUp_FinishView>("UICafe_HangUp_Finish", {});
    ASSERT_NE(view, nullptr);
    GameObject* level = ReportFind(ReportFind(view->gameObject(), "LVNode"), "CountValueText");
    EXPECT_EQ(ReportText(level), "") << "nothing collected yet: the template's contents";
    auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
    auto dish = std::make_shared<pb::PBCafeFood>();
    dish->fGroupId = 10;
    dish->foodId = 101;
    init->foods.push_back(dish);
    // The reward names only its group, so the dish that ties group 10 to food 101 has to arrive
    // first.
    ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
    // The two rewards differ only in exp. An expected 12 therefore rules out both the first value,
    // 7, and a running sum, 19.
    for (uint32_t exp : {7u, 12u}) {
        auto reward = std::make_shared<pb::PBFoodRewardNotify>();
        reward->fGroupID = 10;
        reward->num = 4;
        reward->exp = exp;
        ModelManager::GetRequired<Cafe_HangUpModel>()->PBFoodRewardNotifyFunc(reward);
    }
    // The view was opened before any reward arrived, so it is initialised again to pick up the
    // batch.
    view->Init({});
    EXPECT_EQ(ReportText(level), "3");
    EXPECT_EQ(ReportText(ReportFind(ReportFind(view->gameObject(), "ExpNode"), "CountValueText")), "12") << "the last reward";
}

TEST_F(HangUpReportViewsTest, TheReportShowsTimeGoldAndItems) {
    struct Case {
        uint32_t valid, income;
        size_t items;
        std::string offline;
        bool record, empty;
    };
    // 3725 is 3600 + 2 * 60 + 5, hence 1h2min5s, and 90061 is 86400 + 3600 + 60 + 1, hence
    // 1d1h1min1s. The last row has income but no items and still expects the empty text. The order
    // matters: the zero row hides the record button between two rows that need it shown.
    const Case cases[] = {{3725, 120, 2, "1h2min5s", true, false}, {0, 0, 0, "", false, true}, {90061, 5, 0, "1d1h1min1s", true, true}};
    auto* view = OpenView<Cafe_Hangup_OpenDataView>("UICafe_Status_New", {});
    ASSERT_NE(view, nullptr);
    // Opening with an empty parameter must log this error exactly once and leave the view usable
    // for the cases below.
    EXPECT_EQ(Errors("-------------uICoffeeBuildStatusParamData == null-------------------"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.valid);
        view->Init(std::any(Report(Business(c.valid, 0, c.income, {}, c.items))));
        EXPECT_EQ(ReportText(ReportFind(ReportFind(view->gameObject(), "OfflineTextNode"), "ValueText")), c.offline);
        EXPECT_EQ(ReportText(ReportFind(ReportFind(view->gameObject(), "GainTextNode"), "ValueText")), std::to_string(c.income));
        EXPECT_EQ(ReportShown(ReportFind(view->gameObject(), "ButtonRecord")), c.record) << "a reused dialog shows it again";
        EXPECT_EQ(ReportShown(ReportFind(view->gameObject(), "EmptyText")), c.empty);
    }
}

TEST_F(HangUpReportViewsTest, RecordOpensTheNotesAndCollectRunsTheCallbackOnce) {
    // Kept in a local so the test can compare its identity with what the notes receive and change
    // it later.
    auto report = Report(Business(60, 0, 10));
    auto* view = OpenView<Cafe_Hangup_OpenDataView>("UICafe_Status_New", std::any(report));
    ASSERT_NE(view, nullptr);
    Press(ReportFind(view->gameObject(), "ButtonRecord"));
    Step([] { return false; }, 0.2f);
    UILogicView* notes = UIManager::GetInstance()->FindView("UICafe_Status_Record");
    ASSERT_NE(notes, nullptr);
    // The pointer form of any_cast gives null on any other type, so the notes must be handed
    // exactly this shared pointer type.
    const auto* handed = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(&notes->externParam);
    ASSERT_NE(handed, nullptr);
    // Same address, so the notes get the very report the dialog was opened with and not a copy.
    EXPECT_EQ(handed->get(), report.get());
    Press(ReportFind(view->gameObject(), "ButtonCollect"));
    EXPECT_EQ(mCollected, 1);
    // Without a callback the collect button only closes.
    report->callback = {};
    // The parameter shares ownership of this report, so clearing the callback above changes the
    // object the view was given.
    Press(ReportFind(view->gameObject(), "ButtonCollect"));
    EXPECT_EQ(mCollected, 1);
}

TEST_F(HangUpReportViewsTest, ASecondRecordReplacesTheNotesRows) {
    auto* view = OpenView<Cafe_Hangup_NotesView>("UICafe_Status_Record", std::any(Report(Business(60, 0, 10, {Guest(7001, 3)}))));
    ASSERT_NE(view, nullptr);
    GameObject* parent = ReportFind(view->gameObject(), "Content");
    Step([] { return false; }, 0.1f);
    EXPECT_EQ(Rows(parent), (std::vector<std::string>{"Student"}));
    EXPECT_FALSE(ReportShown(ReportFind(view->gameObject(), "TextEmpty")));
    // 7002 comes before 7001, the reverse of the guest table, so sorting by id would fail. A
    // leftover row from the first record would make three names.
    view->Init(std::any(Report(Business(60, 0, 10, {Guest(7002, 1), Guest(7001, 2)}))));
    Step([] { return false; }, 0.1f);
    EXPECT_EQ(Rows(parent), (std::vector<std::string>{"Banker", "Student"})) << "in the record's order";
    // A record without customers must remove the earlier rows and bring up the empty text that was
    // hidden before.
    view->Init(std::any(Report(Business(60, 0, 10))));
    Step([] { return false; }, 0.1f);
    EXPECT_TRUE(Rows(parent).empty());
    EXPECT_TRUE(ReportShown(ReportFind(view->gameObject(), "TextEmpty")));
}

TEST_F(HangUpReportViewsTest, TheCombinedViewNamesIdleTimeOrItsAbsence) {
    struct Case {
        uint32_t invalid;
        std::string idle;
    };
    const Case cases[] = {{0, "No idle time"}, {3725, "1h2min5s"}};
    for (const Case& c : cases) {
        auto param = std::make_shared<UICoffeeBuildStatus::UICoffeeBuildStatusParamData>();
        param->pBCafeBusiness = Business(120, c.invalid, 33, {Guest(7001, 1)});
        // Each case opens a view of its own, so nothing carries over from the previous one.
        auto* view = OpenView<UICoffeeBuildStatus>("uicafe_status", std::any(param));
        ASSERT_NE(view, nullptr);
        GameObject* stats = ReportFind(view->gameObject(), "StatisticsNode");
        EXPECT_EQ(ReportText(ReportFind(ReportFind(stats, "NoIncomeTextNode"), "ValueText")), c.idle);
        // 120 seconds is exactly two minutes, and units that come to zero are left out: no "0h"
        // and no "0s".
        EXPECT_EQ(ReportText(ReportFind(ReportFind(stats, "OfflineTextNode"), "ValueText")), "2min");
        EXPECT_EQ(ReportText(ReportFind(ReportFind(stats, "GainTextNode"), "ValueText")), "33");
        EXPECT_EQ(Rows(ReportFind(view->gameObject(), "GuestList")), (std::vector<std::string>{"Student"}));
    }
}

}  // namespace
