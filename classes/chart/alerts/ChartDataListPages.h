#pragma once
// The two pages of the alert and comment lists window on the shared lists
// (the records themselves): the alerts page (status, pair, side, rate;
// edit, delete, valid, invalid, display on chart), refreshed on the alert
// list's notifications, and the comments page (date, pair, text on one
// line, display; edit, delete, display on chart), refreshed after its own
// editor's Done. GUI thread.
#include <QPointer>
#include "chart/alerts/ChartAlertDlgCtrl.h"
#include "chart/alerts/ChartCommentDlgCtrl.h"
#include "chart/alerts/ChartDataListPage.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"

class AlertListView : public ChartDataListPage, public ChartAlertDelegate
{
    Q_OBJECT
public:
    // The row to preselect (-1 none) is armed.
    AlertListView(int selectedIndex, ChartDataSender *sender, QWidget *parent = nullptr);

    QPushButton *activeButton() const { return m_activeButton; }
    QPushButton *deactiveButton() const { return m_deactiveButton; }
    // The selected alerts armed (valid) or disarmed (invalid).
    void setSelectedArmed(bool armed);
    void actDoneAlertDlg(const std::shared_ptr<ChartAlertData> &alert) override;
    // The editor last opened from the page (while it is open).
    ChartAlertDlgCtrl *altDlg() const { return m_altDlg; }

protected:
    int recordCount() const override { return int(m_models.size()); }
    bool isChecked(int row) const override { return m_models[row]->check; }
    void setChecked(int row, bool on) override { m_models[row]->check = on; }
    const ColumnCatalogue &columns() const override;
    void fillRow(int row) override;
    void reloadModels() override { m_models = ChartAlertData::getDataAlert(); }
    void editRecord(int row) override;
    void removeRecords(const QList<int> &rows) override;
    void displayRecordOnChart(int row) override;
    QString deleteTooltipKey() const override { return QStringLiteral("OCDL_ALV_tt_deleteButton"); }
    void setExtraButtonsEnabled(bool enabled) override;

private:
    ChartAlertData::List m_models;
    QPushButton *m_activeButton = nullptr;
    QPushButton *m_deactiveButton = nullptr;
    QPointer<ChartAlertDlgCtrl> m_altDlg;
};

class CommentListView : public ChartDataListPage, public ChartCommentDelegate
{
    Q_OBJECT
public:
    CommentListView(int selectedIndex, ChartDataSender *sender, QWidget *parent = nullptr);

    void actDoneCommentDlg(const std::shared_ptr<ChartCommentData> &comment) override;

protected:
    int recordCount() const override { return int(m_models.size()); }
    bool isChecked(int row) const override { return m_models[row]->check; }
    void setChecked(int row, bool on) override { m_models[row]->check = on; }
    const ColumnCatalogue &columns() const override;
    void fillRow(int row) override;
    void reloadModels() override { m_models = ChartCommentData::getDataComments(); }
    void editRecord(int row) override;
    void removeRecords(const QList<int> &rows) override;
    void displayRecordOnChart(int row) override;
    QString deleteTooltipKey() const override { return QStringLiteral("OCDL_CLV_tt_deleteButton"); }

private:
    ChartCommentData::List m_models;
};
