/*
 * Gathers what the settlement pages share: painting, table set-up, moving views between areas,
 * reading pairs, rates, dates and times, and the call that settles positions. The functions keep
 * no state of their own; colours, pair data, settings and the service are looked up anew on each
 * call. Many lookups fall back in steps, such as from a design colour to a theme colour. Colours
 * are written into palettes and cells when a function runs, so after a design change the painting
 * has to be run again.
 */
#include "settlement/common/SettlementUi.h"

#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>
#include <QWidget>

#include "WebService/MarketConditionLookup.h"
#include "ui/kit/ColumnCatalogue.h"
#include "WebService/WebService.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/ServerTime.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SessionServices.h"
#include "platform/Format.h"
#include "push/cache/CommonUtils.h"
#include "ui/calendar/PopupDatePicker.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableHeaderCell.h"
#include "core/OrderRateRules.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

namespace settlementui {

namespace {

// The colour on the roles of a usable control, the theme's dimmed text on
// those of one that cannot be used, so that a disabled button, check box or
// label never reads as one that can be clicked.
void setTextRoles(QPalette &p, std::initializer_list<QPalette::ColorRole> roles, const QColor &colour)
{
    // All three groups are set so that the text keeps its colour when the window loses focus and
    // dims only when the control is disabled. Without a dimmed colour in the theme, the normal one
    // is used there too.
    const OptionalColor dimmed = ColorDataBases::textColorDisableButton();
    for (QPalette::ColorRole role : roles) {
        p.setColor(QPalette::Active, role, colour);
        p.setColor(QPalette::Inactive, role, colour);
        p.setColor(QPalette::Disabled, role, dimmed ? *dimmed : colour);
    }
}

} // namespace

// Sets the text roles of labels, buttons and input fields together, so one call suits each of
// them. Without a colour the widget keeps its palette.
void paintText(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette p = widget->palette();
    setTextRoles(p, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, *colour);
    widget->setPalette(p);
}

void paintBackground(QWidget *widget, const OptionalColor &colour)
{
    setBackgroundColour(widget, colour);
}

void paintButton(QWidget *button)
{
    if (!button)
        return;
    QPalette p = button->palette();
    // Set without a group, the face is the same in every state; only the title dims on a disabled
    // button.
    if (const OptionalColor face = ColorDataBases::darkColorTheme())
        p.setColor(QPalette::Button, *face);
    if (const OptionalColor title = ColorDataBases::colorString())
        setTextRoles(p, {QPalette::ButtonText}, *title);
    button->setPalette(p);
}

void placeConfirmationButtons(QWidget *back, QWidget *order, int right, int y)
{
    // The order button goes first because the back button is placed from it. With right 300, an
    // order width of 80 and a back width of 60, they land at x 220 and 152.
    order->move(right - order->width(), y);
    back->move(order->x() - 8 - back->width(), y);
}

QWidget *newDivider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("horizontalLine"));
    line->setFixedHeight(1);
    paintBackground(line, ColorDataBases::colorBorderAndLine());
    return line;
}

// Reuses the cell if there is one, so a table can be refreshed in place; a new cell belongs to the
// table. A missing colour leaves the cell's earlier colour standing, so a caller that changes
// colours must pass one each time. The row and column must already exist.
QTableWidgetItem *setTableCell(QTableWidget *table, int row, int column, const QString &text, Qt::Alignment alignment,
                               const OptionalColor &textColour, const OptionalColor &background)
{
    QTableWidgetItem *cell = table->item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        // Enabled only: the cell can be neither selected nor edited.
        cell->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, column, cell);
    }
    if (cell->text() != text)
        cell->setText(text);
    cell->setTextAlignment(alignment);
    if (textColour)
        cell->setForeground(*textColour);
    if (background)
        cell->setBackground(*background);
    return cell;
}

OptionalColor signColour(const OptionalText &figure)
{
    const auto design = DesignSettingData::getDesignSettingData();
    if (!design)
        return ColorDataBases::colorString();
    // Commas are removed first, as reading "-1,234" would otherwise stop at -1. Only the whole
    // part counts, so "-0.4" takes the zero colour.
    const qint64 value = leadingInt64(QString(figure.value_or(QString())).remove(u','));
    return value > 0 ? design->list_plusValueTextColor()
        : value < 0  ? design->list_minusValueTextColor()
                     : design->list_zeroValueTextColor();
}

OptionalColor listTextColour()
{
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor colour = design ? design->list_commonTextColor() : std::nullopt;
    // A design may exist and still lack this colour, hence the second fallback to the theme.
    return colour ? colour : ColorDataBases::colorString();
}

