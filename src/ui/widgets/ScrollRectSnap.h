#pragma once
// Snaps a scroll view, horizontally and/or vertically, to evenly spaced stops (0 to 1), taking
// the speed of the drag into account; eases there with the view's elasticity as smooth time.
#include <cstdint>
#include <vector>

#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace engine {
class ScrollRect;
}

namespace client {

class ScrollRectSnap : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    ScrollRectSnap();
    // Templates carry the component by this name, with its editor values.
    static void RegisterComponent();

    void MoveToNext(bool horizontal);
    void MoveToPrev(bool horizontal);
    void MoveToAppoint(bool horizontal, float apppoint);
    // A valid index jumps to its stop; another logs "Index is Failed!!!".
    void SetCurrentPositionIndex(bool horizontal, int32_t index);
    int32_t GetCurrentPositionIndex();
    // The vertical position jumps to the stop; an index outside the stops is logged and ignored.
    void SetPoints(int32_t index);
    // The nearest entry, the lower one on a tie; 0 for an empty array.
    static int32_t FindNearest(float f, const std::vector<float>& array);
    static int32_t Clamp(int32_t lhs, int32_t rhs, int32_t value);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    const std::vector<float>& mPoints();
    float mTargetH();
    float mTargetV();
    bool mIsLerpH();
    bool mIsLerpV();

    // Template values.
    int32_t mElementCount = 1;
    bool mIsSnapInH = true;
    bool mIsSnapInV = true;

protected:
    void Start() override;
    void Update() override;

private:
    void Ease(bool horizontal, float dt);

    int32_t m_curSelectedIndex = 0;
    std::vector<float> m_points;
    float m_stepSize = 0;
    bool m_isLerpH = false, m_isLerpV = false;
    float m_targetH = 0, m_targetV = 0;
    engine::Ref<engine::ScrollRect> mScrollRect;
    bool mDragging = false;
    engine::Vector2 mVelocity;
    engine::Vector2 mPrePosition;
};

}  // namespace client
