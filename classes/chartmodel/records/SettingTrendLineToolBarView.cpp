/*
 * Keeps the trend-line tool's state, archives it and manages the one record shared by the program.
 * The shared record is filled from a copy of what the settings store holds, or from defaults, on
 * the first request; edits reach the store only when saveSettingForTrendLineTool hands the record
 * over. The colour travels with a flag saying whether the user chose it, and the colour methods
 * fall back to the caller's colour while that flag is off. A mutex guards the shared pointer, not
 * the fields of the record behind it.
 */
#include "chartmodel/records/SettingTrendLineToolBarView.h"

#include <mutex>
#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/records/ChartRecordLayout.h"
#include "core/SettingInfo.h"

namespace {
const QString kIsMagnet = QStringLiteral("trendLineToolIsMagnetKey");
const QString kOption = QStringLiteral("trendLineOptionKey");
const QString kWidth = QStringLiteral("trendLineWidthKey");
const QString kStyle = QStringLiteral("trendLineStyleKey");
const QString kColor = QStringLiteral("trendLineColorKey");
const QString kColorChosen = QStringLiteral("trendLineColorChosenKey");
const QString kLastPosition = QStringLiteral("changeTrendTypeLastPositionKey");
const QString kRect = QStringLiteral("trendLineToolRectKey");

// An empty record pointer means not loaded yet, or that the last load found nothing; the next
// getSettingTrendLineTool then fills it.
struct Shared
{
    std::mutex mutex;
    std::shared_ptr<SettingTrendLineToolBarView> record;
};

Shared &shared()
{
    static Shared s;
    return s;
}

// Returns a copy so that later edits to the shared record leave the store's object alone. The cast
// gives null for a missing record or one of another type, while a SettingTrendLineToolDlg passes
// and comes back as a plain tool-bar record. Takes no lock, because getSettingTrendLineTool
// reaches it with the mutex held.
std::shared_ptr<SettingTrendLineToolBarView> storedCopy()
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return nullptr;
    const auto stored = std::dynamic_pointer_cast<SettingTrendLineToolBarView>(store->getSettingForTrendLineToolData());
    return stored ? stored->copyValues() : nullptr;
}
} // namespace

void SettingTrendLineToolBarView::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isMagnet, kIsMagnet);
    coder.encodeInt32(trendLineOption, kOption);
    coder.encodeInt32(lineWidth, kWidth);
    coder.encodeInt32(lineStyle, kStyle);
    ChartRecordColors::encodeColor(coder, trendLineColor, kColor);
    coder.encodeBool(trendLineColorChosen, kColorChosen);
    coder.encodePoint(changeTrendTypeLastPosition, kLastPosition);
    coder.encodeRect(rect, kRect);
}

void SettingTrendLineToolBarView::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    isOpen = false;
    isMagnet = coder.decodeBoolForKey(kIsMagnet);
    trendLineOption = coder.decodeInt32ForKey(kOption);
    lineWidth = coder.decodeInt32ForKey(kWidth);
    lineStyle = coder.decodeInt32ForKey(kStyle);
    // The same key can hold either form, so the object is tried first and the integer code is read
    // only when there is none.
    if (const auto object = coder.decodeObjectForKey<ArchivedColor>(kColor))
        trendLineColor = object->color();
    else
        trendLineColor = ColorCorvane::colorFromCodeValue(coder.decodeInt32ForKey(kColor));
    // The colour has to be decoded before this line, since an archive without the flag is judged
    // by it: a stored red reads as chosen, opaque white as not chosen.
    trendLineColorChosen = coder.containsValueForKey(kColorChosen) ? coder.decodeBoolForKey(kColorChosen)
                                                                   : trendLineColor != QColor::fromRgbF(1, 1, 1, 1);
    changeTrendTypeLastPosition = coder.decodePointForKey(kLastPosition);
    rect = coder.decodeRectForKey(kRect);
}

