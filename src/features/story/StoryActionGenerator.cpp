/*
 * Compares the current story row with the previous one and builds the actions that play the step.
 * A generator returns null when the row asks for nothing or its data fail a check; bad command
 * arguments and unknown transitions are also logged. The change tests count a missing previous row
 * as a change, so the first row sets everything up. Command operations read their values from the
 * command's text arguments, checking count and format before they build. Nothing is stored here
 * between calls; what was chosen or inserted earlier is read from StoryModel.
 */
#include "features/story/StoryActionGenerator.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/UniformStoryData.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StoryTables.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "features/player/UserDataModel.h"
#include "features/story/Command.h"
#include "features/story/StoryActions.h"
#include "features/story/StoryModel.h"
#include "features/story/StoryView.h"
#include "ui/tween/BkgAotoFit.h"

namespace client::Story {

namespace {

using G = StoryActionGenerator;

// Shared by the load and the unload action, so that both name the same asset.
constexpr int32_t kCafeSceneAsset = 11397;

// Accepts the text only if strtof uses it up: "1.5" passes, "1.5s" and "1.5 " do not. errno is
// cleared first because strtof sets it on a range error but never resets it. "inf" and "nan"
// parse, so isfinite has to refuse them. On failure out may already be overwritten.
bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size() && std::isfinite(out);
}

// Decimal only, with the whole text used up. Where long has 64 bits, strtol reports no error for
// 3000000000, so the range is tested here before the cast. Unlike ParseFloat, out is written on
// success only.
bool ParseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ParseUint(const std::string& text, uint32_t& out) {
    // strtoul accepts a minus sign and negates the value within the unsigned type instead of
    // failing, so "-1" is refused before it gets there.
    if (text.empty() || text[0] == '-') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v > UINT32_MAX) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

bool HasName() { return ModelManager::GetRequired<UserDataModel>()->HasRoleName(); }

std::shared_ptr<StoryModel> Model() { return ModelManager::GetRequired<StoryModel>(); }

// Gives the id of the asset to load for a row's role. A picture's model_res_id is that id already;
// a model's is a key into the Live2D table, whose row holds it. Other types, a zero id and a
// missing table row all give 0.
uint32_t RoleAssetId(const UniformStoryData& row) {
    const auto type = static_cast<EAssetType>(row.modle_res_type);
    if (type == EAssetType::Picture) return row.model_res_id;
    if (type == EAssetType::Model) {
        if (row.model_res_id == 0) return 0;
        auto* live2d = TemplateManager::GetInstance()->GetLive2DById(row.model_res_id);
        return live2d ? live2d->assetid : 0;
    }
    return 0;
}

std::string TextOf(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// The table's number is cast without a check: a value that GetAutoFitPosition does not list
// reaches its default branch and the point comes back unscaled. z is always 0.
engine::Vector3 Fitted(StoryView* view, float x, float y, uint32_t relative) {
    engine::Vector2 p = G::GetAutoFitPosition(view, {x, y}, static_cast<PosRelativeTo>(relative));
    return {p.x, p.y, 0};
}

}  // namespace

// ---- change tests

bool G::IsSceneChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    // A background of 0 in the current row means to keep the present one: from 5 to 0 is no
    // change, from 5 to 7 is. Without a previous row the answer is true even if the current
    // background is 0.
    if (!prev) return true;
    return curr && curr->bg != 0 && curr->bg != prev->bg;
}

// The same rule on bare ids, for SwitchScene, which has to put the inserted story's background in
// place of a row's own.
bool G::IsSceneChanged(uint32_t prevBg, uint32_t currBg) { return currBg != 0 && currBg != prevBg; }

// Here 0 counts as a value, unlike with backgrounds: going from role 12 to role 0 is a change,
// since the role then has to leave.
bool G::IsRoleChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    if (!prev) return true;
    return curr && (curr->model_res_id != prev->model_res_id || curr->modle_res_type != prev->modle_res_type);
}

bool G::IsRoleTypeChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    if (!prev) return true;
    return curr && curr->modle_res_type != prev->modle_res_type;
}

