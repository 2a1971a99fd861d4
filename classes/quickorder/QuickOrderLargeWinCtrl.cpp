/*
 * Builds the large column window on top of the standard one: wider metrics, two more lot presets,
 * and amount buttons that step an input by 10 or 100 at a click. The overrides that build, load,
 * lay out or order the controls run the base version first and then add to or move what it made,
 * so that order has to stay. columnMetrics() gives the sizes the placing code here works from. The
 * amount buttons write through the order machine's stepper value, the same state the fields
 * follow.
 */
#include "quickorder/QuickOrderLargeWinCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "core/settings/OrderSettings.h"
#include "quickorder/QuickOrderSettleButtons.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/MyBevelView.h"
#include "ui/widgets/RadioMatrix.h"
#include "quickorder/QuickOrderMakers.h"

using quickorder::makeLabel;
using quickorder::makeButton;

using quickorder::Input;

// Only the policy is chosen here. The extra buttons and marks are made in buildLayout(), so their
// pointers and the accessors give null until that has run.
QuickOrderLargeWinCtrl::QuickOrderLargeWinCtrl()
    : QuickOrderWinCtrl(QuickOrderPolicy::large())
{
}

QuickOrderLargeWinCtrl::~QuickOrderLargeWinCtrl() = default;

// Design sizes in points at scale 1.0. layOutPresets() and layOutCloseButtons() add fixed offsets
// of their own to these, so a change of width, rowHeight or closeLimitWidth has to be checked
// against the sums there.
QuickOrderWinCtrl::ColumnMetrics QuickOrderLargeWinCtrl::columnMetrics() const
{
    ColumnMetrics m;
    m.width = QuickOrderPolicy::kLargeBaseWidth;
    m.caption = 12;
    m.field = 13;
    m.small = 11;
    m.summary = 12;
    m.rowPitch = 30;
    m.rowHeight = 28;
    m.labelWidth = 84;
    m.fieldWidth = 64;
    m.lotPresetRow = true;
    m.paneWidth = 158;
    m.paneHeight = 100;
    m.paneSmall = 24;
    m.paneLarge = 46;
    m.summaryCaption = 112;
    m.summaryRow = 22;
    m.dotenButtonWidth = 112;
    m.closeLimitWidth = 150;
    // The close area: 120 points without the bid/ask stop-loss row, 160
    // with it; its two parts 114 and 154.
    m.closeArea = 114;
    // The pad makes up the totals: 114 + 6 = 120 without the bid/ask row, 114 + 40 + 6 = 160 with
    // it.
    m.closeAreaPad = 6;
    m.bidAskRow = 40;
    m.marginRow = 48;
    return m;
}

QuickOrderWinCtrl::CloseAreaDefaults QuickOrderLargeWinCtrl::closeAreaDefaults() const
{
    // The struct is filled by position, so the four settings must stay in the order of its fields.
    const auto quick = OrderSettings::getOrderSettings()->quickOrderSetting();
    return {quick->cbLargeItem, quick->cbLargeSubItem1, quick->cbLargeSubItem2, quick->cbLargeSubItem3};
}

