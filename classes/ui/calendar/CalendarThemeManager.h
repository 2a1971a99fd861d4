#pragma once
// The one process-wide set of colours and image names of the calendar, the
// date field's pull-down button and the themed pop-up arrow. Built on first
// request from the loaded theme table ("General" and "Calendar") and the
// theme type; a key that is missing (and has no fallback) gives no colour.
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include "appearance/ColorCorvane.h"

class CalendarThemeManager
{
public:
    // The shared instance; made on the first call from the table in use.
    static std::shared_ptr<CalendarThemeManager> getThemeManager();
    // Drops the shared instance: the next request builds a new one.
    static void reset();

    // A set from the given sections and theme type (0 blue, any other white).
    CalendarThemeManager(const std::optional<QVariantMap> &general, const std::optional<QVariantMap> &calendar,
                         int themeType);

    const OptionalColor &dayBackgroundColor() const { return m_dayBackgroundColor; }
    const OptionalColor &dayForegroundColor() const { return m_dayForegroundColor; }
    const OptionalColor &dayDisableBackgroundColor() const { return m_dayDisableBackgroundColor; }
    const OptionalColor &dayDisableForegroundColor() const { return m_dayDisableForegroundColor; }
    const OptionalColor &emptyCellBackgroundColor() const { return m_emptyCellBackgroundColor; }
    const OptionalColor &todayBackgroundColor() const { return m_todayBackgroundColor; }
    const OptionalColor &todayBorderColor() const { return m_todayBorderColor; }
    const OptionalColor &todayForegroundColor() const { return m_todayForegroundColor; }
    const OptionalColor &hoverBackgroundColor() const { return m_hoverBackgroundColor; }
    const OptionalColor &hoverBorderColor() const { return m_hoverBorderColor; }
    const OptionalColor &hoverForegroundColor() const { return m_hoverForegroundColor; }
    const OptionalColor &clickedBackgroundColor() const { return m_clickedBackgroundColor; }
    const OptionalColor &clickedBorderColor() const { return m_clickedBorderColor; }
    const OptionalColor &clickedForegroundColor() const { return m_clickedForegroundColor; }
    const OptionalColor &yearHeaderBackgroundColor() const { return m_yearHeaderBackgroundColor; }
    const OptionalColor &weekHeaderBackgroundColor() const { return m_weekHeaderBackgroundColor; }
    const OptionalColor &headerForegroundColor() const { return m_headerForegroundColor; }
    const OptionalColor &headerHightlightColor() const { return m_headerHightlightColor; }
    const OptionalColor &sunHeaderColor() const { return m_sunHeaderColor; }
    const OptionalColor &satHeaderColor() const { return m_satHeaderColor; }
    const OptionalColor &borderColor() const { return m_borderColor; }

    // Arrow images: small (date picker), then the large "Default" set.
    const QString &previousMonthImage() const { return m_images[0]; }
    const QString &previousYearImage() const { return m_images[1]; }
    const QString &nextMonthImage() const { return m_images[2]; }
    const QString &nextYearImage() const { return m_images[3]; }
    const QString &previousMonthImageClick() const { return m_images[4]; }
    const QString &previousYearImageClick() const { return m_images[5]; }
    const QString &nextMonthImageClick() const { return m_images[6]; }
    const QString &nextYearImageClick() const { return m_images[7]; }
    const QString &previousMonthImageDisable() const { return m_images[8]; }
    const QString &previousYearImageDisable() const { return m_images[9]; }
    const QString &nextMonthImageDisable() const { return m_images[10]; }
    const QString &nextYearImageDisable() const { return m_images[11]; }
    const QString &previousMonthImageDefault() const { return m_images[12]; }
    const QString &previousYearImageDefault() const { return m_images[13]; }
    const QString &nextMonthImageDefault() const { return m_images[14]; }
    const QString &nextYearImageDefault() const { return m_images[15]; }
    const QString &previousMonthImageClickDefault() const { return m_images[16]; }
    const QString &previousYearImageClickDefault() const { return m_images[17]; }
    const QString &nextMonthImageClickDefault() const { return m_images[18]; }
    const QString &nextYearImageClickDefault() const { return m_images[19]; }
    const QString &previousMonthImageDisableDefault() const { return m_images[20]; }
    const QString &previousYearImageDisableDefault() const { return m_images[21]; }
    const QString &nextMonthImageDisableDefault() const { return m_images[22]; }
    const QString &nextYearImageDisableDefault() const { return m_images[23]; }
    const QString &popImage() const { return m_images[24]; }
    const QString &popImageClick() const { return m_images[25]; }
    const QString &popImageDisable() const { return m_images[26]; }

private:
    OptionalColor m_dayBackgroundColor, m_dayForegroundColor, m_dayDisableBackgroundColor,
        m_dayDisableForegroundColor, m_emptyCellBackgroundColor, m_todayBackgroundColor, m_todayBorderColor,
        m_todayForegroundColor, m_hoverBackgroundColor, m_hoverBorderColor, m_hoverForegroundColor,
        m_clickedBackgroundColor, m_clickedBorderColor, m_clickedForegroundColor, m_yearHeaderBackgroundColor,
        m_weekHeaderBackgroundColor, m_headerForegroundColor, m_headerHightlightColor, m_sunHeaderColor,
        m_satHeaderColor, m_borderColor;
    QString m_images[27];
};
