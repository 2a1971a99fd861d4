/*
 * Keeps the current sender in one global; each scope saves the previous value and restores it when
 * destroyed.
 */
#include "chart/alerts/ChartSenderScope.h"

namespace {
ChartDataSender *g_sender = nullptr;
} // namespace

ChartSenderScope::ChartSenderScope(ChartDataSender *sender)
    : m_previous(g_sender)
{
    g_sender = sender;
}

ChartSenderScope::~ChartSenderScope()
{
    g_sender = m_previous;
}

ChartDataSender *ChartSenderScope::current()
{
    return g_sender;
}
