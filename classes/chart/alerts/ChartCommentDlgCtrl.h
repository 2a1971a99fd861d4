#pragma once
// The chart comment editor: the text (at most kMaxCommentLength
// characters), shown as the text in a balloon or as one of five icons, its
// point size and colour. Done adds the comment to the shared list or puts
// the edited one back at its place, posts the list's notification, keeps
// the size for the next new comment, tells the delegate and, opened from a
// chart, switches that chart's comment display on. The pair and the bar of
// a comment are never changed here. Modal; GUI thread.
#include <QDialog>
#include <QString>
#include <memory>
#include "ui/widgets/CustomColorWell.h"

class ChartCommentData;
class ChartDataSender;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class ChartCommentDelegate
{
public:
    virtual ~ChartCommentDelegate() = default;
    virtual void actDoneCommentDlg(const std::shared_ptr<ChartCommentData> &comment) = 0;
};

class ChartCommentDlgCtrl : public QDialog, public CustomColorWellDelegate
{
    Q_OBJECT
public:
    // The point sizes offered ("%dpt").
    static const QList<int> &fontSizes();
    static QString getFontTextFromFontSize(int size);
    static int getFontSizeFromFontText(const QString &text);
    // The text without its trailing line feeds (a text of line feeds only
    // stays as it is).
    static QString strFixReturnChar(const QString &text);
    // The size the last Done chose (13 at start); kept for this process.
    static int lastFontSize();
    static void resetLastFontSizeForTesting();

    explicit ChartCommentDlgCtrl(ChartDataSender *sender = nullptr, QWidget *parent = nullptr);
    ~ChartCommentDlgCtrl() override;

    void showAsAddNew(const std::shared_ptr<ChartCommentData> &comment, QWidget *parent);
    void showEditAt(int index, const std::shared_ptr<ChartCommentData> &comment, QWidget *parent);
    // The same without the modal run: the window built for the record.
    void prepareAddNew(const std::shared_ptr<ChartCommentData> &comment);
    void prepareEditAt(int index, const std::shared_ptr<ChartCommentData> &comment);

    ChartCommentDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChartCommentDelegate *delegate) { m_delegate = delegate; }

    void windowDidLoad();

    void btnDone();
    void btnCancel();
    void actSelectFront();
    void colorChanged(CustomColorWell *well) override;
    // Cuts the text to its first kMaxCommentLength characters.
    void textDidChange();

    const std::shared_ptr<ChartCommentData> &comment() const { return m_comment; }
    bool isNew() const { return m_isNew; }
    QPlainTextEdit *txtComment() const { return m_txtComment; }
    QComboBox *displayMethod() const { return m_displayMethod; }
    QComboBox *popSelectFont() const { return m_popSelectFont; }
    CustomColorWell *colorOutlet() const { return m_colorOutlet; }
    QPushButton *btDone() const { return m_btDone; }
    QPushButton *btCancel() const { return m_btCancel; }

private:
    void selectFontSize(int size);
    void setTextColor(const QColor &color);

    std::shared_ptr<ChartCommentData> m_comment;
    int m_idxComment = -1;
    bool m_isNew = true;
    bool m_loaded = false;
    ChartDataSender *m_chartSender = nullptr;
    ChartCommentDelegate *m_delegate = nullptr;
    QPlainTextEdit *m_txtComment = nullptr;
    QComboBox *m_displayMethod = nullptr;
    QComboBox *m_popSelectFont = nullptr;
    CustomColorWell *m_colorOutlet = nullptr;
    QLabel *m_lbDisplayingMethod = nullptr;
    QLabel *m_lbText = nullptr;
    QLabel *m_lbCmdContent = nullptr;
    QPushButton *m_btDone = nullptr;
    QPushButton *m_btCancel = nullptr;
};
