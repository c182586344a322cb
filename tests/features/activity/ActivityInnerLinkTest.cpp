// The activity pages' link buttons: the link a button follows when tapped (preset or given as
// text) and the two-state picture of a button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ModelManager.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "features/FeatureHooks.h"
#include "features/activity/ActivityInnerLink.h"
#include "features/activity/ActivityInnerLinkButtonStatus.h"
#include "features/player/InnerLinkModel.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/input/EventTriggerClick.h"

namespace uitest {
namespace {

using namespace client;

// Runs the two link-button components on bare game objects, without a page around them. SetUp
// replaces the link check with one that passes everything and the jump with one that writes into
// mFollowed, so a tap ends in a recorded string and no screen opens. The first test feeds presets
// and texts to ActivityInnerLink and compares that record; the second gives
// ActivityInnerLinkButtonStatus sprites and looks at the image directly. The jump hook works on
// the fixture's own list, so each case has to empty it before tapping.
class ActivityInnerLinkTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        Start();
        // The links followed, as "type,param"; every link passes the checks.
        InnerLinkModel::sCheckParamHook.Install([](std::shared_ptr<InnerLinkAtomItem>) { return true; });
        // The lambda keeps a pointer to this fixture, so it may run only while the fixture is
        // alive. The type is written as its number: BONUS_SHOP with parameter 9 is recorded as
        // "19,9".
        InnerLinkModel::sJumpToHook.Install([this](std::shared_ptr<InnerLinkAtomItem> item) {
            mFollowed.push_back(std::to_string(item->LinkType) + "," + std::to_string(item->Param));
        });
    }
    void TearDown() override {
        FeatureHooks::Install();
        ModelManager::ClearAll();
        DialogTest::TearDown();
    }
    void TapLink(engine::GameObject* go) {
        // The condition never holds, so the whole count of 12 is used up before the click
        // component is looked up.
        StepUntil([] { return false; }, 12);
        auto* click = go->GetComponent<EventTriggerClick>();
        // A failed ASSERT leaves only this helper; the calling test goes on and then compares a
        // list without the tap.
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    std::vector<std::string> mFollowed;
};

TEST_F(ActivityInnerLinkTest, AButtonFollowsItsPresetLinkOrTheTextGivenToIt) {
    struct Case {
        const char* name;
        InnerLinkType type;
        uint32_t param;
        const char* before;  // text given before the first frame; nullptr for none
        const char* after;   // and after it
        std::vector<std::string> followed;
        InnerLinkType typeAfter;
    };
    const Case cases[] = {
        {"no link", InnerLinkType::NONE, 0, nullptr, nullptr, {}, InnerLinkType::NONE},
        {"the preset link", InnerLinkType::BONUS_SHOP, 9, nullptr, nullptr, {"19,9"}, InnerLinkType::BONUS_SHOP},
        {"an activity link", InnerLinkType::NONE, 0, nullptr, "21,305", {"21,305"}, InnerLinkType::ACTIVITY_ByACTIVITYID},
        {"a text before the first frame", InnerLinkType::NONE, 0, " 21,305 ", nullptr, {"21,305"},
         InnerLinkType::ACTIVITY_ByACTIVITYID},
        {"an empty text after the first frame", InnerLinkType::BONUS_SHOP, 9, nullptr, "", {"0,0"}, InnerLinkType::BONUS_SHOP},
        {"an empty text before the first frame", InnerLinkType::BONUS_SHOP, 9, "", nullptr, {"19,9"}, InnerLinkType::BONUS_SHOP},
        {"a type without a parameter", InnerLinkType::NONE, 0, nullptr, "1000", {"1000,0"}, InnerLinkType::ACTIVITY_MAIN},
        {"an empty text on a bare button", InnerLinkType::NONE, 0, "", nullptr, {"0,0"}, InnerLinkType::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook only appends, so links of the previous case would otherwise be counted here
        // too.
        mFollowed.clear();
        engine::GameObject* go = engine::GameObject::Create("Button_InnerLink_1");
        auto* link = go->AddComponent<ActivityInnerLink>();
        link->innerLinkEnumType = c.type;
        link->param = c.param;
        // The check is for a null pointer, not for empty text: "" is passed on to the link, while
        // nullptr skips the call.
        if (c.before) link->SetInnerLinkAtomItem(c.before);
        // This one step separates "before" from "after". With preset 19,9, an empty text given
        // ahead of it still follows "19,9", but given after it the tap follows "0,0", although
        // GetInnerLinkType keeps reporting BONUS_SHOP.
        StepUntil([] { return false; }, 1);
        if (c.after) link->SetInnerLinkAtomItem(c.after);
        TapLink(go);
        EXPECT_EQ(mFollowed, c.followed);
        EXPECT_EQ(link->GetInnerLinkType(), c.typeAfter);
        engine::Destroy(go);
    }
}

TEST_F(ActivityInnerLinkTest, TheStatusSwapsThePictureOnlyWithBothSpritesAndAnImage) {
    auto texture = engine::Texture2D::Create(8, 8);
    auto on = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f});
    auto off = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    auto original = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});

    // Set before the component was ever enabled: it still finds the image.
    engine::GameObject* button = engine::GameObject::Create("Button_InnerLink_2");
    // Switched off before any component is added, so SetStatus below cannot count on the component
    // having been enabled first.
    button->SetActive(false);
    auto* image = button->AddComponent<engine::Image>();
    image->SetSprite(original);
    auto* status = button->AddComponent<ActivityInnerLinkButtonStatus>();
    status->trueSprite = on;
    status->falseSprite = off;
    status->SetStatus(false);
    EXPECT_EQ(image->sprite(), off);
    status->SetStatus(true);
    EXPECT_EQ(image->sprite(), on);

    // One sprite missing: the image stays as it was.
    status->falseSprite = nullptr;
    // The picture on show is the true sprite from the call before, so asking for false would be
    // visible if a missing sprite were applied.
    status->SetStatus(false);
    EXPECT_EQ(image->sprite(), on);

    // No image at all: nothing to change, nothing breaks.
    engine::GameObject* bare = engine::GameObject::Create("Button_InnerLink_3");
    auto* bareStatus = bare->AddComponent<ActivityInnerLinkButtonStatus>();
    bareStatus->trueSprite = on;
    bareStatus->falseSprite = off;
    bareStatus->SetStatus(true);
    EXPECT_EQ(bare->GetComponent<engine::Image>(), nullptr);
}

}  // namespace
}  // namespace uitest
