// The quick-order window's life: its controls, loading, registration and
// menu entry, showing (new or restored), the scale, the boxes and closing.
#include "quickorder/QuickOrderWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/kit/ActionAvailability.h"
#include "core/Notifications.h"
#include "quickorder/QuickOrderMakers.h"
#include "quickorder/QuickOrderSettleButtons.h"

using quickorder::text;
using quickorder::makeLabel;
using quickorder::makeButton;
using quickorder::makeStepButton;
using quickorder::makeField;

namespace {

// These sizes don't grow with the window's scale. resizeLayoutWithScale() centres the fixed button
// height in a title bar that does scale.
constexpr int kTitleButtonWidth = 24;
constexpr int kTitleButtonHeight = 20;

// The menu tags of the quick-order windows, the next free one first.
QStringList &freeTags()
{
    // A single static list, returned by reference, so the windows of both layouts draw on the same
    // three tags.
    static QStringList tags{QStringLiteral("6200"), QStringLiteral("6201"), QStringLiteral("6202")};
    return tags;
}

QuickOrderWindow::BoxAnswer &boxAnswer()
{
    // Empty until setBoxAnswerForTesting() fills it. While it is empty the box methods below open
    // real boxes; once set, they call it with the title and message instead.
    static QuickOrderWindow::BoxAnswer answer;
    return answer;
}

} // namespace

// ---------------------------------------------------------------- design rectangles

void QuickOrderDesign::place(QWidget *widget, const QRectF &rect, double fontPoints, bool fitText)
{
    // A null widget is ignored, so a layout may place a control it did not make without checking
    // first.
    if (!widget)
        return;
    // Placing a widget again updates its item where it stands, so the positions held in m_index
    // stay right. A font size of 0 or less keeps the earlier one: placed at 12 and then again with
    // 0, the widget stays at 12. The rectangle and fitText are replaced on each call.
    const auto it = m_index.constFind(widget);
    if (it != m_index.constEnd()) {
        Item &item = m_items[*it];
        item.rect = rect;
        if (fontPoints > 0)
            item.fontPoints = fontPoints;
        item.fitText = fitText;
        return;
    }
    // The index is taken before the append, when the list's size is the position the new item will
    // get: 0 for the first widget.
    m_index.insert(widget, int(m_items.size()));
    m_items.append(Item{widget, rect, fontPoints, fitText});
}

namespace {

// The room a control draws its text in, and the text.
std::pair<int, QString> textRoomOf(const QWidget *widget)
{
    // A button's text has less room than the button, because the style takes its frame and margins
    // off. The option is filled from the button itself so that the style answers for its present
    // size and state.
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width(),
                button->text()};
    }
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return {label->contentsRect().width(), label->text()};
    // Other kinds of widget answer an empty text, which makes fitFontToText() leave their font
    // alone.
    return {widget->width(), QString()};
}

// The font made smaller, a pixel at a time, until the text fits its room.
void fitFontToText(QWidget *widget)
{
    // The room is read once, before the loop, from the widget's present width, so the geometry has
    // to be set first, as apply() does.
    const auto [room, text] = textRoomOf(widget);
    if (text.isEmpty())
        return;
    // The font must be sized in pixels: pixelSize() is -1 for a font sized in points, and the loop
    // would stop at once. At 6 pixels shrinking ends even if the text is still too wide.
    QFont f = widget->font();
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    widget->setFont(f);
}

} // namespace

// Answers in design units at scale 1.0, not in the pixels now on screen. A widget that was not
// placed gives a null rectangle.
QRectF QuickOrderDesign::rectOf(const QWidget *widget) const
{
    const auto it = m_index.constFind(widget);
    return it == m_index.constEnd() ? QRectF() : m_items.at(*it).rect;
}

double QuickOrderDesign::fontPointsOf(const QWidget *widget) const
{
    // 0 means either that the widget was not placed or that it was placed without a font size.
    const auto it = m_index.constFind(widget);
    return it == m_index.constEnd() ? 0 : m_items.at(*it).fontPoints;
}

void QuickOrderDesign::apply(double scale, bool bold) const
{
    for (const Item &item : m_items) {
        if (!item.widget)
            continue;
        // The edges are rounded, not the width and height, so that neighbours sharing an edge
        // still meet. At scale 1.5, rectangles from 0 to 33 and from 33 to 66 become 0 to 50 and
        // 50 to 99. Rounding both widths of 49.5 to 50 would push the second one out to 100.
        const QRectF r = item.rect;
        const int left = int(std::lround(r.left() * scale));
        const int top = int(std::lround(r.top() * scale));
        const int right = int(std::lround(r.right() * scale));
        const int bottom = int(std::lround(r.bottom() * scale));
        item.widget->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        if (item.fontPoints > 0) {
            // Design sizes are pixels of scale 1.0 (a layout point is a pixel).
            QFont f = item.widget->font();
            // Starts again from the design size, so the shrinking done by an earlier fit does not
            // add up over several resizes. A design size of 11 at scale 1.5 gives 17 pixels. At
            // least 1 is kept because QFont refuses a pixel size of 0.
            f.setPixelSize(std::max(1, int(std::lround(item.fontPoints * scale))));
            // Weight comes before the fit, since bold text is wider and has to be measured as it
            // will be drawn.
            f.setBold(bold);
            item.widget->setFont(f);
            if (item.fitText)
                fitFontToText(item.widget);
        }
    }
}

