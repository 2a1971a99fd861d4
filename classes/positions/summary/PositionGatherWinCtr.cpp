// The position summary: its rows, summary, columns, title line and look.
// The settle actions are in PositionGatherWinCtrActions.cpp.
#include "positions/summary/PositionGatherWinCtr.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/MDIDelegate.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "positions/autosettle/AmountGivenWinCtrl.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/common/ListTableView.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/ListPrinter.h"
#include "ui/kit/WrappingBar.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include "core/Notifications.h"

namespace {

// A name's position here is its column number in the summary table: summaryText finds the column
// by indexOf, while the header labels in buildViews and the value lists in refreshSummaryTable
// follow the same order by hand. Change the order in the three places together.
const QStringList kSummaryColumns{QStringLiteral("sumaryTitle"), QStringLiteral("openSwap"),
                                  QStringLiteral("positionProfit"), QStringLiteral("totalLoss")};

// The first column is aligned left, the figures right.
const ColumnCatalogue &catalogue()
{
    // Built once, on the first call, and shared afterwards. The order of the entries carries
    // meaning: isFigureColumn and isSignedColumn test the index, and loadSetting shows the first
    // 11 by default, so an entry inserted in the middle shifts formatting, colouring and the
    // default layout.
    static const ColumnCatalogue columns(
        {
            {"symbolCodeString", "PSU_Currency_pair", 96, ColumnSpec::kLeft},
            {"sellExitPossibleQty", "PSU_Sell_Position", 70, ColumnSpec::kRight},
            {"sellExecPrice", "PSU_Sell_price_average", 90, ColumnSpec::kRight},
            {"buyExitPossibleQty", "PSU_Buy_Position", 70, ColumnSpec::kRight},
            {"buyExecPrice", "PSU_Buy_price_average", 90, ColumnSpec::kRight},
            {"orderRequiredMargin", "PSU_Minimum_margin_requirement", 100, ColumnSpec::kRight},
            {"positionProfitLoss", "PSU_Position_profit_loss", 100, ColumnSpec::kRight},
            {"totalOpenSwapProfitLoss", "PSU_Unrealized_swap", 90, ColumnSpec::kRight},
            {"totalPositionProfitLoss", "PSU_Appraisal_profit_loss", 100, ColumnSpec::kRight},
            {"sellUnfixedYenProfit", "PSU_Position_profit_loss_sell", 110, ColumnSpec::kRight},
            {"buyUnfixedYenProfit", "PSU_Position_profit_loss_buy", 110, ColumnSpec::kRight},
            {"totalPositionProfitLossWithoutLockPosition", "PSU_Valuation_gain_loss", 140, ColumnSpec::kRight},
            {"sellPositionProfitLossWithoutLockPosition", "PSU_Valuation_gain_loss_lock", 140, ColumnSpec::kRight},
            {"buyPositionProfitLossWithoutLockPosition", "PSU_Valuation_loss", 140, ColumnSpec::kRight},
        },
        80);
    return columns;
}

// Columns 6 to 14 show figures; 7 to 14 are coloured by sign.
bool isFigureColumn(int index)
{
    // The index counts from 0, so 5 is orderRequiredMargin, the sixth column. The quantities and
    // average prices at 1 to 4 lie below the limit and are shown with the text the row gives.
    return index >= 5;
}

bool isSignedColumn(int index)
{
    // Starts one column later than the figures: the required margin at index 5 is formatted as a
    // figure but gets no sign colour, and positionProfitLoss at index 6 is the first that does.
    return index >= 6;
}

const QSet<QString> &mandatoryColumns()
{
    // The pair and the required margin. The set is used for the binding's fixed columns, for the
    // default layout and for the isEnabled flags that saveLocalSetting writes, so a change here
    // reaches these three together.
    static const QSet<QString> fixed{QStringLiteral("symbolCodeString"), QStringLiteral("orderRequiredMargin")};
    return fixed;
}

QString slashDate(const OptionalText &dotted, const char *from, const char *to)
{
    // Serves dates and times alike, since the caller gives both patterns: 2024.03.05 becomes
    // 2024/03/05, and 09.30 with the time patterns becomes 09:30. Where the conversion has no
    // result the text is empty, so the title simply lacks that piece.
    return textOrEmpty(convertDateText(dotted, QLatin1String(from), QLatin1String(to)));
}

} // namespace

const QStringList &PositionGatherWinCtr::columnIdentifiers()
{
    return catalogue().identifiers();
}

