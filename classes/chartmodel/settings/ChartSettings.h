#pragma once
// The persisted root record of one chart: what it shows (pair, interval,
// price side, chart type, bar count, the price-pane overlays and up to eight
// technical panes), how its panes are laid out, the state of its tools, and
// one parameter record per appearance group, per overlay and, for each of
// the eight technical slots, per technical indicator. Kept in each chart
// screen's local setting and in each chart template.
//
// No lock: each object-valued field (texts, lists, records) is read and
// replaced whole, so a reader on another thread never sees a half-replaced
// one; plain values are plain. The codes of the plain fields and the text
// summaries are listed with the summaries below.
#include <QList>
#include <array>
#include <memory>
#include <optional>
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsHeiken.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chartmodel/drawn/TrendLine.h"
#include "platform/KeyedArchive.h"
#include "platform/Lock.h"
#include "platform/Types.h"

// The records other than the technical slots: property, setter suffix,
// class, archive key, made by the default sets (Theme, Plain or None), made
// fresh when still empty after reading (Never, Always or WhenAbsent: only when
// the key is absent).
#define CVN_CHART_SETTINGS_RECORDS(X)                                                                                 \
    X(generalSettings, GeneralSettings, ChartSettingsGeneral, "generalKey", Theme, Never)                             \
    X(primarySettings, PrimarySettings, ChartSettingsPrimary, "generalDisplayKey", Theme, Never)                      \
    X(detailSettings, DetailSettings, ChartSettingsDetail, "detailSettingKey", Plain, Never)                          \
    X(displaySettings, DisplaySettings, ChartSettingsDisplay, "displaySettingKey", Plain, WhenAbsent)                 \
    X(smaSettings, SmaSettings, ChartSettingsSMA, "SMAKey", Theme, Always)                                            \
    X(emaSettings, EmaSettings, ChartSettingsEMA, "EMAKey", Theme, Always)                                            \
    X(ichiSettings, IchiSettings, ChartSettingsIchimoku, "IchiKey", Theme, Always)                                    \
    X(bollSettings, BollSettings, ChartSettingsBoll, "BollKey", Theme, Always)                                        \
    X(gmmaSettings, GmmaSettings, ChartSettingsGMMA, "GmmaKey", Theme, Always)                                        \
    X(spanSettings, SpanSettings, ChartSettingsSpan, "SpanKey", Theme, Always)                                        \
    X(sbollSettings, SbollSettings, ChartSettingsSBoll, "SBollKey", Theme, Always)                                    \
    X(hlSettings, HlSettings, ChartSettingsHL, "HLKey", Theme, Always)                                                \
    X(paraSettings, ParaSettings, ChartSettingsParabolic, "ParaKey", Theme, Always)                                   \
    X(envSettings, EnvSettings, ChartSettingsEnvelop, "EnvKey", Theme, Always)                                        \
    X(priceAxisScaleSettings, PriceAxisScaleSettings, ChartSettingsPriceAxisScale, "PriceAxisScaleSettingKey", Plain, \
      Never)                                                                                                          \
    X(displayDlgSettings, DisplayDlgSettings, ChartSettingDisplayDlg, "DisplaySettingDlgKey", Plain, Never)           \
    X(trendLineToolDlgSettings, TrendLineToolDlgSettings, SettingTrendLineToolBarView, "TrendLineToolDlgKey", Plain,  \
      Never)                                                                                                          \
    X(trendLineToolBarViewSettings, TrendLineToolBarViewSettings, SettingTrendLineToolBarView,                        \
      "TrendLineToolBarViewKey", Plain, Always)                                                                       \
    X(lastTrendLineSelected, LastTrendLineSelected, TrendLine, "LastTrendLineSelectedKey", None, Never)

