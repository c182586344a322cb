#pragma once
// The sample package's pictures: PNG files (8-bit RGBA) of flat shapes with a glyph or a few
// letters on them, drawn here with cairo from a table, for the sprites and textures of the asset
// manifest whose files are ".png" (button faces, icons, card frames, avatars, backgrounds, and the
// views' generic panels, cells, buttons and frames, which sprite descriptions slice by a border).
// Written at build time by tools/make_sample_pictures into <package>/Assets/; never committed.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SamplePicture {
    // Flat: the whole picture. Rounded: corners of a fifth of the shorter side. Circle. Frame: a
    // rounded outline, the middle transparent. Tag: a rounded bar with the glyph in a disc at its
    // left end. Panel: a rounded face with a rim line in `ink`. Button: a rounded face in `fill`
    // standing on a lower edge in `ink`, lit along its top. Pill: fully rounded ends. Stripes: the
    // fill crossed by soft upright stripes in `ink`, darkening a little downwards (a wallpaper).
    enum class Shape { Flat, Rounded, Circle, Frame, Tag, Panel, Button, Pill, Stripes };
    std::string file;      // under Assets/, ending in ".png"
    int width = 0;
    int height = 0;
    uint32_t fill = 0;     // 0xRRGGBBAA
    Shape shape = Shape::Flat;
    std::string glyph{};   // UTF-8 letters or an icon character drawn in the middle; "" none
    uint32_t ink = 0x303030FF;
    // A rounded, round or pill shape's rim, drawn inside its edge a twelfth of its shorter side
    // wide (at least 2 pixels), so that it stands out from a ground as light as its face; 0 none.
    uint32_t rim = 0;
};

// Every picture of the package, in a fixed order.
const std::vector<SamplePicture>& SamplePictures();
// The PNG bytes of one picture.
std::string DrawSamplePicture(const SamplePicture& picture);
// Writes every picture under <packageFolder>/Assets/, leaving a file alone when its bytes are
// already those (two build trees may write one package).
void WriteSamplePictures(const std::string& packageFolder);

}  // namespace testsupport
