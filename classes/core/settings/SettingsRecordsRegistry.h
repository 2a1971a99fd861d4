#pragma once
// Every settings record registers its class name for reading archives when a
// file that includes its header is linked in. The settings store calls this
// once before reading the settings file, so that a record stored only inside
// another (a screen's local setting, say) is readable even when nothing else
// in the program names its class yet.
void ensureSettingsRecordsRegistered();
