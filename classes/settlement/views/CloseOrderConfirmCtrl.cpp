/*
 * Builds and fills a window that sums up a settlement order before it is sent. The constructor
 * makes the rows hidden; the owner then sets the texts, dates and position, and
 * setUpViewWithOrderType() turns the order codes into the rows to stack and the words in them. The
 * set-up needs the position first, because the side shown is the opposite of the position's. A
 * confirm click during the modal run is only noted, and the delegate hears of it after that run
 * has returned. Later position records redraw the table without touching the order's own rows.
 */
#include "settlement/views/CloseOrderConfirmCtrl.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "settlement/views/CloseOrderListCtrl.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/common/SettlementUi.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace {

constexpr int kMargin = 5;
constexpr int kRowHeight = 26;
constexpr int kBandHeight = 22;
// Both the space setUpRows() leaves under the rows and the band in which resizeEvent() centres the
// buttons, so the two stay in step.
constexpr int kBottom = 50;
constexpr int kCommonWidth = 600;

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

// buildRows() has to run first, since the lines after it write to the labels and buttons it
// creates.
CloseOrderConfirmCtrl::CloseOrderConfirmCtrl(QWidget *parent)
    : DynamicWindow(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("CloseOrderConfirm"));
    buildRows();
    settlementui::paintBackground(this, ColorDataBases::colorTheme());
    setWindowTitle(text("CLF_Win_Title"));
    m_btnConfirm->setText(text("CLF_Button_Order"));
    m_btnCancel->setText(text("CLF_Button_Back"));
    m_lblMethod->setText(text("CLO_Label_Order_Type"));
    m_lblSellBuyNormal->setText(text("CLO_Label_SellBuy"));
    m_lblSellBuyOCO->setText(text("CLO_Label_SellBuy"));
    m_lblExcutionNormal->setText(text("CLO_Label_Excution_Condition"));
    m_lblExcutionOCO->setText(text("CLO_Label_Excution_Condition"));
    m_lblTimeLimitNormal->setText(text("CLO_Label_Expiration"));
    m_lblTimeLimitOCO->setText(text("CLO_Label_Expiration"));
    m_lblTimeSpec->setText(text("CLO_Label_Time_Specification"));
    m_lblRateOCO->setText(text("CLO_Label_Rate"));
    m_lblHeaderOCO2->setText(text("CLO_Header_OCO2"));
    // The second leg's side and expiry values are written only here; a later set-up changes just
    // the side image, execution and rate of that block.
    m_lblSellBuyOCOValue->setText(text("CLO_Label_SellBuy_Value_OCO"));
    m_lblTimeLimitOCOValue->setText(text("CLO_Label_SellBuy_Value_OCO"));
    // invokeMethod() runs the inner function at once on the window's own thread and queues it when
    // the notification is posted from another. The window can be gone by either moment, hence a
    // guarded pointer and a test in both functions.
    QPointer<CloseOrderConfirmCtrl> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, TooltipSetting::kChangeTooltipNotification,
                                                              [self](const platform::Notification &) {
                                                                  if (self)
                                                                      QMetaObject::invokeMethod(self.data(), [self] {
                                                                          if (self)
                                                                              self->changeToolTip();
                                                                      });
                                                              });
    changeToolTip();
}

