/*
 * Copies the columns of one TUTORIAL table row into typed members, so the step driver reads plain
 * values and not table types. The constructor stores the row and runs the setters, each of which
 * puts its member back to a default and then copies one column if there is a row. A null row
 * therefore gives an item full of defaults instead of a failure. The getters return the cached
 * copies, so a later change to the row shows up only after the matching setter has run again.
 */
#include "features/tutorial/TutorialItem.h"

#include <utility>

#include "config/tables/rows/TutorialTables.h"
#include "core/Hotfix.h"

namespace client {

// The row is moved into mCurStepTutorial before the body runs, and the setters read it from there.
// Their order does not matter, because each one touches just the row and its own member. A new
// column needs a setter that is also called here, or its member keeps the default.
TutorialItem::TutorialItem(std::shared_ptr<tvrtemplate::TUTORIAL> row) : mCurStepTutorial(std::move(row)) {
    SetmTemplateNextType();
    SetmTemplateNextParams();
    SetmTemplateSkipType();
    SetmTemplateSkipParams();
    SetmTemplateExpression();
    SetmTemplateDelayTime();
    SetmTemplateEffectSoundID();
    SetmTemplateTutorialEnd();
    SetmTemplateOrderID();
    SetmTemplateStepID();
    SetmTemplateCurStepOper();
    SetmTemplatePrefab();
    SetmTemplateSingleParam();
    SetmTemplateManyParam();
    SetmTemplateWarChessGrid();
    SetmTemplateBeginOld();
    SetmTemplateEndNew();
    SetmTemplateEndOld();
    SetmTemplateTextNode();
    SetmTemplateTextID();
    SetmTemplateLive2DAssetID();
    SetmTemplateLive2DGroupID();
    SetmTemplateLive2DMotionID();
    SetmTemplateLive2DSoundID();
    SetmTemplateLive2DExpressionID();
    SetmTemplateTutorialAni0();
    SetmTemplateTutorialAni1();
    // Passes the member and not the parameter, since row has been moved from and is null by now.
    // It comes after the setters, when the members are already filled.
    HOTFIX_CTOR(TutorialItem, 0, mCurStepTutorial);
}

// Can hold null if the item was built without a row. The reference is to the item's own pointer,
// so a caller that outlives the item must copy the shared_ptr.
const std::shared_ptr<tvrtemplate::TUTORIAL>& TutorialItem::GetRow() {
    HOTFIX_FN(TutorialItem, GetRow, 0);
    return mCurStepTutorial;
}

TutorialCheckType TutorialItem::GetmTemplateNextType() {
    HOTFIX_FN(TutorialItem, GetmTemplateNextType, 0);
    return mTemplateNextType;
}

// The cast does no range check. A table value without an enumerator is kept as it is and reaches
// the end of CheckSkip, which logs it and returns true.
void TutorialItem::SetmTemplateNextType() {
    HOTFIX_VOID(TutorialItem, SetmTemplateNextType, 0);
    mTemplateNextType = TutorialCheckType{};
    if (mCurStepTutorial) mTemplateNextType = static_cast<TutorialCheckType>(mCurStepTutorial->next_type);
}

// Returned by reference: valid while the item lives, and changed in place if the setter runs
// again.
const std::vector<std::string>& TutorialItem::GetmTemplateNextParams() {
    HOTFIX_FN(TutorialItem, GetmTemplateNextParams, 0);
    return mTemplateNextParams;
}

// CheckSkip reads the first entry of this list, apart from naming the type in its log. An empty
// list is copied as empty and makes that check log an error and return true.
void TutorialItem::SetmTemplateNextParams() {
    HOTFIX_VOID(TutorialItem, SetmTemplateNextParams, 0);
    mTemplateNextParams.clear();
    if (mCurStepTutorial) mTemplateNextParams = mCurStepTutorial->next_param;
}

TutorialCheckType TutorialItem::GetmTemplateSkipType() {
    HOTFIX_FN(TutorialItem, GetmTemplateSkipType, 0);
    return mTemplateSkipType;
}

// The second of the two checks in SetState: it is asked only when the next check returned true,
// and a false answer there ends the trigger as failed.
void TutorialItem::SetmTemplateSkipType() {
    HOTFIX_VOID(TutorialItem, SetmTemplateSkipType, 0);
    mTemplateSkipType = TutorialCheckType{};
    if (mCurStepTutorial) mTemplateSkipType = static_cast<TutorialCheckType>(mCurStepTutorial->skip_type);
}

const std::vector<std::string>& TutorialItem::GetmTemplateSkipParams() {
    HOTFIX_FN(TutorialItem, GetmTemplateSkipParams, 0);
    return mTemplateSkipParams;
}

void TutorialItem::SetmTemplateSkipParams() {
    HOTFIX_VOID(TutorialItem, SetmTemplateSkipParams, 0);
    mTemplateSkipParams.clear();
    if (mCurStepTutorial) mTemplateSkipParams = mCurStepTutorial->skip_param;
}

const std::string& TutorialItem::GetmTemplateExpression() {
    HOTFIX_FN(TutorialItem, GetmTemplateExpression, 0);
    return mTemplateExpression;
}

// The source column is tm_name. The expression for the Live2D model is a different value, kept by
// SetmTemplateLive2DExpressionID.
void TutorialItem::SetmTemplateExpression() {
    HOTFIX_VOID(TutorialItem, SetmTemplateExpression, 0);
    mTemplateExpression.clear();
    if (mCurStepTutorial) mTemplateExpression = mCurStepTutorial->tm_name;
}

float TutorialItem::GetmTemplateDelayTime() {
    HOTFIX_FN(TutorialItem, GetmTemplateDelayTime, 0);
    return mTemplateDelayTime;
}

void TutorialItem::SetmTemplateDelayTime() {
    HOTFIX_VOID(TutorialItem, SetmTemplateDelayTime, 0);
    mTemplateDelayTime = 0;
    if (mCurStepTutorial) mTemplateDelayTime = mCurStepTutorial->time_delay;
}

uint32_t TutorialItem::GetmTemplateEffectSoundID() {
    HOTFIX_FN(TutorialItem, GetmTemplateEffectSoundID, 0);
    return mTemplateEffectSoundID;
}

// DoCurStepTutorial takes 0 as no sound and sends PlayEffectSound for other values, so the default
// keeps a step silent.
void TutorialItem::SetmTemplateEffectSoundID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateEffectSoundID, 0);
    mTemplateEffectSoundID = 0;
    if (mCurStepTutorial) mTemplateEffectSoundID = mCurStepTutorial->sound_effect;
}

