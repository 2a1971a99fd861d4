/*
 * Answers each colour from an installable function, or from the application palette when that
 * gives nothing usable. The source is called on every query and no colour is kept, so a changed
 * theme shows at the next call.
 */
#include "ui/theme/DialogThemeColors.h"

#include <QApplication>
#include <QPalette>

namespace {

DialogThemeColors::Source &themeSource()
{
    static DialogThemeColors::Source source;
    return source;
}

DialogThemeColors::Source &stringSource()
{
    static DialogThemeColors::Source source;
    return source;
}

QColor fromSource(const DialogThemeColors::Source &source, QPalette::ColorRole fallback)
{
    if (source) {
        // The optional can be filled and still hold an invalid QColor, so both are checked.
        if (const std::optional<QColor> colour = source(); colour && colour->isValid())
            return *colour;
    }
    return QApplication::palette().color(QPalette::Active, fallback);
}

} // namespace

QColor DialogThemeColors::colorTheme()
{
    return fromSource(themeSource(), QPalette::Window);
}

QColor DialogThemeColors::colorString()
{
    return fromSource(stringSource(), QPalette::WindowText);
}

void DialogThemeColors::setColorThemeSource(Source source)
{
    themeSource() = std::move(source);
}

void DialogThemeColors::setColorStringSource(Source source)
{
    stringSource() = std::move(source);
}
