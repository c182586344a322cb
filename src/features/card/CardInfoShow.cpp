/*
 * Fills a card panel in two steps: BindParts finds the nodes by name and keeps references to them,
 * then Set writes texts, sprites and visibility through those references. The other ways in, by
 * character id, by real data or by sid, end in the CCardData form of Set. A part that was not
 * found stays an empty reference and is passed over, so one routine serves big and small layouts.
 * Binding must come first: with nothing bound, Set changes nothing.
 */
#include "features/card/CardInfoShow.h"

#include <deque>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "features/player/CCardData.h"
#include "features/card/CardCG.h"
#include "features/player/CardUtility.h"
#include "features/player/UserDataModel.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {

// The part of that name nearest the panel: a child, else the shallowest node below (a panel may
// group its parts, as the new-card show's big face groups them under "HugeCard").
engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    // Searches breadth first: a node's children are tested when the node leaves the queue, so a
    // shallower match wins over a deeper one and earlier siblings win within a level. A "Name"
    // directly under the panel is found before one inside a group. The root itself is never
    // tested.
    if (!root) return nullptr;
    std::deque<engine::Transform*> level{root->transform()};
    while (!level.empty()) {
        engine::Transform* t = level.front();
        level.pop_front();
        for (engine::Transform* child : t->children()) {
            if (child->gameObject()->name() == name) return child->gameObject();
            level.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace

CardInfoShow::CardInfoShow() { HOTFIX_CTOR(CardInfoShow, 0); }

void CardInfoShow::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardInfoShow, RegisterComponent, 0);
    // Only the flag is registered as a field; the nodes are found by name in BindParts, so
    // renaming a node in a layout means changing the string there.
    engine::ComponentFactory::Register<CardInfoShow>("CardInfoShow").Field("isShowNew", &CardInfoShow::isShowNew);
}

void CardInfoShow::Awake() {
    HOTFIX_VOID(CardInfoShow, Awake, 0);
    BindParts();
}

void CardInfoShow::BindParts() {
    HOTFIX_VOID(CardInfoShow, BindParts, 0);
    engine::GameObject* root = gameObject();
    if (!engine::IsAlive(root)) return;
    auto take = [root](const char* name) { return engine::Ref<engine::GameObject>(Child(root, name)); };
    Icon = take("Icon");
    Frame = take("Frame");
    Name = take("Name");
    Level = take("Level");
    RankText = take("RankText");
    Extent = take("Extent");
    Lock = take("Lock");
    isNewCard = take("NewCard");
    // Cleared first so that binding again on a panel without a "Star" node leaves no stars from
    // the earlier binding.
    StarArray.clear();
    if (engine::GameObject* stars = Child(root, "Star")) {
        engine::Transform* t = stars->transform();
        const int32_t count = t->childCount();
        // One slot per child, empty at first. A child whose name does not fit leaves its slot
        // empty, and Set skips such holes.
        StarArray.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            engine::GameObject* star = t->GetChild(i)->gameObject();
            const std::string& name = star->name();
            // Only the last character names the place: "Star_3" goes to place 2.
            const int32_t n = name.empty() ? 0 : name.back() - '0';
            // With five children, "Star_5" fills slot 4, while "Star_6" and "Star_10" are ignored
            // because 6 and 0 fall outside 1 to 5. If two names end in the same digit, the later
            // child takes the slot.
            if (n >= 1 && n <= count) StarArray[static_cast<size_t>(n - 1)] = engine::Ref<engine::GameObject>(star);
        }
    }
    // These come in pairs: a half of one is not bound.
    auto pair = [&](const char* a, const char* b, engine::Ref<engine::GameObject>& first, engine::Ref<engine::GameObject>& second) {
        engine::GameObject* x = Child(root, a);
        engine::GameObject* y = Child(root, b);
        first = engine::Ref<engine::GameObject>(x && y ? x : nullptr);
        second = engine::Ref<engine::GameObject>(x && y ? y : nullptr);
    };
    // Pairing also binds the small layout, where Set uses QualityIcon alone: the icon is drawn
    // there only if the panel has a QualityBg node as well.
    pair("TypeBg", "TypeName", TypeBg, TypeName);
    pair("RankBg_1", "RankBg_2", RankBg_1, RankBg_2);
    pair("QualityBg", "QualityIcon", QualityBg, QualityIcon);
}

