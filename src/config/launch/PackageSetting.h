#pragma once
// The package's setting record, the built-in text resource "Configs/PackageSetting" of
// "key = value" lines; the launch reads its `cdnServerListFileName`, the file name put behind the
// remote server list's base address.
#include <memory>
#include <string>

namespace client {

class PackageSetting {
public:
    PackageSetting();
    // None when the package has no such resource.
    static std::shared_ptr<PackageSetting> Load();
    // Reads the lines; unknown keys are ignored.
    void Parse(const std::string& text);

    std::string cdnServerListFileName;
};

}  // namespace client
