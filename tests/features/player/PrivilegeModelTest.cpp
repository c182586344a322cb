// The active privileges: what the rows of a kind add up to and how the sum is shown, a row granted
// twice, the addition kind read from the table, and the label of an item icon built from a template.
#include <gtest/gtest.h>

#include <optional>

#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/player/PlayerFixture.h"
#include "features/player/PrivilegeLabel.h"
#include "features/player/PrivilegeModel.h"
#include "features/player/VIPModel.h"
#include "features/shop/MonthCardModel.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/ShopMessages.h"

namespace {

using namespace client;
using playertest::PlayerTest;
using testsupport::UInt32s;

// One line of the privilege table: its id, the kind it belongs to, the amount and how that amount
// is counted.
struct Row {
    uint32_t id;
    PrivilegeType type;
    uint32_t param;
    PrivilegeAddition addition;
};

// Grants privileges through the two real sources, a VIP level and a month card, so the model
// gathers its active rows the way it does for a player.
class PrivilegeModelTest : public PlayerTest {
protected:
    // The privilege rows in table order; VIP level 1 grants `vipIds`, the running month cards
    // `cardIds`; the player is at VIP level `level`.
    void Activate(const std::vector<Row>& rows, const UInt32s& vipIds, const UInt32s& cardIds, uint32_t level = 1) {
        // A test may call this several times. New models keep the grants and remembered additions
        // of one case out of the next.
        ModelManager::ClearAll();
        testsupport::TableFixture tables = Tables();
        // Field 2 is the VIP level and field 8 the list of privilege ids it grants.
        tables.Table("vip.bytes").AddRow().UInt32(2, 1).UInt32List(8, vipIds);
        auto& privilege = tables.Table("privilege.bytes");
        for (const Row& r : rows)
            privilege.AddRow()
                .UInt32(2, r.id)
                .UInt32(4, static_cast<uint32_t>(r.type))
                .UInt32(5, r.param)
                .UInt32(6, static_cast<uint32_t>(r.addition));
        // The yuanbao shop's good 2 sells month card 1, whose privileges are `cardIds`.
        tables.Table("shop_yuanbao.bytes").AddRow({{2, 2u}, {9, UInt32s{1}}, {11, 30u}});
        tables.Table("mcard.bytes").AddRow({{2, 1u}, {6, 30u}, {14, cardIds}});
        Load(tables);
        // With no card ids no card message is sent at all, so the privileges come from the VIP
        // level alone.
        if (!cardIds.empty()) RunMonthCard(true);
        auto data = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
        data->level = level;
        // Sent last, when the vip and privilege rows it refers to are loaded.
        ModelManager::GetRequired<VIPModel>()->OnPBVipDataNOTIFY(data);
    }
    static std::shared_ptr<PrivilegeModel> Model() { return ModelManager::GetRequired<PrivilegeModel>(); }
    // Month card 1 runs for another day, or has ended.
    static void RunMonthCard(bool running) {
        // A notification carries the whole list of cards, here just card 1.
        std::vector<std::shared_ptr<tvrprotocol::PBMonthCard>> cards{std::make_shared<tvrprotocol::PBMonthCard>()};
        cards[0]->id = 1;
        // An end time 86400 seconds ahead keeps the card running for the length of any test, and 0
        // lies in the past.
        cards[0]->end_time = running ? static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp() + 86400) : 0;
        ModelManager::GetRequired<MonthCardModel>()->OnMonthCardsNotify(&cards);
    }
};

