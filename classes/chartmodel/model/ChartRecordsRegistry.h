#pragma once
// Links in every archived record of the charts (settings records, trend
// lines, marker placements), so that a stored record always comes back as the
// class that was stored. Called once at start-up, before the settings store
// reads the file.
void ensureChartRecordsRegistered();

// Registers the records and gives the chart screen's local setting
// (ChartSettingsInfo) its default chart setting, the black-background one.
// The application delegate calls it at start-up, before the settings store
// is opened.
void installChartRecords();
