#pragma once
// "Configs/BundleDef.bytes" whole: every asset definition, in file order (field 1, each a
// length-prefixed BundleDef). A new list is empty, never missing; unknown fields are kept and
// written back after the definitions.
#include <memory>
#include <vector>

#include "config/assets/BundleDef.h"

namespace bundle_def {

struct BundleDefList : BundleRecord {
    std::vector<std::shared_ptr<BundleDef>> defs;

    using Fields = tvrprotocol::FieldList<tvrprotocol::Field<1, &BundleDefList::defs>>;
};

}  // namespace bundle_def