TEST_F(PrivilegeModelTest, TheRowsOfAKindAddUpAsTheirKindSays) {
    using T = PrivilegeType;
    using A = PrivilegeAddition;
    // One case: the table rows, which of them the VIP level and the card grant, the kind asked
    // for, and the sum and text expected.
    struct Case {
        const char* what;
        std::vector<Row> rows;
        UInt32s vip, cards;
        PrivilegeType type;
        float value;
        std::string text;
    } cases[] = {
        {"two percentages, one from the VIP level and one from a card, in a formatted kind",
         {{1, T::BattleCoin, 500, A::Percentage}, {2, T::BattleCoin, 300, A::Percentage}}, {1}, {2}, T::BattleCoin,
         0.08f, "Bonus +8%"},
        {"raw numbers in plain digits", {{3, T::SignInReward, 2, A::Raw}, {4, T::SignInReward, 3, A::Raw}}, {3, 4}, {},
         T::SignInReward, 5.0f, "5"},
        {"a multiple adds like a raw number", {{5, T::BuyStaminaTimes, 2, A::Multiple}}, {}, {5}, T::BuyStaminaTimes,
         2.0f, "2"},
        {"one ten-thousandth shows 0", {{6, T::StaminaMax, 1, A::Percentage}}, {6}, {}, T::StaminaMax, 0.0001f, "0"},
        {"a row from the VIP level and a month card counts once", {{7, T::SignInReward, 4, A::Raw}}, {7}, {7},
         T::SignInReward, 4.0f, "4"},
        {"unsigned sums wrap", {{8, T::SaoDangQuanCount, 4294967295u, A::Raw}, {9, T::SaoDangQuanCount, 2, A::Raw}},
         {8, 9}, {}, T::SaoDangQuanCount, 1.0f, "1"},
    };
    // Percentages are stored in ten-thousandths: 500 + 300 = 800 gives 0.08 and "8%". A single 1
    // is 0.0001, or 0.01 percent, which the text shows as 0. Ids are gathered without duplicates,
    // so row 7 from both sources counts 4 and not 8. The sum is a 32-bit unsigned one: 4294967295
    // + 2 wraps to 1.
    for (const Case& c : cases) {
        Activate(c.rows, c.vip, c.cards);
        auto model = Model();
        EXPECT_TRUE(model->HasPrivilege(c.type)) << c.what;
        EXPECT_FLOAT_EQ(model->GetPrivilegeValue(c.type), c.value) << c.what;
        EXPECT_EQ(model->GetPrivilegeText(c.type), c.text) << c.what;
        EXPECT_EQ(Errors(""), 0) << c.what;
    }
}

TEST_F(PrivilegeModelTest, AKindWhoseFirstRowHasNoAdditionCountsZeroAndIsLoggedOnce) {
    // The first BattleExp row of the table decides, though a later one is a percentage.
    Activate({{1, PrivilegeType::BattleExp, 900, PrivilegeAddition::Error},
              {2, PrivilegeType::BattleExp, 100, PrivilegeAddition::Percentage},
              {3, PrivilegeType::SignInReward, 5, PrivilegeAddition::Error}},
             {1, 2, 3}, {});
    auto model = Model();
    // The later percentage row isn't considered, so its 100 doesn't count although the row is
    // active: the value is 0.
    EXPECT_EQ(model->GetPrivilegeAddition(PrivilegeType::BattleExp), PrivilegeAddition::Error);
    EXPECT_EQ(model->GetPrivilegeValue(PrivilegeType::BattleExp), 0.0f);
    // BattleExp still uses its formatted text with a 0 in it, while SignInReward shows the bare
    // digit.
    EXPECT_EQ(model->GetPrivilegeText(PrivilegeType::BattleExp), "Bonus +0%");
    EXPECT_EQ(model->GetPrivilegeText(PrivilegeType::SignInReward), "0");
    // The addition was asked for directly and again through value and text, yet the error appears
    // once, as the result is remembered per kind.
    EXPECT_EQ(Errors("PrivilegeModel.GetPrivilegeAddition: No privilege with type BattleExp"), 1);
    EXPECT_EQ(Errors("PrivilegeModel.GetPrivilegeAddition: No privilege with type SignInReward"), 1);

    // Init forgets the remembered additions, so the next question reads the table and logs a
    // second time.
    model->Init();  // a new login's model asks the table again
    model->GetPrivilegeValue(PrivilegeType::BattleExp);
    EXPECT_EQ(Errors("PrivilegeModel.GetPrivilegeAddition: No privilege with type BattleExp"), 2);
}

TEST_F(PrivilegeModelTest, AtLevelZeroWithoutMonthCardsNothingIsActive) {
    // The row exists and VIP level 1 would grant it, but the player is at level 0 and has no card.
    Activate({{1, PrivilegeType::BattleCoin, 500, PrivilegeAddition::Percentage}}, {1}, {}, 0);
    auto model = Model();
    for (int32_t type = 1; type <= 7; ++type) {
        auto kind = static_cast<PrivilegeType>(type);
        EXPECT_FALSE(model->HasPrivilege(kind)) << type;
        EXPECT_EQ(model->GetPrivilegeValue(kind), 0.0f) << type;
        // An inactive kind has no text at all, which is different from an active kind whose sum is
        // 0 and which shows "0".
        EXPECT_EQ(model->GetPrivilegeText(kind), std::nullopt) << type;
    }
    // The unsigned argument picks the overload that asks for a row's id, not for a kind.
    EXPECT_FALSE(model->HasPrivilege(1u));

    // Inserting row 1 by hand makes both questions true: the id itself, and the kind BattleCoin
    // that the row belongs to.
    model->InsertPrivilege(1u);
    EXPECT_TRUE(model->HasPrivilege(1u));
    EXPECT_TRUE(model->HasPrivilege(PrivilegeType::BattleCoin));
}

