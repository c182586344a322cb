/*
 * Fits an image's width to a text. Awake does a first fit and remembers the string; Update then
 * compares strings each frame and calls AdjustImage on a difference. A changed padding or font
 * alone therefore does not trigger a new fit.
 */
#include "ui/effects/TextControlImageSize.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"

namespace client {

TextControlImageSize::TextControlImageSize() { HOTFIX_CTOR(TextControlImageSize, 0); }

void TextControlImageSize::AdjustImage() {
    HOTFIX_VOID(TextControlImageSize, AdjustImage, 0);
    if (!text || !image) return;
    engine::RectTransform* textRect = text->rectTransform();
    engine::RectTransform* imageRect = image->rectTransform();
    if (!textRect || !imageRect) return;
    const float width = text->preferredWidth() + paddingLeft + paddingRight;
    using Edge = engine::RectTransform::Edge;
    if (isAnchoredLeft) {
        // Text left edge less the padding: xMin -50, position 80 and padding 10 give an inset of
        // 20.
        const float inset = textRect->rect().xMin() + textRect->anchoredPosition().x - paddingLeft;
        imageRect->SetInsetAndSizeFromParentEdge(Edge::Left, inset, width);
    } else {
        // Insets from the right grow leftwards, hence the minus sign: xMax 50, position -80 and
        // padding 10 also give 20.
        const float inset = -(textRect->rect().xMax() + textRect->anchoredPosition().x + paddingRight);
        imageRect->SetInsetAndSizeFromParentEdge(Edge::Right, inset, width);
    }
}

void TextControlImageSize::Awake() {
    HOTFIX_VOID(TextControlImageSize, Awake, 0);
    if (text) lastText = text->text();
    AdjustImage();
}

void TextControlImageSize::Update() {
    HOTFIX_VOID(TextControlImageSize, Update, 0);
    // While a reference is missing lastText is not updated, so a change made meanwhile is still
    // noticed later.
    if (!text || !image || text->text() == lastText) return;
    lastText = text->text();
    AdjustImage();
}

void TextControlImageSize::RegisterComponent() {
    HOTFIX_STATIC_VOID(TextControlImageSize, RegisterComponent, 0);
    engine::ComponentFactory::Register<TextControlImageSize>("TextControlImageSize")
        .Field("text", &TextControlImageSize::text)
        .Field("image", &TextControlImageSize::image)
        .Field("isAnchoredLeft", &TextControlImageSize::isAnchoredLeft)
        .Field("paddingLeft", &TextControlImageSize::paddingLeft)
        .Field("paddingRight", &TextControlImageSize::paddingRight)
        .Field("paddingTop", &TextControlImageSize::paddingTop)
        .Field("paddingBottom", &TextControlImageSize::paddingBottom);
}

}  // namespace client