bool G::IsAssetSizeChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    if (!prev) return true;
    if (!curr) return false;
    const float a = prev->model_res_size, b = curr->model_res_size;
    // The tolerance grows with the sizes: around 100 a difference up to about 0.0001 counts as
    // equal. The comparison is strict, so two sizes of 0 are equal as well.
    return std::fabs(a - b) > 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

// Both rows need the type and a nonzero id, so a picture row without a picture does not count.
// ShowRole uses this to tell a swap within one kind from a role that appears.
bool G::AreBothRolePicture(const UniformStoryData* prev, const UniformStoryData* curr) {
    return prev && curr && prev->modle_res_type == static_cast<uint32_t>(EAssetType::Picture) &&
           curr->modle_res_type == static_cast<uint32_t>(EAssetType::Picture) && prev->model_res_id != 0 &&
           curr->model_res_id != 0;
}

bool G::AreBothRoleModel(const UniformStoryData* prev, const UniformStoryData* curr) {
    return prev && curr && prev->modle_res_type == static_cast<uint32_t>(EAssetType::Model) &&
           curr->modle_res_type == static_cast<uint32_t>(EAssetType::Model) && prev->model_res_id != 0 &&
           curr->model_res_id != 0;
}

bool G::HasDialogContent(const UniformStoryData* curr) { return curr && curr->txt_contents != 0; }

bool G::IsDialogWindowChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    if (!prev) return true;
    return curr && curr->dlg_window_id != prev->dlg_window_id;
}

bool G::IsEffectChanged(const UniformStoryData* prev, const UniformStoryData* curr) {
    if (!prev) return true;
    return curr && curr->effect_id != prev->effect_id;
}

// Begin takes this for hideDialogBox and PlayDialog for enter_animation, so for the same two rows
// a box that was hidden also enters with its animation. Change the conditions here, not in one of
// the callers, or the two drift apart. A null current row has no dialogue content and gives true.
bool G::HideDialogBox(const UniformStoryData* prev, const UniformStoryData* curr) {
    return Command::Contains(curr, Command::TimePass) || IsSceneChanged(prev, curr) || IsRoleChanged(prev, curr) ||
           !HasDialogContent(curr) || IsDialogWindowChanged(prev, curr);
}

// ---- records

MusicData G::GetMusicData(const UniformStoryData* row) {
    MusicData music;
    if (!row) return music;
    music.ID = static_cast<int32_t>(row->music_id);
    // play_time may be absent or empty, and then the time is 0; of several entries only the first
    // is used.
    music.PlayTime = row->play_time && !row->play_time->empty() ? row->play_time->front() : 0;
    // Only the value 1 switches these three flags on; any other number leaves them false.
    music.Loop = row->music_repeat == 1;
    music.FadeIn = row->is_slowly_start == 1;
    music.FadeOut = row->is_slowly_end == 1;
    return music;
}

ShakeData G::GetShakeData(const UniformStoryData* curr) {
    ShakeData shake;
    if (!curr) return shake;
    shake.Duration = curr->shake_time;
    shake.Strength = curr->shake_level;
    shake.Vibrato = static_cast<int32_t>(curr->shake_times);
    // Fixed for each shake; the row has no say in it, unlike the values around it.
    shake.Randomness = 90;
    shake.DeviceVibrate = static_cast<float>(curr->is_vibrate);
    return shake;
}

EffectData G::GetEffectData(StoryView* view, const UniformStoryData* prev, const UniformStoryData* curr) {
    (void)prev;
    EffectData effect;
    if (!curr) return effect;
    effect.ID = curr->effect_id;
    effect.posType = EPosition::Fixed;
    // The effect's coordinates are scaled to the node chosen by effect_set_type, so they follow
    // that node's size on the present screen.
    effect.pos = Fitted(view, curr->effect_x, curr->effect_y, curr->effect_set_type);
    return effect;
}

