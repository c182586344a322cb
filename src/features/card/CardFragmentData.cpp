/*
 * Resolves a fragment item to its piece row and then to the row of the card it makes, and answers
 * the filter's questions from those three sources. Both table lookups are done once, in the
 * constructor; the getters then only follow the stored pointers. Wherever the getters here test a
 * pointer and find it null, they give a neutral value such as 0, false or an empty string. The
 * five property values take a longer way, through a temporary CCardData built from the card's id.
 */
#include "features/card/CardFragmentData.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/player/CCardData.h"
#include "features/player/CardUtility.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

// Shared by both name getters. "NONAME" means the row exists but its text came back empty; a
// missing row never gets here, since the callers return an empty string for it.
std::string NameOf(uint32_t key) {
    std::string name = TextManager::GetInstance()->GetLocalizationString(key, true);
    return name.empty() ? "NONAME" : name;
}

}  // namespace

// The lookups form a chain: the item's id finds the piece row, whose character_id finds the card
// row. A break is logged and leaves the later pointers null, so a set mCharacterTemplate implies
// that the item and the piece row are set too. The object is still built after a failure.
CardFragmentData::CardFragmentData(std::shared_ptr<tvrprotocol::PBItem> item) : mPBItem(item) {
    if (!mPBItem) {
        Log::LogError("CardFragmentData.Constructor: PBItem is null.");
    } else {
        TemplateManager* tables = TemplateManager::GetInstance();
        mPieceTemplate = tables->GetCharacterPieceByID(mPBItem->id);
        if (!mPieceTemplate) {
            Log::LogError("@@@CardFragmentData.Constructor: pieceTemplate is null!!!");
        } else {
            mCharacterTemplate = tables->GetCharacterByID(mPieceTemplate->character_id);
            if (!mCharacterTemplate) Log::LogError("@@@CardFragmentData.Constructor: characterTemplate is null!!!");
        }
    }
    HOTFIX_CTOR(CardFragmentData, 0, item);
}

uint32_t CardFragmentData::GetSID() {
    HOTFIX_FN(CardFragmentData, GetSID, 0);
    return mPBItem ? mPBItem->sid : 0;
}

uint32_t CardFragmentData::GetID() {
    HOTFIX_FN(CardFragmentData, GetID, 0);
    return mPBItem ? mPBItem->id : 0;
}

// Read from the shared item record at each call, not copied at construction, so a changed num
// shows up at once.
uint32_t CardFragmentData::GetCount() {
    HOTFIX_FN(CardFragmentData, GetCount, 0);
    return mPBItem ? mPBItem->num : 0;
}

std::shared_ptr<tvrprotocol::PBItem> CardFragmentData::GetPBItem() {
    HOTFIX_FN(CardFragmentData, GetPBItem, 0);
    return mPBItem;
}

std::string CardFragmentData::GetName() {
    HOTFIX_FN(CardFragmentData, GetName, 0);
    return mPieceTemplate ? NameOf(mPieceTemplate->txt_name) : std::string();
}

std::string CardFragmentData::GetCardName() {
    HOTFIX_FN(CardFragmentData, GetCardName, 0);
    return mCharacterTemplate ? NameOf(mCharacterTemplate->txt_name) : std::string();
}

// The fallback is the largest uint32_t, so a caller comparing a count with it sees too few, and
// one dividing by it gets a ratio near 0.
uint32_t CardFragmentData::GetMinCompoundCount() {
    HOTFIX_FN(CardFragmentData, GetMinCompoundCount, 0);
    return mPieceTemplate ? mPieceTemplate->amount : 4294967295u;
}

// With an amount of 30, a count of 30 passes and 29 does not. The pointers are tested here
// directly, so the result does not rest on the fallback of GetMinCompoundCount.
bool CardFragmentData::CanCompound() {
    HOTFIX_FN(CardFragmentData, CanCompound, 0);
    return mPBItem && mPieceTemplate && mPBItem->num >= mPieceTemplate->amount;
}

// The path column is optional, so a missing row and a row without a path both give an empty
// string; callers cannot tell the two apart.
std::string CardFragmentData::GetInnerLinkPath() {
    HOTFIX_FN(CardFragmentData, GetInnerLinkPath, 0);
    return mPieceTemplate && mPieceTemplate->path.has_value() ? std::string(*mPieceTemplate->path) : std::string();
}

