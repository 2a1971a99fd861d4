// The technical pages of the indicator settings window, each built in code
// under the name of its layout (the five of three moving-average lines by
// the three-line page, told their outlets). One page serves the eight
// slots; the window fills it from the slot's working copy. Each page names its
// first control (the focus when a slot is shown; the RVI and Heikin-Ashi
// pages differ between odd and even slots), the control that ends the
// editing before a read-back (none on the Heikin-Ashi page, which has no
// text field) and its last control.
#include "chart/settings/ChartSettingPageKinds.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chart/settings/ChartSettingThreeLinePage.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/indicators/ChartSettingsHeiken.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"

namespace {

using ChartSettingControls::ColourKind;

// Each control is tied to one member of the record by a member pointer, with an object name and,
// for a check box, a text key. The class therefore needs no load or save code of its own: the
// constructor describes the page, and the same object shows whichever slot's record it is given.
// The other page classes here follow the same pattern.
class StochasticChartSetting : public ChartSettingPage<ChartSettingsStochastic>
{
public:
    explicit StochasticChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsStochastic::layout(), QStringLiteral("stoNib"), QStringLiteral("boxSTO"),
                           QStringLiteral("CSCD_STO"), parent)
    {
        using S = ChartSettingsStochastic;
        addColumnTitles();
        // Kept in a local because it is needed again below, both to take the focus and to end an
        // edit. A check box can do both: moving the focus to it takes the focus out of whichever
        // period field is being edited.
        QCheckBox *first = check(&S::showK, "cbStoK", "CSCD_StoK");
        addRow(first, period(&S::kPeriod, "StoKValue"), lineType(&S::kLineType, "comboStoK"),
               colour(&S::kColor, "colorWellStoK"));
        addRow(check(&S::showD, "cbStoD", "CSCD_StoD"), period(&S::dPeriod, "StoDValue"),
               lineType(&S::dLineType, "comboStoD"), colour(&S::dColor, "colorWellStoD"));
        // Made ahead of its row so that the pointer can also go to setLastControl. The last
        // control is this line-type box, although a colour follows it in the row.
        QComboBox *last = lineType(&S::sdLineType, "comboStoSD");
        addRow(check(&S::showSD, "cbStoSD", "CSCD_StoSD"), period(&S::sdPeriod, "StoSDValue"), last,
               colour(&S::sdColor, "colorWellStoSD"));
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Three lines, each with its own show flag, period, line type and colour, so every row fills all
// four places. The page has the same shape as the stochastic one and differs in its record and
// names.
class PsychologicalLineChartSetting : public ChartSettingPage<ChartSettingPsychological>
{
public:
    explicit PsychologicalLineChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingPsychological::layout(), QStringLiteral("psychologicalLineNib"),
                           QStringLiteral("boxPSY"), QStringLiteral("CSCD_Psy"), parent)
    {
        using P = ChartSettingPsychological;
        addColumnTitles();
        QCheckBox *first = check(&P::showPCI, "cbPsyPCI", "CSCD_PsyPCI");
        addRow(first, period(&P::PCI, "psyPCIValue"), lineType(&P::pciLineType, "comboPsyPCI"),
               colour(&P::pciColor, "colorWellPsyPCI"));
        // The member names are not uniform: the period is percentPCI, while its line type and
        // colour start with perPCI. The row is what brings the four members together, so a member
        // taken from a neighbouring row would show and edit that line's value here.
        addRow(check(&P::showPercentPCI, "cbPsyPercentPCI", "CSCD_PsyPercentPCI"),
               period(&P::percentPCI, "psyPercentPCIValue"), lineType(&P::perPCILineType, "comboPsyPercentPCI"),
               colour(&P::perPCIColor, "colorWellPsyPercentPCI"));
        QComboBox *last = lineType(&P::slowPCILineType, "comboPsySlowPCI");
        addRow(check(&P::showSlowPCI, "cbPsySlowPCI", "CSCD_PsySlowPCI"), period(&P::slowPCI, "psySlowPCIValue"), last,
               colour(&P::slowPCIColor, "colorWellPsySlowPCI"));
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Five periods but four drawn lines: tr has a number and nothing else, while the other four rows
// each carry a show flag, a period, a line type and a colour.
class DMIChartSetting : public ChartSettingPage<ChartSettingsDMI>
{
public:
    explicit DMIChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsDMI::layout(), QStringLiteral("dmiNib"), QStringLiteral("boxDMI"),
                           QStringLiteral("CSCD_DMI"), parent)
    {
        using D = ChartSettingsDMI;
        addColumnTitles();
        // The page opens on this text field, unlike the pages that open on a check box, so the
        // control that takes the focus and the one that ends an edit have to be two different ones
        // here.
        QLineEdit *tr = period(&D::tr, "dmiTRValue");
        addRow(label("lbDMI1", "CSCD_DMITR"), tr);
        QCheckBox *firstBox = check(&D::showPDI, "cbDMIPdi", "CSCD_DMIPdi");
        addRow(firstBox, period(&D::pdi, "dmiPdiValue"), lineType(&D::pdiLineType, "comboDMIPdi"),
               colour(&D::pdiColor, "colorWellDMIPdi"));
        addRow(check(&D::showMDI, "cbDMIMdi", "CSCD_DMIMdi"), period(&D::mdi, "dmiMdiValue"),
               lineType(&D::mdiLineType, "comboDMIMdi"), colour(&D::mdiColor, "colorWellDMIMdi"));
        addRow(check(&D::showADX, "cbDMIAdx", "CSCD_DMIAdx"), period(&D::adx, "dmiAdxValue"),
               lineType(&D::adxLineType, "comboDMIAdx"), colour(&D::adxColor, "colorWellDMIAdx"));
        QComboBox *last = lineType(&D::adxrLineType, "comboDMIAdxr");
        addRow(check(&D::showADXR, "cbDMIAdxr", "CSCD_DMIAdxr"), period(&D::adxr, "dmiAdxrValue"), last,
               colour(&D::adxrColor, "colorWellDMIAdxr"));
        setFocusControl(tr);
        // A check box rather than tr: giving the focus to tr while tr itself is being edited would
        // not take the focus out of it, and its text could still be unfinished when the page is
        // read back.
        setEndEditingControl(firstBox);
        setLastControl(last);
    }
};

// Two lines and one set of bars, driven by three periods. Rows fill their places unevenly: the two
// averages have a number only, the MACD line has no number, and the bar colours have neither
// number nor line type.
class MACDChartSetting : public ChartSettingPage<ChartSettingsMACD>
{
public:
    explicit MACDChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsMACD::layout(), QStringLiteral("macdNib"), QStringLiteral("boxMACD"),
                           QStringLiteral("CSCD_MACD"), parent)
    {
        using M = ChartSettingsMACD;
        addColumnTitles();
        QLineEdit *shortEMA = period(&M::shortEMA, "macdEMAShortValue");
        addRow(label("lbMACD1", "CSCD_MACDShortEMA"), shortEMA);
        addRow(label("lbMACD2", "CSCD_MACDLongEMA"), period(&M::longEMA, "macdEMALongValue"));
        QCheckBox *firstBox = check(&M::showMACD, "cbMACD", "CSCD_MACD");
        // The MACD line is the difference of the short and long averages, so it has no period of
        // its own; the two rows above hold its numbers. The null keeps the period place empty so
        // that the line type stays in its own column.
        addRow(firstBox, nullptr, lineType(&M::macdLineType, "comboMACD"), colour(&M::macdColor, "colorWellMACD"));
        addRow(check(&M::showSignal, "cbMACDSignal", "CSCD_MACSignal"), period(&M::signal, "macdEMASignalValue"),
               lineType(&M::signalLineType, "comboMACDSignal"), colour(&M::signalColor, "colorWellMACDSignal"));
        // One flag governs the rising and the falling bars together, which is why the four colour
        // rows below begin with labels instead of check boxes. It is also the page's last control,
        // although those rows come after it.
        QCheckBox *last = check(&M::showBar, "cbMACDBar", "CSCD_Bar");
        addRow(last);
        // The two nulls stand for the period and the line type. They must stay, because the places
        // are positional: without them the colour would be passed where the period belongs.
        addRow(label("lbMACD3", "CSCD_BarPosFrame"), nullptr, nullptr,
               colour(&M::borderBarUpColor, "colorWellMACDBarUpFrame"));
        // The two fills ask for the translucent kind of colour control, while the two frames take
        // the default kind. A new bar colour has to choose between them in the same way.
        addRow(label("lbMACD4", "CSCD_BarPosFill"), nullptr, nullptr,
               colour(&M::fillBarUpColor, "colorWellMACDBarUpFill", ColourKind::TranslucentFill));
        addRow(label("lbMACD5", "CSCD_BarNegFrame"), nullptr, nullptr,
               colour(&M::borderBarDownColor, "colorWellMACDBarDownFrame"));
        addRow(label("lbMACD6", "CSCD_BarNegFill"), nullptr, nullptr,
               colour(&M::fillBarDownColor, "colorWellMACDBarDownFill", ColourKind::TranslucentFill));
        setFocusControl(shortEMA);
        setEndEditingControl(firstBox);
        setLastControl(last);
    }
};

// A single line computed from three periods, so the show flag, line type and colour stand once in
// the first row, and the three rows below have just a label and a number.
class UltimateOsiChartSetting : public ChartSettingPage<ChartSettingUOSI>
{
public:
    explicit UltimateOsiChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingUOSI::layout(), QStringLiteral("uosiNib"), QStringLiteral("boxUOSI"),
                           QStringLiteral("CSCD_UOSI"), parent)
    {
        using U = ChartSettingUOSI;
        addColumnTitles();
        QCheckBox *first = check(&U::showUOSI, "cbUOSI", "CSCD_UOSILine");
        addRow(first, nullptr, lineType(&U::uosiLineType, "coboUOSI"), colour(&U::uosiColor, "colorWellUOSI"));
        addRow(label("lbUOSI1", "CSCD_UOSI1"), period(&U::uosiValue1, "UOSIValue1"));
        addRow(label("lbUOSI2", "CSCD_UOSI2"), period(&U::uosiValue2, "UOSIValue2"));
        // Here the last control is itself a text field, so an edit may be open in it when the user
        // leaves the page. The check box in the first row is the control that ends it.
        QLineEdit *last = period(&U::uosiValue3, "UOSIValue3");
        addRow(label("lbUOSI3", "CSCD_UOSI3"), last);
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// The offset is the one text field of this page; neither line has a period. The constructor sets
// no fixed focus control, because the choice depends on the slot and is made in focusControl.
class RVIChartSetting : public ChartSettingPage<ChartSettingsRVI>
{
public:
    explicit RVIChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsRVI::layout(), QStringLiteral("rviNib"), QStringLiteral("boxRVI"),
                           QStringLiteral("CSCD_RVI"), parent)
    {
        using R = ChartSettingsRVI;
        addColumnTitles();
        m_offset = period(&R::offset, "rviOffset");
        addRow(label("lbRVIOffset", "CSCD_RVIOffset"), m_offset);
        m_first = check(&R::showRVI, "cbRVI", "CSCD_RVI");
        addRow(m_first, nullptr, lineType(&R::rviLineType, "comboRVI"), colour(&R::rviColor, "colorWellRVI"));
        addRow(check(&R::showSignal, "cbRVISignal", "CSCD_RVISignal"), nullptr,
               lineType(&R::signalLineType, "comboRVISignal"), colour(&R::signalColor, "colorWellRVISignal"));
        // The same check box ends the editing in every slot, even in the even ones, where the
        // offset field is the control that takes the focus.
        setEndEditingControl(m_first);
        // No last control: Tab stays on the page.
    }

    // The RVI check box in odd slots, the offset field in even ones.
    QWidget *focusControl(int slot) const override
    {
        // Slot 3 leaves remainder 1 and gives the check box; slot 4 leaves 0 and gives the offset
        // field. The cast is needed because a line edit pointer and a check box pointer have no
        // common type for the conditional operator; with one side cast to QWidget, the other
        // converts.
        return slot % 2 == 0 ? static_cast<QWidget *>(m_offset) : m_first;
    }

private:
    // Both controls are members, not constructor locals as on the other pages, because
    // focusControl needs them each time a slot is shown, long after the constructor has ended.
    QLineEdit *m_offset = nullptr;
    QCheckBox *m_first = nullptr;
};

// Five candle colours, of which the two fills can be switched off; the two frames and the
// no-change colour have no flag and start with a label.
class HekeinChartSetting : public ChartSettingPage<ChartSettingsHeiken>
{
public:
    explicit HekeinChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsHeiken::layout(), QStringLiteral("hekeinNib"), QStringLiteral("boxHekein"),
                           QStringLiteral("CSCD_Hekein"), parent)
    {
        using H = ChartSettingsHeiken;
        // Every row on this page leaves the period and line-type places null and fills the colour,
        // so the colour column is the one that gets a title.
        addColumnTitles(false, false, true);
        addRow(label("lbHekein1", "CSCD_HekeinCandlePosFrame"), nullptr, nullptr,
               colour(&H::candleUpBorderColor, "colorWellHekeinCandleFramePos"));
        m_first = check(&H::showUpFill, "cbHekeinCandleFillPos", "CSCD_HekeinCandlePosFill");
        addRow(m_first, nullptr, nullptr, colour(&H::candleUpFillColor, "colorWellHekeinCandleFillPos"));
        addRow(label("lbHekein2", "CSCD_HekeinCandleNegFrame"), nullptr, nullptr,
               colour(&H::candleDownBorderColor, "colorWellHekeinCandleFrameNeg"));
        // The last control is this check box, although the no-change row follows, since that row
        // holds just a label and a colour.
        QCheckBox *last = check(&H::showDownFill, "cbHekeinCandleFillNeg", "CSCD_HekeinCandleNegFill");
        addRow(last, nullptr, nullptr, colour(&H::candleDownFillColor, "colorWellHekeinCandleFillNeg"));
        addRow(label("lbHekein3", "CSCD_HekeinCandleNoChange"), nullptr, nullptr,
               colour(&H::candleNoChangeColor, "colorWellHekeinCandleConcurrent"));
        // No text field: nothing's editing to end before a read-back.
        setLastControl(last);
    }

