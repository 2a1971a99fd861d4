/*
 * Edits one chart comment, its text, font size, colour and display method, in a modal window. The
 * prepare methods store the record and the mode, and windowDidLoad builds the controls and fills
 * them from the record or from defaults. Changes of size and colour are previewed on the text box
 * at once, but the record is untouched until the user confirms. Confirming copies the controls
 * into the record, stores the shared list, remembers the font size for the next new comment, and
 * then informs the delegate and the chart.
 */
#include "chart/alerts/ChartCommentDlgCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include "appearance/UiSettingsHooks.h"
#include "chart/alerts/ChartDataSender.h"
#include "chart/alerts/ChartDataWindows.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ChartImages.h"
#include "chartmodel/drawn/CommentShapeObject.h"
#include "core/LocalizedText.h"

namespace {
constexpr int kFirstFontSize = 13;
// Shared by all editors and kept while the program runs; a confirmed edit of an old comment
// changes it as well as a new one.
int g_lastFontSize = kFirstFontSize;
} // namespace

const QList<int> &ChartCommentDlgCtrl::fontSizes()
{
    // The list must contain kFirstFontSize, since selectFontSize falls back to the row with that
    // size.
    static const QList<int> sizes{8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 24, 28, 32, 36};
    return sizes;
}

QString ChartCommentDlgCtrl::getFontTextFromFontSize(int size)
{
    // The "pt" ending is two characters long, and getFontSizeFromFontText relies on that when it
    // turns the row text back into a number.
    return QStringLiteral("%1pt").arg(size);
}

int ChartCommentDlgCtrl::getFontSizeFromFontText(const QString &text)
{
    // Cuts the two-character unit and reads the rest, so "13pt" gives 13. Text that leaves no
    // number gives 0.
    return text.left(text.size() - 2).toInt();
}

QString ChartCommentDlgCtrl::strFixReturnChar(const QString &text)
{
    // Only line feeds at the end are dropped: "a\nb\n\n" becomes "a\nb". A text made up of nothing
    // but line feeds is returned unchanged.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    return end == 0 ? text : text.left(end);
}

int ChartCommentDlgCtrl::lastFontSize()
{
    return g_lastFontSize;
}

void ChartCommentDlgCtrl::resetLastFontSizeForTesting()
{
    g_lastFontSize = kFirstFontSize;
}

ChartCommentDlgCtrl::ChartCommentDlgCtrl(ChartDataSender *sender, QWidget *parent)
    : QDialog(parent),
      m_chartSender(sender)
{
    setObjectName(QStringLiteral("ChartCommentDlg"));
}

ChartCommentDlgCtrl::~ChartCommentDlgCtrl() = default;

void ChartCommentDlgCtrl::prepareAddNew(const std::shared_ptr<ChartCommentData> &comment)
{
    m_comment = comment;
    m_isNew = true;
    windowDidLoad();
}

void ChartCommentDlgCtrl::prepareEditAt(int index, const std::shared_ptr<ChartCommentData> &comment)
{
    m_comment = comment;
    m_idxComment = index;
    m_isNew = false;
    windowDidLoad();
}

void ChartCommentDlgCtrl::showAsAddNew(const std::shared_ptr<ChartCommentData> &comment, QWidget *parent)
{
    prepareAddNew(comment);
    ChartDataWindows::runModal(this, parent);
}

void ChartCommentDlgCtrl::showEditAt(int index, const std::shared_ptr<ChartCommentData> &comment, QWidget *parent)
{
    prepareEditAt(index, comment);
    ChartDataWindows::runModal(this, parent);
}

