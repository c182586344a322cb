#pragma once
// The sample package's pictures: PNG files (8-bit RGBA) of flat shapes with a glyph or a few
// letters on them, drawn here with cairo from a table, for the sprites and textures of the asset
// manifest whose files are ".png" (button faces, icons, card frames, avatars, backgrounds).
// Written at build time by tools/make_sample_pictures into <package>/Assets/; never committed.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SamplePicture {
    enum class Shape { Flat, Rounded, Circle, Frame, Tag };
    std::string file;      // under Assets/, ending in ".png"
    int width = 0;
    int height = 0;
    uint32_t fill = 0;     // 0xRRGGBBAA
    Shape shape = Shape::Flat;
    std::string glyph{};   // UTF-8 letters or an icon character drawn in the middle; "" none
    uint32_t ink = 0x303030FF;
};

// Every picture of the package, in a fixed order.
const std::vector<SamplePicture>& SamplePictures();
// The PNG bytes of one picture.
std::string DrawSamplePicture(const SamplePicture& picture);
// Writes every picture under <packageFolder>/Assets/, leaving a file alone when its bytes are
// already those (two build trees may write one package).
void WriteSamplePictures(const std::string& packageFolder);

}  // namespace testsupport
