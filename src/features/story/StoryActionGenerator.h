/*
 * Declares the static functions that turn two neighbouring rows into story actions. The generators
 * take the view and both rows and hand back a shared pointer to an action; those driven by a
 * command written in the row take that command too. The change tests look at raw row pointers or
 * ids and answer yes or no, and the record builders pack row data into the small structs that
 * actions carry. GetAutoFitPosition is also called while a row plays: the dialog action uses it to
 * place the free layout when it fills in the words.
 */
#pragma once
// Decides, for one story row and the row played before it, which actions the row's tree holds and
// with which data. Stateless; the caller owns what it returns.
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "features/story/StoryTypes.h"

namespace client::Story {

// Forward declarations are enough here because these types appear only as pointers or inside
// shared_ptr. Code that creates an action or reads a row must include the full headers.
class Command;
class StoryAction;
class StoryView;
class UniformStoryData;

class StoryActionGenerator {
public:
    using Row = std::shared_ptr<UniformStoryData>;
    using ActionPtr = std::shared_ptr<StoryAction>;

    // Row operations.
    static ActionPtr GenerateStoryAction_Begin(StoryView* view, const Row& prev, const Row& curr);
    // Takes the command as well, unlike its neighbours in this group, so the caller must have one
    // at hand or pass a null pointer.
    static ActionPtr GenerateStoryAction_SwitchScene(StoryView* view, const Row& prev, const Row& curr, const Command* command);
    static ActionPtr GenerateStoryAction_FaceTime(StoryView* view, const Row& prev, const Row& curr);
    // The role action keeps the previous asset id and size beside the current ones and compares
    // them to choose its fade length, so the previous row matters here even when the role stays
    // the same.
    static ActionPtr GenerateStoryAction_ShowRole(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_PlayDialog(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_ShakeStoryView(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_ShakeDialogBox(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_DisplayItemIcon(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_Interaction(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_SelectOptions(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_SetName(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_InsertStory(StoryView* view, const Row& prev, const Row& curr);
    static ActionPtr GenerateStoryAction_DisplayEffect(StoryView* view, const Row& prev, const Row& curr);

    // Command operations: the argument count (and that each is a number) is checked here.
    static ActionPtr GenerateStoryAction_InverseBgColor(StoryView* view, const Row& prev, const Row& curr, const Command* command);
    static ActionPtr GenerateStoryAction_CancelInverseBgColor(StoryView* view, const Row& prev, const Row& curr,
                                                              const Command* command);
    static ActionPtr GenerateStoryAction_SwitchSceneTimePass(StoryView* view, const Row& prev, const Row& curr,
                                                             const Command* command);
    static ActionPtr GenerateStoryAction_CafeSceneLoad(StoryView* view, const Row& prev, const Row& curr, const Command* command);
    static ActionPtr GenerateStoryAction_CafeSceneUnload(StoryView* view, const Row& prev, const Row& curr, const Command* command);
    static ActionPtr GenerateStoryAction_ChangeCafeTVImage(StoryView* view, const Row& prev, const Row& curr,
                                                           const Command* command);
    static ActionPtr GenerateStoryAction_ChangeCafeTVText(StoryView* view, const Row& prev, const Row& curr,
                                                          const Command* command);

    // Change tests.
    static bool IsSceneChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    // Same question asked of two background ids. A call with two plain literal zeros would be
    // ambiguous with the row overload, since 0 converts to a pointer as well, so pass values typed
    // as uint32_t.
    static bool IsSceneChanged(uint32_t prevBg, uint32_t currBg);
    static bool IsRoleChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool IsRoleTypeChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool IsAssetSizeChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool AreBothRolePicture(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool AreBothRoleModel(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool HasDialogContent(const UniformStoryData* curr);
    static bool IsDialogWindowChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    static bool IsEffectChanged(const UniformStoryData* prev, const UniformStoryData* curr);
    // A test, not an operation: it gets no view, so it cannot hide anything itself. The box is
    // hidden by StoryAction_Begin when its hideDialogBox flag is set.
    static bool HideDialogBox(const UniformStoryData* prev, const UniformStoryData* curr);

    // Record builders.
    static MusicData GetMusicData(const UniformStoryData* row);
    static ShakeData GetShakeData(const UniformStoryData* curr);
    static EffectData GetEffectData(StoryView* view, const UniformStoryData* prev, const UniformStoryData* curr);
    // Shared because the interaction action keeps the record and reads it again in its click
    // handler, well after it was opened. That action accepts a null record and then succeeds
    // without waiting.
    static std::shared_ptr<InteractionData> GetInteractionData(StoryView* view, uint32_t id);
    static BackgroundBlur GetBackgroundBlur(const UniformStoryData* row);

    // A row position given in a fitted node's design space, scaled to that node's size now; the
    // raw position for another reference, a missing node or a design size of 0.
    static engine::Vector2 GetAutoFitPosition(StoryView* view, engine::Vector2 raw, PosRelativeTo relative);
};

}  // namespace client::Story