// Ends the registration made under this pointer, also for a window destroyed without passing
// through done().
CloseOrderConfirmCtrl::~CloseOrderConfirmCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Creates each row as a hidden child of fixed size; the stack places and shows the ones an order
// needs. With a table width of 600, half is (600 - 5) / 2 = 297, so the two legs fit side by side
// with a margin between them.
void CloseOrderConfirmCtrl::buildRows()
{
    // As wide as the position table, and wide enough for two blocks of a
    // caption and a date with its time side by side.
    const int tableWidth = std::max(kCommonWidth, CloseOrderListCtrl(QStringLiteral("CloseOrderConfirmList")).width());
    const int half = (tableWidth - kMargin) / 2;
    const auto row = [this](int width, int height) {
        auto *w = new QWidget(this);
        w->resize(width, height);
        w->hide();
        return w;
    };
    // Caption and value share one line. For a width of 297 the value starts at 122 and is 169
    // wide, ending at 291, 6 short of the right edge. Plain text keeps Qt from reading markup in a
    // value.
    const auto pair = [](QWidget *parent, int y, QLabel *&label, QLabel *&value, int width) {
        label = new QLabel(parent);
        label->setGeometry(6, y + 2, 112, kRowHeight - 4);
        value = new QLabel(parent);
        value->setGeometry(122, y + 2, width - 128, kRowHeight - 4);
        value->setTextFormat(Qt::PlainText);
    };
    const auto band = [](QWidget *parent, int width, QLabel *&background, QLabel *&title) {
        background = new QLabel(parent);
        background->setGeometry(0, 0, width, kBandHeight);
        title = new QLabel(background);
        title->setGeometry(6, 0, width - 12, kBandHeight);
    };

    // The height stays 0 until buildPositionTable() knows how tall the table is.
    m_vCommon = row(tableWidth, 0);
    m_vTableView = new QWidget(m_vCommon);
    m_vNormal = row(half, kBandHeight + 3 * kRowHeight + 4);
    band(m_vNormal, half, m_lblBGNormal, m_lblHeaderNormal);
    pair(m_vNormal, kBandHeight + 2, m_lblMethod, m_lblMethodValue, half);
    pair(m_vNormal, kBandHeight + 2 + kRowHeight, m_lblSellBuyNormal, m_lblSellBuyNormalValue, half);
    m_imgSellBuyNormalValue = new QLabel(m_vNormal);
    m_imgSellBuyNormalValue->setGeometry(half - 50, kBandHeight + 4 + kRowHeight, 40, kRowHeight - 4);
    // Narrowed to make room for the image: with half at 297 the text ends at 122 + 107 = 229 and
    // the image starts at 247.
    m_lblSellBuyNormalValue->setFixedWidth(half - 190);
    pair(m_vNormal, kBandHeight + 2 + 2 * kRowHeight, m_lblExcutionNormal, m_lblExcutionNormalValue, half);

    m_vActiveRate = row(half, kRowHeight);
    pair(m_vActiveRate, 0, m_lblActivate, m_lblActivateValue, half);
    m_vRateNormal = row(half, kRowHeight);
    pair(m_vRateNormal, 0, m_lblRateNormal, m_lblRateNormalValue, half);
    m_vTimeLimit = row(half, kRowHeight);
    pair(m_vTimeLimit, 0, m_lblTimeLimitNormal, m_lblTimeLimitNormalValue, half);
    m_vTimeSpec = row(half, kRowHeight);
    pair(m_vTimeSpec, 0, m_lblTimeSpec, m_lblTimeSpecValueDate, half);
    // pair() gave the date the full value width; cut to 112 it ends at 234, which leaves the hour
    // its place from 238.
    m_lblTimeSpecValueDate->setFixedWidth(112);
    m_lblTimeSpecValueHour = new QLabel(m_vTimeSpec);
    m_lblTimeSpecValueHour->setGeometry(238, 2, half - 244, kRowHeight - 4);

    m_vOCO2 = row(half, kBandHeight + 4 * kRowHeight + 4);
    band(m_vOCO2, half, m_lblBGOCO, m_lblHeaderOCO2);
    pair(m_vOCO2, kBandHeight + 2, m_lblSellBuyOCO, m_lblSellBuyOCOValue, half);
    m_imgSellBuyOCOValue = new QLabel(m_vOCO2);
    m_imgSellBuyOCOValue->setGeometry(half - 50, kBandHeight + 4, 40, kRowHeight - 4);
    m_lblSellBuyOCOValue->setFixedWidth(half - 190);
    pair(m_vOCO2, kBandHeight + 2 + kRowHeight, m_lblExcutionOCO, m_lblExcutionOCOValue, half);
    pair(m_vOCO2, kBandHeight + 2 + 2 * kRowHeight, m_lblRateOCO, m_lblRateOCOValue, half);
    pair(m_vOCO2, kBandHeight + 2 + 3 * kRowHeight, m_lblTimeLimitOCO, m_lblTimeLimitOCOValue, half);

    m_btnConfirm = new QPushButton(this);
    m_btnConfirm->setObjectName(QStringLiteral("btnConfirm"));
    m_btnConfirm->setDefault(true);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton *b : {m_btnConfirm, m_btnCancel}) {
        b->resize(110, 28);
        settlementui::paintButton(b);
    }
    connect(m_btnConfirm, &QPushButton::clicked, this, &CloseOrderConfirmCtrl::clickConfirm);
    connect(m_btnCancel, &QPushButton::clicked, this, &CloseOrderConfirmCtrl::clickCancel);

    const OptionalColor colour = ColorDataBases::colorString();
    // The search goes through all levels of children, so it has to come after the last label is
    // made. The position table does not exist yet and keeps its own colours.
    for (QLabel *l : findChildren<QLabel *>())
        settlementui::paintText(l, colour);
    settlementui::paintText(m_btnConfirm, colour);
    settlementui::paintText(m_btnCancel, colour);
}