void ChartCommentDlgCtrl::windowDidLoad()
{
    // Builds the window once, and only when there is a record to show.
    if (m_loaded || !m_comment)
        return;
    m_loaded = true;

    m_txtComment = new QPlainTextEdit(this);
    m_txtComment->setObjectName(QStringLiteral("txtComment"));
    m_displayMethod = new QComboBox(this);
    m_displayMethod->setObjectName(QStringLiteral("displayMethod"));
    m_popSelectFont = new QComboBox(this);
    m_popSelectFont->setObjectName(QStringLiteral("popSelectFont"));
    m_colorOutlet = new CustomColorWell(this);
    m_colorOutlet->setObjectName(QStringLiteral("colorOutlet"));
    m_lbDisplayingMethod = new QLabel(this);
    m_lbText = new QLabel(this);
    m_lbCmdContent = new QLabel(this);
    m_btDone = new QPushButton(this);
    m_btDone->setObjectName(QStringLiteral("btDone"));
    m_btCancel = new QPushButton(this);
    m_btCancel->setObjectName(QStringLiteral("btCancel"));

    auto *text = new QHBoxLayout;
    text->addWidget(m_popSelectFont);
    text->addWidget(m_colorOutlet);
    text->addStretch(1);
    auto *grid = new QGridLayout;
    grid->addWidget(m_lbDisplayingMethod, 0, 0);
    grid->addWidget(m_displayMethod, 0, 1);
    grid->addWidget(m_lbText, 1, 0);
    grid->addLayout(text, 1, 1);
    grid->addWidget(m_lbCmdContent, 2, 0, Qt::AlignTop);
    grid->addWidget(m_txtComment, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btCancel);
    buttons->addWidget(m_btDone);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    m_txtComment->setMinimumSize(260, 90);

    if (const OptionalColor border = CustomColorWell::detailSettingBorderColor())
        m_colorOutlet->setBorderColor(*border);
    m_colorOutlet->setDelegate(this);
    // The row number is the display method that gets saved: row 0 is the text itself, and rows 1
    // to kLastDisplayMethod are icons in method order. Inserting or sorting rows would change what
    // stored comments mean.
    m_displayMethod->addItem(localizedString(QStringLiteral("REC_displayText")));
    m_displayMethod->setItemData(0, UiSettings::appFontWithSize(12), Qt::FontRole);
    for (int method = 1; method <= kLastDisplayMethod; ++method)
        m_displayMethod->addItem(
            QIcon(QPixmap::fromImage(ChartImages::imageNamed(CommentShapeObject::iconName(method)))), QString());
    for (int size : fontSizes())
        m_popSelectFont->addItem(getFontTextFromFontSize(size));

    setWindowTitle(localizedString(m_isNew ? QStringLiteral("REC_title") : QStringLiteral("REC_title_edit")));
    m_lbDisplayingMethod->setText(localizedString(QStringLiteral("REC_displayMethod")));
    m_lbText->setText(localizedString(QStringLiteral("REC_text")));
    m_lbCmdContent->setText(localizedString(QStringLiteral("REC_cmdContent")));
    m_btDone->setText(localizedString(QStringLiteral("REC_done")));
    m_btCancel->setText(localizedString(QStringLiteral("REC_cancel")));
    ChartDataWindows::applyTheme(this, {m_lbDisplayingMethod, m_lbText, m_lbCmdContent});

    if (m_isNew) {
        m_txtComment->setFont(UiSettings::appFontWithSize(kFirstFontSize));
        selectFontSize(g_lastFontSize);
        m_colorOutlet->setColor(QColor(Qt::black));
        m_displayMethod->setCurrentIndex(0);
    } else {
        m_txtComment->setPlainText(m_comment->strComment.value_or(QString()));
        m_txtComment->setFont(UiSettings::appFontWithSize(m_comment->fontSize));
        selectFontSize(m_comment->fontSize);
        m_colorOutlet->setColor(m_comment->color.value_or(QColor(Qt::black)));
        // A stored method outside the known rows is pulled to the nearest one, so -1 selects row
        // 0.
        m_displayMethod->setCurrentIndex(qBound(0, int(m_comment->displayMethod), kLastDisplayMethod));
    }
    // Both branches have set the colour well by now, so the text box takes its first colour from
    // there.
    setTextColor(m_colorOutlet->color());

    m_btDone->setDefault(true);
    connect(m_btDone, &QPushButton::clicked, this, &ChartCommentDlgCtrl::btnDone);
    connect(m_btCancel, &QPushButton::clicked, this, &ChartCommentDlgCtrl::btnCancel);
    connect(m_popSelectFont, &QComboBox::activated, this, &ChartCommentDlgCtrl::actSelectFront);
    connect(m_displayMethod, &QComboBox::activated, this, [this] { m_displayMethod->setFocus(); });
    // Connected after the text has been filled in, so loading a stored comment does not run it
    // through the length limit; the limit applies from the first change on.
    connect(m_txtComment, &QPlainTextEdit::textChanged, this, &ChartCommentDlgCtrl::textDidChange);
}

