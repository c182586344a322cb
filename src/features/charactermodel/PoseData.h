#pragma once
// The pose file of a model: groups of alternative parts, each part with the parts linked to it.
// Read once; InitParam makes every listed part the model knows fully visible. Nothing fades
// between the parts of a group here (mutually exclusive parts are the parts control's work).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/charactermodel/JsonUtility.h"
#include "features/charactermodel/PartsParam.h"

namespace platform {
class Model2D;
}

namespace client {

class PoseData : public JsonUtility {
public:
    static constexpr int32_t kDefaultFadeInMs = 500;

    PoseData();

    // The file's bytes as UTF-8, its text, or its characters. None for an empty input, one that
    // is not JSON (logged) or one without "parts_visible"; a group that is missing or empty is
    // skipped.
    static std::shared_ptr<PoseData> Load(const std::vector<uint8_t>& bytes);
    static std::shared_ptr<PoseData> Load(const std::string& text);
    static std::shared_ptr<PoseData> Load(const std::vector<char>& chars);

    // Every listed part that the model knows becomes visible (its opacity and its "VISIBLE:"
    // parameter 1); linked parts are left as they are.
    void InitParam(platform::Model2D* model);

    std::vector<std::vector<std::shared_ptr<PartsParam>>> mPartsGroupList;
    int32_t mFadeInMse = kDefaultFadeInMs;
    platform::Model2D* mLastModel = nullptr;  // kept for scripts; nothing reads it
};

}  // namespace client
