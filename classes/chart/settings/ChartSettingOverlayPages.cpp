// The ten overlay pages of the indicator settings window, each built in
// code under the name of its layout: its rows, its first control (the focus
// when shown and, but for the parabolic page, the control that ends the
// editing before the page is read back) and its last control.
#include "chart/settings/ChartSettingPageKinds.h"
#include "chart/settings/ChartSettingThreeLinePage.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"

namespace {

using ChartSettingControls::ColourKind;
using ChartSettingControls::NumberKind;

// Rows are filled by position: check box or caption, number field, line type, colour well, with
// nullptr where a row lacks one. Each helper call pairs a member of ChartSettingsIchimoku, given
// as a pointer to member, with a control name. Five line rows come first, then the fill's check
// box and its two colours. The constructor builds everything, so the page is complete before
// makeOverlayPage arranges its tab order.
class IchiChartSetting : public ChartSettingPage<ChartSettingsIchimoku>
{
public:
    explicit IchiChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsIchimoku::layout(), QStringLiteral("ichiNib"), QStringLiteral("boxICHI"),
                           QStringLiteral("CSCD_Ichi"), parent)
    {
        using I = ChartSettingsIchimoku;
        addColumnTitles();
        // Kept in a variable because the same box is needed below both as the focus control and as
        // the control that ends the editing.
        QCheckBox *first = check(&I::showStdLine, "cbIchiStd", "CSCD_IchiStd");
        addRow(first, period(&I::stdLine, "ichiStdValue"), lineType(&I::stdLineType, "comboIchiStd"),
               colour(&I::stdColor, "colorWellIchiStd"));
        // C++ leaves open the order in which the arguments of one call are evaluated, so nothing
        // may depend on which of a row's controls is made first. The order of the rows themselves
        // is fixed by the sequence of addRow calls.
        addRow(check(&I::showTurnLine, "cbIchiTurning", "CSCD_IchiTuring"), period(&I::turnLine, "ichiTurningValue"),
               lineType(&I::turnLineType, "comboIchiTurning"), colour(&I::turnColor, "colorWellIchiTurning"));
        addRow(check(&I::showPre1Line, "cbIchiPreA", "CSCD_IchiPreA"), period(&I::precedind1stLine, "ichiPreAValue"),
               lineType(&I::precedind1stLineType, "comboIchiPreA"),
               colour(&I::precedind1stLineColor, "colorWellIchiPreA"));
        // The colour member is spelled precedind2stLineColor, while the period and line type use
        // precedind2nd; the names have to be written exactly as they stand.
        addRow(check(&I::showPre2Line, "cbIchiPreB", "CSCD_IchiPreB"), period(&I::precedind2ndLine, "ichiPreBValue"),
               lineType(&I::precedind2ndLineType, "comboIchiPreB"),
               colour(&I::precedind2stLineColor, "colorWellIchiPreB"));
        addRow(check(&I::showDelayLine, "cbIchiDelay", "CSCD_IchiDelay"), period(&I::delayLine, "ichiDelayValue"),
               lineType(&I::delayLineType, "comboIchiDelay"), colour(&I::delayColor, "colorWellIchiDelay"));
        QCheckBox *cloud = check(&I::showFill, "cbIchiFillColor", "CSCD_IchiFillColor");
        addRow(cloud);
        // The two fill colours have no check box of their own, so a caption takes the first place
        // and the number and line type places stay empty. Both wells are asked for as
        // TranslucentFill, unlike the line colours above, which take the default kind.
        addRow(label("lbICHI1", "CSCD_IchiFill1"), nullptr, nullptr,
               colour(&I::fillColor1, "colorWellIchiFill1", ColourKind::TranslucentFill));
        addRow(label("lbICHI2", "CSCD_IchiFill2"), nullptr, nullptr,
               colour(&I::fillColor2, "colorWellIchiFill2", ColourKind::TranslucentFill));
        setFocusControl(first);
        setEndEditingControl(first);
        // The last control is the fill's check box, although the two colour rows are added after
        // it.
        setLastControl(cloud);
    }
};

