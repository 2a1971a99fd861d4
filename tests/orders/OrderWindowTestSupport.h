#pragma once
// Helpers for the order window tests: opening parameters, answering the
// confirmation dialog from within its modal loop, closing the open windows, and the
// theme the window is drawn in.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "OrderSimSession.h"
#include "core/OpenOrderParam.h"
#include "orders/window/OrderWinCtrl.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/UiSettingsHooks.h"
#include "support/Wait.h"

namespace ordertest {

inline std::shared_ptr<OpenOrderParam> marketParam(const QString &pair, int side, const QString &lot)
{
    auto p = std::make_shared<OpenOrderParam>();
    p->orderType = 0;
    p->orderCondition = 1;
    p->orderBuySell = side;
    p->orderLotNumber = lot;
    p->currencyPair = pair;
    return p;
}

// The order windows open now.
inline QList<OrderWinCtrl *> openOrderWindows()
{
    QList<OrderWinCtrl *> out;
    for (const auto &w : OrderWinCtrl::getListOfOrderListWindowController())
        if (w)
            out.append(w.data());
    return out;
}

inline void closeAllOrderWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *o = qobject_cast<OrderWinCtrl *>(w)) {
            o->setIsBusyToOrder(false);
            o->close();
        }
    EXPECT_TRUE(testsupport::waitFor([] { return OrderWinCtrl::getNumberOfOpenWindows() == 0; }));
    processMainEvents(20);
}

// Answers each confirmation dialog that comes up while it lives. The
// dialog is looked for from a timer, so that the answer (and the callback
// given, which is run on the dialog first, to draw or read it) comes from
// within the dialog's own modal loop: a step a test takes outside that loop
// may run in another nested loop (a request to the local service) before
// the dialog is up, and then nothing would be left to answer it.
class ConfirmAnswer
{
public:
    enum Answer { Order, Back, CloseWindow };
    using OnShown = std::function<void(DynamicWindow *dialog)>;
    explicit ConfirmAnswer(Answer answer, OnShown onShown = {})
        : m_answer(answer),
          m_onShown(std::move(onShown))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    int seen() const { return m_seen; }

private:
    static DynamicWindow *visibleDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == u"OrderConfirmDlg")
                return qobject_cast<DynamicWindow *>(w);
        return nullptr;
    }
    void poll()
    {
        DynamicWindow *dialog = visibleDialog();
        if (!dialog || dialog == m_last)
            return;
        m_last = dialog;
        ++m_seen;
        if (m_onShown)
            m_onShown(dialog);
        switch (m_answer) {
        case Order: dialog->findChild<QPushButton *>(QStringLiteral("btnOrder"))->click(); break;
        case Back: dialog->findChild<QPushButton *>(QStringLiteral("btnBack"))->click(); break;
        case CloseWindow:
            dialog->close();
            break;
        }
    }

    Answer m_answer;
    OnShown m_onShown;
    QTimer m_timer;
    QPointer<DynamicWindow> m_last;
    int m_seen = 0;
};

// Draws in the theme (0 blue, 1 white) until it goes.
class ThemeScope
{
public:
    explicit ThemeScope(int themeType)
    {
        UiSettingsHooks hooks;
        hooks.themeType = [themeType] { return themeType; };
        setUiSettingsHooks(hooks);
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
        DesignSettingData::reset();
        CalendarThemeManager::reset();
    }
    ~ThemeScope()
    {
        setUiSettingsHooks(UiSettingsHooks());
        ColorDataBases::reset();
        DesignSettingData::reset();
        CalendarThemeManager::reset();
    }
};

} // namespace ordertest
