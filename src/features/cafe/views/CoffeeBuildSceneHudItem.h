#pragma once
// One title over a decoration place in arrangement: a copy of the title layer's template plate
// "Image" and of its template label "Text", named after the place, kept over the place's anchor
// on screen every late step. A tap on the plate acts like a tap on the place.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Camera;
}

namespace client {

class CoffeeBuildPlaceData;
class CoffeeBuildSceneHudView;
class CoffeeBuildScenePlaceItem;

class CoffeeBuildSceneHudItem : public GameActor {
public:
    static constexpr const char* Image = "Image";
    static constexpr const char* Text = "Text";

    CoffeeBuildSceneHudItem(engine::GameObject* hudTitle, CoffeeBuildSceneHudView* hudView, CoffeeBuildScenePlaceItem* placeItem);
    // Both copies; the title layer itself stays as it is.
    void SetActive(bool isActive) override;
    // The name, then the plate as wide as the name plus the template's margin.
    void SetDecorateName(const std::string& name);
    void UpdateItemShow();
    void OnButtonClick(engine::GameObject* go);
    void OnCoffeeBuildPlaceDataUpdate(int32_t type, std::any obj);
    void LateUpdate();
    // Unsubscribes and destroys the copies; the title layer is not this title's.
    void Destory() override;

    engine::GameObject* GetImageCopy();
    engine::GameObject* GetTextCopy();
    float GetDeltaWidth();

    DelegateUtils::VoidDelegate OnHudItemClick;

    void BaseProxy_SetActive(bool isActive) { GameActor::SetActive(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildSceneHudItem);

private:
    engine::GameObject* CopyTemplate(engine::GameObject* source, const std::string& placeName);
    void PlaceCopy(engine::GameObject* copy, engine::Camera* camera, engine::Vector3 anchorWorld);

    engine::Vector3 canvas_Offset;
    engine::Vector3 damageOffset;
    float offsetY = 0;
    float deltaWidth = 0;
    CoffeeBuildSceneHudView* coffeeBuildSceneHudView = nullptr;
    CoffeeBuildScenePlaceItem* coffeeBuildScenePlaceItem = nullptr;
    engine::Ref<engine::GameObject> image, text;
    engine::Ref<engine::GameObject> image_copy, text_copy;
    // Kept for the unsubscription: the place item may be gone by then.
    std::shared_ptr<CoffeeBuildPlaceData> mPlaceData;
};

}  // namespace client