// Shares ownership of the position, so it outlives the caller's pointer. An empty pair text is
// allowed: loadRow() then derives the text from the symbol code.
void CloseOrderConfirmCtrl::setPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem,
                                       const QString &pairText)
{
    m_posItem = posItem;
    m_pairText = pairText;
}

// The owner's texts and dates must be in place before this call, as displayView() reads them while
// filling the labels. It may be called again with other codes: the table is made once, the rows
// are chosen anew.
void CloseOrderConfirmCtrl::setUpViewWithOrderType(qint64 orderType, qint64 excutionType, qint64 timeLimitValue,
                                                   qint64 excutionOCO, const QString &lotNumber)
{
    if (!m_posItem)
        return;
    m_orderTypeValue = orderType;
    m_excutionConditionValue = excutionType;
    m_timeLimitValue = timeLimitValue;
    m_excutionValue2 = excutionOCO;
    // Building waits until here, not the constructor, so that a subclass's override of the virtual
    // function is the one that runs.
    if (!m_built) {
        m_built = true;
        buildPositionTable();
    }
    // Has to precede the load, because loadRow() takes the lots to close from this field.
    m_currentLot = lotNumber;
    loadPositionTable();
    displayView();
    viewDisplayed();
}

void CloseOrderConfirmCtrl::buildPositionTable()
{
    m_closeOrderListCtrl = new CloseOrderListCtrl(QStringLiteral("CloseOrderConfirmList"), m_vTableView);
    // Set before the first load, since the table picks its side image from it when it draws.
    m_closeOrderListCtrl->setSide(textOrEmpty(m_posItem->side));
    m_vTableView->setGeometry(0, 0, m_closeOrderListCtrl->width(), m_closeOrderListCtrl->height());
    m_vCommon->resize(std::max(kCommonWidth, m_closeOrderListCtrl->width()), m_closeOrderListCtrl->height() + 4);
    setUpRows(0, kMargin, kBottom);
}

// The common part must have its final size by now, as the window width comes from it: 600 with a
// left margin of 5 gives 610.
void CloseOrderConfirmCtrl::setUpRows(double top, double left, double bottom)
{
    setViewList({m_vCommon});
    setTopPading(top);
    setLeftPading(left);
    setBottomPading(bottom);
    setWindowWidth(2 * left + m_vCommon->width());
    insertViewWith(m_vNormal, m_vCommon, false);
    refreshViews(m_vCommon);
}

void CloseOrderConfirmCtrl::loadPositionTable()
{
    loadRow(*m_posItem);
}

// A subclass may build its position part without this table, in which case there is nothing to
// fill.
void CloseOrderConfirmCtrl::loadRow(const PositionSearchDtos &record)
{
    if (!m_closeOrderListCtrl)
        return;
    PackagePosListModel row;
    row.positionId = record.positionId;
    row.side = record.side;
    row.symbolCode = m_pairText.isEmpty() ? settlementui::pairTextOfCode(record.symbolCode) : m_pairText;
    row.execPrice = record.execPrice;
    row.positionQty = record.positionQty;
    // The quantities change places here: the record's closable quantity becomes the remaining
    // lots, and the row's closable field carries the lots of this order. With 10 closable and an
    // order for 3, the table shows 10 remaining and 3 to close.
    row.remainLot = record.exitPossibleQty;
    row.exitPossibleQty = m_currentLot;
    row.totalProfitLoss = record.totalProfitLoss;
    m_closeOrderListCtrl->loadDataSource(row);
}