void ChartCommentDlgCtrl::selectFontSize(int size)
{
    // findText gives -1 for a size that is not offered, such as 15, and the 13pt row is taken
    // instead. Some row is therefore selected, and the current text can be read back as a size.
    const int row = m_popSelectFont->findText(getFontTextFromFontSize(size));
    m_popSelectFont->setCurrentIndex(row >= 0 ? row
                                              : m_popSelectFont->findText(getFontTextFromFontSize(kFirstFontSize)));
}

void ChartCommentDlgCtrl::setTextColor(const QColor &color)
{
    // The palette colours the whole text for display only; the colour to be saved is read from the
    // well.
    QPalette pal = m_txtComment->palette();
    pal.setColor(QPalette::Text, color);
    m_txtComment->setPalette(pal);
}

void ChartCommentDlgCtrl::actSelectFront()
{
    m_popSelectFont->setFocus();
    m_txtComment->setFont(UiSettings::appFontWithSize(getFontSizeFromFontText(m_popSelectFont->currentText())));
}

void ChartCommentDlgCtrl::colorChanged(CustomColorWell *well)
{
    // The well gets this dialog as its delegate while the window is still being built, so the text
    // box is checked before use.
    if (m_txtComment && well)
        setTextColor(well->color());
}

void ChartCommentDlgCtrl::textDidChange()
{
    const QString text = m_txtComment->toPlainText();
    // The length counts UTF-16 units, so a character outside the basic plane takes two.
    if (text.size() <= kMaxCommentLength)
        return;
    // Replacing the text emits textChanged again; that nested call finds the length within the
    // limit and returns, which ends the recursion. It also puts the cursor at the start, hence the
    // move to the end, where typing can go on.
    m_txtComment->setPlainText(text.left(kMaxCommentLength));
    m_txtComment->moveCursor(QTextCursor::End);
}

void ChartCommentDlgCtrl::btnDone()
{
    const QString text = strFixReturnChar(m_txtComment->toPlainText());
    ChartCommentData::List list = ChartCommentData::getDataComments();
    const int size = getFontSizeFromFontText(m_popSelectFont->currentText());
    m_comment->displayMethod = qint32(m_displayMethod->currentIndex());
    m_comment->fontSize = qint32(size);
    m_comment->strComment = text;
    m_comment->color = m_colorOutlet->color();
    if (m_isNew) {
        // The size before appending is the comment's future place, so the first comment gets 0.
        m_comment->index = qint32(list.size());
        list.append(m_comment);
    } else if (m_idxComment >= 0 && m_idxComment < list.size()) {
        list[m_idxComment] = m_comment;
    }
    // Stored before the delegate and the chart are called, so that both work with the updated
    // list.
    ChartCommentData::setDataComments(list);
    // Remembered only on confirmation; a size tried out and then cancelled does not become the
    // next default.
    g_lastFontSize = size;
    if (m_delegate)
        m_delegate->actDoneCommentDlg(m_comment);
    if (m_chartSender)
        m_chartSender->displayCommentsOnChart();
    accept();
}

void ChartCommentDlgCtrl::btnCancel()
{
    // The record still holds its former values, as the previews changed only the controls.
    reject();
}
