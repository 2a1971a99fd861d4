/*
 * Wraps one push button for a list row and turns its click into two delegate calls, the first with
 * the row number and the second with the view itself. The title is applied by awakeFromNib(), at
 * construction and after each setButtonTitle().
 */
#include "ui/widgets/ButtonView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include "core/LocalizedText.h"
#include "ui/widgets/ButtonViewDelegate.h"

ButtonView::ButtonView(const OptionalText &buttonTitle, QWidget *parent) : QWidget(parent), m_buttonTitle(buttonTitle)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    m_button = new QPushButton(this);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { buttonClicked(); });
    awakeFromNib();
}

void ButtonView::awakeFromNib()
{
    // Only a missing title falls back to the localized text; a title that is present but empty is
    // shown as it is.
    m_button->setText(m_buttonTitle ? *m_buttonTitle : localizedString(QStringLiteral("PSU_processCloseOrder")));
}

void ButtonView::setButtonTitle(const OptionalText &title)
{
    m_buttonTitle = title;
    awakeFromNib();
}

void ButtonView::enable() { m_button->setEnabled(true); }

void ButtonView::disable() { m_button->setEnabled(false); }

void ButtonView::buttonClicked()
{
    if (!m_delegate)
        return;
    // m_delegate is read again for the second call, so onButtonClick() must not delete this view.
    m_delegate->onButtonClick(m_rowNumber);
    m_delegate->clickButtonView(this);
}
