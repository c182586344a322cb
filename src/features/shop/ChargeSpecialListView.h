#pragma once
// "UICharge_SpecialList": the special-offer carousel. Its pages sit side by side under "Pages"
// and are built once, when the view wakes: the banner list always, then the one-yuan gift, the
// first-purchase bonus and a store channel's gifts when each applies. Left and right buttons or a
// horizontal swipe of more than 400 units turn one page; the counter reads "2/4".
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/animation/Animation.h"
#include "engine/base/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ChargePage;

class ChargeSpecialListView : public UIDialog,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    static constexpr const char* VIEW_NAME = "UICharge_SpecialList";
    static constexpr const char* kPageChangeClip = "ActivePageChange";
    static constexpr float kSwipeDistance = 400.0f;
    static constexpr float kShowDelaySeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kFadeInSeconds = 0.3f;

    ChargeSpecialListView();
    ~ChargeSpecialListView() override;
    void Init(std::any param) override;
    void ShowPage(int32_t index, bool immediately);
    void OnPrevClick(engine::GameObject* go);
    void OnNextClick(engine::GameObject* go);
    void OnClickBg(engine::GameObject* go);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // For pages, which are not dialogs.
    std::vector<engine::GameObject*> _CreateDefaultListItemsOnce(engine::GameObject* panel, int32_t count, bool autopos);
    // The delayed step of an animated change: the page current now is shown and faded in.
    void ShowCurrentPageFaded();
    int32_t PageCount();
    ChargePage* GetPage(int32_t index);

    engine::Ref<engine::GameObject> pageRoot;
    std::vector<std::unique_ptr<ChargePage>> pages;
    engine::Ref<engine::GameObject> leftButton, rightButton, pageText;
    engine::Ref<engine::Animation> pageAnimation;
    int32_t lastPageIndex = -1;
    int32_t pageIndex = -1;
    engine::Vector2 beginDragPos;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(ChargeSpecialListView);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace client
