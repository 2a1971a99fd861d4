// The package settlement window: its views, showing it over the opener,
// the live prices, the pushed positions, the design and the tooltips.
#include "settlement/bulk/PackageCloseOrderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "push/records/PushOrderDetail.h"
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"
#include "settlement/bulk/PackageCloseOrderPositionListCtr.h"
#include "settlement/views/RatePanelCtrl.h"
#include "settlement/views/RateStepperController.h"
#include "settlement/common/SettlementNumberField.h"
#include "settlement/common/SettlementUi.h"
#include "settlement/views/StreamingPricePanels.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/calendar/PopupDatePickerWindow.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/kit/ExecutionWait.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace {

constexpr int kMargin = 10;
constexpr int kTop = SettlementWindowFrame::kTabarHeight + 6;
// Serves both as the bottom padding handed to the frame and as the footer's height in
// layOutFooter; the two have to stay equal or the footer would cover the last row.
constexpr int kBottom = 50;
constexpr int kRowHeight = 30;
constexpr int kBandHeight = 22;
constexpr int kLabelWidth = 130;
constexpr int kValueX = 136;
constexpr int kColumnWidth = 362;
// Also the distance by which awakeFromNib moves the lower streaming parts up when the spread row
// is hidden, so the row height and the shift cannot drift apart.
constexpr int kSpreadRowHeight = 28;

QLabel *newLabel(QWidget *parent, const QRect &frame)
{
    auto *l = new QLabel(parent);
    l->setGeometry(frame);
    return l;
}

QWidget *newRow(QWidget *owner, const char *name, int width, int height)
{
    // Owned by the window until a page takes it: a row that no page of the
    // chosen order type shows still goes with the window.
    auto *row = new QWidget(owner);
    row->setObjectName(QLatin1String(name));
    row->resize(width, height);
    // The explicit hide matters: Qt shows a window's children together with it unless they were
    // hidden explicitly, so without this each row would appear at the window's own position.
    row->hide();
    return row;
}

// A dark band with its title.
QLabel *newBand(QWidget *parent, int width)
{
    auto *background = new QLabel(parent);
    background->setObjectName(QStringLiteral("band"));
    background->setGeometry(0, 0, width, kBandHeight);
    settlementui::paintBackground(background, ColorDataBases::darkColorTheme());
    // The caller gets the inner title label, not the coloured band behind it. Whoever needs to
    // move the band goes through parentWidget(), as buildCommonView does; moving the label would
    // shift the text inside the band.
    return newLabel(background, QRect(6, 0, width - 12, kBandHeight));
}

QComboBox *newPopUp(QWidget *parent, const char *name, int y)
{
    auto *popUp = new QComboBox(parent);
    popUp->setObjectName(QLatin1String(name));
    // Here y is the top of the row, and the control is inset by 2 above and below. Its right edge
    // is 136 + 220 = 356, inside the column width of 362.
    popUp->setGeometry(kValueX, y + 2, 220, kRowHeight - 4);
    return popUp;
}

// A field with its stepper at the value column of a row.
SettlementNumberField *newNumberField(QWidget *row, SettlementNumberField::Rule rule, const char *name, QObject *owner)
{
    auto *field = new TextFieldCatchScrollWheel(row);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(kValueX, 3, 110, kRowHeight - 6);
    auto *stepper = new ArrowStepper(row);
    // The stepper starts 2 pixels after the field, which ends at 136 + 110 = 246. Both are
    // children of the row, so hiding or moving the row takes them along.
    stepper->setGeometry(kValueX + 112, 3, 16, kRowHeight - 6);
    return new SettlementNumberField(rule, field, stepper, owner);
}

} // namespace

// The steppers, the position list and the rate panel are created here, ahead of the other views,
// because updateSymbolCodeAndSide may fill the list and the panel before awakeFromNib has built
// the window. They have no parent yet; the build methods place them in their containers later.
PackageCloseOrderDlg::PackageCloseOrderDlg()
    : SettlementWindowFrame(WindowClass::PackageCloseOrder, QStringLiteral("PackageCloseOrderDlg"))
{
    m_wait = new ExecutionWait(this);
    m_rateStepperController = new RateStepperController(QStringLiteral("CustomRateStepper"), kColumnWidth, nullptr);
    m_rateStepperControllerOCO = new RateStepperController(QStringLiteral("CustomRateStepper"), kColumnWidth, nullptr);
    m_positionList = new PackageCloseOrderPositionListCtr(QLatin1String(PackageCloseOrderPositionListCtr::kListNib));
    // The list reports its total lot and the dealt prices through this callback, which is how a
    // change in the rows reaches calculate.
    m_positionList->setTagetClickItem(
        this, [this](qint64 totalLot, const QList<double> &dealtArr) { calculate(totalLot, dealtArr); });
    m_ratePanel = new RatePanelCtrl();
}

