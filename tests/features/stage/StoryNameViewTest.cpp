// The chapter story list "UILevel_StoryName" on its committed template, with the server on
// 127.0.0.1: how many entries it lists and where it starts, the three looks of an entry, and the
// start request after the layout's wait or on a tap of the highlighted entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/social/SocialFixture.h"
#include "features/stage/TollgateModel.h"
#include "features/stage/UILevel_StoryNameView.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/GameActor.h"

namespace socialtest {
namespace {

// Chapter 1: a battle, then the six stories 201 to 206; 201 and 202 are seen. Chapter 2 has three.
class StoryNameViewTest : public SocialTest {
protected:
    void AddViews() override {
        UIPaths::SetDialogFactory(UILevel_StoryNameView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UILevel_StoryNameView>(); });
        AddDialog(45, UILevel_StoryNameView::VIEW_NAME);
    }
    void AddRows() override {
        mTables->Table("chapter.bytes").AddRow({{2, 1u}, {3, 1u}, {4, 1u}, {5, 1701u}, {7, UInt32s{200, 201, 202, 203, 204, 205, 206}}});
        mTables->Table("chapter.bytes").AddRow({{2, 2u}, {3, 2u}, {4, 1u}, {7, UInt32s{301, 302, 303}}});
        // BATTLE: 2 id, 3 order, 6 story name, 7 type (1 story).
        mTables->Table("battle.bytes").AddRow({{2, 200u}, {3, 1u}});
        for (uint32_t i = 1; i <= 6; ++i) mTables->Table("battle.bytes").AddRow({{2, 200 + i}, {3, 1 + i}, {6, 1710 + i}, {7, 1u}});
        for (uint32_t i = 1; i <= 3; ++i) mTables->Table("battle.bytes").AddRow({{2, 300 + i}, {3, i}, {6, 1710 + i}, {7, 1u}});
        mTables->Text(1701, "Beginnings");
        for (uint32_t i = 1; i <= 6; ++i) mTables->Text(1710 + i, "Story " + std::to_string(i));
    }
    void SetUp() override {
        SocialTest::SetUp();
        pb::PBTollgateRecordACK records;
        for (uint32_t id : {201u, 202u}) {
            records.tollgates.push_back(std::make_shared<pb::PBTollgateRecordData>());
            records.tollgates.back()->id = id;
        }
        ASSERT_TRUE(Deliver(records));
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(UILevel_StoryNameView::VIEW_NAME, nullptr);
        TimerManager::GetInstance()->Destory();
        SocialTest::TearDown();
    }
    UILevel_StoryNameView* OpenList(std::any param) {
        ui()->Show(UILevel_StoryNameView::VIEW_NAME, std::move(param));
        auto* view = Open<UILevel_StoryNameView>(UILevel_StoryNameView::VIEW_NAME);
        StepUntil([] { return false; }, 5);
        return view;
    }
    static engine::GameObject* Find(engine::GameObject* under, const std::string& name) {
        engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Cells the list is sized for: its content holds rows of 105 with 15 between.
    static int Cells(UILevel_StoryNameView* view) {
        auto* content = dynamic_cast<engine::RectTransform*>(Find(view->GetItem("ScrollView"), "Content")->transform());
        return static_cast<int>(std::lround((content->sizeDelta().y + 15) / 120));
    }
    // How far the list is scrolled down, in pixels.
    static float Scrolled(UILevel_StoryNameView* view) {
        return Find(view->GetItem("ScrollView"), "Content")->transform()->localPosition().y;
    }
    // The look of the cell showing index k, and its name text: "high Story 4".
    static std::string Look(UILevel_StoryNameView* view, const std::string& k) {
        engine::GameObject* cell = Find(Find(view->GetItem("ScrollView"), "Content"), k);
        if (!cell) return "<no cell>";
        for (auto [node, look] : {std::pair{"TextNormal", "normal"}, {"TextHighLight", "high"}, {"TextLock", "lock"}}) {
            engine::GameObject* label = Find(cell, node);
            if (label && label->activeSelf()) return std::string(look) + " " + Find(label, "Text")->GetComponent<engine::Text>()->text();
        }
        return "<hidden>";
    }
    // A tap on the cell showing index k, through its click component.
    void Tap(UILevel_StoryNameView* view, const std::string& k) {
        StepUntil([] { return false; }, 12);
        engine::GameObject* cell = Find(Find(view->GetItem("ScrollView"), "Content"), k);
        ASSERT_NE(cell, nullptr) << k;
        auto* click = cell->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << k;
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    size_t Starts() { return Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ").size(); }
};

TEST_F(StoryNameViewTest, TheListIsSizedAndScrolledToShowTheCurrentStoryThirdWhenItCan) {
    struct Row {
        uint32_t stage;
        int cells;
        int first;
    };
    // The fourth of six: 6 cells, the second first; the last of six gets a spacer cell and the
    // list starts at the third; three stories leave the list at its start.
    const Row rows[] = {{204, 6, 1}, {206, 7, 2}, {303, 4, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        UILevel_StoryNameView* view = OpenList(std::any(row.stage));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Cells(view), row.cells);
        // Row `first` at the start: scrolled past the rows above it, up to the gap before it.
        const float rowTop = 120.0f * static_cast<float>(row.first);
        EXPECT_GE(Scrolled(view), std::max(0.0f, rowTop - 15));
        EXPECT_LE(Scrolled(view), rowTop);
        ui()->Close(UILevel_StoryNameView::VIEW_NAME);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(UILevel_StoryNameView::VIEW_NAME); }));
    }
}

TEST_F(StoryNameViewTest, SeenStoriesShowNormalTheCurrentHighlightedAndTheRestLocked) {
    UILevel_StoryNameView* view = OpenList(std::any(202u));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view, "NumText"), "Beginnings");
    // 202 is seen and current: highlighted all the same.
    EXPECT_EQ(Look(view, "0"), "normal Story 1");
    EXPECT_EQ(Look(view, "1"), "high Story 2");
    EXPECT_EQ(Look(view, "2"), "lock Story 3");
}