// Joins two independent parts, the amount condition and then the time condition, each governed by
// its own flag. With the amount flag at 2 and the time flag at 1, the result is the time text
// alone.
QString PositionGatherWinCtr::autoSettlementText(const std::optional<AutoSettlementSettingSearchDto> &setting)
{
    if (!setting)
        return QString();
    const AutoSettlementSettingSearchDto &s = *setting;
    QString result;
    // Only the value 2 leaves the amount part out; the test is not for a particular "on" value.
    // The time flag below is tested the other way round, for exactly 1.
    if (leadingInt(s.autoSettlementFlg) != 2) {
        // The margin wording is the default. Criterion 1 switches to the evaluation income
        // wording, and a lock flag of 2 then picks its variant for unlocked positions; with
        // another criterion the lock flag has no effect.
        QString basis = QStringLiteral("EnableMarginText");
        if (leadingInt(s.autoSettlementCriterion) == 1)
            basis = leadingInt(s.includeLockPositionFlg) == 2
                ? QStringLiteral("EvaluationIncomeText_and_UnLockPosition")
                : QStringLiteral("EvaluationIncomeText");
        const QString head =
            platform::format(localizedString(QStringLiteral("PSU_AutoSettlement_Amount_Head")), localizedString(basis));
        const QString upper = AmountSpecifiedWinCtrl::validateUpperLowerAmount(textOrEmpty(s.upperBaseAmount));
        const QString lower = AmountSpecifiedWinCtrl::validateUpperLowerAmount(textOrEmpty(s.lowerBaseAmount));
        const QString upperWord = localizedString(QStringLiteral("PSU_AutoSettlement_Upper"));
        const QString lowerWord = localizedString(QStringLiteral("PSU_AutoSettlement_Lower"));
        const QString yen = localizedString(QStringLiteral("PSU_AutoSettlement_Yen"));
        // Whether a limit is mentioned depends on the raw setting text, not on the validated one.
        // With an upper of 50000 and a lower of 10000 both follow the head, upper first and parted
        // by a space; with neither, the head stands alone.
        if (isNonEmptyText(s.upperBaseAmount) && isNonEmptyText(s.lowerBaseAmount))
            result = head + upperWord + upper + yen + u' ' + lowerWord + lower + yen;
        else if (isNonEmptyText(s.lowerBaseAmount))
            result = head + lowerWord + lower + yen;
        else if (isNonEmptyText(s.upperBaseAmount))
            result = head + upperWord + upper + yen;
        else
            result = head;
        // Belongs to the amount part, so it is added even when no limit is given, but not when the
        // amount flag is 2. The time part has its own order-delete flag.
        if (leadingInt(s.orderDeleteFlg) == 1)
            result += localizedString(QStringLiteral("PSU_AutoSettlement_OrderDelete"));
    }
    if (leadingInt(s.timeAutoSettlementFlg) == 1) {
        result += platform::format(localizedString(QStringLiteral("PSU_AutoSettlement_Time")),
                                   localizedString(QStringLiteral("PSU_AutoSettlement_Enabled")),
                                   slashDate(s.specifiedSettlementDate, "yyyy.MM.dd", "yyyy/MM/dd"),
                                   slashDate(s.specifiedSettlementTime, "HH.mm", "HH:mm"),
                                   leadingInt(s.timeOrderDeleteFlg) == 1
                                       ? localizedString(QStringLiteral("PSU_AutoSettlement_TimeOrderDelete"))
                                       : QString());
        // The repeat is stated only with both an end date and a positive interval. Interval 2
        // reads as weekly and other positive values as daily; with 0, or without an end date, the
        // time text stays as it is.
        if (isNonEmptyText(s.timeOrderRepeatEndDate) && leadingInt(s.timeOrderRepeatInterval) > 0)
            result = platform::format(QStringLiteral("%@   %@ %@"), result,
                                      localizedString(leadingInt(s.timeOrderRepeatInterval) == 2
                                                          ? QStringLiteral("OLS_Repeat_Weekly")
                                                          : QStringLiteral("OLS_Repeat_Daily")),
                                      slashDate(s.timeOrderRepeatEndDate, "yyyy.MM.dd", "yyyy/MM/dd"));
    }
    return result;
}

PositionGatherWinCtr::PositionGatherWinCtr(QWidget *parent)
    : NSBaseViewController(kScreenType, parent)
{
    m_dealWait = new DealWait(this);
    m_dealWait->setNoteHandler([this](const DealWait::Note &note) { showDealOnMainThread(note); });
    // The views must exist before the first resize event, because resizeEvent goes on to
    // layoutSummaryTable, which uses the bar, the summary table and the list without null checks.
    buildViews();
    m_gearMenuItem1 = gearMenu()->addAction(localizedString(QStringLiteral("PSU_Print_Menu")));
    m_gearMenuItem1->setFont(UiSettings::appFontWithSize(12));
    connect(m_gearMenuItem1, &QAction::triggered, this, [this] { clickGearMenuItem1(); });
    gearMenu()->setToolTipsVisible(true);
    resize(354, 167);
}

