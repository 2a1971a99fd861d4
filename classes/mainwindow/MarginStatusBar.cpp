/*
 * Turns the account's margin record and the day's profit and loss summary into the texts and
 * colours of the bar's value labels. A refill picks the setting, takes from the data cache what
 * the caller did not give, then sends each slot's key through figureFor, which returns a text with
 * colour roles, and showFigure puts that on the label. Captions are sized last, once it is settled
 * which slots are visible. The last figure of each slot is kept, because the event filter restores
 * its colours after a palette change; the same filter opens the settings page on a double click.
 */
#include "mainwindow/MarginStatusBar.h"
#include <QHash>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/SettingsRequests.h"
#include "push/cache/DataProvider.h"
#include "ui/design/DesignSettingData.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// The leading 64-bit integer of a figure's text ("," ignored); 0 when none.
qint64 integerOf(const OptionalText &text)
{
    if (!text)
        return 0;
    // "1,234.56" becomes "1234.56" and the scan stops at the point, giving 1234: the fraction is
    // cut, not rounded. A lone sign, a text with no leading digits or a number beyond 64 bits
    // fails the conversion and gives 0.
    QString t = text->trimmed();
    t.remove(QLatin1Char(','));
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok ? value : 0;
}

// The whole text must be a number here, unlike in integerOf: "12abc" gives 0, not 12. Absent and
// zero both come back as 0, so a caller that must tell them apart tests the optional first.
double doubleOf(const OptionalText &text)
{
    if (!text)
        return 0;
    QString t = text->trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? value : 0;
}

MarginStatusBar::TextColor signColor(double value)
{
    using C = MarginStatusBar::TextColor;
    return value < 0 ? C::Minus : value > 0 ? C::Plus : C::Zero;
}

// An amount shown this way keeps the Basic colour whatever its sign.
MarginStatusBar::Figure grouped(const OptionalText &text)
{
    if (!text)
        return {MarginStatusBar::kAbsent};
    return {groupedIntegerText(text)};
}

// A figure written as a 64-bit integer, grouped, in its sign's colour.
MarginStatusBar::Figure signedInteger(const OptionalText &text)
{
    if (!text)
        return {MarginStatusBar::kAbsent};
    // The colour comes from the cut integer, so it agrees with the text: "-0.7" becomes 0 and is
    // coloured as Zero, "-1234.5" becomes -1234 and is coloured as Minus.
    const qint64 value = integerOf(text);
    return {groupedIntegerText(QString::number(value)), signColor(double(value))};
}

MarginStatusBar::Figure maintenanceRatio(const AccountMarginInfoDto &r)
{
    using F = MarginStatusBar::Figure;
    using B = MarginStatusBar::Background;
    using C = MarginStatusBar::TextColor;
    if (!r.marginMaintenanceRatio)
        return {MarginStatusBar::kAbsent};
    const double ratio = doubleOf(r.marginMaintenanceRatio);
    // No ratio (no positions, or not a number): nothing to warn about.
    if (ratio == 0)
        return {QString()};
    const double received = doubleOf(r.receivedMargin);
    const double lossCut = doubleOf(r.lossCutBaseAmount);
    const double alarm = doubleOf(r.alarmBaseAmount);
    F out;
    // The loss-cut test has to come first, since both tests can hold at once. With a loss-cut base
    // of 1000 and an alarm base of 2000, a received margin of 900 gives Red, 1500 gives Below200,
    // and 2000 gives White because the comparison is strict.
    out.background = lossCut > received ? B::Red : alarm > received ? B::Below200 : B::White;
    out.text = *r.marginMaintenanceRatio + QStringLiteral("%");
    // The ratio alone decides the text colour, apart from the amounts that decide the background:
    // 199.9 is Below200 and 200 is already Above200.
    out.color = ratio < 200 ? C::Below200 : C::Above200;
    return out;
}

// The design settings' position of each colour (the margin bar's are 34 to 40).
int designIndex(MarginStatusBar::TextColor color)
{
    // A new role needs its position here; without one it ends at 34, the Basic colour.
    switch (color) {
    case MarginStatusBar::TextColor::Basic: return 34;
    case MarginStatusBar::TextColor::Minus: return 35;
    case MarginStatusBar::TextColor::Zero: return 36;
    case MarginStatusBar::TextColor::Plus: return 37;
    case MarginStatusBar::TextColor::Below200: return 38;
    case MarginStatusBar::TextColor::Above200: return 39;
    }
    return 34;
}
constexpr int kBelow200BgIndex = 40;

