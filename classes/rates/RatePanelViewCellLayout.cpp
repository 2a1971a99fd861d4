// The layout pass of a rate panel cell: where the header, the two price
// buttons, the lot line and the high/low/change line go, and the font of
// every text, all from the cell's size. The pips are the largest text and
// follow both the width and the height of a button.
#include "rates/RatePanelViewCell.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "rates/MyAnimateBevelView.h"
#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelGeometry.h"
#include "rates/RatePanelHeaderView.h"
#include "rates/RatePanelStepper.h"
#include "rates/RatePanelViewCellModel.h"
#include "rates/RatePanelViewCtrSetting.h"
#include "ui/theme/RatePanelThemeManager.h"

namespace {

// Nine digits, as many as kMaxLot has, so the lot field is wide enough for the largest lot and its
// width does not move while the user types.
const QString kWidestLot = QStringLiteral("999999999");

double textWidth(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}
double textHeight(const QFont &font)
{
    return QFontMetricsF(font).height();
}
// Negative, as the layout rule counts it.
double descender(const QFont &font)
{
    return -QFontMetricsF(font).descent();
}
double capHeight(const QFont &font)
{
    return QFontMetricsF(font).capHeight();
}

// Turns a layout rectangle (y up) into whole widget pixels (y down) inside a parent of the given
// height. A very small cell yields negative widths or heights in the layout, and these become 0
// here instead of reaching setGeometry.
QRect widgetRect(const QRectF &layoutRect, double parentHeight)
{
    const QRectF r = ratepanel::flipped(layoutRect, parentHeight);
    return QRect(qRound(r.x()), qRound(r.y()), std::max(0, qRound(r.width())), std::max(0, qRound(r.height())));
}

} // namespace

QFont RatePanelViewCell::fontAt(const QFont &base, double size)
{
    // The layout counts a point as one pixel.
    static const double dpi = [] {
        // Read once, at the first call, and kept for the life of the program. Without a screen, or
        // with a screen that reports no resolution, 96 is used.
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    }();
    QFont font(base);
    // Qt scales point sizes by the screen's dpi, and this undoes it: at 96 dpi a size of 16
    // becomes 12 real points, which is 16 pixels again. The lower bound is there because Qt
    // refuses a point size of 0 or less, which a tiny cell would otherwise produce.
    font.setPointSizeF(std::max(0.5, size) * 72.0 / dpi);
    return font;
}

// Measures sample texts once per theme font to get two factors that turn a width in pixels into a
// font size. doSize multiplies by both, so they have to be set before the first pass; while they
// are 0 the pips shrink to the smallest font.
void RatePanelViewCell::initDefaultDataWithFont1(const QFont &typeFont, const QFont &rateFont)
{
    const QFont type10 = fontAt(typeFont, 10);
    // Font size per pixel of width for a pair and spread on one line. If the sample is 125 pixels
    // wide at size 10, the ratio is 0.08, and a line of 200 pixels gives 16.
    m_headerRatio = 10.0 / textWidth(type10, QStringLiteral("ZZZ/ZZZ      88.8"));
    const QFont rate11 = fontAt(rateFont, 11);
    const QFont rate22 = fontAt(rateFont, 22);
    // Pips size per pixel of button width, with the other parts measured at half the pips size. If
    // the samples add up to 110 pixels the ratio is 0.2, so 93 usable pixels allow pips of 18.6.
    m_rateRatio = 22.0
                  / (textWidth(rate11, QStringLiteral("888")) + textWidth(rate11, QStringLiteral("888."))
                     + textWidth(rate11, QStringLiteral("8")) + textWidth(rate22, QStringLiteral("88")));
}

// Height of the band below the buttons, made of one or two equal lines. A unit font 18 pixels high
// gives lines of 23, so 23 for one line and 46 for both. It depends on m_lotUnitFont, so a change
// of that font needs a new doSize.
double RatePanelViewCell::getLotAndHighLowChangeHeight() const
{
    const double t = std::max(20.0, textHeight(m_lotUnitFont) + 5);
    const int mode = m_setting ? m_setting->displayMode : 0;
    if (mode == RatePanelViewCtrSetting::WithLot || mode == RatePanelViewCtrSetting::WithHighLowChange)
        return t;
    if (mode == RatePanelViewCtrSetting::WithLotAndHighLowChange)
        return 2 * t;
    return 0;
}

