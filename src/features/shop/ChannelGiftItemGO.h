#pragma once
// One item of a store-channel gift block: the item of one entry of a CHANNEL_GIFT row, the gift's
// name and its received or can-receive marks.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace tvrtemplate {
struct CHANNEL_GIFT;
}

namespace client {

class ChannelGiftItemGO : public engine::Behaviour {
public:
    static constexpr const char* kItemName = "Item";
    static constexpr const char* kCanReceiveName = "CanReceive";
    static constexpr const char* kReceivedName = "Received";
    static constexpr const char* kGiftNameName = "GiftName";

    ChannelGiftItemGO();
    void SetData(std::shared_ptr<tvrtemplate::CHANNEL_GIFT> row, uint32_t index);
    void Init();
    void RefreshBase();
    void RefreshTag();

    engine::Ref<engine::GameObject> mItem, mCanReceive, mReceived, mGiftName;
    std::shared_ptr<tvrtemplate::CHANNEL_GIFT> mData;
    uint32_t mIndex = 0;
    uint32_t oppoID = 0;
    uint32_t meizuID = 0;

    HOTFIX_EXPOSED(ChannelGiftItemGO);
};

}  // namespace client
