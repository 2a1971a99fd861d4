#pragma once
// The two theme colours the standard dialogs paint with: the window
// background ("Color.InnerBG") and the label text ("Color.LabelFG"). The theme
// colour database installs a source once it is loaded; until then (and
// whenever the source has no value) the application palette answers.
#include <QColor>
#include <functional>
#include <optional>

class DialogThemeColors
{
public:
    using Source = std::function<std::optional<QColor>()>;

    // Background of windows and dialogs.
    static QColor colorTheme();
    // Ordinary label and text colour.
    static QColor colorString();

    // Installs the sources (an empty function restores the default). GUI thread.
    static void setColorThemeSource(Source source);
    static void setColorStringSource(Source source);
};