// The centre line and three further bands each have a full row of four controls, followed by four
// fill switches that consist of a check box alone. The fills therefore have no colour to edit on
// this page.
class BollingerChartSetting : public ChartSettingPage<ChartSettingsBoll>
{
public:
    explicit BollingerChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsBoll::layout(), QStringLiteral("bollNib"), QStringLiteral("boxBollinger"),
                           QStringLiteral("CSCD_Boll"), parent)
    {
        using B = ChartSettingsBoll;
        addColumnTitles();
        QCheckBox *first = check(&B::showStd, "cbBollStd", "CSCD_BollStd");
        // The centre line's number is a period and goes through period().
        addRow(first, period(&B::stdPeriod, "bollStdValue"), lineType(&B::stdLineType, "comboBollStd"),
               colour(&B::stdColor, "colorWellBollStd"));
        // Despite its name, PreAPeriod is edited through factor(), with the Bollinger number kind,
        // and not through period(). The same holds for the B and C bands, so the three rows have
        // to stay alike.
        addRow(check(&B::showPreA, "cbBollPreA", "CSCD_BollPreA"),
               factor(&B::PreAPeriod, "bollPreAValue", NumberKind::Bollinger),
               lineType(&B::preALineType, "comboBollPreA"), colour(&B::PreAColor, "colorWellBollPreA"));
        addRow(check(&B::showPreB, "cbBollPreB", "CSCD_BollPreB"),
               factor(&B::PreBPeriod, "bollPreBValue", NumberKind::Bollinger),
               lineType(&B::PreBLineType, "comboBollPreB"), colour(&B::PreBColor, "colorWellBollPreB"));
        addRow(check(&B::showPreC, "cbBollPreC", "CSCD_BollPreC"),
               factor(&B::PreCPeriod, "bollPreCValue", NumberKind::Bollinger),
               lineType(&B::PreCLineType, "comboBollPreC"), colour(&B::PreCColor, "colorWellBollPreC"));
        // The control is named cbConverFill while the member is showCoverFill; the two spellings
        // are independent, and a search for one will not find the other.
        addRow(check(&B::showCoverFill, "cbConverFill", "CSCD_BollFillCover"));
        addRow(check(&B::showPreAFill, "cbPreAFill", "CSCD_BollFillPreA"));
        addRow(check(&B::showPreBFill, "cbPreBFill", "CSCD_BollFillPreB"));
        // Held in a variable so that the final check box can be named as the page's last control.
        QCheckBox *last = check(&B::showPreCFill, "cbPreCFill", "CSCD_BollFillPreC");
        addRow(last);
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Three captioned number fields come first, without check boxes, line types or colours. The buy
// and sell rows then have those three but no number. The page therefore starts on a text field,
// where the other page classes here start on a check box.
class ParabolicChartSetting : public ChartSettingPage<ChartSettingsParabolic>
{
public:
    explicit ParabolicChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsParabolic::layout(), QStringLiteral("paraNib"), QStringLiteral("boxParabolic"),
                           QStringLiteral("CSCD_Para"), parent)
    {
        using P = ChartSettingsParabolic;
        addColumnTitles();
        // All three numbers use the Parabolic number kind, also the two whose members end in
        // Period, so they are edited as factors.
        QLineEdit *first = factor(&P::initPeriod, "paraInitValue", NumberKind::Parabolic);
        addRow(label("lbParabolic1", "CSCD_ParaInit"), first);
        addRow(label("lbParabolic2", "CSCD_ParaMax"), factor(&P::maxPeriod, "paraMaxValue", NumberKind::Parabolic));
        addRow(label("lbParabolic3", "CSCD_ParaAcc"),
               factor(&P::accelerationPeriod, "paraAccelerationValue", NumberKind::Parabolic));
        addRow(check(&P::showBuy, "cbParaBuy", "CSCD_ParaBuy"), nullptr, lineType(&P::buyLineType, "comboParaBuy"),
               colour(&P::buyColor, "colorWellParaBuy"));
        // Made ahead of its row because the pop-up is also the page's last control; the colour
        // well beside it is not.
        QComboBox *last = lineType(&P::sellLineType, "comboParaSell");
        addRow(check(&P::showSell, "cbParaSell", "CSCD_ParaSell"), nullptr, last,
               colour(&P::sellColor, "colorWellParaSell"));
        // No control ends the editing: the fields are read as they stand.
        setFocusControl(first);
        setLastControl(last);
    }
};