// The record is captured by value, so the caller's object need not live until the main thread gets
// to it. Ids are not compared, so the caller must pass a record of the position shown. The lots
// being closed stay as set up.
void CloseOrderConfirmCtrl::refreshPosList(const PositionSearchDtos &record)
{
    QPointer<CloseOrderConfirmCtrl> self(this);
    platform::runOnMain(this, [self, record] {
        if (self && self->m_closeOrderListCtrl)
            self->loadRow(record);
    });
}

bool CloseOrderConfirmCtrl::isRowShown(const QWidget *row) const
{
    // isHidden() tells of an explicit hide and, unlike isVisible(), does not depend on the window
    // being on screen, so the answer also holds before the window is shown.
    return row && containView(row) && !row->isHidden();
}

// Code 0 is a normal order and 3 a timed one; any other code is laid out as OCO. The first two
// hide the second leg, which an earlier set-up may have left in view.
void CloseOrderConfirmCtrl::displayView()
{
    if (m_orderTypeValue == 0) {
        m_lblHeaderNormal->setText(text("CLO_Header_Normal_Confirm"));
        m_lblMethodValue->setText(text("CLO_Option_Order_Normal"));
        m_vOCO2->hide();
    } else if (m_orderTypeValue == 3) {
        m_lblHeaderNormal->setText(text("CLO_Header_Time"));
        m_lblMethodValue->setText(text("CLO_Option_Order_Time"));
        m_vOCO2->hide();
    } else {
        m_lblHeaderNormal->setText(text("CLO_Header_OCO1"));
        m_lblMethodValue->setText(text("CLO_Option_Order_OCO"));
        putView(m_vOCO2, m_vNormal, true);
        doChangeExcutionOCO();
    }
    doChangeExcution();
    for (QLabel *bandLabel : {m_lblBGNormal, m_lblBGOCO})
        settlementui::paintBackground(bandLabel, ColorDataBases::darkColorTheme());
    showValue();
    // The confirm button takes the focus, so the keyboard acts on it as soon as the window opens.
    m_btnConfirm->setFocus();
}

// Picks the rows under the first leg from the execution code. Code 2 with an activation price and
// expiry 6 gives activation, rate and date with time; code 10 gives date with time alone. A code
// not listed adds no row.
void CloseOrderConfirmCtrl::doChangeExcution()
{
    // Takes out the rows of an earlier set-up first, so that the new choice does not mix with
    // them.
    removeBelowViewsOfView(m_vNormal, true);
    const qint64 type = m_excutionConditionValue;
    QList<QWidget *> rows;
    if (type == 2 || type == 3 || type == 9 || type == 17) {
        if (!m_activateStr.isEmpty())
            rows << m_vActiveRate;
        rows << m_vRateNormal << (m_timeLimitValue == 6 ? m_vTimeSpec : m_vTimeLimit);
        displayRateOrTrail();
        if (m_timeLimitValue == 6)
            displayTimeSpec();
        else
            displayTimeNormal();
        // The same row serves as expiry here and as the order's time in the branches below, so
        // each use has to set the caption again.
        if (m_timeLimitValue == 6)
            m_lblTimeSpec->setText(text("CLO_Label_Expiration"));
    } else if (type == 10) {
        rows << m_vTimeSpec;
        m_lblTimeSpec->setText(text("CLO_Label_Time_Specification"));
        displayTimeSpec();
    } else if (type == 11 || type == 12) {
        rows << m_vRateNormal << m_vTimeSpec;
        m_lblTimeSpec->setText(text("CLO_Label_Time_Specification"));
        displayRateOrTrail();
        displayTimeSpec();
    }
    QWidget *below = m_vNormal;
    for (QWidget *r : rows) {
        // Each row goes under the one before it, so the order of the list is the order on screen.
        insertViewWith(r, below, false);
        below = r;
    }
    refreshViews(m_vNormal);
}

