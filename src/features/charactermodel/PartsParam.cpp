/*
 * Ties one pose part to a model by looking up its indices by name.
 */
#include "features/charactermodel/PartsParam.h"

#include "core/Log.h"
#include "platform/model2d/Model2D.h"

namespace client {

// The hotfix call gets the member id because partId has already been moved from.
PartsParam::PartsParam(std::optional<std::string> partId) : id(std::move(partId)) { HOTFIX_CTOR(PartsParam, 0, id); }

bool PartsParam::InitIndex(platform::Model2D* model) {
    HOTFIX_FN(PartsParam, InitIndex, 0, model);
    if (!model) {
        Log::LogError("PartsParam.InitIndex(...) model is null");
        return false;
    }
    const std::string partId = id.value_or("");
    // For "PARTS_01_ARM_001" the parameter looked up is "VISIBLE:PARTS_01_ARM_001".
    paramIndex = model->getParamIndex("VISIBLE:" + partId);
    partsIndex = model->getPartsIndex(partId);
    if (paramIndex >= 0) model->setParamFloat(paramIndex, 1);
    return true;
}

}  // namespace client
