#include "config/TemplateManager.h"

#include <memory>

#include "config/standin/TableRowsStandIn.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

using client::StandIn;

void TemplateManager::SetLoadFinishedCallback(client::ResultDelegate callback) { mLoadFinished = std::move(callback); }

void TemplateManager::Init() {
    StandIn::Record("TemplateManager.Init");
    // A manager dropped before its files arrive reports nothing.
    std::weak_ptr<TemplateManager> self = GetShared();
    StandIn::CompleteLater("TemplateManager", [self](bool success) {
        auto me = self.lock();
        if (!me) return;
        if (!success) client::Log::LogError("=== TemplateManager:Init error, the tables could not be loaded!");
        client::Global::SafelyInvoke(me->mLoadFinished, true);
    });
}

void TemplateManager::Final() {}

const tvrtemplate::ERROR_CODE* TemplateManager::GetErrorCodeData(uint32_t id) { return TableRowsStandIn::FindErrorCode(id); }

const tvrtemplate::SOUND* TemplateManager::GetSoundById(uint32_t id) { return TableRowsStandIn::FindSound(id); }

const tvrtemplate::CASH* TemplateManager::GetCash(uint32_t id) { return TableRowsStandIn::FindCash(id); }

const tvrtemplate::SHOPSUBSCRIPTION* TemplateManager::GetShopSubscription(uint32_t id) {
    return TableRowsStandIn::FindShopSubscription(id);
}

const tvrtemplate::CHANNEL_DATA* TemplateManager::GetChannelData(uint32_t id) { return TableRowsStandIn::FindChannelData(id); }

const tvrtemplate::CHAPTER* TemplateManager::GetCHAPTERById(uint32_t id) { return TableRowsStandIn::FindChapter(id); }
const tvrtemplate::AUTHERRORCODE* TemplateManager::GetAuthErrorCodeData(uint32_t id) {
    return TableRowsStandIn::FindAuthErrorCode(id);
}

const tvrtemplate::TIMER* TemplateManager::GetTimer(uint32_t id) {
    const tvrtemplate::TIMER* row = TableRowsStandIn::FindTimer(id);
    if (!row) client::Log::log("MISS ID: [" + std::to_string(id) + "], TYPE: [tvrtemplate.TIMER]");
    return row;
}