QList<QWidget *> QuickOrderDesign::scaledTexts() const
{
    // The placed widgets that apply() gives a font to; those placed for their geometry alone are
    // left out.
    QList<QWidget *> out;
    for (const Item &item : m_items)
        if (item.widget && item.fontPoints > 0)
            out.append(item.widget);
    return out;
}

// ---------------------------------------------------------------- the window

QuickOrderWindow::QuickOrderWindow(const QuickOrderPolicy &policy)
    : AttachableWindow(policy.className),
      m_policy(policy)
{
    // Closing deletes the window, so a pointer kept elsewhere dangles after close() unless it is
    // guarded, as the registry's QPointer is.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint turns off the default frame buttons, which leaves the title and the
    // close button named here.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_core = new QuickOrderCore(policy, this, nullptr, nullptr, this);
    // An OrderSettings object of the window's own, copied at construction. The loading code below
    // reads the shared settings instead of this copy.
    m_localOrderSettings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
}

QuickOrderWindow::~QuickOrderWindow()
{
    // The panes are child widgets, which Qt deletes only after this body has run. Without their
    // delegate they can't call back into a window that is already partly destroyed. Both pointers
    // are null if the window was never loaded.
    if (m_ui.leftFlashView)
        m_ui.leftFlashView->setDelegate(nullptr);
    if (m_ui.rightFlashView)
        m_ui.rightFlashView->setDelegate(nullptr);
    // From here only the base's parts run: the quick-order window's entry
    // is taken back here.
    windowWillClose();
}

void QuickOrderWindow::setInitialCurrencyPair(const QString &pair, bool isInitialLot, int initialLot)
{
    // Stored for later: firstPair() and the title read the pair, and windowDidLoad() applies the
    // lot at its end. It therefore has to be called before the window is registered and loaded.
    // The lot counts only when isInitialLot is true.
    m_initialCurrencyPair = pair;
    m_isInitialLot = isInitialLot;
    m_initialLot = initialLot;
}

bool QuickOrderWindow::registerQuickOrderWindow(bool titleByPair)
{
    // A restored window is titled by its saved pair; a new one by the pair it was opened with.
    const QString pair = m_orderParameSetting ? textOrEmpty(m_orderParameSetting->currencyPair) : m_initialCurrencyPair;
    const QString title = titleByPair
        ? platform::format(QStringLiteral("%@ : %@"), localizedString(m_policy.menuTitleKey), pair)
        : platform::format(QStringLiteral("%@"), localizedString(m_policy.menuTitleKey));
    return registerWindow(WindowClass::QuickOrder, freeTags(), title);
}

void QuickOrderWindow::addWindowMenuEntry(int tag, const QString &title)
{
    menuRequests().addStateMenuQuickOrderWithIndex(tag, title);
}

void QuickOrderWindow::retitleWindowMenuEntry(int tag, const QString &title)
{
    // The same request as for a new entry, sent with the tag this window already holds.
    menuRequests().addStateMenuQuickOrderWithIndex(tag, title);
}

void QuickOrderWindow::removeWindowMenuEntry(int tag)
{
    menuRequests().removeQuickOrderMenuAtIndex(tag);
}

// ---------------------------------------------------------------- controls

void QuickOrderWindow::place(QWidget *w, double x, double y, double width, double height, double fontPoints,
                             bool fitText)
{
    // Only records the place in design units. The widget moves when m_design.apply() next runs,
    // through relayOut() or a resize.
    m_design.place(w, QRectF(x, y, width, height), fontPoints, fitText);
}

