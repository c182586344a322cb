/*
 * Holds asset ids as compile-time integers, so using one needs no instance and no set-up call.
 * Nothing here loads an asset; a caller passes an id on to code that does. The numbers follow no
 * pattern a caller could compute from, so each one has to be picked by its name.
 */
#pragma once
// Asset ids that many features share: interface sounds, grey shaders, icon and frame templates,
// the cafe scenes.
#include <cstdint>

namespace client {

struct AssetConst {
    static constexpr int32_t SOUND_BUTTON = 1;
    static constexpr int32_t SOUND_TOGGLE = 2;
    static constexpr int32_t SOUND_OK = 50;
    static constexpr int32_t SOUND_CANCEL = 51;
    static constexpr int32_t SOUND_RETURN = 48;
    static constexpr int32_t SOUND_CLOSE = 49;
    static constexpr int32_t SOUND_SELECT = 55;
    static constexpr int32_t SOUND_SWITCH = 58;
    static constexpr int32_t SOUND_ENTRY = 59;
    static constexpr int32_t GRAYSHADERASSETID = 147;
    static constexpr int32_t GRAYTEXTSHADERASSETID = 134;
    // These two are unsigned while the other ids here are int32_t, so passing them to a function
    // taking int32_t converts the type; both values fit.
    static constexpr uint32_t Normal_Stage_IconId = 967;
    static constexpr uint32_t Story_Stage_IconId = 968;
    static constexpr int32_t ICON_ITEM_GOBJ_200 = 4499;
    static constexpr int32_t ICON_ITEM_GOBJ_300 = 4547;
    static constexpr int32_t ICON_CARD_GOBJ_300 = 4500;
    static constexpr int32_t ICON_CARD_GOBJ_200 = 4501;
    // The ids do not rise with the frame number: 1 gives 3681, 2 gives 2133 and 3 gives 2131.
    // Adding an offset to the first would therefore reach the wrong asset.
    static constexpr int32_t ICON_FRAME_1 = 3681;
    static constexpr int32_t ICON_FRAME_2 = 2133;
    static constexpr int32_t ICON_FRAME_3 = 2131;
    static constexpr int32_t ICON_FRAME_4 = 2132;
    static constexpr int32_t ICON_FRAME_5 = 2134;
    // Frames 1 and 2 share id 187, and 5 and 6 share 201, so an id cannot be mapped back to a
    // single frame number.
    static constexpr int32_t CARD_FRAME_ICON_1 = 187;
    static constexpr int32_t CARD_FRAME_ICON_2 = 187;
    static constexpr int32_t CARD_FRAME_ICON_3 = 197;
    static constexpr int32_t CARD_FRAME_ICON_4 = 202;
    static constexpr int32_t CARD_FRAME_ICON_5 = 201;
    static constexpr int32_t CARD_FRAME_ICON_6 = 201;
    static constexpr int32_t Card_Image_Frame_Big_N = 193;
    static constexpr int32_t Card_Image_Frame_Big_R = 191;
    static constexpr int32_t Card_Image_Frame_Big_SR = 194;
    static constexpr int32_t Card_Image_Frame_Big_SSR = 178;
    static constexpr int32_t Card_Image_Attribute_Color_Big = 3559;
    static constexpr int32_t Card_Image_Attribute_Smell_Big = 3560;
    static constexpr int32_t Card_Image_Attribute_Taste_Big = 3558;
    static constexpr int32_t Card_Image_Attribute_Sense_Big = 3562;
    static constexpr int32_t Card_Image_Attribute_Shape_Big = 3561;
    static constexpr int32_t PLAYER_HEAD_NODE = 2182;
    static constexpr int32_t UILevel_NodeModel = 11191;
    static constexpr int32_t UILevel_Entry = 82;
    static constexpr int32_t UILevel_StoryName = 10805;
    static constexpr int32_t CAFE_SCENE = 283;
    static constexpr int32_t CAFE_SCENE_TV = 11397;
};

}  // namespace client