void CloseOrderConfirmCtrl::showValue()
{
    // Closing takes the opposite side: a position with side "1" gives "2" and image 2, any other
    // side gives "1" and image 3.
    const QString side = m_posItem && m_posItem->side == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    m_lblSellBuyNormalValue->setText(textOrEmpty(sideText(side)));
    m_imgSellBuyNormalValue->setPixmap(ImageSellBuyManager::sharedInstance().pixmapWithType(side == u"1" ? 3 : 2));
    // With an activation price, codes 9, 3 and 2 get a wording that names the activation too;
    // other codes keep the owner's text.
    if (m_activateStr.isEmpty())
        m_lblExcutionNormalValue->setText(m_excutionStr);
    else if (m_excutionConditionValue == 9)
        m_lblExcutionNormalValue->setText(text("CLO_Option_Excution_Activate_Trail"));
    else if (m_excutionConditionValue == 3)
        m_lblExcutionNormalValue->setText(text("CLO_Option_Excution_Activate_StopLoss"));
    else if (m_excutionConditionValue == 2)
        m_lblExcutionNormalValue->setText(text("CLO_Option_Excution_Activate_Limit"));
    else
        m_lblExcutionNormalValue->setText(m_excutionStr);
}

// Fills both legs in one go. Code 9 turns the rate line into a trail margin, and each leg decides
// this by its own execution code, so one can show a margin beside the other's rate.
void CloseOrderConfirmCtrl::displayRateOrTrail()
{
    if (m_excutionConditionValue == 9) {
        m_lblRateNormal->setText(text("CLO_Label_Trail_Margin"));
        m_lblRateNormalValue->setText(m_trailMarginValue);
    } else {
        m_lblRateNormal->setText(text("CLO_Label_Rate"));
        if (!m_rateNormalStr.isEmpty())
            m_lblRateNormalValue->setText(m_rateNormalStr);
    }
    if (m_excutionValue2 == 9) {
        m_lblRateOCO->setText(text("CLO_Label_Trail_Margin"));
        m_lblRateOCOValue->setText(m_trailMarginOCOValue);
    } else {
        m_lblRateOCO->setText(text("CLO_Label_Rate"));
        if (!m_rateOCOStr.isEmpty())
            m_lblRateOCOValue->setText(m_rateOCOStr);
    }
    if (!m_activateStr.isEmpty()) {
        m_lblActivate->setText(text("CLO_CB_Trigger"));
        m_lblActivateValue->setText(m_activateStr);
    }
}

QString CloseOrderConfirmCtrl::dateText(const std::optional<QDateTime> &date) const
{
    return dateTextEnUS(date, text("ORD_Confirm_date_format"));
}

void CloseOrderConfirmCtrl::displayTimeNormal()
{
    // Expiry 6 does not get here, as doChangeExcution() sends it to displayTimeSpec(). Only 8
    // shows a date.
    switch (m_timeLimitValue) {
    case 3:
        m_lblTimeLimitNormalValue->setText(text("CLO_Option_Expiration_GTC"));
        break;
    case 8:
        m_lblTimeLimitNormalValue->setText(dateText(m_dateNormal));
        break;
    default:
        m_lblTimeLimitNormalValue->setText(text("CLO_Option_Expiration_Limit"));
        break;
    }
}

void CloseOrderConfirmCtrl::displayTimeSpec()
{
    m_lblTimeSpecValueDate->setText(dateText(m_dateMargin));
    m_lblTimeSpecValueHour->setText(m_hourString);
}

