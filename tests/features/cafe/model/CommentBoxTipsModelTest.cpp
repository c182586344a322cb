// The comment box's model: remarks pending by guid, closing a pending one or the shown ones.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CommentBoxTipsModel.h"

namespace cafetest {
namespace {

// Exercises the comment box model by itself, with no config rows added. SetUp registers a delegate
// that stores each event in mEvents as its type and guid, so a test can queue remarks, close them
// by guid and compare what was raised. That delegate captures the fixture, so TearDown removes it
// before letting go of the model and running the base teardown.
class CommentBoxModelTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture&) override {}
    void SetUp() override {
        CafeTest::SetUp();
        mModel = ModelManager::GetRequired<CommentBoxTipsModel>();
        mModel->AddDelegate("test", [this](int32_t type, const std::any& param) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // an event without a string parameter is recorded as "-".
            const auto* guid = std::any_cast<std::string>(&param);
            mEvents.emplace_back(type, guid ? *guid : std::string("-"));
        });
    }
    void TearDown() override {
        mModel->RemoveDelegate("test");
        mModel.reset();
        CafeTest::TearDown();
    }
    std::shared_ptr<CommentBoxTipsModel::CommentBoxTipsData> Remark(const std::string& guid) {
        auto r = std::make_shared<CommentBoxTipsModel::CommentBoxTipsData>();
        r->guid = guid;
        return r;
    }

    std::shared_ptr<CommentBoxTipsModel> mModel;
    std::vector<std::pair<int32_t, std::string>> mEvents;
};

TEST_F(CommentBoxModelTest, ANewRemarkHasAFreshGuidAndLivesTwoPointSevenSeconds) {
    CommentBoxTipsModel::CommentBoxTipsData a, b;
    EXPECT_FALSE(a.guid.empty());
    EXPECT_NE(a.guid, b.guid);
    EXPECT_FLOAT_EQ(a.duration, 2.7f);
    EXPECT_EQ(a.pBCafeCustomerPayNotify, nullptr);
    EXPECT_EQ(mModel->GetMaxCount(), 4);
    EXPECT_EQ(mModel->GetItemContent(3), "");
    EXPECT_EQ(mModel->GetData(), nullptr);
}

TEST_F(CommentBoxModelTest, ClosingASharedGuidDropsOnlyTheFirstPendingRemarkAndAnUnknownOneClosesTheShownOnes) {
    auto first = Remark("cafe");
    auto second = Remark("cafe");
    auto other = Remark("other");
    EXPECT_EQ(mModel->ShowContent(first), "cafe");
    mModel->ShowContent(other);
    mModel->ShowContent(second);
    ASSERT_EQ(mModel->GetPendingCount(), 3);
    // Drops whatever the ShowContent calls raised, so the checks below see only what CloseContent
    // raises.
    mEvents.clear();

    mModel->CloseContent("cafe");
    EXPECT_TRUE(mEvents.empty()) << "a pending remark was dropped: nothing raised";
    // GetData takes out the remark it returns, so these calls drain the queue in the order of
    // showing: other, second, then null.
    EXPECT_EQ(mModel->GetData(), other);
    EXPECT_EQ(mModel->GetData(), second) << "the second remark of the guid is still to be shown";
    EXPECT_EQ(mModel->GetData(), nullptr);

    // The queue is empty now, so the same guid that was silent above raises the close event.
    mModel->CloseContent("cafe");
    EXPECT_EQ(mEvents, (std::vector<std::pair<int32_t, std::string>>{{CommentBoxTipsModel::CLOSE_BUBBLE_TIPS, "cafe"}}));

    // Reset keeps what is pending.
    mModel->ShowContent(Remark("x"));
    mModel->Reset();
    EXPECT_EQ(mModel->GetPendingCount(), 1);
}

}  // namespace
}  // namespace cafetest
