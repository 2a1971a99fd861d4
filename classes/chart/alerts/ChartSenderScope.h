#pragma once
// The chart screen on whose behalf the alert and comment windows open: a
// chart screen names itself for the length of its request, so that the
// windows it opens (through the chart family, which names no sender) can
// switch its displays on and show a record on it. GUI thread.
class ChartDataSender;

class ChartSenderScope
{
public:
    explicit ChartSenderScope(ChartDataSender *sender);
    ~ChartSenderScope();
    ChartSenderScope(const ChartSenderScope &) = delete;
    ChartSenderScope &operator=(const ChartSenderScope &) = delete;

    // The innermost sender named now, or none.
    static ChartDataSender *current();

private:
    ChartDataSender *m_previous = nullptr;
};
