/*
 * The fade works on the finished mesh, four vertices to a glyph, and changes nothing but their
 * alpha. OnPopulateMesh gives each quad a node when it first meets it, derives the alpha from game
 * time and raises isFinish at the end; Update then delivers the action. Alpha moves only when the
 * mesh is built, so the builds must go on until IsFinish is true. Reset has to come before a new
 * text, or the old nodes and the finished flag carry over.
 */
#include "ui/widgets/TextAlphaGradualChange.h"

#include <algorithm>
#include <cmath>

#include "core/global/Global.h"
#include "engine/base/Time.h"

namespace client {

TextAlphaGradualChange::TextAlphaGradualChange(engine::Text* text) : textComponent(text) {
    HOTFIX_CTOR(TextAlphaGradualChange, 0, text);
}

void TextAlphaGradualChange::SetSpeed(float speed) {
    HOTFIX_VOID(TextAlphaGradualChange, SetSpeed, 0, speed);
    // This is seconds per glyph, so a larger value makes a slower fade.
    singleTextAlphaChangeTime = speed;
}

bool TextAlphaGradualChange::IsFinish() {
    HOTFIX_FN(TextAlphaGradualChange, IsFinish, 0);
    return isFinish;
}

void TextAlphaGradualChange::SetFinish(DelegateUtils::VoidDelegate finishCallback) {
    HOTFIX_VOID(TextAlphaGradualChange, SetFinish, 0, finishCallback);
    m_FinishCallback = std::move(finishCallback);
    if (!m_FinishCallback) isFinish = true;
}

void TextAlphaGradualChange::Update() {
    HOTFIX_VOID(TextAlphaGradualChange, Update, 0);
    if (!isFinish || !m_FinishCallback) return;
    // Dropped before the call, so an action that sets a new one keeps it.
    DelegateUtils::VoidDelegate action = std::move(m_FinishCallback);
    // A moved-from object need not be empty, so the field is cleared explicitly; otherwise the
    // action could run again on the next frame.
    m_FinishCallback = nullptr;
    Global::SafelyInvoke(action);
}

void TextAlphaGradualChange::Reset() {
    HOTFIX_VOID(TextAlphaGradualChange, Reset, 0);
    // The stored action and the speed survive a reset.
    isFinish = false;
    textNodeList.clear();
}

void TextAlphaGradualChange::OnPopulateMesh(engine::VertexHelper& vh) {
    HOTFIX_VOID(TextAlphaGradualChange, OnPopulateMesh, 0, vh);
    const int n = vh.currentVertCount();
    // A mesh that is empty or not made of whole quads is left alone, and isFinish keeps its value.
    if (n < 1 || n % 4 != 0) return;
    const float now = engine::Time::time();
    const float T = singleTextAlphaChangeTime;
    engine::UIVertex v;
    for (int q = 0; q < n / 4; ++q) {
        if (static_cast<int>(textNodeList.size()) <= q) {
            TextNode node;
            // Starts are chained to the previous glyph, not to the current time, so glyphs met in
            // the same build still follow each other: with T = 0.15 and a first start at 10.0, the
            // next are 10.15 and 10.30. At 10.075 the first has alpha 127 and the second is
            // clamped to 0.
            node.startTime = q == 0 ? now : textNodeList[q - 1].startTime + T;
            textNodeList.push_back(node);
        }
        TextNode& node = textNodeList[q];
        float alpha = 255;
        if (!node.isFinish && !isFinish) {
            // The tiny bias keeps a glyph that reached its end time on the game clock, which
            // drifts by float rounding, from stopping at 254.
            alpha = T > 0 ? std::clamp((now - node.startTime) / T * 255.0f + 1e-3f, 0.0f, 255.0f) : 255.0f;
            if (std::floor(alpha) >= 255) node.isFinish = true;
        }
        const auto a = static_cast<uint8_t>(alpha);
        for (int i = q * 4; i < q * 4 + 4; ++i) {
            vh.PopulateUIVertex(v, i);
            v.color.a = a;
            vh.SetUIVertex(v, i);
        }
    }
    // The last node starts last, so its end stands for the end of the whole text.
    if (!textNodeList.empty() && textNodeList.back().isFinish) isFinish = true;
}

const std::vector<TextAlphaGradualChange::TextNode>& TextAlphaGradualChange::Nodes() {
    HOTFIX_FN(TextAlphaGradualChange, Nodes, 0);
    return textNodeList;
}

}  // namespace client
