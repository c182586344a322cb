/*
 * Runs a glow as an endless chain of tweens: LoopHint, StepUp and StepDown each start one through
 * Step, and its completion starts the next until KillHint. They share t, the running tween, and
 * mOpacity, its present value, which setter carries to the parts of mHintType. Without a component
 * or a loaded model the tweens still run but change nothing, so SetComponent comes first.
 */
#include "features/makeup/MakeUpHints.h"

#include <functional>

#include "core/Hotfix.h"
#include "engine/tween/Tweens.h"
#include "features/charactermodel/Live2DComponent.h"
#include "platform/model2d/Model2D.h"

namespace client {

MakeUpHints::MakeUpHints() {
    // The Both types have no entry, since setter splits them into their two sides; a type added
    // here is also covered by SetAllHintsOpacity.
    mDictHintStr = {
        {HintType::YanXian_Left, "PARTS_01_SHINING_EYELINE_L"},  {HintType::YanXian_Right, "PARTS_01_SHINING_EYELINE_R"},
        {HintType::MeiTong_Left, "PARTS_01_SHINING_EYEBALL_L"},  {HintType::MeiTong_Right, "PARTS_01_SHINING_EYEBALL_R"},
        {HintType::YanYing_Left, "PARTS_01_SHINING_EYESHADOW_L"}, {HintType::YanYing_Right, "PARTS_01_SHINING_EYESHADOW_R"},
        {HintType::MeiXing_Left, "PARTS_01_SHINING_BROW_L"},      {HintType::MeiXing_Right, "PARTS_01_SHINING_BROW_R"},
        {HintType::SaiHong_Left, "PARTS_01_SHINING_CHEEK_L"},     {HintType::SaiHong_Right, "PARTS_01_SHINING_CHEEK_R"},
        {HintType::ChunSe, "PARTS_01_SHINING_MOUTH"},             {HintType::FaSe, "PARTS_01_SHINING_HAIR"},
        {HintType::TiaoRan, "PARTS_01_SHINING_TIAORAN"},          {HintType::ErShi_Left, "PARTS_01_SHINING_EARING_L"},
        {HintType::ErShi_Right, "PARTS_01_SHINING_EARING_R"},     {HintType::XiangLian, "PARTS_01_SHINING_NECKLACE"},
    };
    HOTFIX_CTOR(MakeUpHints, 0);
}

// The flag goes false before the kill, so a completion that still arrives returns before it
// touches this object.
MakeUpHints::~MakeUpHints() {
    *mAlive = false;
    if (t) t->Kill(false);
}

void MakeUpHints::SetComponent(Live2DComponent* comp) {
    HOTFIX_VOID(MakeUpHints, SetComponent, 0, comp);
    m_comp = comp;
}

void MakeUpHints::ShowHint(HintType type) {
    HOTFIX_VOID(MakeUpHints, ShowHint, 0, type);
    // The old pulse is stopped before mHintType changes; otherwise its next value would be written
    // to the new type's parts.
    KillHint();
    mHintType = type;
    LoopHint();
}

void MakeUpHints::KillHint() {
    HOTFIX_VOID(MakeUpHints, KillHint, 0);
    if (t) t->Kill(false);
    t.reset();
    SetAllHintsOpacity(0);
}

void MakeUpHints::Step(float from, float to, float duration, int32_t next) {
    HOTFIX_VOID(MakeUpHints, Step, 0, from, to, duration, next);
    mOpacity = from;
    // The tween reads and writes mOpacity, so it must hold the start value before the tween is
    // made.
    t = engine::Tweens::Float([this] { return mOpacity; },
                              [this](float v) {
                                  mOpacity = v;
                                  setter(v);
                              },
                              to, duration);
    // The callback holds the flag weakly: once the object is gone the lock fails, and this is not
    // used.
    std::weak_ptr<bool> alive = mAlive;
    t->OnComplete([this, alive, next] {
        if (auto a = alive.lock(); !a || !*a) return;
        if (next == 1) StepUp();
        else if (next == 2) StepDown();
        else LoopHint();
    });
}

void MakeUpHints::LoopHint() {
    HOTFIX_VOID(MakeUpHints, LoopHint, 0);
    // A tween from 0 to 0 serves as a timer for the dark pause and keeps writing 0 meanwhile.
    Step(0, 0, Duration1, 1);
}

void MakeUpHints::StepUp() {
    HOTFIX_VOID(MakeUpHints, StepUp, 0);
    Step(0, maxOpacity, Duration2, 2);
}

void MakeUpHints::StepDown() {
    HOTFIX_VOID(MakeUpHints, StepDown, 0);
    Step(maxOpacity, 0, Duration3, 0);
}

bool MakeUpHints::isPlaying() const {
    HOTFIX_FN(MakeUpHints, isPlaying, 0);
    // False after KillHint, which resets t.
    return t && t->IsPlaying();
}

void MakeUpHints::setter(float opacity) {
    HOTFIX_VOID(MakeUpHints, setter, 0, opacity);
    platform::Model2D* model = m_comp ? m_comp->GetLive2DModel() : nullptr;
    if (!model) return;
    auto set = [&](HintType type) {
        auto it = mDictHintStr.find(type);
        if (it != mDictHintStr.end()) model->setPartsOpacity(it->second, opacity);
    };
    const auto value = static_cast<int32_t>(mHintType);
    const bool twoSided = value <= 14 || (value >= 18 && value <= 20);
    // Up to 14 the types come in threes of left, right and both. Value 5 gives base 5 - 5 % 3 = 3,
    // and as 5 is 3 + 2, parts 3 and 4 are set. Value 4 also has base 3 but is set alone. The last
    // trio starts at 18, so 20 sets 18 and 19, while 15, 16, 17 and 21 are single.
    const int32_t base = value <= 14 ? value - value % 3 : 18;
    if (twoSided && value == base + 2) {
        set(static_cast<HintType>(base));
        set(static_cast<HintType>(base + 1));
    } else {
        set(mHintType);
    }
}

void MakeUpHints::SetAllHintsOpacity(float opacity) {
    HOTFIX_VOID(MakeUpHints, SetAllHintsOpacity, 0, opacity);
    platform::Model2D* model = m_comp ? m_comp->GetLive2DModel() : nullptr;
    if (!model) return;
    // Goes over every part rather than the current type's, so no glow of an earlier type stays
    // lit.
    for (const auto& [type, part] : mDictHintStr) model->setPartsOpacity(part, opacity);
}

HintType MakeUpHints::CurrentHint() const {
    HOTFIX_FN(MakeUpHints, CurrentHint, 0);
    return mHintType;
}

}  // namespace client