// Null data leaves the panel as it was, with whatever card it showed before.
void CardInfoShow::Set(std::shared_ptr<CCardData> cCardData, bool isBig, bool isNew) {
    HOTFIX_VOID(CardInfoShow, Set, 0, cCardData, isBig, isNew);
    if (!cCardData) return;
    const tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(cCardData->GetID());
    const uint32_t quality = cCardData->GetCardQuality();
    const CardProperty property = cCardData->GetCardProperty();
    if (Icon) {
        if (CardCG* cg = Icon->GetComponent<CardCG>()) {
            // The large picture changes from star 6 on; the small icon is always the first.
            if (isBig)
                cg->SetAssetID(cCardData->GetCardPictureID(), LoadAssetByIDCallBack(), false);
            else
                cg->SetAssetIcon(row ? row->cg1 : 0, false);
        }
    }
    // Name and Level are passed without a check because SetText ignores a null node.
    SetText(Name.get(), cCardData->GetCardName());
    SetText(Level.get(), std::to_string(cCardData->GetCardLevel()));
    // Slots below the star level are shown and the rest hidden: at level 3 of five, slots 0 to 2
    // show and 3 and 4 do not. Hiding matters because a panel can be drawn again with a lower
    // card.
    for (size_t j = 0; j < StarArray.size(); ++j)
        if (StarArray[j]) Global::ShowItem(StarArray[j].get(), j < cCardData->GetCardStarLevel());
    if (TypeBg && TypeName) {
        SetText(TypeName.get(), CardUtility::GetCardAttributeText(property));
        Global::SetTextColor(TypeName.get(), CardUtility::GetCardAttributeTextColor(property));
        SetSprite(TypeBg.get(), CardUtility::GetCardAttributeImage(property, false));
    }
    if (Frame) SetSprite(Frame.get(), CardUtility::GetCardFrame(quality, isBig));
    if (RankText) {
        SetText(RankText.get(), cCardData->GetCardUpgradeLevelString());
        // The rank text is hidden at upgrade level 0, so a card that was never upgraded shows no
        // rank.
        Global::ShowItem(RankText.get(), cCardData->GetCardUpgradeLevel() != 0);
    }
    if (RankBg_1 && RankBg_2) {
        SetSprite(RankBg_1.get(), CardUtility::GetCardFrame1(quality));
        SetSprite(RankBg_2.get(), CardUtility::GetCardFrame2(quality));
    }
    // The big layout has its own background and icon set; the small one changes the icon only and
    // leaves QualityBg as it is.
    if (isBig) {
        if (QualityBg) SetSprite(QualityBg.get(), CardUtility::GetCardQualityBg(quality));
        if (QualityIcon) SetSprite(QualityIcon.get(), CardUtility::GetCardQualityIcon(quality));
    } else if (QualityIcon) {
        SetSprite(QualityIcon.get(), CardUtility::GetCardSmallQualityIcon(quality));
    }
    // Follows isBig, unlike TypeBg above, which takes the small badge in both layouts.
    if (Extent) SetSprite(Extent.get(), CardUtility::GetCardAttributeImage(property, isBig));
    if (Lock) Global::ShowItem(Lock.get(), cCardData->IsLocked());
    // When isShowNew is off the badge node is not touched at all, so it keeps the state the layout
    // gave it.
    if (isShowNew && isNewCard) Global::ShowItem(isNewCard.get(), isNew);
}

void CardInfoShow::Set(uint32_t characterId, bool isBig, bool isNew) {
    HOTFIX_VOID(CardInfoShow, Set, 1, characterId, isBig, isNew);
    Set(std::make_shared<CCardData>(characterId), isBig, isNew);
}

// Passes isNew as false, so a panel with isShowNew set hides its badge.
void CardInfoShow::SetByRealData(std::shared_ptr<CCardData> cCardData, bool isBig) {
    HOTFIX_VOID(CardInfoShow, SetByRealData, 0, cCardData, isBig);
    if (cCardData) Set(cCardData, isBig, false);
}

void CardInfoShow::SetBySid(uint32_t sid, bool isBig) {
    HOTFIX_VOID(CardInfoShow, SetBySid, 0, sid, isBig);
    std::shared_ptr<CCardData> card = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(sid);
    // If the card or its row is missing, nothing is drawn and the previous content stays; a caller
    // reusing panels has to hide or clear them itself.
    if (card && card->GetTemplateCharacter()) Set(card, isBig, false);
}

void CardInfoShow::SetText(engine::GameObject* node, const std::string& text) {
    HOTFIX_VOID(CardInfoShow, SetText, 0, node, text);
    if (node) Global::SetItemText(node, text);
}

void CardInfoShow::SetText(engine::GameObject* node, uint32_t languageId) {
    HOTFIX_VOID(CardInfoShow, SetText, 1, node, languageId);
    if (node) Global::SetItemText(node, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

// Exists so that the unsigned ids from CardUtility and the tables match exactly; without it, the
// call would convert silently. The loading is done in the signed overload.
void CardInfoShow::SetSprite(engine::GameObject* node, uint32_t assetId) {
    HOTFIX_VOID(CardInfoShow, SetSprite, 0, node, assetId);
    SetSprite(node, static_cast<int32_t>(assetId));
}

void CardInfoShow::SetSprite(engine::GameObject* node, int32_t assetId) {
    HOTFIX_VOID(CardInfoShow, SetSprite, 1, node, assetId);
    // The callback is empty, so callers get no word of when the sprite is in place.
    if (node) UIAssetSpecify::LoadAndSetSprite(node, assetId, false, LoadAssetByIDCallBack());
}

}  // namespace client
