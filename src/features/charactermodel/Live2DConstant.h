#pragma once
// The names the character-model code passes as literals: the runtime's standard parameter ids it
// drives, the heroine's model file names, the idle-list markers and the name that means "none".
// The settings file's keys are those ModelSettingJson reads.
#include <string_view>

namespace client {

class Live2DConstant {
public:
    static constexpr std::string_view PARAM_ANGLE_X = "PARAM_ANGLE_X";
    static constexpr std::string_view PARAM_ANGLE_Y = "PARAM_ANGLE_Y";
    static constexpr std::string_view PARAM_ANGLE_Z = "PARAM_ANGLE_Z";
    static constexpr std::string_view PARAM_BODY_ANGLE_X = "PARAM_BODY_ANGLE_X";
    static constexpr std::string_view PARAM_BREATH = "PARAM_BREATH";
    static constexpr std::string_view PARAM_EYE_L_OPEN = "PARAM_EYE_L_OPEN";
    static constexpr std::string_view PARAM_EYE_R_OPEN = "PARAM_EYE_R_OPEN";
    static constexpr std::string_view PARAM_EYE_BALL_X = "PARAM_EYE_BALL_X";
    static constexpr std::string_view PARAM_EYE_BALL_Y = "PARAM_EYE_BALL_Y";
    static constexpr std::string_view PARAM_MOUTH_OPEN_Y = "PARAM_MOUTH_OPEN_Y";

    // The heroine's full and talk models; the comparison is exact.
    static constexpr std::string_view MOCNAME_NVZHU = "NvZhu.moc";
    static constexpr std::string_view MOCNAME_NVZHUTALK = "NvZhuTalk.moc";

    // A motion key holding "idle" is an idle motion; holding "motion" too, the character's own.
    static constexpr std::string_view MOTION_PERSONAL = "motion";
    static constexpr std::string_view idle = "idle";
    // The motion and expression name that means none.
    static constexpr std::string_view DEFAULT_MOTION = "0";
    static constexpr std::string_view DEFAULT_EXPRESSION = "0";

    // Keys of the settings file.
    static constexpr std::string_view MODEL = "model";
    static constexpr std::string_view POSE = "pose";
    static constexpr std::string_view PHYSICS = "physics";
    static constexpr std::string_view TEXTURES = "textures";
    static constexpr std::string_view MOTIONS = "motions";
    static constexpr std::string_view EXPRESSIONS = "expressions";
    static constexpr std::string_view INIT_PARTS_VISIBLE = "init_parts_visible";
    static constexpr std::string_view HIT_AREAS = "hit_areas";
    static constexpr std::string_view INIT_PARAM = "init_param";
    static constexpr std::string_view LAYOUT = "layout";
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view VAL = "val";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view FILE = "file";
    static constexpr std::string_view SOUND = "sound";
    static constexpr std::string_view FADE_IN = "fade_in";
    static constexpr std::string_view FADE_OUT = "fade_out";
};

}  // namespace client
