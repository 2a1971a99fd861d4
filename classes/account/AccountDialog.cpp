#include "account/AccountDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/LocalizedText.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

AccountWindowParts::~AccountWindowParts()
{
    stopObserving();
}

QString AccountWindowParts::text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QLabel *AccountWindowParts::newLabel(const char *objectName, const QString &text)
{
    auto *label = new QLabel(text, m_window);
    label->setObjectName(QString::fromLatin1(objectName));
    m_labels.append(label);
    return label;
}

QPushButton *AccountWindowParts::newButton(const char *objectName, const char *captionKey)
{
    auto *button = new QPushButton(text(captionKey), m_window);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    return button;
}

void AccountWindowParts::addTooltip(QWidget *widget, const char *key)
{
    for (auto &[held, heldKey] : m_tooltips)
        if (held == widget) {
            heldKey = QString::fromLatin1(key);
            return;
        }
    m_tooltips.append({widget, QString::fromLatin1(key)});
}

AccountWindowParts::ValueRow AccountWindowParts::addValueRow(QGridLayout *grid, const char *captionName,
                                                             const char *captionKey, const char *valueName,
                                                             const char *unitName, const char *unitKey)
{
    const int row = grid->rowCount();
    ValueRow parts;
    parts.caption = newLabel(captionName, captionKey ? text(captionKey) : QString());
    parts.value = newLabel(valueName);
    parts.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    parts.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(parts.caption, row, 0);
    grid->addWidget(parts.value, row, 1);
    if (unitName) {
        parts.unit = newLabel(unitName, unitKey ? text(unitKey) : QString());
        grid->addWidget(parts.unit, row, 2);
    }
    return parts;
}

QHBoxLayout *AccountWindowParts::buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

void AccountWindowParts::applyTheme()
{
    setBackgroundColour(m_window, ColorDataBases::colorTheme());
    for (const QPointer<QLabel> &label : std::as_const(m_labels))
        if (label)
            setTextColour(label, ColorDataBases::colorString());
}

void AccountWindowParts::growToLayout()
{
    QSize size = m_window->size().expandedTo(m_window->sizeHint());
    if (const QScreen *screen = m_window->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    m_window->resize(size);
    // A window grown where it stood may reach past the screen's edge: it
    // is moved back onto the screen (now and whenever it grows again).
    keepWindowOnScreen(m_window);
}

void AccountWindowParts::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    for (const auto &[widget, key] : std::as_const(m_tooltips))
        if (widget)
            widget->setToolTip(show ? localizedString(key) : QString());
}

void AccountWindowParts::observeTooltips(QObject *observer)
{
    if (m_observer)
        return;
    m_observer = observer;
    QPointer<QObject> guard(observer);
    platform::NotificationCenter::defaultCenter().addObserver(
        observer, TooltipSetting::kChangeTooltipNotification, [this, guard](const platform::Notification &) {
            platform::runOnMain(guard.data(), [this] { changeToolTip(); });
        });
    changeToolTip();
}

void AccountWindowParts::stopObserving()
{
    if (m_observer)
        platform::NotificationCenter::defaultCenter().removeObserver(m_observer,
                                                                     TooltipSetting::kChangeTooltipNotification);
    m_observer = nullptr;
}

AccountDialog::AccountDialog(const QString &className, QWidget *parent)
    : WindowOrderedModal(parent),
      m_className(className)
{
    setObjectName(className);
}

AccountDialog::~AccountDialog()
{
    m_parts.stopObserving();
}

void AccountDialog::loadWindow()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // The theme first: a window may give a label a colour of its own.
    m_parts.applyTheme();
    windowDidLoad();
    m_parts.changeToolTip();
}

void AccountDialog::showEvent(QShowEvent *event)
{
    loadWindow();
    m_closing = false;
    m_parts.observeTooltips(this);
    WindowOrderedModal::showEvent(event);
}

void AccountDialog::done(int result)
{
    if (!m_closing) {
        m_closing = true;
        m_parts.stopObserving();
        windowWillClose();
    }
    WindowOrderedModal::done(result);
}