void RatePanelViewCell::getFontsWithNoLot()
{
    // A nonzero m_tempHeaderHeight means the width is the tighter limit, and it then replaces the
    // real header height. A header of 30 gives a pair text of 25.
    const double a = std::max(11.0, (m_tempHeaderHeight != 0 ? m_tempHeaderHeight : m_headerHeight) - 5);
    m_fontSizes.symbol = a;
    // The smaller of what the width and the height allow. With a bid width of 100, a ratio of 0.2
    // and a height of 64, the width allows 18.6 and the height 43, so the pips get 18.6. The bid
    // width serves both buttons because the ask button is never narrower.
    const double r1 = std::min((m_bidWidth - 2 - 5) * m_rateRatio, m_buttonHeight * 22 / 32 - 1);
    m_fontSizes.rate1 = r1;
    const double r2 = std::max(9.0, r1 * 12.5 / 22);
    m_fontSizes.rate2 = m_fontSizes.rate3 = r2;
    // Keeps the side label smaller than the pair text. With a pair size of 11 and r2 of 10.57 the
    // label drops to 10; with a pair size of 25 it stays at 10.57.
    const double s = r2 > a - 1 ? 10 * a / 11 : r2;
    m_fontSizes.type = std::max(9.0, s);
    m_fontSizes.spread = std::max(11.0, a / 1.5);
}

void RatePanelViewCell::getFontsWithLot()
{
    // Unlike the layout without a lot, sizes below 14 all become 12: a header of 18 gives 13 and
    // so 12, while a header of 20 gives 15.
    const double a = (m_tempHeaderHeight != 0 ? m_tempHeaderHeight : m_headerHeight) - 5;
    const double S = a < 14 ? 12 : a;
    m_fontSizes.symbol = S;
    const double r1 = std::min((m_bidWidth - 2 - 5) * m_rateRatio, m_buttonHeight * 22 / 33 - 1);
    m_fontSizes.rate1 = r1;
    const double r2 = std::max(9.0, 12.5 * r1 / 18.299999);
    m_fontSizes.rate2 = m_fontSizes.rate3 = r2;
    // The side label follows the pips here, not the smaller rate texts: pips of 26 give 11. With a
    // pair size of 12, anything above 11 is cut to about 10.9.
    double e = r1 * 11 / 26;
    if (e > S - 1)
        e = 10 * S / 11;
    m_fontSizes.type = std::max(9.0, e);
    m_fontSizes.spread = std::max(11.0, S / 1.5);
}

