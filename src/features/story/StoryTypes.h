/*
 * Holds plain values with no behaviour beyond their defaults, so they can be copied freely and own
 * nothing outside themselves. A default-built record is already complete: whoever fills it may set
 * just the fields that differ. The exception is the blur record, which has to be built with all
 * four values and works out its stay time from them.
 */
#pragma once
// The story player's small records and enumerations: what the action generator computes from a
// row and hands to the actions, who opened a story, and the model's event codes.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Math.h"

namespace client::Story {

// The number itself goes into the analytics report, so renumbering changes what is reported.
// Tutorial and FGuest are equal and cannot both be cases of one switch.
enum class StorySourceType : int32_t { None = 0, Battle = 1, Date = 2, Accompany = 3, AccompanyAlbum = 4, Tutorial = 5, FGuest = 5 };

// Sent as a plain integer and cast back by the view, which acts on RefreshContent, Quit and Skip
// and lets the others pass.
enum class StoryRefreshType : int32_t { RefreshContent = 100, RefreshAutoplay = 101, SelectedOption = 102, Quit = 103, Skip = 104 };

// Special values of a row's option_id.
constexpr uint32_t kNoOption = 0;
constexpr uint32_t kNameOption = 999;
constexpr uint32_t kInsertOption = 1000;

enum class ESceneTransition : int32_t {
    None = 0, FadeIn = 1, Shutter = 2, MoveWhite = 3, MoveBlack = 4, ScreenEffect = 5, RadialBlur = 6,
    MoveWhiteDown = 7, MoveWhiteUp = 8, MoveBlackDown = 9, MoveBlackUp = 10, FadeCross = 11, CameraEffect = 12, TimePass = 13,
};
enum class EDialogBoxType : int32_t { None = 0, Normal = 1, Normal_Icon = 2, Amazed = 3, Amazed_Icon = 4, Monologue = 5, Voiceover = 6, Broadcast = 7 };
enum class DlgType : int32_t { What = 0, DLG_N = 1, DLG_L2 = 2, DLG_FREE = 3 };
enum class PosRelativeTo : int32_t { None = 0, Background = 1, RoleModel = 2, RolePicture = 3 };
// There is no enumerator for 0 here, nor in DayAndNight and EShakeMode, so a zeroed value matches
// none of their names.
enum class EInteraction : int32_t { Click = 1 };
enum class EPosition : int32_t { Fixed = 0, Click = 1 };
enum class DayAndNight : int32_t { DayTime = 1, NightFall = 2, Night = 3 };
enum class Direction : int32_t { None = 0, ToLeft = 1, ToRight = 2, ToTop = 3, ToDown = 4 };
enum class EAssetType : int32_t { None = 0, Model = 1, Picture = 2 };
enum class EShakeMode : int32_t { Screen = 1, Vibrate = 2 };

// The command words of a story line's inner commands.
struct TextInnerCommand {
    // These are character pointers: compare them as strings, since == between two pointers
    // compares addresses.
    static constexpr const char* PLAY_MUSIC = "playmusic";
    static constexpr const char* PLAY_SOUND = "playsound";
    static constexpr const char* PLAY_EFFECT = "playeffect";
};

struct BackgroundBlur {
    // An out time of 0 or less keeps the blur: the stay time becomes the largest float.
    BackgroundBlur(float in, float out, float stay, float value)
        : inTime(in), outTime(out), stayTime(out > 0 ? stay : std::numeric_limits<float>::max()), blurValue(value) {}
    float inTime;
    float outTime;
    // With out 0.5 and stay 2 this is 2; with out 0 the same stay is ignored. Adding a short time
    // to the largest float leaves it unchanged, but doubling it gives infinity.
    float stayTime;
    float blurValue;
};

struct EffectData {
    uint32_t ID = 0;
    EPosition posType = EPosition::Fixed;
    engine::Vector3 pos{};
};

struct InteractionRewardItem {
    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t amount = 0;
};

struct InteractionData {
    uint32_t ID = 0;
    EInteraction RequireType = EInteraction::Click;
    std::vector<uint32_t> RequireParam;
    EPosition ERemindEffect = EPosition::Fixed;
    uint32_t RemindEffectID = 0;
    engine::Vector3 RemindEffectPos{};
    EPosition IntercationEffectType = EPosition::Fixed;
    uint32_t InteractionEffectID = 0;
    engine::Vector3 InteracitonEffectPos{};
    uint32_t InteractionMotion = 0;
    uint32_t InteractionExpression = 0;
    float SkipTime = 3;
    std::vector<InteractionRewardItem> rewards;
};

struct ItemIconData {
    int32_t ID = 0;
    float PosX = 0;
    float PosY = 0;
    float BlurFadeInDuration = 0.1f;
    float BlurStrength = 0;
    float BlurTime = 0;
    float BlurFadeOutDuration = 0.1f;
};

struct MusicData {
    int32_t ID = 0;
    float PlayTime = 0;
    bool Loop = false;
    bool FadeIn = false;
    bool FadeOut = false;
};

// Unlike most of the records, the defaults are all non-zero, so an untouched one still describes a
// shake.
struct ShakeData {
    float Duration = 1;
    float Strength = 1;
    int32_t Vibrato = 30;
    float Randomness = 90;
    float DeviceVibrate = 1;
};

struct SoundData {
    int32_t Index = 0;
    int32_t ID = 0;
    float Delay = 0;
};

}  // namespace client::Story