PackageCloseOrderDlg::~PackageCloseOrderDlg() = default;

// Stores the values and touches no view. It has to run before the first showWindow, because
// awakeFromNib reads the pair and the side once, for the decimals, the saved pair settings and the
// title of the bid/ask stop entry.
void PackageCloseOrderDlg::setOpening(const Opening &opening)
{
    m_symbolCode = opening.symbolCode;
    m_side = opening.side;
    m_posItem = opening.posItem;
    m_posArray = opening.posArray;
    m_rateItem = opening.rateItem;
    m_pip = opening.pip;
    m_orderTypeValue = opening.orderTypeValue;
    m_excutionConditionValue = opening.excutionConditionValue;
    m_timeLimitValue = opening.timeLimitValue;
    m_isCheck = opening.isCheck;
}

QWidget *PackageCloseOrderDlg::rowView(const char *name) const
{
    // The map finds a row whichever parent holds it at the moment, which a search through the
    // window's children could not promise. An unknown name, or a call before the rows are built,
    // gives null.
    return m_rows.value(QLatin1String(name));
}

bool PackageCloseOrderDlg::isRowShown(const char *name) const
{
    QWidget *row = rowView(name);
    // A row counts as shown when it sits directly in the window and has not been hidden itself.
    // isHidden is used rather than isVisible, so the answer also holds while the window is not on
    // screen.
    return row && row->parentWidget() == this && !row->isHidden();
}

// ---------------------------------------------------------------- building

void PackageCloseOrderDlg::buildViews()
{
    buildTitleStrip();
    buildCommonView();
    buildOrderRows();
    // Has to follow buildCommonView, whose final width becomes the width of the streaming row.
    buildStreamingRow();
    m_footer = new QWidget(this);
    m_c.chkLeaveOrder = new QCheckBox(m_footer);
    m_c.chkLeaveOrder->setObjectName(QStringLiteral("chkLeaveOrder"));
    // Nothing reads it: the window closes or hides after every order.
    m_c.chkLeaveOrder->hide();
    m_c.chkDisplayConfirm = new QCheckBox(m_footer);
    m_c.chkDisplayConfirm->setObjectName(QStringLiteral("chkDisplayConfirm"));
    m_c.btnOrder = new QPushButton(m_footer);
    m_c.btnOrder->setObjectName(QStringLiteral("btnOrder"));
    m_c.btnOrder->setDefault(true);
    m_c.btnCancel = new QPushButton(m_footer);
    m_c.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_c.btnOrder, &QPushButton::clicked, this, &PackageCloseOrderDlg::clickOrder);
    connect(m_c.btnCancel, &QPushButton::clicked, this, [this] { close(); });
    connect(m_c.chkDisplayConfirm, &QCheckBox::clicked, this, &PackageCloseOrderDlg::actCheckDisplayConfirm);
    for (QPushButton *b : {m_c.btnOrder, m_c.btnCancel})
        settlementui::paintButton(b);
}

