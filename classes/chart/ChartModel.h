#pragma once
// Start-up of the chart model.
class WebService;

// Installs the chart model for the process: the bar cache loads through the
// service client and reads its business days, and the push calculation folds
// every pushed rate into the cached series; the chart records are registered
// and the default chart setting installed (before the user settings are
// restored). nullptr uninstalls it (the push calculation then sees no series
// and loads give nothing). The service client is not owned and must outlive
// the installation.
void installChartModel(WebService *service);
