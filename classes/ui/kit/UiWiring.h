#pragma once
// Connects the seams of the shared controls to their real sources, once the
// theme has been loaded: the standard dialogs' two theme colours to the theme
// colour database, and the application font of the ui classes to the
// configured application font. The other members of the ui settings hooks
// are kept as they are. Main thread, before any window is built.

void installUiThemeHooks();