PositionGatherWinCtr::~PositionGatherWinCtr() = default;

void PositionGatherWinCtr::buildViews()
{
    Model::Columns columns;
    const QHash<QString, QString> names = catalogue().titles();
    for (int i = 0; i < catalogue().size(); ++i) {
        const QString id = catalogue().at(i).identifier;
        const int alignment = catalogue().at(i).alignment;
        // The functions run long after this loop has ended, whenever the view asks for a cell, so
        // they capture the identifier, index and alignment by value.
        columns.append(Model::Column(
            names.value(id),
            [id, i](const PositionSumUpModel &row) -> QVariant {
                // Figures are first written with six fixed decimals, which keeps large amounts out
                // of exponent notation, and then handed to decimalText: 1234.5 goes in as
                // 1234.500000. The other columns pass through as text.
                const QString value = row.text(id);
                return isFigureColumn(i) ? QVariant(decimalText(QString::number(leadingDouble(value), 'f', 6)))
                                         : QVariant(value);
            },
            [id, i, alignment](const PositionSumUpModel &row, int role) -> QVariant {
                switch (role) {
                case Qt::TextAlignmentRole:
                    return alignment;
                case Qt::ForegroundRole:
                    // The sign is read from the row's own text, not from the formatted cell, so
                    // the display format has no influence on the colour.
                    if (isSignedColumn(i))
                        return ListCellDelegate::signColor(leadingDouble(row.text(id)));
                    if (i == 0)
                        return ListCellDelegate::pairTextColor();
                    // An empty value leaves the view's default text colour, which applies to the
                    // columns at index 1 to 5.
                    return {};
                default:
                    return {};
                }
            }));
    }
    // A fifteenth, empty column that gives the settle buttons a place. It has to come last, since
    // kButtonColumn is appended at the end of the identifiers too and the two lists are matched by
    // position.
    columns.append(Model::Column(QString(), [](const PositionSumUpModel &) { return QVariant(); }));
    // Rows are keyed by pair code. refreshUI adds at most one row for each entry of the pair list
    // and skips entries without a code, so the empty key is not produced there.
    m_model = new Model([](const PositionSumUpModel &row) { return textOrEmpty(row.symbolCode); }, columns, this);
    QStringList identifiers = columnIdentifiers();
    identifiers << kButtonColumn;

    m_topView = new QWidget(this);
    m_topView->setObjectName(QStringLiteral("topView"));
    auto *bar = new WrappingBar(m_topView);
    bar->setContentsMargins(4, 3, 4, 3);
    bar->setSpacing(3);
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(m_topView);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_closeOrderButton = button("closeOrderButton");
    m_packageSellCloseOrderButton = button("packageSellCloseOrderButton");
    m_packageSellCloseOrderPopUpButton = button("packageSellCloseOrderPopUpButton");
    m_packageBuyCloseOrderButton = button("packageBuyCloseOrderButton");
    m_packageBuyCloseOrderPopUpButton = button("packageBuyCloseOrderPopUpButton");
    m_amountSpecifiedButton = button("amountSpecifiedButton");
    m_allCloseOrderButton = button("allCloseOrderButton");
    m_hidedButton = button("hidedButton");
    m_hidedButton->hide();
    m_buttonSummaryCheck = new QCheckBox(m_topView);
    m_buttonSummaryCheck->setObjectName(QStringLiteral("buttonSummaryCheck"));
    for (QPushButton *pd : {m_packageSellCloseOrderPopUpButton, m_packageBuyCloseOrderPopUpButton}) {
        pd->setFixedWidth(22);
        pd->setText(QStringLiteral("\u25BE"));
    }
    // The element type is spelled out because the list mixes push buttons with a check box, and a
    // plain braced list could not deduce a common type.
    for (QWidget *w : std::initializer_list<QWidget *>{m_closeOrderButton, m_packageSellCloseOrderButton,
                                                       m_packageSellCloseOrderPopUpButton, m_packageBuyCloseOrderButton,
                                                       m_packageBuyCloseOrderPopUpButton, m_amountSpecifiedButton,
                                                       m_buttonSummaryCheck})
        bar->addLeading(w);
    bar->addTrailing(m_allCloseOrderButton);
    bar->addTrailing(m_hidedButton);

    // Two fixed rows: the figures for the whole account, then those without locked positions. The
    // cells have no items until refreshSummaryTable puts them in.
    m_summaryModel = new QStandardItemModel(2, int(kSummaryColumns.size()), this);
    m_summaryTable = new QTableView(this);
    m_summaryTable->setObjectName(QStringLiteral("summaryTable"));
    m_summaryTable->setModel(m_summaryModel);
    m_summaryTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_summaryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summaryTable->verticalHeader()->hide();
    m_summaryTable->setShowGrid(false);
    // Scroll bars are not needed: layoutSummaryTable gives the table the height of its header and
    // two rows, and the stretched columns share its fixed width.
    m_summaryTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summaryTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summaryTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_summaryTable->setItemDelegate(new ListCellDelegate(m_summaryTable));
    m_summaryModel->setHorizontalHeaderLabels({localizedString(QStringLiteral("PSU_Summary_Header_Title")),
                                               localizedString(QStringLiteral("PSU_Summary_Header_OpenSwap")),
                                               localizedString(QStringLiteral("PSU_Summary_Header_PositionProfit")),
                                               localizedString(QStringLiteral("PSU_Summary_Header_TotalLoss"))});
    m_summaryTable->hide();

    m_table = new ListTableView(m_model, identifiers, {kButtonColumn}, this);
    m_table->setLeftColumnWidth(kButtonColumn, kButtonColumnWidth);
    // The button column starts hidden. awakeFromNib calls hideButtonTable when the one-click
    // setting is on.
    m_table->setLeftColumnHidden(kButtonColumn, true);
    // The first function makes a button view, the second tells it which row it stands for. A click
    // returns through the ButtonViewDelegate interface as a row number, so the numbers must be
    // renewed when the rows change, which is why refreshUI calls rebindRowViews.
    m_table->setRowViews(
        kButtonColumn,
        [this] {
            auto *view = new ButtonView(std::nullopt);
            view->setDelegate(this);
            return view;
        },
        [](QWidget *view, int row) {
            if (auto *b = qobject_cast<ButtonView *>(view))
                b->setRowNumber(row);
        });
    ColumnBinding *binding = m_table->columns();
    // Without sorting by header, the rows keep the order in which refreshUI builds them, that of
    // the pair list.
    binding->setSortable(false);
    binding->setTitles(names);
    binding->setFixedColumns(mandatoryColumns());
    binding->setDefaultWidth([](const QString &id) { return catalogue().defaultWidth(id); });

    m_mainMenu = new QMenu(this);
    m_mainMenu->setToolTipsVisible(true);
    m_subMenu1 = new QMenu(this);
    m_subMenu1->setToolTipsVisible(true);
    m_subMenu2 = new QMenu(this);
    m_subMenu2->setToolTipsVisible(true);
    m_sellPullDown = new QMenu(m_packageSellCloseOrderPopUpButton);
    m_sellPullDown->setToolTipsVisible(true);
    m_buyPullDown = new QMenu(m_packageBuyCloseOrderPopUpButton);
    m_buyPullDown->setToolTipsVisible(true);
    addMenu();
    m_table->setContextMenu(m_mainMenu);

    connect(m_closeOrderButton, &QPushButton::clicked, this, [this] { showCloseOrderFromPos(); });
    // The two package buttons pass close type 0 with side "2" for sell and "1" for buy. The narrow
    // arrow buttons beside them settle nothing themselves; they open the pull-down menus.
    connect(m_packageSellCloseOrderButton, &QPushButton::clicked, this,
            [this] { showPackageCloseOrderWithType(0, QStringLiteral("2")); });
    connect(m_packageBuyCloseOrderButton, &QPushButton::clicked, this,
            [this] { showPackageCloseOrderWithType(0, QStringLiteral("1")); });
    connect(m_packageSellCloseOrderPopUpButton, &QPushButton::clicked, this, [this] {
        // A menu is placed in screen coordinates, so the point just under the button's lower left
        // corner is mapped to global before the menu opens.
        m_sellPullDown->popup(
            m_packageSellCloseOrderPopUpButton->mapToGlobal(QPoint(0, m_packageSellCloseOrderPopUpButton->height())));
    });
    connect(m_packageBuyCloseOrderPopUpButton, &QPushButton::clicked, this, [this] {
        m_buyPullDown->popup(
            m_packageBuyCloseOrderPopUpButton->mapToGlobal(QPoint(0, m_packageBuyCloseOrderPopUpButton->height())));
    });
    connect(m_allCloseOrderButton, &QPushButton::clicked, this, [this] { allCloseOrderButton(); });
    connect(m_amountSpecifiedButton, &QPushButton::clicked, this, [this] { amountSpecifiedButtonClick(); });
    connect(m_hidedButton, &QPushButton::clicked, this, [this] { hidedButton(); });
    // Connected to clicked, not toggled: clicked is not emitted by setChecked, so restoring the
    // box in awakeFromNib does not start a layout pass on its own.
    connect(m_buttonSummaryCheck, &QCheckBox::clicked, this, [this] { layoutSummaryTable(); });
    connect(m_table, &ListTableView::selectionChanged, this, [this] { setButtonState(); });
    connect(m_table, &ListTableView::doubleClicked, this, [this](int row) { doubleClickTableView(row); });
    connect(m_table->tableSettingsButton(), &QPushButton::clicked, this, [this] { changeTableSettingButton(); });

    // The texts.
    m_closeOrderButton->setText(localizedString(QStringLiteral("PSU_closeOrder")));
    m_packageSellCloseOrderButton->setText(localizedString(QStringLiteral("PSU_Package_Sell_Close_Order")));
    m_packageBuyCloseOrderButton->setText(localizedString(QStringLiteral("PSU_Package_Buy_Close_Order")));
    m_allCloseOrderButton->setText(localizedString(QStringLiteral("PSU_All_close_order")));
    m_amountSpecifiedButton->setText(localizedString(QStringLiteral("PSU_Amount_Specified_Button")));
    m_hidedButton->setText(localizedString(QStringLiteral("PSU_hideOneClick")));
    m_buttonSummaryCheck->setText(localizedString(QStringLiteral("PSU_Summary_Check")));
    // The box's caption stands on the screen's frame, in the theme's colour
    // (the buttons draw their own faces).
    QPalette p = m_buttonSummaryCheck->palette();
    p.setColor(QPalette::WindowText, ColorDataBases::colorString().value_or(QColor(Qt::black)));
    m_buttonSummaryCheck->setPalette(p);
    disableButton();
}

