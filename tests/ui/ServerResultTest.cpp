/*
 * Checks how a server result code turns into something the player sees: a bubble tip, an OK box,
 * or nothing. The fixture fills an error table and a text table, and the tests pass codes to
 * Global::CheckServerMsgRet, then read the waiting tips from their model and the queued box from
 * the UI manager. The UI, state and model singletons outlive a test, so they are dropped before
 * and after each one; the first test also drops models and UI between its cases.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/GameStateManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "support/Journal.h"
#include "engine/base/Thread.h"
#include "support/EngineFixture.h"
#include "support/TableFixture.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/UIHooks.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

// Stands for the state objects, which live in a higher layer.
class RecordingEmptyState : public IGameState {
public:
    // Static because the factory makes a new object per call, so a count kept in the object would
    // be out of the tests' reach; SetUp puts it back to zero.
    static inline int entered = 0;
    void Enter() override { ++entered; }
    void Leave() override {}
};

}  // namespace client

namespace {

using namespace client;

class ServerResultTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        client::UIHooks::Install();
        GameCore::SetMainThreadID(engine::CurrentThreadId());
        testsupport::Journal::Clear();
        ModelManager::ClearAll();
        UIManager::DeleteSelf();
        GameStateManager::DeleteSelf();
        GameStateManager::SetStateFactory([](EGAMESTATE type) -> std::shared_ptr<IGameState> {
            if (type == EGAMESTATE::EMPTY) return std::make_shared<RecordingEmptyState>();
            return nullptr;
        });
        RecordingEmptyState::entered = 0;
        testsupport::TableFixture tables(mPackaged);
        tables.Text(700, "Not enough coins").Text(701, "Server closed");
        // Rows by result code (error_id), with the text and the way of showing it.
        struct Code {
            uint32_t code, text, kind;
        };
        uint32_t id = 1;
        // The row id runs from 1 to 5 apart from the result code, so code 326 sits in row 5 and a
        // lookup by id would not find it.
        for (Code c : {Code{11, 700, 2}, Code{12, 701, 1}, Code{13, 700, 0}, Code{14, 700, 3}, Code{326, 700, 0}})
            tables.Table("error_code.bytes").AddRow({{2, id++}, {3, c.code}, {4, c.kind}, {5, c.text}});
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
    }
    void TearDown() override {
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        UIManager::DeleteSelf();
        GameStateManager::DeleteSelf();
        // An empty function takes the place of the lambda, so later tests do not get this file's
        // state class.
        GameStateManager::SetStateFactory({});
        ModelManager::ClearAll();
        testsupport::Journal::Clear();
        EngineTest::TearDown();
    }
    // Copies the view's parameters into the caller's holder and returns a pointer into it, so the
    // holder must outlive the pointer. The result is null when no box is asked to show, or when
    // the stored value has another type.
    static MsgBoxOkView::ParamData* Box(std::any& holder) {
        UILogicView* view = UIManager::GetInstance()->FindView(MsgBoxOkView::VIEW_NAME);
        holder = view && view->CheckStatus(EViewStatus::REQUIRE_SHOW) ? view->externParam : std::any();
        return std::any_cast<MsgBoxOkView::ParamData>(&holder);
    }
    static std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

TEST_F(ServerResultTest, EachResultKindShowsItsMessage) {
    struct Case {
        uint32_t ret;
        bool result;
        std::string tip;     // bubble tip shown, or ""
        std::string box;     // OK box text, or ""
        bool restarts;       // the box restarts on OK
    };
    const Case cases[] = {
        {0, true, "", "", false},
        {326, false, "", "", false},  // silent, whatever its row says
        {11, false, "Not enough coins", "", false},
        {12, false, "", "Server closed", true},
        {13, false, "", "Not enough coins", false},
        {14, false, "", "", false},  // an unknown type shows nothing
        {999, false, "", "999", false},  // no row: the number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        // Without this a tip or box from the case before would still be there, and tips.front()
        // would return the old text.
        ModelManager::ClearAll();
        UIManager::DeleteSelf();
        EXPECT_EQ(Global::CheckServerMsgRet(c.ret), c.result);
        std::vector<std::string> tips = Tips();
        EXPECT_EQ(tips.empty() ? "" : tips.front(), c.tip);
        std::any holder;
        MsgBoxOkView::ParamData* box = Box(holder);
        EXPECT_EQ(box ? box->mMsg : "", c.box);
        if (box) {
            EXPECT_EQ(box->buttonTextId, 49u);
            EXPECT_TRUE(box->mPlayAnimation);
            // Of the boxes opened here only that of code 12 carries a callback; those of 13 and
            // 999 have none.
            EXPECT_EQ(static_cast<bool>(box->callback), c.restarts);
        }
    }
}

TEST_F(ServerResultTest, ConfirmingTheFatalBoxRestartsThroughTheEmptyState) {
    Global::CheckServerMsgRet(12);
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxOkView>(false));
    EXPECT_EQ(RecordingEmptyState::entered, 0);
    Global::CheckServerMsgRet(12);
    EXPECT_TRUE(uitest::AnswerQueuedBox<MsgBoxOkView>(true));
    EXPECT_EQ(RecordingEmptyState::entered, 1);
    EXPECT_EQ(GameStateManager::GetInstance()->GetCurrentStateType(), EGAMESTATE::EMPTY);
    EXPECT_FALSE(uitest::AnswerQueuedBox<MsgBoxOkView>(true));  // nothing open any more
}

TEST_F(ServerResultTest, EmptyMessageOpensNoBoxAndAnswersFalse) {
    std::vector<bool> answers;
    // No frame runs between this call and the check, so the callback must be answered inside Show
    // itself, once and with false.
    MsgBoxOkView::Show("", DelegateUtils::BoolDelegate([&](bool ok) { answers.push_back(ok); }), true, 49);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(MsgBoxOkView::VIEW_NAME));
}

}  // namespace