// Works from the outside in: band height, button and header sizes, fonts, text frames, and last
// the handover to the widgets. Each stage reads members set by the one before, so the order
// matters. The theme, the model and the two width ratios must already be set.
void RatePanelViewCell::doSize()
{
    // A line made while hidden is made now, before it is measured.
    if (m_highLowChangeStale && showsHighLowChange()) {
        m_bgView->setHighLowChangeText(highLowChangeText());
        m_highLowChangeStale = false;
    }
    m_bidCERateX = m_askCERateX = 0;
    const double rootWidth = m_bgView->width();
    const int W = int(std::max(0.0, rootWidth));
    const int H = int(std::max(0, m_bgView->height()));
    const double L = getLotAndHighLowChangeHeight();
    const int B = int(H - 2 - L);
    m_headerHeight = int(B * 0.222);
    const int Hh = m_headerHeight;
    // Three pixels go to the left edge, the gap and the right edge. An odd remainder goes to the
    // ask button: a width of 204 gives 100 and 101.
    m_bidWidth = (W - 3) / 2;
    m_askWidth = W - 3 - m_bidWidth;
    m_tempHeaderHeight = (W - 3) * m_headerRatio < Hh ? (W - 3) * m_headerRatio : 0;

    // The lot band.
    const int mode = m_setting ? m_setting->displayMode : 0;
    // Cleared first, so a line the display mode leaves out keeps an empty frame, which hides the
    // lot field and the stepper at the handover.
    m_lotLabelFrame = m_unitLabelFrame = m_highLowChangeFrame = m_lotTextFieldFrame = m_lotStepperFrame = QRectF();
    auto lotLine = [&](double centre) {
        const QString label = m_bgView->lotLabel();
        m_lotLabelFrame = QRectF(4, centre - 6.5, textWidth(m_lotUnitFont, label) + 5, textHeight(m_lotUnitFont));
        // Label, field and stepper are chained from the left, each starting where the previous one
        // ends, while the trade unit is placed from the right edge.
        m_lotTextFieldFrame = QRectF(m_lotLabelFrame.x() + m_lotLabelFrame.width(), centre - 7.5,
                                     textWidth(m_lotUnitFont, kWidestLot) + 5,
                                     std::max(18.0, textHeight(m_lotUnitFont)));
        m_lotStepperFrame = QRectF(m_lotTextFieldFrame.x() + m_lotTextFieldFrame.width(), m_lotTextFieldFrame.y(), 18,
                                   m_lotTextFieldFrame.height());
        const double unitWidth = textWidth(m_lotUnitFont, m_bgView->lotUnit().value_or(QString())) + 5;
        m_unitLabelFrame = QRectF(rootWidth - unitWidth - 6, m_lotLabelFrame.y(), unitWidth, textHeight(m_lotUnitFont));
    };
    auto highLowChangeLine = [&](double centre) {
        m_highLowChangeFrame = QRectF(4, centre - 6.5,
                                      textWidth(m_lotUnitFont, m_bgView->highLowChangeText().value_or(QString())) + 5,
                                      textHeight(m_lotUnitFont));
    };
    if (mode == RatePanelViewCtrSetting::WithLot) {
        lotLine(L / 2);
    } else if (mode == RatePanelViewCtrSetting::WithHighLowChange) {
        highLowChangeLine(L / 2);
    } else if (mode == RatePanelViewCtrSetting::WithLotAndHighLowChange) {
        // The origin is at the bottom, so the lot line lies below the high/low/change line: a band
        // of 46 puts their centres at 11.5 and 34.5.
        lotLine(L / 4);
        highLowChangeLine(3 * L / 4);
    }

    // The buttons and the header.
    m_buttonHeight = B - Hh - 1;
    // Stacked upwards from the band. With a height of 150 and a band of 23, B is 125 and the
    // header 27, so the buttons are 97 high and span 23 to 120, and the header spans 121 to 148.
    m_bidViewFrame = QRectF(1, L, m_bidWidth, m_buttonHeight);
    m_askViewFrame = QRectF(m_bidWidth + 2, L, m_askWidth, m_buttonHeight);
    m_headerViewFrame = QRectF(1, L + m_buttonHeight + 1, W - 2, Hh);

    // The high/low/change mode without a lot also takes the second branch; only the plain price
    // mode uses the first.
    if (mode == RatePanelViewCtrSetting::PricesOnly)
        getFontsWithNoLot();
    else
        getFontsWithLot();
    m_symbolFont = fontAt(m_theme->typeFont(), m_fontSizes.symbol);
    m_spreadFont = fontAt(m_theme->typeFont(), m_fontSizes.spread);
    m_typeFont = fontAt(m_theme->typeFont(), m_fontSizes.type);
    m_rateFont1 = fontAt(m_theme->rateFont(), m_fontSizes.rate1);
    // Only the pips use the theme's rate font. The big figure and the fraction use the type font.
    m_rateFont2 = fontAt(m_theme->typeFont(), m_fontSizes.rate2);
    m_rateFont3 = m_rateFont2;
    m_headerView->setCpFont(m_symbolFont);
    m_headerView->setSpreadFont(m_spreadFont);
    for (MyAnimateBevelView *button : {m_bidView, m_askView}) {
        button->setWRateFont(m_rateFont3);
        button->setCRateFont(m_rateFont1);
        button->setERateFont(m_rateFont2);
        button->setSideFont(m_typeFont);
    }

    // Side margin shared by the pair text, the spread, the side labels and the arrow. It grows
    // with the pair font: a descent of 9 gives 7.
    const double m = std::max(5.0, std::abs(descender(m_symbolFont)) / 1.5 + 1);
    // The pair text and the spread (header coordinates).
    {
        const double cap = capHeight(m_symbolFont);
        // Centres the capitals, not the whole text box. With a header of 27, capitals of 13 and a
        // descent of 4, the box starts at 3, so the baseline is at 7 and the capitals end at 20.
        double y = (Hh - cap) / 2;
        if (cap <= Hh)
            y += descender(m_symbolFont);
        m_symbolTextFrame = QRectF(m, y, textWidth(m_symbolFont, m_data->symbolText) + 5, textHeight(m_symbolFont));
    }
    if (m_data->isSpreadVisible) {
        // Measured with one extra digit, so the frame has room to spare beyond the current text.
        const QString spread = m_data->spreadRate + QStringLiteral("0");
        const double width = textWidth(m_spreadFont, spread) + 5;
        m_spreadTextFieldFrame = QRectF(m_headerViewFrame.width() - width - m,
                                        (Hh - capHeight(m_spreadFont)) / 2 + descender(m_spreadFont), width,
                                        textHeight(m_spreadFont));
    } else {
        m_spreadTextFieldFrame = QRectF();
    }

    // The texts inside each button (button coordinates).
    struct ButtonTexts
    {
        QRectF side, w, c, e;
        double ceX = 0;
    };
    auto layoutButton = [&](const QRectF &b, const QString &side, const QString &wText, const QString &cText,
                            const QString &eText) {
        ButtonTexts t;
        const double sideHeight = textHeight(m_typeFont);
        t.side = QRectF(m, b.height() - sideHeight, textWidth(m_typeFont, side) + 5, sideHeight);
        // Built from right to left. In a button 100 wide, a fraction text of 6 starts at 89, pips
        // of 24 at 65 and a big figure of 28 at 37. Starts use the bare text widths, so the 5
        // pixels of padding overlap the next part and leave no gap between the digits.
        const double eWidth = textWidth(m_rateFont2, eText) + 5;
        const double eX = b.width() - eWidth;
        const double cTextWidth = textWidth(m_rateFont1, cText);
        // Puts the pips' baseline 10 above the button's bottom: a descent of 5 gives a box
        // starting at 5.
        t.c = QRectF(eX - cTextWidth, descender(m_rateFont1) + 10, cTextWidth + 5, textHeight(m_rateFont1));
        // Raises the fraction by the pips' capital height less half its own: 16 and 8 raise it by
        // 12.
        t.e = QRectF(eX, t.c.y() + capHeight(m_rateFont1) - capHeight(m_rateFont2) / 2, eWidth, textHeight(m_rateFont2));
        t.ceX = t.c.x();
        const double wTextWidth = textWidth(m_rateFont3, wText);
        // The difference of the descents lines up both baselines. Descents of 5 and 3 start this
        // box 2 higher than the pips' box.
        t.w = QRectF(t.c.x() - wTextWidth, t.c.y() + std::abs(descender(m_rateFont1) - descender(m_rateFont3)),
                     wTextWidth + 5, textHeight(m_rateFont3));
        return t;
    };
    const ButtonTexts bid = layoutButton(m_bidViewFrame, QStringLiteral("BID"), m_data->bidWRate, m_data->bidCRate,
                                         m_data->bidERate);
    const ButtonTexts ask = layoutButton(m_askViewFrame, QStringLiteral("ASK"), m_data->askWRate, m_data->askCRate,
                                         m_data->askERate);
    m_bidStringTextFieldFrame = bid.side;
    m_bidWRateTextFieldFrame = bid.w;
    m_bidCRateTextFieldFrame = bid.c;
    m_bidERateTextFieldFrame = bid.e;
    m_bidCERateX = bid.ceX;
    m_askStringTextFieldFrame = ask.side;
    m_askWRateTextFieldFrame = ask.w;
    m_askCRateTextFieldFrame = ask.c;
    m_askERateTextFieldFrame = ask.e;
    m_askCERateX = ask.ceX;

    // The change arrow, from the ask button's texts, for both buttons.
    {
        const double x = std::max(4.0, m);
        // Starts on the big figure's baseline. While the arrow reaches into the side label it
        // first moves down to 4 and only then gets shorter: from 10 with height 18 under a label
        // at 20, it ends at 4 with height 16.
        double y = ask.w.y() - descender(m_rateFont3);
        double h = capHeight(m_rateFont3) * 2.22;
        // One point a step; bounded for cells too small to hold an arrow.
        for (int guard = 0; y + h > ask.side.y() && guard < 100000; ++guard) {
            if (y > 4)
                y -= 1;
            else if (h > 0)
                h -= 1;
            else
                break;
        }
        // Keeps the 17 to 22 shape unless the space left of the pips, less room for a big figure
        // of "444.", is narrower.
        const double w = std::min(h * 17 / 22, m_askCERateX - textWidth(m_rateFont2, QStringLiteral("444.")) - x);
        m_arrowFrame = QRectF(x, y, w, h);
    }

    // Handing over, each only when it changed.
    if (m_bgView->highLowChangeFrame() != m_highLowChangeFrame)
        m_bgView->setHighLowChangeFrame(m_highLowChangeFrame);
    if (m_bgView->lotLabelFrame() != m_lotLabelFrame)
        m_bgView->setLotLabelFrame(m_lotLabelFrame);
    if (m_bgView->lotUnitFrame() != m_unitLabelFrame)
        m_bgView->setLotUnitFrame(m_unitLabelFrame);
    const QRect lotField = ratepanel::isZeroRect(m_lotTextFieldFrame) ? QRect() : widgetRect(m_lotTextFieldFrame, H);
    // The second test catches a field whose visibility disagrees with its frame although the
    // geometry is the same.
    if (m_lotTextField->geometry() != lotField || m_lotTextField->isVisible() == lotField.isNull())
        m_lotTextField->setFrame(lotField);
    const QRect stepper = ratepanel::isZeroRect(m_lotStepperFrame) ? QRect() : widgetRect(m_lotStepperFrame, H);
    if (m_lotStepper->geometry() != stepper)
        m_lotStepper->setGeometry(stepper);
    m_lotStepper->setVisible(!stepper.isNull());
    if (m_headerView->cpRect() != m_symbolTextFrame)
        m_headerView->setCpRect(m_symbolTextFrame);
    if (m_headerView->spreadRect() != m_spreadTextFieldFrame)
        m_headerView->setSpreadRect(m_spreadTextFieldFrame);
    const QRect header = widgetRect(m_headerViewFrame, H);
    if (m_headerView->geometry() != header)
        m_headerView->setGeometry(header);
    else
        m_headerView->update();
    // The bid button's rectangle stands for both, so the two must always be set together.
    if (m_bidView->arrowRect() != m_arrowFrame) {
        m_bidView->setArrowRect(m_arrowFrame);
        m_askView->setArrowRect(m_arrowFrame);
    }
    m_bidView->setWRateRect(m_bidWRateTextFieldFrame);
    m_bidView->setERateRect(m_bidERateTextFieldFrame);
    m_bidView->setCRateRect(m_bidCRateTextFieldFrame);
    m_bidView->setSideRect(m_bidStringTextFieldFrame);
    m_askView->setWRateRect(m_askWRateTextFieldFrame);
    m_askView->setERateRect(m_askERateTextFieldFrame);
    m_askView->setCRateRect(m_askCRateTextFieldFrame);
    m_askView->setSideRect(m_askStringTextFieldFrame);
    const QRect askFrame = widgetRect(m_askViewFrame, H);
    if (m_askView->geometry() != askFrame)
        m_askView->setGeometry(askFrame);
    const QRect bidFrame = widgetRect(m_bidViewFrame, H);
    if (m_bidView->geometry() != bidFrame)
        m_bidView->setGeometry(bidFrame);
    // Fonts and texts can change while every geometry stays the same, so the repaint is requested
    // in any case.
    m_bidView->update();
    m_askView->update();
    m_bgView->update();
}
