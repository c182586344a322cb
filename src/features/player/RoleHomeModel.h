#pragma once
// A character's home screen: which character it shows and the asset ids scripts tell it to load.
#include <cstdint>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace client {

class RoleHomeModel : public IModel {
public:
    // Fired, without a parameter, for each asset id added.
    static constexpr int32_t REFRESH_ASSET_ID = 1000;

    RoleHomeModel();
    void Init() override;
    void Reset() override;
    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }

    // Opens the home view for a character; id 0 opens nothing and logs an error.
    void Enter(uint32_t characterId);
    void Exit();
    void SetAssetId(uint32_t id);
    // The model's own list, in the order added; the same object for the model's life.
    std::vector<uint32_t>& GetAssetIDs();

    uint32_t m_RoleId = 0;

    HOTFIX_EXPOSED(RoleHomeModel);

private:
    std::vector<uint32_t> m_AssetIds;
};

}  // namespace client