// The user's colour, else the design default (a set may lack the margin
// bar's colours).
OptionalColor designColor(int index)
{
    // Even the default may have no colour at the position, so the result stays optional and
    // colorOf supplies a fixed colour as the last resort.
    if (const std::shared_ptr<DesignSettingData> d = DesignSettingData::getDesignSettingData())
        if (const OptionalColor c = d->colorAt(index))
            return c;
    return DesignSettingData::defaultColorAt(index);
}

} // namespace

MarginStatusBar::MarginStatusBar(QWidget *bar, QList<QLabel *> labels, QList<QLabel *> values,
                                 Dependencies dependencies, QObject *parent)
    : QObject(parent), m_bar(bar), m_deps(std::move(dependencies))
{
    // The lists are kept as guarded pointers, so a label destroyed later reads as null and is
    // skipped by the refill. At construction each pointer must be valid, as the filters are
    // installed on the labels right below.
    for (QLabel *label : labels)
        m_labels.append(label);
    for (QLabel *value : values)
        m_values.append(value);
    // A double click anywhere on the bar, its labels and values included.
    if (m_bar)
        m_bar->installEventFilter(this);
    for (QLabel *label : labels)
        label->installEventFilter(this);
    for (QLabel *value : values) {
        value->installEventFilter(this);
        // A label does not paint its palette's Window colour by itself; without this the warning
        // background set in showFigure would not be seen.
        value->setAutoFillBackground(true);
    }
}

MarginStatusBar::Figure MarginStatusBar::figureFor(const QString &key,
                                                   const std::optional<AccountMarginInfoDto> &account,
                                                   const std::optional<ProfitLossSummaryResultDto> &summary)
{
    // The summary's field is passed as a member pointer, so that one test covers both a missing
    // summary and a missing field; either shows as absent.
    const auto fromSummary = [&](OptionalText ProfitLossSummaryResultDto::*field, bool sign) -> Figure {
        if (!summary || !((*summary).*field))
            return {kAbsent};
        return sign ? signedInteger((*summary).*field) : grouped((*summary).*field);
    };
    if (key == QLatin1String("HSC_entryExecQtyTitle"))
        return fromSummary(&ProfitLossSummaryResultDto::entryExecQty, false);
    if (key == QLatin1String("HSC_settlementTotalAmountTitle"))
        return fromSummary(&ProfitLossSummaryResultDto::exitExecQty, false);
    if (key == QLatin1String("HSC_pipProfitLossTitle_Pure"))
        return fromSummary(&ProfitLossSummaryResultDto::pipProfitLoss, true);
    if (key == QLatin1String("HSC_swapProfitLossTitle_Pure"))
        return fromSummary(&ProfitLossSummaryResultDto::swapProfitLoss, true);
    if (key == QLatin1String("HSC_totalSettlementProfitTitle_Pure"))
        return fromSummary(&ProfitLossSummaryResultDto::totalSettledProfitLoss, true);
    if (key == QLatin1String("HSC_totalProfitOnDayTitle_Pure"))
        return fromSummary(&ProfitLossSummaryResultDto::transactionProfitLoss, true);

    // Keys whose field needs nothing but grouping. Looking up a key that is not in the table
    // yields a null member pointer, and that sends the key on to the special cases below.
    static const QHash<QString, OptionalText AccountMarginInfoDto::*> groupedFields = {
        {QStringLiteral("MW_depositMarginLabel"), &AccountMarginInfoDto::cashAmount},
        {QStringLiteral("MW_effectiveMarginLabel"), &AccountMarginInfoDto::receivedMargin},
        {QStringLiteral("MW_minMarginRequireLabel"), &AccountMarginInfoDto::orderRequiredMargin},
        {QStringLiteral("MW_orderMarginLabel"), &AccountMarginInfoDto::onOrderRequirdMargin},
        {QStringLiteral("MW_orderableAmountLabel"), &AccountMarginInfoDto::orderCapacity},
        {QStringLiteral("MW_transferableAmountLabel"), &AccountMarginInfoDto::paymentPossibleAmount},
        {QStringLiteral("MW_transferRequestAmountLabel"), &AccountMarginInfoDto::paymentScheduledAmount},
        {QStringLiteral("MW_alertBaseAmountLabel"), &AccountMarginInfoDto::alarmBaseAmount},
        {QStringLiteral("MW_lossCutBaseAmountLabel"), &AccountMarginInfoDto::lossCutBaseAmount},
    };
    // A key with its own branch below must be listed here too, or it is shown as plain text. One
    // listed here without a branch falls through to the last line and shows the leverage.
    const bool accountKey = groupedFields.contains(key) || key == QLatin1String("MW_profitLossLabel") ||
                            key == QLatin1String("MW_valuationLossLabel") ||
                            key == QLatin1String("MW_effectiveRateLabel") ||
                            key == QLatin1String("MW_positionProfitLossLabel") ||
                            key == QLatin1String("MW_unrealizedSwapLabel") || key == QLatin1String("MW_leverageLabel");
    // Tested before the record, so a key that is not known shows its own text whether or not there
    // is an account.
    if (!accountKey)
        return {key};
    if (!account)
        return {kAbsent};
    const AccountMarginInfoDto &r = *account;
    if (const auto field = groupedFields.value(key))
        return grouped(r.*field);
    if (key == QLatin1String("MW_profitLossLabel"))
        return signedInteger(r.positionProfitLoss);
    if (key == QLatin1String("MW_valuationLossLabel"))
        return signedInteger(r.positionProfitLossWithoutLockPosition);
    if (key == QLatin1String("MW_effectiveRateLabel"))
        return maintenanceRatio(r);
    if (key == QLatin1String("MW_positionProfitLossLabel")) {
        if (!r.positionProfitLoss || !r.openSwapProfitLoss)
            return {kAbsent};
        // Takes the swap part out of the position's result. Both are cut to integers before the
        // subtraction: "1,500.9" and "-200.5" give 1500 + 200 = 1700. If either is absent the
        // difference is absent too, not computed with 0.
        const qint64 difference = integerOf(r.positionProfitLoss) - integerOf(r.openSwapProfitLoss);
        return {groupedIntegerText(QString::number(difference)), signColor(double(difference))};
    }
    if (key == QLatin1String("MW_unrealizedSwapLabel")) {
        if (!r.openSwapProfitLoss)
            return {kAbsent};
        // Here the colour follows the full decimal value, so "-0.4" counts as Minus.
        return {groupedIntegerText(r.openSwapProfitLoss), signColor(doubleOf(r.openSwapProfitLoss))};
    }
    // The leverage, as the service writes it.
    return {r.nowLeverage ? *r.nowLeverage : kAbsent};
}

