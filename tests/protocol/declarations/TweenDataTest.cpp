// The declarations of this family against the protocol schema: field numbers, members,
// kinds, marks and initial values, and the number of fields.

#include <gtest/gtest.h>

#include "protocol/messages/TweenData.h"
#include "protocol/RecordDeclarationCheck.h"

using namespace tvrprotocol;
using namespace DoTween::Battle;
using protocoltest::ExpectDeclared;
using protocoltest::FieldIs;

namespace {

// Pins the four tween records to the protocol schema by restating, field by field, what each one
// has to declare. Every block default-constructs one record, checks the size of its Fields list,
// then gives each field a pair of checks: FieldIs compares the declaration through template
// arguments, and a read of the fresh object compares the starting value. The records come in
// nesting order: keyframes sit in a cell, cells in a DoTweenData, and those in
// BattleDoTweenDataList. The blocks share no state, so none depends on another having run.
TEST(RecordDeclarations, TweenData) {
    {
        // A const object without an initialiser compiles only if its class provides a default
        // constructor or gives its members default values. A plain member added without a starting
        // value can therefore stop the build here, before any check runs.
        const AnimationCurveKeyframe fresh;
        ExpectDeclared(AnimationCurveKeyframe::Fields::kCount == 2, "AnimationCurveKeyframe", "field count");
        // After the record type come the zero-based position in Fields, the schema number, the
        // member, its type and its mark. Here position 0 goes with number 1, and the next field
        // has position 1 and number 2.
        ExpectDeclared(FieldIs<AnimationCurveKeyframe, 0, 1, &AnimationCurveKeyframe::time, float, Plain>(), "AnimationCurveKeyframe.time", "number, member, kind or mark");
        // The 0 is converted to float for this comparison. Negative zero would pass too, while NaN
        // would not, because NaN equals nothing.
        ExpectDeclared(fresh.time == 0, "AnimationCurveKeyframe.time", "initial value");
        ExpectDeclared(FieldIs<AnimationCurveKeyframe, 1, 2, &AnimationCurveKeyframe::value, float, Plain>(), "AnimationCurveKeyframe.value", "number, member, kind or mark");
        ExpectDeclared(fresh.value == 0, "AnimationCurveKeyframe.value", "initial value");
    }
    {
        const DoTweenCell fresh;
        // Thirteen entries give positions 0 to 12. The pairs below look only at the positions they
        // name, so this count is what notices a field added at the end of the list.
        ExpectDeclared(DoTweenCell::Fields::kCount == 13, "DoTweenCell", "field count");
        ExpectDeclared(FieldIs<DoTweenCell, 0, 1, &DoTweenCell::time, float, Plain>(), "DoTweenCell.time", "number, member, kind or mark");
        ExpectDeclared(fresh.time == 0, "DoTweenCell.time", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 1, 2, &DoTweenCell::delayTime, float, Plain>(), "DoTweenCell.delayTime", "number, member, kind or mark");
        ExpectDeclared(fresh.delayTime == 0, "DoTweenCell.delayTime", "initial value");
        // The elements are shared_ptr, so copying this vector copies pointers and both copies then
        // refer to the same keyframes.
        ExpectDeclared(FieldIs<DoTweenCell, 2, 3, &DoTweenCell::animationCurve, std::vector<std::shared_ptr<AnimationCurveKeyframe>>, Plain>(), "DoTweenCell.animationCurve", "number, member, kind or mark");
        ExpectDeclared(fresh.animationCurve.empty(), "DoTweenCell.animationCurve", "initial value");
        // None is stated twice for each of the four TweenType fields, as the Default mark and as
        // the value read from the fresh cell. A different default has to be entered in both
        // checks.
        ExpectDeclared(FieldIs<DoTweenCell, 3, 4, &DoTweenCell::alpha, TweenType, Default<TweenType::None>>(), "DoTweenCell.alpha", "number, member, kind or mark");
        ExpectDeclared(fresh.alpha == TweenType::None, "DoTweenCell.alpha", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 4, 5, &DoTweenCell::move, TweenType, Default<TweenType::None>>(), "DoTweenCell.move", "number, member, kind or mark");
        ExpectDeclared(fresh.move == TweenType::None, "DoTweenCell.move", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 5, 6, &DoTweenCell::scale, TweenType, Default<TweenType::None>>(), "DoTweenCell.scale", "number, member, kind or mark");
        ExpectDeclared(fresh.scale == TweenType::None, "DoTweenCell.scale", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 6, 7, &DoTweenCell::rotate, TweenType, Default<TweenType::None>>(), "DoTweenCell.rotate", "number, member, kind or mark");
        ExpectDeclared(fresh.rotate == TweenType::None, "DoTweenCell.rotate", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 7, 8, &DoTweenCell::alphaVal, float, Plain>(), "DoTweenCell.alphaVal", "number, member, kind or mark");
        ExpectDeclared(fresh.alphaVal == 0, "DoTweenCell.alphaVal", "initial value");
        // The type does not fix a length of three. A fresh cell holds no elements at all, not
        // three zeros, so the size has to be checked before a component is indexed. The same goes
        // for scaleVec3 and rotateVec3.
        ExpectDeclared(FieldIs<DoTweenCell, 8, 9, &DoTweenCell::posVec3, std::vector<float>, Plain>(), "DoTweenCell.posVec3", "number, member, kind or mark");
        ExpectDeclared(fresh.posVec3.empty(), "DoTweenCell.posVec3", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 9, 10, &DoTweenCell::isLocalPosition, bool, Plain>(), "DoTweenCell.isLocalPosition", "number, member, kind or mark");
        ExpectDeclared(fresh.isLocalPosition == false, "DoTweenCell.isLocalPosition", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 10, 11, &DoTweenCell::scaleVec3, std::vector<float>, Plain>(), "DoTweenCell.scaleVec3", "number, member, kind or mark");
        ExpectDeclared(fresh.scaleVec3.empty(), "DoTweenCell.scaleVec3", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 11, 12, &DoTweenCell::rotateVec3, std::vector<float>, Plain>(), "DoTweenCell.rotateVec3", "number, member, kind or mark");
        ExpectDeclared(fresh.rotateVec3.empty(), "DoTweenCell.rotateVec3", "initial value");
        ExpectDeclared(FieldIs<DoTweenCell, 12, 13, &DoTweenCell::audioClip, NullableString, Plain>(), "DoTweenCell.audioClip", "number, member, kind or mark");
        ExpectDeclared(fresh.audioClip == "", "DoTweenCell.audioClip", "initial value");
    }
    {
        const DoTweenData fresh;
        ExpectDeclared(DoTweenData::Fields::kCount == 4, "DoTweenData", "field count");
        ExpectDeclared(FieldIs<DoTweenData, 0, 1, &DoTweenData::name, NullableString, Plain>(), "DoTweenData.name", "number, member, kind or mark");
        ExpectDeclared(fresh.name == "", "DoTweenData.name", "initial value");
        ExpectDeclared(FieldIs<DoTweenData, 1, 2, &DoTweenData::isLoops, bool, Plain>(), "DoTweenData.isLoops", "number, member, kind or mark");
        ExpectDeclared(fresh.isLoops == false, "DoTweenData.isLoops", "initial value");
        ExpectDeclared(FieldIs<DoTweenData, 2, 3, &DoTweenData::isStartPlay, bool, Plain>(), "DoTweenData.isStartPlay", "number, member, kind or mark");
        ExpectDeclared(fresh.isStartPlay == false, "DoTweenData.isStartPlay", "initial value");
        ExpectDeclared(FieldIs<DoTweenData, 3, 4, &DoTweenData::doTweenCell, std::vector<std::shared_ptr<DoTweenCell>>, Plain>(), "DoTweenData.doTweenCell", "number, member, kind or mark");
        ExpectDeclared(fresh.doTweenCell.empty(), "DoTweenData.doTweenCell", "initial value");
    }
    {
        const BattleDoTweenDataList fresh;
        ExpectDeclared(BattleDoTweenDataList::Fields::kCount == 1, "BattleDoTweenDataList", "field count");
        // A single field carries the whole list, so position 0 is the only valid one and the count
        // above is 1.
        ExpectDeclared(FieldIs<BattleDoTweenDataList, 0, 1, &BattleDoTweenDataList::doTweenData, std::vector<std::shared_ptr<DoTweenData>>, Plain>(), "BattleDoTweenDataList.doTweenData", "number, member, kind or mark");
        ExpectDeclared(fresh.doTweenData.empty(), "BattleDoTweenDataList.doTweenData", "initial value");
    }
}

}  // namespace
