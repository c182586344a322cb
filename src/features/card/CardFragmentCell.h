#pragma once
// One cell of the card bag's fragment tab: a fragment's name, attribute, count against the
// amount one card needs, stars and red dot; a tap combines the fragments into their card after
// the player confirms, or offers where to get more.
#include <cstdint>
#include <memory>

#include "core/MonoBase.h"

namespace tvrprotocol {
struct PBItem;
}

namespace client {

class CardFragmentData;

class CardFragmentCell : public MonoBase {
public:
    static constexpr uint32_t TEXT_COMPOUND_CONFIRM = 336;

    CardFragmentCell();

    void SetItemData(std::shared_ptr<tvrprotocol::PBItem> item);
    void OnClickCell(engine::GameObject* go);
    std::shared_ptr<CardFragmentData> GetFragmentData();
    // The slider value last given: count over the amount needed.
    float GetSliderValue();
    // Binds the cell's parts by name (also done when the cell wakes).
    void BindNodes();

    static void RegisterComponent();

    engine::Ref<engine::GameObject> mFrame;
    engine::Ref<engine::GameObject> mIcon;
    engine::Ref<engine::GameObject> mAttribute;
    engine::Ref<engine::GameObject> mAttributeText;
    engine::Ref<engine::GameObject> mTextName;
    engine::Ref<engine::GameObject> mTextCount;
    engine::Ref<engine::GameObject> mStars;
    engine::Ref<engine::GameObject> mBG;
    engine::Ref<engine::GameObject> mQualityIcon;
    engine::Ref<engine::GameObject> mSlider;
    engine::Ref<engine::GameObject> mRedDot;

protected:
    void Awake() override;

private:
    void Draw();

    std::shared_ptr<CardFragmentData> mFragmentData;
    float mSliderValue = 0;
    // Counts the four quality sprites of the drawing in progress; the cell shows at four.
    std::shared_ptr<int32_t> mLoaded;
};

}  // namespace client
