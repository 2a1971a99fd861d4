#pragma once
// Page 12 of the order settings window: the margin status bar. Which account
// figures the bar shows and in which order (at most six; the working copy's
// marginStatusBarSetting lists), where the day of the day's figures begins
// (calendar day or trading day), and the bar's seven colours.
//
// The lists and the start of the day go through the working copy; the
// colours are written straight into the process-wide design colours by
// updateSettings, so they stay in effect when the window is cancelled (they
// are saved with the other design colours). The colour rows are made with
// the colours current when the page is made.
#include <QList>
#include <QStringList>
#include "settings/BaseOrderSettingViewCtrl.h"
#include "ui/theme/ColorCorvane.h"

class DesignSettingViewCustom;
class QListWidget;
class QPushButton;
class QTableWidget;
class RadioMatrix;

class MarginStatusBarSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    static constexpr int kColorRows = 7;

    explicit MarginStatusBarSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                            QWidget *parent = nullptr);

    const char *titleKey() const override { return "ORD_STG_margin_status_bar_menu_item"; }
    void updateSettings() override;

    void checkDisplayButton();
    void tableViewSelectionDidChange();
    void tableNonDisplayClick();
    void tableDisplayClick();
    // A double click on an item row of the shown (hidden) list.
    void doubleClickTableDisplay(int row);
    void doubleClickTableNonDisplay(int row);
    void btnMoveToShowClick();
    void btnMoveToHideClick();
    void btnMoveToHideAll();
    void btnUpClick();
    void btnDownClick();
    void btnTopClick();
    void btnBottomClick();
    void btnResetListToDefault();
    void btnResetColorToDefault();
    void actSelectStartTime();
    void actResetStartTime();
    void updateStartTime();

    const QStringList &dataDisplay() const { return m_dataDisplay; }
    const QStringList &dataNonDisplay() const { return m_dataNonDisplay; }
    bool isCalendarBase() const { return m_isCalendarBase; }
    const QList<DesignSettingViewCustom *> &arrColorData() const { return m_arrColorData; }
    QListWidget *tableDisplay() const { return m_tableDisplay; }
    QListWidget *tableNonDisplay() const { return m_tableNonDisplay; }
    QTableWidget *colorSettingTable() const { return m_colorSettingTable; }
    RadioMatrix *startTimeMatrix() const { return m_startTimeMatrix; }
    QPushButton *btnMoveToShow() const { return m_btnMoveToShow; }
    QPushButton *btnMoveToHide() const { return m_btnMoveToHide; }
    QPushButton *btnMoveToHideAllButton() const { return m_btnMoveToHideAll; }
    QPushButton *btnUp() const { return m_btnUp; }
    QPushButton *btnDown() const { return m_btnDown; }
    QPushButton *btnTop() const { return m_btnTop; }
    QPushButton *btnBottom() const { return m_btnBottom; }

    // The reset value of a colour row (0 to 6) for the build and theme in force.
    static OptionalColor resetColor(int row);

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    static QList<int> selectedRows(const QListWidget *list);
    void reloadLists();
    void selectRows(QListWidget *list, const QList<int> &rows, bool scrollToLast);
    void initColorSettingTable();

    QStringList m_dataDisplay;
    QStringList m_dataNonDisplay;
    bool m_isCalendarBase = true;
    bool m_displaySelected = false;
    bool m_nonDisplaySelected = false;
    QList<DesignSettingViewCustom *> m_arrColorData;
    QListWidget *m_tableNonDisplay = nullptr;
    QListWidget *m_tableDisplay = nullptr;
    QTableWidget *m_colorSettingTable = nullptr;
    RadioMatrix *m_startTimeMatrix = nullptr;
    QPushButton *m_btnMoveToShow = nullptr;
    QPushButton *m_btnMoveToHide = nullptr;
    QPushButton *m_btnMoveToHideAll = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QPushButton *m_btnTop = nullptr;
    QPushButton *m_btnBottom = nullptr;
    QPushButton *m_btnResetListToDefault = nullptr;
    QPushButton *m_btnResetColorToDefault = nullptr;
};
