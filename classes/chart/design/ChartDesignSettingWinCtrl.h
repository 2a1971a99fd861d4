#pragma once
// The chart design window of one chart: how the chart looks, on four pages
// chosen from the list at the left: general (background and grid), general
// display (the price series), detail (the label texts and their sizes) and
// display (the position and order marks). Each page edits a working copy
// of its part of the chart's settings (see ChartDesignPage); Done and Apply
// write every page into the chart's settings object, the one the window was
// given, and hand it to the delegate (Done then closes); Cancel and every
// other way of closing write nothing, so the chart keeps what the last
// Apply gave it. The template button loads the chosen template's part into
// the page shown only.
//
// The chart screen centres it over its window and runs it modally on its
// own (not attached to the chart's window). GUI thread.
#include <QDialog>
#include <array>
#include <memory>

class ChartDesignPage;
class ChartSettingDelegate;
class ChartSettings;
class QPushButton;
class QTableWidget;
class QWidget;

class ChartDesignSettingWinCtrl : public QDialog
{
    Q_OBJECT
public:
    enum PageIndex { GeneralPage = 0, GeneralDisplayPage = 1, DetailPage = 2, DisplayPage = 3, kPageCount = 4 };
    static constexpr double kRowHeight = 22.0;

    // The chart's own settings object, edited in place (no copy).
    explicit ChartDesignSettingWinCtrl(std::shared_ptr<ChartSettings> settings, QWidget *parent = nullptr);
    ~ChartDesignSettingWinCtrl() override;

    const std::shared_ptr<ChartSettings> &chartSetting() const { return m_chartSetting; }
    // The chart screen (not owned).
    ChartSettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChartSettingDelegate *delegate) { m_delegate = delegate; }

    ChartDesignPage *page(int index) const;
    ChartDesignPage *genaralSettingView() const { return page(GeneralPage); }
    ChartDesignPage *displayGenaralSettingView() const { return page(GeneralDisplayPage); }
    ChartDesignPage *detailSettingView() const { return page(DetailPage); }
    ChartDesignPage *displaySettingView() const { return page(DisplayPage); }
    QTableWidget *leftMenuTable() const { return m_leftMenuTable; }
    QWidget *viewContainer() const { return m_viewContainer; }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnApply() const { return m_btnApply; }
    QPushButton *btnDefault() const { return m_btnDefault; }

    // The page list's selected row (-1 for none).
    int selectedRow() const;
    void selectRow(int row);
    // Shows the page of the index (0 to 3; another index shows none).
    void selectViewAt(int index);
    void removeAllSubsView();
    // Every page into the chart's settings, in page order.
    void getData();

    void actBtnDoneClicked();
    void actBtnApplyClicked();
    void actBtnCancelClicked();
    // The template chooser over this window.
    void actBtnDefaultClicked();
    // The chosen template's settings into the page of the selected row.
    void actApplyTemplate(const std::shared_ptr<ChartSettings> &settings);
    void changeToolTip();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void windowDidLoad();

    std::shared_ptr<ChartSettings> m_chartSetting;
    ChartSettingDelegate *m_delegate = nullptr;
    std::array<ChartDesignPage *, kPageCount> m_pages{};
    QTableWidget *m_leftMenuTable = nullptr;
    QWidget *m_viewContainer = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnApply = nullptr;
    QPushButton *m_btnDefault = nullptr;
};