std::shared_ptr<InteractionData> G::GetInteractionData(StoryView* view, uint32_t id) {
    auto* row = TemplateManager::GetInstance()->GetInteraction(id);
    // An id without a table row gives null, which GenerateStoryAction_Interaction turns into no
    // action.
    if (!row) return nullptr;
    auto data = std::make_shared<InteractionData>();
    data->ID = row->id;
    // Set to Click for every row; the table supplies only the parameter that goes with it.
    data->RequireType = EInteraction::Click;
    data->RequireParam = row->interaction_para;
    data->RemindEffectID = row->remind_effect_id;
    data->RemindEffectPos = Fitted(view, row->remind_effect_pos_x, row->remind_effect_pos_y, row->remind_effect_set_type);
    data->InteractionEffectID = row->effect_id;
    data->InteracitonEffectPos = Fitted(view, row->effect_pos_x, row->effect_pos_y, row->effect_set_type);
    return data;
}

BackgroundBlur G::GetBackgroundBlur(const UniformStoryData* row) {
    if (!row) return BackgroundBlur(0, 0, 0, 0);
    return BackgroundBlur(static_cast<float>(row->vague_start_time), static_cast<float>(row->vague_end_time),
                          static_cast<float>(row->vague_time), static_cast<float>(row->vague_value));
}

// Scales a point given in the node's design size to the node's current size, each axis on its own.
// With a design width of 1000 and a current width of 1500, x = 200 becomes 300. The point is
// returned unchanged if the view, the node, its BkgAotoFit or its RectTransform is missing, so a
// caller cannot tell that case from a scale of 1.
engine::Vector2 G::GetAutoFitPosition(StoryView* view, engine::Vector2 raw, PosRelativeTo relative) {
    const char* node = nullptr;
    switch (relative) {
        case PosRelativeTo::Background: node = StoryView::BACKGROUND_PATH; break;
        case PosRelativeTo::RoleModel: node = StoryView::ROLE_LIVE2D_PATH; break;
        case PosRelativeTo::RolePicture: node = StoryView::ROLE_IMAGE_PATH; break;
        default: return raw;
    }
    engine::GameObject* go = view ? view->GetItemPublic(node) : nullptr;
    auto* fit = go ? go->GetComponent<BkgAotoFit>() : nullptr;
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!fit || !rect) return raw;
    const engine::Vector2 design = fit->DesignSize();
    if (design.x == 0 || design.y == 0) return raw;  // nothing to scale by
    const engine::Rect r = rect->rect();
    return {raw.x * r.width / design.x, raw.y * r.height / design.y};
}

// ---- row operations

G::ActionPtr G::GenerateStoryAction_Begin(StoryView* view, const Row& prev, const Row& curr) {
    // Prepares the view for the row: decides what to hide before the row's other actions, and
    // carries the music.
    if (!curr) return nullptr;
    auto action = std::make_shared<StoryAction_Begin>(view);
    if (IsSceneChanged(prev.get(), curr.get())) {
        // On a scene change all three go, whatever the row says. The blur keeps its default here;
        // the scene switch action carries the row's blur itself.
        action->hideItemIcon = action->hideRole = action->hideFaceTime = true;
    } else {
        action->hideItemIcon = curr->item_icon == 0;
        action->hideRole = curr->model_res_id == 0;
        // A TimePass command hides the face time picture even though the row's background has not
        // changed.
        action->hideFaceTime = Command::Contains(curr.get(), Command::TimePass);
        action->blur = GetBackgroundBlur(curr.get());
    }
    action->hideDialogBox = HideDialogBox(prev.get(), curr.get());
    // Also true when the effect changes to 0, so the previous effect does not stay behind.
    action->hideEffectRoot = IsEffectChanged(prev.get(), curr.get());
    action->music = GetMusicData(curr.get());
    return action;
}