// ---------------------------------------------------------------- set-up and columns

void PositionGatherWinCtr::awakeFromNib()
{
    // This already lays the screen out, through changeFontSize. m_loadingSummary is still true at
    // that point, so the pass does not overwrite the summary state kept by the frame with the
    // unchecked box.
    loadSetting();
    observe(kChangeFontNotification, [this] { changeFontSize(); });
    observe(TooltipSetting::kChangeTooltipNotification, [this] { changeToolTip(); });
    observe(NOTIFICATION_CHANGE_DESIGN_SETTING, [this] { changeDesignSetting(); });
    observe(NOTIFICATION_PUSH_AUTO_SETTLEMENT_SEARCH_DTO, [this] { updateAutoSettlementSearchDto(); });
    // The observers report later changes only, so the tooltips and the title are brought up to
    // date once by hand.
    changeToolTip();
    updateAutoSettlementSearchDto();
    // The summary's state comes back from the frame's record before any
    // layout pass stores it.
    m_buttonSummaryCheck->setChecked(mdiDelegate() && mdiDelegate()->isShowSummary());
    // The order matters here: the box is restored first, then the flag is cleared, and the layout
    // that follows takes the box's state into m_isSummaryEnable. Clearing the flag earlier could
    // let a layout store the unrestored box.
    m_loadingSummary = false;
    layoutSummaryTable();
    const auto op = OrderSettings::getOrderSettings()->orderOperation();
    if (op && op->oneClick)
        hideButtonTable();
    refreshUI();
}