OptionalColor pairTextColour()
{
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor colour = design ? design->list_currencyPairTextColor() : std::nullopt;
    return colour ? colour : listTextColour();
}

OptionalColor rowBackground(int row)
{
    return ColorDataBases::colorRowOddEvenList(row % 2 == 0);
}

void setHeaderTitles(QTableWidget *table, const QStringList &titles)
{
    table->setHorizontalHeaderLabels(titles);
    // This header keeps a title in cells of its own, so the table's labels alone are not enough.
    // Titles without a cell are skipped.
    if (auto *header = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader())) {
        for (int c = 0; c < titles.size(); ++c)
            if (const auto cell = header->headerCell(c))
                cell->title = titles.at(c);
        header->viewport()->update();
    }
}

void setUpListTable(QTableWidget *table)
{
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(22);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSortingEnabled(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    disableScrollElasticity(table);
    setupTableHeader(table);
    applyThemedHeaderCells(table, false);
    paintTableBackground(table);
}

void paintTableBackground(QTableWidget *table)
{
    if (!table)
        return;
    // The viewport fills with the window colour: the base one stays that of
    // the text fields its cells hold (the lots' steppers).
    table->viewport()->setBackgroundRole(QPalette::Window);
    paintBackground(table->viewport(), ColorDataBases::colorTableBackground());
}

int setUpListColumns(QTableWidget *table, const ColumnCatalogue &catalogue, const QStringList &identifiers)
{
    // The columns come first, so that the header set-up below works on the final ones.
    const int width = setTableColumns(table, catalogue, identifiers);
    setUpListTable(table);
    return width;
}

// Takes a view off its page without destroying it. It is parked under its window, not left without
// a parent, so that the window still owns it and putIntoArea can bring it back. A view that is
// itself the window, or already its direct child, is only hidden.
void removeFromPage(QWidget *view)
{
    if (!view)
        return;
    view->hide();
    QWidget *owner = view->window();
    if (owner && owner != view && view->parentWidget() != owner)
        view->setParent(owner);
    view->hide();
}

void putIntoArea(QWidget *view, QWidget *area)
{
    if (!view || !area)
        return;
    if (view->parentWidget() != area)
        view->setParent(area);
    view->move(0, 0);
    view->resize(area->width(), view->height());
    // setParent leaves a widget hidden, so it has to be shown again. Its width has followed the
    // area, while its height stays its own.
    view->show();
}

bool areaHolds(const QWidget *area, const QWidget *view)
{
    // isHidden and not isVisible: a view counts as held even while the area or its window is not
    // on screen.
    return area && view && view->parentWidget() == area && !view->isHidden();
}

void linkKeyView(QWidget *first, QWidget *second)
{
    // Qt can only link the tab order of two widgets in the same window, so other pairs are
    // skipped.
    if (!first || !second || first == second || first->window() != second->window())
        return;
    QWidget::setTabOrder(first, second);
}

QString intText(qint64 value)
{
    return platform::format(QStringLiteral("%ld"), value);
}

double textValue(const OptionalText &text)
{
    return OrderRateRules::rateValue(text);
}

qint64 textInt(const OptionalText &text)
{
    return leadingInt64(text);
}

QString pairTextOfCode(const OptionalText &symbolCode)
{
    if (!symbolCode || symbolCode->isEmpty())
        return QString();
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*symbolCode);
    return pair ? textOrEmpty(pair->symbolText) : QString();
}

// 0 can mean a pair without decimals, an empty code or an unknown pair; callers cannot tell these
// apart.
int decimalsOfCode(const OptionalText &symbolCode)
{
    if (!symbolCode || symbolCode->isEmpty())
        return 0;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*symbolCode);
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

RateRow currentRateOfCode(const OptionalText &symbolCode)
{
    if (!symbolCode || symbolCode->isEmpty())
        return nullptr;
    const DataProvider::RateRow row = CommonUtils::findRateInformationFromSymbolCode(*symbolCode);
    if (!row)
        return nullptr;
    if (row->currpairText && !row->currpairText->isEmpty())
        return row;
    // The row found is shared with other readers, so the pair's text is filled into a copy and the
    // original stays unchanged.
    auto copy = std::make_shared<PriceAndQuotationDtos>(*row);
    copy->currpairText = pairTextOfCode(symbolCode);
    return copy;
}

// The settings passed in win over the shared ones. The result can still be null, which
// pairSettings checks before use.
std::shared_ptr<OrderSettings> settingsOrShared(const std::shared_ptr<OrderSettings> &settings)
{
    return settings ? settings : OrderSettings::getOrderSettings();
}

