#pragma once
// A page of the chart design window and the working copy it edits.
//
// Each page edits one part of the chart's settings (a record of
// ChartSettings: the grid, the price series, the label texts, the position
// and order marks). It takes a copy of the chart's part when the window
// opens and fills its controls from it; a template replaces the copy and
// refills the controls; getData writes the controls into a new record and
// makes it the chart's part. The chart's part is never written in place, so
// a drawing that reads it elsewhere sees the old record or the new one,
// never one half written.
//
//   ChartDesignPart<ChartSettingsGeneral> part(chart, &ChartSettings::generalSettings,
//                                              &ChartSettings::setGeneralSettings);
//   fillFrom(part.workingCopy());                               // at load
//   part.write([this](ChartSettingsGeneral &r) { readInto(r); }); // Done, Apply
//
// GUI thread.
#include <functional>
#include <memory>
#include "chartmodel/settings/ChartSettings.h"

class QWidget;

class ChartDesignPage
{
public:
    virtual ~ChartDesignPage() = default;
    // The page's root view.
    virtual QWidget *view() = 0;
    // Its controls into its part of the chart's settings.
    virtual void getData() = 0;
    // The template's part into the working copy, and the controls refilled;
    // the chart's settings are not touched.
    virtual void setDefaultSetting(const std::shared_ptr<ChartSettings> &templateSettings) = 0;
    // Lays the page out again after the window changed size.
    virtual void viewDidResize() = 0;
};

template <class Record>
class ChartDesignPart
{
public:
    using Getter = std::shared_ptr<Record> (ChartSettings::*)() const;
    using Setter = void (ChartSettings::*)(const std::shared_ptr<Record> &);

    ChartDesignPart(std::shared_ptr<ChartSettings> chart, Getter getter, Setter setter)
        : m_chart(std::move(chart)),
          m_getter(getter),
          m_setter(setter)
    {
        takeFrom(m_chart);
    }

    const std::shared_ptr<ChartSettings> &chartSettingData() const { return m_chart; }
    const Record &workingCopy() const { return *m_tmp; }

    // A copy of the settings' part (an empty record when they hold none)
    // becomes the working copy.
    void takeFrom(const std::shared_ptr<ChartSettings> &settings)
    {
        const std::shared_ptr<Record> part = settings ? (settings.get()->*m_getter)() : nullptr;
        m_tmp = part ? std::make_shared<Record>(*part) : std::make_shared<Record>();
    }

    // A new record, the working copy with what `read` writes into it,
    // becomes the chart's part.
    void write(const std::function<void(Record &)> &read) const
    {
        auto written = std::make_shared<Record>(*m_tmp);
        read(*written);
        if (m_chart)
            (m_chart.get()->*m_setter)(written);
    }

private:
    std::shared_ptr<ChartSettings> m_chart;
    Getter m_getter;
    Setter m_setter;
    std::shared_ptr<Record> m_tmp;
};
