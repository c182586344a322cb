#pragma once
// The protagonist's attribute items, rebuilt one at a time as property notices arrive, and the
// relay of the attribute widgets' info-button presses to the protagonist view.
#include <cstdint>
#include <map>
#include <memory>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/player/ProtagonistAttributeItem.h"
#include "features/player/ProtagonistAttributeType.h"

namespace client {

enum class ProtagonistModelType : int32_t { OnPressBtnInfo = 0, OnPressBtnInfoEnd = 1 };

class ProtagonistModel : public IModel {
public:
    ProtagonistModel();
    void Init() override;
    // Keeps the items.
    void Reset() override;

    // Builds a new item of one of the five attributes and stores it; other values do nothing.
    void SetProtagonistAttributeItemByType(ProtagonistAttributeType attributeType);
    void SetProtagonistData();
    // The stored item, or a new one (not stored) before the attribute's first notice.
    std::shared_ptr<ProtagonistAttributeItem> GetProtagonistAttributeItemByType(ProtagonistAttributeType attributeType);
    std::shared_ptr<ProtagonistAttributeItem> GetCharmItem();
    std::shared_ptr<ProtagonistAttributeItem> GetOperateItem();
    std::shared_ptr<ProtagonistAttributeItem> GetAffinityItem();
    std::shared_ptr<ProtagonistAttributeItem> GetCookingItem();
    std::shared_ptr<ProtagonistAttributeItem> GetEloquenceItem();

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(ProtagonistModel);

private:
    std::shared_ptr<ProtagonistAttributeItem> mCharmItem;
    std::shared_ptr<ProtagonistAttributeItem> mOperateItem;
    std::shared_ptr<ProtagonistAttributeItem> mAffinityItem;
    std::shared_ptr<ProtagonistAttributeItem> mCookingItem;
    std::shared_ptr<ProtagonistAttributeItem> mEloquenceItem;
    std::map<ProtagonistAttributeType, std::shared_ptr<ProtagonistAttributeItem>> protagonistAttributeItemDic;
};

}  // namespace client
