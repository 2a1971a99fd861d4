#pragma once
// The pair chooser: a modal dialog with two lists of currency pairs, the
// pairs not shown (left) and the pairs shown (right). The user moves pairs
// between them (Show, Show all, Hide, Hide all, a double click), orders the
// shown ones (Up, Down, Top, Bottom) and confirms; the dialog then hands both
// lists to whoever opened it. One window serves two purposes:
//
// - the user's pair list (this class, opened by the application menu with
//   isAffectMarketCondition): which pairs the whole program offers and in
//   which order; OK rewrites the user's stored pair list (the data cache's);
// - the pairs of one rate screen (SettingShowCurrPair, opened from the rate
//   list and the rate panel menus): which of the user's pairs the screen
//   shows and in which order; OK changes only that screen (its delegate).
//
// OK sorts the pairs not shown by their sequence, posts
// "NOTIFYCATION_CHANGE_CURRENCY_PAIR", hands both lists to the delegate and
// closes; Cancel and the close button close with nothing handed on. OK is
// enabled only while some pair is shown.
//
// The lists hold copies of the pair records, so nothing the opener holds
// changes before OK. The window is built when first shown (or by
// loadWindow). GUI thread only.
#include <QDialog>
#include <QList>
#include <memory>

class MarketCondition;
class QLabel;
class QListWidget;
class QPushButton;

using PairRecordPtr = std::shared_ptr<MarketCondition>;
using PairRecords = QList<PairRecordPtr>;

class MyCurrencyPairSettingDlgDelegate
{
public:
    virtual ~MyCurrencyPairSettingDlgDelegate() = default;
    // OK: the pairs shown, in their order, and the pairs not shown.
    virtual void finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &invisible) = 0;
};

class MyCurrencyPairSettingDlgCtr : public QDialog
{
    Q_OBJECT
public:
    explicit MyCurrencyPairSettingDlgCtr(const QString &windowNibName = QStringLiteral("MyCurrencyPairSettingDlgView"),
                                         QWidget *parent = nullptr);
    ~MyCurrencyPairSettingDlgCtr() override;

    // Centred over the parent's window and run modally above it (the
    // application menu's dialog with no parent: modal for the application);
    // returns when the dialog has closed.
    void showModalOver(QWidget *parent);

    PairRecords dataDisplay;
    PairRecords dataNonDisplay;
    bool isAffectMarketCondition = false;
    bool isNeedSort = true;
    bool displaySelected = false;
    bool nonDisplaySelected = false;

    MyCurrencyPairSettingDlgDelegate *delegate() const { return m_delegate; }
    void setDelegate(MyCurrencyPairSettingDlgDelegate *delegate) { m_delegate = delegate; }

    // Builds the window unless it is built: fills the lists (windowWillLoad),
    // then the controls (windowDidLoad).
    void loadWindow();

    QListWidget *tableDisplay() const { return m_tableDisplay; }
    QListWidget *tableNonDisplay() const { return m_tableNonDisplay; }
    QLabel *lbl_tableA() const { return m_lblTableA; }
    QLabel *lbl_tableB() const { return m_lblTableB; }
    QPushButton *btnMoveToShow() const { return m_btnMoveToShow; }
    QPushButton *btnMoveToShowAll() const { return m_btnMoveToShowAll; }
    QPushButton *btnMoveToHide() const { return m_btnMoveToHide; }
    QPushButton *btnMoveToHideAll() const { return m_btnMoveToHideAll; }
    QPushButton *btnUp() const { return m_btnUp; }
    QPushButton *btnDown() const { return m_btnDown; }
    QPushButton *btnTop() const { return m_btnTop; }
    QPushButton *btnBottom() const { return m_btnBottom; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnCancel() const { return m_btnCancel; }

    // The commands.
    void btnMoveToShowClick();
    void btnMoveToShowAllClick();
    void btnMoveToHideClick();
    void btnMoveToHideAllClick();
    void btnUpClick();
    void btnDownClick();
    void btnTopClick();
    void btnBottomClick();
    void btnOkClick();
    void btnCancelClick();
    void tableDisplayClick();
    void tableNonDisplayClick();
    void doubleClickTableDisplay();
    void doubleClickTableNonDisplay();
    // Enables the commands for the lists and selections now.
    void updateButtonStates();

    // The selected rows of a table, ascending.
    static QList<int> selectedRows(const QListWidget *table);

protected:
    // Fills both lists from the user's stored pair list: the enabled pairs
    // shown, the others not, each numbered in its list.
    virtual void windowWillLoad();
    void windowDidLoad();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tableViewSelectionDidChange();
    void reloadTable(QListWidget *table, const PairRecords &list);
    void selectRows(QListWidget *table, const QList<int> &rows, bool scrollToLast);
    // Moves the rows of `from` to the end of `to` (enable as given).
    static void moveRows(PairRecords &from, PairRecords &to, const QList<int> &rows, bool enable);
    // Every row index of the list.
    static QList<int> allRows(const PairRecords &records);
    void reloadBoth();
    void clearFocus();

    MyCurrencyPairSettingDlgDelegate *m_delegate = nullptr;
    bool m_loaded = false;
    QListWidget *m_tableDisplay = nullptr;
    QListWidget *m_tableNonDisplay = nullptr;
    QLabel *m_lblTableA = nullptr;
    QLabel *m_lblTableB = nullptr;
    QWidget *m_background = nullptr;
    QPushButton *m_btnMoveToShow = nullptr;
    QPushButton *m_btnMoveToShowAll = nullptr;
    QPushButton *m_btnMoveToHide = nullptr;
    QPushButton *m_btnMoveToHideAll = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QPushButton *m_btnTop = nullptr;
    QPushButton *m_btnBottom = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};

// The pairs of one rate screen: the screen's current list given before the
// window loads (setTempArry) shows which of the user's pairs it shows; the
// other pairs of the user's list (enabled or not) are offered as not shown,
// by sequence, or, when the login found new pairs, with the new ones last.
// Pairs of the screen's list that the user's list no longer holds are
// dropped.
class SettingShowCurrPair : public MyCurrencyPairSettingDlgCtr
{
    Q_OBJECT
public:
    explicit SettingShowCurrPair(const QString &windowNibName = QStringLiteral("MyCurrencyPairSettingDlgView"),
                                 QWidget *parent = nullptr);

    // The screen's list (copied); builds both lists.
    void setTempArry(const PairRecords &list);
    const PairRecords &tempArry() const { return m_tempArry; }

protected:
    // Nothing: the lists come from setTempArry.
    void windowWillLoad() override {}

private:
    PairRecords m_tempArry;
};
