/*
 * Polls the container every frame, counts its active children and resizes the two images when the
 * count differs from the last one applied.
 */
#include "ui/widgets/UpdateWidthByChildrenCount.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

void SetWidth(engine::Image* image, float width) {
    if (engine::RectTransform* rect = image->rectTransform()) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

}  // namespace

UpdateWidthByChildrenCount::UpdateWidthByChildrenCount() { HOTFIX_CTOR(UpdateWidthByChildrenCount, 0); }

void UpdateWidthByChildrenCount::RefreshWidth() {
    HOTFIX_VOID(UpdateWidthByChildrenCount, RefreshWidth, 0);
    if (!parent) return;
    int32_t count = 0;
    // A child counts by its own active flag, so an inactive ancestor does not lower the count.
    for (engine::Transform* child : parent->children())
        if (child->gameObject()->activeSelf()) ++count;
    // New values of childWidth or extraBgWidth therefore show only once the count changes.
    if (count == lastActiveCount) return;
    const float n = static_cast<float>(count);
    if (mask) SetWidth(mask.get(), n * childWidth);
    // With the default sizes, 3 active children give a mask of 300 and a background of 303.
    if (bg) SetWidth(bg.get(), n * (childWidth + extraBgWidth));
    // Stored even if mask or bg is empty; an image assigned later waits for the next change.
    lastActiveCount = count;
}

void UpdateWidthByChildrenCount::Update() {
    HOTFIX_VOID(UpdateWidthByChildrenCount, Update, 0);
    RefreshWidth();
}

void UpdateWidthByChildrenCount::RegisterComponent() {
    HOTFIX_STATIC_VOID(UpdateWidthByChildrenCount, RegisterComponent, 0);
    engine::ComponentFactory::Register<UpdateWidthByChildrenCount>("UpdateWidthByChildrenCount")
        .Field("childWidth", &UpdateWidthByChildrenCount::childWidth)
        .Field("extraBgWidth", &UpdateWidthByChildrenCount::extraBgWidth)
        .Field("mask", &UpdateWidthByChildrenCount::mask)
        .Field("bg", &UpdateWidthByChildrenCount::bg)
        .Field("parent", &UpdateWidthByChildrenCount::parent);
}

}  // namespace client