G::ActionPtr G::GenerateStoryAction_SwitchScene(StoryView* view, const Row& prev, const Row& curr, const Command* command) {
    if (!curr) return nullptr;
    uint32_t bg = curr->bg;
    bool change = false;
    // Kept in a local pointer because insertId below is a reference into the model.
    auto model = Model();
    const std::optional<std::string>& insertId = model->InsertStoryId;
    const uint32_t insertBg = model->InsertStoryBgId;
    // An inserted story counts only with both a non-empty id and a nonzero background; otherwise
    // the rows are compared as they are. While it is set, rows whose event_id equals insertId are
    // treated as showing insertBg, whatever their own bg says, and the branches below differ in
    // which side of the comparison gets it.
    if (!insertId || insertId->empty() || insertBg == 0) {
        change = IsSceneChanged(prev.get(), curr.get());
    } else if (!prev) {
        change = true;
    } else if (curr->event_id == *insertId) {
        // Entering the insertion: with a previous bg of 5 and insertBg 9, 5 is compared with 9 and
        // the switch goes to 9, not to the row's own bg. If both rows belong to the insertion,
        // change stays false and no switch takes place.
        if (prev->event_id != *insertId) {
            change = IsSceneChanged(prev->bg, insertBg);
            bg = insertBg;
        }
    } else if (prev->event_id == *insertId) {
        // Leaving the insertion: the old side is insertBg, not prev->bg. With insertBg 9 and a
        // current bg of 7 the scene switches to 7; a current bg of 9 or 0 causes no switch.
        change = IsSceneChanged(insertBg, curr->bg);
    } else {
        change = IsSceneChanged(prev->bg, curr->bg);
    }
    if (!change) return nullptr;

    const BackgroundBlur blur = GetBackgroundBlur(curr.get());
    const uint32_t mask = curr->mask_type;
    const std::string& color = curr->mask_color;
    // Gives every transition the same five constructor arguments. T appears in no parameter and
    // cannot be deduced, so each call names it explicitly. bg is captured by reference and must
    // have its final value before the first call.
    auto make = [&]<class T>() { return std::make_shared<T>(view, bg, mask, color, blur); };
    // Six of the transitions are one action that differs only in colour and direction.
    auto move = [&](bool white, Direction direction) -> ActionPtr {
        auto a = make.template operator()<StoryAction_SwitchSceneMove>();
        a->isWhite = white;
        a->direction = direction;
        return a;
    };
    // The id is cast from the row unchecked; a number without a case ends at the log line below
    // and the scene is not switched.
    switch (static_cast<ESceneTransition>(curr->transition_id)) {
        case ESceneTransition::None: return make.template operator()<StoryAction_SwitchSceneDirectly>();
        case ESceneTransition::FadeIn: return make.template operator()<StoryAction_SwitchSceneFadeIn>();
        case ESceneTransition::Shutter: return make.template operator()<StoryAction_SwitchSceneShutter>();
        case ESceneTransition::MoveWhite: return move(true, Direction::ToLeft);
        case ESceneTransition::MoveBlack: return move(false, Direction::ToLeft);
        case ESceneTransition::RadialBlur: return make.template operator()<StoryAction_SwitchSceneRadialBlur>();
        case ESceneTransition::MoveWhiteDown: return move(true, Direction::ToDown);
        case ESceneTransition::MoveWhiteUp: return move(true, Direction::ToTop);
        case ESceneTransition::MoveBlackDown: return move(false, Direction::ToDown);
        case ESceneTransition::MoveBlackUp: return move(false, Direction::ToTop);
        case ESceneTransition::FadeCross: {
            auto a = make.template operator()<StoryAction_SwitchSceneFadeCross>();
            a->fadeInDuration = 1.0f;
            return a;
        }
        case ESceneTransition::ScreenEffect: {
            // This transition and CameraEffect need values that the row does not hold, so they
            // work only from a command. Called without one, they return null and log nothing.
            if (!command) return nullptr;
            uint32_t asset = 0;
            float in = 0;
            // The count is tested first, so the indexing after it stays in range.
            // "SwitchScene,120,0.5" gives asset 120 and an in-time of 0.5. The same message is
            // logged for a wrong count and for a value that does not parse.
            if (command->args.size() != 2 || !ParseUint(command->args[0], asset) || !ParseFloat(command->args[1], in)) {
                Log::LogError("[Story] Invalid args of Transition.ScreenEffect (5)! The args count should be 2.");
                return nullptr;
            }
            auto a = make.template operator()<StoryAction_SwitchSceneScreenEffect>();
            a->effectAssetId = asset;
            a->effectInTime = in;
            return a;
        }
        case ESceneTransition::CameraEffect: {
            if (!command) return nullptr;
            uint32_t asset = 0;
            float delay = 0, time = 0;
            // The order is asset, delay, time: "SwitchScene,120,0.3,1.5" shows the background
            // after 0.3 and sets an effect time of 1.5.
            if (command->args.size() != 3 || !ParseUint(command->args[0], asset) || !ParseFloat(command->args[1], delay) ||
                !ParseFloat(command->args[2], time)) {
                Log::LogError("[Story] Invalid args of Transition.CameraEffect (12)! The args count should be 3.");
                return nullptr;
            }
            auto a = make.template operator()<StoryAction_SwitchSceneCameraEffect>();
            a->effectAssetId = asset;
            a->showBgDelay = delay;
            a->effectTime = time;
            return a;
        }
        default: break;
    }
    Log::LogError("StoryActionGenerator: unknown scene transtion type " + std::to_string(curr->transition_id));
    return nullptr;
}

