// The card record and the card utilities over the rows of CardRows.h: property formulas, levels
// and experience, stars, upgrades and costs, reads from the rows, and the comparisons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/KitchenTables.h"
#include "core/ModelManager.h"
#include "features/battle/BattleCardData.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "features/card/CardRows.h"
#include "features/player/PlayerFixture.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace {

using namespace client;
using cardtest::Card;

// Checks card records, built directly from items made in the test, against character rows loaded
// into the tables. SetUp() has to load the rows first, because the CCardData constructor already
// looks up its row. Of() wraps an item in a record, whose getters combine the item's star, level,
// upgrade and experience with the row; the CardUtility functions are checked on rows, qualities
// and pairs of records. Console lines count as results too, so some tests call ClearConsole() just
// before the step whose lines they count.
class CardRecordTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The card rows join the fixture's tables before Load(), so that the records built later
        // find them.
        testsupport::TableFixture tables = Tables();
        cardtest::AddCardRows(tables);
        Load(tables);
    }
    // Star comes before level in the arguments. The sid is 1 on each record, so tests that need
    // distinct sids call Card() themselves.
    static CCardData Of(uint32_t id, uint32_t star = 1, uint32_t level = 1, uint32_t upgrade = 0, uint32_t exp = 0) {
        return CCardData(Card(1, id, star, level, upgrade, false, exp));
    }
    // Counts a message whether it was written as a plain log or as an error, for checks where the
    // level does not matter.
    int Logged(const std::string& part) { return ConsoleCount(engine::LogType::Log, part) + Errors(part); }
};

TEST_F(CardRecordTest, PropertiesFollowTheFormulaOfStarsLevelsAndUpgrades) {
    // A value is the base, plus each lower star's growth times that star's top level, plus the
    // current star's growth times the level, less the first growth once so that level 1 gives the
    // base. Stars 1 and 2 end at levels 10 and 20, hence the factors 10, 20 and 25 for star 3
    // level 25. The result loses its fraction and does not go below 0.
    struct Case {
        uint32_t id, star, level, upgrade;
        uint32_t color, smell;
        const char* what;
    } cases[] = {
        {100, 1, 1, 0, 10, 4, "star 1 level 1: the base values"},
        // 10 + 1*10 + 2*20 + 3*25 - 1; 4 + 0.5*10 + 0.5*20 + 0.5*25 - 0.5
        {100, 3, 25, 0, 134, 31, "star 3 level 25"},
        {100, 3, 25, 2, 137, 31, "two upgrades add break1 and break2 to the colour"},
        {200, 1, 2, 0, 12, 0, "12 + 0.99 * 2 - 0.99 = 12.99 stores 12"},
        {300, 1, 0, 0, 0, 0, "0 + 5 * 0 - 5 is negative: 0"},
        {900, 1, 1, 3, 50, 0, "a common item takes no upgrade bonus"},
    };
    for (const Case& c : cases) {
        CCardData card = Of(c.id, c.star, c.level, c.upgrade);
        EXPECT_EQ(card.GetColor(), c.color) << c.what;
        EXPECT_EQ(card.GetSmell(), c.smell) << c.what;
    }
    CCardData card = Of(100, 3, 25);
    EXPECT_EQ(card.GetAllPropertyValue(), 134u + 31u);
    EXPECT_EQ(card.GetPropertyValueList(), (std::vector<uint32_t>{134, 31, 0, 0, 0}));
    // The three properties at zero are left out here, while the value list above keeps their
    // places.
    EXPECT_EQ(card.GetCardPropertyList(), (std::vector<CardProperty>{CardProperty::Color, CardProperty::Smell}));
    EXPECT_EQ(card.GetPropertyValueByPropertyList({1, 1, 2}), 134u * 2 + 31u) << "a property listed twice counts twice";
    EXPECT_EQ(card.GetPropertyValueByPropertyList({}), 0u);
    // ALL is not a property of its own, so it reads as 0 and not as the sum of 165.
    EXPECT_EQ(card.GetPropertyValueByType(CardProperty::ALL), 0u);
    EXPECT_EQ(card.GetCardMainProperty(), 134u);
}

TEST_F(CardRecordTest, TheMainPropertyIsTheFirstOfTheHighest) {
    // On a tie the earlier property in the enum's order wins, so colour goes before taste, and
    // smell before taste.
    EXPECT_EQ(Of(400, 3).GetCardProperty(), CardProperty::Color) << "colour and taste tie at 5";
    EXPECT_EQ(Of(410).GetCardProperty(), CardProperty::Smell) << "smell and taste tie at 7, above colour";
    EXPECT_EQ(Of(300, 1, 0).GetCardProperty(), CardProperty::Color) << "all zero";
    tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(410);
    EXPECT_EQ(CardUtility::GetCardProperty(row), CardProperty::Smell);
    EXPECT_EQ(CardUtility::GetCardProperty(nullptr), CardProperty::Color);
}

