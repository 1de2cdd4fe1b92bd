// Every benchmark states the build type it ran in, in the context printed before the results.
#include <benchmark/benchmark.h>

namespace {
const bool build_type_added = (benchmark::AddCustomContext("build_type", REMAKE_BUILD_TYPE), true);
}
