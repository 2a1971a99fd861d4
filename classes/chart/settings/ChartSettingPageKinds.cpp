/*
 * Answers questions about settings pages by looking up the kind's row in the indicator table and
 * passing the call on. The page list, the reverse search from code to page and the copy through
 * the archive are worked out here on top of those rows. Building a page is handed to one of two
 * makers, chosen by whether the kind is an overlay.
 */
#include "chart/settings/ChartSettingPageKinds.h"

#include "chart/settings/ChartSettingPageView.h"
#include "chartmodel/settings/ChartSettings.h"

namespace {

using ChartSettingPages::Page;

const ChartIndicatorRow &entry(ChartSettingPageKind kind)
{
    return chartIndicator(kind);
}

} // namespace

namespace ChartSettingPages {

qint32 pageCodeOf(ChartSettingPageKind kind, int slot)
{
    return entry(kind).pageCode(slot);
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
    // Codes are resolved by trying the pages of each kind in table order, so the first match wins
    // and codes must stay unique across rows. An overlay is tried with slot 0 only, a technical
    // kind with slots 1 to kSlotCount.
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
    return entry(page.kind).record(settings, page.slot);
}

void setRecord(ChartSettings &settings, const Page &page, const platform::ObjectPtr &record)
{
    entry(page.kind).setRecord(settings, page.slot, record);
}

platform::ObjectPtr defaultRecord(ChartSettingPageKind kind)
{
    return entry(kind).defaultRecord();
}

void bringIntoRange(ChartSettingPageKind kind, platform::ArchivedObject &record)
{
    entry(kind).bringIntoRange(record);
}

platform::ObjectPtr archiveCopy(const platform::ObjectPtr &record)
{
    // The archiver call below dereferences the pointer, so a null record has to leave here.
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