std::shared_ptr<OrderSettingTableData> pairSettings(const std::shared_ptr<OrderSettings> &settings,
                                                    const OptionalText &symbolCode)
{
    const std::shared_ptr<OrderSettings> s = settingsOrShared(settings);
    return s ? s->getSettingsWithCurrencyCode(symbolCode) : nullptr;
}

// Splits off the last three characters as two and one: "123.456" gives "123.", "45" and "6". The
// dot is counted like any other character, and a text of exactly three leaves the first part
// empty.
std::optional<PriceParts> splitPriceText(const OptionalText &text)
{
    if (!text || text->size() < 3)
        return std::nullopt;
    const QString &t = *text;
    const qsizetype n = t.size();
    return PriceParts{t.left(n - 3), t.mid(n - 3, 2), t.right(1)};
}

// Tries the current server time, then the time in the user's information, then the local clock. A
// text that cannot be read as a date falls through to the next source, so a date is always
// returned.
QDateTime serverDate()
{
    if (const OptionalDate date = dateFromServerText(serverDateTimeText()))
        return *date;
    if (WebService *service = sessionServices().service())
        if (const std::optional<UserInfoDto> user = service->mUserInfo())
            if (const OptionalDate date = dateFromServerText(user->serverDateTime))
                return *date;
    return QDateTime::currentDateTime();
}

void setUpDatePicker(PopupDatePicker *picker, bool weekendsDisabled)
{
    if (!picker)
        return;
    // Read once, so the lower limit, today and the upper limit all start from the same moment.
    const QDateTime today = serverDate();
    picker->setMinimumDate(today);
    picker->setToday(today);
    // 8640000 seconds are 100 days of 86400 seconds.
    picker->setMaximumDate(today.addSecs(8640000));
    picker->setSundayAndSaturdayAreDisableDays(weekendsDisabled);
}

QString dateText(const std::optional<QDateTime> &date)
{
    return dateTextEnUS(date, QStringLiteral("yyyy.MM.dd"));
}

// Reads the same pattern that dateText writes, so a text made there can be turned back into its
// day.
std::optional<QDateTime> dateFromText(const OptionalText &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return dateFromTextEnUS(text, QStringLiteral("yyyy.MM.dd"));
}

// The dot separates two whole numbers and is no decimal point: "09" and "05" give "9.5", five past
// nine, while ten to ten is "9.50".
QString timeText(const QString &hour, const QString &minute)
{
    return platform::format(QStringLiteral("%d.%d"), leadingInt(hour), leadingInt(minute));
}

// Splits at the first dot. "9.5" gives "9" and "5"; "9." gives an empty minute, while "9" gives
// none at all, so a caller can tell a missing dot from a missing minute.
std::pair<QString, std::optional<QString>> splitTimeText(const OptionalText &text)
{
    const QString t = textOrEmpty(text);
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0)
        return {t, std::nullopt};
    return {t.left(dot), t.mid(dot + 1)};
}

std::optional<QStringList> executePositionExitOrder(QList<ExitOrderDtos> &items, const QString &cancelOtherOrder,
                                                    const QString &className, NSCustomResult &result)
{
    // Cleared before the service is looked up, so that without a service the caller does not read
    // an earlier reply from it.
    result = NSCustomResult();
    WebService *service = sessionServices().service();
    if (!service)
        return std::nullopt;
    int count = 0;
    return service->executePositionExitOrder(items, count, result, cancelOtherOrder,
                                             methodTag(className, QStringLiteral("executePositionExitOrder")));
}

void observeTooltipAndDesign(QObject *owner, std::function<void()> tooltipChanged, std::function<void()> designChanged)
{
    auto &center = platform::NotificationCenter::defaultCenter();
    QPointer<QObject> guard(owner);
    // Wraps a callback so that it runs on the GUI thread whichever thread posts the notification.
    // The owner may be destroyed while the call waits there, so the guard is tested again just
    // before the callback runs.
    const auto onGui = [guard](std::function<void()> f) {
        return [guard, f](const platform::Notification &) {
            platform::runOnMain(guard.data(), [guard, f] {
                if (guard)
                    f();
            });
        };
    };
    center.addObserver(owner, TooltipSetting::kChangeTooltipNotification, onGui(std::move(tooltipChanged)));
    center.addObserver(owner, NOTIFICATION_CHANGE_DESIGN_SETTING, onGui(std::move(designChanged)));
}

// The setting is read at the time of the call, so tooltips must be set again when it changes;
// observeTooltipAndDesign reports that. An empty text makes Qt show no tooltip.
QString tooltip(const char *key)
{
    return TooltipSetting::isShowTooltip() ? localizedString(QString::fromLatin1(key)) : QString();
}

} // namespace settlementui