void PositionGatherWinCtr::loadSetting()
{
    // The cast gives null both when nothing is stored and when the stored setting is of another
    // type; either way the default layout below is used.
    m_orderSettingInfo = std::dynamic_pointer_cast<OrderListSettingInfo>(localSetting());
    ColumnLayout layout;
    const QHash<QString, QString> names = catalogue().titles();
    const auto defaultWidth = [](const QString &id) { return catalogue().defaultWidth(id); };
    if (m_orderSettingInfo) {
        layout = ColumnLayout::fromSetting(*m_orderSettingInfo);
        // These three columns are added to the stored layout in code, and the retitling afterwards
        // puts the catalogue's titles in place of the stored ones.
        for (const char *id : {"totalPositionProfitLossWithoutLockPosition",
                               "sellPositionProfitLossWithoutLockPosition", "buyPositionProfitLossWithoutLockPosition"})
            layout.addColumn(ColumnLayout::entry(QLatin1String(id), defaultWidth(QLatin1String(id)),
                                                 names.value(QLatin1String(id)), true),
                             false);
        layout.retitle(names);
    } else {
        const QStringList &all = columnIdentifiers();
        // The default shows the entries at index 0 to 10, up to buyUnfixedYenProfit, and hides the
        // three at 11 to 13. Both calls must use the same limit, or a column would be missing or
        // appear twice.
        QStringList shown = all.mid(0, 11);
        ColumnLayout fresh = ColumnLayout::allShown(shown, defaultWidth, names, mandatoryColumns());
        for (const QString &id : all.mid(11))
            fresh.hidden.append(ColumnLayout::entry(id, defaultWidth(id), names.value(id), true));
        layout = fresh;
        // The new object holds no columns of this layout yet; saveLocalSetting fills it from the
        // table when the screen is saved.
        m_orderSettingInfo = OrderListSettingInfo::initOrderSetttingInfo();
    }
    m_table->columns()->setLayout(layout);
    changeFontSize();
}

