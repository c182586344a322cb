#pragma once
// "uiluckydraw_show2": one card, given by its character id ("cardId" of the opening bag), shown
// with the background effect of its quality and no reveal; a tap on "Bg" closes it.
#include <any>
#include <cstdint>

#include "features/drawcard/UILuckydraw_ShowView.h"

namespace client {

class ObtainCardShowView : public UILuckydraw_ShowView {
public:
    static constexpr const char* VIEW_NAME = "uiluckydraw_show2";

    ObtainCardShowView();
    void Init(std::any param) override;
    void Play();
    void OnClickBack(engine::GameObject* go);

    void BaseProxy_Init(std::any param) { UILuckydraw_ShowView::Init(param); }
    void BaseProxy_OnEnable() { UILuckydraw_ShowView::OnEnable(); }
    void BaseProxy_OnDisable() { UILuckydraw_ShowView::OnDisable(); }
    HOTFIX_EXPOSED(ObtainCardShowView);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t characterId = 0;
};

}  // namespace client