uint32_t TutorialItem::GetmTemplateTutorialEnd() {
    HOTFIX_FN(TutorialItem, GetmTemplateTutorialEnd, 0);
    return mTemplateTutorialEnd;
}

// SetDoneThisStep compares this with 1. With that value, finishing the step moves the order on and
// reports it even if more rows of the order follow; other values leave the order alone.
void TutorialItem::SetmTemplateTutorialEnd() {
    HOTFIX_VOID(TutorialItem, SetmTemplateTutorialEnd, 0);
    mTemplateTutorialEnd = 0;
    if (mCurStepTutorial) mTemplateTutorialEnd = mCurStepTutorial->tutorial_end;
}

uint32_t TutorialItem::GetmTemplateOrderID() {
    HOTFIX_FN(TutorialItem, GetmTemplateOrderID, 0);
    return mTemplateOrderID;
}

// Belongs to the row, unlike the model's mTutorialID, which can already have moved on. EndTutorial
// prefers this value when it logs an error.
void TutorialItem::SetmTemplateOrderID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateOrderID, 0);
    mTemplateOrderID = 0;
    if (mCurStepTutorial) mTemplateOrderID = mCurStepTutorial->order;
}

uint32_t TutorialItem::GetmTemplateStepID() {
    HOTFIX_FN(TutorialItem, GetmTemplateStepID, 0);
    return mTemplateStepID;
}

void TutorialItem::SetmTemplateStepID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateStepID, 0);
    mTemplateStepID = 0;
    if (mCurStepTutorial) mTemplateStepID = mCurStepTutorial->step;
}

TutorialType TutorialItem::GetmTemplateCurStepOper() {
    HOTFIX_FN(TutorialItem, GetmTemplateCurStepOper, 0);
    return mTemplateCurStepOper;
}

// Selects the branch in DoCurStepTutorial. A value unknown to that switch falls into its default,
// which does nothing, so the step waits for a message to complete it.
void TutorialItem::SetmTemplateCurStepOper() {
    HOTFIX_VOID(TutorialItem, SetmTemplateCurStepOper, 0);
    mTemplateCurStepOper = TutorialType{};
    if (mCurStepTutorial) mTemplateCurStepOper = static_cast<TutorialType>(mCurStepTutorial->tutorial_type);
}

const std::string& TutorialItem::GetmTemplatePrefab() {
    HOTFIX_FN(TutorialItem, GetmTemplatePrefab, 0);
    return mTemplatePrefab;
}

