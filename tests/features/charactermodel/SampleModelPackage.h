#pragma once
// The sample character model in a test package: its files as the built-in resources its object
// template names (under "Live2D/NvZhu/"), and that template as assets of the test's own ids.
#include <string>
#include <vector>

#include "support/ViewPackage.h"

namespace testsupport {

// `motions`: further motions by name ("Wave_01"), each the sample's motion played once for half a
// second, added to the resources and to the template, for tests of a model that plays several.
void AddSampleModel(ViewPackage& views, const std::vector<int>& templateAssets, const std::vector<std::string>& motions = {});

}  // namespace testsupport
