/*
 * Drives one cell of the rate panel: it builds the views, pushes each new model into them, and
 * turns clicks, menu choices and lot edits into orders, alerts and model changes. A rate arrives
 * through setData and goes on to initCellWithData, which compares before it writes so that few
 * views redraw. Typing, arrow keys, the stepper and the wheel all meet in setLot, which keeps
 * model, field and stepper in step and tells the lot delegate. Menu actions depend on the side
 * that the last right click left in m_type.
 */
#include "rates/RatePanelViewCell.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "mainwindow/api/ChartRequests.h"
#include "push/cache/CommonUtils.h"
#include "rates/LotFormatter.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/RateOrderMethod.h"
#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelGeometry.h"
#include "rates/RatePanelHeaderView.h"
#include "rates/RatePanelStepper.h"
#include "rates/RatePanelViewCellModel.h"
#include "rates/RatePanelViewCtrSetting.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/KeyLoopDelegate.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/widgets/TextStepperViewDelegate.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/ActionAvailability.h"
#include "mainwindow/api/QuickOrderRequests.h"

using ratepanel::colorOr;

namespace {

// Ties an action's tag to its text keys. The tag is also stored as the action's data, which is how
// menuItem finds the action again for new titles and tooltips.
struct MenuEntry
{
    int tag;
    const char *titleKey;
    const char *toolTipKey;
};

// In the menu's order.
const MenuEntry kMenuEntries[] = {
    {RatePanelViewCell::MarketItem, "RatePanelViewCtr_Popup_Market_Title", "RatePanelViewCtr_Popup_Market_ToolTip"},
    {RatePanelViewCell::LimitItem, "RatePanelViewCtr_Popup_Limit_Title", "RatePanelViewCtr_Popup_Limit_ToolTip"},
    {RatePanelViewCell::StopLossItem, "RatePanelViewCtr_Popup_Stop_Title", "RatePanelViewCtr_Popup_Stop_ToolTip"},
    {RatePanelViewCell::TrailItem, "RatePanelViewCtr_Popup_Trail_Title", "RatePanelViewCtr_Popup_Trail_ToolTip"},
    {RatePanelViewCell::TimeMarketItem, "RatePanelViewCtr_Popup_TSM_Title", "RatePanelViewCtr_Popup_TSM_ToolTip"},
    {RatePanelViewCell::TimeLimitItem, "RatePanelViewCtr_Popup_TSL_Title", "RatePanelViewCtr_Popup_TSL_ToolTip"},
    {RatePanelViewCell::TimeStopItem, "RatePanelViewCtr_Popup_TSSL_Title", "RatePanelViewCtr_Popup_TSSL_ToolTip"},
    {RatePanelViewCell::QuickItem, "RatePanelViewCtr_Popup_Quick_Title", "RatePanelViewCtr_Popup_Quick_ToolTip"},
    {RatePanelViewCell::AddAlertItem, "Rate_Time_Add_Alert", "Rate_Time_Add_Alert_Tooltip"},
};

QString lotText(double value)
{
    // Rounds halves up, then clamps, and writes no decimals: 2.5 gives "3", -1 gives "0".
    return QString::number(std::clamp(std::floor(value + 0.5), 0.0, double(RatePanelViewCell::kMaxLot)), 'f', 0);
}

} // namespace

