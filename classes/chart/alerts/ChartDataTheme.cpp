/*
 * Colours a window and its labels from the colour database, falling back to the dialog theme where
 * a colour is missing or invalid.
 */
#include "chart/alerts/ChartDataTheme.h"

#include <QPalette>
#include <QWidget>
#include "appearance/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"

namespace {
QColor themeColour(const OptionalColor &colour, const QColor &fallback)
{
    return colour && colour->isValid() ? *colour : fallback;
}
} // namespace

void ChartDataTheme::applyWindow(QWidget *window, std::initializer_list<QWidget *> labels)
{
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, themeColour(ColorDataBases::colorTheme(), DialogThemeColors::colorTheme()));
    window->setPalette(pal);
    // Without this, a child widget would not paint the background set in its palette.
    window->setAutoFillBackground(true);
    for (QWidget *label : labels) {
        if (!label)
            continue;
        QPalette p = label->palette();
        const QColor text = themeColour(ColorDataBases::colorString(), DialogThemeColors::colorString());
        p.setColor(QPalette::WindowText, text);
        // Both roles are set because labels draw with WindowText, while button-like widgets may
        // use ButtonText.
        p.setColor(QPalette::ButtonText, text);
        label->setPalette(p);
    }
}
