// The chapter map's paging over four Normal chapters of which three are open: arrows, jumps
// behind the transition picture, and drags by the finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "features/player/PlayerFixture.h"
#include "features/stage/StageMapMove.h"
#include "features/stage/TollgateModel.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace playertest {
namespace {

using client::StageMapMove;
using engine::GameObject;
using testsupport::UInt32s;

// Drives the paging component on a hand-built canvas, with the chapter and battle tables and the
// clear records loaded first, since they decide which chapters can be reached. Two holders take
// turns in the middle, and a callback logs each fill the paging asks for, so a test can check both
// the final chapter index and the order of refills. Moves take several frames, so the tests run
// frames before reading the result. Drags reach the paging through its drag callbacks, while the
// pointer driver supplies the finger position.
class StageMapMoveTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        auto tables = Tables();
        tables.Text(49, "OK").Text(309, "More chapters soon");
        // CHAPTER: 2 id, 3 order, 4 type, 7 stages. Chapter n+1 opens once stage n1 is cleared.
        for (uint32_t n = 1; n <= 4; ++n)
            tables.Table("chapter.bytes").AddRow({{2, n * 10}, {3, n}, {4, 1u}, {7, UInt32s{n * 10 + 1}}});
        // A chapter of another type that shares order 1 with chapter 10; the expected counts of 3
        // open and 4 in total leave it out.
        tables.Table("chapter.bytes").AddRow({{2, 90u}, {3, 1u}, {4, 2u}, {7, UInt32s{91}}});
        // BATTLE: 2 id, 3 order, 4 predecessor.
        for (uint32_t n = 1; n <= 4; ++n)
            tables.Table("battle.bytes").AddRow({{2, n * 10 + 1}, {3, 1u}, {4, n == 1 ? 0u : (n - 1) * 10 + 1}});
        tables.Table("battle.bytes").AddRow({{2, 91u}, {3, 1u}});
        Load(tables);
        // Clearing 11 and 21 opens chapters 20 and 30 beside the first; 31 has no record, so
        // chapter 40 stays shut.
        for (uint32_t stage : {11u, 21u}) {
            auto record = std::make_shared<tvrprotocol::PBTollgateRecordData>();
            record->id = stage;
            record->times = 1;
            record->star = 3;
            client::ModelManager::GetRequired<client::TollgateModel>()->AddTollgate(record);
        }
        mMoveUi = GameObject::Create("UI");
        mMoveUi->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
        mMoveUi->AddComponent<engine::Canvas>();
        mMoveUi->AddComponent<engine::GraphicRaycaster>();
        mHolder1 = Holder("UILevel_Stage1");
        mHolder2 = Holder("UILevel_Stage2");
        mMove = mMoveUi->AddComponent<StageMapMove>();
        mMove->SetRefreshMapShowByIndexCallback(StageMapMove::RefreshMapShowByIndexCallback(
            [this](GameObject* holder, int32_t index, bool middle) {
                // The first 13 characters are "UILevel_Stage", which leaves the holder's digit.
                // "2:1" is holder 2 filled with index 1 as the middle page, and a trailing "~"
                // marks a fill that is not for the middle.
                mFills.push_back(holder->name().substr(13) + ":" + std::to_string(index) + (middle ? "" : "~"));
            }));
        mMove->Init(mHolder1, mHolder2);
        mMove->SetMiddleOrder(1);
        // Drops whatever the setup calls logged, so each test sees its own fills alone.
        mFills.clear();
    }
    GameObject* Holder(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* r = go->AddComponent<engine::RectTransform>();
        r->SetParent(mMoveUi->transform(), false);
        // The width of 400 is what the drag distances are measured against: 120 units is 30 %, 160
        // is 40 %.
        r->SetSizeDelta({400, 300});
        GameObject* transition = GameObject::Create("TransitionPage");
        transition->transform()->SetParent(go->transform(), false);
        return go;
    }
    static float MoveX(GameObject* go) { return go->transform()->localPosition().x; }
    // A finger drag handed to the paging as the map's drag area hands it on.
    void DragBy(float dx, float dy, GameObject* holder) {
        mFinger.Press({640, 360});
        mMove->OnTeamMemberBeginDragCallBack(holder);
        // Five equal steps with an update after each let the paging see the direction early, as
        // with a real finger, not one leap to the end point.
        for (int step = 1; step <= 5; ++step) {
            mFinger.MoveTo({640 + dx * step / 5, 360 + dy * step / 5});
            mMove->DragUpdate();
        }
        mMove->OnTeamMemberEndDragCallBack(holder);
        mFinger.Release();
        // Gives the turn or the snap back time to finish before the caller checks.
        Frames(12);
    }
    static bool OkBoxShown() { return client::UIManager::GetInstance()->FindView(client::MsgBoxOkView::VIEW_NAME) != nullptr; }

    GameObject* mMoveUi = nullptr;
    GameObject* mHolder1 = nullptr;
    GameObject* mHolder2 = nullptr;
    StageMapMove* mMove = nullptr;
    std::vector<std::string> mFills;
    engine::PointerDriver mFinger;
};

