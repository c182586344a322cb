#pragma once
// A card's info panel: picture, frame, name, level, stars, attribute, upgrade rank, quality
// marks, lock and "new" badge, each drawn only when the panel's layout has that part. The parts
// are bound by name when the panel wakes: a child of that name, else the nearest node below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoBase.h"

namespace client {

class CCardData;

class CardInfoShow : public MonoBase {
public:
    CardInfoShow();

    void Set(std::shared_ptr<CCardData> cCardData, bool isBig, bool isNew);
    // The template card of that character.
    void Set(uint32_t characterId, bool isBig, bool isNew);
    void SetByRealData(std::shared_ptr<CCardData> cCardData, bool isBig);
    // The player's card of that sid; nothing for a card not owned or without its row.
    void SetBySid(uint32_t sid, bool isBig);
    void SetText(engine::GameObject* node, const std::string& text);
    void SetText(engine::GameObject* node, uint32_t languageId);
    void SetSprite(engine::GameObject* node, uint32_t assetId);
    void SetSprite(engine::GameObject* node, int32_t assetId);
    // Binds the parts from the children's names (also done when the panel wakes).
    void BindParts();

    static void RegisterComponent();

    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::GameObject> Frame;
    engine::Ref<engine::GameObject> Name;
    engine::Ref<engine::GameObject> Level;
    std::vector<engine::Ref<engine::GameObject>> StarArray;
    engine::Ref<engine::GameObject> TypeBg;
    engine::Ref<engine::GameObject> TypeName;
    engine::Ref<engine::GameObject> RankText;
    engine::Ref<engine::GameObject> RankBg_1;
    engine::Ref<engine::GameObject> RankBg_2;
    engine::Ref<engine::GameObject> QualityBg;
    engine::Ref<engine::GameObject> QualityIcon;
    engine::Ref<engine::GameObject> Extent;
    engine::Ref<engine::GameObject> Lock;
    bool isShowNew = false;
    engine::Ref<engine::GameObject> isNewCard;

protected:
    void Awake() override;
};

}  // namespace client
