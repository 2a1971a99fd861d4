/*
 * Draws a standard push button with only the title colour replaced. Each paint asks titleColor()
 * for the colour of the current state, which tries the theme first and then the bundled
 * configuration. The lookup is static so that other controls can use the same colours.
 */
#include "ui/widgets/CustomDisableButtonCell.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "appearance/ColorCorvane.h"
#include "appearance/ColorDataBases.h"

CustomDisableButtonCell::CustomDisableButtonCell(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QColor CustomDisableButtonCell::loginDisableTextColor()
{
    // The configuration is part of the application and does not change.
    static const QColor color = [] {
        // This runs once, on the first call, and its result is kept, failure included: a missing
        // file, section or entry, or one of the wrong type, gives an invalid colour from then on.
        const auto bytes = platform::Bundle::readResource(QStringLiteral("Configure"), QStringLiteral("plist"));
        if (!bytes)
            return QColor();
        const auto root = platform::PropertyList::read(*bytes);
        if (!root || root->typeId() != QMetaType::QVariantMap)
            return QColor();
        const QVariant login = root->toMap().value(QStringLiteral("LoginScreen"));
        if (login.typeId() != QMetaType::QVariantMap)
            return QColor();
        const QVariant text = login.toMap().value(QStringLiteral("DisableTextColor"));
        if (text.typeId() != QMetaType::QString)
            return QColor();
        return ColorCorvane::initWithHTMLString(text.toString()).value_or(QColor());
    }();
    return color;
}

QColor CustomDisableButtonCell::titleColor(bool enabled)
{
    if (enabled)
        return QColor(0, 0, 0);
    // The theme is asked on each call, so a theme change shows at the next paint.
    if (const OptionalColor themed = ColorDataBases::textColorDisableButton())
        return *themed;
    return loginDisableTextColor();
}

void CustomDisableButtonCell::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor color = titleColor(isEnabled());
    // An invalid colour leaves the style's own title colour. Setting the role without a colour
    // group changes every group, the disabled one included.
    if (color.isValid())
        option.palette.setColor(QPalette::ButtonText, color);
    painter.drawControl(QStyle::CE_PushButton, option);
}
