#pragma once
// The chooser of the shown items of a list (its columns, in order): hidden
// items on the left, shown items on the right, Show and Hide between them, Up
// and Down for the shown ones, an optional check box whose meaning belongs to
// the caller, OK and Cancel. Items whose isEnabled is false must stay shown.
// OK hands both lists and the check box to the delegate; Cancel and closing
// send nothing. OK needs at least one shown item.
//
// The caller sets the lists (copies of its own), the check box flags and the
// delegate, then runs the dialog modally (centerWindowOnWindow, then
// showModalWindowAboveParent). The window is built when first shown (or by
// loadWindow). GUI thread only.
#include <QDialog>
#include <QList>
#include "core/settings/OrderListTableSettingModel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class DisplayCurrencyPairChangeDlgCtrDelegate3
{
public:
    virtual ~DisplayCurrencyPairChangeDlgCtrDelegate3() = default;
    virtual void finishSetVisibleCurrPairs(const ColumnSettingList & /*visible*/,
                                           const ColumnSettingList & /*invisible*/, bool /*checkBoxAll*/)
    {
    }
};

class DisplayCurrencyPairChangeDlgCtr : public QDialog
{
    Q_OBJECT
public:
    explicit DisplayCurrencyPairChangeDlgCtr(QWidget *parent = nullptr);
    ~DisplayCurrencyPairChangeDlgCtr() override;

    ColumnSettingList dataArrayInvisible;
    ColumnSettingList dataArrayVisible;
    bool checkbox_isEnable = false;
    bool isCheck = false;

    // Both lists at once, hidden first.
    void setArrayTable(const ColumnSettingList &invisible, const ColumnSettingList &visible);
    void setDelegate(DisplayCurrencyPairChangeDlgCtrDelegate3 *delegate) { m_delegate = delegate; }

    void loadWindow();

    QListWidget *tableA() const { return m_tableA; }
    QListWidget *tableB() const { return m_tableB; }
    QPushButton *btn_send() const { return m_btnSend; }
    QPushButton *btn_receive() const { return m_btnReceive; }
    QPushButton *btn_up() const { return m_btnUp; }
    QPushButton *btn_down() const { return m_btnDown; }
    QPushButton *btn_ok() const { return m_btnOk; }
    QPushButton *btn_cancel() const { return m_btnCancel; }
    QCheckBox *checkbox_all() const { return m_checkboxAll; }
    QLabel *lblCheckboxAll() const { return m_lblCheckboxAll; }

    // Selected rows of a table, ascending.
    static QList<int> selectedRows(const QListWidget *table);
    static void selectRows(QListWidget *table, const QList<int> &rows);
    void deselectAllRow(QListWidget *table, const ColumnSettingList &dataList);

public slots:
    void btn_send_action();
    void btn_received_action();
    void btn_up_action();
    void btn_down_action();
    void btn_ok_action();
    void btn_cancel_action();
    void tableA_click_action();
    void tableB_click_action();
    void changeToolTip();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int r) override;

private:
    void reloadTable(QListWidget *table, const ColumnSettingList &list, bool greyFixedItems);
    void tableViewSelectionDidChange();
    void updateOkButton();

    DisplayCurrencyPairChangeDlgCtrDelegate3 *m_delegate = nullptr;
    bool m_loaded = false;
    QListWidget *m_tableA = nullptr;
    QListWidget *m_tableB = nullptr;
    QPushButton *m_btnSend = nullptr;
    QPushButton *m_btnReceive = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QCheckBox *m_checkboxAll = nullptr;
    QLabel *m_lblCheckboxAll = nullptr;
    QLabel *m_lblTableA = nullptr;
    QLabel *m_lblTableB = nullptr;
    QGroupBox *m_box = nullptr;
};