    // The rising-fill check box in odd slots; the focus stays in even ones.
    QWidget *focusControl(int slot) const override { return slot % 2 == 0 ? static_cast<QWidget *>(nullptr) : m_first; }

private:
    // Read by focusControl for odd slots: slot 5 gives this check box, slot 2 gives null. A caller
    // of focusControl must therefore accept null.
    QCheckBox *m_first = nullptr;
};

// The pages of three moving-average lines: their layout and outlets.
struct ThreeLinePageOutlets
{
    // The key by which makeTechnicalPage finds the entry.
    ChartSettingPageKind kind;
    // A function pointer, so the table holds no layout itself; the function is called when a page
    // is built. Its type also fixes the record: all five kinds use the ChartSettingsSMA layout
    // type, and a kind whose layout function returns another type cannot be entered here.
    const ChartRecordLayout<ChartSettingsSMA> &(*layout)();
    const char *pageName, *boxName, *titleKey;
    // Each line gives four names in the order of a row: check box, period field, line type,
    // colour. For the short RSI line these are cbRSIShort, rsiShortValue, comboRSIShort and
    // colorWellRSIShort.
    ChartSettingThreeLinePage::LineNames shortLine, mediumLine, longLine;
};

// A kind must stand here exactly once, since the search in makeTechnicalPage does not stop at the
// first match. The control names follow no single pattern across the entries (rsiMidlleValue but
// rciMiddleValue), so take them from the table and do not derive one from another.
const ThreeLinePageOutlets kThreeLinePages[] = {
    {ChartSettingPageKind::RSI,
     &ChartSettingsRSI::layout,
     "rsiNib",
     "boxRSI",
     "CSCD_RSI",
     {"cbRSIShort", "rsiShortValue", "comboRSIShort", "colorWellRSIShort"},
     {"cbRSIMiddle", "rsiMidlleValue", "comboRSIMidlle", "colorWellRSIMiddle"},
     {"cbRSILong", "rsiLongValue", "comboRSILong", "colorWellRSILong"}},
    {ChartSettingPageKind::RateDeviation,
     &ChartSettingsRateDeviation::layout,
     "rateDeviationNib",
     "boxRateDeviation",
     "CSCD_Rate",
     {"cbRateShort", "rateShortValue", "comboRateShort", "colorWellRateShort"},
     {"cbRateMidlle", "rateMidlleValue", "comboRateMidlle", "colorWellRateMidlle"},
     {"cbRateLong", "rateLongvalue", "comboRateLong", "colorWellRateLong"}},
    {ChartSettingPageKind::RCI,
     &ChartSettingRCI::layout,
     "rciNib",
     "boxRCI",
     "CSCD_RCI",
     {"cbRCIShort", "rciShortValue", "comboRCIShort", "colorWellRCIShort"},
     {"cbRCIMiddle", "rciMiddleValue", "comboRCIMidlle", "colorWellRCIMidlle"},
     {"cbRCILong", "rciLongValue", "comboRCILong", "colorWellRCILong"}},
    {ChartSettingPageKind::ROC,
     &ChartSettingROC::layout,
     "rocNib",
     "boxROC",
     "CSCD_ROC",
     {"cbROCShort", "rocShortValue", "comboROCShort", "colorWellROCShort"},
     {"cbROCMiddle", "rocMiddleValue", "comboROCMiddle", "colorWellROCMiddle"},
     {"cbROCLong", "rocLongValue", "comboROCLong", "colorWellROCLong"}},
    {ChartSettingPageKind::Williams,
     &ChartSettingWillam::layout,
     "willamNib",
     "boxWillam",
     "CSCD_Willam",
     {"cbWillamShort", "willamShortValue", "coboWillamShort", "colorWellWillamShort"},
     {"cbWillamMiddle", "willamMiddleValue", "coboWillamMiddle", "colorWellWillamMiddle"},
     {"cbWillamLong", "willamLongValue", "coboWillamLong", "colorWellWillamLong"}},
};

} // namespace

