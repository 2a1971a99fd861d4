/*
 * Gives the settlement windows shared helpers: painting widgets through their palettes, moving
 * views in and out of page areas, and turning symbol codes, prices and dates into displayable
 * values. The helpers hold no state of their own; each lookup asks the market conditions, current
 * rates, order settings or session again. Lookups that find nothing answer with an empty string, 0
 * or null, so callers must test for those values.
 */
#include "settlement/SettlementUi.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "WebService/MarketConditionLookup.h"
#include "WebService/WebService.h"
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
#include "push/CommonUtils.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/OrderRateRules.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

namespace settlementui {

// Sets three palette roles because labels, buttons and text fields each draw their text from a
// different one. An absent colour leaves the widget as it was.
void paintText(QWidget *widget, const OptionalColor &colour)
{
    if (!widget || !colour)
        return;
    QPalette p = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, *colour);
    widget->setPalette(p);
}

void paintBackground(QWidget *widget, const OptionalColor &colour)
{
    setBackgroundColour(widget, colour);
}

// Face and title are set independently: if the theme lacks one colour, that role keeps its present
// value.
void paintButton(QWidget *button)
{
    if (!button)
        return;
    QPalette p = button->palette();
    if (const OptionalColor face = ColorDataBases::darkColorTheme())
        p.setColor(QPalette::Button, *face);
    if (const OptionalColor title = ColorDataBases::colorString())
        p.setColor(QPalette::ButtonText, *title);
    button->setPalette(p);
}

QWidget *newDivider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("horizontalLine"));
    line->setFixedHeight(1);
    paintBackground(line, ColorDataBases::colorBorderAndLine());
    return line;
}

// Takes the view off its page without destroying it. It is reparented to the top-level window,
// which then owns it, so it outlives the page it was on. A view that is itself a window is only
// hidden.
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
    // setParent hides a widget, so the view needs an explicit show after the move. Its width
    // follows the area at this moment; its height stays its own.
    view->show();
}

bool areaHolds(const QWidget *area, const QWidget *view)
{
    // isHidden rather than !isVisible: a view placed in a window that is not yet on screen still
    // counts as held.
    return area && view && view->parentWidget() == area && !view->isHidden();
}

// Qt can only chain tab order inside one window, so pairs from different windows are skipped.
void linkKeyView(QWidget *first, QWidget *second)
{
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

// An unknown or empty code gives 0, which callers cannot tell from a pair that really has no
// decimals.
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
    // The name is filled into a copy, so the row obtained from the rate lookup stays unchanged for
    // its other holders.
    auto copy = std::make_shared<PriceAndQuotationDtos>(*row);
    copy->currpairText = pairTextOfCode(symbolCode);
    return copy;
}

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

// Splits off the last three characters for separate display: "151.234" becomes "151.", "23" and
// "4". A text of exactly three characters has an empty first part; a shorter one gives no parts.
std::optional<PriceParts> splitPriceText(const OptionalText &text)
{
    if (!text || text->size() < 3)
        return std::nullopt;
    const QString &t = *text;
    const qsizetype n = t.size();
    return PriceParts{t.left(n - 3), t.mid(n - 3, 2), t.right(1)};
}

// Tries the running server time first, then the time in the user information, and the local clock
// last. The result is therefore never absent, but may follow the computer's own clock.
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
    const QDateTime today = serverDate();
    picker->setMinimumDate(today);
    picker->setToday(today);
    // 8640000 seconds are 100 days of 86400, so the selectable range runs from today to 100 days
    // ahead.
    picker->setMaximumDate(today.addSecs(8640000));
    picker->setSundayAndSaturdayAreDisableDays(weekendsDisabled);
}

QString dateText(const std::optional<QDateTime> &date)
{
    return dateTextEnUS(date, QStringLiteral("yyyy.MM.dd"));
}

std::optional<QDateTime> dateFromText(const OptionalText &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return dateFromTextEnUS(text, QStringLiteral("yyyy.MM.dd"));
}

QString timeText(const QString &hour, const QString &minute)
{
    return platform::format(QStringLiteral("%d.%d"), leadingInt(hour), leadingInt(minute));
}

// Returns an empty text while tooltips are switched off; passing that to setToolTip also clears a
// tip set earlier.
QString tooltip(const char *key)
{
    return TooltipSetting::isShowTooltip() ? localizedString(QString::fromLatin1(key)) : QString();
}

} // namespace settlementui