uint32_t CardFragmentData::GetCardPictureID() {
    HOTFIX_FN(CardFragmentData, GetCardPictureID, 0);
    return mCharacterTemplate ? mCharacterTemplate->cg1 : 0;
}

uint32_t CardFragmentData::GetCardQuality() {
    HOTFIX_FN(CardFragmentData, GetCardQuality, 0);
    return mCharacterTemplate ? mCharacterTemplate->quality : 0;
}

uint32_t CardFragmentData::GetCardStarLevel() {
    HOTFIX_FN(CardFragmentData, GetCardStarLevel, 0);
    return mCharacterTemplate ? mCharacterTemplate->star : 0;
}

uint32_t CardFragmentData::GetCardGroupID() {
    HOTFIX_FN(CardFragmentData, GetCardGroupID, 0);
    return mCharacterTemplate ? mCharacterTemplate->people : 0;
}

// A level_curve of 0 marks the common item. Without a card row the answer is false, so a broken
// fragment counts as an ordinary card.
bool CardFragmentData::IsCardCommonItem() {
    HOTFIX_FN(CardFragmentData, IsCardCommonItem, 0);
    return mCharacterTemplate && mCharacterTemplate->level_curve == 0;
}

CardProperty CardFragmentData::GetCardProperty() {
    HOTFIX_FN(CardFragmentData, GetCardProperty, 0);
    return CardUtility::GetCardProperty(mCharacterTemplate);
}

std::vector<CardProperty> CardFragmentData::GetCardPropertyList() {
    HOTFIX_FN(CardFragmentData, GetCardPropertyList, 0);
    if (!mCharacterTemplate) return {};
    return CCardData(mCharacterTemplate->id).GetCardPropertyList();
}

// Builds a fresh CCardData on each call, so reading all five values of one fragment builds five of
// them; keep that in mind when sorting long lists.
uint32_t CardFragmentData::TemplateValue(CardProperty property) {
    HOTFIX_FN(CardFragmentData, TemplateValue, 0, property);
    if (!mCharacterTemplate) return 0;
    return CCardData(mCharacterTemplate->id).GetPropertyValueByType(property);
}

uint32_t CardFragmentData::GetColor() {
    HOTFIX_FN(CardFragmentData, GetColor, 0);
    return TemplateValue(CardProperty::Color);
}

uint32_t CardFragmentData::GetSmell() {
    HOTFIX_FN(CardFragmentData, GetSmell, 0);
    return TemplateValue(CardProperty::Smell);
}

uint32_t CardFragmentData::GetTaste() {
    HOTFIX_FN(CardFragmentData, GetTaste, 0);
    return TemplateValue(CardProperty::Taste);
}

uint32_t CardFragmentData::GetSense() {
    HOTFIX_FN(CardFragmentData, GetSense, 0);
    return TemplateValue(CardProperty::Sense);
}

uint32_t CardFragmentData::GetShape() {
    HOTFIX_FN(CardFragmentData, GetShape, 0);
    return TemplateValue(CardProperty::Shape);
}

// Passes itself as the card, so the summing shared with real cards can work on a fragment.
uint32_t CardFragmentData::GetPropertyValueByPropertyList(const std::vector<int32_t>& propertyList) {
    HOTFIX_FN(CardFragmentData, GetPropertyValueByPropertyList, 0, propertyList);
    return CardUtility::GetPropertyValueByPropertyList(propertyList, this);
}

bool CardFragmentData::IsLocked() {
    HOTFIX_FN(CardFragmentData, IsLocked, 0);
    return false;
}

// Level, upgrade level and experience belong to a card that has been raised; a fragment reports 0
// for the three, so it compares as an unraised card.
uint32_t CardFragmentData::GetCardLevel() {
    HOTFIX_FN(CardFragmentData, GetCardLevel, 0);
    return 0;
}

uint32_t CardFragmentData::GetCardUpgradeLevel() {
    HOTFIX_FN(CardFragmentData, GetCardUpgradeLevel, 0);
    return 0;
}

uint32_t CardFragmentData::GetCardExp() {
    HOTFIX_FN(CardFragmentData, GetCardExp, 0);
    return 0;
}

// Gives "+0" as long as GetCardUpgradeLevel returns 0; it goes through that getter so the two stay
// in step.
std::string CardFragmentData::GetCardUpgradeLevelString() {
    HOTFIX_FN(CardFragmentData, GetCardUpgradeLevelString, 0);
    return "+" + std::to_string(GetCardUpgradeLevel());
}

}  // namespace client
