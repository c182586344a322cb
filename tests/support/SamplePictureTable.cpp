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
                    uint32_t ink = 0x303030FF, uint32_t rim = 0) {
        t.push_back({std::move(file), w, h, fill, shape, std::move(glyph), ink, rim});
    };
    // The stage map's stage and chapter pictures (a stage's disc rimmed, to stand out from the
    // map's pale ground).
    add("ui/stagemap/stage_battle_icon.png", 120, 120, 0xE8A25CFF, TableShape::Circle, "\u2694", 0x303030FF, 0x2B211CFF);
    add("ui/stagemap/stage_story_icon.png", 120, 120, 0x7DB4E0FF, TableShape::Circle, "\u270E", 0x303030FF, 0x2B211CFF);
    // The chapters' maps: a park's lawn crossed by its paths, and the busy street's paving, in the
    // shape of the map's window.
    add("ui/stagemap/map_chapter_1.png", 270, 365, 0xBFD9B2FF, TableShape::Stripes, "", 0xDDEBD3FF);
    add("ui/stagemap/map_chapter_2.png", 270, 365, 0xE9DCCBFF, TableShape::Stripes, "", 0xF3D9CFFF);
    add("ui/stagemap/chapter_unlock.png", 280, 80, 0x8C8C8CFF, TableShape::Rounded);
    add("ui/stagemap/chapter_select.png", 280, 80, 0xF2C14EFF, TableShape::Rounded, "\u2605");
    add("ui/stagemap/chapter_lock.png", 280, 80, 0x4A4A4AFF, TableShape::Rounded, "\u2716", 0xBBBBBBFF);
    // A stage's entry: the cafe's counter behind its guest, and the guest's faces (not pleased,
    // pleased, delighted) that the entry, the serving and the verdict show.
    add("ui/stagemap/entry_cafe.png", 510, 225, 0xE9C9A0FF, TableShape::Flat, "\u2615", 0xB07850FF);
    add("ui/people/guest_bad.png", 260, 300, 0xB8C4D0FF, TableShape::Rounded, "\u2639", 0x4A3426FF);
    add("ui/people/guest_good.png", 260, 300, 0xF2D8B5FF, TableShape::Rounded, "\u263A", 0x4A3426FF);
    add("ui/people/guest_great.png", 260, 300, 0xF2C14EFF, TableShape::Rounded, "\u263B", 0x4A3426FF);
    // The companion album's places, pale behind the page's texts: the market and the tea house.
    add("ui/album/place_market.png", 270, 480, 0xF8E9D6FF, TableShape::Stripes, "", 0xF3DEC3FF);
    add("ui/album/place_teahouse.png", 270, 480, 0xE9F0DEFF, TableShape::Stripes, "", 0xDDE8CEFF);
    // An album slot no companion fills yet.
    add("ui/album/companion_unknown.png", 280, 410, 0xEFE3D3FF, TableShape::Rounded, "?", 0xCDBBA6FF);
    // The card album's covers, one a slot of its character view: Nora, Bea and Mei by their letters,
    // the cafe's other friends by its cup.
    add("ui/album/cover_nora.png", 380, 460, 0xC890B8FF, TableShape::Rounded, "N", 0xFFFFFFFF);
    add("ui/album/cover_bea.png", 380, 460, 0x8FB8E0FF, TableShape::Rounded, "B", 0xFFFFFFFF);
    add("ui/album/cover_mei.png", 380, 460, 0x8CC08CFF, TableShape::Rounded, "M", 0xFFFFFFFF);
    add("ui/album/cover_friends.png", 380, 460, 0xE8A25CFF, TableShape::Rounded, "\u2615", 0xFFFFFFFF);
    // A mail's mark in the mail box: not read yet, bright; read, muted; with a star while it holds
    // attachments.
    add("ui/mail/unread.png", 120, 120, 0xF2B93BFF, TableShape::Rounded, "\u2709", 0xFFFFFFFF);
    add("ui/mail/unread_attach.png", 120, 120, 0xD36A44FF, TableShape::Rounded, "\u2709\u2605", 0xFFFFFFFF);
    add("ui/mail/read_attach.png", 120, 120, 0xE3CFB8FF, TableShape::Rounded, "\u2709\u2605", 0x7A5A44FF);
    add("ui/mail/read.png", 120, 120, 0xE3CFB8FF, TableShape::Rounded, "\u2709", 0x7A5A44FF);
    // The dishes' pictures (a card's dish, the serving plate): the coffee cake, the berry tart, the
    // iced latte and the club sandwich.
    add("ui/food/coffee_cake.png", 100, 100, 0xB07850FF, TableShape::Circle, "\u2615", 0xFFF8EEFF);
    add("ui/food/berry_tart.png", 100, 100, 0xE88AA8FF, TableShape::Circle, "\u2740", 0xFFF8EEFF);
    add("ui/food/iced_latte.png", 100, 100, 0x6FA8DCFF, TableShape::Circle, "\u2744", 0xFFF8EEFF);
    add("ui/food/club_sandwich.png", 100, 100, 0x6F9663FF, TableShape::Circle, "\u2630", 0xFFF8EEFF);
    // The food tags' marks: sweet and warm, small and large.
    add("ui/food/tag_sweet_small.png", 40, 40, 0xF28CA0FF, TableShape::Circle, "\u2665", 0xFFFFFFFF);
    add("ui/food/tag_sweet_big.png", 80, 80, 0xF28CA0FF, TableShape::Circle, "\u2665", 0xFFFFFFFF);
    add("ui/food/tag_warm_small.png", 40, 40, 0xD36A44FF, TableShape::Circle, "\u2668", 0xFFFFFFFF);
    add("ui/food/tag_warm_big.png", 80, 80, 0xD36A44FF, TableShape::Circle, "\u2668", 0xFFFFFFFF);
    add("ui/food/espresso.png", 100, 100, 0x5A3D2EFF, TableShape::Circle, "\u2615", 0xFFF1DCFF);
    add("ui/food/cappuccino.png", 100, 100, 0xD9A066FF, TableShape::Circle, "\u2601", 0xFFFFFFFF);
    add("ui/food/scone.png", 100, 100, 0xE8A25CFF, TableShape::Circle, "\u2600", 0xFFFFFFFF);
    // The food cabinet's shelves, pale behind its places, and its ingredient: a bag of coffee beans.
    add("ui/cafe/cabinet_shelves.png", 350, 230, 0xF6E7D2FF, TableShape::Stripes, "", 0xEBD6BAFF);
    add("ui/food/coffee_beans.png", 100, 100, 0x7A4E32FF, TableShape::Rounded, "\u2668", 0xF2D3A8FF);
    // The cabinet's bag of dishes, by its dish list while nothing is cooking.
    // The kitchen's machines: the oven and the coffee machine.
    add("ui/cafe/oven.png", 120, 120, 0xC9765AFF, TableShape::Rounded, "\u2668", 0xFFF8EEFF);
    add("ui/cafe/coffee_machine.png", 120, 120, 0x6B4A36FF, TableShape::Rounded, "\u2615", 0xFFF8EEFF);
    // The food cabinet's bag at the end of its tabs: the lobby bag button's sign, square.
    add("ui/cafe/bag.png", 80, 80, 0x8FA8E8FF, TableShape::Rounded, "\u2660", 0x303030FF);
    // The cafe's guide, the friend list's first row.
    add("ui/icons/guide.png", 120, 120, 0x6F9663FF, TableShape::Circle, "D", 0xFFFFFFFF);
    // Leo's portrait in the dating choice.
    add("ui/dating/leo_portrait.png", 240, 320, 0xB8A0E0FF, TableShape::Rounded, "L", 0xFFFFFFFF);
    // The story's backgrounds by time of day and the TV's promotions.
    add("ui/BG_Dialogue_daylight.png", 270, 480, 0xBFE3F5FF, TableShape::Flat, "\u2600", 0xF0B840FF);
    add("ui/BG_Dialogue_noon.png", 270, 480, 0xF5D7A8FF, TableShape::Flat, "\u263C", 0xE07830FF);
    add("ui/BG_Dialogue_night.png", 270, 480, 0x2C3560FF, TableShape::Flat, "\u263E", 0xF0E8B0FF);
    add("ui/tv_promotion_1.png", 320, 180, 0xF08A5DFF, TableShape::Flat, "Spring fair", 0xFFFFFFFF);
    add("ui/tv_promotion_2.png", 320, 180, 0x6A8CE0FF, TableShape::Flat, "Fair rewards", 0xFFFFFFFF);
    // The dress-up's default icon and its quality frames.
    add("ui/makeup/icon_default.png", 100, 100, 0xE8E0D8FF, TableShape::Rounded, "\u273F", 0xB07890FF);
    const uint32_t qualities[] = {0xB8C4D0FF, 0x8FC7A0FF, 0x7FA8E0FF, 0xB08FE0FF, 0xE0B85AFF};
    for (int q = 1; q <= 5; ++q) add("ui/makeup/frame_q" + std::to_string(q) + ".png", 110, 110, qualities[q - 1], TableShape::Frame);
    // The outings' pictures by rarity (the outings, their choices and the album): the event
    // bubble's frame, the photo's frame and the dialog's frame, rims with a transparent middle that
    // sprite descriptions beside them (ui/accompany/*.json) slice by their borders, so they frame
    // what lies under them at any size; and the bubble's arrow, pointing down at its site.
    for (int q = 1; q <= 4; ++q) {
        const std::string n = std::to_string(q);
        const uint32_t c = qualities[q - 1];
        add("ui/accompany/rarity_q" + n + ".png", 64, 64, c, TableShape::Frame);
        add("ui/accompany/photo_q" + n + ".png", 64, 64, c, TableShape::Frame);
        add("ui/accompany/dialog_q" + n + ".png", 96, 96, c, TableShape::Frame);
        add("ui/accompany/arrow_q" + n + ".png", 30, 20, 0x00000000, TableShape::Flat, "\u25BC", c);
    }
    // The yuanbao shop's weekly card.
    add("ui/shop/week_card.png", 160, 160, 0xF2C14EFF, TableShape::Rounded, "\u263E", 0xFFFFFFFF);
    // The shop's ornaments: the potted fern and the reading lamp.
    add("ui/shop/fern.png", 160, 160, 0x8FC7A0FF, TableShape::Rounded, "\u2618", 0xFFFFFFFF);
    add("ui/shop/lamp.png", 160, 160, 0xF2C14EFF, TableShape::Rounded, "\u263C", 0x8A5A44FF);
    // The outing under way: the market's awnings behind the heroine's walk, under her umbrella.
    add("ui/accompany/outing_bg_market.png", 500, 430, 0xF5D7A8FF, TableShape::Stripes, "", 0xE8A25CFF);
    add("ui/accompany/outing_under_way.png", 280, 280, 0xFFF1DCFF, TableShape::Circle, "\u2602", 0x8A5A44FF);
    // The phone's wallpapers.
    // Soft stripes, with no sign in the middle for the home screen's icons to sit on.
    add("ui/phone/wallpaper_1.png", 360, 640, 0xA9D0EEFF, TableShape::Stripes, "", 0xB8D9F2FF);
    add("ui/phone/wallpaper_2.png", 360, 640, 0xF2C6D6FF, TableShape::Stripes, "", 0xF6D3DFFF);
    // The cards' icons, art and their backgrounds: the first letter of the character.
    const struct {
        const char* name;
        const char* letter;
        uint32_t colour;
    } cards[] = {{"aki1", "A", 0xE8A0B4FF}, {"aki2", "A", 0xD07A98FF}, {"bea1", "B", 0x8FB8E0FF},
                 {"nora1", "N", 0xC890B8FF}, {"nora2", "N", 0xB070A0FF}};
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
    // The lobby's button faces: a coloured bar with the button's sign in a disc at its left end,
    // the label on the rest (the outing's is as tall as its two lines).
    const struct {
        const char* name;
        int width;
        uint32_t colour;
        const char* glyph;
    } lobby[] = {
        {"button_checkpoint", 180, 0xF2A65AFF, "\u2691"},
        {"button_3DMap", 180, 0x9BC46BFF, "\u2600"},
        {"button_date", 180, 0xF28CA0FF, "\u2665"},
        {"button_bag", 180, 0x8FA8E8FF, "\u2660"},
        {"button_task", 180, 0x7CC6B0FF, "\u2713"},
        {"button_Achievement", 180, 0xF2C94EFF, "\u2605"},
        {"button_makeup", 180, 0xE39AD0FF, "\u273F"},
        {"button_Character", 180, 0xF0B890FF, "\u263A"},
        {"button_coffeebuild", 180, 0xC89A6AFF, "\u2615"},
        {"button_Facetime", 180, 0x6FB7E8FF, "\u260E"},
        {"button_DrawCard", 180, 0xB48CE8FF, "\u2666"},
        {"button_mailbox", 180, 0x9AB0C8FF, "\u2709"},
        {"button_MyFriend", 180, 0x8CD08CFF, "\u263B"},
        {"button_mall", 180, 0xF0A0A0FF, "\u265B"},
        {"button_Atlas", 180, 0xE8B0C8FF, "\u2740"},
        {"button_setting", 180, 0xB0B0B0FF, "\u2699"},
        {"button_accompany", 120, 0x88C8D8FF, "\u2602"},
        {"button_quest", 180, 0xC8C088FF, "\u270E"},
        {"button_gift", 180, 0xF2B0E0FF, "\u2726"},
        {"AcquireStamina", 120, 0xF0C080FF, "\u2668"},
        {"CanReceiveRoot_button_gift", 140, 0xF08080FF, "\u2764"},
        {"CannotReceiveRoot_button_gift", 140, 0xC0A0A0FF, "\u2764"},
        {"TopGiftBag", 140, 0xF0C860FF, "+"},
        {"OneYuanNode", 140, 0xF09060FF, "\u00A5"},
        {"RebateNode_button_gift", 140, 0x80C0F0FF, "\u21BA"},
    };
    for (const auto& b : lobby) add(std::string("ui/lobby/") + b.name + ".png", b.width, 50, b.colour, TableShape::Tag, b.glyph);
    add("ui/lobby/TriggerGiftEntry.png", 240, 70, 0xF0A8C8FF, TableShape::Tag, "\u2726");
    // The lock laid over a feature button while its module is locked, and the generic faces.
    add("ui/common/function_lock.png", 64, 64, 0x202020B0, TableShape::Circle, "\u2298", 0xFFFFFFFF);
    // The item icons, the avatars and their frame, the cards' property, quality and frame pictures
    // by the fixed ids the card widgets use, the draw showcase's pictures and the stage highlight.
    const SamplePicture more[] = {
        {"ui/icons/res_stamina.png", 64, 64, 0x7CC66BFF, TableShape::Circle, "\u26A1", 0xFFFFFFFF},
        {"ui/icons/res_spirit.png", 64, 64, 0x8FA8E8FF, TableShape::Circle, "\u2727", 0xFFFFFFFF},
        {"ui/icons/res_cash.png", 64, 64, 0x5FB0E8FF, TableShape::Circle, "\u25C6", 0xFFFFFFFF},
        {"ui/icons/res_coin.png", 64, 64, 0xF2C14EFF, TableShape::Circle, "\u25CF", 0xFFFFFFFF},
        {"ui/icons/res_yuanbao.png", 64, 64, 0xE89A5CFF, TableShape::Circle, "\u00A5", 0xFFFFFFFF},
        {"ui/icons/res_bond.png", 64, 64, 0xF28CA0FF, TableShape::Circle, "\u2665", 0xFFFFFFFF},
        {"ui/icons/item_stamina_drink.png", 100, 100, 0x9BD48BFF, TableShape::Rounded, "\u2615", 0xFFFFFFFF},
        {"ui/icons/item_ticket.png", 100, 100, 0xC8A0E8FF, TableShape::Rounded, "\u2702", 0xFFFFFFFF},
        {"ui/icons/item_fair_points.png", 100, 100, 0xF0A878FF, TableShape::Rounded, "\u2740", 0xFFFFFFFF},
        {"ui/icons/item_fair_tokens.png", 100, 100, 0x78B8F0FF, TableShape::Rounded, "\u2726", 0xFFFFFFFF},
        {"ui/icons/avatar_1.png", 120, 120, 0xE8A0B4FF, TableShape::Circle, "M", 0xFFFFFFFF},
        {"ui/icons/avatar_2.png", 120, 120, 0x8FB8E0FF, TableShape::Circle, "C", 0xFFFFFFFF},
        {"ui/icons/avatar_3.png", 120, 120, 0xA0D0A0FF, TableShape::Circle, "S", 0xFFFFFFFF},
        {"ui/icons/avatar_4.png", 120, 120, 0xB8A0E0FF, TableShape::Circle, "L", 0xFFFFFFFF},
        // The sample friends' own heads (Ren, Aki, Kai), each its letter, and the phone's second
        // character (Ivy).
        {"ui/icons/avatar_5.png", 120, 120, 0xE8B27CFF, TableShape::Circle, "R", 0xFFFFFFFF},
        {"ui/icons/avatar_6.png", 120, 120, 0x7CB8B0FF, TableShape::Circle, "A", 0xFFFFFFFF},
        {"ui/icons/avatar_7.png", 120, 120, 0xB8A86AFF, TableShape::Circle, "K", 0xFFFFFFFF},
        {"ui/icons/avatar_8.png", 120, 120, 0x90B0E8FF, TableShape::Circle, "I", 0xFFFFFFFF},
        {"ui/icons/avatar_9.png", 120, 120, 0xC890B8FF, TableShape::Circle, "N", 0xFFFFFFFF},
        {"ui/icons/avatar_bea.png", 120, 120, 0xE8A25CFF, TableShape::Circle, "B", 0xFFFFFFFF},
        {"ui/icons/avatar_frame_1.png", 130, 130, 0xF2C14EFF, TableShape::Frame, "", 0x303030FF},
        {"ui/cards/prop_colour_small.png", 40, 40, 0x840044FF, TableShape::Circle, "C", 0xFFFFFFFF},
        {"ui/cards/prop_colour_big.png", 80, 80, 0x840044FF, TableShape::Circle, "C", 0xFFFFFFFF},
        {"ui/cards/prop_smell_small.png", 40, 40, 0x440084FF, TableShape::Circle, "A", 0xFFFFFFFF},
        {"ui/cards/prop_smell_big.png", 80, 80, 0x440084FF, TableShape::Circle, "A", 0xFFFFFFFF},
        {"ui/cards/prop_taste_small.png", 40, 40, 0x10336EFF, TableShape::Circle, "T", 0xFFFFFFFF},
        {"ui/cards/prop_taste_big.png", 80, 80, 0x10336EFF, TableShape::Circle, "T", 0xFFFFFFFF},
        {"ui/cards/prop_sense_small.png", 40, 40, 0x075A25FF, TableShape::Circle, "F", 0xFFFFFFFF},
        {"ui/cards/prop_sense_big.png", 80, 80, 0x075A25FF, TableShape::Circle, "F", 0xFFFFFFFF},
        {"ui/cards/prop_shape_small.png", 40, 40, 0x674207FF, TableShape::Circle, "S", 0xFFFFFFFF},
        {"ui/cards/prop_shape_big.png", 80, 80, 0x674207FF, TableShape::Circle, "S", 0xFFFFFFFF},
        {"ui/cards/quality_icon_small_q2.png", 48, 48, 0x8FC7A0FF, TableShape::Circle, "N", 0xFFFFFFFF},
        {"ui/cards/quality_icon_small_q3.png", 48, 48, 0x7FA8E0FF, TableShape::Circle, "R", 0xFFFFFFFF},
        {"ui/cards/quality_icon_small_q4.png", 48, 48, 0xB08FE0FF, TableShape::Circle, "SR", 0xFFFFFFFF},
        {"ui/cards/quality_icon_small_q5.png", 48, 48, 0xE0B85AFF, TableShape::Circle, "SSR", 0xFFFFFFFF},
        {"ui/cards/quality_bg_q2.png", 350, 500, 0x8FC7A060, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_bg_q3.png", 350, 500, 0x7FA8E060, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_bg_q4.png", 350, 500, 0xB08FE060, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_bg_q5.png", 350, 500, 0xE0B85A60, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/frame_big_q2.png", 350, 500, 0x8FC7A0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_big_q3.png", 350, 500, 0x7FA8E0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_big_q4.png", 350, 500, 0xB08FE0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_big_q5.png", 350, 500, 0xE0B85AFF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_small_q2.png", 120, 120, 0x8FC7A0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_small_q3.png", 120, 120, 0x7FA8E0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_small_q4.png", 120, 120, 0xB08FE0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame_small_q5.png", 120, 120, 0xE0B85AFF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame1_q2.png", 120, 120, 0x8FC7A0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame1_q3.png", 120, 120, 0x7FA8E0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame1_q4.png", 120, 120, 0xB08FE0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame1_q5.png", 120, 120, 0xE0B85AFF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame2_q2.png", 120, 120, 0x8FC7A0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame2_q3.png", 120, 120, 0x7FA8E0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame2_q4.png", 120, 120, 0xB08FE0FF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/frame2_q5.png", 120, 120, 0xE0B85AFF, TableShape::Frame, "", 0xFFFFFFFF},
        {"ui/cards/quality_back_q2.png", 120, 120, 0x8FC7A0FF, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_back_q3.png", 120, 120, 0x7FA8E0FF, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_back_q4.png", 120, 120, 0xB08FE0FF, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_back_q5.png", 120, 120, 0xE0B85AFF, TableShape::Rounded, "", 0xFFFFFFFF},
        {"ui/cards/quality_icon_q2.png", 60, 60, 0x8FC7A0FF, TableShape::Circle, "N", 0xFFFFFFFF},
        {"ui/cards/quality_icon_q3.png", 60, 60, 0x7FA8E0FF, TableShape::Circle, "R", 0xFFFFFFFF},
        {"ui/cards/quality_icon_q4.png", 60, 60, 0xB08FE0FF, TableShape::Circle, "SR", 0xFFFFFFFF},
        {"ui/cards/quality_icon_q5.png", 60, 60, 0xE0B85AFF, TableShape::Circle, "SSR", 0xFFFFFFFF},
        {"ui/cards/showcase_aki1.png", 350, 500, 0xE8A0B4FF, TableShape::Rounded, "A", 0xFFFFFFFF},
        {"ui/cards/showcase_aki2.png", 350, 500, 0xD07A98FF, TableShape::Rounded, "A", 0xFFFFFFFF},
        {"ui/cards/showcase_bea1.png", 350, 500, 0x8FB8E0FF, TableShape::Rounded, "B", 0xFFFFFFFF},
        {"ui/stagemap/stage_effect.png", 150, 150, 0xF2C14EFF, TableShape::Frame, "", 0x303030FF},
    };
    for (const SamplePicture& p : more) t.push_back(p);
    // The help buttons' face (a light one for a dark bar) and the story's prompt to go on.
    add("ui/common/button_help.png", 70, 70, 0x6F5A9AFF, TableShape::Circle, "?", 0xFFFFFFFF);
    add("ui/common/button_help_light.png", 70, 70, 0xFFF8EEFF, TableShape::Circle, "?", 0x6F5A9AFF);
    add("ui/common/story_next.png", 40, 40, 0x00000000, TableShape::Flat, "\u25BC", 0xFFFFFFE0);
    // The card page's lock button, open and closed.
    add("ui/cards/lock_open.png", 60, 60, 0xD8D8D8FF, TableShape::Circle, "\u25CB", 0x505050FF);
    add("ui/cards/lock_closed.png", 60, 60, 0xE8B84AFF, TableShape::Circle, "\u25CF", 0x505050FF);
    // The views' generic pieces, in the cafe's warm palette: the screens' wallpaper, the panels
    // of windows, the cells of lists, the buttons (a main action, a second one, a plain one), the
    // frames laid over content (transparent in the middle), the empty slot of an icon, and white
    // shapes that a view tints. Sprite descriptions beside them (ui/common/*.json) slice all but
    // the wallpaper by their borders.
    add("ui/common/wallpaper.png", 270, 480, 0xF6EBDDFF, TableShape::Stripes, "", 0xF0E2CFFF);
    add("ui/common/panel.png", 96, 96, 0xFFF8EEFF, TableShape::Panel, "", 0xC9A27EFF);
    add("ui/common/cell.png", 64, 64, 0xFFFCF6FF, TableShape::Panel, "", 0xE0C6A6FF);
    add("ui/common/button_main.png", 96, 64, 0xD36A44FF, TableShape::Button, "", 0xB0573AFF);
    add("ui/common/button_second.png", 96, 64, 0x6F9663FF, TableShape::Button, "", 0x547A4AFF);
    add("ui/common/button_plain.png", 96, 64, 0xF5E6D2FF, TableShape::Button, "", 0xC9AB8AFF);
    add("ui/common/frame.png", 64, 64, 0xB98558FF, TableShape::Frame);
    add("ui/common/frame_chosen.png", 64, 64, 0xF0B640FF, TableShape::Frame);
    add("ui/common/slot.png", 64, 64, 0xF1E1CCFF, TableShape::Panel, "", 0xD8BC9BFF);
    add("ui/common/round.png", 32, 32, 0xFFFFFFFF, TableShape::Rounded);
    add("ui/common/pill.png", 64, 32, 0xFFFFFFFF, TableShape::Pill);
    add("ui/common/dot.png", 32, 32, 0xFFFFFFFF, TableShape::Circle);
    add("ui/common/star.png", 48, 48, 0x00000000, TableShape::Flat, "\u2605", 0xFFFFFFFF);
    add("ui/common/close.png", 64, 64, 0xC9765AFF, TableShape::Circle, "\u2715", 0xFFFFFFFF, 0xB0573AFF);
    add("ui/common/check.png", 64, 64, 0x7FAA72FF, TableShape::Circle, "\u2713", 0xFFFFFFFF);
    // A goal along a progress: not reached yet, and ready to be claimed, each rimmed to stand out
    // from the light page and the bar it lies on.
    add("ui/common/goal_locked.png", 64, 64, 0xD9CFC3FF, TableShape::Circle, "\u2605", 0xFFFFFFFF, 0x8A6A55FF);
    add("ui/common/goal_ready.png", 64, 64, 0xF2B93BFF, TableShape::Circle, "\u2605", 0xFFFFFFFF, 0x8A5A44FF);
    // The login screen's emblem: a cup on an espresso disc.
    add("ui/login/emblem.png", 320, 320, 0x6B4A3AFF, TableShape::Circle, "\u2615", 0xFFF1DCFF);
    // The dating chapters' backgrounds.
    add("ui/dating/instance_park.png", 270, 480, 0x9CCB8CFF, TableShape::Flat, "\u2618", 0x4A7A3AFF);
    add("ui/dating/instance_rain.png", 270, 480, 0x7F95B5FF, TableShape::Flat, "\u2602", 0x2A3A5AFF);
    // The shop, the card bag and the card draw (uimall_main with its pages and cells,
    // uimall_iteminfo, uicard_inventory with its cells, uiluckydraw, uiluckydraw_show,
    // uiluckydraw_show2, uicommon_bigcard): a card's star, badges, button faces, panels, the
    // glows behind a drawn card and the draw's chest.
    add("ui/cards/star.png", 40, 40, 0x00000000, TableShape::Flat, "\u2605", 0xF2C14EFF);
    add("ui/cards/red_dot.png", 28, 28, 0xE84040FF, TableShape::Circle);
    add("ui/cards/selected.png", 40, 40, 0x5DBB63FF, TableShape::Circle, "\u2713", 0xFFFFFFFF);
    add("ui/cards/button.png", 220, 80, 0x6F5A9AFF, TableShape::Rounded);
    add("ui/cards/panel.png", 360, 240, 0xFFFFFFC8, TableShape::Rounded);
    add("ui/shop/cell_bg.png", 300, 360, 0xFFFBF2FF, TableShape::Rounded);
    add("ui/shop/button.png", 220, 80, 0xD96B3EFF, TableShape::Rounded);
    add("ui/shop/tab.png", 200, 70, 0xF6E3C8FF, TableShape::Rounded);
    add("ui/draw/button.png", 220, 120, 0x9575CCFF, TableShape::Rounded);
    add("ui/draw/glow.png", 360, 360, 0xFFFFFF50, TableShape::Circle);
    add("ui/draw/glow_top.png", 360, 360, 0xF2C14E80, TableShape::Circle);
    add("ui/draw/chest.png", 80, 80, 0xE8B84AFF, TableShape::Rounded, "\u2726", 0xFFFFFFFF, 0x8A5A44FF);
    // The phone and the social views (uiphone and its apps, the contacts, messages, calls, the blog,
    // the friends, rankings, mail and settings): the home screen's app icons, a chat's two bubbles,
    // the call screen's answer and hang-up buttons, a dark panel of the call screens and a tab face.
    const struct {
        const char* name;
        uint32_t colour;
        const char* glyph;
    } apps[] = {
        {"message", 0x7CC66BFF, "\u2709"}, {"facetime", 0x5FB0E8FF, "\u260E"}, {"contacts", 0xF0A860FF, "\u263A"},
        {"blog", 0xF28CA0FF, "\u270E"},    {"album", 0xB48CE8FF, "\u2740"},    {"achievement", 0xF2C14EFF, "\u2605"},
        {"makeup", 0xE39AD0FF, "\u273F"},  {"me", 0x8FA8E8FF, "\u265B"},       {"wallpaper", 0x7CC6B0FF, "\u2601"},
    };
    for (const auto& a : apps) add(std::string("ui/phone/app_") + a.name + ".png", 160, 160, a.colour, TableShape::Rounded, a.glyph, 0xFFFFFFFF);
    add("ui/phone/call_accept.png", 160, 160, 0x5DBB63FF, TableShape::Circle, "\u260E", 0xFFFFFFFF);
    // The share view's logo on the picture and its three targets.
    add("ui/share/logo.png", 180, 90, 0xD36A44FF, TableShape::Rounded, "\u2615", 0xFFFFFFFF);
    add("ui/share/wechat.png", 160, 160, 0x6FBF5AFF, TableShape::Circle, "\u2709", 0xFFFFFFFF);
    add("ui/share/moments.png", 160, 160, 0x5AA0BFFF, TableShape::Circle, "\u2600", 0xFFFFFFFF);
    add("ui/share/weibo.png", 160, 160, 0xE2574CFF, TableShape::Circle, "\u270E", 0xFFFFFFFF);
    // A video call's dark ground until a line shows what the caller's camera sees (the cafe from
    // across the street, in Leo's).
    add("ui/phone/video_dark.png", 64, 64, 0x2B211CFF, TableShape::Flat);
    add("ui/phone/video_street.png", 540, 960, 0x9CC3D8FF, TableShape::Flat, "\u2615", 0xF6EBDDFF);
    // A voice message's play mark.
    add("ui/phone/voice_play.png", 72, 72, 0x6F9663FF, TableShape::Circle, "\u25B6", 0xFFFFFFFF);
    add("ui/phone/call_hangup.png", 160, 160, 0xE25B45FF, TableShape::Circle, "\u2716", 0xFFFFFFFF);
    add("ui/phone/bubble_other.png", 64, 64, 0xFFFFFFFF, TableShape::Panel, "", 0xE0C6A6FF);
    add("ui/phone/bubble_self.png", 64, 64, 0xB9E3A6FF, TableShape::Panel, "", 0x6F9663FF);
    add("ui/phone/call_panel.png", 64, 64, 0x3B2A20D0, TableShape::Rounded);
    add("ui/phone/tab.png", 96, 64, 0xF1E1CCFF, TableShape::Pill);
    add("ui/phone/tab_on.png", 96, 64, 0xD36A44FF, TableShape::Pill);
    // Nothing: what a card's picture, frame and marks show until their own pictures are in.
    add("ui/cards/empty.png", 8, 8, 0x00000000, TableShape::Flat);
    // The card pages and results, the shop's popups and the draw's results (uicard_info,
    // uicard_upgradesuccess, uicard_promotion, uicard_promotionsuccess, uicard_rankup,
    // uicard_rankupsuccess, uimall_simpleiteminfo, uimall_multipleitem, uimall_multipleitem2,
    // UICharge_Monthly_Purchase, uiluckydraw_multicollection): a star the card may still gain, the
    // two experience items.
    add("ui/cards/star_dark.png", 40, 40, 0x00000000, TableShape::Flat, "\u2605", 0xC4BCD4FF);
    add("ui/cards/notes_barista.png", 100, 100, 0x8FC7E8FF, TableShape::Rounded, "\u270E", 0xFFFFFFFF);
    add("ui/cards/notes_master.png", 100, 100, 0xE8B84AFF, TableShape::Rounded, "\u270E", 0xFFFFFFFF);
    // The cafe's order board and its rewards (UICafe_OrderStats_New, UICafe_OrderReward): Leo's
    // picture as a guest, the board's panel rimmed by the order's rarity (sliced by
    // ui/cafe/order_rarity_q*.json) and the tip's icon.
    add("ui/cafe/guest_leo.png", 300, 420, 0xB8A0E0FF, TableShape::Rounded, "Leo", 0xFFFFFFFF);
    // Tom, the second familiar guest: his icon and his picture; a special order's dish.
    add("ui/icons/avatar_tom.png", 120, 120, 0x7FAA72FF, TableShape::Circle, "T", 0xFFFFFFFF);
    add("ui/cafe/guest_tom.png", 300, 420, 0x7FAA72FF, TableShape::Rounded, "Tom", 0xFFFFFFFF);
    add("ui/food/special_order.png", 100, 100, 0xF2B93BFF, TableShape::Circle, "\u2605", 0xFFFFFFFF);
    add("ui/cafe/order_rarity_q2.png", 96, 96, 0xFFF8EEFF, TableShape::Panel, "", 0x8FC7A0FF);
    add("ui/cafe/order_rarity_q3.png", 96, 96, 0xFFF8EEFF, TableShape::Panel, "", 0x7FA8E0FF);
    add("ui/cafe/order_rarity_q4.png", 96, 96, 0xFFF8EEFF, TableShape::Panel, "", 0xB08FE0FF);
    add("ui/icons/tip.png", 64, 64, 0xF2B93BFF, TableShape::Circle, "\u2665", 0xFFFFFFFF);
    // The medals of the cafe's visitor leaderboard's first three places.
    add("ui/cafe/rank_1.png", 90, 90, 0xF2C14EFF, TableShape::Circle, "1", 0x3B2A20FF);
    add("ui/cafe/rank_2.png", 90, 90, 0xB8C4D0FF, TableShape::Circle, "2", 0x3B2A20FF);
    add("ui/cafe/rank_3.png", 90, 90, 0xD9A066FF, TableShape::Circle, "3", 0x3B2A20FF);
    // The activity screen's banners (uievent_main): the spring fair and its rewards.
    add("ui/activity/banner_fair.png", 600, 200, 0xF08A5DFF, TableShape::Rounded, "Spring fair", 0xFFFFFFFF);
    add("ui/activity/banner_rewards.png", 600, 200, 0x6F9663FF, TableShape::Rounded, "Fair rewards", 0xFFFFFFFF);
    add("ui/activity/banner_tea.png", 600, 200, 0xC9765AFF, TableShape::Rounded, "Tea party", 0xFFFFFFFF);
    // The gift bag's title (uigiftbag_a's TitleBg, the group's title picture).
    add("ui/giftbag/title_gift.png", 600, 120, 0xD36A44FF, TableShape::Rounded, "Time-limited gifts", 0xFFFFFFFF);
    // The dress-up's two values: cherry lips and auburn hair.
    add("ui/makeup/lips_cherry.png", 100, 100, 0xF6D3DFFF, TableShape::Rounded, "\u2764", 0xC2446EFF);
    // The step-by-step make-up's guiding finger and its lipstick, which follows the player's finger.
    add("ui/makeup/finger.png", 80, 80, 0xFFF8EEFF, TableShape::Circle, "\u261D", 0x8A5A44FF);
    add("ui/makeup/tool_lip.png", 80, 80, 0xC2446EFF, TableShape::Rounded, "\u2764", 0xFFFFFFFF);
    // The other categories' tools, each its own sign and colour (the hair's comb serves the dye
    // too), and the three categories without one: the dye, the necklace and the earrings. The
    // category list shows each category by its tool.
    add("ui/makeup/tool_liner.png", 80, 80, 0x5E4A8CFF, TableShape::Rounded, "\u270E", 0xFFFFFFFF);
    add("ui/makeup/tool_eyeball.png", 80, 80, 0x4F86C6FF, TableShape::Rounded, "\u25C9", 0xFFFFFFFF);
    add("ui/makeup/tool_shadow.png", 80, 80, 0x9A76CCFF, TableShape::Rounded, "\u25D0", 0xFFFFFFFF);
    add("ui/makeup/tool_brow.png", 80, 80, 0x7A4E32FF, TableShape::Rounded, "\u270F", 0xFFFFFFFF);
    add("ui/makeup/tool_cheek.png", 80, 80, 0xE0708CFF, TableShape::Rounded, "\u2740", 0xFFFFFFFF);
    add("ui/makeup/tool_hair.png", 80, 80, 0xA0522DFF, TableShape::Rounded, "\u2652", 0xFFFFFFFF);
    add("ui/makeup/tool_cotton.png", 80, 80, 0xFFF8EEFF, TableShape::Circle, "\u2601", 0x8A5A44FF, 0x8A5A44FF);
    add("ui/makeup/icon_dye.png", 80, 80, 0xD36A44FF, TableShape::Rounded, "\u2727", 0xFFFFFFFF);
    add("ui/makeup/icon_necklace.png", 80, 80, 0x6F9663FF, TableShape::Rounded, "\u25CE", 0xFFFFFFFF);
    add("ui/makeup/icon_earrings.png", 80, 80, 0xC9A03AFF, TableShape::Rounded, "\u2766", 0xFFFFFFFF);
    add("ui/makeup/hair_auburn.png", 100, 100, 0xF5D7A8FF, TableShape::Rounded, "\u2740", 0xA0522DFF);
    // The tales book's stamps, each in its colours once earned and grey before (TALESSTAMP icon and
    // gray_icon), and the keepsake of its first row (ITEM 381).
    add("ui/tales/stamp_cup.png", 120, 120, 0xB07850FF, TableShape::Circle, "\u2615", 0xFFF8EEFF);
    add("ui/tales/stamp_cup_grey.png", 120, 120, 0xD9D0C6FF, TableShape::Circle, "\u2615", 0xFFFFFFFF);
    add("ui/tales/stamp_heart.png", 120, 120, 0xE88AA8FF, TableShape::Circle, "\u2665", 0xFFF8EEFF);
    add("ui/tales/stamp_heart_grey.png", 120, 120, 0xD9D0C6FF, TableShape::Circle, "\u2665", 0xFFFFFFFF);
    add("ui/tales/stamp_leaf.png", 120, 120, 0x6F9663FF, TableShape::Circle, "\u2618", 0xFFF8EEFF);
    add("ui/tales/stamp_leaf_grey.png", 120, 120, 0xD9D0C6FF, TableShape::Circle, "\u2618", 0xFFFFFFFF);
    add("ui/tales/keepsake.png", 100, 100, 0x7FA8E0FF, TableShape::Rounded, "\u2767", 0xFFFFFFFF);
    // The tutorial's finger, pointing left at what a step asks to press.
    add("ui/tutorial/finger.png", 120, 120, 0xF2B93BFF, TableShape::Circle, "\u261C", 0xFFFFFFFF);
    return t;
}

}  // namespace

const std::vector<SamplePicture>& SamplePictures() {
    static const std::vector<SamplePicture> table = MakePictureTable();
    return table;
}

}  // namespace testsupport
