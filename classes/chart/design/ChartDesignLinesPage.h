#pragma once
// A page of the chart design window made of rows of lines and marks: each
// row a caption or check box, its line-style pop-up and its colour wells,
// bound to fields of the page's record (the indicator pages' controls, see
// ChartSettingPage), the table centred in the page's titled box. A page
// builds its rows in its constructor, then calls awakeFromNib.
//
// GUI thread.
#include "chart/design/ChartDesignPage.h"
#include "chart/settings/ChartSettingPage.h"

template <class Record>
class ChartDesignLinesPage : public ChartSettingPage<Record>, public ChartDesignPage
{
public:
    using Part = ChartDesignPart<Record>;

    ChartDesignLinesPage(std::shared_ptr<ChartSettings> chart, typename Part::Getter getter,
                         typename Part::Setter setter, const QString &objectName, const QString &titleKey,
                         QWidget *parent)
        : ChartSettingPage<Record>(Record::layout(), objectName, QStringLiteral("boxContainer"), titleKey, parent),
          m_part(std::move(chart), getter, setter)
    {
    }

    const std::shared_ptr<ChartSettings> &chartSettingData() const { return m_part.chartSettingData(); }
    const Record &workingCopy() const { return m_part.workingCopy(); }

    QWidget *view() override { return this; }
    void getData() override
    {
        m_part.write([this](Record &r) { this->readInto(r); });
    }
    void setDefaultSetting(const std::shared_ptr<ChartSettings> &templateSettings) override
    {
        m_part.takeFrom(templateSettings);
        initSetting();
    }
    void viewDidResize() override { this->update(); }
    // The controls from the working copy.
    void initSetting() { this->fillFrom(m_part.workingCopy()); }

protected:
    // Once the rows are built: the table centred, the tab order row by row,
    // the controls filled.
    void awakeFromNib()
    {
        this->centreTableInBox();
        this->arrangeTabOrder();
        initSetting();
    }

private:
    Part m_part;
};
