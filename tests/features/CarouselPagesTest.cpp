// The game's carousels as the draw check sees them (features/CarouselPages.h): on the draw screen's
// committed template, the pager's next pool panel and the showcase's next picture waiting a page
// beside the shown one count as scrolled out; waiting farther off, they are faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/Text.h"
#include "features/CarouselPages.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardView.h"
#include "features/player/ResourceItem.h"

namespace drawcardtest {
namespace {

using client::DrawCardView;

class CarouselPagesTest : public DrawCardTest {
protected:
    void AddViews() override {
        client::ResourceItem::RegisterComponentType();
        AddView<DrawCardView>(9610, DrawCardView::VIEW_NAME);
        mTables->Text(154, "x{0}").Text(155, "${0}").Text(402, "Free!");
    }
    DrawCardView* OpenDraw() {
        engine::Screen::SetResolution(720, 1280);  // the phone's, as the client shows it
        client::InstallCarouselPages();
        ui()->Show(DrawCardView::VIEW_NAME, std::any(uint32_t{1}));
        return Open<DrawCardView>(DrawCardView::VIEW_NAME);
    }
    // The check's findings on what lies under an object.
    static std::vector<std::string> FaultsUnder(const engine::DrawAudit::Report& r, engine::GameObject* go) {
        std::vector<std::string> out;
        for (const engine::DrawAudit::Finding& f : r.faults)
            for (const engine::Transform* t = f.object ? f.object->transform() : nullptr; t; t = t->parent())
                if (t == go->transform()) {
                    out.push_back(f.path + ": " + f.detail);
                    break;
                }
        return out;
    }
};

TEST_F(CarouselPagesTest, APageOrPictureWaitingBesideTheShownOneIsScrolledOutAndFartherOffIsNot) {
    DrawCardView* view = OpenDraw();
    ASSERT_NE(view, nullptr);
    engine::Transform* panel = view->gameObject()->transform()->Find("PoolPanel");
    engine::Transform* copy = view->gameObject()->transform()->Find("PoolPanel_Copy");
    ASSERT_TRUE(panel && copy);
    engine::Transform* waiting = std::abs(panel->localPosition().x) < std::abs(copy->localPosition().x) ? copy : panel;
    engine::Transform* shown = waiting == copy ? panel : copy;
    engine::Transform* holder = shown->Find("Showcase/bkg (1)");
    ASSERT_NE(holder, nullptr);
    // A caption on the waiting picture, which the check must find wherever the picture is.
    engine::GameObject* caption = engine::GameObject::Create("Caption");
    caption->AddComponent<engine::RectTransform>()->SetParent(holder, false);
    caption->rectTransform()->SetSizeDelta({300, 56});
    caption->AddComponent<engine::Text>()->SetText("Cafe Stars");
    // As the carousels keep them: the next pool's panel a page to the right of the shown one, and
    // the next picture at its place beside the shown picture.
    waiting->gameObject()->SetActive(true);
    waiting->SetLocalPosition(shown->localPosition() + engine::Vector3{shown->gameObject()->rectTransform()->rect().width, 0, 0});
    holder->gameObject()->SetActive(true);
    Steps(0.1f);
    const engine::DrawAudit::Report beside = engine::DrawAudit::Check({view->gameObject()});
    EXPECT_EQ(FaultsUnder(beside, waiting->gameObject()), std::vector<std::string>{});
    EXPECT_EQ(FaultsUnder(beside, holder->gameObject()), std::vector<std::string>{});
    EXPECT_GT(beside.scrolledOut, 0);

    // A page's width farther: no move brings them in.
    for (engine::Transform* t : {waiting, holder}) {
        engine::Vector3 at = t->localPosition();
        at.x += (at.x >= 0 ? 1 : -1) * 2000;
        t->SetLocalPosition(at);
    }
    Steps(0.1f);
    const engine::DrawAudit::Report far = engine::DrawAudit::Check({view->gameObject()});
    const std::vector<std::string> pages = FaultsUnder(far, waiting->gameObject());
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("beyond the reach of the carousel of"), std::string::npos) << pages.front();
    const std::vector<std::string> pictures = FaultsUnder(far, holder->gameObject());
    ASSERT_FALSE(pictures.empty());
    EXPECT_NE(pictures.front().find("beyond the reach of the carousel of"), std::string::npos) << pictures.front();
}

}  // namespace
}  // namespace drawcardtest
