/*
 * Fills the nodes of an icon's template clone from a bag item, a reward record or an item
 * description. InitGobj has to bind the clone's record first, because the node setters do nothing
 * without it. The data setters then resolve the description, keep it in mItem, load pictures,
 * frame and name from it, and apply the holder's settings in m_Param. The count setting is applied
 * last, since setting a count can switch its text on again. Apart from that flow, each record
 * collects its own texts once and refits them in LateUpdate.
 */
#include "features/player/IconWidgets.h"

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "features/player/CardUtility.h"
#include "features/player/IconUtil.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client::Icon {

namespace {

constexpr uint32_t kLevelText = 106;

// A missing node is skipped, so callers can pass a record's optional nodes without testing them.
// For a Ref to a GameObject this overload wins over the template below, which goes through a
// component to its object.
void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
    if (node) node->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

std::shared_ptr<DBItemDataBase> Describe(uint32_t type, uint32_t id) {
    return ItemDataManager::GetInstance()->GetItem(type, id, 0);
}

std::string Count(uint32_t count) { return "x" + std::to_string(count); }

// The cast gives null when the object's transform is not a RectTransform, so a caller gets null
// both for a missing object and for one without a rectangle.
engine::RectTransform* RectOf(const engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
engine::RectTransform* RectOf(const engine::Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }

// How wide each text may run, a share of the icon's width: a name under the icon a tenth past
// each side of it (a grid's cells stand farther apart), a count within the icon's margins, a
// card's level beside its count on the bottom row, its rank and count in their corners.
constexpr float kNameRoom = 1.2f;
// On an icon 100 units wide a count may run 92, which leaves 8 for the margins.
constexpr float kCountRoom = 0.92f;
// Level and count share a card's bottom row from opposite corners: 0.6 + 0.4 = 1.0, so at full
// length they meet without overlapping. Raising one share means lowering the other.
constexpr float kLevelRoom = 0.6f;
constexpr float kCornerRoom = 0.4f;

using Overflow = IconPrint::Overflow;

}  // namespace

void IconGobj::LateUpdate() {
    // Collected on the first LateUpdate instead of at construction, when the node references are
    // not filled in yet. It happens once, so a text assigned to the record later is not picked up.
    if (!mPrintCollected) {
        mPrintCollected = true;
        CollectPrint(mPrint);
    }
    float scale = 0, least = 0;
    // An icon with no texts, or one that cannot be measured yet, is left as it is and tried again
    // next frame.
    if (mPrint.empty() || !IconPrint::Measure(transform(), scale, least)) return;
    mPrint.Fit(RectOf(gameObject()), scale, least);
}

void IconGobj::CollectPrint(IconPrint& print) {
    // The privilege line spans the icon's top and grows downwards.
    if (privilege && privilege->text) print.Add(privilege->text.get(), RectOf(privilege.get()), {0.5f, 1}, 1, Overflow::Shrink);
}

// The base call adds the privilege line; an override that leaves it out loses that text from the
// fitting. The pair in braces is the corner or edge a text grows from: {1, 0} is the lower right,
// {0.5f, 1} the middle of the top edge.
void IconItemGobj::CollectPrint(IconPrint& print) {
    IconGobj::CollectPrint(print);
    if (TextCount) print.Add(TextCount.get(), RectOf(TextCount.get()), {1, 0}, kCountRoom, Overflow::Shrink);
    // The name is placed through its root node when the template has one, and through the text's
    // own rectangle otherwise.
    if (TextName)
        print.Add(TextName.get(), GobjNameRoot ? RectOf(GobjNameRoot.get()) : RectOf(TextName.get()), {0.5f, 1}, kNameRoom, Overflow::Hide);
}

void IconCardGobj::CollectPrint(IconPrint& print) {
    IconGobj::CollectPrint(print);
    // Level sits in the lower left, rank in the upper right and count in the lower right, so each
    // grows away from its own corner.
    if (m_TextLevel) print.Add(m_TextLevel.get(), RectOf(m_TextLevel.get()), {0, 0}, kLevelRoom, Overflow::Shrink);
    if (m_TextRank) print.Add(m_TextRank.get(), RectOf(m_TextRank.get()), {1, 1}, kCornerRoom, Overflow::Shrink);
    if (m_TextCount) print.Add(m_TextCount.get(), RectOf(m_TextCount.get()), {1, 0}, kCornerRoom, Overflow::Shrink);
    if (m_TextName)
        print.Add(m_TextName.get(), GobjNameRoot ? RectOf(GobjNameRoot.get()) : RectOf(m_TextName.get()), {0.5f, 1}, kNameRoom, Overflow::Hide);
}

// The quoted names are strings separate from the member pointers, so renaming a member in C++ does
// not change the name the factory knows it by.
void IconGobj::RegisterComponent() {
    engine::ComponentFactory::Register<IconGobj>("IconGobj")
        .Field("GobjNameRoot", &IconGobj::GobjNameRoot)
        .Field("privilege", &IconGobj::privilege);
}

void IconItemGobj::RegisterComponent() {
    engine::ComponentFactory::Register<IconItemGobj>("IconItemGobj")
        .Base<IconGobj>()
        .Field("gobjIcon", &IconItemGobj::gobjIcon)
        .Field("GobjFrame", &IconItemGobj::GobjFrame)
        .Field("TextName", &IconItemGobj::TextName)
        .Field("TextCount", &IconItemGobj::TextCount)
        .Field("Ornament", &IconItemGobj::Ornament);
}

void IconCardGobj::RegisterComponent() {
    engine::ComponentFactory::Register<IconCardGobj>("IconCardGobj")
        .Base<IconGobj>()
        .Field("m_GobjBkg", &IconCardGobj::m_GobjBkg)
        .Field("m_GobjIcon", &IconCardGobj::m_GobjIcon)
        .Field("m_GobjFrame", &IconCardGobj::m_GobjFrame)
        .Field("m_GobjQuality", &IconCardGobj::m_GobjQuality)
        .Field("m_GobjLock", &IconCardGobj::m_GobjLock)
        .Field("m_TransStar", &IconCardGobj::m_TransStar)
        .Field("m_AttrProperty", &IconCardGobj::m_AttrProperty)
        .Field("m_GobjPiece", &IconCardGobj::m_GobjPiece)
        .Field("m_TextRank", &IconCardGobj::m_TextRank)
        .Field("m_TextLevel", &IconCardGobj::m_TextLevel)
        .Field("m_TextName", &IconCardGobj::m_TextName)
        .Field("m_TextCount", &IconCardGobj::m_TextCount);
}

// ---- shared ----

void IconShown::InitGobj(IconGobj* gobj) { iconGobj = engine::Ref<IconGobj>(gobj); }

// SetItemData is virtual, so the call lands in the derived icon's version and fills its nodes.
// IconItem relies on this; IconCard replaces the whole method, because it needs card data as well.
void IconShown::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) {
    if (pbItem) SetItemData(Describe(pbItem->itemType, pbItem->id));
}

