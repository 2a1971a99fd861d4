/*
 * Wraps a small fixed-size colour well in a row widget and passes colour and alpha settings
 * through to it, while the row paints its own background.
 */
#include "ui/design/DesignSettingViewCustom.h"

#include <QHBoxLayout>

#include "ui/widgets/CustomColorWell.h"

DesignSettingViewCustom::DesignSettingViewCustom(QWidget *parent) : QWidget(parent)
{
    m_colorWell = new CustomColorWell(this);
    m_colorWell->setObjectName(QStringLiteral("colorWell"));
    m_colorWell->setFixedSize(44, 17);
    // Without a theme border colour the well keeps the border it was built with.
    if (const OptionalColor border = CustomColorWell::detailSettingBorderColor())
        m_colorWell->setBorderColor(*border);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_colorWell);
    // The stretch takes the spare width, so the well stays at the leading edge.
    layout->addStretch(1);
}

QColor DesignSettingViewCustom::getColor() const { return m_colorWell->color(); }

void DesignSettingViewCustom::setColor(const OptionalColor &color) { m_colorWell->setColor(color); }

void DesignSettingViewCustom::setShowAlpha(bool showAlpha) { m_colorWell->setShowAlpha(showAlpha); }

void DesignSettingViewCustom::setBackgroundColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // An invalid colour turns filling off, so the parent shows through.
    setAutoFillBackground(color.isValid());
}
