#include "chartmodel/common/RasterFastPaths.h"

namespace {
bool g_enabled = true;
} // namespace

namespace rasterfastpaths {

bool enabled()
{
    return g_enabled;
}

void setEnabled(bool on)
{
    g_enabled = on;
}

} // namespace rasterfastpaths
