#include "config/TextManager.h"

#include <memory>

#include "config/standin/TableRowsStandIn.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

using client::StandIn;

namespace {
constexpr uint32_t kNamelessPlayerText = 19211;
}

void TextManager::SetTextFinishCallback(client::ResultDelegate callback) { mTextFinish = std::move(callback); }

void TextManager::Init() {
    StandIn::Record("TextManager.Init");
    std::weak_ptr<TextManager> self = GetShared();
    StandIn::CompleteLater("TextManager", [self](bool success) {
        auto me = self.lock();
        if (!me) return;
        if (!success) client::Log::LogError("=== TextManager:Init error, the texts could not be loaded!");
        me->mLoaded = true;
        client::Global::SafelyInvoke(me->mTextFinish, true);
    });
}

void TextManager::Final() {}

std::string TextManager::GetLocalizationString(uint32_t id, bool escape) {
    if (id == 0 || !mLoaded) return {};
    const std::string* text = TableRowsStandIn::FindText(id);
    if (!text) {
        client::Log::LogError("Language Missing " + std::to_string(id));
        return {};
    }
    std::string out = *text;
    if (escape) {
        // The role name comes with the player data; until then every player is nameless.
        const std::string token = "{player}";
        std::string name;
        if (name.empty() && id != kNamelessPlayerText) name = GetLocalizationString(kNamelessPlayerText, false);
        for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + name.size()))
            out.replace(at, token.size(), name);
    }
    return out;
}
