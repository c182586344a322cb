/*
 * Keeps the protagonist's five attribute items, each reachable both through its own field and
 * through a map keyed by attribute type. SetProtagonistAttributeItemByType is the only writer of
 * the fields; SetProtagonistData empties the map and calls it for each of the five. Readers go by
 * type through the map, or by the named getters through the fields.
 */
#include "features/player/ProtagonistModel.h"

#include "core/Hotfix.h"

namespace client {

HOTFIX_EXPOSE(ProtagonistModel, BaseProxy_Init, BaseProxy_Reset);

ProtagonistModel::ProtagonistModel() { HOTFIX_CTOR(ProtagonistModel, 0); }

void ProtagonistModel::Init() {
    HOTFIX_VOID(ProtagonistModel, Init, 0);
    IModel::Init();
}

void ProtagonistModel::Reset() {
    HOTFIX_VOID(ProtagonistModel, Reset, 0);
    IModel::Reset();
}

// Replaces the item instead of updating it, so a caller still holding the earlier shared pointer
// keeps the old object.
void ProtagonistModel::SetProtagonistAttributeItemByType(ProtagonistAttributeType attributeType) {
    HOTFIX_VOID(ProtagonistModel, SetProtagonistAttributeItemByType, 0, attributeType);
    std::shared_ptr<ProtagonistAttributeItem>* field = nullptr;
    switch (attributeType) {
        case ProtagonistAttributeType::Charm: field = &mCharmItem; break;
        case ProtagonistAttributeType::Operate: field = &mOperateItem; break;
        case ProtagonistAttributeType::Affinity: field = &mAffinityItem; break;
        case ProtagonistAttributeType::Cooking: field = &mCookingItem; break;
        case ProtagonistAttributeType::Eloquence: field = &mEloquenceItem; break;
    }
    // A value outside the five cases leaves the pointer null; returning here avoids writing
    // through it and adding a stray map entry.
    if (field == nullptr) return;
    *field = std::make_shared<ProtagonistAttributeItem>(attributeType);
    // The map shares the object just put in the field, so both lookups give the same item.
    protagonistAttributeItemDic[attributeType] = *field;
}

void ProtagonistModel::SetProtagonistData() {
    HOTFIX_VOID(ProtagonistModel, SetProtagonistData, 0);
    protagonistAttributeItemDic.clear();
    for (ProtagonistAttributeType type : {ProtagonistAttributeType::Charm, ProtagonistAttributeType::Operate,
                                          ProtagonistAttributeType::Affinity, ProtagonistAttributeType::Cooking,
                                          ProtagonistAttributeType::Eloquence}) {
        SetProtagonistAttributeItemByType(type);
    }
}

// The fallback makes the result non-null, but two calls for an absent type return two separate
// objects.
std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetProtagonistAttributeItemByType(
    ProtagonistAttributeType attributeType) {
    HOTFIX_FN(ProtagonistModel, GetProtagonistAttributeItemByType, 0, attributeType);
    auto it = protagonistAttributeItemDic.find(attributeType);
    if (it != protagonistAttributeItemDic.end() && it->second) return it->second;
    return std::make_shared<ProtagonistAttributeItem>(attributeType);
}

// Unlike the lookup by type, this getter and the four below return null until their item has been
// built.
std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetCharmItem() {
    HOTFIX_FN(ProtagonistModel, GetCharmItem, 0);
    return mCharmItem;
}

std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetOperateItem() {
    HOTFIX_FN(ProtagonistModel, GetOperateItem, 0);
    return mOperateItem;
}

std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetAffinityItem() {
    HOTFIX_FN(ProtagonistModel, GetAffinityItem, 0);
    return mAffinityItem;
}

std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetCookingItem() {
    HOTFIX_FN(ProtagonistModel, GetCookingItem, 0);
    return mCookingItem;
}

std::shared_ptr<ProtagonistAttributeItem> ProtagonistModel::GetEloquenceItem() {
    HOTFIX_FN(ProtagonistModel, GetEloquenceItem, 0);
    return mEloquenceItem;
}

}  // namespace client
