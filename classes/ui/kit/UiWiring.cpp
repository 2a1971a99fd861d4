/*
 * Registers functions rather than values as the sources of two theme colours and the application
 * font.
 */
#include "ui/kit/UiWiring.h"

#include "ui/theme/ApplicationFont.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "appearance/UiSettingsHooks.h"

void installUiThemeHooks()
{
    DialogThemeColors::setColorThemeSource(&ColorDataBases::colorTheme);
    DialogThemeColors::setColorStringSource(&ColorDataBases::colorString);

    // Changed on a copy and set back whole, so hooks installed earlier survive.
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.appFontWithSize = [](double pointSize) { return ApplicationFont::shared().appFontWithSize(pointSize); };
    setUiSettingsHooks(hooks);
}