// A null model is replaced by an empty one, and setData refuses null, so the methods here read
// m_data without a check.
RatePanelViewCell::RatePanelViewCell(const std::shared_ptr<RatePanelViewCellModel> &data, QObject *parent)
    : QObject(parent),
      m_data(data ? data : std::make_shared<RatePanelViewCellModel>()),
      m_setting(RatePanelViewCtrSetting::initWithDefault()),
      m_theme(RatePanelThemeManager::getThemeManager())
{
    initDefaultDataWithFont1(m_theme->typeFont(), m_theme->rateFont());
    m_tempHeaderHeight = 0;

    // The views of the cell (its root view holds the others).
    m_bgView = new RatePanelBackgroundView();
    // This view, its siblings and the menu are children of m_bgView, so they are deleted together
    // with it.
    m_headerView = new RatePanelHeaderView(m_bgView);
    m_bidView = new MyAnimateBevelView(m_bgView);
    m_askView = new MyAnimateBevelView(m_bgView);
    m_lotTextField = new RatePanelColorTextField(m_bgView);
    m_lotStepper = new RatePanelStepper(m_bgView);
    m_menu = new QMenu(m_bgView);
    m_menu->setToolTipsVisible(true);
    // The actions start without text; initCell fills in titles and tooltips once they all exist.
    for (const MenuEntry &entry : kMenuEntries) {
        QAction *item = m_menu->addAction(QString());
        item->setData(entry.tag);
        connect(item, &QAction::triggered, this, [this, tag = entry.tag] { clickedOnItem(tag); });
        if (entry.tag == AddAlertItem)
            enableWhileAvailable(m_menu, item, [] { return chartRequests().canShowChartAlert(); });
        else if (entry.tag == QuickItem)
            enableWhileAvailable(m_menu, item, [] { return quickOrderRequests().canOpenQuickOrder(); });
        if (entry.tag == TrailItem || entry.tag == TimeStopItem || entry.tag == QuickItem)
            m_menu->addSeparator();
    }
    auto *formatter = new LotFormatter(m_lotTextField);
    formatter->attachTo(m_lotTextField);
    m_lotTextField->installEventFilter(this);
    // textEdited comes from the user's edits and not from setText, so a lot that setLot writes
    // into the field does not come back here.
    connect(m_lotTextField, &QLineEdit::textEdited, this, [this](const QString &text) { controlTextDidChange(text); });
    m_lotStepper->setAction([this] { onStepperChanged(); });

    // What loading the cell does.
    m_lotUnitFont = fontAt(m_theme->typeFont(), 12);
    m_bgView->setTextFont(m_lotUnitFont);
    m_lotTextField->setFont(m_lotUnitFont);
    m_lotTextField->setScrollAction([this](double delta) { mouseScrollWheelWithNumber(delta); });
    initCell();
    initCellWithData();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { setMenuToolTips(); });
}

RatePanelViewCell::~RatePanelViewCell()
{
    // The observer's callback captures this, so it has to go before the cell does.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The root view belongs to the host frame once it has been placed.
    if (m_bgView && !m_bgView->parent())
        delete m_bgView;
}

QAction *RatePanelViewCell::menuItem(int tag) const
{
    // Separators are actions too. They carry no data, which reads as 0, so they are skipped lest
    // one answer for a tag of 0.
    for (QAction *item : m_menu->actions())
        if (!item->isSeparator() && item->data().toInt() == tag)
            return item;
    return nullptr;
}

void RatePanelViewCell::initCell()
{
    // Both buttons share one menu, so a chosen action can't tell which of them opened it;
    // rightMouseClicked records that side.
    m_bidView->setMenu(m_menu);
    m_askView->setMenu(m_menu);
    setMenuTitles();
    setMenuToolTips();
    m_bidView->setSideString(QStringLiteral("BID"));
    m_askView->setSideString(QStringLiteral("ASK"));
    m_bidView->setTagID(MyAnimateBevelView::kBidTag);
    m_askView->setTagID(MyAnimateBevelView::kAskTag);
    m_bidView->setDelegate(this);
    m_askView->setDelegate(this);
    // A placeholder until initCellWithData writes the model's lot; the constructor calls the two
    // in that order.
    m_lotTextField->setText(QStringLiteral("999999999"));
    initColors();
}

void RatePanelViewCell::initColors()
{
    // These colours are copied into the views, so a theme change has to come through here again
    // before the repaint, as applyDesignSetting does.
    m_headerView->setTextColor(
        colorOr(DesignSettingData::getDesignSettingData()->rate_headerTextColor(), QColor(255, 255, 255)));
    m_lotTextField->setColors(colorOr(ColorDataBases::ratePanelTextFieldForground(), QColor(0, 0, 0)),
                              colorOr(ColorDataBases::ratePanelTextFieldBackground(), QColor(255, 255, 255)));
    m_lotTextField->setSelectedColor(ColorDataBases::ratePanelTextFieldSelect());
    m_lotTextField->setBordered(true);
    m_lotTextField->setBorderColor(colorOr(ColorDataBases::ratePanelBorderComponent(), QColor(128, 128, 128)));
}

void RatePanelViewCell::setMenuTitles()
{
    const QFont font = ApplicationFont::shared().appFontWithSize(12);
    for (const MenuEntry &entry : kMenuEntries)
        if (QAction *item = menuItem(entry.tag)) {
            item->setText(localizedString(QString::fromLatin1(entry.titleKey)));
            item->setFont(font);
        }
}

