#pragma once
// The recipe menu view of the cafe root dialog. Stand-in (docs/stand-ins.md): construction,
// SetActive and Destory are recorded; the view shows nothing of its own.
#include <cstdint>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class UICoffeeBuild;

class CoffeeBuildRecipeView : public CoffeeBuildBaseView {
public:
    CoffeeBuildRecipeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    void SetActive(bool isActive) override;
    void Destory() override;

    void BaseProxy_SetActive(bool isActive) { GameActor::SetActive(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildRecipeView);
};

}  // namespace client
