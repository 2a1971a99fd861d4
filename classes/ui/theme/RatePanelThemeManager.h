#pragma once
// The look of the rate panels shared by the process: the two fade sequences,
// the panel fonts of the theme table and the stepper image names of the theme.
// Everything is fixed when the instance is made; resetThemeManager makes a new
// one after the theme has been loaded.
#include <QFont>
#include <QList>
#include <QString>
#include <memory>

class RatePanelThemeManager
{
public:
    static std::shared_ptr<const RatePanelThemeManager> getThemeManager();
    static void resetThemeManager();

    RatePanelThemeManager();

    // 1.0 x 4, 0.7, 0.5, 0.3, 0.2, 0.15, 0.1, 0.05, 0.0: the background fade.
    const QList<double> &bgAnimationFrame() const { return m_bgAnimationFrame; }
    // 1.0 x 6, 0.5, 0.0: the icon fade.
    const QList<double> &iconAnimationFrame() const { return m_iconAnimationFrame; }
    const QFont &rateFont() const { return m_rateFont; }
    const QFont &typeFont() const { return m_typeFont; }
    const QString &upStepper() const { return m_upStepper; }
    const QString &upStepperDisabled() const { return m_upStepperDisabled; }
    const QString &upStepperClicked() const { return m_upStepperClicked; }
    const QString &downStepper() const { return m_downStepper; }
    const QString &downStepperDisabled() const { return m_downStepperDisabled; }
    const QString &downStepperClicked() const { return m_downStepperClicked; }

    // A font by name at a point size; a name ending in " Bold" is the bold
    // face of the family before it.
    static QFont fontNamed(const QString &name, double pointSize);

private:
    QList<double> m_bgAnimationFrame;
    QList<double> m_iconAnimationFrame;
    QFont m_rateFont;
    QFont m_typeFont;
    QString m_upStepper;
    QString m_upStepperDisabled;
    QString m_upStepperClicked;
    QString m_downStepper;
    QString m_downStepperDisabled;
    QString m_downStepperClicked;
};
