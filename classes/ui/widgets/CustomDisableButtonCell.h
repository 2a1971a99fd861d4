#pragma once
// A push button whose title is black while enabled and, while disabled, in
// the theme's disabled-button text colour (the login screen's disabled-text
// colour when the theme has none).
#include <QColor>
#include <QPushButton>

class CustomDisableButtonCell : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomDisableButtonCell(const QString &text = QString(), QWidget *parent = nullptr);

    // The title colour for the state.
    static QColor titleColor(bool enabled);
    // The login screen's disabled-text colour ("LoginScreen"/"DisableTextColor"
    // of the configuration); invalid when the configuration has none.
    static QColor loginDisableTextColor();

protected:
    void paintEvent(QPaintEvent *e) override;
};
