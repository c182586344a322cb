#pragma once
// The attribute info panel: name, level, description, this level's and the next level's effect,
// its height fitted to what it shows, placed at the pressed button.
#include <memory>
#include <string>

#include "core/MonoBase.h"
#include "engine/scene/RectTransform.h"
#include "features/player/ProtagonistAttributeItem.h"

namespace client {

class Bundle;

class ProtagonistItemInfoGO : public MonoBase {
public:
    ProtagonistItemInfoGO();

    // "ProtagonistAttributeItem" and, optionally, "RectTransform" (the pressed button's).
    void SetItemData(std::shared_ptr<Bundle> bundle);
    void SetItemHeight();
    // To the pressed button's world position; stays without one.
    void SetPosition();

    std::string mStringTextTitle;
    std::string mStringTextLevel;
    std::string mStringTextDescription;
    std::string mStringTextCurrentLevel;
    std::string mStringTextNextLevel;
    std::string mStringNodeNextLevel;
    std::string mStringNodeCurrentLevel;
    std::string mStringNodeTitel;
    engine::Ref<engine::GameObject> mTextTitle;
    engine::Ref<engine::GameObject> mTextLevel;
    engine::Ref<engine::GameObject> mTextDescription;
    engine::Ref<engine::GameObject> mTextCurrentLevel;
    engine::Ref<engine::GameObject> mTextNextLevel;
    engine::Ref<engine::GameObject> mNodeNextLevel;
    engine::Ref<engine::GameObject> mNodeCurrentLevel;
    engine::Ref<engine::GameObject> mNodeTitle;
    std::shared_ptr<ProtagonistAttributeItem> mItem;
    engine::Ref<engine::RectTransform> mRectTransform;

protected:
    void Awake() override;
};

}  // namespace client