void PositionGatherWinCtr::saveLocalSetting()
{
    // Until the screen is loaded the table does not hold the stored columns, and saving then would
    // replace the user's layout with the unfinished one.
    if (!isLoaded())
        return;
    if (!m_orderSettingInfo)
        m_orderSettingInfo = OrderListSettingInfo::initOrderSetttingInfo();
    m_orderSettingInfo->arrayVisibleColumn = m_table->columns()->visibleColumns(false);
    // The flag is worked out anew at each save instead of being trusted from earlier:
    // symbolCodeString and orderRequiredMargin get false, a column such as positionProfitLoss gets
    // true.
    for (const auto &entry : m_orderSettingInfo->arrayVisibleColumn)
        entry->isEnabled = !mandatoryColumns().contains(entry->columnSelected->identifier);
    m_orderSettingInfo->arrayInvisibleColumn = m_table->columns()->layout().hidden;
    setLocalSetting(m_orderSettingInfo);
}

void PositionGatherWinCtr::changeTableSettingButton()
{
    // The dialog lives on the stack, so the modal call at the end must last until it closes. The
    // user's choice comes back through finishSetVisibleCurrPairs, for which this screen is set as
    // the delegate.
    DisplayCurrencyPairChangeDlgCtr dialog;
    ColumnSettingList hidden;
    // The dialog receives copies of the hidden entries, so that its edits do not reach the live
    // layout before the choice is handed back.
    for (const auto &entry : m_table->columns()->layout().hidden)
        hidden.append(entry->copyValues());
    dialog.setArrayTable(hidden, m_table->columns()->visibleColumns(true));
    dialog.checkbox_isEnable = false;
    dialog.setDelegate(this);
    QWidget *parent = dialogParent();
    centerWindowOnWindow(&dialog, parent);
    showModalWindowAboveParent(&dialog, parent);
}

// Applies the dialog's choice to the live table only. Nothing is stored here; saveLocalSetting
// later reads the columns back from the table.
void PositionGatherWinCtr::finishSetVisibleCurrPairs(const ColumnSettingList &visible,
                                                     const ColumnSettingList &invisible, bool checkBoxAll)
{
    Q_UNUSED(checkBoxAll)
    m_table->columns()->setColumns(visible, invisible);
    updateTableScrollers(m_table->contentTable());
    changeFontSize();
}

// ---------------------------------------------------------------- rows

void PositionGatherWinCtr::refreshUI()
{
    // The check leaves the method when it is called off the GUI thread, before the model or a
    // widget is touched.
    CVN_ASSERT(platform::isMainThread(), return );
    const auto pairs = dataProvider()->getSoftArrMarketConditionServerForUpdatingUI();
    const auto summary = dataProvider()->getSoftArrOtcPositionSummaryDtosForUpdatingUI();
    // The map holds pointers into the local summary list, so that list must stay alive and
    // unchanged until the rows are built. If a pair occurs twice, its first record wins.
    QHash<QString, const OtcPositionSummaryDtos *> byPair;
    for (const OtcPositionSummaryDtos &row : summary)
        if (row.symbolCode && !byPair.contains(*row.symbolCode))
            byPair.insert(*row.symbolCode, &row);
    Rows rows;
    // The pair list decides the order and the records decide which pairs appear: with pairs A, B,
    // C and records for C and A, the rows are A, C. A record whose pair is not in the list gets no
    // row.
    for (const auto &pair : pairs)
        if (pair && pair->symbolCode)
            if (const OtcPositionSummaryDtos *record = byPair.value(*pair->symbolCode))
                rows.append(PositionSumUpModel::initWithDataFromService(*record));
    m_model->setRows(rows);
    // These three steps rely on the new rows: the button views need the new row numbers, the
    // summary shows zeros or figures depending on the row count, and the button state must match
    // the selection that is left.
    m_table->rebindRowViews();
    refreshSummaryTable();
    setButtonState();
}

