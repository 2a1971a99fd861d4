/*
 * Builds one unchanging look object from the stream colour table, the application font and the
 * theme type, and hands it out through a shared pointer guarded by a mutex. The first request
 * makes the instance. A reset puts another in its place, while a caller still holding the old
 * pointer keeps the complete old look until it lets go.
 */
#include "ui/theme/RatePanelThemeManager.h"

#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include "appearance/ColorDataBases.h"
#include "appearance/UiSettingsHooks.h"

namespace {

struct Shared
{
    QMutex mutex;
    std::shared_ptr<const RatePanelThemeManager> instance;
};

Shared &shared()
{
    static Shared s;
    return s;
}

QString streamText(const QString &key)
{
    // Without a table the text is empty, which fontNamed takes as keeping the application font's
    // family.
    const auto section = ColorDataBases::getStreamColorDatabase();
    if (!section)
        return QString();
    return section->value(key).toString();
}

} // namespace

std::shared_ptr<const RatePanelThemeManager> RatePanelThemeManager::getThemeManager()
{
    Shared &s = shared();
    QMutexLocker locker(&s.mutex);
    if (!s.instance)
        s.instance = std::make_shared<const RatePanelThemeManager>();
    return s.instance;
}

void RatePanelThemeManager::resetThemeManager()
{
    // Built before the lock is taken, so other threads wait for the pointer exchange and not for
    // the table reads.
    auto fresh = std::make_shared<const RatePanelThemeManager>();
    Shared &s = shared();
    QMutexLocker locker(&s.mutex);
    s.instance = std::move(fresh);
}

QFont RatePanelThemeManager::fontNamed(const QString &name, double pointSize)
{
    QFont font = QApplication::font();
    const QString boldSuffix = QStringLiteral(" Bold");
    if (name.endsWith(boldSuffix)) {
        // "Arial Bold" has 10 characters and the suffix 5, so the family becomes "Arial".
        font.setFamily(name.left(name.size() - boldSuffix.size()));
        font.setBold(true);
    } else if (!name.isEmpty()) {
        font.setFamily(name);
    }
    font.setPointSizeF(pointSize);
    return font;
}

RatePanelThemeManager::RatePanelThemeManager()
    : m_bgAnimationFrame{1.0, 1.0, 1.0, 1.0, 0.7, 0.5, 0.3, 0.2, 0.15, 0.1, 0.05, 0.0},
      m_iconAnimationFrame{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0.0},
      m_rateFont(fontNamed(streamText(QStringLiteral("Font")), 10.0)),
      m_typeFont(fontNamed(streamText(QStringLiteral("Bold.Font")), 10.0))
{
    // Type 0 gives "blue-stepper-up"; other types give "gray-stepper-up", unlike the "white" names
    // of ThemeUtils.
    const QString family = UiSettings::themeType() == 0 ? QStringLiteral("blue") : QStringLiteral("gray");
    m_upStepper = family + QStringLiteral("-stepper-up");
    m_upStepperDisabled = family + QStringLiteral("-stepper-up_disable");
    m_upStepperClicked = family + QStringLiteral("-stepper-up_click");
    m_downStepper = family + QStringLiteral("-stepper-down");
    m_downStepperDisabled = family + QStringLiteral("-stepper-down_disable");
    m_downStepperClicked = family + QStringLiteral("-stepper-down_click");
}
