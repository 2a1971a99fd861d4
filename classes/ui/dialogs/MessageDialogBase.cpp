/*
 * Provides the common frame of the message dialogs: an icon, a message column and a row of
 * buttons, which derived classes fill and size. loadWindow builds the frame once, on polish or
 * show, and ends with the windowDidLoad hook, where addButton, addCheckBox and the other helpers
 * can be used because the layouts exist. Closing runs through done, which calls windowWillClose
 * once per showing; showEvent arms that again.
 */
#include "ui/dialogs/MessageDialogBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Bundle.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/DialogThemeColors.h"

namespace {
constexpr int kIconSize = 48;

// Measures the wrapped text in a box so tall (1 << 20) that only the width limits it. With a
// maximum of 400, a measured width of 399 gives 400, not 401; empty text still gets the height of
// one line.
QSize fittedTextSize(const QLabel *label, int maxWidth)
{
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    QRect r = fm.boundingRect(QRect(0, 0, maxWidth, 1 << 20),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, text);
    // Room for the wrapping of the label itself, which breaks a line a little
    // earlier than the metrics do.
    return QSize(std::min(maxWidth, r.width() + 2), std::max(r.height(), fm.height()));
}

QPixmap bundleOrStandardIcon(const QString &name, QStyle::StandardPixmap standard)
{
    QPixmap pixmap;
    if (const auto data = platform::Bundle::readResource(name, QStringLiteral("png")))
        pixmap.loadFromData(*data, "PNG");
    // The pixmap stays null both when the resource is missing and when its data can't be decoded,
    // so either case falls back to the style's icon.
    if (pixmap.isNull())
        pixmap = QApplication::style()->standardIcon(standard).pixmap(kIconSize, kIconSize);
    return pixmap;
}
} // namespace

MessageDialogBase::MessageDialogBase()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
}

MessageDialogBase::~MessageDialogBase() = default;

QPixmap MessageDialogBase::defaultIcon()
{
    return bundleOrStandardIcon(QStringLiteral("message_alert"), QStyle::SP_MessageBoxWarning);
}

QPixmap MessageDialogBase::informationIcon()
{
    return bundleOrStandardIcon(QStringLiteral("message_info"), QStyle::SP_MessageBoxInformation);
}

void MessageDialogBase::loadWindow()
{
    if (m_loaded)
        return;
    // Set before the building starts, so a call to loadWindow from within windowDidLoad returns
    // instead of building twice.
    m_loaded = true;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("box"));
    m_box->setFrameShape(QFrame::StyledPanel);
    auto *boxRow = new QHBoxLayout(m_box);
    boxRow->setContentsMargins(12, 12, 12, 12);
    boxRow->setSpacing(12);

    m_iconView = new QLabel(m_box);
    m_iconView->setObjectName(QStringLiteral("imgViewIcon"));
    m_iconView->setFixedSize(kIconSize, kIconSize);
    m_iconView->setScaledContents(true);
    boxRow->addWidget(m_iconView, 0, Qt::AlignTop);

    m_textColumn = new QVBoxLayout;
    m_textColumn->setSpacing(8);
    m_messageLabel = new QLabel(m_box);
    m_messageLabel->setObjectName(QStringLiteral("lblAlertMessage"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_textColumn->addWidget(m_messageLabel);
    m_textColumn->addStretch(1);
    boxRow->addLayout(m_textColumn, 1);
    outer->addWidget(m_box, 1);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addStretch(1);
    outer->addLayout(m_buttonRow);

    // Comes last because the hook may add to the rows made above. It can't be called from the
    // constructor, where a virtual call wouldn't reach the derived class.
    windowDidLoad();
}

QPushButton *MessageDialogBase::addButton(const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    m_buttonRow->addWidget(button);
    return button;
}

QCheckBox *MessageDialogBase::addCheckBox(const QString &caption)
{
    auto *check = new QCheckBox(caption, m_box);
    // Index 1 is right below the message, so a widget added later stands above those added
    // earlier.
    m_textColumn->insertWidget(1, check);
    return check;
}

QLabel *MessageDialogBase::addLabelUnderMessage(const QString &text)
{
    auto *label = new QLabel(m_box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    m_textColumn->insertWidget(1, label);
    return label;
}

void MessageDialogBase::setIconCentredVertically(bool centred)
{
    if (auto *row = qobject_cast<QHBoxLayout *>(m_box->layout()))
        row->setAlignment(m_iconView, centred ? Qt::AlignVCenter : Qt::AlignTop);
}

void MessageDialogBase::paintThemeColors(const QList<QWidget *> &textWidgets)
{
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    setPalette(windowPalette);
    setAutoFillBackground(true);
    const QColor text = DialogThemeColors::colorString();
    for (QWidget *w : textWidgets) {
        if (!w)
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        w->setPalette(p);
    }
}

void MessageDialogBase::fitWindowToMessage()
{
    // The font must be applied before measuring, or the label would be sized for a different one.
    ApplicationFont::applyAppFont(this);
    const QSize labelSize = fittedTextSize(m_messageLabel, kMaximumMessageWidth);
    m_messageLabel->setFixedSize(labelSize);
    // Makes the layout take in the label's new fixed size before its size hint is read.
    layout()->activate();
    const QSize hint = layout()->totalSizeHint();
    setFixedSize(std::max(kMinimumWidth, hint.width()), hint.height());
    layout()->setGeometry(rect());
}

void MessageDialogBase::fixWindowWithLabelWidth(const QList<QLabel *> &labels, int width)
{
    ApplicationFont::applyAppFont(this);
    for (QLabel *label : labels) {
        if (!label)
            continue;
        label->setWordWrap(true);
        // The width is the same for each label and only the height follows the text, unlike in
        // fitWindowToMessage, where short text narrows the label.
        label->setFixedSize(width, fittedTextSize(label, width).height());
    }
    layout()->activate();
    const QSize hint = layout()->totalSizeHint();
    setFixedSize(std::max(kMinimumWidth, hint.width()), hint.height());
    layout()->setGeometry(rect());
}

QString MessageDialogBase::captionOr(const std::optional<QString> &caption, const QString &fallback)
{
    return caption ? *caption : fallback;
}

void MessageDialogBase::escapePressed()
{
    close();
}

bool MessageDialogBase::event(QEvent *e)
{
    // Polish arrives before the first show event, so the contents exist before the window appears.
    if (e->type() == QEvent::Polish && !m_loaded)
        loadWindow();
    return QDialog::event(e);
}

void MessageDialogBase::done(int r)
{
    // The flag is set before the base call because QDialog::done emits signals whose slots could
    // call done again; windowWillClose then still runs once, after the dialog is hidden.
    const bool first = !m_closeHandled;
    m_closeHandled = true;
    QDialog::done(r);
    if (first)
        windowWillClose();
}

void MessageDialogBase::keyPressEvent(QKeyEvent *e)
{
    // QDialog would reject on a plain Escape by itself; going through escapePressed lets derived
    // dialogs decide. Escape with a modifier is left to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        escapePressed();
        return;
    }
    QDialog::keyPressEvent(e);
}

void MessageDialogBase::showEvent(QShowEvent *e)
{
    loadWindow();
    m_closeHandled = false;
    QDialog::showEvent(e);
}
