/*
 * Describes battle tweens as nested records: a list holds sequences, a sequence holds cells, and a
 * cell holds its times, vectors and curve keyframes. The Fields alias in each struct ties members
 * to field numbers for the codec. Children sit behind shared_ptr, so copying one of these vectors
 * shares the children instead of cloning them.
 */
#pragma once
// Stored tween sequences of the battle animations.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Message.h"

namespace DoTween::Battle {

using tvrprotocol::Default;
using tvrprotocol::Field;
using tvrprotocol::FieldList;
using tvrprotocol::Message;
using tvrprotocol::NullableString;
using tvrprotocol::Required;

enum class TweenType : int32_t {
    // Numbering starts at 1, so a zero value matches no enumerator and fails EnumTraits::IsMember
    // below. Members of this type therefore need an explicit starting value.
    None = 1,
    To = 2,
    Form = 3,
};

struct AnimationCurveKeyframe;
struct DoTweenCell;
struct DoTweenData;
struct BattleDoTweenDataList;

struct AnimationCurveKeyframe : Message {
    static constexpr std::string_view kWireName = "AnimationCurveKeyframe";

    float time = 0;
    float value = 0;

    using Fields = FieldList<
        Field<1, &AnimationCurveKeyframe::time>,
        Field<2, &AnimationCurveKeyframe::value>>;

    std::string_view WireName() const override;
};

struct DoTweenCell : Message {
    static constexpr std::string_view kWireName = "DoTweenCell";

    float time = 0;
    float delayTime = 0;
    std::vector<std::shared_ptr<AnimationCurveKeyframe>> animationCurve;
    // These four start at None, and Fields repeats that value in Default<>. Change both together,
    // or a fresh cell no longer agrees with its declared default.
    TweenType alpha = TweenType::None;
    TweenType move = TweenType::None;
    TweenType scale = TweenType::None;
    TweenType rotate = TweenType::None;
    float alphaVal = 0;
    // Starts empty, and the type does not fix a length of three, so check the size before
    // indexing.
    std::vector<float> posVec3;
    bool isLocalPosition = false;
    std::vector<float> scaleVec3;
    std::vector<float> rotateVec3;
    NullableString audioClip = "";

    using Fields = FieldList<
        Field<1, &DoTweenCell::time>,
        Field<2, &DoTweenCell::delayTime>,
        Field<3, &DoTweenCell::animationCurve>,
        Field<4, &DoTweenCell::alpha, Default<TweenType::None>>,
        Field<5, &DoTweenCell::move, Default<TweenType::None>>,
        Field<6, &DoTweenCell::scale, Default<TweenType::None>>,
        Field<7, &DoTweenCell::rotate, Default<TweenType::None>>,
        Field<8, &DoTweenCell::alphaVal>,
        Field<9, &DoTweenCell::posVec3>,
        Field<10, &DoTweenCell::isLocalPosition>,
        Field<11, &DoTweenCell::scaleVec3>,
        Field<12, &DoTweenCell::rotateVec3>,
        Field<13, &DoTweenCell::audioClip>>;

    std::string_view WireName() const override;
};

struct DoTweenData : Message {
    static constexpr std::string_view kWireName = "DoTweenData";

    NullableString name = "";
    bool isLoops = false;
    bool isStartPlay = false;
    std::vector<std::shared_ptr<DoTweenCell>> doTweenCell;

    using Fields = FieldList<
        Field<1, &DoTweenData::name>,
        Field<2, &DoTweenData::isLoops>,
        Field<3, &DoTweenData::isStartPlay>,
        Field<4, &DoTweenData::doTweenCell>>;

    std::string_view WireName() const override;
};

struct BattleDoTweenDataList : Message {
    static constexpr std::string_view kWireName = "BattleDoTweenDataList";

    std::vector<std::shared_ptr<DoTweenData>> doTweenData;

    using Fields = FieldList<
        Field<1, &BattleDoTweenDataList::doTweenData>>;

    std::string_view WireName() const override;
};

}  // namespace DoTween::Battle

namespace tvrprotocol {

template <>
struct EnumTraits<DoTween::Battle::TweenType> {
    static constexpr std::string_view kWireName = "TweenType";
    static constexpr std::string_view kFullName = "DoTween.Battle.TweenType";
    // Must accept the same numbers as the enum: 2 gives true, 0 and 4 give false. An enumerator
    // added without extending this test is reported as a non-member.
    static constexpr bool IsMember(int32_t number) { return number == 1 || number == 2 || number == 3; }
};

}  // namespace tvrprotocol
