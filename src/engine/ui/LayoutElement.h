#pragma once
// Sizes given by hand to the layout: a negative value leaves that size to the other elements of
// the object. Its layout priority (1) is above that of graphics and groups (0), so a value set
// here wins. ignoreLayout leaves the object out of its parent's layout group.
#include "engine/scene/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return mIgnoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return mMinWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return mMinHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return mPreferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return mPreferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return mFlexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return mFlexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return mLayoutPriority; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    friend struct BuiltinComponents;
    void SetDirty();
    bool mIgnoreLayout = false;
    float mMinWidth = -1, mMinHeight = -1;
    float mPreferredWidth = -1, mPreferredHeight = -1;
    float mFlexibleWidth = -1, mFlexibleHeight = -1;
    int mLayoutPriority = 1;
};

}  // namespace engine
