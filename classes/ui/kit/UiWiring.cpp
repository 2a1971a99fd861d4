#include "ui/kit/UiWiring.h"

#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/UiSettingsHooks.h"

void installUiThemeHooks()
{
    DialogThemeColors::setColorThemeSource(&ColorDataBases::colorTheme);
    DialogThemeColors::setColorStringSource(&ColorDataBases::colorString);

    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.appFontWithSize = [](double pointSize) { return ApplicationFont::shared().appFontWithSize(pointSize); };
    setUiSettingsHooks(hooks);
}
