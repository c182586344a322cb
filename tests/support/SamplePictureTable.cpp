// The table of the sample package's pictures (SamplePictures.h): one row per PNG file that the
// asset manifest names.
#include <string>
#include <vector>

#include "support/SamplePictures.h"

namespace testsupport {

namespace {

using TableShape = SamplePicture::Shape;

std::vector<SamplePicture> MakePictureTable() {
    std::vector<SamplePicture> t;
    auto add = [&t](std::string file, int w, int h, uint32_t fill, TableShape shape, std::string glyph = "",
                    uint32_t ink = 0x303030FF) { t.push_back({std::move(file), w, h, fill, shape, std::move(glyph), ink}); };
    // The stage map's stage and chapter pictures.
    add("ui/stagemap/stage_battle_icon.png", 120, 120, 0xE8A25CFF, TableShape::Circle, "\u2694");
    add("ui/stagemap/stage_story_icon.png", 120, 120, 0x7DB4E0FF, TableShape::Circle, "\u270E");
    add("ui/stagemap/chapter_unlock.png", 280, 80, 0x8C8C8CFF, TableShape::Rounded);
    add("ui/stagemap/chapter_select.png", 280, 80, 0xF2C14EFF, TableShape::Rounded, "\u2605");
    add("ui/stagemap/chapter_lock.png", 280, 80, 0x4A4A4AFF, TableShape::Rounded, "\u2716", 0xBBBBBBFF);
    // The story's backgrounds by time of day and the TV's promotions.
    add("ui/BG_Dialogue_daylight.png", 270, 480, 0xBFE3F5FF, TableShape::Flat, "\u2600", 0xF0B840FF);
    add("ui/BG_Dialogue_noon.png", 270, 480, 0xF5D7A8FF, TableShape::Flat, "\u263C", 0xE07830FF);
    add("ui/BG_Dialogue_night.png", 270, 480, 0x2C3560FF, TableShape::Flat, "\u263E", 0xF0E8B0FF);
    add("ui/tv_promotion_1.png", 320, 180, 0xF08A5DFF, TableShape::Flat, "Spring fair", 0xFFFFFFFF);
    add("ui/tv_promotion_2.png", 320, 180, 0x6A8CE0FF, TableShape::Flat, "New cards", 0xFFFFFFFF);
    // The dress-up's default icon and its quality frames.
    add("ui/makeup/icon_default.png", 100, 100, 0xE8E0D8FF, TableShape::Rounded, "\u273F", 0xB07890FF);
    const uint32_t qualities[] = {0xB8C4D0FF, 0x8FC7A0FF, 0x7FA8E0FF, 0xB08FE0FF, 0xE0B85AFF};
    for (int q = 1; q <= 5; ++q) add("ui/makeup/frame_q" + std::to_string(q) + ".png", 110, 110, qualities[q - 1], TableShape::Frame);
    // The outings' pictures by rarity: the label, the photo, the dialog and the arrow.
    for (int q = 1; q <= 4; ++q) {
        const std::string n = std::to_string(q);
        const uint32_t c = qualities[q - 1];
        add("ui/accompany/rarity_q" + n + ".png", 260, 120, c, TableShape::Rounded, std::string(static_cast<size_t>(q), 'R'));
        add("ui/accompany/photo_q" + n + ".png", 80, 80, c, TableShape::Frame);
        add("ui/accompany/dialog_q" + n + ".png", 620, 820, (c & 0xFFFFFF00) | 0x40, TableShape::Rounded);
        add("ui/accompany/arrow_q" + n + ".png", 30, 20, c, TableShape::Flat, "\u25B6", 0xFFFFFFFF);
    }
    // The phone's wallpapers.
    add("ui/phone/wallpaper_1.png", 360, 640, 0x9EC8E8FF, TableShape::Flat, "\u2601", 0xFFFFFFFF);
    add("ui/phone/wallpaper_2.png", 360, 640, 0xF2C6D6FF, TableShape::Flat, "\u2740", 0xFFFFFFFF);
    // The cards' icons, art and their backgrounds: the first letter of the character.
    const struct {
        const char* name;
        const char* letter;
        uint32_t colour;
    } cards[] = {{"aki1", "A", 0xE8A0B4FF}, {"aki2", "A", 0xD07A98FF}, {"bea1", "B", 0x8FB8E0FF}};
    for (const auto& c : cards) {
        const std::string base = std::string("ui/cards/") + c.name;
        add(base + "_icon.png", 120, 120, c.colour, TableShape::Rounded, c.letter, 0xFFFFFFFF);
        add(base + "_icon_bkg.png", 120, 120, 0x40404080, TableShape::Rounded);
        add(base + "_cg.png", 350, 500, c.colour, TableShape::Rounded, c.letter, 0xFFFFFFFF);
        add(base + "_cg_bkg.png", 350, 500, 0x40404080, TableShape::Rounded);
    }
    // The emoji frames of the chat.
    const uint32_t who[] = {0xF2D16BFF, 0xE8B84AFF, 0xD99A2BFF, 0xE8B84AFF, 0xF2D16BFF};
    for (int i = 1; i <= 5; ++i) add("ui/icons/who" + std::to_string(i) + ".png", 32, 32, who[i - 1], TableShape::Circle, "\u263A");
    return t;
}

}  // namespace

const std::vector<SamplePicture>& SamplePictures() {
    static const std::vector<SamplePicture> table = MakePictureTable();
    return table;
}

}  // namespace testsupport
