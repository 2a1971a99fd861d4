#pragma once
// One colour row of a settings table: a colour well bordered in the theme's
// well-border colour of the detail settings.
#include <QWidget>
#include "appearance/ColorCorvane.h"

class CustomColorWell;

class DesignSettingViewCustom : public QWidget
{
    Q_OBJECT
public:
    explicit DesignSettingViewCustom(QWidget *parent = nullptr);

    CustomColorWell *colorWell() const { return m_colorWell; }
    QColor getColor() const;
    void setColor(const OptionalColor &color);
    void setShowAlpha(bool showAlpha);
    // The background behind the well (the row colour).
    void setBackgroundColor(const QColor &color);

private:
    CustomColorWell *m_colorWell = nullptr;
};
