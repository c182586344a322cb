/*
 * Reads optional texts by reference, with one shared empty string standing in for absent ones.
 */
#include "config/assets/BundleDef.h"

namespace bundle_def {

namespace {
const std::string kEmpty;
}

const std::string& BundleDef::AssetPath() const { return asset ? *asset : kEmpty; }

const std::string& BundleDef::BundleName() const { return bundle ? *bundle : kEmpty; }

}  // namespace bundle_def
