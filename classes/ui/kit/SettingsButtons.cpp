/*
 * Makes the three foot buttons as children of a window, then arranges them with a page list and a
 * page area into the window's one layout. The constructor comes first, since makeRow and both
 * layOut forms place the buttons it made; onClicked only adds connections and may come before or
 * after the layout. makePageList is static and needs no buttons: its result goes to layOut like
 * any other widget.
 */
#include "ui/kit/SettingsButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "core/LocalizedText.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"

namespace {
constexpr int kGapBeforeButtons = 16;
constexpr int kPageListRowHeight = 22;
constexpr int kPageListWidth = 180;

QPushButton *makeButton(QWidget *window, const char *key, const char *objectName)
{
    auto *button = new QPushButton(localizedString(QLatin1String(key)), window);
    button->setObjectName(QLatin1String(objectName));
    // In a QDialog a push button is auto-default from the start, so a focused Cancel or Apply
    // would take Return from Done.
    button->setAutoDefault(false);
    return button;
}

// A page's row: the selected one on the selection colour of the themed
// lists alone, also while the list has the focus (the style's focus frame,
// a pale wash with an outline over the whole row, would leave its title
// hardly standing out). Which page is chosen shows by the selection.
class PageListCell : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};
} // namespace

SettingsButtons::SettingsButtons(QWidget *window, const TitleKeys &keys)
    : m_done(makeButton(window, keys.done, "btnDone")),
      m_cancel(makeButton(window, keys.cancel, "btnCancel")),
      m_apply(makeButton(window, keys.apply, "btnApply"))
{
    m_done->setDefault(true);
}

// The row comes back without a parent: it must be added to a layout, as layOut does, which then
// owns it.
QHBoxLayout *SettingsButtons::makeRow(const QList<QWidget *> &left, const QList<QWidget *> &beside) const
{
    auto *row = new QHBoxLayout;
    for (QWidget *widget : left)
        row->addWidget(widget);
    row->addStretch(1);
    for (QWidget *widget : beside)
        row->addWidget(widget);
    if (!beside.isEmpty())
        row->addSpacing(kGapBeforeButtons);
    row->addWidget(m_cancel);
    row->addWidget(m_apply);
    row->addWidget(m_done);
    return row;
}

void SettingsButtons::layOut(QWidget *window, QWidget *pageList, QLayout *pageArea, const QList<QWidget *> &left,
                             const QList<QWidget *> &beside) const
{
    auto *top = new QHBoxLayout;
    top->addWidget(pageList);
    top->addLayout(pageArea, 1);
    // Installed on the window here, so the window must not have a layout yet: Qt refuses a second
    // one.
    auto *layout = new QVBoxLayout(window);
    layout->addLayout(top, 1);
    layout->addLayout(makeRow(left, beside));
}

void SettingsButtons::layOut(QWidget *window, QWidget *pageList, QWidget *pageArea, const QList<QWidget *> &left,
                             const QList<QWidget *> &beside) const
{
    auto *area = new QVBoxLayout;
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(pageArea);
    // A QVBoxLayout converts to QLayout, not to QWidget, so this goes to the other overload and
    // does not recurse.
    layOut(window, pageList, area, left, beside);
}

// Connections add up: a second call leaves the first handlers in place and a click runs both. Each
// function must be non-empty, since the lambdas call it without a test and an empty std::function
// throws.
void SettingsButtons::onClicked(QObject *context, std::function<void()> done, std::function<void()> apply,
                                std::function<void()> cancel) const
{
    QObject::connect(m_done, &QPushButton::clicked, context, [done = std::move(done)] { done(); });
    QObject::connect(m_apply, &QPushButton::clicked, context, [apply = std::move(apply)] { apply(); });
    QObject::connect(m_cancel, &QPushButton::clicked, context, [cancel = std::move(cancel)] { cancel(); });
}

QTableWidget *SettingsButtons::makePageList(QWidget *window, const QList<QString> &titles)
{
    auto *list = new QTableWidget(int(titles.size()), 1, window);
    list->setObjectName(QStringLiteral("tableLeftPart"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(false);
    list->setFixedWidth(kPageListWidth);
    list->setHorizontalHeaderLabels({QString()});
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->setVisible(false);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(kPageListRowHeight);
    // Row i stands for titles[i], so a selected row's number is the page's index.
    for (int i = 0; i < titles.size(); ++i) {
        auto *item = new QTableWidgetItem(titles.at(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        list->setItem(i, 0, item);
    }
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    list->setItemDelegate(new PageListCell(list));
    disableScrollElasticity(list);
    applyCustomHeaderCells(list);
    // The database's colour wins; the dialog colour is the fallback when colorString() holds no
    // value.
    setPageListColours(list, ColorDataBases::colorString().value_or(DialogThemeColors::colorString()));
    return list;
}
