/*
 * Drives the mask as a small state machine: OpenMask and CloseMask store the state asked for in
 * mTarget, and MaskProcess compares it with mCurrent and starts a fade when they differ. The
 * fade's completion writes the state reached to mCurrent and calls MaskProcess again, so a request
 * made meanwhile is picked up then. Awake must have found the Image before a fade can show
 * anything.
 */
#include "ui/layers/UIInterludeView.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"

namespace client {

UIInterludeView::UIInterludeView() { HOTFIX_CTOR(UIInterludeView, 0); }

void UIInterludeView::RegisterComponent() {
    HOTFIX_STATIC_VOID(UIInterludeView, RegisterComponent, 0);
    // A repeated call ends here, so the fields are registered once.
    if (engine::ComponentFactory::Find("UIInterludeView")) return;
    engine::ComponentFactory::Register<UIInterludeView>("UIInterludeView")
        .Field("m_enterDuration", &UIInterludeView::m_enterDuration)
        .Field("m_exitDuratiom", &UIInterludeView::m_exitDuratiom);
}

void UIInterludeView::Awake() {
    HOTFIX_VOID(UIInterludeView, Awake, 0);
    m_img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void UIInterludeView::OpenMask() {
    HOTFIX_VOID(UIInterludeView, OpenMask, 0);
    mTarget = EStatus::OPEN;
    MaskProcess();
}

void UIInterludeView::CloseMask() {
    HOTFIX_VOID(UIInterludeView, CloseMask, 0);
    mTarget = EStatus::CLOSE;
    MaskProcess();
}

void UIInterludeView::MaskProcess() {
    HOTFIX_VOID(UIInterludeView, MaskProcess, 0);
    // NONE equals neither request, so the first call fades even when the alpha is already right.
    if (mTarget == mCurrent) return;
    if (mTarget == EStatus::CLOSE) {
        // A close asked for while opening waits: the fade-in ends, mCurrent becomes OPEN, and the
        // second pass finds CLOSE against OPEN and starts the fade-out.
        if (mCurrent == EStatus::OPENING || mCurrent == EStatus::CLOSING) return;  // its end looks again
        FadeTo(0.0f, m_exitDuratiom, EStatus::CLOSE);
        mCurrent = EStatus::CLOSING;
    } else if (mTarget == EStatus::OPEN) {
        if (mCurrent == EStatus::OPENING) return;
        // A fade-out under way does not hold this back: both run side by side.
        FadeTo(1.0f, m_enterDuration, EStatus::OPEN);
        mCurrent = EStatus::OPENING;
    }
}

UIInterludeView::EStatus UIInterludeView::target() {
    HOTFIX_FN(UIInterludeView, target, 0);
    return mTarget;
}

UIInterludeView::EStatus UIInterludeView::current() {
    HOTFIX_FN(UIInterludeView, current, 0);
    return mCurrent;
}

void UIInterludeView::FadeTo(float alpha, float duration, EStatus reached) {
    HOTFIX_VOID(UIInterludeView, FadeTo, 0, alpha, duration, reached);
    engine::Ref<engine::Image> image = m_img;
    engine::Ref<UIInterludeView> self(this);
    auto tween = engine::Tweens::Fade([image] { return image ? image->color().a : 0.0f; },
                                      [image](float a) {
                                          if (!image) return;
                                          // The colour is read anew at each step so that only the
                                          // alpha is replaced and a tint set meanwhile stays.
                                          engine::Color c = image->color();
                                          c.a = a;
                                          image->SetColor(c);
                                      },
                                      alpha, duration);
    // Without an image the steps change nothing, but the state still moves on when the tween
    // completes.
    tween->OnComplete([self, reached] {
        if (!self) return;
        self->mCurrent = reached;
        self->MaskProcess();
    });
    if (image) tween->SetTarget(image.get());
}

HOTFIX_EXPOSE(UIInterludeView, m_enterDuration, m_exitDuratiom);

}  // namespace client