void PackageCloseOrderDlg::buildCommonView()
{
    // The position list sets the width of the whole common part, and the window's width is later
    // derived from it.
    const int w = m_positionList->width();
    m_commonView = new QWidget(this);
    m_commonView->setObjectName(QStringLiteral("commonView"));
    QWidget *ratePanelView = new QWidget(m_commonView);
    ratePanelView->setObjectName(QStringLiteral("ratePanelView"));
    m_ratePanel->setParent(ratePanelView);
    ratePanelView->setGeometry(0, 0, m_ratePanel->view()->width(), m_ratePanel->view()->height());
    QWidget *posView = new QWidget(m_commonView);
    posView->setObjectName(QStringLiteral("posView"));
    m_positionList->setParent(posView);
    posView->setGeometry(0, ratePanelView->height() + 4, w, m_positionList->height());
    // QRect::bottom() is the last pixel inside the rectangle, so adding 6 leaves a gap of 5. With
    // a panel 60 high and a list 100 high, the list covers 64 to 163, the band starts at 169, the
    // order type row at 193, and the common part ends up 223 high.
    int y = posView->geometry().bottom() + 6;
    QLabel *band = newBand(m_commonView, w);
    band->parentWidget()->move(0, y);
    m_lblHeaderNormal = band;
    m_lblHeaderNormal->setObjectName(QStringLiteral("lblHeaderNormal"));
    y += kBandHeight + 2;
    newLabel(m_commonView, QRect(6, y + 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblOrderType"));
    m_c.popUpOrderType = newPopUp(m_commonView, "popUpOrderType", y);
    newLabel(m_commonView, QRect(380, y + 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblSellBuy"));
    // The x works out to 510, exactly where the label before it ends (380 + 130).
    m_lblSellBuyValue = newLabel(m_commonView, QRect(380 + kValueX - 6, y + 4, 120, 22));
    m_lblSellBuyValue->setObjectName(QStringLiteral("lblSellBuyValue"));
    m_commonView->resize(w, y + kRowHeight);
    // The item's data carries the order type, so handlers never depend on the position in the
    // list. The activated signal comes from the user's choice alone; code that selects an entry
    // must call doChangeOrderType itself, as showWindow does.
    connect(m_c.popUpOrderType, &QComboBox::activated, this,
            [this](int index) { doChangeOrderType(m_c.popUpOrderType->itemData(index).toLongLong()); });
}

void PackageCloseOrderDlg::buildOrderRows()
{
    using Rule = SettlementNumberField::Rule;
    QWidget *market = newRow(this, "v_market", kColumnWidth, kRowHeight);
    newLabel(market, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblExcution"));
    m_c.popUpExecution = newPopUp(market, "popUpExecution", 0);
    // Takes the same rectangle as the pop-up, so one of the two has to be hidden at a time;
    // showWindow starts with the pop-up shown and the label hidden.
    m_lblExecutionValue = newLabel(market, m_c.popUpExecution->geometry());
    m_lblExecutionValue->setObjectName(QStringLiteral("lblExecutionValue"));
    // The row takes its height from the stepper's own view, so a change of that view needs no
    // change here.
    QWidget *rateArea = newRow(this, "v_rateArea", kColumnWidth, m_rateStepperController->view()->height());
    m_rateStepperController->setParent(rateArea);
    m_rateStepperController->move(0, 0);
    QWidget *trail = newRow(this, "v_trailMargin", kColumnWidth, kRowHeight);
    newLabel(trail, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblTrailMargin"));
    m_c.normalTrail = newNumberField(trail, Rule::Trail, "txtNormalTrail", this);
    QWidget *activate = newRow(this, "v_activateArea", kColumnWidth, kRowHeight);
    newLabel(activate, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblActivate"));
    m_c.activate = newNumberField(activate, Rule::Activate, "txtActivate", this);
    QWidget *time = newRow(this, "v_time", kColumnWidth, kRowHeight);
    newLabel(time, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblExpiration"));
    m_c.popUpTimeLimit = newPopUp(time, "popUpTimeLimit", 0);
    QWidget *calendar = newRow(this, "v_calendar", kColumnWidth, kRowHeight);
    m_c.normalCalendar = new PopupDatePicker(calendar);
    m_c.normalCalendar->setObjectName(QStringLiteral("normal_calendar"));
    m_c.normalCalendar->setGeometry(kValueX, 2, 140, 26);
    QWidget *dateTime = newRow(this, "v_datepicker_of_time", kColumnWidth, kRowHeight);
    m_lblTimeSpec = newLabel(dateTime, QRect(6, 4, kLabelWidth, 22));
    m_c.limitCalendar = new PopupDatePicker(dateTime);
    m_c.limitCalendar->setObjectName(QStringLiteral("limit_calendar"));
    m_c.limitCalendar->setGeometry(kValueX, 2, 130, 26);
    m_c.txtHour = new CustomFocusTextField(dateTime);
    m_c.txtHour->setObjectName(QStringLiteral("txtHour"));
    m_c.txtHour->setGeometry(kValueX + 136, 3, 36, 24);
    QLabel *separator = newLabel(dateTime, QRect(kValueX + 174, 4, 10, 22));
    separator->setObjectName(QStringLiteral("lblTimeSeparator"));
    separator->setText(QStringLiteral(":"));
    m_c.txtMinute = new CustomFocusTextField(dateTime);
    m_c.txtMinute->setObjectName(QStringLiteral("txtMinute"));
    m_c.txtMinute->setGeometry(kValueX + 186, 3, 36, 24);
    for (QLineEdit *f : {m_c.txtHour, m_c.txtMinute})
        f->setAlignment(Qt::AlignRight);
    (new ValidatePositiveIntergerFrom0To23(this))->attachTo(m_c.txtHour);
    (new ValidatePositiveIntergerFrom0To59(this))->attachTo(m_c.txtMinute);

    // The OCO second leg, beside the first one.
    const int briefHeight = m_rateStepperControllerOCO->view()->height();
    // The height is the sum of what is stacked inside: band 22, side row 30, condition row 30,
    // then the price part. With a price part 60 high this gives 142, and that part starts at 82.
    QWidget *oco = newRow(this, "v_OCO_Normal", kColumnWidth, kBandHeight + 2 * kRowHeight + briefHeight);
    newBand(oco, kColumnWidth)->setObjectName(QStringLiteral("lblHeaderOCO"));
    newLabel(oco, QRect(6, kBandHeight + 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblSellBuyOCO"));
    newLabel(oco, QRect(kValueX, kBandHeight + 4, 200, 22))->setObjectName(QStringLiteral("lblSellBuyValueOCO"));
    const int y2 = kBandHeight + kRowHeight;
    newLabel(oco, QRect(6, y2 + 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblExcutionOCO"));
    m_c.popUpExcution2 = newPopUp(oco, "popUpExcution2", y2);
    m_vOCOBrief = new QWidget(oco);
    m_vOCOBrief->setObjectName(QStringLiteral("v_OCO_brief"));
    m_vOCOBrief->setGeometry(0, y2 + kRowHeight, kColumnWidth, briefHeight);
    m_rateStepperControllerOCO->setParent(m_vOCOBrief);
    m_rateStepperControllerOCO->move(0, 0);
    m_vOCOBrief2 = new QWidget(oco);
    m_vOCOBrief2->setObjectName(QStringLiteral("v_OCO_brief2"));
    // Starts at the same point as the price part above, since the second leg needs either a price
    // or a trail margin. Both visible would overlap, so this one begins hidden.
    m_vOCOBrief2->setGeometry(0, y2 + kRowHeight, kColumnWidth, kRowHeight);
    newLabel(m_vOCOBrief2, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblTrailOCO2"));
    m_c.trailOCO = newNumberField(m_vOCOBrief2, Rule::Trail, "txtOCOMargin", this);
    m_vOCOBrief2->hide();

    // The object name is the key that rowView and isRowShown look up, so renaming a row means
    // changing its callers too. The streaming row is added separately by buildStreamingRow.
    for (QWidget *row : {market, rateArea, trail, activate, time, calendar, dateTime, oco})
        m_rows.insert(row->objectName(), row);
    // The data of the entry is passed on, not its index: the fifth entry, index 4, carries 10.
    connect(m_c.popUpExecution, &QComboBox::activated, this,
            [this](int index) { doChangeExecution(m_c.popUpExecution->itemData(index).toLongLong()); });
    connect(m_c.popUpExcution2, &QComboBox::activated, this,
            [this](int index) { doChangeExecution2(m_c.popUpExcution2->itemData(index).toLongLong()); });
    connect(m_c.popUpTimeLimit, &QComboBox::activated, this,
            [this](int index) { doChangePopUpTimeLimit(m_c.popUpTimeLimit->itemData(index).toLongLong()); });
}

void PackageCloseOrderDlg::buildStreamingRow()
{
    using Rule = SettlementNumberField::Rule;
    const int w = m_commonView->width();
    // The page's header and the settling side are the common part's.
    QWidget *streaming = newRow(this, "v_Streaming", w, 0);
    // The row is created with height 0 and y runs down as parts are added: slip at 0, spread at
    // 30, notice at 60, price panels at 98. The real height is set at the end, when the sum is
    // known.
    int y = 0;
    QWidget *slip = new QWidget(streaming);
    slip->setGeometry(0, y, w, kRowHeight);
    newLabel(slip, QRect(6, 4, kLabelWidth, 22))->setObjectName(QStringLiteral("lblAllowedSlip"));
    m_c.allowedSlip = newNumberField(slip, Rule::Slip, "txtAlowedSlip", this);
    y += kRowHeight;
    QWidget *spread = new QWidget(streaming);
    spread->setObjectName(QStringLiteral("spreadArea"));
    spread->setGeometry(0, y, w, kSpreadRowHeight);
    newLabel(spread, QRect(6, 3, kLabelWidth, 22))->setObjectName(QStringLiteral("lblAllowableSpread"));
    m_c.allowableSpread = newNumberField(spread, Rule::Spread, "txtAllowableSpread", this);
    y += kSpreadRowHeight;
    QLabel *notice = newLabel(streaming, QRect(6, y + 2, w - 12, 36));
    notice->setObjectName(QStringLiteral("lblNoticeText"));
    notice->setWordWrap(true);
    y += 40;
    m_flashContainerView = new StreamingPricePanels(w, streaming);
    m_flashContainerView->move(0, y);
    // A click on the price panels goes straight to mouseLeftClick, without passing through the
    // order button.
    m_flashContainerView->setOnClick([this] { mouseLeftClick(); });
    streaming->resize(w, y + StreamingPricePanels::kHeight);
    m_rows.insert(streaming->objectName(), streaming);
}

// ---------------------------------------------------------------- loading

void PackageCloseOrderDlg::awakeFromNib()
{
    if (m_loaded)
        return;
    // Set before the views are built because setUpView, called further down, ends in
    // changeToolTip, which does nothing while this is false. The flag also makes later openings
    // skip the whole method, so the controls and connections are made once.
    m_loaded = true;
    buildViews();
    const auto row = settlementui::pairSettings(nullptr, m_symbolCode);
    m_localDecimal = settlementui::decimalsOfCode(m_symbolCode);
    // Without saved settings for the pair the slip starts at 0 and the spread empty. The spread is
    // taken over as text, so an empty setting stays empty instead of turning into a 0.
    m_c.allowedSlip->setNumber(row ? row->allowedSlip.valueNum : 0);
    m_c.allowableSpread->setText(row ? row->allowableSpread.value : QString());
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // Missing operation settings count as the spread being switched off.
    m_showAllowableSpread = operation && operation->allowableSpread;
    if (!m_showAllowableSpread) {
        // The panels sit where the spread was.
        QWidget *streaming = rowView("v_Streaming");
        // The field's parent is the spread row itself, so hiding it takes the label, the field and
        // the stepper away together.
        m_c.allowableSpread->field()->parentWidget()->hide();
        // A hidden widget keeps its position, so the comparison still works. The slip row at 0 and
        // the spread row at 30 stay where they are; the notice moves from 60 to 32 and the panels
        // from 98 to 70, and the row then loses the same 28 in height.
        for (QWidget *w : streaming->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->y() > m_c.allowableSpread->field()->parentWidget()->y())
                w->move(w->x(), w->y() - kSpreadRowHeight);
        streaming->resize(streaming->width(), streaming->height() - kSpreadRowHeight);
    }
    setUpView();
    setViewList({m_commonView});
    setTopPading(kTop);
    setLeftPading(kMargin);
    setBottomPading(kBottom);
    // One margin on each side of the common part, the left one matching the left padding set
    // above.
    setWindowWidth(2 * kMargin + m_commonView->width());
    refreshViews(m_commonView);
    // These take the pair's number of decimals, and they get it before the saved trail margin is
    // written into two of them below.
    for (SettlementNumberField *f : {m_c.normalTrail, m_c.trailOCO, m_c.activate})
        f->setDecimals(m_localDecimal);
    fillPopUps();
    for (PopupDatePicker *picker : {m_c.normalCalendar, m_c.limitCalendar})
        picker->setDelegate(this);
    settlementui::setUpDatePicker(m_c.normalCalendar, true);
    settlementui::setUpDatePicker(m_c.limitCalendar, false);
    // An empty saved margin leaves the fields as they are, so it is not mistaken for a margin of
    // 0. Otherwise both legs of the order start with the same value.
    if (row && !row->trailMargin.value.isEmpty()) {
        m_c.normalTrail->setNumber(row->trailMargin.valueNum);
        m_c.trailOCO->setNumber(row->trailMargin.valueNum);
    }
    observeSettings();
}

void PackageCloseOrderDlg::fillPopUps()
{
    // Clears before filling, so entries never double, and stores the tag as item data. The tags do
    // not follow the display order (the time limits run 3, 1, 8, 6), which is why selecting goes
    // through findData and not through an index.
    const auto fill = [](QComboBox *popUp, const QList<std::pair<qint64, QString>> &items) {
        popUp->clear();
        for (const auto &[tag, title] : items)
            popUp->addItem(title, tag);
        ApplicationFont::applyAppFont(popUp);
    };
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // Entry 17 is added to both legs under the same setting, so the first and the second condition
    // offer it together or not at all.
    const bool bidAsk = operation && operation->bidAskStopLoss;
    const QString bidAskTitle =
        text(m_side == QLatin1String("1") ? "ORD_EXECUTION_ASK_STOPLOSS" : "ORD_EXECUTION_BID_STOPLOSS");
    fill(m_c.popUpOrderType,
         {{0, text("CLO_Option_Order_Normal")},
          {1, text("CLO_Option_Order_OCO")},
          {2, text("CLO_Option_Order_Stream")}});
    QList<std::pair<qint64, QString>> executions = {{1, text("CLO_Option_Excution_Mark")},
                                                    {2, text("CLO_Option_Excution_Limit")},
                                                    {3, text("CLO_Option_Excution_StopLoss")},
                                                    {9, text("CLO_Option_Excution_Trial")},
                                                    {10, text("PCO_Option_Excution_Time_Mark")},
                                                    {11, text("PCO_Option_Excution_Time_Limit")},
                                                    {12, text("PCO_Option_Excution_Time_StopLoss")},
                                                    {14, text("CLO_Option_Excution_Activate_Limit")},
                                                    {15, text("CLO_Option_Excution_Activate_StopLoss")},
                                                    {16, text("CLO_Option_Excution_Activate_Trail")}};
    // The second leg has no limit entry: for an OCO order showWindow puts the first leg on 2, the
    // limit, and this leg takes the stop, the trail or, when enabled, 17.
    QList<std::pair<qint64, QString>> second = {{3, text("CLO_Option_ExcutionOCO_1")},
                                                {9, text("CLO_Option_ExcutionOCO_2")}};
    if (bidAsk) {
        executions.append({17, bidAskTitle});
        second.append({17, bidAskTitle});
    }
    fill(m_c.popUpExecution, executions);
    fill(m_c.popUpExcution2, second);
    fill(m_c.popUpTimeLimit,
         {{3, text("CLO_Option_Expiration_GTC")},
          {1, text("CLO_Option_Expiration_Limit")},
          {8, text("CLO_Option_Expiration_TimeLoss")},
          {6, text("CLO_Option_Expiration_GTD")}});
}

// Runs once from awakeFromNib and again on each showWindow, so everything in it has to be
// repeatable: it sets texts, colours and prices but creates nothing.
void PackageCloseOrderDlg::setUpView()
{
    for (RateStepperController *s : {m_rateStepperController, m_rateStepperControllerOCO})
        s->setColorText(ColorDataBases::colorString());
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    setUpTexts();
    updateOrderButton();
    // No position leaves this false, the same as a side other than "1".
    m_isBid = m_posItem && m_posItem->side == QLatin1String("1");
    m_flashContainerView->setUpSide(m_isBid);
    presentModifiedValues(m_rateItem);
    changeToolTip();
}

void PackageCloseOrderDlg::setUpTexts()
{
    setWindowTitle(text("PCO_Title"));
    // Positions are settled by the opposite side, so a package of side "1" shows the text of side
    // "2", and the other way round.
    const QString settlingSide =
        textOrEmpty(sideText(m_side == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1")));
    const std::pair<const char *, QString> texts[] = {
        {"lblOrderType", text("CLO_Label_Order_Type")},
        {"lblHeaderNormal", text("PCO_Header_Normal")},
        {"lblSellBuy", text("CLO_Label_SellBuy")},
        {"lblSellBuyOCO", text("CLO_Label_SellBuy")},
        {"lblSellBuyValue", settlingSide},
        {"lblExcution", text("CLO_Label_Excution_Condition")},
        {"lblExcutionOCO", text("CLO_Label_Excution_Condition")},
        {"lblExpiration", text("CLO_Label_Expiration")},
        {"lblTrailMargin", text("CLO_Label_Trail_Margin")},
        {"lblTrailOCO2", text("CLO_Label_Trail_Margin")},
        {"lblActivate", text("CLO_CB_Trigger")},
        {"lblHeaderOCO", text("PCO_Header_OCO2")},
        {"lblSellBuyValueOCO", text("CLO_Label_SellBuy_Value_OCO")},
        {"lblAllowableSpread", text("ORD_Allowable_Spread")},
        {"lblAllowedSlip", text("CLO_Label_Allowed_Slip")},
        {"lblNoticeText", text("CLO_Label_Notice_Text")},
        {"lblTimeSeparator", QStringLiteral(":")},
    };
    const OptionalColor colour = ColorDataBases::colorString();
    for (const auto &[name, value] : texts) {
        // Searches the window's whole tree, and several labels may share one name, so all matches
        // are set.
        const QList<QLabel *> labels = findChildren<QLabel *>(QLatin1String(name));
        for (QLabel *l : labels) {
            l->setText(value);
            settlementui::paintText(l, colour);
        }
        // A row can be out of the window's tree when a page has taken it, and the search above
        // would then miss its labels. A row still inside is simply set twice to the same text.
        for (QWidget *row : std::as_const(m_rows))
            for (QLabel *l : row->findChildren<QLabel *>(QLatin1String(name))) {
                l->setText(value);
                settlementui::paintText(l, colour);
            }
    }
    // Set through its pointer because this label has no object name and the table cannot reach it.
    // The execution value label next to it gets its colour here but not its text.
    m_lblTimeSpec->setText(text("CLO_Label_Time_Specification"));
    for (QLabel *l : {m_lblTimeSpec, m_lblExecutionValue})
        settlementui::paintText(l, colour);
    m_c.btnCancel->setText(text("CLO_Btn_Cancel"));
    m_c.chkLeaveOrder->setText(text("CLO_Leave_Order"));
    m_c.chkDisplayConfirm->setText(text("CLO_Display_Confirm"));
    for (QWidget *w : {static_cast<QWidget *>(m_c.chkLeaveOrder), static_cast<QWidget *>(m_c.chkDisplayConfirm)})
        settlementui::paintText(w, colour);
}

void PackageCloseOrderDlg::updateOrderButton()
{
    settlementui::paintText(m_c.btnOrder, ColorDataBases::colorString());
    // Caption and tooltip both depend on the confirmation box, so the tooltips are refreshed right
    // after; whoever changes the box from code has to call this method again.
    m_c.btnOrder->setText(m_c.chkDisplayConfirm->isChecked() ? text("Order_Button_In_Confirm_State")
                                                             : text("CLO_Btn_Order"));
    changeToolTip();
}

void PackageCloseOrderDlg::updateSymbolCodeAndSide()
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Pair, side and positions go in before the list is refreshed, so that the refresh sees one
    // consistent set. showWindow later takes the total lot from this list, so the list must have
    // been filled by then.
    m_positionList->setSymbolCode(m_symbolCode);
    m_positionList->setSide(m_side);
    m_positionList->setPosItems(m_posArray);
    m_positionList->refreshView();
    m_ratePanel->setSymbolCode(m_symbolCode);
    m_ratePanel->setSide(m_side);
    // Null asks for the current rate of the pair, replacing the rate that came with the opening.
    refreshRateData(nullptr);
}

// ---------------------------------------------------------------- showing

void PackageCloseOrderDlg::showWindow(QObject *sender)
{
    CVN_ASSERT(platform::isMainThread(), return );
    awakeFromNib();
    setShowing(true);
    if (pushAdapter())
        pushAdapter()->setCurrencyPair(m_symbolCode, settlementui::pairTextOfCode(m_symbolCode));
    // Repeated although awakeFromNib has just done it on the first opening: a later opening skips
    // awakeFromNib, and its side, rate and colours may differ.
    setUpView();
    layOutTitleStrip(int(windowWidth()));
    initTabar();
    m_c.popUpExecution->show();
    m_lblExecutionValue->hide();
    // An OCO order starts with the limit as its first leg, whatever condition the opening asked
    // for.
    if (m_orderTypeValue == PackageCloseOrderInput::OCO)
        m_excutionConditionValue = 2;
    // A tag that the pop-up does not hold leaves its selection unchanged. setCurrentIndex does not
    // emit activated, so none of the change handlers run here and the page is built once, further
    // down.
    const auto select = [](QComboBox *popUp, qint64 tag) {
        const int index = popUp->findData(tag);
        if (index >= 0)
            popUp->setCurrentIndex(index);
    };
    select(m_c.popUpOrderType, m_orderTypeValue);
    select(m_c.popUpExecution, m_excutionConditionValue);
    select(m_c.popUpTimeLimit, m_timeLimitValue);
    // With several positions there is no one dealt price: the package's
    // average comes from the list.
    auto position = m_posItem ? std::make_shared<PositionSearchDtos>(*m_posItem) : nullptr;
    if (position && m_posArray && m_posArray->size() > 1)
        position->execPrice = std::nullopt;
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // False in one case: the settings exist and singleClose is 1.
    const bool dealt = !operation || operation->singleClose != 1;
    const QString pairText = settlementui::pairTextOfCode(m_symbolCode);
    for (RateStepperController *s : {m_rateStepperController, m_rateStepperControllerOCO}) {
        s->updatePipDecimal(m_pip);
        s->initValueFromSettingWithPosItem(position, pairText, dealt);
        s->view();
    }
    m_totalLot = m_positionList->totalLot();
    const qint64 e = m_excutionConditionValue;
    // Conditions 1, 9 and 10 (market, trail and timed market) take no price, so their stepper is
    // left alone; 2 or 11, for example, have it prepared here.
    if (e != 1 && e != 9 && e != 10)
        initOrRefreshRateStepper(m_rateStepperController, e);
    if (m_orderTypeValue == PackageCloseOrderInput::OCO)
        initOrRefreshRateStepper(m_rateStepperControllerOCO, m_excutionValue2);
    // setChecked does not emit clicked, so actCheckDisplayConfirm does not run and the flag has to
    // be set by hand on the next line.
    m_c.chkDisplayConfirm->setChecked(m_isCheck);
    m_needDisplayConfirm = m_isCheck;
    const qint64 page = m_orderTypeValue;
    // The stored type is put to -1, equal to none of the three types, so the requested one is a
    // change for doChangeOrderType even when it is the type just stored. A negative request falls
    // back to 0, the normal order.
    m_orderTypeValue = -1;
    doChangeOrderType(page < 0 ? 0 : page);
    applyDesignSetting();
    showOverOpener(sender, std::nullopt);
    // Centring comes after showOverOpener, once the page is laid out and the window has its size;
    // without a parent window it stays where it was put.
    if (QWidget *parent = customParentWindow())
        centerWindowOnWindow(this, parent);
    setFocusWinCtrl();
    // The call inside setUpView came before the box was set for this opening, so the caption is
    // brought in line with it here.
    updateOrderButton();
}

void PackageCloseOrderDlg::resizeEvent(QResizeEvent *event)
{
    SettlementWindowFrame::resizeEvent(event);
    // Resize events can arrive before buildViews has run, when there is no footer to place.
    if (m_footer)
        layOutFooter();
}

void PackageCloseOrderDlg::layOutFooter()
{
    const int w = width();
    // Sits on the window's bottom edge. In a window 700 by 600 it starts at 550, with Cancel at
    // 590 and the order button at 442.
    m_footer->setGeometry(0, height() - kBottom, w, kBottom);
    m_c.chkDisplayConfirm->setGeometry(kMargin, 12, w / 2, 24);
    // Same rectangle as the confirmation box; this causes no overlap because the box stays hidden.
    m_c.chkLeaveOrder->setGeometry(kMargin, 12, w / 2, 24);
    m_c.btnCancel->setGeometry(w - kMargin - 100, 10, 100, 28);
    m_c.btnOrder->setGeometry(m_c.btnCancel->x() - 8 - 140, 10, 140, 28);
}

// ---------------------------------------------------------------- the live prices

void PackageCloseOrderDlg::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    refreshRateData(rate);
}

void PackageCloseOrderDlg::refreshRateData(const RateRow &rate)
{
    RateRow row = rate;
    // A null rate means "use the current one"; it may still be null afterwards and is passed on
    // like that.
    if (!row)
        row = settlementui::currentRateOfCode(m_symbolCode);
    m_ratePanel->refreshViewInMainThread(row);
    m_rateItem = row;
    // The rate panel exists from the constructor on and the rate is kept for setUpView, but the
    // price panels used below do not exist until the window is loaded.
    if (!m_loaded)
        return;
    // Goes before calculate so that the stored bid and ask already belong to this rate. The lots
    // and dealt prices have not changed, so the last known ones are used again.
    presentModifiedValues(m_rateItem);
    calculate(m_currentTotalLot, m_currentDealtArr);
}

void PackageCloseOrderDlg::presentModifiedValues(const RateRow &rate)
{
    m_flashContainerView->presentModifiedValues(rate);
    // Read back from the panels rather than from the rate, so the stored prices are the ones the
    // panels hold.
    m_mBIDValue = m_flashContainerView->mBIDValue();
    m_mASKValue = m_flashContainerView->mASKValue();
}

void PackageCloseOrderDlg::refreshPositions(const std::optional<push::PositionList> &positions)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // No value is passed on unchanged for the list to deal with. calculate is not called here; its
    // link to the list is the callback set in the constructor.
    m_positionList->refreshUIWithData(positions);
}

// ---------------------------------------------------------------- design and tooltips

void PackageCloseOrderDlg::applyDesignSetting()
{
    // A design change can arrive before the first opening, when the price panels are still null.
    if (!m_loaded)
        return;
    m_ratePanel->applyDesignSetting();
    m_flashContainerView->applyDesignSetting();
    m_positionList->changeDesignSetting();
}

void PackageCloseOrderDlg::changeToolTip()
{
    // Skips the frame's tooltips too, since the controls below are null until the views are built;
    // setUpView calls this again after that.
    if (!m_loaded)
        return;
    SettlementWindowFrame::changeToolTip();
    using settlementui::tooltip;
    m_c.btnOrder->setToolTip(m_c.chkDisplayConfirm->isChecked() ? tooltip("Order_Button_In_Confirm_State_Tooltip")
                                                                : tooltip("CLO_Tooltip_Order_Button"));
    m_c.btnCancel->setToolTip(tooltip("CLO_Tooltip_Cancel_Button"));
    m_c.chkDisplayConfirm->setToolTip(tooltip("CLO_Tooltip_Display_Confirm_Screen"));
    m_c.chkLeaveOrder->setToolTip(tooltip("CLO_Tooltip_Leave_Order_Dialog"));
    m_c.popUpOrderType->setToolTip(tooltip("CLO_Tooltip_Close_Method"));
    m_c.popUpExecution->setToolTip(tooltip("CLO_Tooltip_Execution_Condition"));
    m_c.popUpExcution2->setToolTip(tooltip("CLO_Tooltip_Execution_Condition"));
    m_c.popUpTimeLimit->setToolTip(tooltip("CLO_Tooltip_Expiration"));
    m_c.normalCalendar->setToolTip(tooltip("CLO_Tooltip_Expiration_Calendar_Control"));
    m_c.limitCalendar->setToolTip(tooltip("CLO_Tooltip_Expiration_Calendar_Control"));
}

// ---------------------------------------------------------------- closing

void PackageCloseOrderDlg::windowWillCloseHook()
{
    m_wait->stopWaitting();
    // The panels are null when the window closes without ever having been loaded, hence the check.
    if (m_flashContainerView)
        m_flashContainerView->stopFlash();
    // Called on the class and not on one of the two pickers, so an open calendar is closed
    // whichever field it was opened from.
    PopupDatePickerWindow::closeAllPopupDatePickerWindow();
}
