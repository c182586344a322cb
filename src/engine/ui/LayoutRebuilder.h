#pragma once
// Rebuilds of the auto layout. A change that can move or resize laid-out rectangles (a child added,
// removed, shown or hidden, a size or pivot changed, a text or sprite changed, a layout component
// enabled or changed) marks its layout root: the rectangle itself, or the top-most of the
// ancestors in an unbroken line of enabled layout groups above it. Marked roots are rebuilt at the
// end of the frame (parents before children); ForceRebuildLayoutImmediate rebuilds one at once.
// A rectangle with no enabled layout controller and no layout group above marks nothing.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Engine: rebuilds the marked roots (end of frame); forgets them.
    static void RebuildQueued();
    static void Reset();
    // Roots marked and not yet rebuilt.
    static int queuedCount();
};

class LayoutUtility {
public:
    // Axis 0: width, 1: height. The value of the elements on the object (the highest layout
    // priority that sets one wins; among equals, the largest); the preferred size is at least the
    // minimum.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
