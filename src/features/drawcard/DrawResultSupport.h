#pragma once
// What the single and multi draw results share: their text and sprite setters, the way back to
// the pool, and the next result shown in their place when a draw from them is answered.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/global/Global.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/drawcard/DrawCardText.h"
#include "protocol/messages/CardMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client::drawresult {

inline void SetText(engine::GameObject* obj, const std::string& text) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

inline void SetText(engine::GameObject* obj, uint32_t languageId) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, drawcardtext::Localized(languageId));
}

inline void SetSprite(engine::GameObject* obj, int32_t assetId) {
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, {});
}

// The draw screen of the result's pool (none without a result), the result closed.
inline void BackToPool(const std::shared_ptr<tvrprotocol::PBShopDrawACK>& result, const std::string& window) {
    UIManager* ui = UIManager::GetInstance();
    ui->Show(DrawCardModel::UILuckyDraw, result ? std::any(result->id) : std::any());
    ui->Close(window);
}

// A draw answered with cards replaces the result by the show of the new cards.
inline void ShowNextDraw(int32_t type, const std::any& param, const std::string& window) {
    if (type != static_cast<int32_t>(DrawCardModelType::PBShopDrawACK)) return;
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawACK>>(&param);
    if (!ack || !*ack || (*ack)->cards.empty()) return;
    UIManager* ui = UIManager::GetInstance();
    ui->Close(window);
    ui->Show(DrawCardModel::UILuckydraw_Show, std::any(*ack));
}

}  // namespace client::drawresult