void RatePanelViewCell::setMenuToolTips()
{
    const bool show = TooltipSetting::isShowTooltip();
    for (const MenuEntry &entry : kMenuEntries)
        if (QAction *item = menuItem(entry.tag))
            item->setToolTip(show ? localizedString(QString::fromLatin1(entry.toolTipKey)) : QString());
}

void RatePanelViewCell::setRootView(RatePanelFlippedView *root)
{
    m_bidView->setRootView(root);
    m_askView->setRootView(root);
}

namespace {

// The price buttons compare what a new model changed with their last paint
// once it has all been set (the flash and the texts).
struct HeldRedraws
{
    // Tying the hold to a scope means that each way out of a method releases both buttons, the
    // early return in setData included. Both pointers must be non-null.
    HeldRedraws(MyAnimateBevelView *a, MyAnimateBevelView *b)
        : buttons{a, b}
    {
        for (MyAnimateBevelView *button : buttons)
            button->holdRedraws();
    }
    ~HeldRedraws()
    {
        for (MyAnimateBevelView *button : buttons)
            button->releaseRedraws();
    }
    MyAnimateBevelView *buttons[2];
};

} // namespace

void RatePanelViewCell::setData(const std::shared_ptr<RatePanelViewCellModel> &data)
{
    if (!data)
        return;
    // Sameness is by pointer. With the same object the flashes run again but no text is compared,
    // so new texts have to arrive in a new model object.
    if (data == m_data) {
        const HeldRedraws held(m_bidView, m_askView);
        prepareAnimation();
        return;
    }
    m_data = data;
    initCellWithData();
}

void RatePanelViewCell::initCellWithData()
{
    const HeldRedraws held(m_bidView, m_askView);
    prepareAnimation();
    // A rate changes a few texts of the cell: only the views whose texts
    // changed are redrawn (the flashes redraw their buttons themselves).
    const bool headerChanged = m_headerView->cpText() != OptionalText(m_data->symbolText)
                               || m_headerView->spreadRate() != m_data->spreadRate;
    // The comparison above must come before these setters, which overwrite what it reads. They
    // just store; the redraw is asked for at the end.
    m_headerView->setCpText(m_data->symbolText);
    m_headerView->setSpreadRate(m_data->spreadRate);
    auto setPrices = [](MyAnimateBevelView *button, const QString &w, const QString &c, const QString &e) {
        if (button->wRate() == w && button->cRate() == c && button->eRate() == e)
            return;
        button->setERate(e);
        button->setCRate(c);
        button->setWRate(w);
        button->redrawChanges();
    };
    setPrices(m_bidView, m_data->bidWRate, m_data->bidCRate, m_data->bidERate);
    setPrices(m_askView, m_data->askWRate, m_data->askCRate, m_data->askERate);
    // The lot shown is the last model's (or the one typed since) unless the
    // pair's stored lot has changed.
    if (!m_shownLot || *m_shownLot != m_data->lot) {
        // setText moves the cursor and drops the selection, so a field that already shows this lot
        // is left alone.
        if (m_lotTextField->text() != m_data->lot)
            m_lotTextField->setText(m_data->lot);
        // Unlike setLot, this path does not call the lot delegate: the lot came with the model,
        // not from the user. If "5" was shown, a new rate with lot "5" skips this block and one
        // with "8" enters it.
        m_lotStepper->setDoubleValue(m_data->lot.toDouble());
        m_shownLot = m_data->lot;
    }
    // The labels in the language of the moment, looked up again when it
    // changes.
    const SettingInfo *settingInfo = SettingInfo::existingSettingInfo();
    // Before any settings object exists, language 0 is used. The labels are made again if the
    // later language differs.
    const int language = settingInfo ? settingInfo->languageType() : 0;
    if (!m_labels.made || m_labels.language != language)
        m_labels = {true,
                    language,
                    localizedStringForLanguage(QStringLiteral("RatePanelViewCtr_Lot_Unit"), language),
                    {localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_High"), language),
                     localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_Low"), language),
                     localizedStringForLanguage(QStringLiteral("RatePanelViewCtrl_Change"), language)}};
    // The texts made of the same parts as the last ones are those again.
    OptionalText lotUnit;
    // Without a trade unit the text stays absent rather than empty. Otherwise the joined text is
    // rebuilt when the unit or its label differs from the last ones.
    if (m_data->tradeUnit) {
        const QString &label = m_labels.lotUnit;
        if (m_lotUnitParts.tradeUnit != m_data->tradeUnit || m_lotUnitParts.label != label)
            m_lotUnitParts = {m_data->tradeUnit, label, label + groupedIntegerText(m_data->tradeUnit)};
        lotUnit = m_lotUnitParts.text;
    }
    // The high/low/change line is made while the display mode shows it; a
    // layout pass that brings it into view makes it then.
    const bool lineShown = showsHighLowChange();
    // While the line is hidden the view's own old text is taken, so the comparison below finds no
    // change. The stale flag records that the text may be behind the model.
    const OptionalText highLowChange = lineShown ? highLowChangeText() : m_bgView->highLowChangeText();
    m_highLowChangeStale = !lineShown;
    // The face redraws whole for a new lot unit (seldom), and only the band
    // of the high/low/change line for a new line (nearly every rate).
    if (m_bgView->lotUnit() != lotUnit) {
        // A new lot unit takes the line's text along, so one full update serves both and the
        // narrower redraw is not needed.
        m_bgView->setLotUnit(lotUnit);
        m_bgView->setHighLowChangeText(highLowChange);
        m_bgView->update();
    } else if (m_bgView->highLowChangeText() != highLowChange) {
        m_bgView->setHighLowChangeText(highLowChange);
        m_bgView->redrawHighLowChange();
    }
    if (headerChanged)
        m_headerView->update();
}

