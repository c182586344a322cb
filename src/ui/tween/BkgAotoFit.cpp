/*
 * Scales a RectTransform against the canvas found above it, choosing the side to match by
 * comparing the picture's aspect with the screen's. Awake collects the references, Start runs the
 * first fit, and later calls go through Refresh or SetDesignSize, which end in AutoMatch. Nothing
 * here runs per frame, so a change of the screen size or of CameraAdapter::sideFillMode shows only
 * after another fit.
 */
#include "ui/tween/BkgAotoFit.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Application.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Canvas.h"
#include "ui/tween/CameraAdapter.h"

namespace client {

BkgAotoFit::BkgAotoFit() { HOTFIX_CTOR(BkgAotoFit, 0); }

void BkgAotoFit::RegisterComponent() {
    HOTFIX_STATIC_VOID(BkgAotoFit, RegisterComponent, 0);
    engine::ComponentFactory::Register<BkgAotoFit>("BkgAotoFit")
        .Field("mCanvasScaler", &BkgAotoFit::mCanvasScaler)
        .Field("mRectTrans", &BkgAotoFit::mRectTrans)
        .Field("m_DesignWidth", &BkgAotoFit::m_DesignWidth)
        .Field("m_DesignHeight", &BkgAotoFit::m_DesignHeight)
        .Field("m_ScreenSize", &BkgAotoFit::m_ScreenSize);
}

void BkgAotoFit::Awake() {
    HOTFIX_VOID(BkgAotoFit, Awake, 0);
    mCanvasScaler = FindCanvasScaler();
    mRectTrans = dynamic_cast<engine::RectTransform*>(transform());
    if (m_ScreenSize) {
        m_DesignWidth = static_cast<float>(engine::Screen::width());
        m_DesignHeight = static_cast<float>(engine::Screen::height());
    }
    m_Inited = true;
}

void BkgAotoFit::Start() {
    HOTFIX_VOID(BkgAotoFit, Start, 0);
    AutoMatch();
}

// The search ends at the first canvas even if that has no scaler; AutoMatch then gets null and
// searches again on its next call.
engine::CanvasScaler* BkgAotoFit::FindCanvasScaler() {
    HOTFIX_FN(BkgAotoFit, FindCanvasScaler, 0);
    // The nearest canvas above (its own object included) holds the scaler.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) return t->gameObject()->GetComponent<engine::CanvasScaler>();
    return nullptr;
}

void BkgAotoFit::Refresh() {
    HOTFIX_VOID(BkgAotoFit, Refresh, 0);
    if (!m_Inited) Awake();
    AutoMatch();
}

void BkgAotoFit::AutoMatch() {
    HOTFIX_VOID(BkgAotoFit, AutoMatch, 0);
    if (!mCanvasScaler) mCanvasScaler = FindCanvasScaler();
    engine::CanvasScaler* scaler = mCanvasScaler.get();
    engine::RectTransform* rect = mRectTrans.get();
    if (!scaler || !rect || engine::Screen::width() <= 0) return;
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(scaler->transform());
    if (!canvasRect) return;
    constexpr float kTall = 16.0f / 9.0f;
    float a = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    const float w0 = m_DesignWidth, h0 = m_DesignHeight;
    if (!(w0 > 0 && h0 > 0)) {
        Log::LogError("BkgAotoFit:AutoMatch failed, the design size is empty");
        return;
    }
    float cw = canvasRect->rect().width, ch = canvasRect->rect().height;
    // The camera then shows only a 9:16 strip, so covering that strip is enough: a canvas 1920
    // high counts as 1080 wide.
    if (a < kTall && CameraAdapter::sideFillMode) {
        cw = ch / kTall;
        a = kTall;
    }
    float width = 0, height = 0;
    // A picture taller in proportion than the screen fills the width and overflows in height,
    // otherwise the reverse. With canvas and screen at 1080 × 1920, a picture of 1125 × 2436 gives
    // 2.165 >= 1.778, so width is 1080 and height is 2436 * 1080 / 1125 = 2338.56.
    if (h0 / w0 >= a) {
        width = cw;
        height = h0 * cw / w0;
    } else {
        width = w0 * ch / h0;
        height = ch;
    }
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height + 1);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width + 1);
}

engine::Vector2 BkgAotoFit::GetTextureDesignSize() {
    HOTFIX_FN(BkgAotoFit, GetTextureDesignSize, 0);
    return {m_DesignWidth, m_DesignHeight};
}

engine::Vector2 BkgAotoFit::DesignSize() {
    HOTFIX_FN(BkgAotoFit, DesignSize, 0);
    return {m_DesignWidth, m_DesignHeight};
}

void BkgAotoFit::SetDesignSize(engine::Vector2 size) {
    HOTFIX_VOID(BkgAotoFit, SetDesignSize, 0, size);
    // Cleared before Refresh, since an Awake run from there would otherwise overwrite the size
    // with the screen's. A zero side is stored as it is and makes AutoMatch log an error and leave
    // the rect alone.
    m_ScreenSize = false;
    m_DesignWidth = size.x < 0 ? 1 : size.x;
    m_DesignHeight = size.y < 0 ? 1 : size.y;
    Refresh();
}

}  // namespace client
