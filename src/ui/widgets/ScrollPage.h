#pragma once
// A horizontal pager over the active children of a scroll view's content: a drag longer than
// the threshold turns one page, a shorter one falls back, and the content eases to the page.
// Page k of n sits at the normalized position k / (n − 1).
#include <cstdint>
#include <vector>

#include "core/global/Delegate.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollRect;
}

namespace client {

class ScrollPage : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    using PageChanged = Delegate<void(int32_t, int32_t)>;  // page count, page index
    using PageIndex = Delegate<void(int32_t)>;
    using ClickChangePage = Delegate<void()>;

    static constexpr float SENSITIVITY = 0.125f;

    ScrollPage();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void GoToPage(int32_t pageIndex, bool lerpPosition);
    void GoToPre();
    void GoToNext();
    void AutoPlay();
    void UpdatePages();
    bool IsDraging();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    const std::vector<float>& pages();
    int32_t currentPageIndex();
    float targethorizontal();
    bool isLerpingToTargetPage();

    // Template values.
    float smooting = 4;
    bool loopPage = false;
    float delay = 0.1f;
    int32_t mScaleFactor = 1;
    PageChanged OnPageChanged;
    PageIndex OnPageSelected;
    PageIndex OnPageLerpingCompleted;
    ClickChangePage OnClickChangePage;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void JumpTo(float position);

    engine::Ref<engine::ScrollRect> rect;
    std::vector<float> m_pages;
    int32_t m_currentPageIndex = -1;
    float m_targethorizontal = 0;
    bool m_isDragging = false;
    bool m_isLerpingToTargetPage = false;
    float startime = 0;
    engine::Vector2 mBeginDragPos;
    engine::Vector2 mEndDragPos;
};

}  // namespace client