TEST_F(CardRecordTest, LevelsExperienceAndTheUpgradeCapFollowTheStar) {
    CCardData card = Of(100, 3, 25);
    EXPECT_EQ(card.GetCardMaxLevel(3), 30u);
    // Levels are counted through the stars: 10 for star 1, 20 for star 2, then 25 of star 3. This
    // running number picks the column of the experience curve.
    EXPECT_EQ(card.GetCurveNumByStarAndLevel(3, 25), 55u);
    EXPECT_EQ(card.GetCurveNumByStarAndLevel(1, 4), 4u);
    // In these rows column n costs 10 * n + 1, so column 55 costs 551 and the first two cost 11
    // and 21.
    EXPECT_EQ(card.GetCardFullExpByStarAndLevel(3, 25), 551u) << "curve column 55";
    EXPECT_EQ(card.GetCardFullExpByStarAndLevel(3, 30), 0u) << "level 30 is the top of star 3";
    EXPECT_TRUE(card.IsCardLevelMax(3, 30));
    // The top level of a star opens one more upgrade: star 3 allows 2 up to level 29 and 3 at
    // level 30.
    EXPECT_EQ(Of(100, 3, 30).GetCardMaxUpgradeLevel(), 3u);
    EXPECT_EQ(Of(100, 3, 29).GetCardMaxUpgradeLevel(), 2u);
    // Columns 56 to 59 at star 3 from level 26 on, less the card's own experience.
    CCardData withExp = Of(100, 3, 26, 0, 40);
    // Going from level 26 to 30 takes four steps, so four columns add up: 2304 - 40 = 2264. The
    // column of level 30 is not among them, as nothing follows it.
    EXPECT_EQ(withExp.GetCardLackExpOfMaxLevelByStarAndLevel(3, 26), 561u + 571u + 581u + 591u - 40u);
    // Level 10 is the top of star 1, so the sum is 0 and the 5 experience held exceeds it. The
    // answer is 0 with a log line, where an unsigned subtraction would wrap to a huge number.
    EXPECT_EQ(Of(100, 1, 10, 0, 5).GetCardLackExpOfMaxLevelByStarAndLevel(1, 10), 0u) << "more experience than the sum";
    EXPECT_EQ(Logged("@@@GetCardLackExpOfMaxLevelByStarAndLevel err! allEXP<current level"), 1);
    EXPECT_EQ(card.GetCardPlusLevel(), "(+20)");
    EXPECT_TRUE(card.IsShowUpLevelPlus());
    EXPECT_EQ(Of(100).GetCardPlusLevel(), "(+0)");
    EXPECT_EQ(card.GetCardLevelString(), "Lv.25");
    EXPECT_EQ(Of(100, 3, 25, 2).GetCardUpgradeLevelString(), "+2");
}

TEST_F(CardRecordTest, StarsAndUpgradesPastTheRowsColumnsReadAsTheLast) {
    // The row has growth columns for six stars and bonuses for six upgrades, which the properties
    // add one by one: a card from the server beyond them reads as six, with one line per field,
    // and is made at once (2^32 - 1 stars counted the columns round for ever).
    struct Case {
        // The first pair goes into the item, the second is what the record must read back, and the
        // last two are the error lines expected for each field.
        uint32_t star, upgrade;
        uint32_t starRead, upgradeRead;
        int starLines, upgradeLines;
    };
    const Case cases[] = {
        {6, 6, 6, 6, 0, 0},
        {7, 2, 6, 2, 1, 0},
        {4294967295u, 4294967295u, 6, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.star) + " " + std::to_string(c.upgrade));
        // The reference card has the capped values from the start. It is built before
        // ClearConsole() so that the counts below cover the making of the other card alone.
        CCardData same = Of(100, c.starRead, 3, c.upgradeRead);
        ClearConsole();
        CCardData card = Of(100, c.star, 3, c.upgrade);
        EXPECT_EQ(Errors("PBItemCard.star: "), c.starLines);
        EXPECT_EQ(Errors("PBItemCard.upgrade: "), c.upgradeLines);
        EXPECT_EQ(card.GetCardStarLevel(), c.starRead);
        EXPECT_EQ(card.GetCardUpgradeLevel(), c.upgradeRead);
        EXPECT_EQ(card.GetPropertyValueList(), same.GetPropertyValueList());
        // Star 6 ends at level 60, ten levels per star, and a card sent with more stars gets the
        // same top.
        EXPECT_EQ(card.GetCardMaxLevel(card.GetCardStarLevel()), 60u);
    }
}