// An icon whose privilege line is a root node with a text below it, the label's fields set by
// the template as an icon template sets them.
std::string LabelIcon(const std::string& privilege) {
    return R"({"name": "icon", "rect": {}, "components": [{"type": "PrivilegeLabel", "fields": {"privilege": )" +
           privilege + R"(, "root": {"path": "Privilege"}, "text": {"path": "Privilege/Text"}}}],
        "children": [{"name": "Privilege", "rect": {}, "children": [
            {"name": "Text", "rect": {}, "components": [{"type": "Text", "fields": {"text": "placeholder"}}]}]}]})";
}

TEST_F(PrivilegeModelTest, TheLabelShowsItsKindAndFollowsOnlyAChangeOfKind) {
    Activate({{1, PrivilegeType::BattleCoin, 500, PrivilegeAddition::Percentage}}, {}, {1});
    // The template names its component by text, so the type has to be registered before the
    // template is loaded.
    PrivilegeLabel::RegisterComponentType();
    engine::GameObject* tmpl = engine::Template::LoadText(LabelIcon("\"BattleCoin\""), "ui/icon.json");
    // A failed load shows the console's last message, with a guard for an empty console.
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    engine::GameObject* icon = engine::Instantiate(tmpl);
    auto* label = icon->GetComponent<PrivilegeLabel>();
    ASSERT_NE(label, nullptr);
    // Both nodes are looked up in the copy, so the two checks below fail if the label still
    // pointed into the template.
    engine::GameObject* root = icon->transform()->Find("Privilege")->gameObject();
    auto* text = icon->transform()->Find("Privilege/Text")->gameObject()->GetComponent<engine::Text>();
    ASSERT_EQ(label->root.get(), root) << "the fields point into the copy";
    ASSERT_EQ(label->text.get(), text);
    EXPECT_EQ(text->text(), "Bonus +5%") << "the label refreshes when it wakes";
    EXPECT_TRUE(root->activeSelf());

    // Card 1 was the only source of the privilege, so the kind is now inactive while the label
    // still shows the old text.
    RunMonthCard(false);  // the privilege model rebuilds
    // Setting the kind it already has returns without a refresh. A screen that must follow a
    // change of privileges can't rely on this call.
    label->SetPrivilegeType(PrivilegeType::BattleCoin);
    EXPECT_EQ(text->text(), "Bonus +5%") << "the same kind again does not refresh";
    EXPECT_TRUE(root->activeSelf());
    // The text is worked out from the model at each call, so it already reports nothing while the
    // shown line is out of date.
    EXPECT_EQ(label->GetLabelText(), std::nullopt);

    // A real change of kind refreshes: BattleExp isn't active, so the text is emptied and the root
    // hidden.
    label->SetPrivilegeType(PrivilegeType::BattleExp);
    EXPECT_EQ(text->text(), "") << "no text clears the line";
    EXPECT_FALSE(root->activeSelf()) << "an inactive kind hides the line";

    // No kind: the template's text is cleared and the line hidden from the start.
    engine::GameObject* none = engine::Template::LoadText(LabelIcon("0"), "ui/icon0.json");
    ASSERT_NE(none, nullptr);
    engine::GameObject* plain = engine::Instantiate(none);
    EXPECT_EQ(plain->transform()->Find("Privilege/Text")->gameObject()->GetComponent<engine::Text>()->text(), "");
    EXPECT_FALSE(plain->transform()->Find("Privilege")->gameObject()->activeSelf());

    // A label without its nodes only works out its text.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<PrivilegeLabel>();
    bare->SetPrivilegeType(PrivilegeType::BattleExp);
    EXPECT_EQ(bare->GetLabelText(), std::nullopt);
    // The templates are released last, after the copies made from them have been read.
    engine::Template::Unload(tmpl);
    engine::Template::Unload(none);
}

}  // namespace
