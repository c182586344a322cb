/*
 * Keeps the points of a line, with index checks on single reads and writes, and works out the
 * width at a point.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/base/Debug.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { mPositions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                        std::to_string(positionCount()) + " points.");
        return;
    }
    mPositions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return mPositions[static_cast<size_t>(index)];
}

float LineRenderer::WidthAt(int index) const {
    const int n = positionCount();
    // A single point would divide by zero, so it takes startWidth.
    const float t = n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
    // With widths 1 to 3, five points and multiplier 2, index 1 gives t = 0.25 and (1 + 2 * 0.25)
    // * 2 = 3.
    return (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
}

}  // namespace engine