void IconShown::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    if (itemDis) SetItemData(Describe(itemDis->category, itemDis->id));
}

void IconShown::SetItemData(std::shared_ptr<DBItemDataBase> itemData) { mItem = std::move(itemData); }

// The kind is remembered even when there is no label to show it. InitGobj does not replay it, so
// the record must be bound before this call for the label to change.
void IconShown::SetPrivilegeType(PrivilegeType type) {
    mPrivilegeType = type;
    IconGobj* gobj = iconGobj.get();
    // The cast goes from one enum to another by number, so both must keep the same values for the
    // same kinds.
    if (gobj && gobj->privilege) gobj->privilege->SetPrivilegeType(static_cast<client::PrivilegeType>(type));
}

void IconShown::LoadAndSetAssetInt(engine::GameObject* node, int32_t assetId) {
    if (node) UIAssetSpecify::LoadAndSetSpriteWithAlpha(node, assetId, false, {});
}

void IconShown::LoadAndSetAssetUint(engine::GameObject* node, uint32_t assetId) {
    LoadAndSetAssetInt(node, static_cast<int32_t>(assetId));
}

void IconShown::SetText(engine::Text* text, uint32_t txtId) {
    if (text) text->SetText(TextManager::GetInstance()->GetLocalizationString(txtId, true));
}

void IconShown::SetTextString(engine::Text* text, const std::string& str) {
    if (text) text->SetText(str);
}

// ---- item icon ----

void IconItem::InitGobj(IconGobj* gobj) {
    IconShown::InitGobj(gobj);
    // The cast gives null for a record of another kind. The privilege line still works through
    // iconGobj then, while the item setters find no m_Gobj and do nothing.
    m_Gobj = engine::Ref<IconItemGobj>(dynamic_cast<IconItemGobj*>(gobj));
}