// The column is optional. A missing row, a missing value and an empty text all give an empty
// string, so readers have one case to test; WaitEnterPrefab logs it and goes no further.
void TutorialItem::SetmTemplatePrefab() {
    HOTFIX_VOID(TutorialItem, SetmTemplatePrefab, 0);
    mTemplatePrefab.clear();
    if (mCurStepTutorial) mTemplatePrefab = mCurStepTutorial->prefab_param.value_or(std::string());
}

const std::string& TutorialItem::GetmTemplateSingleParam() {
    HOTFIX_FN(TutorialItem, GetmTemplateSingleParam, 0);
    return mTemplateSingleParam;
}

// What the text means depends on the step: MsgEnterPrefab compares it as a name, MsgAckBack reads
// it as the number of an acknowledgement, and MsgEnterTollgate as a stage id. It stays text here
// because not all of these are numbers.
void TutorialItem::SetmTemplateSingleParam() {
    HOTFIX_VOID(TutorialItem, SetmTemplateSingleParam, 0);
    mTemplateSingleParam.clear();
    if (mCurStepTutorial) mTemplateSingleParam = mCurStepTutorial->param_single.value_or(std::string());
}

const std::vector<uint32_t>& TutorialItem::GetmTemplateManyParam() {
    HOTFIX_FN(TutorialItem, GetmTemplateManyParam, 0);
    return mTemplateManyParam;
}

// Copies the whole list, though MsgAckBack looks at the first entry alone, as the stage id for
// TollageStoryACK, and refuses the message if the list is empty.
void TutorialItem::SetmTemplateManyParam() {
    HOTFIX_VOID(TutorialItem, SetmTemplateManyParam, 0);
    mTemplateManyParam.clear();
    if (mCurStepTutorial) mTemplateManyParam = mCurStepTutorial->param_many;
}

const std::string& TutorialItem::GetmTemplateWarChessGrid() {
    HOTFIX_FN(TutorialItem, GetmTemplateWarChessGrid, 0);
    return mTemplateWarChessGrid;
}

// As with the other optional text columns, a reader cannot tell an absent value from an empty one;
// GetRow gives access to the optional itself.
void TutorialItem::SetmTemplateWarChessGrid() {
    HOTFIX_VOID(TutorialItem, SetmTemplateWarChessGrid, 0);
    mTemplateWarChessGrid.clear();
    if (mCurStepTutorial) mTemplateWarChessGrid = mCurStepTutorial->chess_grid.value_or(std::string());
}

const std::string& TutorialItem::GetmTemplateBeginOld() {
    HOTFIX_FN(TutorialItem, GetmTemplateBeginOld, 0);
    return mTemplateBeginOld;
}

void TutorialItem::SetmTemplateBeginOld() {
    HOTFIX_VOID(TutorialItem, SetmTemplateBeginOld, 0);
    mTemplateBeginOld.clear();
    if (mCurStepTutorial) mTemplateBeginOld = mCurStepTutorial->begin_old.value_or(std::string());
}

const std::string& TutorialItem::GetmTemplateEndNew() {
    HOTFIX_FN(TutorialItem, GetmTemplateEndNew, 0);
    return mTemplateEndNew;
}

void TutorialItem::SetmTemplateEndNew() {
    HOTFIX_VOID(TutorialItem, SetmTemplateEndNew, 0);
    mTemplateEndNew.clear();
    if (mCurStepTutorial) mTemplateEndNew = mCurStepTutorial->end_new.value_or(std::string());
}

const std::string& TutorialItem::GetmTemplateEndOld() {
    HOTFIX_FN(TutorialItem, GetmTemplateEndOld, 0);
    return mTemplateEndOld;
}

void TutorialItem::SetmTemplateEndOld() {
    HOTFIX_VOID(TutorialItem, SetmTemplateEndOld, 0);
    mTemplateEndOld.clear();
    if (mCurStepTutorial) mTemplateEndOld = mCurStepTutorial->end_old.value_or(std::string());
}

const std::string& TutorialItem::GetmTemplateTextNode() {
    HOTFIX_FN(TutorialItem, GetmTemplateTextNode, 0);
    return mTemplateTextNode;
}

void TutorialItem::SetmTemplateTextNode() {
    HOTFIX_VOID(TutorialItem, SetmTemplateTextNode, 0);
    mTemplateTextNode.clear();
    if (mCurStepTutorial) mTemplateTextNode = mCurStepTutorial->text_node.value_or(std::string());
}

