#pragma once
// A scroll view over a grid of equal blocks (mRowCount × mColumnCount): after a drag it eases the
// content onto a block boundary, further along the drag the faster it was; it also steps by whole
// blocks, jumps to a block index and reports the block shown. The grid origin is half the
// content's size, so block k sits at (width/2 − k × block width) or (k × block height − height/2).
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace client {

class ScrollRectCorrect : public engine::ScrollRect {
public:
    struct Box {
        engine::Vector2 min, max;
        bool operator==(const Box&) const = default;
    };

    ScrollRectCorrect();

    void SetCurrentScrollIndex(int32_t no, bool horizontal);
    int32_t GetCurrentScrollIndex(bool horizontal);
    // Eases by `direction` blocks per axis, counted from the running correction's target.
    void MoveStep(engine::Vector2 direction);
    // Eases to the block boundary nearest to `targetPos`.
    void SetTargetPosition(engine::Vector2 targetPos);
    engine::Vector2 GetCurrentPosition();
    engine::Vector2 GetBlockSize();
    Box GetContentBounds();
    Box GetViewPortBounds();
    engine::Vector2 CalculateBoundsOffset(engine::Vector2 delta);
    // The grid point pre + k × size nearest to the offset (a tie goes to the lower-k side).
    float GetOffsetPosition(float offsetposition, float preoffsetposition, float blocksize);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    int32_t mRowCount = 12;
    int32_t mColumnCount = 12;
    engine::Vector2 mTargetPostion;
    bool mEndDrag = false;
    engine::Vector2 mCurrentVelocity;
    float mElasticity = 0.5f;
    bool mBCalTargetPosition = false;
    float mDefaultTime = 1;
    engine::Vector2 mPreAnchorposition;
    engine::Vector3 mCorners[4];

protected:
    void LateUpdate() override;

private:
    engine::Vector2 ContentSize() const;
};

}  // namespace client