QColor MarginStatusBar::colorOf(TextColor color)
{
    return designColor(designIndex(color)).value_or(QColor(Qt::black));
}

QColor MarginStatusBar::colorOf(Background background)
{
    switch (background) {
    case Background::Red: return QColor(Qt::red);
    case Background::Below200: return designColor(kBelow200BgIndex).value_or(QColor(Qt::yellow));
    case Background::White: break;
    }
    return QColor(Qt::white);
}

double MarginStatusBar::widthOfString(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void MarginStatusBar::setCaption(QLabel *label, const QString &text)
{
    // The full caption is kept apart from the label's text, because fitCaptions may replace that
    // text with a shortened one and needs the whole caption again at the next fit.
    label->setProperty(kCaptionProperty, text);
}

void MarginStatusBar::fitCaptions(const QList<QLabel *> &labels)
{
    for (QLabel *label : labels) {
        // isHidden is true only for a label hidden explicitly, so captions are also fitted while
        // the window itself is not yet on screen.
        if (label->isHidden())
            continue;
        const QString text = captionOf(label);
        const int room = label->contentsRect().width();
        QFont font = label->font();
        // Each fit starts again from 12 points, so a caption made small earlier grows back when
        // there is room. In a room of 80, a caption 95 wide at 12 points and 78 at 10 is drawn
        // whole at 10; if it were still 85 wide at 10, it would be elided.
        font.setPointSizeF(12);
        if (widthOfString(text, font) > room)
            font.setPointSizeF(kSmallLabelPointSize);
        label->setFont(font);
        // Right-aligned, a caption wider than its room would run into the
        // figure before it: it ends in "…" instead.
        label->setText(widthOfString(text, font) > room ? QFontMetrics(font).elidedText(text, Qt::ElideRight, room)
                                                        : text);
    }
}

QString MarginStatusBar::captionOf(const QLabel *label)
{
    const QVariant caption = label->property(kCaptionProperty);
    return caption.isValid() ? caption.toString() : label->text();
}

void MarginStatusBar::showFigure(QLabel *value, const Figure &figure)
{
    const int slot = m_values.indexOf(value);
    // A label outside the value list is still drawn, but its figure is not remembered.
    if (slot >= 0) {
        while (m_shown.size() <= slot)
            m_shown.append(std::nullopt);
        // Stored before the palette is set: setPalette sends PaletteChange at once, and the event
        // filter would answer it with the previous figure's colours.
        m_shown[slot] = figure;
    }
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, colorOf(figure.color));
    palette.setColor(QPalette::Window, colorOf(figure.background));
    // Refills are frequent and mostly leave the colours alone; the comparison saves a palette
    // event and a repaint each time.
    if (palette != value->palette())
        value->setPalette(palette);
    value->setText(figure.text);
}