// Edits the members of ChartSettingsBoll under the layout of ChartSettingsEnvelop, so a change to
// those Bollinger members reaches this page as well as BollingerChartSetting. It offers only part
// of them: the centre line, the A and B bands and their two fills. The C band, its fill and the
// cover fill have no control here.
class EnvelopChartSetting : public ChartSettingPage<ChartSettingsBoll>
{
public:
    explicit EnvelopChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsEnvelop::layout(), QStringLiteral("envNib"), QStringLiteral("boxEvelop"),
                           QStringLiteral("CSCD_Envelop"), parent)
    {
        using B = ChartSettingsBoll;
        addColumnTitles();
        QCheckBox *first = check(&B::showStd, "cbEnvStd", "CSCD_EnvStd");
        addRow(first, period(&B::stdPeriod, "envStdValue"), lineType(&B::stdLineType, "comboEnvStd"),
               colour(&B::stdColor, "colorWellEnvStd"));
        // The same member as on the Bollinger page, but with the Envelope number kind; that
        // argument is what sets the two fields apart.
        addRow(check(&B::showPreA, "cbEnvPreA", "CSCD_EnvPreA"),
               factor(&B::PreAPeriod, "envPreAValue", NumberKind::Envelope), lineType(&B::preALineType, "comboEnvPreA"),
               colour(&B::PreAColor, "colorWellEnvPreA"));
        addRow(check(&B::showPreB, "cbEnvPreB", "CSCD_EnvPreB"),
               factor(&B::PreBPeriod, "envPreBValue", NumberKind::Envelope), lineType(&B::PreBLineType, "comboEnvPreB"),
               colour(&B::PreBColor, "colorWellEnvPreB"));
        addRow(check(&B::showPreAFill, "cbEnvPreAFill", "CSCD_EnvFillPreA"));
        QCheckBox *last = check(&B::showPreBFill, "cbEnvPreBFill", "CSCD_EnvFillPreB");
        // The control names start with cbEnv, so they differ from those of the Bollinger page even
        // though the members are shared.
        addRow(last);
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Twelve rows of the same shape, six short and six long, are produced by one loop from two tables
// of pointers to members. The tables say which settings a row edits; the control names are put
// together from the group and the number. A new line thus needs a table entry, a larger loop bound
// and controls and strings that follow the naming pattern.
class GMMAChartSetting : public ChartSettingPage<ChartSettingsGMMA>
{
public:
    explicit GMMAChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsGMMA::layout(), QStringLiteral("gmmaNib"), QStringLiteral("gmmaBox"),
                           QStringLiteral("CSCD_GMMA"), parent)
    {
        using G = ChartSettingsGMMA;
        // One line's four settings as pointers to members: they name a field of ChartSettingsGMMA
        // without needing an object, so the table can be written before there are settings to
        // show.
        struct Line
        {
            bool G::*show;
            qint32 G::*period;
            qint32 G::*lineType;
            OptionalColor G::*colour;
        };
        // clang-format off
        const Line shorts[] = {
            {&G::showShort1, &G::short1Period, &G::short1LineType, &G::short1Color},
            {&G::showShort2, &G::short2Period, &G::short2LineType, &G::short2Color},
            {&G::showShort3, &G::short3Period, &G::short3LineType, &G::short3Color},
            {&G::showShort4, &G::short4Period, &G::short4LineType, &G::short4Color},
            {&G::showShort5, &G::short5Period, &G::short5LineType, &G::short5Color},
            {&G::showShort6, &G::short6Period, &G::short6LineType, &G::short6Color}};
        const Line longs[] = {
            {&G::showLong1, &G::long1Period, &G::long1LineType, &G::long1Color},
            {&G::showLong2, &G::long2Period, &G::long2LineType, &G::long2Color},
            {&G::showLong3, &G::long3Period, &G::long3LineType, &G::long3Color},
            {&G::showLong4, &G::long4Period, &G::long4LineType, &G::long4Color},
            {&G::showLong5, &G::long5Period, &G::long5LineType, &G::long5Color},
            {&G::showLong6, &G::long6Period, &G::long6LineType, &G::long6Color}};
        // clang-format on
        addColumnTitles();
        // Declared as QWidget because they receive different types: a check box for the first
        // control, a pop-up for the last.
        QWidget *first = nullptr;
        QWidget *last = nullptr;
        for (const char *group : {"Short", "Long"}) {
            // Wrapping the name in QByteArray makes this a comparison of text; two plain char
            // pointers would be compared by address. The group text also goes into the control
            // names, so it cannot be reworded on its own.
            const Line *lines = QByteArray(group) == "Short" ? shorts : longs;
            // The bound must match the length of both tables. lines is a bare pointer, so the
            // compiler cannot check it: a table with fewer entries would be read past its end, and
            // a seventh entry would get no row.
            for (int i = 0; i < 6; ++i) {
                // The tables count from 0 and the control names from 1. For the Long group with i
                // = 2, n is 3, which gives cbGMMALong3, CSCD_GMMALong3, gmmaLong3Value,
                // comboGMMALong3 and colorWellGMMALong3.
                const QByteArray n = QByteArray::number(i + 1);
                const QByteArray g(group);
                QCheckBox *box =
                    check(lines[i].show, ("cbGMMA" + g + n).constData(), ("CSCD_GMMA" + g + n).constData());
                QLineEdit *field = period(lines[i].period, ("gmma" + g + n + "Value").constData());
                QComboBox *popUp = lineType(lines[i].lineType, ("comboGMMA" + g + n).constData());
                addRow(box, field, popUp, colour(lines[i].colour, ("colorWellGMMA" + g + n).constData()));
                // Taken once, in the first pass, so it stays at cbGMMAShort1.
                if (!first)
                    first = box;
                // Overwritten in each pass, so after both groups it is comboGMMALong6.
                last = popUp;
            }
        }
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Three full line rows, then the cloud: one check box for showSpanCloud and two captioned colours
// below it. Unlike the Ichimoku fills, the cloud colours are asked for without a colour kind and
// so take the default of colour().
class SpanModelChartSetting : public ChartSettingPage<ChartSettingsSpan>
{
public:
    explicit SpanModelChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsSpan::layout(), QStringLiteral("spanNib"), QStringLiteral("boxSpan"),
                           QStringLiteral("CSCD_Span"), parent)
    {
        using S = ChartSettingsSpan;
        addColumnTitles();
        QCheckBox *first = check(&S::showSpanA, "cbSpanA", "CSCD_SpanA");
        addRow(first, period(&S::spanAPeriod, "txtSpanA"), lineType(&S::spanALineType, "popSpanA"),
               colour(&S::spanAColor, "colorWellSpanA"));
        addRow(check(&S::showSpanB, "cbSpanB", "CSCD_SpanB"), period(&S::spanBPeriod, "txtSpanB"),
               lineType(&S::spanBLineType, "popSpanB"), colour(&S::spanBColor, "colorWellSpanB"));
        QComboBox *last = lineType(&S::spanChikouLineType, "popSpanChikou");
        addRow(check(&S::showSpanChikouLine, "cbSpanChikouLine", "CSCD_SpanChikouLine"),
               period(&S::spanChikouPeriod, "txtSpanChikou"), last, colour(&S::spanChikouColor, "colorWellSpanChikou"));
        addRow(check(&S::showSpanCloud, "cbSpanCloud", "CSCD_SpanCloud"));
        // The two nullptr arguments keep the colour well in the fourth place, under the colours of
        // the lines above.
        addRow(label("lbSpanCloud1", "CSCD_lbSpanCloud1"), nullptr, nullptr,
               colour(&S::spanCloud1Color, "colorWellSpanCloud1"));
        addRow(label("lbSpanCloud2", "CSCD_lbSpanCloud2"), nullptr, nullptr,
               colour(&S::spanCloud2Color, "colorWellSpanCloud2"));
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Two tables drive the page: eight lines, then six fills, in the order in which the rows appear.
// The fills cover the Plus and Minus bands only; TP and ChikouLine have none. Each entry carries
// the common part of its control names, from which the loops build the full names.
class SuperBollingerChartSetting : public ChartSettingPage<ChartSettingsSBoll>
{
public:
    explicit SuperBollingerChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsSBoll::layout(), QStringLiteral("sbollNib"), QStringLiteral("boxSBoll"),
                           QStringLiteral("CSCD_SBoll"), parent)
    {
        using S = ChartSettingsSBoll;
        struct Line
        {
            const char *name; // the outlets' common part
            bool S::*show;
            // A null pointer to member is a valid value that can be tested like a null pointer,
            // but it must not be used to reach a field.
            qint32 S::*period; // null: the band has no period of its own
            qint32 S::*lineType;
            OptionalColor S::*colour;
        };
        // Reordering the entries reorders the rows and can change the focus control, which is
        // taken from the first entry.
        const Line lines[] = {
            {"Plus3", &S::showSBollPlus3, nullptr, &S::sbollPlus3LineType, &S::sbollPlus3Color},
            {"Plus2", &S::showSBollPlus2, nullptr, &S::sbollPlus2LineType, &S::sbollPlus2Color},
            {"Plus1", &S::showSBollPlus1, nullptr, &S::sbollPlus1LineType, &S::sbollPlus1Color},
            {"TP", &S::showSBollTP, &S::sbollTPPeriod, &S::sbollTPLineType, &S::sbollTPColor},
            {"Minus1", &S::showSBollMinus1, nullptr, &S::sbollMinus1LineType, &S::sbollMinus1Color},
            {"Minus2", &S::showSBollMinus2, nullptr, &S::sbollMinus2LineType, &S::sbollMinus2Color},
            {"Minus3", &S::showSBollMinus3, nullptr, &S::sbollMinus3LineType, &S::sbollMinus3Color},
            {"ChikouLine", &S::showSBollChikouLine, &S::sbollChikouLinePeriod, &S::sbollChikouLineType,
             &S::sbollChikouLineColor},
        };
        struct Fill
        {
            const char *name;
            bool S::*show;
            OptionalColor S::*colour;
        };
        // The names repeat those of the lines table. The two sets of controls stay distinct
        // because the loop below adds Fill to the prefix: Plus3 gives cbSBollPlus3 for the line
        // and cbSBollFillPlus3 for the fill.
        const Fill fills[] = {
            {"Plus3", &S::showSBollFillPlus3, &S::sbollFillPlus3Color},
            {"Plus2", &S::showSBollFillPlus2, &S::sbollFillPlus2Color},
            {"Plus1", &S::showSBollFillPlus1, &S::sbollFillPlus1Color},
            {"Minus1", &S::showSBollFillMinus1, &S::sbollFillMinus1Color},
            {"Minus2", &S::showSBollFillMinus2, &S::sbollFillMinus2Color},
            {"Minus3", &S::showSBollFillMinus3, &S::sbollFillMinus3Color},
        };
        addColumnTitles();
        QWidget *first = nullptr;
        // Runs over the array itself, so an added entry gets its row without any count to adjust.
        for (const Line &line : lines) {
            const QByteArray n(line.name);
            QCheckBox *box = check(line.show, ("cbSBoll" + n).constData(), ("CSCD_SBoll" + n).constData());
            // Only TP and ChikouLine have a period and get a field, txtSBollTP and
            // txtSBollChikouLine. For the six other lines the null goes on to addRow, which leaves
            // the number place empty.
            QLineEdit *field = line.period ? period(line.period, ("txtSBoll" + n).constData()) : nullptr;
            QComboBox *popUp = lineType(line.lineType, ("popSBoll" + n).constData());
            addRow(box, field, popUp, colour(line.colour, ("colorWellSBoll" + n).constData()));
            // Only the first entry passes this test, so the page's focus goes to cbSBollPlus3.
            if (!first)
                first = box;
        }
        QWidget *last = nullptr;
        for (const Fill &fill : fills) {
            const QByteArray n(fill.name);
            QCheckBox *box = check(fill.show, ("cbSBollFill" + n).constData(), ("CSCD_SBollFill" + n).constData());
            // A fill has neither a number nor a line type, only its switch and its colour.
            addRow(box, nullptr, nullptr, colour(fill.colour, ("colorWellSBollFill" + n).constData()));
            // Ends at the last entry's box, cbSBollFillMinus3; its colour well is not the last
            // control.
            last = box;
        }
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

// Two bands with a full row each and an intermediate line that has no period. The number fields
// bear names starting with lblPeriod although they are made by period() like those of the other
// pages, so the prefix does not mark a caption.
class HLChartSetting : public ChartSettingPage<ChartSettingsHL>
{
public:
    explicit HLChartSetting(QWidget *parent)
        : ChartSettingPage(ChartSettingsHL::layout(), QStringLiteral("HLNib"), QStringLiteral("boxHL"),
                           QStringLiteral("CSCD_HL"), parent)
    {
        using H = ChartSettingsHL;
        addColumnTitles();
        QCheckBox *first = check(&H::showHBand, "cbShowHBand", "CSCD_HLShowHBand");
        addRow(first, period(&H::periodHBand, "lblPeriodHBand"), lineType(&H::lineTypeHBand, "comboLineTypeHBand"),
               colour(&H::colorHBand, "colorHBand"));
        addRow(check(&H::showLBand, "cbShowLBand", "CSCD_HLShowLBand"), period(&H::periodLBand, "lblPeriodLBand"),
               lineType(&H::lineTypeLBand, "comboLineTypeLBand"), colour(&H::colorLBand, "colorLBand"));
        // Made before its row so that it can also serve as the last control; the row's number
        // place stays empty.
        QComboBox *last = lineType(&H::lineTypeIntermedia, "comboLineTypeIntermedia");
        addRow(check(&H::showIntermedia, "cbShowIntermedia", "CSCD_HLShowIntermedia"), nullptr, last,
               colour(&H::colorIntermedia, "colorIntermedia"));
        setFocusControl(first);
        setEndEditingControl(first);
        setLastControl(last);
    }
};

} // namespace

// The page of every overlay kind. The switch names each kind once and has no
// default, so a kind without its page does not build; the technical kinds'
// pages are makeTechnicalPage's.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
ChartSettingPageView *makeOverlayPage(ChartSettingPageKind kind, QWidget *parent)
{
    // Stays null if the value matches no enumerator, which C++ allows for a converted integer; the
    // test after the switch relies on that.
    ChartSettingPageView *page = nullptr;
    switch (kind) {
    case ChartSettingPageKind::SMA:
        // Each braced group names a line's check box, number field, pop-up and colour well, for
        // the short, medium and long line in turn. The names are written out in full because their
        // spelling varies: smaShortValue has a capital V, smaMediumvalue and smaLongvalue do not,
        // and the EMA fields all do.
        page = new ChartSettingThreeLinePage(ChartSettingsSMA::layout(), "smaNib", "boxSMA", "CSCD_SMA",
                                             {"cbSMAShort", "smaShortValue", "comboSMAShort", "colorWellSMAShort"},
                                             {"cbSMAMedium", "smaMediumvalue", "comboSMAMedium", "colorWellSMAMedium"},
                                             {"cbSMALong", "smaLongvalue", "comboSMALong", "colorWellSMALong"}, parent);
        break;
    case ChartSettingPageKind::EMA:
        // The same page class as for SMA; only the layout, the names and the strings differ, so a
        // change to ChartSettingThreeLinePage affects both kinds.
        page = new ChartSettingThreeLinePage(ChartSettingsEMA::layout(), "emaNib", "boxEMA", "CSCD_EMA",
                                             {"cbEMAShort", "emaShortValue", "comboEMAShort", "colorWellEMAShort"},
                                             {"cbEMAMedium", "emaMediumValue", "comboEMAMedium", "colorWellEMAMedium"},
                                             {"cbEMALong", "emaLongValue", "comboEMALong", "colorWellEMALong"}, parent);
        break;
    case ChartSettingPageKind::Ichimoku:
        page = new IchiChartSetting(parent);
        break;
    case ChartSettingPageKind::Bollinger:
        page = new BollingerChartSetting(parent);
        break;
    case ChartSettingPageKind::Parabolic:
        page = new ParabolicChartSetting(parent);
        break;
    case ChartSettingPageKind::Envelope:
        page = new EnvelopChartSetting(parent);
        break;
    case ChartSettingPageKind::GMMA:
        page = new GMMAChartSetting(parent);
        break;
    case ChartSettingPageKind::Span:
        page = new SpanModelChartSetting(parent);
        break;
    case ChartSettingPageKind::SuperBollinger:
        page = new SuperBollingerChartSetting(parent);
        break;
    case ChartSettingPageKind::HLBand:
        page = new HLChartSetting(parent);
        break;
    // These kinds are listed so that the switch stays complete without a default. They give null,
    // so a caller has to expect that result for a technical kind.
    case ChartSettingPageKind::Stochastics:
    case ChartSettingPageKind::RSI:
    case ChartSettingPageKind::RateDeviation:
    case ChartSettingPageKind::Psychological:
    case ChartSettingPageKind::DMI:
    case ChartSettingPageKind::RCI:
    case ChartSettingPageKind::ROC:
    case ChartSettingPageKind::MACD:
    case ChartSettingPageKind::Williams:
    case ChartSettingPageKind::UltimateOscillator:
    case ChartSettingPageKind::RVI:
    case ChartSettingPageKind::HeikinAshi:
        return nullptr;
    }
    // Done here, once for whichever page was built, because its rows and its first and last
    // controls are set up by the constructors and must exist first.
    if (page)
        page->arrangeTabOrder();
    return page;
}
#pragma GCC diagnostic pop