// The indicators every technical slot keeps: base property, setter suffix,
// class, base archive key, made fresh when empty after reading in slots 1
// and 2 too (slots 3 to 8 always are). Slot n > 1 appends n to the
// property and the key (stoSettings3, "StoKey3").
#define CVN_CHART_SETTINGS_TECH(X)                                              \
    X(stoSettings, StoSettings, ChartSettingsStochastic, "StoKey", false)       \
    X(rsiSettings, RsiSettings, ChartSettingsRSI, "RsiKey", false)              \
    X(rateSettings, RateSettings, ChartSettingsRateDeviation, "RateKey", false) \
    X(psySettings, PsySettings, ChartSettingPsychological, "PsyKey", false)     \
    X(dmiSettings, DmiSettings, ChartSettingsDMI, "DMIKey", false)              \
    X(rciSettings, RciSettings, ChartSettingRCI, "RCIKey", false)               \
    X(rocSettings, RocSettings, ChartSettingROC, "ROCKey", false)               \
    X(macdSettings, MacdSettings, ChartSettingsMACD, "MACDKey", false)          \
    X(willamSettings, WillamSettings, ChartSettingWillam, "WillKey", false)     \
    X(uosiSettings, UosiSettings, ChartSettingUOSI, "UOSIKey", false)           \
    X(heikenSettings, HeikenSettings, ChartSettingsHeiken, "HekeinKey", false)  \
    X(rviSettings, RviSettings, ChartSettingsRVI, "RVIKey", true)

// Plain fields: property, archive key, default of both default sets.
#define CVN_CHART_SETTINGS_FLAGS(X)                                   \
    X(bid, "bidKey", true)                                            \
    X(ask, "askKey", false)                                           \
    X(crosslineEnable, "crosslineKey", true)                          \
    X(primaryChartIsInfoHidden, "primaryChartIsInfoHiddenKey", false) \
    X(techChart1IsInfoHidden, "techChart1IsInfoHiddenKey", false)     \
    X(techChart2IsInfoHidden, "techChart2IsInfoHiddenKey", false)     \
    X(techChart3IsInfoHidden, "techChart3IsInfoHiddenKey", false)     \
    X(techChart4IsInfoHidden, "techChart4IsInfoHiddenKey", false)     \
    X(techChart5IsInfoHidden, "techChart5IsInfoHiddenKey", false)     \
    X(techChart6IsInfoHidden, "techChart6IsInfoHiddenKey", false)     \
    X(techChart7IsInfoHidden, "techChart7IsInfoHiddenKey", false)     \
    X(techChart8IsInfoHidden, "techChart8IsInfoHiddenKey", false)     \
    X(isHiddenAllTechnicalChart, "isHiddenAllTechnicalChartKey", false)

#define CVN_CHART_SETTINGS_INTS(X)                        \
    X(priType, "priTypeKey", 0)                           \
    X(stdType, "stdTypeKey", 0)                           \
    X(techType1, "tech1TypeKey", 0)                       \
    X(techType2, "tech2TypeKey", 0)                       \
    X(techType3, "tech3TypeKey", 0)                       \
    X(techType4, "tech4TypeKey", 0)                       \
    X(techType5, "tech5TypeKey", 0)                       \
    X(techType6, "tech6TypeKey", 0)                       \
    X(techType7, "tech7TypeKey", 0)                       \
    X(techType8, "tech8TypeKey", 0)                       \
    X(unitCount, "unitCountKey", 100)                     \
    X(unitStart, "unitStartKey", -1)                      \
    X(currencyPairLinkType, "currencyPairLinkTypeKey", 0) \
    X(intervalLinkType, "intervalLinkTypeKey", 0)         \
    X(directionMode, "currentDirectionMode", 0)           \
    X(trendLineDisplay, "trendLineDisplayKey", 0)

// The texts: property, setter suffix, archive key.
#define CVN_CHART_SETTINGS_TEXTS(X)                                          \
    X(ashi, Ashi, "ashiKey")                                                 \
    X(code, Code, "ComcodeKey")                                              \
    X(lastDateSearch, LastDateSearch, "Chart_Settings_Last_Date_Search_Key") \
    X(currentDate, CurrentDate, "Chart_Settings_Current_Date_Key")

class ChartSettings : public platform::ArchivedObject
{
public:
    static QString staticClassName() { return QStringLiteral("ChartSettings"); }
    QString className() const override { return staticClassName(); }
    // A deep copy (see the copy constructor).
    std::shared_ptr<platform::ArchivedObject> copy() const override { return copyWithZone(); }

