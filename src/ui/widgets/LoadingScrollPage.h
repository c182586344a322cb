#pragma once
// A horizontal carousel over any number of pages with two page frames: the front frame shows the
// current page at the centre, the other follows a drag in from the side it comes from, and a
// long enough drag swaps their roles and eases them into place. The owner moves its content into
// the front frame when the turn completes.
#include <array>
#include <cstdint>

#include "core/global/Delegate.h"
#include "engine/base/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace client {

class LoadingScrollPage : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    enum class EnterViewportDirection { None = 0, FromLeft = 1, FromRight = 2 };
    using DragAction = Delegate<void(int32_t)>;                             // always 0
    using ScrollCompletedAction = Delegate<void(int32_t, engine::GameObject*)>;  // index, front frame
    using PageChangedAction = Delegate<void(int32_t, int32_t)>;              // page count, page index

    LoadingScrollPage();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void SetPageInfo(int32_t currentIndex, int32_t pageCount);
    void GoToNext();
    void GoToPrev();
    void GoToPage(int32_t pageIndex);
    bool CanDragToLeft();
    bool CanDragToRight();
    void MoveLoadingPage(bool toLeft);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::RectTransform* frontPage();
    engine::RectTransform* backPage();
    engine::Vector2 slot(int32_t index);
    bool isLerpingPosition();

    // Template values.
    float Sensitivity = 0.2f;
    float Smoothing = 10;
    float LimitedEdge = 100;
    bool clamped = true;
    DragAction OnBeginDragAction;
    DragAction OnCancelDragAction;
    ScrollCompletedAction OnScrollCompletedAction;
    PageChangedAction OnPageChanged;
    int32_t CurrentPageIndex = 0;
    int32_t TotalPageCount = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void _GoToNext(int32_t step);
    void _GoToPrev(int32_t step);
    bool ShouldChangePage(float endX);
    // The guarded callbacks: a failure is logged and the carousel goes on.
    void Notify(const DragAction& action);
    void NotifyPageChanged();
    float ViewportWidth();
    void PlaceX(engine::RectTransform* frame, float x);

    engine::Ref<engine::RectTransform> viewport;
    std::array<engine::Ref<engine::RectTransform>, 2> pageNodes;
    int32_t frontPageNodeIndex = 0;
    std::array<engine::Vector2, 3> pagesPosition{};
    int32_t loadingPagePosIndex = 0;
    int32_t backPagePosIndex = 0;
    bool isDragging = false;
    engine::Vector2 beginDragPos;
    bool beginDragTriggered = false;
    bool m_isLerpingPosition = false;
    EnterViewportDirection enterViewportDirection = EnterViewportDirection::None;
    bool blockingDrag = false;
    engine::Rect lastPageRect{};
};

}  // namespace client