void CloseOrderConfirmCtrl::doChangeExcutionOCO()
{
    // Written even when empty, which clears the rate of an earlier set-up; displayRateOrTrail()
    // skips an empty rate.
    m_lblRateOCOValue->setText(m_rateOCOStr);
    if (m_excutionValue2 == 17)
        m_lblExcutionOCOValue->setText(m_posItem && m_posItem->side == QLatin1String("1")
                                           ? text("ORD_EXECUTION_ASK_STOPLOSS")
                                           : text("ORD_EXECUTION_BID_STOPLOSS"));
    else if (m_excutionValue2 == 3)
        m_lblExcutionOCOValue->setText(text("CLO_Option_ExcutionOCO_1"));
    else
        m_lblExcutionOCOValue->setText(text("CLO_Option_ExcutionOCO_2"));
    const bool sells = m_posItem && m_posItem->side == QLatin1String("1");
    m_imgSellBuyOCOValue->setPixmap(ImageSellBuyManager::sharedInstance().pixmapWithType(sells ? 2 : 3));
    // Needed here as well, because doChangeExcution() does not fill the rates for every code, 10
    // for one.
    displayRateOrTrail();
}

void CloseOrderConfirmCtrl::changeToolTip()
{
    m_btnConfirm->setToolTip(settlementui::tooltip("CLF_Tooltip_BtnOrder"));
    m_btnCancel->setToolTip(settlementui::tooltip("CLF_Tooltip_BtnBack"));
}

void CloseOrderConfirmCtrl::reLocateWindow(const QRect &frame, QWidget *window)
{
    // The frames' origins meet at their bottom-left corners: the confirmation
    // covers the foot of the owner's window, its buttons where the owner's
    // order button was, the owner's rates left in view above it.
    setAnchor(frame.bottomLeft());
    if (window) {
        window->raise();
        window->activateWindow();
    }
}

void CloseOrderConfirmCtrl::setAnchor(const QPoint &bottomLeft)
{
    m_anchor = bottomLeft;
    moveToAnchor();
}

void CloseOrderConfirmCtrl::moveToAnchor()
{
    // bottomLeft() of a QRect is its last row inside, hence the + 1. An owner at y 100 and 600
    // high has its bottom at 699; a frame 250 high goes to 450 and also ends at 699.
    if (m_anchor)
        move(m_anchor->x(), m_anchor->y() + 1 - frameGeometry().height());
}

// Before the first show the frame height lacks the title bar, and the rows may have resized the
// window since the anchor was set, so the position is worked out again.
void CloseOrderConfirmCtrl::showEvent(QShowEvent *event)
{
    DynamicWindow::showEvent(event);
    moveToAnchor();
}

void CloseOrderConfirmCtrl::showModalWindowWithParentWindow(QWidget *parent)
{
    // Cleared for each run; closing by a way other than the two buttons leaves it at 0.
    m_buttonResult = 0;
    m_inModalRun = true;
    showModalWindowAboveParent(this, parent);
    m_inModalRun = false;
    // The owner is told once the window has closed and its modal run ended.
    if (std::exchange(m_confirmPending, false) && m_delegate)
        m_delegate->clickConfirmBtn();
}

// done() only asks the modal loop to end and comes back here, so the pending mark is set in time
// for the code after the run. Without a modal run the delegate is told directly.
void CloseOrderConfirmCtrl::clickConfirm()
{
    m_buttonResult = 1;
    done(QDialog::Accepted);
    if (m_inModalRun)
        m_confirmPending = true;
    else if (m_delegate)
        m_delegate->clickConfirmBtn();
}

void CloseOrderConfirmCtrl::clickCancel()
{
    m_buttonResult = 2;
    done(QDialog::Rejected);
}

// Both buttons close through here, and from then on tooltip changes no longer reach the window.
void CloseOrderConfirmCtrl::done(int result)
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, TooltipSetting::kChangeTooltipNotification);
    DynamicWindow::done(result);
}

void CloseOrderConfirmCtrl::resizeEvent(QResizeEvent *event)
{
    DynamicWindow::resizeEvent(event);
    // With a height of 400 and buttons 28 high, y is 350 + 11 = 361, which leaves 11 above and
    // below them.
    const int y = height() - kBottom + (kBottom - m_btnConfirm->height()) / 2;
    settlementui::placeConfirmationButtons(m_btnCancel, m_btnConfirm, width() - kMargin - 4, y);
}