void PositionGatherWinCtr::updateListInScreen(const push::SummaryRowList &summary)
{
    CVN_ASSERT(platform::isMainThread(), return );
    if (summary.isEmpty())
        return;
    // Works on a copy of the rows and hands the whole list back to the model at the end, since the
    // model's own rows are not edited in place.
    Rows rows = models();
    bool changed = false;
    for (PositionSumUpModel &row : rows)
        for (const OtcPositionSummaryDtos &record : summary)
            if (record.symbolCode == row.symbolCode) {
                // The whole row is replaced from the first matching record, not merged field by
                // field. A pair missing from the snapshot keeps its previous figures.
                row = PositionSumUpModel::initWithDataFromService(record);
                changed = true;
                break;
            }
    // When no listed pair was in the snapshot, the model is left alone and the views are spared a
    // needless update.
    if (changed)
        m_model->setRows(rows);
    // The account figures are taken over only while the summary is shown; otherwise the four
    // members keep their last values. If there is no account detail, the table is redrawn with the
    // figures already held.
    if (m_isSummaryEnable) {
        if (const auto account = dataProvider()->getAccountDetailForUpdatingUI()) {
            m_profitLoss = textOrEmpty(account->positionProfitLoss);
            m_profitLossWithoutLock = textOrEmpty(account->positionProfitLossWithoutLockPosition);
            m_openSwap = textOrEmpty(account->openSwapProfitLoss);
            m_openSwapWithoutLock = textOrEmpty(account->openSwapProfitLossWithoutLockPosition);
        }
        refreshSummaryTable();
    }
}

PositionGatherWinCtr::Rows PositionGatherWinCtr::models() const
{
    Rows rows;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (const auto r = m_model->rowAt(row))
            rows.append(*r);
    return rows;
}

QString PositionGatherWinCtr::selectedSymbolCode() const
{
    // The selection counts rows as the view shows them, so the number goes through sourceRow
    // before the model is asked. With several rows selected, the first one counts.
    const QList<int> selected = m_table->selectedRows();
    if (selected.isEmpty())
        return QString();
    const auto row = m_model->rowAt(m_table->sourceRow(selected.first()));
    return row ? textOrEmpty(row->symbolCode) : QString();
}

// ---------------------------------------------------------------- summary

QString PositionGatherWinCtr::summaryText(int row, const QString &identifier) const
{
    // An unknown identifier gives -1 and so an empty text. For a known one the row must be 0 or 1,
    // and refreshSummaryTable must have run, because the item is used without a null check.
    const int column = int(kSummaryColumns.indexOf(identifier));
    return column >= 0 ? m_summaryModel->item(row, column)->text() : QString();
}

void PositionGatherWinCtr::refreshSummaryTable()
{
    // With no rows listed, each figure reads 0 whatever the account members still hold, so old
    // amounts do not remain visible after the last position is gone.
    const bool empty = m_model->rowCount() == 0;
    const auto figure = [empty](const QString &text) {
        return empty ? QStringLiteral("0") : decimalText(QString::number(leadingDouble(text), 'f', 6));
    };
    const auto difference = [empty](const QString &a, const QString &b) {
        // Position profit minus swap, in whole numbers: a profit of -2000 with a swap of 500 gives
        // -2500. The other figures keep their decimals.
        return empty ? QStringLiteral("0") : decimalText(QString::number(leadingInt64(a) - leadingInt64(b)));
    };
    const bool blue = UiSettings::themeType() == 0;
    const QStringList values[2] = {{localizedString(QStringLiteral("PSU_Summary_All")), figure(m_openSwap),
                                    figure(m_profitLoss), difference(m_profitLoss, m_openSwap)},
                                   {localizedString(QStringLiteral("PSU_Summary_WithoutLock")),
                                    figure(m_openSwapWithoutLock), figure(m_profitLossWithoutLock),
                                    difference(m_profitLossWithoutLock, m_openSwapWithoutLock)}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < int(kSummaryColumns.size()); ++c) {
            // New items can be made at each refresh because setItem takes ownership and deletes
            // the item that stood in the cell.
            auto *item = new QStandardItem(values[r].at(c));
            item->setData(c == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter),
                          Qt::TextAlignmentRole);
            // The title column is white under theme 0 and black otherwise. For the figures the
            // commas are taken out before the number is read back, so that -1,234 is read as -1234
            // and not cut off at the comma.
            item->setData(c == 0 ? (blue ? QColor(Qt::white) : QColor(Qt::black))
                                 : ListCellDelegate::signColor(leadingDouble(QString(values[r].at(c)).remove(u','))),
                          Qt::ForegroundRole);
            m_summaryModel->setItem(r, c, item);
        }
}

