#include "app/AppDelegate.h"

#include <QCoreApplication>

#include "app/CVNApplication.h"

void AppDelegate::setInitialToolTipDelay(int milliseconds)
{
    if (auto *app = qobject_cast<CVNApplication *>(QCoreApplication::instance()))
        app->setInitialToolTipDelay(milliseconds);
}
