#pragma once
// The design settings window: the user's design colours of the current theme
// on four pages (rate panel, order-screen rate, streaming order, list screen)
// over one working copy. Apply and Done make the working copy the
// process-wide set, recolour the sell and buy badges and post
// NOTIFICATION_CHANGE_DESIGN_SETTING; Done then closes. Back to default
// resets the shown page in the working copy only; Cancel drops the working
// copy. The window itself stores nothing: the process-wide set reaches the
// settings file when the user settings are saved.
//
// Run modally (showModalWindowAboveParent, after centerWindowOnWindow).
// GUI thread only.
#include <QDialog>
#include <QList>
#include <memory>

class DesignSettingBase;
class DesignSettingData;
class QGroupBox;
class QTableWidget;
class QPushButton;

class DesignSettingWinCtrl : public QDialog
{
    Q_OBJECT
public:
    enum PageIndex { RatePanelPage = 0, OrderScreenRatePage = 1, StreammingOrderPage = 2, ListScreenPage = 3 };

    // The page selected at first (0 to 3; anything else shows the rate panel page).
    explicit DesignSettingWinCtrl(int initialDesignSettingViewCtrlIdx, QWidget *parent = nullptr);
    ~DesignSettingWinCtrl() override;

    int initialDesignSettingViewCtrlIdx() const { return m_initialIdx; }
    DesignSettingData *designData() const { return m_designData.get(); }

    DesignSettingBase *ratePanelView() const { return m_arrView.value(RatePanelPage); }
    DesignSettingBase *orderScreenRateView() const { return m_arrView.value(OrderScreenRatePage); }
    DesignSettingBase *streammingOrderView() const { return m_arrView.value(StreammingOrderPage); }
    DesignSettingBase *listScreenView() const { return m_arrView.value(ListScreenPage); }
    const QList<DesignSettingBase *> &arrView() const { return m_arrView; }
    // The page shown now.
    DesignSettingBase *currentView() const;
    int selectedRow() const;
    void selectRow(int row);

    QTableWidget *tableLeftPart() const { return m_tableLeftPart; }
    QGroupBox *box() const { return m_box; }
    QWidget *viewDisplay() const { return m_viewDisplay; }
    QPushButton *btnDefault() const { return m_btnDefault; }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnApply() const { return m_btnApply; }

    // Writes every page into the working copy and makes a copy of it the
    // process-wide set (badges recoloured, notification posted).
    void applyData();
    void sendNotification();
    void selectView();
    void removeAllSubsView();
    void changeToolTip();

public slots:
    void btnDefaultAction();
    void btnApplyAction();
    void btnDoneAction();
    void btnCancelAction();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void done(int r) override;

private:
    void windowDidLoad();

    int m_initialIdx = 0;
    std::unique_ptr<DesignSettingData> m_designData;
    QList<DesignSettingBase *> m_arrView;
    QTableWidget *m_tableLeftPart = nullptr;
    QGroupBox *m_box = nullptr;
    QWidget *m_viewDisplay = nullptr;
    QPushButton *m_btnDefault = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnApply = nullptr;
};
