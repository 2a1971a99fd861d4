/*
 * Keeps the shared working copy for an order settings page and gives the page its titled frame,
 * which the subclass fills.
 */
#include "settings/BaseOrderSettingViewCtrl.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"

BaseOrderSettingViewCtrl::BaseOrderSettingViewCtrl(const QString &nibName,
                                                   const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : ViewController(nibName, parent),
      m_orderSettings(orderSettings)
{
}

QGroupBox *BaseOrderSettingViewCtrl::makeGroupBox(const char *titleKey)
{
    // This becomes the page's own layout, and a widget takes only one, so call it once per page.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QGroupBox *box = settingskit::groupBox(titleKey, this, "groupBox");
    outer->addWidget(box);
    return box;
}
