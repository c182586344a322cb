/*
 * Checks how a grant of items is divided between two dialogs. Entries that are both new and of
 * category 1 go to the card show first, and the collection pop-up follows with the rest of the
 * grant; a grant without such an entry goes straight to the pop-up. The fixture registers both
 * dialogs, the tests pack an item list into a bundle, hand it to the pop-up's static Show and then
 * look at which view is open and what it was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/ShownItem.h"
#include "features/card/CardInfoShow.h"
#include "features/drawcard/UILuckydraw_ShowView.h"
#include "features/player/IconFactory.h"
#include "protocol/messages/RoleMessages.h"
#include "features/drawcard/ShowAssets.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/ItemNode.h"

namespace uitest {
namespace {

using namespace client;
using Popup = UICommonCollectionConfirm;

std::shared_ptr<tvrprotocol::PBItemDis> NewCardShowItem(uint32_t category, uint32_t id, bool isNew) {
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = category;
    item->id = id;
    item->num = 1;
    item->new_item = isNew;
    return item;
}

class NewCardShowTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        client::Icon::IconFactory::InstallHooks();  // the reward nodes' icons
        drawcardtest::AddShowAssets(*mViews);  // the card show's template
        UIPaths::SetDialogFactory(UILuckydraw_ShowView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* {
            return go->AddComponent<UILuckydraw_ShowView>();
        });
        AddDialog(40, Popup::VIEW_NAME);
        AddDialog(45, UILuckydraw_ShowView::VIEW_NAME);
        // The template, the factory and both dialogs have to be registered by now, since the
        // package starts here.
        Start();
    }
    static std::shared_ptr<Bundle> Grant(const Popup::PBItemDisList& list) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<Popup::PBItemDisList>(Popup::list_pbitemdis, list);
        return bundle;
    }
    static std::vector<uint32_t> Ids(const Popup::PBItemDisList& list) {
        std::vector<uint32_t> ids;
        for (const auto& item : list) ids.push_back(item->id);
        return ids;
    }
};

TEST_F(NewCardShowTest, NewCardsAreShownFirstThenThePopupWithEveryEntry) {
    // Two new cards among three items, one of category 0.
    auto grant = Grant({NewCardShowItem(2, 1, false), NewCardShowItem(1, 2, true), NewCardShowItem(0, 3, false), NewCardShowItem(1, 4, true), NewCardShowItem(3, 5, true)});
    // Ids 2 and 4 qualify. Id 5 is flagged new as well, but its category is 3, so it does not
    // count as a new card.
    EXPECT_TRUE(Popup::IsExistNewCard(grant));
    Popup::Show(grant, false);
    ASSERT_NE(Open<UILuckydraw_ShowView>(UILuckydraw_ShowView::VIEW_NAME), nullptr);
    EXPECT_FALSE(IsOpen(Popup::VIEW_NAME));
    auto shown = std::any_cast<std::shared_ptr<Bundle>>(View(UILuckydraw_ShowView::VIEW_NAME)->externParam);
    EXPECT_EQ(Ids(shown->GetValue<Popup::PBItemDisList>(Popup::list_pbitemdis)), (std::vector<uint32_t>{2, 4}));
    // The untouched grant travels along with the filtered list, so the pop-up can later list the
    // entries that the show leaves out.
    EXPECT_EQ(shown->GetValue<std::shared_ptr<Bundle>>(Popup::bundle), grant);

    // The show presents the two new cards one per tap; the tap after the last hands on.
    auto* show = Open<UILuckydraw_ShowView>(UILuckydraw_ShowView::VIEW_NAME);
    Click(show, UILuckydraw_ShowView::VIEW_NAME);
    Click(show, UILuckydraw_ShowView::VIEW_NAME);
    auto* popup = Open<Popup>(Popup::VIEW_NAME);
    ASSERT_NE(popup, nullptr);
    std::vector<uint32_t> ids;
    for (auto& node : popup->m_ItemNodes()) ids.push_back(featuretest::ShownItemId(node.get()));
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 4, 5})) << "the cards among the rest, category 0 left out";
}

TEST_F(NewCardShowTest, CardsThatAreNotNewOpenThePopupDirectly) {
    // Each entry misses one condition: the first has category 1 but is not new, the second is new
    // but has category 2.
    auto grant = Grant({NewCardShowItem(1, 2, false), NewCardShowItem(2, 3, true)});
    EXPECT_FALSE(Popup::IsExistNewCard(grant));
    // A bundle that holds no item list gives an empty result instead of failing.
    EXPECT_TRUE(Popup::GetNewCardList(std::make_shared<Bundle>()).empty());
    Popup::Show(grant, true);
    ASSERT_NE(Open<Popup>(Popup::VIEW_NAME), nullptr);
    EXPECT_FALSE(IsOpen(UILuckydraw_ShowView::VIEW_NAME));
}

}  // namespace
}  // namespace uitest
