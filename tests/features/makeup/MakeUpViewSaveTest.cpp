// The dress-up view's save through the real codec and proxies, logged in to the loopback game
// server: the request with ten entries, the acknowledgement's bubble, and no request without a
// change.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/dating/AccompanyFixture.h"
#include "features/makeup/MakeUpView.h"
#include "support/ModuleLocks.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using client::MakeUpDescType;
using client::MakeUpModel;
using client::MakeUpView;
namespace pbsave = tvrprotocol;

constexpr uint32_t kMakeUpSaveLip = 5101;

// Adds the view, its categories and one lip to the logged-in outing fixture. The test edits the
// working copy, saves through the view and follows the request to the server and the
// acknowledgement back to the bubble.
class MakeUpViewSaveTest : public accompanytest::AccompanyTest {
protected:
    void AddRows() override {
        Factory<MakeUpView>(MakeUpView::VIEW_NAME);
        AddDialog(3505, MakeUpView::VIEW_NAME);
        for (uint32_t c = 0; c < 10; ++c) mTables->Table("makeuppart.bytes").AddRow({{2, c + 1}, {3, 800u + c}, {4, 378u}});
        // MAKEUP: 2 id, 5 desc_type, 7 change, 9 param, 10 label, 11 label_value.
        mTables->Table("makeup.bytes").AddRow({{2, kMakeUpSaveLip}, {5, 6u}, {7, 1u}, {9, "002"}, {10, testsupport::UInt32s{1}},
                                               {11, testsupport::UInt32s{2}}});
        mTables->Text(153, "Saved");
        testsupport::AddModuleRow(*mTables, 4);
    }
    static std::shared_ptr<MakeUpModel> MakeUp() { return client::ModelManager::GetRequired<MakeUpModel>(); }
    // Takes the waiting bubbles out of the queue until it is empty, so a second call reports just
    // what was added since the first.
    static std::vector<std::string> SaveBubbles() {
        std::vector<std::string> out;
        auto bubbles = client::ModelManager::GetRequired<client::BubbleTipsModel>();
        while (auto data = bubbles->GetData()) out.push_back(data->conetnt);
        return out;
    }
};

TEST_F(MakeUpViewSaveTest, ASaveGoesOutWithTenEntriesItsAcknowledgementShowsTheBubbleAndNoChangeSendsNothing) {
    MakeUpModel::PBItemList_t items{std::make_shared<pbsave::PBItem>()};
    items[0]->itemType = 311;
    items[0]->id = kMakeUpSaveLip;
    MakeUp()->OnPBItemAllAdd(items);
    ui()->Show(MakeUpView::VIEW_NAME, std::any());
    auto* view = Open<MakeUpView>(MakeUpView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    Wait(0.2f);
    // Edits the working copy directly, without the view's gestures; it now differs from the saved
    // make-up, which is what lets the save send a request.
    MakeUp()->GetMakeUpOperationData()->ChangeMakeUpDataByID(MakeUpDescType::ChunSe, kMakeUpSaveLip);
    view->OnButtonSave(nullptr);
    auto saves = WaitSent<pbsave::PBMakeUpSaveREQ>("PBMakeUpSaveREQ");
    ASSERT_EQ(saves.size(), 1u);
    ASSERT_NE(saves[0]->data, nullptr);
    // The row's desc_type 6 is index 5 in the list, as the table counts categories from 1.
    EXPECT_EQ(saves[0]->data->userData, (std::vector<int32_t>{0, 0, 0, 0, 0, static_cast<int32_t>(kMakeUpSaveLip), 0, 0, 0, 0}));
    EXPECT_TRUE(SaveBubbles().empty()) << "the bubble waits for the server";
    Push(pbsave::PBMakeUpSaveACK());
    EXPECT_EQ(SaveBubbles(), std::vector<std::string>{"Saved"});

    view->OnButtonSave(nullptr);
    Wait(0.3f);
    // A request that must not come needs time in which it could have come, so the count is read
    // after the wait and the fence.
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_EQ(SentCount("PBMakeUpSaveREQ"), 1u) << "nothing changed: nothing sent";
    // The first bubble was already taken out above, so this one belongs to the second save and
    // came without another acknowledgement.
    EXPECT_EQ(SaveBubbles(), std::vector<std::string>{"Saved"});
}

}  // namespace
