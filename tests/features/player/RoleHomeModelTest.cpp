// The role home's state: entering opens the home view for a character, asset ids accumulate with
// one event each, exiting forgets both.
#include <gtest/gtest.h>

#include <vector>

#include "core/ModelManager.h"
#include "features/player/PlayerFixture.h"
#include "features/player/RoleHomeModel.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;

const char* kHomeView = "UIRoleHome";

// Adds nothing to the player fixture; the name groups the tests, which get the same shared model
// from ModelManager.
class RoleHomeModelTest : public playertest::PlayerTest {};

TEST_F(RoleHomeModelTest, EnteringWithoutACharacterOpensNothingAndLogsOneError) {
    auto model = ModelManager::GetRequired<RoleHomeModel>();
    // Clears earlier output, so the two counts of 1 below together mean that the refusal is the
    // one error logged.
    ClearConsole();
    model->Enter(0);
    EXPECT_EQ(model->m_RoleId, 0u);
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kHomeView));
    EXPECT_EQ(Errors(""), 1);
    EXPECT_EQ(Errors("Invalid character id: 0"), 1);
}

TEST_F(RoleHomeModelTest, AssetIdsAreKeptAsAddedUntilExitAndEnteringAgainKeepsThem) {
    auto model = ModelManager::GetRequired<RoleHomeModel>();
    std::vector<int32_t> events;
    model->AddDelegate("home", [&](int32_t ty, std::any param) {
        EXPECT_FALSE(param.has_value());
        events.push_back(ty);
    });
    model->Enter(3);
    EXPECT_EQ(model->m_RoleId, 3u);
    EXPECT_TRUE(UIManager::GetInstance()->IsInQueue(kHomeView));

    // Held as a reference across Enter and Exit, so the later checks see the list emptied in place
    // and not replaced by another one.
    std::vector<uint32_t>& ids = model->GetAssetIDs();
    model->SetAssetId(7);
    model->SetAssetId(7);
    model->SetAssetId(2);
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 7, 2})) << "the model's own list, repeats kept";
    // Three events for three calls: adding 7 a second time is announced like a new id.
    EXPECT_EQ(events, (std::vector<int32_t>(3, RoleHomeModel::REFRESH_ASSET_ID)));

    // Changes the character while keeping the ids gathered so far; it takes Exit to clear them.
    model->Enter(5);
    EXPECT_EQ(model->m_RoleId, 5u);
    EXPECT_EQ(ids.size(), 3u);

    model->Exit();
    EXPECT_EQ(model->m_RoleId, 0u);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(&model->GetAssetIDs(), &ids);
    // The id is added, but with the listener gone the event count stays at 3.
    model->SetAssetId(1);
    EXPECT_EQ(events.size(), 3u) << "exit drops the listeners";
    EXPECT_EQ(Errors("Invalid character id"), 0);
}

}  // namespace
