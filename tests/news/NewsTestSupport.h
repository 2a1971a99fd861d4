#pragma once
// What the news tests share: demo01 signed in at the local trading service
// (its client, its pairs in a data cache of its own, the session services
// the windows use), a watcher that answers the boxes that come up and
// writes them down, a recording browser, the requests the service recorded
// and the faults it can be told to make, and the two themes.
#include <QApplication>
#include <QJsonArray>
#include <QMutex>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Bundle.h"
#include "push/cache/DataProvider.h"
#include "support/RecordingBrowser.h"
#include "support/SimProcess.h"
#include "support/TradingSimSession.h"
#include "support/BoxWatcher.h"
#include "support/Wait.h"
#include "support/WindowAreaServices.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace newstest {

using testsupport::BoxWatcher;
using testsupport::SeenBox;
using testsupport::RecordingBrowser;

using testsupport::TestServices;

inline void loadTheme(int themeType)
{
    testsupport::loadTheme(themeType);
}

// demo01 signed in, the pairs in the data cache.
class NewsSession : public testsupport::AreaSimSession<TestServices>
{
public:
    bool start(SimProcess &sim, QString *why) { return TradingSimSession::start(sim, why, Feed::None); }

    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    // A fault for the next `count` requests of the path (see sim/README.md).
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               int delayMs = 0, const QString &message = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, message, count, delayMs}));
    }
};

} // namespace newstest
