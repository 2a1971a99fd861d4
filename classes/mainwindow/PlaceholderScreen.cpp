/*
 * Shows one centred line naming a screen type and answers the frame from the ScreenTypes table.
 * The type is looked up again on each call, and an unknown one is tolerated throughout.
 */
#include "mainwindow/PlaceholderScreen.h"

#include <QLabel>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ScreenTypes.h"
#include "ui/theme/ColorDataBases.h"

// The base is constructed before m_screenType is set, so the lookup uses the parameter; an unknown
// type gives an empty name.
PlaceholderScreen::PlaceholderScreen(int screenType, QWidget *parent)
    : NSBaseViewController(ScreenTypes::find(screenType) ? ScreenTypes::find(screenType)->className : QString(), parent),
      m_screenType(screenType)
{
    setObjectName(QStringLiteral("PlaceholderScreen"));
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(text(), this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Without a theme colour the label keeps its default palette.
    if (const OptionalColor color = ColorDataBases::colorString()) {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, *color);
        m_label->setPalette(palette);
    }
    layout->addWidget(m_label);
}

QString PlaceholderScreen::text() const
{
    const ScreenType *type = ScreenTypes::find(m_screenType);
    // An unknown type shows its number, so 999 would appear as "999".
    const QString name = type ? localizedString(type->titleKey) : QString::number(m_screenType);
    return localizedString(QStringLiteral("MW_placeholderScreen")).arg(name);
}

void PlaceholderScreen::viewWillAppear()
{
    const ScreenType *type = ScreenTypes::find(m_screenType);
    // Does nothing before a frame is installed or when the type is unknown.
    if (MDIDelegate *frame = mdiDelegate(); frame && type)
        frame->setScreenTitle(localizedString(type->titleKey));
}

bool PlaceholderScreen::isSavedAfterClose() const
{
    // The screens of every type but the chart keep their record.
    return !isChartViewCtrl();
}

// An unknown type counts as no chart, so isSavedAfterClose is true for it.
bool PlaceholderScreen::isChartViewCtrl() const
{
    const ScreenType *type = ScreenTypes::find(m_screenType);
    return type && type->isChart;
}
