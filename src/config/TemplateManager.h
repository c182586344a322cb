#pragma once
// The configuration tables. Stand-in (docs/stand-ins.md): the load completes on a later frame
// without reading files, and the getters read the rows put in through TableRowsStandIn.
#include <cstdint>

#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"

namespace tvrtemplate {
struct AUTHERRORCODE;
struct ERROR_CODE;
struct SOUND;
struct CASH;
struct SHOPSUBSCRIPTION;
struct CHANNEL_DATA;
struct CHAPTER;
struct TIMER;
}  // namespace tvrtemplate

class TemplateManager : public client::Singleton<TemplateManager> {
public:
    // Replaces any earlier callback.
    void SetLoadFinishedCallback(client::ResultDelegate callback);
    // Calls the stored callback once, on a later frame, when the last table has arrived.
    void Init() override;
    void Final() override;

    const tvrtemplate::ERROR_CODE* GetErrorCodeData(uint32_t id);
    const tvrtemplate::SOUND* GetSoundById(uint32_t id);
    // Rows of the shop's cash items and subscriptions, their channel data, and chapters; none
    // when missing.
    const tvrtemplate::CASH* GetCash(uint32_t id);
    const tvrtemplate::SHOPSUBSCRIPTION* GetShopSubscription(uint32_t id);
    const tvrtemplate::CHANNEL_DATA* GetChannelData(uint32_t id);
    const tvrtemplate::CHAPTER* GetCHAPTERById(uint32_t id);
    const tvrtemplate::AUTHERRORCODE* GetAuthErrorCodeData(uint32_t id);
    // None (after the line "MISS ID: [id], TYPE: [tvrtemplate.TIMER]") for an unknown id.
    const tvrtemplate::TIMER* GetTimer(uint32_t id);

private:
    client::ResultDelegate mLoadFinished;
};