TEST_F(StageMapMoveTest, ArrowsTurnWithinTheOpenChaptersAndRefillTheIncomingHolder) {
    EXPECT_EQ(mMove->GetMapCount(), 3);
    EXPECT_EQ(mMove->GetMapTemplateCount(), 4);
    mMove->RightMove(0, false);  // the first chapter
    Frames(12);
    EXPECT_TRUE(mFills.empty());
    mMove->LeftMove(0, false);
    mMove->LeftMove(0, false);  // during the slide: ignored
    Frames(12);
    // The incoming holder gets chapter index 1 at the start; the one that left the picture of index 0.
    EXPECT_EQ(mFills, (std::vector<std::string>{"2:1", "1:0~"}));
    // Index 1, not 2, shows that the second call was dropped and not queued.
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 1);
    mMove->LeftMove(0, false);
    Frames(12);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 2);
    mMove->LeftMove(0, false);  // the last open chapter
    Frames(12);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 2);
}

TEST_F(StageMapMoveTest, AJumpSlidesThePictureInThenTheTargetChapter) {
    // Jumps name the chapter by its order, counted from 1, so 3 lands on index 2.
    mMove->LeftMove(3, true);
    // Twice the frames of a plain turn, because a jump makes two slides.
    Frames(24);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 2);
    // Holder 2 brings in the picture of index 2, holder 1 then arrives with the chapter itself,
    // and holder 2 is left with the picture of neighbour 1.
    EXPECT_EQ(mFills, (std::vector<std::string>{"2:2~", "1:2", "2:1~"}));
    mFills.clear();
    mMove->RightMove(1, true);
    Frames(24);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 0);
    EXPECT_EQ(mFills, (std::vector<std::string>{"2:0~", "1:0", "2:1~"}));
}

TEST_F(StageMapMoveTest, OtherChapterKindsNeverPage) {
    for (client::TollgateType type : {client::TollgateType::Activity, client::TollgateType::Player}) {
        mMove->SetTollgateType(type);
        mMove->SetNowMiddleIndex(0);
        mMove->LeftMove(0, false);
        // Half the holder's width, well past the turning point, so only the chapter type can be
        // what holds the page.
        DragBy(-200, 0, mHolder1);
        Frames(12);
        EXPECT_EQ(mMove->GetNowMiddleIndex(), 0);
        EXPECT_FLOAT_EQ(MoveX(mHolder1), 0.0f);
    }
}

TEST_F(StageMapMoveTest, DragsTurnPastThirtyPercentAndOnlyWhenFirstSideways) {
    DragBy(-8, 0, mHolder1);  // 10 units or less: nothing decided
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 0);
    DragBy(-120, 0, mHolder1);  // 30 %: snaps back
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 0);
    EXPECT_FLOAT_EQ(MoveX(mHolder1), 0.0f);
    DragBy(-20, -160, mHolder1);  // vertical first: scrolls only
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 0);
    DragBy(-160, 0, mHolder1);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 1);
    EXPECT_FLOAT_EQ(MoveX(mHolder2), 0.0f);
    // The turn before put holder 2 in the middle, so the drag is now handed over for that one; the
    // holders swap again after it.
    DragBy(-160, 0, mHolder2);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 2);
    EXPECT_FALSE(OkBoxShown());
    DragBy(-160, 0, mHolder1);  // the last open chapter, a fourth to come
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 2);
    EXPECT_TRUE(OkBoxShown());
    DragBy(160, 0, mHolder1);
    EXPECT_EQ(mMove->GetNowMiddleIndex(), 1);
}

}  // namespace
}  // namespace playertest
