// Writes one sound PNG picture of the given size, a sample wallpaper with a glyph on it, for the
// tests that need a large valid picture (a 4096 x 4096 one packs into a few hundred KB):
//     large_picture FILE WIDTH HEIGHT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/SamplePictures.h"

int main(int argc, char** argv) {
    const int width = argc == 4 ? std::atoi(argv[2]) : 0, height = argc == 4 ? std::atoi(argv[3]) : 0;
    if (argc != 4 || width < 1 || height < 1 || width > 16384 || height > 16384) {
        std::fprintf(stderr, "usage: large_picture FILE WIDTH HEIGHT (1 to 16384 pixels a side)\n");
        return 2;
    }
    testsupport::SamplePicture picture;
    picture.file = "large.png";
    picture.width = width;
    picture.height = height;
    picture.fill = 0xE8C9A0FF;
    picture.shape = testsupport::SamplePicture::Shape::Stripes;
    picture.glyph = "L";
    picture.ink = 0x8A5A3CFF;
    const std::string png = testsupport::DrawSamplePicture(picture);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (png.empty() || !out) {
        std::fprintf(stderr, "large_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
