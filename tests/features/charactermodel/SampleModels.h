#pragma once
// The sample package's character model, our own: the heroine's full model ("NvZhu.moc", asset
// 118) with its settings, her textures, one expression and one motion, under
// Assets/live2d/nvzhu/. The model file is written scrambled with the build's XOR_BYTE, as the
// asset pipeline delivers it.
//     build/tools/make_sample_models data
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Every byte combined with the build's XOR_BYTE, as the asset pipeline scrambles a model file.
std::string Scramble(std::string bytes);
// The plain (unscrambled) model file.
const std::string& SampleModelText();
// The names of her textures, slot by slot: each a resource "Live2D/NvZhu/NAME" of the file
// "live2d/nvzhu/NvZhu.1024/NAME.json".
std::vector<std::string> SampleModelTextures();
// Every file, by its name under the package folder, as written.
std::vector<std::pair<std::string, std::string>> SampleModelFiles();
void WriteSampleModels(const std::string& packageFolder);

}  // namespace testsupport