G::ActionPtr G::GenerateStoryAction_FaceTime(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->bg_people == 0) return nullptr;
    return std::make_shared<StoryAction_FaceTime>(view, curr->bg_people);
}

G::ActionPtr G::GenerateStoryAction_ShowRole(StoryView* view, const Row& prev, const Row& curr) {
    if (!curr) return nullptr;
    const UniformStoryData* p = prev.get();
    const UniformStoryData* c = curr.get();
    // Null only when there was no role and there still is none. An unchanged role still gets an
    // action with roleChanged false, because its motion or expression may differ, and a change to
    // None gets one too.
    if (!IsRoleChanged(p, c) && curr->modle_res_type == static_cast<uint32_t>(EAssetType::None)) return nullptr;
    auto a = std::make_shared<StoryAction_ShowRole>(view);
    a->AssetType = static_cast<EAssetType>(c->modle_res_type);
    a->roleChanged = IsRoleChanged(p, c);
    a->sceneChanged = IsSceneChanged(p, c);
    // Skipped only for a swap within one kind, in the same scene and at the same size: picture 5
    // to picture 8 needs no fade, a picture followed by a model does. The last test also asks for
    // the fade when either id is 0.
    a->needFadeIn = IsRoleTypeChanged(p, c) || IsSceneChanged(p, c) || IsAssetSizeChanged(p, c) ||
                    !(AreBothRolePicture(p, c) || AreBothRoleModel(p, c));
    a->AssetID = static_cast<int32_t>(RoleAssetId(*c));
    a->mutexPartIndex = c->live2d_MutexPart_id;
    a->IdleCtrl = c->live2d_idle;
    a->MotionName = c->live2d_move_id;
    a->MotionName2 = c->live2d_move2_id;
    a->Expression = c->live2d_emotion_id;
    a->AssetSize = c->model_res_size;
    // Left on only when the row sets no blur value of its own.
    a->AutoBlur = c->vague_value == 0;
    // For the first row the previous asset and size keep the action's defaults.
    if (p) {
        a->PrevAssetID = static_cast<int32_t>(RoleAssetId(*p));
        a->PrevAssetSize = p->model_res_size;
    }
    return a;
}

G::ActionPtr G::GenerateStoryAction_PlayDialog(StoryView* view, const Row& prev, const Row& curr) {
    if (!curr || curr->txt_contents == 0) return nullptr;
    const std::string words = TextOf(curr->txt_contents);
    // A text that amounts to a bare zero counts as no line, also with a trailing carriage return,
    // so no box opens for it.
    if (words.empty() || words == "0" || words == "0.0" || words == "0\r") return nullptr;
    auto a = std::make_shared<StoryAction_PlayDialog>(view);
    a->dlg_type = curr->dlg_type;
    a->speaker_id = curr->speaker_id;
    // Speaker id 0 means no speaker: the lookup is skipped and the name stays as the action was
    // built.
    if (curr->speaker_id != 0) a->name = StoryModel::GetSpeakerName(curr->speaker_id);
    a->words = words;
    a->anchor = curr->alignment_type;
    a->voice = curr->voice_id;
    a->dlg_window_id = curr->dlg_window_id;
    a->dlg_window_pos = curr->dlg_window_pos;
    a->enter_animation = HideDialogBox(prev.get(), curr.get());
    a->iconMotion = curr->dlg_melive2d_emotion;
    return a;
}