void PositionGatherWinCtr::layoutSummaryTable()
{
    // While the flag is set, the box is neither read nor stored, and the layout uses the
    // m_isSummaryEnable already held. A click on the box arrives with the flag cleared and so
    // changes both the screen and the frame's record.
    if (!m_loadingSummary) {
        m_isSummaryEnable = m_buttonSummaryCheck->isChecked();
        if (MDIDelegate *frame = mdiDelegate())
            frame->setIsShowSummary(m_isSummaryEnable);
    }
    // The buttons wrap, so the bar's height depends on the width and is worked out again at each
    // pass.
    const int top = WrappingBar::heightOf(m_topView, width());
    m_topView->setGeometry(0, 0, width(), top);
    if (m_isSummaryEnable) {
        applyListRowHeights(m_summaryTable);
        // The gap of 6 here and the 12 in listTop belong together: 6 above the table and 6 below.
        // With a bar of 30 and a table of 70, the table covers 36 to 106 and the list starts at
        // 112.
        m_summaryTable->setGeometry(0, top + 6, kSummaryWidth, summaryTableHeight());
        m_summaryTable->show();
    } else {
        m_summaryTable->hide();
    }
    const int y = listTop();
    // A window shorter than the bar and summary would give a negative height: 100 high with the
    // list at 112 makes -17, which is held at 0.
    m_table->setGeometry(0, y, width(), std::max(0, height() - y - kSpaceUnderList));
}

int PositionGatherWinCtr::summaryTableHeight()
{
    // The 2 is the row count of the summary model; a further row there would need it changed, as
    // the table does not scroll.
    return tableHeaderHeight() + 2 * tableRowHeight() + 4;
}

int PositionGatherWinCtr::listTop() const
{
    return WrappingBar::heightOf(m_topView, width()) + (m_isSummaryEnable ? summaryTableHeight() + 12 : 6);
}

int PositionGatherWinCtr::heightForOneRow() const
{
    // Gives 0 while the views have not been built.
    if (!m_table || !m_topView)
        return 0;
    // Built from the same parts as layoutSummaryTable, so a window of exactly this height leaves
    // the list room for its titles and one row.
    return listTop() + m_table->heightForOneRow() + kSpaceUnderList;
}

void PositionGatherWinCtr::updateAutoSettlementSearchDto()
{
    // The title is kept in the member even when there is no frame to show it, so screenTitle gives
    // the text in either case.
    m_screenTitle =
        platform::format(QStringLiteral("%@%@"), localizedString(QStringLiteral("PSU_screenTitle")),
                         autoSettlementText(dataProvider()->getAutoSettlementSettingSearchDtoForUpdatingUI()));
    if (MDIDelegate *frame = mdiDelegate())
        frame->setScreenTitle(m_screenTitle);
}

// ---------------------------------------------------------------- look and print

void PositionGatherWinCtr::changeFontSize()
{
    // The layout comes last because the bar, header and row heights it measures can change with
    // the font. A menu font size that is not positive is replaced by 12.
    m_table->changeFontSize();
    const int size = menuFontPointSize();
    const QFont font = UiSettings::appFontWithSize(size > 0 ? size : 12);
    m_summaryTable->setFont(font);
    m_summaryTable->horizontalHeader()->setFont(font);
    layoutSummaryTable();
}

void PositionGatherWinCtr::changeDesignSetting()
{
    m_table->changeDesignSetting();
    // The summary's colours are stored in its items, so they must be set anew after a design
    // change; the list's model works its colours out when the view asks.
    refreshSummaryTable();
}

void PositionGatherWinCtr::clickGearMenuItem1()
{
    // The printed heading is the plain screen title, without the automatic settlement text that
    // the frame's title carries.
    printTableImage(m_table->captureImage(), {localizedString(QStringLiteral("PSU_screenTitle"))},
                    m_table->captureRect());
}

void PositionGatherWinCtr::resizeEvent(QResizeEvent *event)
{
    NSBaseViewController::resizeEvent(event);
    // The earlier value is put back instead of false: a resize that comes before awakeFromNib has
    // restored the box must leave the flag set, or a later layout would store the wrong state.
    const bool loading = m_loadingSummary;
    m_loadingSummary = true; // a layout pass never stores the summary's state
    layoutSummaryTable();
    m_loadingSummary = loading;
}

QWidget *PositionGatherWinCtr::dialogParent() const
{
    // When the frame has a detached window, dialogs belong to that one; otherwise, or without a
    // frame, they take this widget's own top-level window.
    if (MDIDelegate *frame = mdiDelegate())
        if (QWidget *detached = frame->detachedWindow())
            return detached;
    return window();
}
