/*
 * Holds the installed template service and hands it out by reference, starting from a base
 * instance that has no chooser.
 */
#include "chart/screen/ChartTemplateServices.h"

#include "platform/Installed.h"

namespace {

ChartTemplateServices g_noTemplates;
platform::Installed<ChartTemplateServices> g_templates(&g_noTemplates);

} // namespace

ChartTemplateServices &chartTemplateServices()
{
    return *g_templates.get();
}

void setChartTemplateServices(ChartTemplateServices *services)
{
    g_templates.set(services);
}
