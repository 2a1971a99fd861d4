/*
 * Holds two separate program-wide settings: the installed WindowRequests object, with g_nothing as
 * its fallback, and one table of answer functions. The base methods here look up their function in
 * that table at call time and forward their arguments unchanged. An override in the installed
 * object therefore bypasses the table unless it calls the base method.
 */
#include "mainwindow/WindowRequests.h"
#include "platform/Installed.h"

namespace {
WindowRequests g_nothing;
platform::Installed<WindowRequests> g_requests(&g_nothing);
} // namespace

WindowRequests *windowRequests()
{
    return g_requests.get();
}

void setWindowRequests(WindowRequests *requests)
{
    g_requests.set(requests);
}

namespace {
WindowRequests::AreaAnswers &answers()
{
    // Built on the first call, so it is usable even during static initialisation. All
    // WindowRequests objects share this one table, g_nothing included.
    static WindowRequests::AreaAnswers a;
    return a;
}
} // namespace

void WindowRequests::setAreaAnswers(AreaAnswers areaAnswers)
{
    // Replaces the whole table rather than merging: a function left empty in the new one switches
    // off the earlier answer.
    answers() = std::move(areaAnswers);
}

const WindowRequests::AreaAnswers &WindowRequests::areaAnswers()
{
    // A reference to the live table, not a copy: a later setAreaAnswers changes what the holder
    // sees.
    return answers();
}

void WindowRequests::showOpenOrder(const OpenOrderParam &param, QWidget *target)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test here and in
    // each forwarder below.
    if (answers().showOpenOrder)
        answers().showOpenOrder(param, target);
}

void WindowRequests::oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                 const QString &orderQuantity, const OptionalText &rate,
                                                 QWidget *parentWindow, int method)
{
    if (answers().oneClickOrderWithSymbolCode)
        answers().oneClickOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow, method);
}

void WindowRequests::oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side,
                                                      const QString &orderQuantity, const OptionalText &rate,
                                                      QWidget *parentWindow, QObject *inViewCtrl, int method)
{
    // inViewCtrl is only handed on; with no answer set, no doAfterHaveResultOpen call results from
    // here.
    if (answers().oneClickDotenOrderWithSymbolCode)
        answers().oneClickDotenOrderWithSymbolCode(symbolCode, side, orderQuantity, rate, parentWindow, inViewCtrl,
                                                   method);
}

bool WindowRequests::isOneClickOrderInFlight()
{
    return answers().isOneClickOrderInFlight && answers().isOneClickOrderInFlight();
}

void WindowRequests::showQuickOrder(int layout, QWidget *caller, const QString &initialCurrencyPair,
                                    bool isInitialLot, int initialLot)
{
    if (answers().showQuickOrder)
        answers().showQuickOrder(layout, caller, initialCurrencyPair, isInitialLot, initialLot);
}

void WindowRequests::showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent)
{
    if (answers().showChartAlertAsAddNew)
        answers().showChartAlertAsAddNew(code, alertVal, bid, parent);
}

void WindowRequests::openOrderSettingScreenWithInitialViewCtrlIdx(int index)
{
    if (answers().openOrderSettingScreenWithInitialViewCtrlIdx)
        answers().openOrderSettingScreenWithInitialViewCtrlIdx(index);
}

void WindowRequests::openDesignSettingScreenWithInitialViewCtrlIdx(int index)
{
    if (answers().openDesignSettingScreenWithInitialViewCtrlIdx)
        answers().openDesignSettingScreenWithInitialViewCtrlIdx(index);
}

bool WindowRequests::dropCurrencyPair(QWidget *target, const QString &currencyPair)
{
    // False has two meanings: no answer is set, or the answer returned false for this target.
    return answers().dropCurrencyPair && answers().dropCurrencyPair(target, currencyPair);
}

QList<QWidget *> WindowRequests::pairDropWindows()
{
    return answers().pairDropWindows ? answers().pairDropWindows() : QList<QWidget *>();
}