void IconItem::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) {
    if (!pbItem) return;
    IconShown::SetPBItem(pbItem);
    // The description brings its own count, which SetItemData has just written; the amount in the
    // bag replaces it. That may switch the text on again, so the count setting is applied once
    // more afterwards.
    SetItemCount(static_cast<int32_t>(pbItem->num));
    RefreshIconCountParam();
}

void IconItem::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    if (!itemDis) return;
    IconShown::SetPBItemDis(itemDis);
    SetItemCount(static_cast<int32_t>(itemDis->num));
    RefreshIconCountParam();
}

void IconItem::SetItemData(std::shared_ptr<DBItemDataBase> itemData) {
    if (!itemData) return;
    // The qualified call runs the base version, which only stores the item; an unqualified one
    // would call this method again without end.
    IconShown::SetItemData(itemData);
    if (IconItemGobj* gobj = m_Gobj.get()) {
        LoadAndSetAssetUint(gobj->gobjIcon.get(), itemData->icon);
        LoadAndSetAssetInt(gobj->GobjFrame.get(), IconUtil::GetIconFrame(itemData->quality));
        SetText(gobj->TextName.get(), itemData->NameKey);
        SetItemCount(static_cast<int32_t>(itemData->count));
    }
    // Runs after the nodes are filled, so that a count switched on by SetItemCount is hidden again
    // when the holder wants none.
    RefreshIconParam();
    RefreshItemExternInfo(itemData);
}

// A count of 3 reads "x3". Zero and negative values hide the text and leave its old wording in
// place, which is not seen while hidden.
void IconItem::SetItemCount(int32_t count) {
    IconItemGobj* gobj = m_Gobj.get();
    if (!gobj || !gobj->TextCount) return;
    gobj->TextCount->gameObject()->SetActive(count > 0);
    if (count >= 1) gobj->TextCount->SetText(Count(static_cast<uint32_t>(count)));
}

// Badge 0 stands for no badge and is also what remains when a table row is missing. An ornament's
// row holds the picture in its style field, while a make-up item takes two steps: its row gives
// style_id, and that style's row gives the icon.
void IconItem::RefreshItemExternInfo(std::shared_ptr<DBItemDataBase> itemData) {
    IconItemGobj* gobj = m_Gobj.get();
    if (!gobj || !gobj->Ornament || !itemData) return;
    uint32_t badge = 0;
    auto* tables = TemplateManager::GetInstance();
    if (itemData->itemType == TemplateConst::ORNAMENT) {
        if (tvrtemplate::ORNAMENT* row = tables->GetOrnamentByID(itemData->ID)) badge = row->style;
    } else if (itemData->itemType == TemplateConst::MAKEUPITEM) {
        if (tvrtemplate::MAKEUP* row = tables->GetMakeUpByID(itemData->ID))
            if (tvrtemplate::MAKEUPSTYLE* style = tables->GetMakeUpStyleByID(row->style_id)) badge = style->icon;
    }
    if (badge != 0) {
        UIAssetSpecify::LoadAndSetSprite(gobj->Ornament.get(), static_cast<int32_t>(badge), false, {});
        gobj->Ornament->SetActive(true);
    } else {
        // An icon can be filled again with another item, so the former badge is cleared as well as
        // hidden.
        UIAssetSpecify::ClearAsset(gobj->Ornament.get());
        gobj->Ornament->SetActive(false);
    }
}

// Without settings the nodes keep the state they have, unlike IconCard, which then switches its
// name and background on. ShowIconBkg governs the frame here, since an item record has no
// background node.
void IconItem::RefreshIconParam() {
    IconItemGobj* gobj = m_Gobj.get();
    if (!m_Param || !gobj) return;
    SetActive(gobj->GobjNameRoot, m_Param->ShowName);
    if (gobj->TextName) gobj->TextName->SetColor(m_Param->NameTextColor);
    SetActive(gobj->GobjFrame, m_Param->ShowIconBkg);
    RefreshIconCountParam();
}

// Only ever hides. Whether the count shows at all is decided in SetItemCount, so turning ShowCount
// back on needs a new count to bring the text back.
void IconItem::RefreshIconCountParam() {
    IconItemGobj* gobj = m_Gobj.get();
    if (gobj && gobj->TextCount && m_Param && !m_Param->ShowCount) gobj->TextCount->gameObject()->SetActive(false);
}