uint32_t TutorialItem::GetmTemplateTextID() {
    HOTFIX_FN(TutorialItem, GetmTemplateTextID, 0);
    return mTemplateTextID;
}

// A plain integer column with no marker for an absent value, so 0 is also what an item without a
// row reports.
void TutorialItem::SetmTemplateTextID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateTextID, 0);
    mTemplateTextID = 0;
    if (mCurStepTutorial) mTemplateTextID = mCurStepTutorial->text_id;
}

uint32_t TutorialItem::GetmTemplateLive2DAssetID() {
    HOTFIX_FN(TutorialItem, GetmTemplateLive2DAssetID, 0);
    return mTemplateLive2DAssetID;
}

void TutorialItem::SetmTemplateLive2DAssetID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateLive2DAssetID, 0);
    mTemplateLive2DAssetID = 0;
    if (mCurStepTutorial) mTemplateLive2DAssetID = mCurStepTutorial->live2d_asset_id;
}

uint32_t TutorialItem::GetmTemplateLive2DGroupID() {
    HOTFIX_FN(TutorialItem, GetmTemplateLive2DGroupID, 0);
    return mTemplateLive2DGroupID;
}

void TutorialItem::SetmTemplateLive2DGroupID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateLive2DGroupID, 0);
    mTemplateLive2DGroupID = 0;
    if (mCurStepTutorial) mTemplateLive2DGroupID = mCurStepTutorial->live2d_group_id;
}

const std::string& TutorialItem::GetmTemplateLive2DMotionID() {
    HOTFIX_FN(TutorialItem, GetmTemplateLive2DMotionID, 0);
    return mTemplateLive2DMotionID;
}

// The motion is an optional text, while the asset, group and sound ids beside it are plain
// integers. A test for a missing motion must therefore look for an empty string and not for 0.
void TutorialItem::SetmTemplateLive2DMotionID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateLive2DMotionID, 0);
    mTemplateLive2DMotionID.clear();
    if (mCurStepTutorial) mTemplateLive2DMotionID = mCurStepTutorial->live2d_motion_id.value_or(std::string());
}

uint32_t TutorialItem::GetmTemplateLive2DSoundID() {
    HOTFIX_FN(TutorialItem, GetmTemplateLive2DSoundID, 0);
    return mTemplateLive2DSoundID;
}

void TutorialItem::SetmTemplateLive2DSoundID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateLive2DSoundID, 0);
    mTemplateLive2DSoundID = 0;
    if (mCurStepTutorial) mTemplateLive2DSoundID = mCurStepTutorial->live2d_sound_id;
}

// Spelled Live2d, while the setter and the member use Live2D, so a search that minds case finds
// just one of the pair.
const std::string& TutorialItem::GetmTemplateLive2dExpressionID() {
    HOTFIX_FN(TutorialItem, GetmTemplateLive2dExpressionID, 0);
    return mTemplateLive2DExpressionID;
}

void TutorialItem::SetmTemplateLive2DExpressionID() {
    HOTFIX_VOID(TutorialItem, SetmTemplateLive2DExpressionID, 0);
    mTemplateLive2DExpressionID.clear();
    if (mCurStepTutorial) mTemplateLive2DExpressionID = mCurStepTutorial->live2d_expression_id.value_or(std::string());
}

// This getter and the one for Ani1 lack the m before Template that the other getters carry,
// although their setters have it.
const std::string& TutorialItem::GetTemplateTutorialAni0() {
    HOTFIX_FN(TutorialItem, GetTemplateTutorialAni0, 0);
    return mTemplateTutorialAni0;
}

void TutorialItem::SetmTemplateTutorialAni0() {
    HOTFIX_VOID(TutorialItem, SetmTemplateTutorialAni0, 0);
    mTemplateTutorialAni0.clear();
    if (mCurStepTutorial) mTemplateTutorialAni0 = mCurStepTutorial->tutorial_ani0.value_or(std::string());
}

const std::string& TutorialItem::GetTemplateTutorialAni1() {
    HOTFIX_FN(TutorialItem, GetTemplateTutorialAni1, 0);
    return mTemplateTutorialAni1;
}

void TutorialItem::SetmTemplateTutorialAni1() {
    HOTFIX_VOID(TutorialItem, SetmTemplateTutorialAni1, 0);
    mTemplateTutorialAni1.clear();
    if (mCurStepTutorial) mTemplateTutorialAni1 = mCurStepTutorial->tutorial_ani1.value_or(std::string());
}

}  // namespace client