    // --- codes of the plain fields ---------------------------------------
    // priType: chart type of the price pane.
    enum PriType : qint32 { PriCandle = 0, PriLine = 1, PriBidAskLine = 2, PriHeikinAshi = 3 };
    // stdType: one bit per overlay drawn over the price bars.
    enum StdBit : qint32 {
        StdSMA = 1,
        StdEMA = 2,
        StdIchimoku = 4,
        StdBoll = 8,
        StdParabolic = 16,
        StdEnvelope = 32,
        StdGMMA = 64,
        StdSpan = 128,
        StdSBoll = 256,
        StdHL = 512,
    };
    // techType1 to techType8: the indicator of a technical slot (0: no pane).
    enum TechType : qint32 {
        TechNone = 0,
        TechStochastics = 1,
        TechRSI = 2,
        TechRateDeviation = 4,
        TechPsychological = 8,
        TechDMI = 16,
        TechRCI = 32,
        TechROC = 64,
        TechMACD = 128,
        TechRVI = 129,
        TechWilliams = 512,
        TechUltimateOscillator = 1024,
        TechHeikinAshi = 2048,
    };
    // directionMode: what dragging the chart moves.
    enum DirectionMode : qint32 { DirectionHorizontal = 0, DirectionFree = 1 };
    // trendLineDisplay: where the trend-line tool is shown.
    enum TrendLineDisplay : qint32 { TrendLineToolHidden = 0, TrendLineToolBar = 1, TrendLineToolPalette = 2 };
    static constexpr int kTechSlotCount = 8;

    // Every field zero, off or empty, no records (decoding starts here; only
    // the copy uses it otherwise).
    ChartSettings() = default;
    // A deep copy: plain values equal, texts shared (they are immutable),
    // new lists with the same numbers, and a copy of every record.
    ChartSettings(const ChartSettings &other);
    ChartSettings &operator=(const ChartSettings &) = delete;

