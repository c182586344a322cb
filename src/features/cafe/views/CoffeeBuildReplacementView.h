#pragma once
// The decoration replacement pop view, bound to the arrangement view of the cafe root dialog. Stand-in (docs/stand-ins.md): construction,
// SetData, SetActive and Destory are recorded; Create hands out preview textures; the view shows nothing of its own.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "engine/rendering/RenderTexture.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class UICoffeeBuild;
class CoffeeBuildPlaceData;

class CoffeeBuildReplacementView : public CoffeeBuildBaseView {
public:
    CoffeeBuildReplacementView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id, CoffeeBuildBaseView* arrangeView);
    // Recorded with the place id ("none" without a place).
    void SetData(std::shared_ptr<CoffeeBuildPlaceData> place);
    void SetActive(bool isActive) override;
    void Destory() override;
    // A new render texture of that size for the preview camera.
    static std::shared_ptr<engine::RenderTexture> Create(int width, int height);

    void BaseProxy_SetActive(bool isActive) { GameActor::SetActive(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildReplacementView);
};

}  // namespace client