void QuickOrderLargeWinCtrl::buildLayout()
{
    // The base comes first: the boxes used as parents below are its members, and a button made
    // with a null parent would be a window of its own.
    QuickOrderWinCtrl::buildLayout();
    m_btnLotPlus10 = makeButton(m_currencyPairBox, "btnLotPlus10");
    m_btnLotPlus50 = makeButton(m_currencyPairBox, "btnLotPlus50");
    // Appended after the presets already in the list, because layOutPresets() places them from
    // left to right by their index.
    m_lotPresetButtons << m_btnLotPlus10 << m_btnLotPlus50;
    // The title is read at the click, not when connecting, so a preset follows the user's list
    // after the titles change.
    for (QPushButton *preset : {m_btnLotPlus10, m_btnLotPlus50})
        connect(preset, &QPushButton::clicked, this, [this, preset] { setLotPreset(preset->text()); });
    for (int n = 0; n < 3; ++n) {
        m_disclosureLotNumber[n] = makeLabel(m_currencyPairBox, "disclosureLotNumber");
        m_disclosureLotNumber[n]->setText(QStringLiteral("▸"));
        m_disclosureLotNumber[n]->setAlignment(Qt::AlignCenter);
        // The marks only point at the list beside them; a click on one goes through to the box.
        m_disclosureLotNumber[n]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The title comes from the signed amount: 10 gives "+10", while -10 brings its own minus sign
    // and gives "-10".
    const auto amount = [](QWidget *parent, const char *name, int steps) {
        QPushButton *b = makeButton(parent, name);
        b->setText(steps > 0 ? QStringLiteral("+%1").arg(steps) : QString::number(steps));
        return b;
    };
    m_btnAllowedSlipPlus10 = amount(m_currencyPairBox, "btnAllowedSlipPlus10", 10);
    m_btnAllowedSlipMinus10 = amount(m_currencyPairBox, "btnAllowedSlipMinus10", -10);
    m_btnAllowableSpreadPlus10 = amount(m_currencyPairBox, "btnAllowableSpreadPlus10", 10);
    m_btnAllowableSpreadMinus10 = amount(m_currencyPairBox, "btnAllowableSpreadMinus10", -10);
    m_btnCloseLimitPlus100 = amount(m_limitContainerView, "btnCloseLimitPlus100", 100);
    m_btnCloseLimitMinus100 = amount(m_limitContainerView, "btnCloseLimitMinus100", -100);
    m_btnCloseStopLossPlus100 = amount(m_stopLossTrailContainerView, "btnCloseStopLossPlus100", 100);
    m_bntCloseStopLossMinus100 = amount(m_stopLossTrailContainerView, "bntCloseStopLossMinus100", -100);
    bindAmountButtons(m_btnAllowedSlipPlus10, m_btnAllowedSlipMinus10, Input::Slip, 10);
    bindAmountButtons(m_btnAllowableSpreadPlus10, m_btnAllowableSpreadMinus10, Input::Spread, 10);
    bindAmountButtons(m_btnCloseLimitPlus100, m_btnCloseLimitMinus100, Input::Limit, 100);
    bindAmountButtons(m_btnCloseStopLossPlus100, m_bntCloseStopLossMinus100, Input::Stoploss, 100);
}

// Connects both buttons in one loop, each with its own copy of the signed amount: for 100 the
// first pass ties plus to +100, the second minus to -100. The input stays Stoploss for the
// stop-loss pair even in trail mode; only the target of the step is swapped.
void QuickOrderLargeWinCtrl::bindAmountButtons(QPushButton *plus, QPushButton *minus, Input input, int steps)
{
    for (const int by : {steps, -steps}) {
        connect(by > 0 ? plus : minus, &QPushButton::clicked, this, [this, input, by] {
            // The radio choice is looked up at each click, since the user can switch between stop
            // loss and trail while the buttons stay the same.
            const bool trail = input == Input::Stoploss && m_policy.isTrailTag(m_ui.radioStoplossTrail->selectedTag());
            quickorder::stepByAmount(m_core->stepperValue(), trail ? Input::Trail : input, by, m_core->localDecimal());
            // The information label shows the close margins alone.
            if (input == Input::Limit || input == Input::Stoploss)
                updateLabelInfo();
        });
    }
}

void QuickOrderLargeWinCtrl::buildUIFirstLoad()
{
    QuickOrderWinCtrl::buildUIFirstLoad();
    // After the base's load, so that these colours are the last ones set on the settle buttons.
    quickorder::colorSettleButtons(m_ui.btnSellAllCloseOrder, m_ui.btnBuyAllCloseOrder, m_ui.btnSellDoten,
                                   m_ui.btnBuyDoten);
    // The summary's value rows alternate the list's row colours from the
    // top (the sell/buy title row is the first).
    const QColor header = ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
    // Two cells make a row, and the title row counts as row 0: cells 0 and 1 are row 1 (odd),
    // cells 2 and 3 row 2 (even). The bevel edges of all cells come from the one header colour, a
    // lighter and a darker shade.
    for (int i = 0; i < m_ui.valueCells.size(); ++i) {
        const int row = 1 + i / 2;
        m_ui.valueCells[i]->changeFillColor(ColorDataBases::colorRowOddEvenList(row % 2 == 1).value_or(QColor()),
                                            quickorder::bevelShade(header, 0.2), quickorder::bevelShade(header, -0.2),
                                            std::nullopt);
    }
    for (QLabel *mark : m_disclosureLotNumber)
        setTextColour(mark, ColorDataBases::colorString());
    // Its state is read by nothing: the large window does not offer it.
    m_cbDisplayConfirmScreen->hide();
    // The spread's amount buttons are made by this class, so it has to apply the choice of showing
    // the spread to them itself. The slip's buttons do not depend on it.
    for (QWidget *w : {m_btnAllowableSpreadPlus10, m_btnAllowableSpreadMinus10})
        w->setVisible(m_core->choices().showAllowableSpread);
}

void QuickOrderLargeWinCtrl::updateLotNumberFromSetting()
{
    QuickOrderWinCtrl::updateLotNumberFromSetting();
    // The marks show only when the list holds more presets than there are buttons: with four
    // buttons, a fifth preset brings them up and four leave them hidden. The null test below
    // covers a call before buildLayout() has made them.
    const int presets = int(OrderSettings::getOrderSettings()->lotNumberSetting()->lotNumberArray.size());
    for (QLabel *mark : m_disclosureLotNumber)
        if (mark)
            mark->setVisible(presets > int(m_lotPresetButtons.size()));
    // The new titles take the font that fits their buttons.
    if (m_loaded)
        resizeLayoutWithScale(windowScale());
}

void QuickOrderLargeWinCtrl::layOutDesign()
{
    // The standard placing runs first; the two steps after it move some of the same controls to
    // their large positions and would be undone if they came before it.
    QuickOrderWinCtrl::layOutDesign();
    const ColumnMetrics m = columnMetrics();
    layOutPresets(m);
    layOutCloseButtons(m);
}

void QuickOrderLargeWinCtrl::layOutPresets(const ColumnMetrics &m)
{
    const PairBoxColumns c = pairBoxColumns(m);
    // Two points less than the row height, with each row starting one point lower, leaves a point
    // free above and below: 26 of 28.
    const double h = m.rowHeight - 2;
    // Four lot presets after the lot's field.
    const double lotY = pairBoxRowY(m, PairBoxRow::Lot) + 1;
    // The width left after the field, less three gaps of 4, split in four; the last button ends 4
    // points short of the inner edge. The divisor is fixed, so a fifth button would run past it.
    const double presetW = (c.inner - 4 - c.afterX - 3 * 4) / 4;
    for (int i = 0; i < m_lotPresetButtons.size(); ++i)
        place(m_lotPresetButtons.at(i), c.afterX + i * (presetW + 4), lotY, presetW, h, m.field, true);
    // Under them the size of a lot and the list of the further presets.
    const double presetsY = pairBoxRowY(m, PairBoxRow::LotPresets) + 1;
    // Worked from the right: the list ends 4 points inside the box, the three 12-point marks fill
    // the 36 points before it, and the lot size text stops 4 points before the first mark.
    const double listW = 78, listX = c.inner - 4 - listW;
    place(m_ui.labelLot1000, c.fieldX, presetsY + 2, listX - 40 - c.fieldX, h - 4, m.small, true);
    for (int n = 0; n < 3; ++n)
        place(m_disclosureLotNumber[n], listX - 36 + n * 12, presetsY, 12, h, m.small);
    place(m_pullLotValueList, listX, presetsY, listW, h, m.field);
    // +10, -10 and the default beside the slip and the spread.
    for (const auto &[row, plus, minus, preset] :
         {std::tuple{PairBoxRow::Slip, m_btnAllowedSlipPlus10, m_btnAllowedSlipMinus10, m_btnAllowSlipDefault},
          std::tuple{PairBoxRow::Spread, m_btnAllowableSpreadPlus10, m_btnAllowableSpreadMinus10,
                     m_btnAllowableSpreadDefault}}) {
        const double y = pairBoxRowY(m, row) + 1;
        place(plus, c.afterX, y, 42, h, m.field, true);
        place(minus, c.afterX + 46, y, 42, h, m.field, true);
        place(preset, c.afterX + 92, y, c.inner - 4 - c.afterX - 92, h, m.field, true);
    }
}

void QuickOrderLargeWinCtrl::layOutCloseButtons(const ColumnMetrics &m)
{
    // Without the close area there is nothing to place, and its controls keep the geometry they
    // had.
    if (!m_closeDlgShown)
        return;
    const double marginsY = closeMarginsY(m);
    const double buttonsY = marginsY + 32;
    // The stop-loss part takes what the limit part leaves: at a width of 366 that is 366 - 12 -
    // 150 - 2 = 202.
    const double limitW = m.closeLimitWidth, stopW = m.width - 12 - limitW - 2;
    const double h = m.rowHeight - 2;
    // The limit: its caption over its field, the default and +100/-100 below.
    place(m_ui.lblCloseLimitMargin, 2, marginsY - 22, limitW - 4, 18, m.small, true);
    place(m_ui.txtCloseLimitMargin, 2, marginsY, 80, h, m.field);
    place(m_ui.stpCloseLimitUp, 83, marginsY, 13, h / 2);
    place(m_ui.stpCloseLimitDown, 83, marginsY + h / 2, 13, h / 2);
    place(m_btnCloseLimitDefault, 2, buttonsY, 54, h, m.field, true);
    place(m_btnCloseLimitPlus100, 58, buttonsY, 44, h, m.field, true);
    place(m_btnCloseLimitMinus100, 104, buttonsY, 44, h, m.field, true);
    // The stop loss or trail: the same under its choice.
    for (QLabel *l : {m_lblCloseStoplossMargin, m_lblCloseTrailMargin})
        place(l, 2, marginsY + 3, 60, 20, m.small, true);
    // Both sets take the same rectangle, so switching between stop loss and trail moves nothing.
    // The arrows share the field's height, 13 points each for a height of 26.
    for (const auto &[field, up, down] :
         {std::tuple{m_ui.txtCloseStoplossMargin, m_ui.stpCloseStoplossUp, m_ui.stpCloseStoplossDown},
          std::tuple{m_ui.txtCloseTrailMargin, m_ui.stpCloseTrailUp, m_ui.stpCloseTrailDown}}) {
        place(field, 64, marginsY, 80, h, m.field);
        place(up, 145, marginsY, 13, h / 2);
        place(down, 145, marginsY + h / 2, 13, h / 2);
    }
    // Three equal buttons with 2 points at each edge and between them: for 202 that is (202 - 4 -
    // 4) / 3, about 64.7, and the last one ends at 200.
    const double third = (stopW - 4 - 2 * 2) / 3;
    place(m_btnCloseStopLossDefault, 2, buttonsY, third, h, m.field, true);
    place(m_btnCloseStopLossPlus100, 4 + third, buttonsY, third, h, m.field, true);
    place(m_bntCloseStopLossMinus100, 6 + 2 * third, buttonsY, third, h, m.field, true);
}

QList<QWidget *> QuickOrderLargeWinCtrl::focusChain() const
{
    QList<QWidget *> chain = QuickOrderWinCtrl::focusChain();
    // Sell, buy, then the pair's settle-all.
    chain.removeOne(m_ui.btnAllCloseByCurrency);
    // The button was taken out first, so the index is that of the shortened chain and the button
    // cannot appear twice.
    chain.insert(chain.indexOf(m_ui.btnBuyAllCloseOrder) + 1, m_ui.btnAllCloseByCurrency);
    // +100 and -100 after each default of the close area.
    const auto after = [&chain](QWidget *anchor, QWidget *plus, QWidget *minus) {
        // An anchor that is not in the chain gives -1 and its two buttons are left out.
        const int at = int(chain.indexOf(anchor));
        if (at >= 0) {
            // Minus goes in first and plus then pushes it back: with the anchor at 5, minus lands
            // on 6, then plus takes 6 and minus moves to 7, so Tab goes default, plus, minus.
            chain.insert(at + 1, minus);
            chain.insert(at + 1, plus);
        }
    };
    after(m_btnCloseLimitDefault, m_btnCloseLimitPlus100, m_btnCloseLimitMinus100);
    after(m_btnCloseStopLossDefault, m_btnCloseStopLossPlus100, m_bntCloseStopLossMinus100);
    return chain;
}
