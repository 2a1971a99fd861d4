#pragma once
// The pages of the indicator settings window and what each edits: the
// overlay pages (one record each) and the technical pages (one record per
// technical slot 1 to 8, one page serving all eight), their page codes,
// the chart-settings records behind them (all as the indicator table's rows
// give them), and their deep copies through the records' archive form.
//
// Page codes: the overlays 23 to 32 (SMA 23, EMA 24, Ichimoku 25,
// Bollinger 26, Parabolic 27, GMMA 28, span model 29, super Bollinger 30,
// HL band 31, envelope 32); the technical pages 1 to 22 and 35 to 108 in
// pairs of slots (slots 1 and 2: 1, 2 for Stochastics ... 19, 20 for the
// ultimate oscillator, 21, 22 for Heikin-Ashi, 35, 36 for RVI; slots 3 and
// 4 add 36, slots 5 and 6 add 60, slots 7 and 8 add 84). 0 means no page;
// 33 and 34 are not used; a kind added later takes the next free codes
// (109 on). Each row of the indicator table holds its codes.
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include "chartmodel/series/ChartIndicators.h"
#include "platform/KeyedArchive.h"

class ChartSettings;
class ChartSettingPageView;
class QWidget;

// The kinds of the indicator table, in its order: the overlays in the order
// of the outline's check boxes (bit 2^kind of stdType), then the technical
// indicators in the order of a slot's radio rows after "none".
using ChartSettingPageKind = ChartIndicatorKind;

namespace ChartSettingPages {

inline constexpr int kOverlayKindCount = kChartOverlayKindCount;
inline constexpr int kTechnicalKindCount = kChartTechnicalKindCount;
inline constexpr int kKindCount = kChartIndicatorKindCount;
inline constexpr int kSlotCount = kChartTechnicalSlotCount;

// A page of one kind for one slot (0 for an overlay page).
struct Page
{
    ChartSettingPageKind kind = ChartSettingPageKind::SMA;
    int slot = 0;
    bool operator==(const Page &) const = default;
};

inline bool isOverlay(ChartSettingPageKind kind)
{
    return int(kind) < kOverlayKindCount;
}
inline ChartSettingPageKind overlayKind(int index)
{
    return ChartSettingPageKind(index);
}
inline ChartSettingPageKind technicalKind(int index)
{
    return ChartSettingPageKind(kOverlayKindCount + index);
}

// The kind's pages: one for an overlay, slots 1 to 8 for a technical kind.
QList<Page> pagesOf(ChartSettingPageKind kind);

// The page code of the kind's page for the slot (an overlay ignores the
// slot); 0 for a technical slot outside 1 to 8.
qint32 pageCodeOf(ChartSettingPageKind kind, int slot);
// The page of a code; none for 0 and any code no row holds (33, 34, above
// 108 today).
std::optional<Page> pageOfCode(qint32 pageCode);

// The localisation key of the kind's title (outline row and page box).
QString titleKey(ChartSettingPageKind kind);

// The chart settings' record of the page (null when it holds none).
platform::ObjectPtr record(const ChartSettings &settings, const Page &page);
// Replaces it; a record of another class is ignored.
void setRecord(ChartSettings &settings, const Page &page, const platform::ObjectPtr &record);
// A new record of the kind with its plain defaults.
platform::ObjectPtr defaultRecord(ChartSettingPageKind kind);
// The record's numbers brought into the ranges its layout declares.
void bringIntoRange(ChartSettingPageKind kind, platform::ArchivedObject &record);

// A separate record made by archiving the record and reading it back: it
// carries what the archive carries (colours opaque, the envelope without
// its band C and cover fill). Null for no record.
platform::ObjectPtr archiveCopy(const platform::ObjectPtr &record);

// The kind's page, built and formatted (its controls empty until filled).
ChartSettingPageView *makePage(ChartSettingPageKind kind, QWidget *parent);

} // namespace ChartSettingPages

// The page classes, each built in code (ChartSettingOverlayPages.cpp,
// ChartSettingTechnicalPages.cpp).
ChartSettingPageView *makeOverlayPage(ChartSettingPageKind kind, QWidget *parent);
ChartSettingPageView *makeTechnicalPage(ChartSettingPageKind kind, QWidget *parent);
