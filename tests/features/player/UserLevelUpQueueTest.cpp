// Level-ups that arrive while the notice waits in the main UI's queue: one notice, from the first
// old level to the last new one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/ui/Text.h"
#include "features/player/UserLevelUpNotifyView.h"
#include "support/ViewPackage.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/LayersFixture.h"

namespace uitest {
namespace {

using namespace client;
using LevelUpView = UserLevelUpNotifyView;

// Runs the notice through the real wait queue of the main UI. Two rises are pushed while the state
// lets nothing open, the queue must fold them into one entry, and the view that finally opens must
// show the outer levels of the pair.
class UserLevelUpQueueTest : public LayersTest {};

TEST_F(UserLevelUpQueueTest, TwoLevelUpsWhileTheNoticeWaitsShowTheFirstAndTheLastLevel) {
    std::ifstream in(std::filesystem::path(std::getenv("QVN_SOURCE_DIR")) / "data" / "Assets" / "ui" / "uiuserlevelup.json");
    std::stringstream json;
    json << in.rdbuf();
    // A file that cannot be opened leaves the stream empty, so a wrong source directory stops the
    // test here instead of failing later as a view that never opens.
    ASSERT_FALSE(json.str().empty());
    testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                            {.id = 90, .name = LevelUpView::VIEW_NAME, .sortBase = 300, .type = 4, .orientation = 1, .asset = 690});
    // The template is registered under 690, the asset number given in the config row above; the
    // two must stay equal.
    mViews->Template(690, LevelUpView::VIEW_NAME, json.str());
    for (uint32_t level : {4u, 5u, 6u})
        mTables->Table("playerlv.bytes").AddRow({{2, level}, {3, level}, {6, level * 10}, {8, level * 100}});
    UIPaths::SetDialogFactory(LevelUpView::VIEW_NAME,
                              [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<LevelUpView>(); });
    StartLayers();
    SetState(EGAMESTATE::EMPTY);  // nothing queued opens yet
    for (auto [from, to] : {std::pair{4u, 5u}, std::pair{5u, 6u}}) {
        auto bundle = std::make_shared<Bundle>();
        // Each rise comes in its own bag, 4 to 5 and then 5 to 6, as the user model would send
        // them.
        bundle->SetValue("old level", from).SetValue("new level", to);
        ui()->PushWaitForShow(LevelUpView::VIEW_NAME, bundle);
    }
    ASSERT_EQ(main()->GetWaits().size(), 1u);
    // The state changes only after both pushes have been merged. Opened any earlier, the notice
    // could show the first rise alone.
    SetState(EGAMESTATE::LOBBY);
    main()->TopUIViewChanged("uisetting");
    // The view can be there before its dialog is, so both are awaited; the first check also guards
    // the second against a null view.
    ASSERT_TRUE(StepUntil([&] { return View(LevelUpView::VIEW_NAME) && View(LevelUpView::VIEW_NAME)->uiDialog(); }));
    auto* view = dynamic_cast<LevelUpView*>(View(LevelUpView::VIEW_NAME)->uiDialog());
    ASSERT_NE(view, nullptr);
    // The old level comes from the first bag and the new one from the second. The maxima follow
    // those levels, 40 for level 4 and 600 for level 6.
    EXPECT_EQ(view->oldLevelText->GetComponent<engine::Text>()->text(), "lv.4");
    EXPECT_EQ(view->newLevelText->GetComponent<engine::Text>()->text(), "Lv.6");
    EXPECT_EQ(view->oldStaminaText->GetComponent<engine::Text>()->text(), "40");
    EXPECT_EQ(view->newSpritText->GetComponent<engine::Text>()->text(), "600");
    EXPECT_TRUE(main()->GetWaits().empty());
}

}  // namespace
}  // namespace uitest