void QuickOrderWindow::buildCommonControls()
{
    // Title bar.
    m_ui.tabar = new QWidget(this);
    m_ui.tabar->setObjectName(QStringLiteral("tabar"));
    m_ui.viewRightClick = new ViewHandlerRightClick(m_ui.tabar);
    m_ui.viewRightClick->setObjectName(QStringLiteral("viewRightClick"));
    m_ui.tabarBackGroundImgView = new QLabel(m_ui.viewRightClick);
    m_ui.tabarBackGroundImgView->setScaledContents(true);
    m_ui.lblInfo = makeLabel(m_ui.tabar, "lblInfo");
    // The label lies over the right-click handler, which spans the whole bar. Letting the mouse
    // through means that a right click on the text still reaches the handler and opens the gear
    // menu.
    m_ui.lblInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The order matters: the gear button is made here, then the menu, and only then can the one be
    // given to the other.
    buildTitleBarButtons(m_ui.tabar, QSize(kTitleButtonWidth, kTitleButtonHeight));
    buildGearMenu();
    gearButton()->setMenu(m_ui.gearMenu);
    m_ui.bodyView = new QWidget(this);
    m_ui.bodyView->setObjectName(QStringLiteral("bodyView"));

    // Pair and inputs: made in the body; the layout moves them to their places.
    QWidget *p = m_ui.bodyView;
    m_ui.lblCurrencyPair = makeLabel(p, "lblCurrencyPair", "ORD_Currency_pair");
    m_ui.btnCurrencyPair = new CustomButtonLoop(p);
    m_ui.btnCurrencyPair->setObjectName(QStringLiteral("btnCurrencyPair"));
    m_ui.btnCurrencyPairLink = makeButton(p, "btnCurrencyPairLink", "QORD_Currency_Pair_Link");
    m_ui.btnCurrencyPairLink->setFlat(true);
    // Stays out of the keyboard order; a click on it opens the combo box beside it.
    m_ui.btnCurrencyPairLink->setFocusPolicy(Qt::NoFocus);
    m_ui.pubCurrencyPairLink = new QComboBox(p);
    m_ui.pubCurrencyPairLink->setObjectName(QStringLiteral("pubCurrencyPairLink"));
    // "None" takes index 0, so that the index of a group is also its number, 1 to 5.
    m_ui.pubCurrencyPairLink->addItem(text("QORD_Currency_Pair_Link_None"));
    for (int g = 1; g <= 5; ++g)
        m_ui.pubCurrencyPairLink->addItem(QString::number(g));
    m_ui.lblCrossOrder = makeLabel(p, "lblCrossOrder", "ORD_Cross_order");
    m_ui.radioCrossOrder = new RadioMatrix(1, 2, p);
    m_ui.radioCrossOrder->setObjectName(QStringLiteral("radioOpenCloseType"));
    // Yes carries 1 and no carries 2, so neither choice is 0.
    m_ui.radioCrossOrder->setCell(0, 0, 1, text("ORD_STG_CrossOrderYes"));
    m_ui.radioCrossOrder->setCell(0, 1, 2, text("ORD_STG_CrossOrderNo"));
    m_ui.lblLotNumber = makeLabel(p, "lblLotNumber", "ORD_Lot_number");
    m_ui.txtLotNumber = makeField(p, "txtLotNumber");
    m_ui.stpLotUp = makeStepButton(p, true);
    m_ui.stpLotDown = makeStepButton(p, false);
    m_ui.labelLot1000 = makeLabel(p, "labelLot1000");
    m_ui.lblAllowedSlip = makeLabel(p, "lblAllowedSlip", "ORD_Allowed_slip");
    m_ui.txtAllowedSlip = makeField(p, "txtAllowedSlip");
    m_ui.stpAllowedSlipUp = makeStepButton(p, true);
    m_ui.stpAllowedSlipDown = makeStepButton(p, false);
    m_ui.lblAllowableSpread = makeLabel(p, "lblAllowableSpread", "ORD_Allowable_Spread");
    m_ui.txtAllowableSpread = makeField(p, "txtAllowableSpread");
    m_ui.stpAllowableSpreadUp = makeStepButton(p, true);
    m_ui.stpAllowableSpreadDown = makeStepButton(p, false);
    m_ui.cbCloseLimit = new QCheckBox(p);
    m_ui.cbCloseLimit->setObjectName(QStringLiteral("cbCloseLimit"));
    m_ui.cbCloseStoplossTrail = new QCheckBox(p);
    m_ui.cbCloseStoplossTrail->setObjectName(QStringLiteral("cbCloseStoplossTrail"));
    m_ui.radioStoplossTrail = new RadioMatrix(2, 2, p);
    m_ui.radioStoplossTrail->setObjectName(QStringLiteral("radioCloseStoplossTrail"));
    // The top row holds stop loss (1) and trail (0), and the cell below stop loss is the bid/ask
    // stop loss (17). A matrix of two by two needs a fourth cell as well, so that one is given -1
    // and no text and is made transparent.
    m_ui.radioStoplossTrail->setCell(0, 0, 1, text("ORD_Radio_Stoploss"));
    m_ui.radioStoplossTrail->setCell(0, 1, 0, text("ORD_Radio_Trail"));
    m_ui.radioStoplossTrail->setCell(1, 0, 17, QString());
    m_ui.radioStoplossTrail->setCell(1, 1, -1, QString());
    m_ui.radioStoplossTrail->setCellTransparent(m_ui.radioStoplossTrail->cellAtRow(1, 1), true);
    // The bid/ask stop-loss cell is its indicator alone: its caption is the
    // label laid beside it.
    m_ui.radioStoplossTrail->gridLayout()->setAlignment(m_ui.radioStoplossTrail->cellAtRow(1, 0),
                                                        Qt::AlignLeft | Qt::AlignVCenter);
    m_ui.lblBidAskStopLossExecCond = makeLabel(p, "lblBidAskStopLossExecCond");
    m_ui.lblCloseLimitMargin = makeLabel(p, "lblCloseLimitMargin", "ORD_Close_Limit_Margin");
    m_ui.txtCloseLimitMargin = makeField(p, "txtCloseLimitMargin");
    m_ui.stpCloseLimitUp = makeStepButton(p, true);
    m_ui.stpCloseLimitDown = makeStepButton(p, false);
    m_ui.txtCloseStoplossMargin = makeField(p, "txtCloseStoplossMargin");
    m_ui.stpCloseStoplossUp = makeStepButton(p, true);
    m_ui.stpCloseStoplossDown = makeStepButton(p, false);
    m_ui.txtCloseTrailMargin = makeField(p, "txtCloseTrailMargin");
    m_ui.stpCloseTrailUp = makeStepButton(p, true);
    m_ui.stpCloseTrailDown = makeStepButton(p, false);

    // Rate panes.
    m_ui.leftFlashView = new TrackingView(p);
    m_ui.leftFlashView->setObjectName(QStringLiteral("leftFlashView"));
    m_ui.rightFlashView = new TrackingView(p);
    m_ui.rightFlashView->setObjectName(QStringLiteral("rightFlashView"));
    // Labels made by this helper let the mouse through, so a click on a digit counts as a click on
    // the pane under it. The leading part is aligned to the bottom right and the last digit to the
    // top left, which keeps both close to the large figures between them.
    const auto paneLabel = [](TrackingView *pane, const char *name, Qt::Alignment align) {
        QLabel *l = makeLabel(pane, name);
        l->setAlignment(align);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    m_ui.labelBIDFrameTitle = paneLabel(m_ui.leftFlashView, "labelBIDFrameTitle", Qt::AlignCenter);
    m_ui.labelBIDLeftNumberText =
        paneLabel(m_ui.leftFlashView, "labelBIDLeftNumberText", Qt::AlignRight | Qt::AlignBottom);
    m_ui.labelBIDMidleNumberText = paneLabel(m_ui.leftFlashView, "labelBIDMidleNumberText", Qt::AlignCenter);
    m_ui.labelBIDRightNumberText =
        paneLabel(m_ui.leftFlashView, "labelBIDRightNumberText", Qt::AlignLeft | Qt::AlignTop);
    m_ui.labelASKFrameTitle = paneLabel(m_ui.rightFlashView, "labelASKFrameTitle", Qt::AlignCenter);
    m_ui.labelASKLeftNumberText =
        paneLabel(m_ui.rightFlashView, "labelASKLeftNumberText", Qt::AlignRight | Qt::AlignBottom);
    m_ui.labelASKMidleNumberText = paneLabel(m_ui.rightFlashView, "labelASKMidleNumberText", Qt::AlignCenter);
    m_ui.labelASKRightNumberText =
        paneLabel(m_ui.rightFlashView, "labelASKRightNumberText", Qt::AlignLeft | Qt::AlignTop);
    // The caption and the value are children of the background label: they move with it, and their
    // places are relative to its corner.
    m_ui.tfSpreadBg = makeLabel(p, "tfSpreadBg");
    m_ui.lbSpread = makeLabel(m_ui.tfSpreadBg, "lbSpread", "QORD_Spread");
    m_ui.lbSpread->setAlignment(Qt::AlignCenter);
    m_ui.spreadValue = makeLabel(m_ui.tfSpreadBg, "spreadValue");
    m_ui.spreadValue->setAlignment(Qt::AlignCenter);

    // Position summary: the cells are made by the layout; their labels here.
    m_ui.lblBlank = makeLabel(p, "lblBlank");
    m_ui.lblSellPosition = makeLabel(p, "lblSellPosition", "QORD_Sell_Position");
    m_ui.lblBuyPosition = makeLabel(p, "lblBuyPosition", "QORD_Buy_Position");
    m_ui.lblRemainLot = makeLabel(p, "lblRemainLot", "QORD_RemainLotNumber");
    m_ui.lblAverageRate = makeLabel(p, "lblAverageRate", "QORD_AverageRate");
    m_ui.lblPipProfitLoss = makeLabel(p, "lblPipProfitLoss", "QORD_PipProfitLoss");
    m_ui.lblEvaluateProfitLoss = makeLabel(p, "lblEvaluateProfitLoss", "QORD_EvaluateProfitLoss");
    m_ui.lblTotal = makeLabel(p, "lblTotal", "QORD_TotalEvaluateProfitLossTitle");
    // Loops over the addresses of the members, because the loop has to store the new labels in
    // them. The shared object name is a placeholder that the lines below replace with one name per
    // label.
    for (QLabel **l : {&m_ui.lblSellRemainLot, &m_ui.lblBuyRemainLot, &m_ui.lblSellAverageRate, &m_ui.lblBuyAverageRate,
                       &m_ui.lblSellPipProfitLoss, &m_ui.lblBuyPipProfitLoss, &m_ui.lblSellEvaluateProfitLoss,
                       &m_ui.lblBuyEvaluateProfitLoss, &m_ui.lblTotalValue}) {
        *l = makeLabel(p, "summaryValue");
        (*l)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_ui.lblSellRemainLot->setObjectName(QStringLiteral("lblSellRemainLot"));
    m_ui.lblBuyRemainLot->setObjectName(QStringLiteral("lblBuyRemainLot"));
    m_ui.lblSellAverageRate->setObjectName(QStringLiteral("lblSellAverageRate"));
    m_ui.lblBuyAverageRate->setObjectName(QStringLiteral("lblBuyAverageRate"));
    m_ui.lblSellPipProfitLoss->setObjectName(QStringLiteral("lblSellPipProfitLoss"));
    m_ui.lblBuyPipProfitLoss->setObjectName(QStringLiteral("lblBuyPipProfitLoss"));
    m_ui.lblSellEvaluateProfitLoss->setObjectName(QStringLiteral("lblSellEvaluateProfitLoss"));
    m_ui.lblBuyEvaluateProfitLoss->setObjectName(QStringLiteral("lblBuyEvaluateProfitLoss"));
    m_ui.lblTotalValue->setObjectName(QStringLiteral("lblTotalValue"));
    for (QLabel *l : {m_ui.lblBlank, m_ui.lblSellPosition, m_ui.lblBuyPosition})
        l->setAlignment(Qt::AlignCenter);

    // Settle-all, reverse and close.
    m_ui.btnCancel = makeButton(p, "btnCancel", "button_close");

    // close() goes through closeEvent(), so this button cleans up in the same way as the frame's
    // close button.
    connect(m_ui.btnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui.btnCurrencyPair, &QPushButton::clicked, this, [this] { m_pairChooser.actCurrencyPairClick(); });
    // activated is sent for a choice made by the user and not when code sets the index, so setting
    // the group from code does not come back here as a change of link.
    connect(m_ui.pubCurrencyPairLink, &QComboBox::activated, this,
            [this] { m_pairChooser.actCurrencyPairLinkChange(); });
    // The link's caption opens its groups.
    connect(m_ui.btnCurrencyPairLink, &QPushButton::clicked, m_ui.pubCurrencyPairLink, &QComboBox::showPopup);
}

void QuickOrderWindow::buildGearMenu()
{
    m_ui.gearMenu = new QMenu(this);
    m_ui.gearMenu->setToolTipsVisible(true);
    // The actions are made without titles. retitleMenus() fills in text and font together, and it
    // runs again at each change of scale or weight.
    m_ui.gearMenuItem1 = m_ui.gearMenu->addAction(QString());
    m_ui.mniAddAlert = m_ui.gearMenu->addAction(QString());
    m_ui.mniCommentChartList = m_ui.gearMenu->addAction(QString());
    m_ui.menuFont = m_ui.gearMenu->addMenu(QString());
    m_ui.menuFontNormal = m_ui.menuFont->addAction(QString());
    m_ui.menuFontBold = m_ui.menuFont->addAction(QString());
    m_ui.menuAggregationTarget = m_ui.gearMenu->addMenu(QString());
    m_ui.menuAggregationTargetAllPosition = m_ui.menuAggregationTarget->addAction(QString());
    m_ui.menuAggregationTargetPositionWithoutLock = m_ui.menuAggregationTarget->addAction(QString());
    // The pairs of choices are not in a QActionGroup, so Qt does not untick one when the other is
    // ticked. For the font pair, setBoldTextStyle() sets both ticks.
    for (QAction *a : {m_ui.menuFontNormal, m_ui.menuFontBold, m_ui.menuAggregationTargetAllPosition,
                       m_ui.menuAggregationTargetPositionWithoutLock})
        a->setCheckable(true);
    m_ui.menuFontNormal->setChecked(true);
    m_ui.menuAggregationTargetAllPosition->setChecked(true);
    connect(m_ui.gearMenuItem1, &QAction::triggered, this,
            [] { settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(7); });
    connect(m_ui.mniAddAlert, &QAction::triggered, this, &QuickOrderWindow::addAlert);
    connect(m_ui.mniCommentChartList, &QAction::triggered, this, [] { chartRequests().showCommentChartListDlg(); });
    // Availability is handed over as functions rather than as values, so it can still be asked
    // after this method has returned.
    enableWhileAvailable(m_ui.gearMenu, m_ui.gearMenuItem1, [] { return settingsRequests().canOpenOrderSettings(); });
    enableWhileAvailable(m_ui.gearMenu, m_ui.mniAddAlert, [] { return chartRequests().canShowChartAlert(); });
    enableWhileAvailable(m_ui.gearMenu, m_ui.mniCommentChartList,
                         [] { return chartRequests().canShowCommentChartList(); });
    // Qt has already toggled the clicked item's tick when triggered arrives. setBoldTextStyle()
    // writes both ticks again, so clicking the choice already in force leaves it ticked.
    connect(m_ui.menuFontNormal, &QAction::triggered, this, [this] { setBoldTextStyle(false); });
    connect(m_ui.menuFontBold, &QAction::triggered, this, [this] { setBoldTextStyle(true); });
    connect(m_ui.menuAggregationTargetAllPosition, &QAction::triggered, this,
            [this] { m_positionSummary.actMenuAggregationTargetAllPosition(); });
    connect(m_ui.menuAggregationTargetPositionWithoutLock, &QAction::triggered, this,
            [this] { m_positionSummary.actMenuAggregationTargetPositionWithoutLock(); });
}

void QuickOrderWindow::retitleMenus()
{
    // The menus grow with the window: 12 at scale 1.0, 18 at 1.5. The weight comes from the menu's
    // own tick, so that tick must be up to date before this is called.
    const QFont font = ApplicationFont::shared().appFontWithSize(12 * m_windowScale);
    QFont shown = font;
    shown.setBold(isBoldTextStyle());
    const auto title = [&](QAction *a, const char *key) {
        a->setText(text(key));
        a->setFont(shown);
    };
    title(m_ui.gearMenuItem1, "MenuOrderSetting");
    title(m_ui.mniAddAlert, "Rate_Time_Add_Alert");
    title(m_ui.mniCommentChartList, "CMW_COMMENT_ALERT_LIST_MENU");
    // A submenu's title is drawn by its parent menu through menuAction(), while its items take the
    // submenu's font. Both are therefore set, here and at the end.
    title(m_ui.menuFont->menuAction(), "FONT_SETTING");
    title(m_ui.menuFontNormal, "FONT_SETTING_STANDARD");
    title(m_ui.menuFontBold, "FONT_SETTING_LARGE");
    title(m_ui.menuAggregationTarget->menuAction(), "QOrder_Menu_Aggregation_Target");
    title(m_ui.menuAggregationTargetAllPosition, "QOrder_Menu_Aggregation_Target_All_Position");
    title(m_ui.menuAggregationTargetPositionWithoutLock, "QOrder_Menu_Aggregation_Target_Position_Without_Lock");
    m_ui.gearMenu->setFont(shown);
    m_ui.menuFont->setFont(shown);
    m_ui.menuAggregationTarget->setFont(shown);
}

// ---------------------------------------------------------------- loading

void QuickOrderWindow::loadWindow()
{
    // Lets showWindow() call this each time: the controls are built once, and windowDidLoad() sets
    // the flag itself.
    if (m_loaded)
        return;
    windowDidLoad();
}

void QuickOrderWindow::windowDidLoad()
{
    // The steps build on one another: controls, then their layout, then defaults, then saved
    // values, and last the sizes. Moving one up can make it use a null pointer or have its values
    // overwritten.
    buildCommonControls();
    buildLayout();
    m_ui.viewRightClick->setDelegate(this);
    setWindowTitle(localizedString(m_policy.menuTitleKey));
    setBackgroundColour(this, ColorDataBases::colorTheme());
    m_showBidAskStopLoss = OrderSettings::getOrderSettings()->orderOperation()->bidAskStopLoss;
    // A restored window keeps the choice it was saved with, even if the setting has changed since;
    // a new one follows the present setting.
    m_core->choices().showAllowableSpread = m_orderParameSetting
        ? m_orderParameSetting->showAllowableSpread
        : OrderSettings::getOrderSettings()->orderOperation()->allowableSpread;
    buildUIFirstLoad();
    quickorder::readableButtonTitles(this);
    m_inputs.bindInputs();
    // From here clicks on the panes arrive in mouseLeftClick(). The destructor takes these
    // delegates back.
    m_ui.leftFlashView->setDelegate(this);
    m_ui.rightFlashView->setDelegate(this);
    m_ui.labelBIDFrameTitle->setText(text("ORD_Sell_order"));
    m_ui.labelASKFrameTitle->setText(text("ORD_Buy_order"));
    buildDataFirstLoad();
    m_ratePanes.applyDesignSettingForFlash();
    m_ratePanes.applyDesignSettingForSpread();
    applyOrderOperationSettings();
    // After the defaults and the operation settings, so that the saved values are the ones that
    // remain.
    if (m_orderParameSetting)
        loadOrderParamFromSetting();
    // resizeEvent() also waits for m_aspectLocked, set at the end, so the sizes passed through
    // while loading are not taken for a user's resize.
    m_loaded = true;
    initTitleBar(OrderSettings::getOrderSettings()->foregroundSetting()->orderScreen);
    relayOut();
    updateInfoLabel();
    setFocusOrderWinCtr();
    changeToolTip();
    // The lot asked for at opening comes after the defaults and any saved values and so replaces
    // them. The info label was already written above and is refreshed for the new lot.
    if (m_isInitialLot) {
        m_inputs.setLotValueFromInitialLot(m_initialLot);
        updateInfoLabel();
    }
    setMinimumSize(sizeForScale(1.0));
    m_aspectLocked = true;
}

QString QuickOrderWindow::firstPair() const
{
    // The pair given at opening comes first, then the first of the chooser's list. The result is
    // empty when there is neither, so callers have to allow for that.
    if (!m_initialCurrencyPair.isEmpty())
        return m_initialCurrencyPair;
    const QStringList &pairs = m_pairChooser.currencyPairList();
    return pairs.isEmpty() ? QString() : pairs.first();
}

// ---------------------------------------------------------------- showing

void QuickOrderWindow::observeNotifications()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    // showWindow() can run more than once for the same window. Removing the old observers first
    // keeps a notification from being handled twice.
    center.removeObserver(this);
    // The handlers capture this, so they must be gone before the window is. windowWillClose()
    // removes them.
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification,
                       [this](const platform::Notification &) { changeToolTip(); });
    center.addObserver(this, NOTIFYCATION_CHANGE_CURRENCY_PAIR,
                       [this](const platform::Notification &) { m_pairChooser.doUpdateCurrencyPairPopup(); });
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING,
                       [this](const platform::Notification &) { applyDesignSetting(); });
    center.addObserver(this, NOTIFICATION_CHANGE_ORDER_OPERATION_SETTING,
                       [this](const platform::Notification &) { applyOrderOperationSettings(); });
    center.addObserver(this, NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK, [this](const platform::Notification &n) {
        m_pairChooser.linkForceChangeCurrencyPair(n.object);
    });
    center.addObserver(this, NOTIFICATION_CHANGE_LOT_NUMBER_SETTING,
                       [this](const platform::Notification &) { updateLotNumberFromSetting(); });
}

