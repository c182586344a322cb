#pragma once
// The card album: one entry per character with an album of its own (PEOPLE is_lovelevel 1),
// in character id order, then the combined entry for every other character's cards. Built from
// the tables alone; whether a picture is unlocked is asked of the player's card history.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/Hook.h"
#include "core/IModel.h"

namespace engine {
class GameObject;
}

namespace client {

class PeopleData;

class AlbumModel : public IModel {
public:
    static constexpr uint32_t Card_Quality_N = 2;
    static constexpr uint32_t Card_Quality_R = 3;
    static constexpr uint32_t Card_Quality_SR = 4;
    static constexpr uint32_t Card_Quality_SSR = 5;

    // Shows a PICTURE on a node through the card-picture component (the cards' feature, on this
    // floor), without fading, the callback once per loaded image.
    using SetCardPictureHook = Hook<void(engine::GameObject* node, uint32_t pictureId, LoadAssetByIDCallBack callback)>;
    static inline SetCardPictureHook sSetCardPictureHook{"AlbumModel:CardCG.SetAssetID"};

    AlbumModel();
    void Init() override;

    void GenerateCombinedPeopleDataList();
    const std::vector<std::shared_ptr<PeopleData>>& CombinedPeopleDataList();
    // With isNPC the combined entry (peopleId ignored); none when nothing matches.
    std::shared_ptr<PeopleData> GetCombinedPeopleData(bool isNPC, uint32_t peopleId);
    // Quality 0 counts every quality; for the combined entry the quality is not looked at.
    int32_t GetOwnedCount(bool isNPC, uint32_t peopleId, uint32_t quality, bool evolved);
    int32_t GetTotalCount(bool isNPC, uint32_t peopleId, uint32_t quality, bool evolved);
    // Evolved: the card reached full star; otherwise: the card was ever owned.
    bool HasCard(uint32_t id, bool evolved);

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(AlbumModel);

private:
    std::vector<std::shared_ptr<PeopleData>> mCombinedPeopleDataList;
};

}  // namespace client
