#pragma once
// Which figures the main window's margin status bar shows, in which order,
// and whether its profit and loss period is the calendar day.
#include <QStringList>
#include "platform/KeyedArchive.h"

class MarginStatusBarSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(MarginStatusBarSetting)
public:
    static constexpr int kMaxShown = 6;

    static std::shared_ptr<MarginStatusBarSetting> initWithDefault();

    // Archives written before some figures existed get them appended to the
    // hidden list, so every figure is in one of the two lists.
    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    bool isCalendarBase = false;   // true: calendar day from 00:00; false: trading day
    QStringList dataNonDisplay;    // label keys the user can add
    QStringList dataDisplay;       // label keys shown, in display order
};
CVN_REGISTER_ARCHIVED(MarginStatusBarSetting)