void QuickOrderWindow::showWindow(QObject *sender)
{
    // A closed window has already given up its core, observers and registration, so it can't be
    // shown again.
    if (m_closed)
        return;
    observeNotifications();
    loadWindow();
    if (m_orderParameSetting) {
        prepareToShow(true);
        // A saved scale of 0 or less counts as none and gives 1.0.
        const double scale = m_orderParameSetting->windowScale > 0 ? m_orderParameSetting->windowScale : 1.0;
        // The size is set before the window is placed, so that showOverOpener() works with the
        // final size.
        resizeToScale(scale);
        SavedPlacement saved;
        saved.frame = m_orderParameSetting->windowFrame;
        saved.windowLevel = m_orderParameSetting->windowLevel;
        saved.isSDI = m_orderParameSetting->isSDI;
        showOverOpener(sender, saved);
    } else {
        prepareToShow(false);
        resizeToScale(m_windowScale);
        // No saved placement: a new window is placed from its opener alone.
        showOverOpener(sender, std::nullopt);
    }
    setMinimumSize(sizeForScale(1.0));
}

// ---------------------------------------------------------------- scale

QSize QuickOrderWindow::sizeForScale(double scale) const
{
    // At scale 1.5 a design of 334 by 640 gives 501 by 960. The height comes from designSize(), so
    // it follows the close-order panel being shown or hidden.
    const QSizeF d = designSize();
    return QSize(int(std::lround(d.width() * scale)), int(std::lround(d.height() * scale)));
}