// Every data member must be listed here, because copyValues and the transfer to the shared record
// both rely on it; one left out would keep the target's old value.
void SettingTrendLineToolBarView::copyFieldsFrom(const SettingTrendLineToolBarView &other)
{
    isOpen = other.isOpen;
    isMagnet = other.isMagnet;
    trendLineOption = other.trendLineOption;
    lineWidth = other.lineWidth;
    lineStyle = other.lineStyle;
    trendLineColor = other.trendLineColor;
    trendLineColorChosen = other.trendLineColorChosen;
    changeTrendTypeLastPosition = other.changeTrendTypeLastPosition;
    rect = other.rect;
}

void SettingTrendLineToolBarView::chooseTrendLineColor(const QColor &color)
{
    trendLineColor = color;
    trendLineColorChosen = true;
}

OptionalColor SettingTrendLineToolBarView::chosenTrendLineColor() const
{
    // When the flag is set but the colour is empty, the result is still nothing, and
    // shownTrendLineColor then gives the caller's colour.
    return trendLineColorChosen ? trendLineColor : std::nullopt;
}

QColor SettingTrendLineToolBarView::shownTrendLineColor(const QColor &unchosen) const
{
    return chosenTrendLineColor().value_or(unchosen);
}

void SettingTrendLineToolBarView::takeShownTrendLineColor(const QColor &shown, const QColor &unchosen)
{
    // Without this return, changing only the width would turn the pane's colour into a user
    // choice. Once a colour is chosen the test no longer applies, so picking one equal to the
    // pane's colour keeps it chosen.
    if (!trendLineColorChosen && shown == unchosen)
        return;
    chooseTrendLineColor(shown);
}

std::shared_ptr<SettingTrendLineToolBarView> SettingTrendLineToolBarView::copyValues() const
{
    auto copy = std::make_shared<SettingTrendLineToolBarView>();
    copy->copyFieldsFrom(*this);
    return copy;
}

std::shared_ptr<SettingTrendLineToolBarView> SettingTrendLineToolBarView::initAndLoadSettingsForTrendLineTool()
{
    if (auto stored = storedCopy())
        return stored;
    return std::make_shared<SettingTrendLineToolBarView>();
}

std::shared_ptr<SettingTrendLineToolBarView> SettingTrendLineToolBarView::getSettingTrendLineTool()
{
    Shared &s = shared();
    // The lock stays held while the record is loaded, so two first callers get the same object.
    // std::mutex can't be locked twice by one thread, so nothing called from here may ask for the
    // shared record.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.record)
        s.record = initAndLoadSettingsForTrendLineTool();
    return s.record;
}

void SettingTrendLineToolBarView::saveSettingForTrendLineTool()
{
    // The pointer is taken under the lock and used after its release, so the store is not called
    // with the mutex held; the shared_ptr keeps the record alive meanwhile.
    std::shared_ptr<SettingTrendLineToolBarView> record;
    {
        Shared &s = shared();
        std::lock_guard<std::mutex> lock(s.mutex);
        record = s.record;
    }
    if (!record)
        return;
    if (SettingInfo *store = SettingInfo::getSettingInfo())
        store->saveSettingForTrendLineTool(record);
}

void SettingTrendLineToolBarView::loadSettingForTrendLineTool()
{
    // The store is read before locking. Callers still holding the previous record keep that object
    // and don't see the loaded values, so they have to ask for the shared record again.
    auto stored = storedCopy();
    Shared &s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.record = stored;
}

void SettingTrendLineToolBarView::copyTrendLineSettingFromCombine2Separate() const
{
    // The values go into the existing shared object instead of a new one, so holders of its
    // pointer see them too.
    getSettingTrendLineTool()->copyFieldsFrom(*this);
}

void SettingTrendLineToolBarView::resetSharedInstanceForTesting()
{
    Shared &s = shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.record.reset();
}