void IconItem::DestroyGobj() {
    if (m_Gobj) engine::Destroy(m_Gobj->gameObject());
}

engine::Transform* IconItem::GetGobjTransform() { return m_Gobj ? m_Gobj->transform() : nullptr; }

// Either entry can be null, since both nodes are optional; an unbound icon gives an empty list.
std::vector<engine::GameObject*> IconItem::GetPictureAndFrame() {
    if (!m_Gobj) return {};
    return {m_Gobj->gobjIcon.get(), m_Gobj->GobjFrame.get()};
}

// ---- card icon ----

void IconCard::InitGobj(IconGobj* gobj) {
    // A null record keeps the earlier binding here, whereas IconItem would drop its own.
    if (!gobj) return;
    IconShown::InitGobj(gobj);
    m_Gobj = engine::Ref<IconCardGobj>(dynamic_cast<IconCardGobj*>(gobj));
}

// A type that is neither is drawn as a card, so its id is then taken for a character id by the
// callers.
bool IconCard::IsPiece(uint32_t type) {
    if (type == TemplateConst::CHARACTER) return false;
    if (type == TemplateConst::CHARACTER_PIECE) return true;
    Log::LogError("IsPiece template type=" + std::to_string(type));
    return false;
}

std::shared_ptr<CCardData> IconCard::GetCardDataByPieceID(uint32_t id) {
    uint32_t character = id;
    if (tvrtemplate::CHARACTER_PIECE* row = TemplateManager::GetInstance()->GetCharacterPieceByID(id))
        character = row->character_id;
    return std::make_shared<CCardData>(character);
}

std::shared_ptr<DBItemDataBase> IconCard::GetDBItemDataBase(uint32_t type, uint32_t id) { return Describe(type, id); }

// Level, rank, lock and stars come from the bag entry itself for a card, and from the piece's
// character for a piece. Picture, frame, quality and name come from the description.
void IconCard::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) {
    if (pbItem) {
        const bool piece = IsPiece(pbItem->itemType);
        auto card = piece ? GetCardDataByPieceID(pbItem->id) : std::make_shared<CCardData>(pbItem);
        SetCardData(card);
        auto described = GetDBItemDataBase(pbItem->itemType, pbItem->id);
        if (described) {
            // The bag's own card: its picture follows its star level.
            auto own = std::make_shared<DBItemDataBase>(*described);
            own->icon = card->GetCardIcon();
            described = own;
        }
        LoadSetAsset(described);
        // A count of 1 hides the text, so a bag entry shows no number here. The reward record
        // below passes its num on instead.
        SetItemCount(1);
        SetPiece(piece);
    }
    RefreshIconCountParam();
}

void IconCard::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    if (itemDis) {
        const bool piece = IsPiece(itemDis->category);
        SetCardData(piece ? GetCardDataByPieceID(itemDis->id) : std::make_shared<CCardData>(itemDis->id));
        LoadSetAsset(GetDBItemDataBase(itemDis->category, itemDis->id));
        SetItemCount(itemDis->num);
        SetPiece(piece);
    }
    RefreshIconCountParam();
}

// The description's own count is not read, unlike in IconItem.
void IconCard::SetItemData(std::shared_ptr<DBItemDataBase> itemData) {
    if (itemData) {
        const bool piece = IsPiece(itemData->itemType);
        SetCardData(piece ? GetCardDataByPieceID(itemData->ID) : std::make_shared<CCardData>(itemData->ID));
        LoadSetAsset(itemData);
        SetItemCount(1);
        SetPiece(piece);
    }
    RefreshIconCountParam();
}

// Only the nodes that depend on the card are set here; LoadSetAsset does the rest, and the callers
// run both.
void IconCard::SetCardData(std::shared_ptr<CCardData> card) {
    if (!card) return;
    SetTextLevel(card->GetCardLevel());
    SetTextRank(card->GetCardUpgradeLevel());
    SetLocked(card->IsLocked());
    SetRankStar(card->GetCardStarLevel());
    SetCardAttrProperty(CardUtility::GetCardAttributeImage(card->GetCardProperty(), false));
}