TEST_F(CardRecordTest, GainedExperienceStopsAtTheTopLevelOrKeepsTheLevel) {
    // Experience is spent level by level: 40 - 11 - 21 = 8, which is under the 31 of the next
    // step, so the card stops at level 3. At the top of star 1, level 10, what is left over is
    // dropped.
    struct Case {
        uint32_t gained, level, exp;
        const char* what;
    } cases[] = {
        {5, 1, 5, "under the next level: the level stays, the experience grows"},
        {40, 3, 8, "11 and 21 reach level 3, 8 left"},
        {100000, 10, 0, "more than the top needs: level 10, nothing left"},
    };
    auto user = ModelManager::GetRequired<UserDataModel>();
    for (const Case& c : cases) {
        auto item = Card(7, 100, 1, 1);
        CCardData card(item);
        auto next = card.GetCardNewPBItemByAddExp(c.gained);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, item) << "a copy";
        EXPECT_EQ(next->itemCard->level, c.level) << c.what;
        EXPECT_EQ(next->itemCard->exp, c.exp) << c.what;
        // The item is shared with the record, so adding experience in place would change the
        // original as well; the result has to be a separate item.
        EXPECT_EQ(item->itemCard->level, 1u) << "the card's own record is not changed";
    }
    (void)user;
}

TEST_F(CardRecordTest, StarsUpgradesAndCostsComeFromTheGlobalValues) {
    CCardData card = Of(100, 2, 20, 1);
    EXPECT_EQ(card.GetCardMaxStarLevel(), 5u) << "quality 4";
    EXPECT_FALSE(card.IsCardStarMax());
    // Quality 4 ends at five stars, yet a record with six can be made, as below: the constructor
    // caps at the row's six columns, not at the quality's limit.
    EXPECT_TRUE(Of(100, 5).IsCardStarMax());
    EXPECT_EQ(card.GetUpStarCost(), 200u);
    EXPECT_EQ(card.GetUpgradeCost(), 20u);
    EXPECT_EQ(card.GetCardUpgradeCommonItemID(), 900u);
    EXPECT_FALSE(card.IsCardUpgradeLevelMax());
    EXPECT_TRUE(Of(100, 6, 1, 6).IsCardUpgradeLevelMax()) << "six upgrades in all";
    // Two limits differ here: the cap for the current star and level is already reached with 2
    // upgrades, while the overall one above needs six.
    EXPECT_TRUE(Of(100, 2, 1, 2).IsCardCurrentUpgradeLevelMax());
    ClearConsole();
    // The cost is looked up by the upgrades already made, so a card with six would need a seventh
    // entry; it gets 0 and a log line.
    EXPECT_EQ(Of(100, 6, 1, 6).GetUpgradeCost(), 0u) << "no seventh entry";
    EXPECT_EQ(Logged("@@@CCardData err! GetUpgradeCost() err: costList count err!!"), 1);
    // Card 500 has quality 1, outside the 2 to 5 the tables know. The star limit falls back to 6
    // and the item id to 0, each with its own log line.
    CCardData odd = Of(500);
    EXPECT_EQ(odd.GetCardMaxStarLevel(), 6u) << "quality 1";
    EXPECT_EQ(odd.GetCardUpgradeCommonItemID(), 0u);
    EXPECT_EQ(Logged("@@@GetCardMaxStarLevel err: quality not in 2 3 4 5"), 1);
    EXPECT_EQ(Logged("@@@GetCardUpgradeCommonItemID err: quality not in 2 3 4 5"), 1);
}

TEST_F(CardRecordTest, ACommonItemIsAlwaysAtItsTopAndNeverBadged) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    user->OnPBRoleInfoNOTIFY(Role());
    // Two copies of the same common item are in the bag, and still no star badge may show.
    user->OnPBItemAdd({Card(1, 900, 1, 4), Card(2, 900, 1, 4)});
    CCardData common(user->GetPBItemBySID(1));
    EXPECT_TRUE(common.IsCardCommonItem());
    // The answer equals the card's own level 4, not the 10 that star 1 gives an ordinary card, so
    // no experience is missing either.
    EXPECT_EQ(common.GetCardMaxLevel(1), 4u);
    EXPECT_EQ(common.GetCardFullExpByStarAndLevel(1, 4), 0u);
    EXPECT_FALSE(common.IsCardCanUpStarRedDot());
    EXPECT_FALSE(common.IsShowUpLevelPlus());
}