// Tests and data are the same as in GenerateStoryAction_ShakeDialogBox. shake_type is only
// compared with 0 here, so choosing between the two is left to the caller. A row without dialogue
// text does not shake.
G::ActionPtr G::GenerateStoryAction_ShakeStoryView(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->txt_contents == 0 || curr->shake_type == 0) return nullptr;
    return std::make_shared<StoryAction_ShakeStoryView>(view, GetShakeData(curr.get()));
}

G::ActionPtr G::GenerateStoryAction_ShakeDialogBox(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->txt_contents == 0 || curr->shake_type == 0) return nullptr;
    return std::make_shared<StoryAction_ShakeDialogBox>(view, GetShakeData(curr.get()));
}

G::ActionPtr G::GenerateStoryAction_DisplayItemIcon(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->item_icon == 0) return nullptr;
    return std::make_shared<StoryAction_DisplayItemIcon>(view, curr->item_icon,
                                                         engine::Vector3{curr->item_icon_x, curr->item_icon_y, 0},
                                                         curr->item_icon_size);
}

G::ActionPtr G::GenerateStoryAction_Interaction(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->interaction_id == 0) return nullptr;
    auto data = GetInteractionData(view, curr->interaction_id);
    if (!data) return nullptr;
    return std::make_shared<StoryAction_Interaction>(view, std::move(data));
}

G::ActionPtr G::GenerateStoryAction_SelectOptions(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr) return nullptr;
    const uint32_t id = curr->option_id;
    // These three ids are not choices to offer: kNameOption belongs to GenerateStoryAction_SetName
    // and kInsertOption to GenerateStoryAction_InsertStory.
    if (id == kNoOption || id == kNameOption || id == kInsertOption) return nullptr;
    auto* option = TemplateManager::GetInstance()->GetOption(id);
    if (!option) return nullptr;
    // An option already in SelectedOptions is not offered again.
    if (Model()->SelectedOptions.count(id)) return nullptr;
    return std::make_shared<StoryAction_SelectOptions>(view, option);
}

G::ActionPtr G::GenerateStoryAction_SetName(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    // A player who has a name already is not asked again. The option row must exist, though the
    // action does not receive it.
    if (!curr || curr->option_id != kNameOption || HasName()) return nullptr;
    if (!TemplateManager::GetInstance()->GetOption(kNameOption)) return nullptr;
    return std::make_shared<StoryAction_SetName>(view);
}

// Answers to kInsertOption alone and, unlike SetName, passes the option row on to the action.
G::ActionPtr G::GenerateStoryAction_InsertStory(StoryView* view, const Row& prev, const Row& curr) {
    (void)prev;
    if (!curr || curr->option_id != kInsertOption) return nullptr;
    auto* option = TemplateManager::GetInstance()->GetOption(kInsertOption);
    if (!option) return nullptr;
    return std::make_shared<StoryAction_InsertStory>(view, option);
}

G::ActionPtr G::GenerateStoryAction_DisplayEffect(StoryView* view, const Row& prev, const Row& curr) {
    if (!curr || curr->effect_id == 0) return nullptr;
    // An action is built even if the effect is the same as before; the last argument tells it
    // whether the effect changed.
    return std::make_shared<StoryAction_DisplayEffect>(view, GetEffectData(view, prev.get(), curr.get()),
                                                       IsEffectChanged(prev.get(), curr.get()));
}

// ---- command operations

G::ActionPtr G::GenerateStoryAction_InverseBgColor(StoryView* view, const Row& prev, const Row& curr, const Command* command) {
    (void)prev;
    (void)curr;
    // Needs exactly one number, as in "InverseBgColor,0.5"; a null command, a wrong count and a
    // bad number all end in the same log line and no action.
    float stay = 0;
    if (!command || command->args.size() != 1 || !ParseFloat(command->args[0], stay)) {
        Log::LogError("[Story] Invalid args of Command InverseBgColor. The args count should be 1.");
        return nullptr;
    }
    return std::make_shared<StoryAction_InverseBgColor>(view, stay);
}