void IconCard::LoadSetAsset(std::shared_ptr<DBItemDataBase> itemData) {
    if (!itemData) return;
    // Called on the base by name: the virtual SetItemData of this class leads back to
    // LoadSetAsset.
    IconShown::SetItemData(itemData);
    if (IconCardGobj* gobj = m_Gobj.get()) {
        LoadAndSetAssetUint(gobj->m_GobjIcon.get(), itemData->icon);
        LoadAndSetAssetInt(gobj->m_GobjFrame.get(), IconUtil::GetCardIconFrame(itemData->quality));
        LoadAndSetAssetUint(gobj->m_GobjQuality.get(),
                            CardUtility::GetCardSmallQualityIcon(static_cast<uint32_t>(itemData->quality)));
        SetText(gobj->m_TextName.get(), itemData->NameKey);
    }
    RefreshIconParam();
}

// A count of 5 reads "x5". A count of 1 writes "x1" but stays hidden, and 0 leaves the old text
// hidden.
void IconCard::SetItemCount(uint32_t count) {
    IconCardGobj* gobj = m_Gobj.get();
    if (!gobj || !gobj->m_TextCount) return;
    gobj->m_TextCount->gameObject()->SetActive(count > 1);
    if (count != 0) gobj->m_TextCount->SetText(Count(count));
}

void IconCard::SetTextLevel(uint32_t level) {
    IconCardGobj* gobj = m_Gobj.get();
    if (!gobj || !gobj->m_TextLevel) return;
    gobj->m_TextLevel->SetText(TextManager::GetInstance()->GetLocalizationString(kLevelText, true) + std::to_string(level));
}

// Rank 0 reads "+0"; the text is not switched off for it.
void IconCard::SetTextRank(uint32_t rank) {
    if (IconCardGobj* gobj = m_Gobj.get()) SetTextString(gobj->m_TextRank.get(), "+" + std::to_string(rank));
}

// With five star nodes and a count of 3, children 0 to 2 are switched on and 3 and 4 off. Those
// past the count are turned off explicitly, so an icon can go from more stars to fewer. A count
// above the number of children lights them all.
void IconCard::SetRankStar(uint32_t count) {
    IconCardGobj* gobj = m_Gobj.get();
    engine::Transform* stars = gobj ? gobj->m_TransStar.get() : nullptr;
    if (!stars) return;
    for (int i = 0; i < stars->childCount(); ++i)
        stars->GetChild(i)->gameObject()->SetActive(static_cast<uint32_t>(i) < count);
}

// The setting is read when card data arrives; RefreshIconParam does not touch the lock, so a
// changed ShowLock takes effect with the next card.
void IconCard::SetLocked(bool locked) {
    if (IconCardGobj* gobj = m_Gobj.get()) SetActive(gobj->m_GobjLock, locked && ShowLock());
}

void IconCard::SetCardAttrProperty(uint32_t assetId) {
    if (IconCardGobj* gobj = m_Gobj.get()) LoadAndSetAssetUint(gobj->m_AttrProperty.get(), assetId);
}

void IconCard::SetPiece(bool flag) {
    if (IconCardGobj* gobj = m_Gobj.get()) SetActive(gobj->m_GobjPiece, flag);
}

engine::GameObject* IconCard::GetIconBG() { return m_Gobj ? m_Gobj->m_GobjBkg.get() : nullptr; }

void IconCard::RefreshIconParam() {
    IconCardGobj* gobj = m_Gobj.get();
    if (!gobj) return;
    // Without settings everything shows.
    SetActive(gobj->GobjNameRoot, !m_Param || m_Param->ShowName);
    if (gobj->m_TextName && m_Param) gobj->m_TextName->SetColor(m_Param->NameTextColor);
    SetActive(gobj->m_GobjBkg, !m_Param || m_Param->ShowIconBkg);
}

// As with the item icon, this can hide the count but not bring it back.
void IconCard::RefreshIconCountParam() {
    IconCardGobj* gobj = m_Gobj.get();
    if (gobj && gobj->m_TextCount && m_Param && !m_Param->ShowCount) gobj->m_TextCount->gameObject()->SetActive(false);
}

void IconCard::DestroyGobj() {
    if (m_Gobj) engine::Destroy(m_Gobj->gameObject());
}

engine::Transform* IconCard::GetGobjTransform() { return m_Gobj ? m_Gobj->transform() : nullptr; }

std::vector<engine::GameObject*> IconCard::GetPictureAndFrame() {
    if (!m_Gobj) return {};
    return {m_Gobj->m_GobjIcon.get(), m_Gobj->m_GobjFrame.get()};
}

}  // namespace client::Icon