TEST_F(CardRecordTest, ReadsOfTheRowsAndTheTemplateCard) {
    CCardData owned = Of(100, 5, 50, 0);
    EXPECT_EQ(owned.GetCardName(), "Aki");
    EXPECT_EQ(owned.GetCardGroupID(), 1u);
    EXPECT_EQ(owned.GetCardQuality(), 4u);
    EXPECT_EQ(owned.GetRarity(), 4u);
    EXPECT_EQ(owned.GetCardPictureID(), 1001u) << "below star 6";
    // The picture changes at star 6 and not before: five stars still show 1001.
    EXPECT_EQ(Of(100, 6).GetCardPictureID(), 1002u);
    EXPECT_EQ(owned.GetCardDishIcon(), 7001u);
    EXPECT_EQ(owned.GetCardDishesName(), "Omelette");
    ASSERT_EQ(owned.GetCardFoodList().size(), 2u);
    EXPECT_EQ(owned.GetCardFoodList()[1]->id, 72u);
    EXPECT_EQ(Of(110).GetCardDishesName(), "") << "no dish group";
    EXPECT_EQ(Of(200).GetCardName(), "NONAME") << "a name without its text";

    // The number picks the constructor that takes a template id. Such a card has no item behind
    // it: sid 0, level 1, no experience, and the star from its row.
    CCardData templ(100u);
    EXPECT_EQ(templ.GetSID(), 0u);
    EXPECT_EQ(templ.GetCardLevel(), 1u);
    EXPECT_EQ(templ.GetCardExp(), 0u);
    EXPECT_EQ(templ.GetCardStarLevel(), 1u);
    EXPECT_EQ(templ.GetColor(), 10u);
    EXPECT_EQ(templ.GetPBItem(), nullptr);
    // The owned card with the same id gives dish icon 7001, so the dish reads depend on which
    // constructor was used, not on the row alone.
    EXPECT_EQ(templ.GetCardDishIcon(), 0u) << "no food group on a template card";
    EXPECT_EQ(templ.GetCardDishesName(), "");
    EXPECT_EQ(CCardData(400u).GetCardStarLevel(), 3u) << "the row's initial star";
}

TEST_F(CardRecordTest, AMissingRowLogsAndAnswersTheFallbacks) {
    ClearConsole();
    CCardData card = Of(999, 2, 5);
    EXPECT_EQ(Errors("@@@CCardData get templateCharacter is null!!! id is: 999"), 1);
    EXPECT_EQ(card.GetID(), 999u);
    EXPECT_EQ(card.GetCardLevel(), 5u) << "the item's fields stay";
    EXPECT_EQ(card.GetAllPropertyValue(), 0u);
    // Without a row the card counts as a common item, and what comes from the row reads as 0 or
    // empty.
    EXPECT_TRUE(card.IsCardCommonItem());
    EXPECT_EQ(card.GetCardName(), "");
    EXPECT_EQ(card.GetCardPictureID(), 0u);
    EXPECT_EQ(card.GetCardMaxLevel(2), 0u);
    EXPECT_EQ(card.GetCardPlusLevel(), "(+0)");
    // The typed empty pointer selects the item constructor; it logs one error and leaves the sid
    // at 0.
    CCardData none(std::shared_ptr<tvrprotocol::PBItem>{});
    EXPECT_EQ(Errors("@@@CCardData constructor err ."), 1);
    EXPECT_EQ(none.GetSID(), 0u);
    CCardData noTemplate(999u);
    // Unlike the item constructor, which kept 999 above, the template one leaves the id at 0 when
    // the row is missing.
    EXPECT_EQ(noTemplate.GetID(), 0u);
    // This line has no colon after "is", so the earlier "id is: 999" does not match and the count
    // stays 1.
    EXPECT_EQ(Logged("@@@CCardData get templateCharacter is null!!! id is 999"), 1);
}

