#pragma once
// Page 9 of the order settings window: the values newly drawn chart objects
// take (the working copy's trendlineSetting) and what a chart does when a
// pair's drawn lines reach their limit (its DeleteSetting): extension lines
// and their style, the intervals each kind of object shows on, the label
// places of horizontal and vertical lines, and for the three Fibonacci tools
// the levels drawn (the default set locks them), whether the level values
// are written and on which side.
#include <QList>
#include "settings/BaseOrderSettingViewCtrl.h"

class QCheckBox;
class QComboBox;
class QLabel;
class RadioMatrix;

class DeleteMenuSettingTrendLineViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    enum Tool { Retracement = 0, Expansion = 1, Fan = 2 };

    explicit DeleteMenuSettingTrendLineViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                QWidget *parent = nullptr);

    const char *titleKey() const override { return "ORD_Delete_Setting_menu_Trendline_New"; }
    void updateSettings() override;

    void getDataFromSettings();
    // A tool's default check box was clicked: its levels show the default
    // set, locked while the box is on.
    void actCbFiboLevelDefaultChecked(QCheckBox *sender);
    void setFiboLevelCheckboxesEnabled(bool enabled, QCheckBox *sender);
    // A level-value group (retracement or expansion) was chosen.
    void doSelectionFiboLevelDisplay(RadioMatrix *sender);
    void pushRadioGroupOrderMethod();

    QCheckBox *cbStraightStartExtendLine() const { return m_cbStartExtend; }
    QCheckBox *cbStraightEndExtendLine() const { return m_cbEndExtend; }
    QComboBox *cbStraightStartExtendLineType() const { return m_startStyle; }
    QComboBox *cbStraightEndExtendLineType() const { return m_endStyle; }
    RadioMatrix *cbStraightDisplay() const { return m_straightDisplay; }
    RadioMatrix *cbHorDisplay() const { return m_horDisplay; }
    RadioMatrix *cbVerDisplay() const { return m_verDisplay; }
    RadioMatrix *radioHorPriceAxis() const { return m_horPriceAxis; }
    RadioMatrix *radioVerTimeAxis() const { return m_verTimeAxis; }
    RadioMatrix *radioOrder() const { return m_radioOrder; }
    QCheckBox *defaultBox(Tool tool) const { return m_tools[tool].defaultBox; }
    const QList<QCheckBox *> &levelBoxes(Tool tool) const { return m_tools[tool].levels; }
    RadioMatrix *levelDisplay(Tool tool) const { return m_tools[tool].levelDisplay; }
    // Null for the fan.
    RadioMatrix *levelDisplayPosition(Tool tool) const { return m_tools[tool].position; }
    const QList<QLabel *> &positionLabels(Tool tool) const { return m_tools[tool].positionLabels; }
    RadioMatrix *intervalGroup(Tool tool) const { return m_tools[tool].interval; }

    // The default level sets, in level order.
    static QList<bool> defaultLevels(Tool tool);

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    struct ToolControls
    {
        QCheckBox *defaultBox = nullptr;
        QList<QCheckBox *> levels;
        QList<QLabel *> levelLabels;
        RadioMatrix *levelDisplay = nullptr;
        RadioMatrix *position = nullptr;
        QList<QLabel *> positionLabels;
        RadioMatrix *interval = nullptr;
    };
    int toolOf(const QCheckBox *defaultBox) const;
    QList<bool *> levelFields(Tool tool) const;
    void showLevels(Tool tool, bool useDefault);
    void setPositionEnabled(Tool tool, bool enabled);

    QCheckBox *m_cbStartExtend = nullptr;
    QCheckBox *m_cbEndExtend = nullptr;
    QComboBox *m_startStyle = nullptr;
    QComboBox *m_endStyle = nullptr;
    RadioMatrix *m_straightDisplay = nullptr;
    RadioMatrix *m_horDisplay = nullptr;
    RadioMatrix *m_verDisplay = nullptr;
    RadioMatrix *m_horPriceAxis = nullptr;
    RadioMatrix *m_verTimeAxis = nullptr;
    RadioMatrix *m_radioOrder = nullptr;
    ToolControls m_tools[3];
};