bool RatePanelViewCell::showsHighLowChange() const
{
    const int mode = m_setting ? m_setting->displayMode : 0;
    return mode == RatePanelViewCtrSetting::WithHighLowChange
        || mode == RatePanelViewCtrSetting::WithLotAndHighLowChange;
}

OptionalText RatePanelViewCell::highLowChangeText()
{
    // An empty pair is not looked up. With no rate found the result is an absent text, and the
    // cached parts stay as they were.
    const DataProvider::RateRow rate = m_data->symbolText.isEmpty()
                                           ? nullptr
                                           : CommonUtils::findRateInformationFromSymbolText(m_data->symbolText);
    OptionalText highLowChange;
    if (rate) {
        const QString *labels = m_labels.highLowChange;
        HighLowChangeParts &last = m_highLowChangeParts;
        // The labels belong to the comparison as well as the three values, so a language change
        // rebuilds the text even at an unchanged rate. m_labels must be filled before this runs;
        // initCellWithData sees to that.
        if (!last.made || last.high != rate->highPrice || last.low != rate->lowPrice || last.change != rate->changeRatio
            || !std::equal(labels, labels + 3, last.labels)) {
            QString change = rate->changeRatio.value_or(QString());
            // Whatever lacks a minus sign gets a plus: "0.25" becomes "+0.25" and "0.00" becomes
            // "+0.00", while "-0.25" and an absent change stay as they are.
            if (!change.isEmpty() && !change.startsWith(QLatin1Char('-')))
                change.prepend(QLatin1Char('+'));
            last.made = true;
            last.high = rate->highPrice;
            last.low = rate->lowPrice;
            last.change = rate->changeRatio;
            std::copy(labels, labels + 3, last.labels);
            // "<high> <price>   <low> <price>   <change> <change>"
            const QString high = rate->highPrice.value_or(QString());
            const QString low = rate->lowPrice.value_or(QString());
            const QLatin1StringView space(" "), gap("   ");
            QString text;
            // The spacing is three single spaces and two gaps of three, 2 * (1 + 3) + 1 = 9
            // characters, so the appends fit in one allocation.
            text.reserve(labels[0].size() + high.size() + labels[1].size() + low.size() + labels[2].size()
                         + change.size() + 2 * (space.size() + gap.size()) + space.size());
            text.append(labels[0]).append(space).append(high).append(gap);
            text.append(labels[1]).append(space).append(low).append(gap);
            text.append(labels[2]).append(space).append(change);
            last.text = text;
        }
        highLowChange = last.text;
    }
    return highLowChange;
}