// The page of every technical kind. The switch names each kind once and has
// no default, so a kind without its page does not build; the overlays'
// pages are makeOverlayPage's.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
ChartSettingPageView *makeTechnicalPage(ChartSettingPageKind kind, QWidget *parent)
{
    using K = ChartSettingPageKind;
    // Stays null if no case builds a page, for instance for a value outside the enumeration, and
    // null is then what the caller gets.
    ChartSettingPageView *page = nullptr;
    switch (kind) {
    case K::SMA:
    case K::EMA:
    case K::Ichimoku:
    case K::Bollinger:
    case K::Parabolic:
    case K::Envelope:
    case K::GMMA:
    case K::Span:
    case K::SuperBollinger:
    case K::HLBand:
        // The ten overlay kinds return at once, with nothing built; null here means that the kind
        // is not a technical one.
        return nullptr;
    case K::RSI:
    case K::RateDeviation:
    case K::RCI:
    case K::ROC:
    case K::Williams:
        // For ROC the fourth entry matches, and its layout and names go to the shared page class.
        // The compiler's check covers the case labels but not this table: a kind added to the
        // labels above without an entry here would build, yet give a null page.
        for (const ThreeLinePageOutlets &o : kThreeLinePages)
            if (o.kind == kind)
                page = new ChartSettingThreeLinePage(o.layout(), o.pageName, o.boxName, o.titleKey, o.shortLine,
                                                     o.mediumLine, o.longLine, parent);
        break;
    case K::Stochastics:
        page = new StochasticChartSetting(parent);
        break;
    case K::Psychological:
        page = new PsychologicalLineChartSetting(parent);
        break;
    case K::DMI:
        page = new DMIChartSetting(parent);
        break;
    case K::MACD:
        page = new MACDChartSetting(parent);
        break;
    case K::UltimateOscillator:
        page = new UltimateOsiChartSetting(parent);
        break;
    case K::RVI:
        page = new RVIChartSetting(parent);
        break;
    case K::HeikinAshi:
        page = new HekeinChartSetting(parent);
        break;
    }
    // The controls of a row are mostly made as arguments of one call, and C++ leaves the order of
    // evaluation open, so the order of creation is no basis for the Tab order. It is arranged
    // here, once all rows exist and the page's constructor has finished.
    if (page)
        page->arrangeTabOrder();
    // The page was made with the given parent, and the window keeps a plain pointer to it in
    // m_pages; the caller should not delete it separately.
    return page;
}
#pragma GCC diagnostic pop
