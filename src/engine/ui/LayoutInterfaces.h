#pragma once
// The parts of the auto layout. Layout elements tell their minimum, preferred and flexible sizes
// (a negative value: "not set"); controllers set the size and place of rectangles, groups those
// of their children and self-controllers their own. A rebuild (LayoutRebuilder) first asks every
// element for its horizontal sizes, children before parents, then lets the controllers set the
// horizontal layout, parents before children, then the same vertically.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among the elements of one object, the highest priority that sets a value gives it.
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places the object's children.
class ILayoutGroup : public ILayoutController {};
// Sizes the object itself.
class ILayoutSelfController : public ILayoutController {};

// An object whose element says ignoreLayout is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