void RatePanelViewCell::prepareAnimation()
{
    const bool icon = m_setting && m_setting->animateMethod == RatePanelViewCtrSetting::IconAnimation;
    const QList<double> &frames = icon ? m_theme->iconAnimationFrame() : m_theme->bgAnimationFrame();
    // A flash of the same frames starts over on the animation it runs.
    if (!m_bidAnime || m_bidAnime->frames() != frames)
        m_bidAnime = std::make_shared<AlphaAnimation>(frames);
    if (!m_askAnime || m_askAnime->frames() != frames)
        m_askAnime = std::make_shared<AlphaAnimation>(frames);
    const int method = m_setting ? m_setting->animateMethod : 1;
    m_bidView->setAnimateMethod(method);
    m_askView->setAnimateMethod(method);
    // The status goes in with the animation, and processAnimation reads it back through
    // upOrDown(), so it has to run after both of these calls.
    m_askView->setAnimation(m_askAnime, m_data->askStatus);
    m_bidView->setAnimation(m_bidAnime, m_data->bidStatus);
    processAnimation();
}

void RatePanelViewCell::processAnimation()
{
    // An unchanged side is stopped explicitly, or a flash begun by the previous rate would run on
    // beside a price that did not move.
    for (MyAnimateBevelView *button : {m_bidView, m_askView}) {
        if (button->upOrDown() == RatePanelViewCellModel::Unchanged)
            button->stopFlash();
        else
            button->doFlash();
    }
}

void RatePanelViewCell::applyDesignSetting()
{
    // The stored colours are renewed first, then the views are repainted; the fills and bevels are
    // looked up during that paint.
    initColors();
    m_headerView->update();
    m_bidView->update();
    m_askView->update();
    m_bgView->update();
}

void RatePanelViewCell::redrawHeaderViewWhenSpreadChanged()
{
    m_headerView->update();
}

// ---- Clicks ----

void RatePanelViewCell::leftMouseClicked(QWidget *sender)
{
    const auto *button = qobject_cast<MyAnimateBevelView *>(sender);
    if (!button)
        return;
    // Whatever is not tagged as bid is treated as ask. A click on the bid sells at the bid rate,
    // one on the ask buys at the ask rate.
    const bool bid = button->tagID() == MyAnimateBevelView::kBidTag;
    RateOrderMethod::PriceClick click;
    click.currencyPair = m_data->symbolText;
    // A pair that the lookup does not know goes on with an empty code.
    click.symbolCode = marketConditionLookup()->searchSymbolCodeFromText(m_data->symbolText).value_or(QString());
    click.side = bid ? RateOrderMethod::Sell : RateOrderMethod::Buy;
    click.lot = m_data->lot;
    click.rate = bid ? m_data->bidRate() : m_data->askRate();
    const int method = m_setting ? int(m_setting->orderMethod) : int(RateOrderMethod::NormalOrder);
    QPointer<AlertDlgCtrl> alert;
    RateOrderMethod::performClick(method, click, m_bgView, &alert);
    // If performClick leaves the pointer null, the alert remembered from an earlier click is
    // forgotten here.
    m_lotAlert = alert;
}

void RatePanelViewCell::rightMouseClicked(QWidget *sender)
{
    const auto *button = qobject_cast<MyAnimateBevelView *>(sender);
    if (!button)
        return;
    // The side stays until the next right click, and orderWithCondition and addAlert read it. A
    // button with another tag leaves the earlier side in place.
    if (button->tagID() == MyAnimateBevelView::kBidTag)
        m_type = RateOrderMethod::Sell;
    else if (button->tagID() == MyAnimateBevelView::kAskTag)
        m_type = RateOrderMethod::Buy;
}

void RatePanelViewCell::orderWithCondition(int condition)
{
    // Pair and lot are read when the item is chosen, not when the menu opened, so a model set in
    // between is the one used.
    RateOrderMethod::openOrder(RateOrderMethod::orderParamWithCondition(condition, m_type, m_data->symbolText,
                                                                        m_data->lot),
                               m_bgView);
}

void RatePanelViewCell::clickedOnItem(int tag)
{
    switch (tag) {
    case MarketItem: orderWithCondition(RateOrderMethod::Market); break;
    case LimitItem: orderWithCondition(RateOrderMethod::Limit); break;
    case StopLossItem: orderWithCondition(RateOrderMethod::Stop); break;
    case TimeMarketItem: orderWithCondition(RateOrderMethod::TimeMarket); break;
    case TimeLimitItem: orderWithCondition(RateOrderMethod::TimeLimit); break;
    case TimeStopItem: orderWithCondition(RateOrderMethod::TimeStop); break;
    case QuickItem: clickQuickItem(); break;
    case TrailItem: orderWithCondition(RateOrderMethod::Trail); break;
    case AddAlertItem: addAlert(); break;
    default: break;
    }
}