void QuickOrderWindow::resizeToScale(double scale)
{
    m_windowScale = scale;
    const QSize s = sizeForScale(scale);
    // Remembered because Qt holds back the resize event of a hidden window until it is shown, when
    // m_resizing is false again. resizeEvent() then finds the same size and does nothing.
    m_prevWindowSize = s;
    m_resizing = true;
    // Qt won't resize below the minimum. When the design has become shorter, the old minimum would
    // hold the window at its former height, so it is lifted first and set anew at the end.
    setMinimumSize(QSize(0, 0));
    resize(s);
    m_resizing = false;
    resizeLayoutWithScale(scale);
    setMinimumSize(sizeForScale(1.0));
}

void QuickOrderWindow::relayOut()
{
    // For use when the design itself has changed, such as its height. The rectangles are worked
    // out again first, because resizeToScale() applies whatever the design then holds.
    layOutDesign();
    resizeToScale(m_windowScale);
}

void QuickOrderWindow::resizeLayoutWithScale(double scale)
{
    m_windowScale = scale;
    // Comes first: the price parts and the title bar below are arranged from the sizes and fonts
    // it sets. The window's own size is not touched here.
    m_design.apply(scale, isBoldTextStyle());
    m_ratePanes.arrangePriceParts();
    retitleMenus();
    const int barHeight = m_ui.tabar->height();
    // A bar 30 pixels high puts the buttons at 5. One lower than the buttons puts them at 0 rather
    // than above its edge.
    const int top = std::max(0, (barHeight - kTitleButtonHeight) / 2);
    m_ui.viewRightClick->setGeometry(0, 0, m_ui.tabar->width(), barHeight);
    m_ui.tabarBackGroundImgView->setGeometry(0, 0, m_ui.tabar->width(), barHeight);
    layOutTitleBarButtons(m_ui.tabar->width(), top);
    // Raised over their siblings in the bar, the right-click handler and the info label, which
    // could otherwise cover them and take their clicks.
    for (QWidget *b : {static_cast<QWidget *>(swicherButton()), static_cast<QWidget *>(windowFloatingButton()),
                       static_cast<QWidget *>(gearButton())})
        b->raise();
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::setBoldTextStyle(bool bold)
{
    // The ticks are set before the rest because retitleMenus() asks isBoldTextStyle(), which reads
    // them. The window keeps its size: texts placed with fitText shrink to fit when bold makes
    // them too wide.
    m_ui.menuFontNormal->setChecked(!bold);
    m_ui.menuFontBold->setChecked(bold);
    m_design.apply(m_windowScale, bold);
    m_ratePanes.arrangePriceParts();
    retitleMenus();
    updateGearPaintButtonFrame();
}

bool QuickOrderWindow::isBoldTextStyle() const
{
    // The menu's tick is where the weight is kept; there is no separate field. Before the menu is
    // built the answer is false.
    return m_ui.menuFontBold && m_ui.menuFontBold->isChecked();
}

void QuickOrderWindow::resizeEvent(QResizeEvent *e)
{
    AttachableWindow::resizeEvent(e);
    // Passes over the sizes this class sets itself and those that arrive before loading is
    // complete; what is left is a resize from outside.
    if (m_resizing || !m_loaded || !m_aspectLocked)
        return;
    const QSize now = e->size();
    if (now == m_prevWindowSize)
        return;
    const QSizeF d = designSize();
    // One side decides and the other follows. With a design of 334 by 640, dragging the width to
    // 501 gives scale 1.5 and a height of 960, whatever height was dragged.
    double scale = m_policy.scalesByHeight ? now.height() / scaleBaseHeight() : now.width() / d.width();
    // With the height deciding, a tall window could become wider than the screen. For a screen
    // 1920 wide and a design 640 wide, the scale stops at 3.0.
    if (m_policy.scalesByHeight) {
        // No wider than the main screen.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            scale = std::min(scale, double(screen->geometry().width()) / d.width());
    }
    // Applied after the screen's limit, so on a screen narrower than the design the window still
    // stays at scale 1.0.
    scale = std::max(1.0, scale);
    m_windowScale = scale;
    const QSize kept = sizeForScale(scale);
    // Stored before the correcting resize below, so a late event for that size is recognised and
    // not scaled again.
    m_prevWindowSize = kept;
    resizeLayoutWithScale(scale);
    if (kept != now) {
        // The window keeps its aspect: the other side follows.
        m_resizing = true;
        resize(kept);
        m_resizing = false;
    }
}

// ---------------------------------------------------------------- title bar

void QuickOrderWindow::refreshTitleBar()
{
    // Can be reached before the controls are built, and then there is nothing to paint.
    if (!m_ui.tabar)
        return;
    m_ui.tabarBackGroundImgView->setPixmap(titleBarBackground());
    // The bar is drawn in the darker theme colour while this window is the active one.
    setBackgroundColour(m_ui.tabar, isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::titleBarButtonsMoved()
{
    updateGearPaintButtonFrame();
}

void QuickOrderWindow::updateGearPaintButtonFrame()
{
    if (!m_ui.lblInfo || !gearButton())
        return;
    // The gear has to be in its place first, since the label's width is measured up to it. With
    // the gear at 250 and the label at 10, the label gets 236, which leaves a gap of 4 pixels. The
    // width is held at 0 if they would overlap.
    updateGearButtonFrame();
    const int width = gearButton()->x() - m_ui.lblInfo->x() - 4;
    m_ui.lblInfo->resize(std::max(0, width), m_ui.lblInfo->height());
}

// ---------------------------------------------------------------- boxes

void QuickOrderWindow::setBoxAnswerForTesting(BoxAnswer answer)
{
    boxAnswer() = std::move(answer);
}

void QuickOrderWindow::showAlertOver(QObject *target, const QString &title, const QString &message)
{
    // A test's answer stands in for the box, and its result is dropped because an alert has
    // nothing to decide.
    if (boxAnswer()) {
        boxAnswer()(title, message);
        return;
    }
    AlertDlgCtrl box(title, message);
    box.showAlertWindowWithTarget(target);
}

void QuickOrderWindow::showOrderError(const QString &message)
{
    if (boxAnswer()) {
        boxAnswer()(text("ORD_result_order_error_title"), message);
        return;
    }
    AlertDlgCtrl box(text("ORD_result_order_error_title"), message);
    box.showAlertWindow(this);
}

void QuickOrderWindow::showOrderResult(const QString &message, bool success)
{
    showAlert(text("ORD_result_order_success_title"), message, success);
}

void QuickOrderWindow::showAlert(const QString &title, const QString &message, bool success)
{
    if (boxAnswer()) {
        boxAnswer()(title, message);
        return;
    }
    AlertDlgCtrl box(title, message);
    // The flag chooses the icon alone; without it the alert keeps its default one.
    if (success)
        box.setImageIcon(AlertDlgCtrl::informationIcon());
    box.showAlertWindow(this);
}

bool QuickOrderWindow::confirm(const QString &title, const QString &message)
{
    // Here the test's answer does count: it is returned as the user's decision.
    if (boxAnswer())
        return boxAnswer()(title, message);
    ConfirmDlgCtrl box(title, message, text("QORDER_All_Close_Confirm_OK"), text("QORDER_All_Close_Confirm_Cancel"));
    // The keyboard starts on Cancel, so a key pressed by habit as the box opens does not confirm
    // an order.
    box.setFirstFocusControl(ConfirmDlgCtrl::FocusCancel);
    box.showConfirmWindow(this);
    // Read straight after showing, so showConfirmWindow() has to last until the box is answered.
    // Anything other than OK counts as a refusal.
    return box.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
}

void QuickOrderWindow::showAllowableSpreadAlert()
{
    shellRequests().showAllowableSpreadAlert(this);
}

void QuickOrderWindow::bringToFront()
{
    // A hidden window stays hidden; showing one is left to showWindow().
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- pushed data

void QuickOrderWindow::onRateUpdated(const push::RateRow &rate)
{
    // Rates must be delivered on the GUI thread, because they end in widgets and Qt allows those
    // to be used from no other thread.
    CVN_ASSERT(platform::isMainThread(), return );
    m_core->updateRate(rate);
}

void QuickOrderWindow::showDealtMessage(const push::OrderDetails &details)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_core->showDealtMessage(details);
}

void QuickOrderWindow::refreshSummary(const std::optional<push::SummaryRowList> &summary)
{
    // The summary may be empty; it is passed on as it is, and m_positionSummary deals with that
    // case.
    CVN_ASSERT(platform::isMainThread(), return );
    m_positionSummary.updatePosition(summary);
}

void QuickOrderWindow::mouseLeftClick(TrackingView *view)
{
    // The left pane is the bid, where a click sells. Any other view counts as the right pane, the
    // ask, so a further view given this delegate would act as a buy.
    m_core->makeLeftViewFlash(view == m_ui.leftFlashView);
}

void QuickOrderWindow::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    Q_UNUSED(event)
    if (view == m_ui.viewRightClick)
        m_ui.gearMenu->popup(QCursor::pos());
}

// ---------------------------------------------------------------- closing

void QuickOrderWindow::keyPressEvent(QKeyEvent *e)
{
    // Escape is accepted and dropped here, so neither the base class nor a parent gets to act on
    // it and the window stays open.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    AttachableWindow::keyPressEvent(e);
}

void QuickOrderWindow::closeEvent(QCloseEvent *e)
{
    // Cleans up while the window is still whole. Because of WA_DeleteOnClose the destructor
    // follows and calls windowWillClose() again, which then returns at once.
    windowWillClose();
    AttachableWindow::closeEvent(e);
}

void QuickOrderWindow::windowWillClose()
{
    if (m_closed)
        return;
    // Set before the work below, so that anything there leading back to this method finds it
    // already done.
    m_closed = true;
    m_pairChooser.closePopover();
    // The core is shut down and the observers are removed before the registration is given up, so
    // pushed data and notifications stop first.
    m_core->shutdown();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The panes are null if the window is closed without having been loaded. Both are made
    // together in buildCommonControls(), so checking one is enough.
    if (m_ui.leftFlashView) {
        m_ui.leftFlashView->stopFlash();
        m_ui.rightFlashView->stopFlash();
    }
    closeAttachable();
}
