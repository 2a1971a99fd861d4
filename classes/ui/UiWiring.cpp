/*
 * Plugs the colour lookups and the font factory into the dialog and settings code, which then
 * reach them through function pointers and hooks.
 */
#include "ui/UiWiring.h"

#include "ui/ApplicationFont.h"
#include "ui/ColorDataBases.h"
#include "ui/DialogThemeColors.h"
#include "ui/UiSettingsHooks.h"

void installUiThemeHooks()
{
    DialogThemeColors::setColorThemeSource(&ColorDataBases::colorTheme);
    DialogThemeColors::setColorStringSource(&ColorDataBases::colorString);

    // Reading the current set first keeps the other hooks as they were.
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.appFontWithSize = [](double pointSize) { return ApplicationFont::shared().appFontWithSize(pointSize); };
    setUiSettingsHooks(hooks);
}
