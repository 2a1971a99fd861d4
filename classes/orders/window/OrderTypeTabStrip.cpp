/*
 * Builds one tab and one title label for each entry of a fixed table and keeps them in two
 * parallel lists, so that index i means the same order type in the table, the tabs and the labels.
 * Lookups from outside go by tag, which differs from the position in the strip. Frames are
 * computed by hand, without a Qt layout: at construction, on each resize, and when the strip
 * changes between all tabs and a single one. Which tab is selected is not kept here; the tabs get
 * a delegate for that.
 */
#include "orders/window/OrderTypeTabStrip.h"

#include <QLabel>
#include "core/LocalizedText.h"
#include "orders/pages/OrderTypePages.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Left to right: the tag of each tab and the key of its title.
struct TabEntry
{
    int tag;
    const char *titleKey;
};
// Tabs and labels are created in this order, and setLabelTitles reads the keys back by the same
// index.
constexpr TabEntry kTabs[] = {
    {OrderTypePages::kNormal, "ORD_Tab_Normal"}, {OrderTypePages::kTimeSpecify, "ORD_Tab_TimeSpecified"},
    {OrderTypePages::kOco, "ORD_Tab_OCO"},       {OrderTypePages::kIfDone, "ORD_Tab_IFD"},
    {OrderTypePages::kIfOco, "ORD_Tab_IFO"},     {OrderTypePages::kStreaming, "ORD_Tab_Streaming"},
};
constexpr int kGap = 2;

} // namespace

OrderTypeTabStrip::OrderTypeTabStrip(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(kTabHeight);
    setMinimumWidth(6 * 48);
    for (const TabEntry &entry : kTabs) {
        auto *tab = new CustomOrderTypeView(this);
        tab->setTagName(entry.tag);
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        // The label covers its tab, so mouse events must pass through it to reach the tab.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.9);
        label->setFont(font);
        m_tabs.append(tab);
        m_labels.append(label);
    }
    // Titles come before the layout, because layOutTabs fits each font to the text it finds.
    setLabelTitles();
    refreshEnabledTabs();
    layOutTabs();
}

void OrderTypeTabStrip::setDelegate(OrderTypeViewDelegate *delegate)
{
    for (CustomOrderTypeView *tab : std::as_const(m_tabs))
        tab->setDelegate(delegate);
}

CustomOrderTypeView *OrderTypeTabStrip::orderTypeViewWithTag(int tag) const
{
    for (CustomOrderTypeView *tab : m_tabs) {
        if (tab->tagName() == tag)
            return tab;
    }
    return nullptr;
}

QLabel *OrderTypeTabStrip::labelWithTag(int tag) const
{
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i)->tagName() == tag)
            return m_labels.at(i);
    }
    return nullptr;
}

void OrderTypeTabStrip::refreshEnabledTabs()
{
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const bool hasPage = OrderTypePages::hasOrderTypeViewCtrl(m_tabs.at(i)->tagName());
        m_tabs.at(i)->setIsDisableView(!hasPage);
        setTextColour(m_labels.at(i), hasPage ? ColorDataBases::colorString() : ColorDataBases::colorStringDisable());
    }
}

void OrderTypeTabStrip::setLabelTitles()
{
    for (qsizetype i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setText(localizedString(QString::fromLatin1(kTabs[i].titleKey)));
}

void OrderTypeTabStrip::showOnlyTab(int tag)
{
    m_onlyTag = tag;
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const bool shown = tag < 0 || m_tabs.at(i)->tagName() == tag;
        m_tabs.at(i)->setVisible(shown);
        m_labels.at(i)->setVisible(shown);
    }
    layOutTabs();
}

void OrderTypeTabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutTabs();
}

void OrderTypeTabStrip::layOutTabs()
{
    const int count = int(m_tabs.size());
    // The gaps are taken off before dividing: 380 wide gives (380 - 10) / 6 = 61 per tab, and a
    // lone tab gets 2 * 61 + 2 = 124.
    const int width = (this->width() - kGap * (count - 1)) / count;
    // A tab alone takes the room of two, so that a longer title reads.
    const int tabWidth = m_onlyTag >= 0 ? 2 * width + kGap : width;
    int place = 0;
    for (int i = 0; i < count; ++i) {
        // Skipped tabs do not advance place, so a lone tab lands at x = 0 whatever its index.
        if (m_onlyTag >= 0 && m_tabs.at(i)->tagName() != m_onlyTag)
            continue;
        const QRect frame(place++ * (tabWidth + kGap), 0, tabWidth, height());
        m_tabs.at(i)->setGeometry(frame);
        // Titles sit below the 5 points an unselected tab stands lower.
        m_labels.at(i)->setGeometry(frame.adjusted(2, 5, -2, 0));
        // The fit needs the frame set just above.
        shrinkFontToFit(m_labels.at(i));
        m_labels.at(i)->raise();
    }
}
