/*
 * Lowers a UI element by the notch height plus one unit, measured from the position it had in
 * Awake.
 */
#include "ui/tween/ImageBottom.h"

#include "engine/scene/ComponentFactory.h"
#include "ui/tween/DeviceUtil.h"

namespace client {

ImageBottom::ImageBottom() { HOTFIX_CTOR(ImageBottom, 0); }

void ImageBottom::Awake() {
    HOTFIX_VOID(ImageBottom, Awake, 0);
    mRectTrans = dynamic_cast<engine::RectTransform*>(cachedTransform());
    // Must be read before the first refresh, which moves the element.
    if (mRectTrans) mDefaultPos = mRectTrans->anchoredPosition();
    RefreshAnchoredPosiiotn();
}

void ImageBottom::Start() {
    HOTFIX_VOID(ImageBottom, Start, 0);
    RefreshAnchoredPosiiotn();
}

void ImageBottom::RefreshAnchoredPosiiotn() {
    HOTFIX_VOID(ImageBottom, RefreshAnchoredPosiiotn, 0);
    engine::RectTransform* rect = mRectTrans.get();
    if (!rect) return;
    const float notch = static_cast<float>(DeviceUtil::GetNotchHeight());
    // Starts from the stored position, so repeated calls do not add up. With a default y of 10 and
    // a notch of 44, y becomes -35.
    rect->SetAnchoredPosition({mDefaultPos.x, mDefaultPos.y - (notch + 1)});
}

void ImageBottom::RegisterComponent() {
    HOTFIX_STATIC_VOID(ImageBottom, RegisterComponent, 0);
    engine::ComponentFactory::Register<ImageBottom>("ImageBottom");
}

}  // namespace client
