#pragma once
// The dialog a chart pane runs when the user adds a line to a pair that has
// its 75 lines already: which of the pair's lines go, all of them, the
// first n, the n dated earliest (horizontal lines stay) or none. It only
// collects the choice; the pane deletes after the dialog has closed, and
// the line being added is not added whatever the choice.
//
// The results are read after the modal run: isOKPush (OK ended it; Cancel
// and the close box leave it false), selectedRow (0 all, 1 the first n, 2
// the earliest n, 3 none) and, for rows 1 and 2, clearNumber (1 to 75).
//
// Modal; GUI thread.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioMatrix;

class TrendlineLimitationDlg : public QDialog
{
    Q_OBJECT
public:
    // The most lines a pair holds, and so the most a count may ask for.
    static constexpr qint64 kLinesPerPair = 75;

    // currency: the pair's display text.
    explicit TrendlineLimitationDlg(const QString &currency, QWidget *parent = nullptr);

    // Sized to its contents, centred over the parent's window and run
    // modally above it; returns when it has closed.
    void showModalWindowWithParentWindow(QWidget *parent);

    bool isOKPush() const { return m_isOKPush; }
    qint64 selectedRow() const { return m_selectedRow; }
    qint64 clearNumber() const { return m_clearNumber; }

    // ---- Actions ----
    void pushRadioGroupClearType();
    void pushOKButton();
    void pushCancelButton();
    // An edit of a count field: an empty one disables OK; any other is
    // rewritten as its whole number, at most 75.
    void controlTextDidChange(QLineEdit *field);

    // ---- Controls (tests) ----
    QGroupBox *groupBox() const { return m_groupBox; }
    RadioMatrix *clearTypeRadioBtn() const { return m_clearTypeRadioBtn; }
    QLineEdit *numClearFirstTF() const { return m_numClearFirstTF; }
    QLineEdit *numClearLastTF() const { return m_numClearLastTF; }
    QPushButton *OKBtn() const { return m_OKBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QLabel *infoLbl() const { return m_infoLbl; }

private:
    void windowDidLoad();
    // The count field of an option (1 and 2), or null.
    QLineEdit *countFieldOf(int option) const;

    QString m_currencyStr;
    QGroupBox *m_groupBox = nullptr;
    RadioMatrix *m_clearTypeRadioBtn = nullptr;
    QLineEdit *m_numClearFirstTF = nullptr;
    QLineEdit *m_numClearLastTF = nullptr;
    QPushButton *m_OKBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QLabel *m_infoLbl = nullptr;
    qint64 m_selectedRow = 0;
    qint64 m_clearNumber = 0;
    bool m_isOKPush = false;
};
