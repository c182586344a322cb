#pragma once
// A line through a list of points, drawn with a width that runs from startWidth to endWidth.
// Headless: the points and widths are kept for the code and tests that read them.
#include <vector>

#include "engine/base/Math.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    int positionCount() const { return static_cast<int>(mPositions.size()); }
    // Added points are (0, 0, 0); a negative count is 0.
    void SetPositionCount(int count);
    // An index outside the points is a logged error and changes nothing (reads give zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // Replaces all points (the count follows the list).
    void SetPositions(const std::vector<Vector3>& positions) { mPositions = positions; }
    const std::vector<Vector3>& GetPositions() const { return mPositions; }

    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;

    // The width at a point of the line: startWidth to endWidth by the point's index, times the
    // multiplier.
    float WidthAt(int index) const;

private:
    std::vector<Vector3> mPositions;
};

}  // namespace engine
