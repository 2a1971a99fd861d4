#pragma once
// The swap-point list (screen type 11): for one trading day the user picks,
// per pair the days granted, the swap of a sell and of a buy position and
// the settlement price, as the trading service reports them (one request
// per search, on the screen's own serial queue). The day is limited to
// 1998/01/01 .. the server's date of the login. Rows keep the reply's
// order; printing from the gear menu. GUI thread, except the request.
#include <QDate>
#include <QList>
#include <memory>
#include <optional>
#include "WebService/dto/HeadLineDtos.h"
#include "mainwindow/api/NSBaseViewController.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
namespace platform {
class SerialQueue;
}

class OperationCalendarViewCtrl : public NSBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::SwapPointList);
    explicit OperationCalendarViewCtrl(QWidget *parent = nullptr);
    ~OperationCalendarViewCtrl() override;

    bool isSavedAfterClose() const override { return true; }
    void viewWillClose() override;

    // The Search button: the picker's day, remembered as the last search.
    void btnSearch();
    void clickGearMenuItem1();
    QStringList printCaptionLines() const;
    // "yyyy.MM.dd".
    static QString dateToString(const QDate &date);

    QTableWidget *tblData() const { return m_tblData; }
    QDateEdit *datePicker() const { return m_datePicker; }
    QPushButton *searchButton() const { return m_btnSearch; }
    bool isSearching() const { return m_searching; }
    const QList<SecurListSearchResultDtos> &dataList() const { return m_dataList; }

protected:
    void awakeFromNib() override;
    void writeSetting() override;

private:
    void threadStartWebService(const QString &dateText);
    void updateGUI(const OptionalText &result, const OptionalText &message,
                   const QList<SecurListSearchResultDtos> &rows);
    void showRows();
    void changeTooltip();

    QTableWidget *m_tblData = nullptr;
    QDateEdit *m_datePicker = nullptr;
    QPushButton *m_btnSearch = nullptr;
    QLabel *m_lblDate = nullptr;
    QList<SecurListSearchResultDtos> m_dataList;
    std::optional<QDate> m_lastDateSearch;
    bool m_searching = false;
    std::unique_ptr<platform::SerialQueue> m_queue;
};