TEST_F(CardRecordTest, UtilityTablesByPropertyAndQuality) {
    EXPECT_EQ(CardUtility::GetCardAttributeText(CardProperty::Smell), "Smell");
    EXPECT_EQ(CardUtility::GetCardAttributeText(CardProperty::ALL), "");
    EXPECT_EQ(CardUtility::GetCardAttributeTextColor(CardProperty::Taste), "10336eFF");
    EXPECT_EQ(CardUtility::GetCardAttributeTextColor(CardProperty::Num), "");
    for (bool big : {false, true}) {
        // ALL and Num do not stand for a single property, so both sizes answer 0, as the text and
        // colour above answer an empty string.
        EXPECT_EQ(CardUtility::GetCardAttributeImage(CardProperty::ALL, big), 0u);
        EXPECT_EQ(CardUtility::GetCardAttributeImage(CardProperty::Num, big), 0u);
    }
    EXPECT_EQ(CardUtility::GetCardAttributeImage(CardProperty::Shape, true), 3561u);
    EXPECT_EQ(CardUtility::GetCardAttributeImage(CardProperty::Shape, false), 203u);
    struct Q {
        uint32_t q, smallIcon, bg, frameBig, frameSmall, frame1, frame2, qualityBg, qualityIcon;
    } qualities[] = {{2, 3170, 10217, 193, 187, 308, 306, 189, 177},
                     {5, 3169, 10215, 178, 201, 309, 312, 205, 188},
                     {1, 3170, 3170, 0, 0, 0, 0, 0, 0}};
    for (const Q& q : qualities) {
        EXPECT_EQ(CardUtility::GetCardSmallQualityIcon(q.q), q.smallIcon) << q.q;
        EXPECT_EQ(CardUtility::GetCardBG_Quality(q.q), q.bg) << q.q;
        EXPECT_EQ(CardUtility::GetCardFrame(q.q, true), q.frameBig) << q.q;
        EXPECT_EQ(CardUtility::GetCardFrame(q.q, false), q.frameSmall) << q.q;
        EXPECT_EQ(CardUtility::GetCardFrame1(q.q), q.frame1) << q.q;
        EXPECT_EQ(CardUtility::GetCardFrame2(q.q), q.frame2) << q.q;
        EXPECT_EQ(CardUtility::GetCardQualityBg(q.q), q.qualityBg) << q.q;
        EXPECT_EQ(CardUtility::GetCardQualityIcon(q.q), q.qualityIcon) << q.q;
    }
    EXPECT_GE(Errors("GetCardSmallQualityIcon:Unknown quality 1"), 1);
    EXPECT_EQ(CardUtility::GetCardOriginalStarLevel(400), 3u);
    EXPECT_EQ(CardUtility::GetCardOriginalStarLevel(0), 0u);
    EXPECT_EQ(Errors("@@@GetCardOriginalStarLevel err: id == 0"), 1);
    tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(100);
    // The flag chooses between the row's two pictures: true gives the one a record shows at star
    // 6, false the one below it.
    EXPECT_EQ(CardUtility::GetCardCG(row, true), 1002u);
    EXPECT_EQ(CardUtility::GetCardCG(row, false), 1001u);
    EXPECT_EQ(CardUtility::GetCardCG(nullptr, true), 0u);
}

TEST_F(CardRecordTest, ComparisonsRankHighFirstWithTheTemplateIdLast) {
    auto a = std::make_shared<CCardData>(Card(1, 100));  // colour 10, quality 4
    auto copy = std::make_shared<CCardData>(Card(2, 100));
    auto b = std::make_shared<CCardData>(Card(3, 110));  // colour 20, quality 4
    auto c = std::make_shared<CCardData>(Card(4, 200));  // colour 12, quality 3
    // -1 puts the first argument ahead, 1 the second: b's colour 20 beats a's 10 from either side.
    EXPECT_EQ(CardUtility::SortCardByColor(b.get(), a.get()), -1);
    EXPECT_EQ(CardUtility::SortCardByColor(a.get(), b.get()), 1);
    // The sids 1 and 2 differ but take no part in the comparison.
    EXPECT_EQ(CardUtility::SortCardByAllProperty(a.get(), copy.get()), 0) << "two copies tie";
    EXPECT_EQ(CardUtility::SortCardByProperty(a.get(), c.get(), std::vector<int32_t>{}), -1)
        << "no property: the rarity decides";
    EXPECT_EQ(CardUtility::SortCardByProperty(a.get(), b.get(), std::vector<int32_t>{}), 1)
        << "then the higher template id";
    // The casts select the overload for ICardFilterable. With colour asked for, 12 beats 10, so c
    // goes first although its quality is lower: the properties are compared before the rarity.
    EXPECT_EQ(CardUtility::SortCardByProperty(static_cast<ICardFilterable*>(a.get()), static_cast<ICardFilterable*>(c.get()),
                                              std::vector<int32_t>{1}),
              1);
    BattleCardData x{a}, y{b};
    EXPECT_EQ(CardUtility::SortCardByReqProperty(x, y, {1}), 1) << "the contest score (colour) of b is higher";
    EXPECT_EQ(CardUtility::SortCardByReqProperty(x, x, {1}), 0);
}

}  // namespace