TEST_F(StoryNameViewTest, TheStartGoesOutAfterTheWaitOrAtOnceOnATapOfTheCurrentEntry) {
    UILevel_StoryNameView* view = OpenList(std::any(203u));
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 1.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Starts(), 0u) << "the layout waits 2 s";
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 1));
    EXPECT_EQ(Sent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ")[0]->tollgate_id, 203u);
    ui()->Close(UILevel_StoryNameView::VIEW_NAME);
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(UILevel_StoryNameView::VIEW_NAME); }));

    view = OpenList(std::any(203u));
    ASSERT_NE(view, nullptr);
    Tap(view, "0");  // another story: nothing
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Starts(), 1u);
    Tap(view, "2");
    ASSERT_TRUE(WaitSent<pb::PBTollgateRequestREQ>("PBTollgateRequestREQ", 2));
    Wait([] { return false; }, 3);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_EQ(Starts(), 2u) << "the tap cancelled the wait";
}

TEST_F(StoryNameViewTest, ABadParameterOrAStageOfNoChapterStartsNothing) {
    for (std::any param : {std::any(std::string("203")), std::any(999u)}) {
        UILevel_StoryNameView* view = OpenList(param);
        ASSERT_NE(view, nullptr);
        Wait([] { return false; }, 3);
        ASSERT_TRUE(testsupport::FenceRequests(mServer));
        EXPECT_EQ(Starts(), 0u);
        ui()->Close(UILevel_StoryNameView::VIEW_NAME);
        ASSERT_TRUE(StepUntil([&] { return !IsOpen(UILevel_StoryNameView::VIEW_NAME); }));
    }
}

}  // namespace
}  // namespace socialtest
