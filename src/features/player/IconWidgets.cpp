#include "features/player/IconWidgets.h"

#include "core/ItemDataManager.h"
#include "core/standin/StandIn.h"
#include "engine/ComponentFactory.h"
#include "protocol/messages/RoleMessages.h"

namespace client::Icon {

namespace {

std::string Args(uint32_t a, uint32_t b, uint32_t c) {
    return "(" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ")";
}

}  // namespace

void IconCardGobj::RegisterComponent() {
    engine::ComponentFactory::Register<IconCardGobj>("IconCardGobj")
        .Field("m_GobjBkg", &IconCardGobj::m_GobjBkg)
        .Field("m_GobjIcon", &IconCardGobj::m_GobjIcon)
        .Field("m_GobjFrame", &IconCardGobj::m_GobjFrame);
}

void IconItemGobj::RegisterComponent() {
    engine::ComponentFactory::Register<IconItemGobj>("IconItemGobj")
        .Field("gobjIcon", &IconItemGobj::gobjIcon)
        .Field("GobjFrame", &IconItemGobj::GobjFrame);
}

void IconShown::SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) {
    if (!pbItem) return;
    mItem = ItemDataManager::GetInstance()->GetItem(pbItem->itemType, pbItem->id, pbItem->num);
    StandIn::Record(Name() + ".SetPBItem" + Args(pbItem->itemType, pbItem->id, pbItem->num));
}

void IconShown::SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) {
    if (!itemDis) return;
    mItem = ItemDataManager::GetInstance()->GetItem(itemDis->category, itemDis->id, itemDis->num);
    StandIn::Record(Name() + ".SetPBItemDis" + Args(itemDis->category, itemDis->id, itemDis->num));
}

void IconShown::SetItemData(std::shared_ptr<DBItemDataBase> itemData) {
    if (!itemData) return;
    mItem = itemData;
    StandIn::Record(Name() + ".SetItemData" + Args(itemData->itemType, itemData->ID, itemData->count));
}

void IconShown::SetPrivilegeType(PrivilegeType type) {
    mPrivilegeType = type;
    StandIn::Record(Name() + ".SetPrivilegeType(" + std::to_string(static_cast<int32_t>(type)) + ")");
}

void IconCard::DestroyGobj() {
    if (m_Gobj) engine::Destroy(m_Gobj->gameObject());
}

engine::Transform* IconCard::GetGobjTransform() { return m_Gobj ? m_Gobj->transform() : nullptr; }

engine::GameObject* IconCard::GetCardBackground() { return m_Gobj ? m_Gobj->m_GobjBkg.get() : nullptr; }

std::vector<engine::GameObject*> IconCard::GetPictureAndFrame() {
    if (!m_Gobj) return {};
    return {m_Gobj->m_GobjIcon.get(), m_Gobj->m_GobjFrame.get()};
}

void IconItem::DestroyGobj() {
    if (m_Gobj) engine::Destroy(m_Gobj->gameObject());
}

engine::Transform* IconItem::GetGobjTransform() { return m_Gobj ? m_Gobj->transform() : nullptr; }

std::vector<engine::GameObject*> IconItem::GetPictureAndFrame() {
    if (!m_Gobj) return {};
    return {m_Gobj->gobjIcon.get(), m_Gobj->GobjFrame.get()};
}

}  // namespace client::Icon
