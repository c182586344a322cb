/*
 * Records which character the home screen is for, asks the UI manager to show it and gathers asset
 * ids for listeners. Exit clears this data through Reset and does not itself close the view.
 */
#include "features/player/RoleHomeModel.h"

#include <string>

#include "core/Hotfix.h"
#include "engine/base/Debug.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

HOTFIX_EXPOSE(RoleHomeModel, BaseProxy_Init, BaseProxy_Reset, m_RoleId, Enter, Exit, SetAssetId, GetAssetIDs);

RoleHomeModel::RoleHomeModel() { HOTFIX_CTOR(RoleHomeModel, 0); }

void RoleHomeModel::Init() {
    HOTFIX_VOID(RoleHomeModel, Init, 0);
    IModel::Init();
}

void RoleHomeModel::Reset() {
    HOTFIX_VOID(RoleHomeModel, Reset, 0);
    m_AssetIds.clear();
    m_RoleId = 0;
    IModel::Reset();
}

void RoleHomeModel::Enter(uint32_t characterId) {
    HOTFIX_VOID(RoleHomeModel, Enter, 0, characterId);
    // Stored before Show, so the view can read it while opening. An id of 0 also replaces the
    // previous character.
    m_RoleId = characterId;
    if (characterId == 0) {
        engine::Debug::LogError("Invalid character id: " + std::to_string(characterId));
        return;
    }
    UIManager::GetInstance()->Show(UIPaths::UIRole_Home, {});
}

void RoleHomeModel::Exit() {
    HOTFIX_VOID(RoleHomeModel, Exit, 0);
    Reset();
}

void RoleHomeModel::SetAssetId(uint32_t id) {
    HOTFIX_VOID(RoleHomeModel, SetAssetId, 0, id);
    // Added before the notice, which carries no id: listeners find the new one at the end of the
    // list. Duplicates are kept.
    m_AssetIds.push_back(id);
    InvokeDelegates(REFRESH_ASSET_ID);
}

std::vector<uint32_t>& RoleHomeModel::GetAssetIDs() {
    HOTFIX_FN(RoleHomeModel, GetAssetIDs, 0);
    return m_AssetIds;
}

}  // namespace client
