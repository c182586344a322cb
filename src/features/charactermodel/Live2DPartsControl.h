#pragma once
// The part-visibility control of a model: shows one member of a group of mutually exclusive parts
// and hides the others, through the parts' opacities. The model keeps opacities until they are
// changed (the parameter snapshot does not hold them), so each request writes them once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/charactermodel/Live2DCharacterType.h"
#include "features/charactermodel/Live2DControl.h"
#include "features/charactermodel/MutexTemplate.h"

namespace platform {
class Model2D;
}

namespace client {

class Live2DPartsControl : public Live2DControl {
public:
    static constexpr float VISIABLE_TRUE = 1.0f;
    static constexpr float VISIABLE_FALSE = 0.0f;

    Live2DPartsControl();
    void Init(platform::Model2D* model, Live2DCharacterType type, uint32_t assetId);
    void InitManMutexParts(uint32_t assetId);
    void SetMutexPartsVisiable(const std::string& partId);
    void SetMutexPartsVisiableIndex(const std::vector<std::string>& ids, int32_t index);
    void ShowManMutexPartVisiable(uint32_t index);

    platform::Model2D* mLive2DModel = nullptr;
    Live2DCharacterType mLive2DCharacterType = Live2DCharacterType::Other;
    std::unique_ptr<MutexTemplate> mConfig;
    std::optional<std::vector<std::string>> mListManMutexParts;
};

}  // namespace client
