#pragma once
// One cell of the card bag's large-card carousel: the card's info panel, its red dot and lock
// mark, its name only while it is the bag's current card, and the tap that opens the card.
#include <cstdint>
#include <memory>

#include "core/MonoBase.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CCardData;

class CardBagBigItemGO : public MonoBase {
public:
    static constexpr const char* CARD_INFO_VIEW = "uicard_info";

    CardBagBigItemGO();

    // A card item makes the cell's card; anything else leaves the cell as it was.
    void SetItemData(std::shared_ptr<tvrprotocol::PBItem> item);
    void SetDisplay();
    void OnClickCard(engine::GameObject* go);
    std::shared_ptr<CCardData> GetCardItem();
    // Binds the cell's nodes by name (also done when the cell wakes).
    void BindNodes();

    static void RegisterComponent();

    engine::Ref<engine::GameObject> mNodeCard;
    engine::Ref<engine::GameObject> mNodeRed;
    engine::Ref<engine::GameObject> mNodeClick;
    engine::Ref<engine::GameObject> mNodeLock;
    engine::Ref<engine::GameObject> mNodeLock_True;
    engine::Ref<engine::GameObject> mNodeLock_False;
    engine::Ref<engine::GameObject> mTextLevel;
    engine::Ref<engine::GameObject> mTextUpgrade;
    engine::Ref<engine::GameObject> mNodeName;
    engine::Ref<engine::GameObject> mNodeNameBG;

protected:
    void Awake() override;

private:
    std::shared_ptr<CCardData> mCardItem;
};

}  // namespace client