    // The black-background defaults (new chart screens, pane stacks without
    // a setting, the standard black template) and the white ones.
    static std::shared_ptr<ChartSettings> initDefautValueWithBlackBG();
    static std::shared_ptr<ChartSettings> initDefautValueWithWhiteBG();
    std::shared_ptr<ChartSettings> copyWithZone() const { return std::make_shared<ChartSettings>(*this); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Reads every key (absent: 0, off, empty), making sure a theme table is
    // loaded first ("blue" unless one is); then fresh plain records for the
    // fields that must not stay empty. The numbers of every record read are
    // brought into the ranges of the indicator settings window (periods 1 to
    // 1000, line styles 0 to 5, band factors 0 to 100, 1000 or 1).
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // --- summaries (texts of the user's language) ------------------------
    // The interval: "Tick", n + "CINF_MIN", n hours + "CINF_HOUR", the day,
    // week or month text; empty for any other interval.
    QString getAshiText() const;
    // "BID&ASK" for type 2, else the type's text followed by "(BID)" or "(ASK)".
    QString getChartTypeText() const;
    QString getCountText() const;
    // The pair's display text from the service client's pair table; empty
    // for an unknown pair.
    QString getComCodeText() const;
    // The overlay names of the set bits in bit order, joined by ", ".
    QString getStdChartText() const;
    // The name of a technical code; empty for 0 and unknown codes.
    static QString getTechChartText(qint32 techType);
    // Pair, interval, chart type and count, then the overlays and the
    // technical panes in slot order.
    QString chartSettingDetailsToString() const;

    // --- plain fields -----------------------------------------------------
#define CVN_DECLARE_FLAG(field, key, def) bool field = false;
#define CVN_DECLARE_INT(field, key, def) qint32 field = 0;
    CVN_CHART_SETTINGS_FLAGS(CVN_DECLARE_FLAG)
    CVN_CHART_SETTINGS_INTS(CVN_DECLARE_INT)
#undef CVN_DECLARE_FLAG
#undef CVN_DECLARE_INT
    // Width in points of the price-axis margin of every pane.
    double marginRight = 0;

    // The technical code of slot 1 to 8 (0 for other slots).
    qint32 techTypeForSlot(int slot) const;
    void setTechTypeForSlot(int slot, qint32 value);
    // The number of technical panes shown (slots with a code, none while all
    // are hidden).
    int shownTechnicalPaneCount() const;

    // --- object fields, each read and replaced whole ----------------------
#define CVN_TEXT_ACCESSORS(prop, Setter, key)   \
    OptionalText prop() const                   \
    {                                           \
        return m_##prop.get();                  \
    }                                           \
    void set##Setter(const OptionalText &value) \
    {                                           \
        m_##prop.set(value);                    \
    }
    CVN_CHART_SETTINGS_TEXTS(CVN_TEXT_ACCESSORS)
#undef CVN_TEXT_ACCESSORS

    using Shares = std::optional<QList<double>>;
    // The height shares of the price pane and of the technical stack.
    Shares percentArray() const
    {
        return m_percentArray.get();
    }
    void setPercentArray(const Shares &value)
    {
        m_percentArray.set(value);
    }
    // One share per shown technical pane, in slot order.
    Shares percentArray2() const
    {
        return m_percentArray2.get();
    }
    void setPercentArray2(const Shares &value)
    {
        m_percentArray2.set(value);
    }

#define CVN_RECORD_ACCESSORS(prop, Setter, Class, key, made, fresh) \
    std::shared_ptr<Class> prop() const                             \
    {                                                               \
        return m_##prop.get();                                      \
    }                                                               \
    void set##Setter(const std::shared_ptr<Class> &value)           \
    {                                                               \
        m_##prop.set(value);                                        \
    }
    CVN_CHART_SETTINGS_RECORDS(CVN_RECORD_ACCESSORS)
#undef CVN_RECORD_ACCESSORS

#define CVN_SLOT_ACCESSORS(prop, Setter, Class, n)           \
    std::shared_ptr<Class> prop##n() const                   \
    {                                                        \
        return m_##prop[n - 1].get();                        \
    }                                                        \
    void set##Setter##n(const std::shared_ptr<Class> &value) \
    {                                                        \
        m_##prop[n - 1].set(value);                          \
    }
#define CVN_TECH_ACCESSORS(prop, Setter, Class, key, all)                                        \
    std::shared_ptr<Class> prop() const                                                          \
    {                                                                                            \
        return m_##prop[0].get();                                                                \
    }                                                                                            \
    void set##Setter(const std::shared_ptr<Class> &value)                                        \
    {                                                                                            \
        m_##prop[0].set(value);                                                                  \
    }                                                                                            \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 2)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 3)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 4)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 5)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 6)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 7)                                                   \
    CVN_SLOT_ACCESSORS(prop, Setter, Class, 8)                                                   \
    /* The record of slot 1 to 8; none for other slots. */                                       \
    std::shared_ptr<Class> prop##ForSlot(int slot) const                                         \
    {                                                                                            \
        return slot >= 1 && slot <= kTechSlotCount ? m_##prop[size_t(slot - 1)].get() : nullptr; \
    }                                                                                            \
    /* Replaces the record of slot 1 to 8; nothing for other slots. */                           \
    void set##Setter##ForSlot(int slot, const std::shared_ptr<Class> &value)                     \
    {                                                                                            \
        if (slot >= 1 && slot <= kTechSlotCount)                                                 \
            m_##prop[size_t(slot - 1)].set(value);                                               \
    }
    CVN_CHART_SETTINGS_TECH(CVN_TECH_ACCESSORS)
#undef CVN_TECH_ACCESSORS
#undef CVN_SLOT_ACCESSORS

private:
    template <class T>
    using Field = platform::Atomic<std::shared_ptr<T>>;

    static std::shared_ptr<ChartSettings> initDefault(bool white);
    void initObjects();

#define CVN_TEXT_MEMBER(prop, Setter, key) platform::Atomic<OptionalText> m_##prop;
    CVN_CHART_SETTINGS_TEXTS(CVN_TEXT_MEMBER)
#undef CVN_TEXT_MEMBER
    platform::Atomic<Shares> m_percentArray;
    platform::Atomic<Shares> m_percentArray2;
#define CVN_RECORD_MEMBER(prop, Setter, Class, key, made, fresh) Field<Class> m_##prop;
    CVN_CHART_SETTINGS_RECORDS(CVN_RECORD_MEMBER)
#undef CVN_RECORD_MEMBER
#define CVN_TECH_MEMBER(prop, Setter, Class, key, all) std::array<Field<Class>, kTechSlotCount> m_##prop;
    CVN_CHART_SETTINGS_TECH(CVN_TECH_MEMBER)
#undef CVN_TECH_MEMBER
};
CVN_REGISTER_ARCHIVED(ChartSettings)