void RatePanelViewCell::clickQuickItem()
{
    // toInt gives 0 for an empty lot or one that is not a plain whole number: "12" passes 12,
    // "2.5" passes 0.
    RateOrderMethod::quickOrder(m_bgView, m_data->symbolText, m_data->lot.toInt());
}

void RatePanelViewCell::addAlert()
{
    const bool bid = m_type == RateOrderMethod::Sell;
    // The alert starts from the price of the side that was right-clicked; an empty or unreadable
    // rate becomes 0.
    const double value = (bid ? m_data->bidRate() : m_data->askRate()).toDouble();
    chartRequests().showChartAlertAsAddNew(m_data->symbolText, value, bid, m_bgView->window());
}

// ---- The lot ----

void RatePanelViewCell::setLot(const QString &lot, bool rewriteField)
{
    // The one place where a user's lot enters the model. Typed text comes with rewriteField false,
    // so the field is not written while the user is still editing it.
    m_data->lot = lot;
    if (rewriteField && m_lotTextField->text() != lot)
        m_lotTextField->setText(lot);
    m_lotStepper->setDoubleValue(lot.isEmpty() ? 0 : lot.toDouble());
    // Remembered so that the next model carrying this same lot leaves the field and stepper alone.
    m_shownLot = lot;
    // Told last, when model, stepper and shown lot already agree, so a delegate that calls back
    // finds the new state.
    if (m_lotDelegate)
        m_lotDelegate->valueChange(m_data->symbolText, lot);
}

void RatePanelViewCell::controlTextDidChange(const QString &text)
{
    // An edit that ends at the stored text does not reach the delegate.
    if (text == m_data->lot)
        return;
    setLot(text, false);
}

bool RatePanelViewCell::doCommandBySelector(int key, Qt::KeyboardModifiers modifiers)
{
    // The value comes from the field, and an empty field reads as 0: Up then gives "1" and Down
    // changes nothing.
    const double value = m_lotTextField->text().toDouble();
    switch (key) {
    case Qt::Key_Up:
        if (value < kMaxLot)
            setLot(QString::number(value + 1, 'f', 0), true);
        // The key counts as handled even at the limit, so it does not travel on to the field.
        return true;
    case Qt::Key_Down:
        if (value > 0)
            setLot(QString::number(value - 1, 'f', 0), true);
        return true;
    case Qt::Key_Backtab:
        if (m_tabDelegate)
            m_tabDelegate->backTab(m_lotTextField);
        return false;
    case Qt::Key_Tab:
        if (m_tabDelegate) {
            // Qt normally reports Shift+Tab as Backtab, handled above; this covers a Tab that
            // arrives with the modifier set.
            if (modifiers & Qt::ShiftModifier)
                m_tabDelegate->backTab(m_lotTextField);
            else
                m_tabDelegate->nextTab(m_lotTextField);
        }
        return false;
    default: return false;
    }
}

void RatePanelViewCell::onStepperChanged()
{
    // A field with focus just gets its cursor moved to the end, without a selection; otherwise it
    // takes the focus, so typing can follow a step.
    if (m_lotTextField->hasFocus())
        m_lotTextField->end(false);
    else
        m_lotTextField->setFocus(Qt::OtherFocusReason);
    // The stepper has already moved, and setLot hands it its own value back as text. That ends
    // there, because setDoubleValue does not call the action.
    setLot(lotText(m_lotStepper->doubleValue()), true);
}

void RatePanelViewCell::mouseScrollWheelWithNumber(double delta)
{
    const double value = m_lotTextField->text().toDouble();
    // The fraction of the delta is dropped and its sign turned round: from 5, a delta of 0.6
    // leaves 5, 1.7 gives 4 and -2.3 gives 7.
    setLot(lotText(value - std::trunc(delta)), true);
}

bool RatePanelViewCell::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the key before the field does. Returning true ends it here, as for the arrow
    // keys; other keys go on to the field.
    if (watched == m_lotTextField && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (doCommandBySelector(key->key(), key->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
