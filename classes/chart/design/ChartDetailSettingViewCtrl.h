#pragma once
// The detail page of the chart design window: the chart's label texts in a
// table of 18 rows, one colour each (the price and time axes and their
// background, the border, background and text of the price and of the time
// at the cross line, of the current-rate label, the technical detail area
// and the four-value boxes at the top left and bottom left), seven of them
// with a text size as well. Three backgrounds (the two cross-line boxes and
// the current-rate box) offer an opacity in the colour picker. It edits the
// chart's detailSettings. GUI thread.
#include <QList>
#include <QWidget>
#include "chart/design/ChartDesignPage.h"

class CustomComboBoxCellViewCtrl;
class DesignSettingViewCustom;
class QGroupBox;
class QTableWidget;

class ChartDetailSettingViewCtrl : public QWidget, public ChartDesignPage
{
    Q_OBJECT
public:
    static constexpr int kRowCount = 18;
    static constexpr double kRowHeight = 25.0;

    ChartDetailSettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent = nullptr);

    // Whether a row has a text size, and whether its colour offers an opacity.
    static bool isSizeRow(int row);
    static bool isAlphaRow(int row);

    const std::shared_ptr<ChartSettings> &chartSettingData() const { return m_part.chartSettingData(); }
    const ChartSettingsDetail &workingCopy() const { return m_part.workingCopy(); }
    QTableWidget *tableView() const { return m_tableView; }
    QGroupBox *boxContainer() const { return m_boxContainer; }
    // The colour cell and the size cell of each row.
    const QList<DesignSettingViewCustom *> &arrColorCells() const { return m_arrColorCells; }
    const QList<CustomComboBoxCellViewCtrl *> &arrFontCells() const { return m_arrFontCells; }

    QWidget *view() override { return this; }
    void getData() override;
    void setDefaultSetting(const std::shared_ptr<ChartSettings> &templateSettings) override;
    void viewDidResize() override;
    // The cells from the working copy.
    void initSetting();

private:
    void applyTheme();
    void readInto(ChartSettingsDetail &detail) const;

    ChartDesignPart<ChartSettingsDetail> m_part;
    QGroupBox *m_boxContainer = nullptr;
    QTableWidget *m_tableView = nullptr;
    QList<DesignSettingViewCustom *> m_arrColorCells;
    QList<CustomComboBoxCellViewCtrl *> m_arrFontCells;
};
