#include "chart/settings/ChartSettingPageKinds.h"

#include <array>
#include <functional>
#include "chart/settings/ChartSettingPageView.h"
#include "chartmodel/records/ChartSettings.h"

namespace {

using ChartSettingPages::Page;

struct KindEntry
{
    const char *titleKey;
    std::array<qint32, ChartSettingPages::kSlotCount> codes; // an overlay: codes[0]
    std::function<platform::ObjectPtr(const ChartSettings &, int)> get;
    std::function<void(ChartSettings &, int, const platform::ObjectPtr &)> set;
    std::function<platform::ObjectPtr()> makeDefault;
    std::function<void(platform::ArchivedObject &)> inRange;
};

template <class C>
std::function<void(platform::ArchivedObject &)> inRangeOf()
{
    return [](platform::ArchivedObject &record) {
        if (auto *r = dynamic_cast<C *>(&record))
            C::layout().bringIntoRange(*r);
    };
}

template <class C>
KindEntry overlay(const char *titleKey, qint32 code, std::shared_ptr<C> (ChartSettings::*getter)() const,
                  void (ChartSettings::*setter)(const std::shared_ptr<C> &))
{
    return {titleKey,
            {code, 0, 0, 0, 0, 0, 0, 0},
            [getter](const ChartSettings &s, int) -> platform::ObjectPtr { return (s.*getter)(); },
            [setter](ChartSettings &s, int, const platform::ObjectPtr &r) {
                if (auto typed = std::dynamic_pointer_cast<C>(r))
                    (s.*setter)(typed);
            },
            [] { return C::init(); },
            inRangeOf<C>()};
}

template <class C>
using SlotSetters = std::array<void (ChartSettings::*)(const std::shared_ptr<C> &), 8>;

template <class C>
KindEntry technical(const char *titleKey, std::array<qint32, 8> codes,
                    std::shared_ptr<C> (ChartSettings::*forSlot)(int) const, SlotSetters<C> setters)
{
    return {titleKey,
            codes,
            [forSlot](const ChartSettings &s, int slot) -> platform::ObjectPtr { return (s.*forSlot)(slot); },
            [setters](ChartSettings &s, int slot, const platform::ObjectPtr &r) {
                auto typed = std::dynamic_pointer_cast<C>(r);
                if (typed && slot >= 1 && slot <= 8)
                    (s.*setters[size_t(slot - 1)])(typed);
            },
            [] { return C::init(); },
            inRangeOf<C>()};
}

// clang-format off
#define CVN_SLOT_SETTERS(Setter)                                                                              \
    {&ChartSettings::set##Setter, &ChartSettings::set##Setter##2, &ChartSettings::set##Setter##3,                \
     &ChartSettings::set##Setter##4, &ChartSettings::set##Setter##5, &ChartSettings::set##Setter##6,             \
     &ChartSettings::set##Setter##7, &ChartSettings::set##Setter##8}

const std::array<KindEntry, ChartSettingPages::kKindCount> &kinds()
{
    static const std::array<KindEntry, ChartSettingPages::kKindCount> table{{
        overlay("CSCD_SMA", 23, &ChartSettings::smaSettings, &ChartSettings::setSmaSettings),
        overlay("CSCD_EMA", 24, &ChartSettings::emaSettings, &ChartSettings::setEmaSettings),
        overlay("CSCD_Ichi", 25, &ChartSettings::ichiSettings, &ChartSettings::setIchiSettings),
        overlay("CSCD_Boll", 26, &ChartSettings::bollSettings, &ChartSettings::setBollSettings),
        overlay("CSCD_Para", 27, &ChartSettings::paraSettings, &ChartSettings::setParaSettings),
        overlay("CSCD_Envelop", 32, &ChartSettings::envSettings, &ChartSettings::setEnvSettings),
        overlay("CSCD_GMMA", 28, &ChartSettings::gmmaSettings, &ChartSettings::setGmmaSettings),
        overlay("CSCD_Span", 29, &ChartSettings::spanSettings, &ChartSettings::setSpanSettings),
        overlay("CSCD_SBoll", 30, &ChartSettings::sbollSettings, &ChartSettings::setSbollSettings),
        overlay("CSCD_HL", 31, &ChartSettings::hlSettings, &ChartSettings::setHlSettings),
        technical<ChartSettingsStochastic>("CSCD_STO", {1, 2, 37, 38, 61, 62, 85, 86},
                  &ChartSettings::stoSettingsForSlot, CVN_SLOT_SETTERS(StoSettings)),
        technical<ChartSettingsRSI>("CSCD_RSI", {3, 4, 39, 40, 63, 64, 87, 88},
                  &ChartSettings::rsiSettingsForSlot, CVN_SLOT_SETTERS(RsiSettings)),
        technical<ChartSettingsRateDeviation>("CSCD_Rate", {5, 6, 41, 42, 65, 66, 89, 90},
                  &ChartSettings::rateSettingsForSlot, CVN_SLOT_SETTERS(RateSettings)),
        technical<ChartSettingPsychological>("CSCD_Psy", {7, 8, 43, 44, 67, 68, 91, 92},
                  &ChartSettings::psySettingsForSlot, CVN_SLOT_SETTERS(PsySettings)),
        technical<ChartSettingsDMI>("CSCD_DMI", {9, 10, 45, 46, 69, 70, 93, 94},
                  &ChartSettings::dmiSettingsForSlot, CVN_SLOT_SETTERS(DmiSettings)),
        technical<ChartSettingRCI>("CSCD_RCI", {11, 12, 47, 48, 71, 72, 95, 96},
                  &ChartSettings::rciSettingsForSlot, CVN_SLOT_SETTERS(RciSettings)),
        technical<ChartSettingROC>("CSCD_ROC", {13, 14, 49, 50, 73, 74, 97, 98},
                  &ChartSettings::rocSettingsForSlot, CVN_SLOT_SETTERS(RocSettings)),
        technical<ChartSettingsMACD>("CSCD_MACD", {15, 16, 51, 52, 75, 76, 99, 100},
                  &ChartSettings::macdSettingsForSlot, CVN_SLOT_SETTERS(MacdSettings)),
        technical<ChartSettingWillam>("CSCD_Willam", {17, 18, 53, 54, 77, 78, 101, 102},
                  &ChartSettings::willamSettingsForSlot, CVN_SLOT_SETTERS(WillamSettings)),
        technical<ChartSettingUOSI>("CSCD_UOSI", {19, 20, 55, 56, 79, 80, 103, 104},
                  &ChartSettings::uosiSettingsForSlot, CVN_SLOT_SETTERS(UosiSettings)),
        technical<ChartSettingsRVI>("CSCD_RVI", {35, 36, 59, 60, 83, 84, 107, 108},
                  &ChartSettings::rviSettingsForSlot, CVN_SLOT_SETTERS(RviSettings)),
        technical<ChartSettingsHeiken>("CSCD_Hekein", {21, 22, 57, 58, 81, 82, 105, 106},
                  &ChartSettings::heikenSettingsForSlot, CVN_SLOT_SETTERS(HeikenSettings)),
    }};
    return table;
}
#undef CVN_SLOT_SETTERS
// clang-format on

const KindEntry &entry(ChartSettingPageKind kind)
{
    return kinds()[size_t(kind)];
}

} // namespace

namespace ChartSettingPages {

qint32 pageCodeOf(ChartSettingPageKind kind, int slot)
{
    if (isOverlay(kind))
        return entry(kind).codes[0];
    return slot >= 1 && slot <= kSlotCount ? entry(kind).codes[size_t(slot - 1)] : 0;
}

QList<Page> pagesOf(ChartSettingPageKind kind)
{
    if (isOverlay(kind))
        return {Page{kind, 0}};
    QList<Page> pages;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        pages.append(Page{kind, slot});
    return pages;
}

std::optional<Page> pageOfCode(qint32 pageCode)
{
    if (pageCode <= 0)
        return std::nullopt;
    for (int k = 0; k < kKindCount; ++k)
        for (const Page &page : pagesOf(ChartSettingPageKind(k)))
            if (pageCodeOf(page.kind, page.slot) == pageCode)
                return page;
    return std::nullopt;
}

QString titleKey(ChartSettingPageKind kind)
{
    return QString::fromLatin1(entry(kind).titleKey);
}

platform::ObjectPtr record(const ChartSettings &settings, const Page &page)
{
    return entry(page.kind).get(settings, page.slot);
}

void setRecord(ChartSettings &settings, const Page &page, const platform::ObjectPtr &record)
{
    entry(page.kind).set(settings, page.slot, record);
}

platform::ObjectPtr defaultRecord(ChartSettingPageKind kind)
{
    return entry(kind).makeDefault();
}

void bringIntoRange(ChartSettingPageKind kind, platform::ArchivedObject &record)
{
    entry(kind).inRange(record);
}

platform::ObjectPtr archiveCopy(const platform::ObjectPtr &record)
{
    if (!record)
        return nullptr;
    return platform::KeyedUnarchiver::unarchiveObjectWithData(
        platform::KeyedArchiver::archivedDataWithRootObject(*record));
}

ChartSettingPageView *makePage(ChartSettingPageKind kind, QWidget *parent)
{
    return isOverlay(kind) ? makeOverlayPage(kind, parent) : makeTechnicalPage(kind, parent);
}

} // namespace ChartSettingPages