void MarginStatusBar::changeMarginStatusBarDisplay(const std::optional<AccountMarginInfoDto> &accountDetail)
{
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    // Without order settings, or with order settings that have no bar setting, the default setting
    // decides the slots.
    std::shared_ptr<MarginStatusBarSetting> setting = settings ? settings->marginStatusBarSetting() : nullptr;
    if (!setting)
        setting = MarginStatusBarSetting::initWithDefault();
    changeMarginStatusBarDisplay(*setting, accountDetail);
}

void MarginStatusBar::changeMarginStatusBarDisplay(const MarginStatusBarSetting &setting,
                                                   const std::optional<AccountMarginInfoDto> &accountDetail)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // A record given by the caller wins over the cache's copy. If neither exists, the account keys
    // show as absent.
    std::optional<AccountMarginInfoDto> account = accountDetail;
    if (!account && m_deps.dataProvider)
        account = m_deps.dataProvider->getAccountDetailForUpdatingUI();
    const std::optional<ProfitLossSummaryResultDto> summary =
        m_deps.dataProvider ? m_deps.dataProvider->getProfitLossSummary() : std::nullopt;
    QList<QLabel *> labels;
    // Slots pair up by position and end with the shorter list; setting keys beyond the last pair
    // are not shown.
    for (int i = 0; i < m_labels.size() && i < m_values.size(); ++i) {
        QLabel *label = m_labels[i];
        QLabel *value = m_values[i];
        if (!label || !value)
            continue;
        labels.append(label);
        // With four keys and six slots, slots 4 and 5 are hidden. The show calls below bring them
        // back when a later setting has more keys.
        if (i >= setting.dataDisplay.size()) {
            label->hide();
            value->hide();
            continue;
        }
        label->show();
        value->show();
        const QString &key = setting.dataDisplay[i];
        setCaption(label, localizedString(key));
        showFigure(value, figureFor(key, account, summary));
    }
    // Must follow the loop, since hidden labels are passed over and visibility is only settled
    // there.
    fitCaptions(labels);
}

void MarginStatusBar::clearMarginInfo()
{
    // The remembered figures stay, but the event filter takes only colours from them, so a palette
    // change does not bring an old amount back.
    for (const QPointer<QLabel> &value : std::as_const(m_values))
        if (value)
            value->setText(kAbsent);
}

bool MarginStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        const int slot = m_values.indexOf(qobject_cast<QLabel *>(watched));
        if (slot >= 0 && slot < m_shown.size() && m_shown[slot]) {
            const Figure figure = *m_shown[slot];
            QLabel *value = m_values[slot];
            QPalette palette = value->palette();
            palette.setColor(QPalette::WindowText, colorOf(figure.color));
            palette.setColor(QPalette::Window, colorOf(figure.background));
            // Setting the palette raises another PaletteChange that comes back into this filter;
            // the comparison ends the round, as the colours are equal the second time.
            if (palette != value->palette())
                value->setPalette(palette);
        }
    }
    // A second click in a row; a third comes as a plain press and does nothing.
    if (event->type() == QEvent::MouseButtonDblClick) {
        // With no menu source given, only the bar's own visibility counts.
        const std::shared_ptr<MenuSetting> menu = m_deps.menuSetting ? m_deps.menuSetting() : nullptr;
        const bool hidden = (menu && menu->isHideMarginStatusBar) || !m_bar || !m_bar->isVisible();
        // Only the left button opens the page, and the event is then consumed. Other double clicks
        // go on to the widget as usual.
        if (!hidden && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(kSettingPage);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