G::ActionPtr G::GenerateStoryAction_CancelInverseBgColor(StoryView* view, const Row& prev, const Row& curr,
                                                         const Command* command) {
    (void)prev;
    (void)curr;
    float fade = 0;
    if (!command || command->args.size() != 1 || !ParseFloat(command->args[0], fade)) {
        Log::LogError("[Story] Invalid args of Command CancelInverseBgColor. The args count should be 1.");
        return nullptr;
    }
    return std::make_shared<StoryAction_CancelInverseBgColor>(view, fade);
}

G::ActionPtr G::GenerateStoryAction_SwitchSceneTimePass(StoryView* view, const Row& prev, const Row& curr,
                                                        const Command* command) {
    (void)prev;
    int32_t before = 0, after = 0;
    float fade = 0;
    // curr is required here because the mask and the blur come from the row. "TimePass,2,3,1.5"
    // goes from 2 to 3 with a duration of 1.5; the first two must be whole numbers, so "2.0" is
    // refused.
    if (!curr || !command || command->args.size() != 3 || !ParseInt(command->args[0], before) ||
        !ParseInt(command->args[1], after) || !ParseFloat(command->args[2], fade)) {
        Log::LogError("[Story] Invalid args of TimePass! The correct format should be TimePass,2,3,duration.");
        return nullptr;
    }
    // A picture number outside 1 to 3 names no time of day: the pass is refused here.
    for (int32_t dnt : {before, after}) {
        // Both ends are checked before anything is built, so a bad second number does not leave a
        // half-valid pass.
        if (StoryAction_SwitchSceneTimePass::ToScenePictureId(dnt) == 0) {
            Log::LogError("[Story] Invalid args of TimePass! dnt is out of range: " + std::to_string(dnt));
            return nullptr;
        }
    }
    return std::make_shared<StoryAction_SwitchSceneTimePass>(view, before, after, curr->mask_type, curr->mask_color,
                                                             GetBackgroundBlur(curr.get()), fade);
}

G::ActionPtr G::GenerateStoryAction_CafeSceneLoad(StoryView* view, const Row& prev, const Row& curr, const Command* command) {
    (void)prev;
    (void)curr;
    int32_t picture = 0, text = 0;
    // Picture first, then text: "LoadCafeScene,3,4001" gives picture 3 and text 4001. Only the
    // format is checked, so negative numbers reach the action too.
    if (!command || command->args.size() != 2 || !ParseInt(command->args[0], picture) || !ParseInt(command->args[1], text)) {
        Log::LogError("[Story] Invalid args of Command LoadCafeScene. The args count should be 2.");
        return nullptr;
    }
    return std::make_shared<StoryAction_CafeSceneLoad>(view, kCafeSceneAsset, picture, text);
}

G::ActionPtr G::GenerateStoryAction_CafeSceneUnload(StoryView* view, const Row& prev, const Row& curr, const Command* command) {
    (void)prev;
    (void)curr;
    (void)command;  // its arguments are ignored
    // The one command operation that cannot fail: it returns an action for every call.
    return std::make_shared<StoryAction_CafeSceneUnload>(view, kCafeSceneAsset);
}

G::ActionPtr G::GenerateStoryAction_ChangeCafeTVImage(StoryView* view, const Row& prev, const Row& curr,
                                                      const Command* command) {
    (void)prev;
    (void)curr;
    int32_t picture = 0;
    // One whole number, checked for format only; whether such a picture exists is not tested here.
    if (!command || command->args.size() != 1 || !ParseInt(command->args[0], picture)) {
        Log::LogError("[Story] Invalid args of Command ChangeCafeTVImage. The args count should be 1.");
        return nullptr;
    }
    return std::make_shared<StoryAction_ChangeCafeTVImage>(view, picture);
}

G::ActionPtr G::GenerateStoryAction_ChangeCafeTVText(StoryView* view, const Row& prev, const Row& curr,
                                                     const Command* command) {
    (void)prev;
    (void)curr;
    int32_t text = 0;
    // Same check as for the picture, but the number is passed on as a text id, without looking the
    // text up.
    if (!command || command->args.size() != 1 || !ParseInt(command->args[0], text)) {
        Log::LogError("[Story] Invalid args of Command ChangeCafeTVText. The args count should be 1.");
        return nullptr;
    }
    return std::make_shared<StoryAction_ChangeCafeTVText>(view, text);
}

}  // namespace client::Story
