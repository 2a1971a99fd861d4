#pragma once
// The state of the trend-line drawing tool: the chosen tool, colour, width
// and style of new lines, magnet mode, whether the tool is open and where its
// window and the trend-line properties window were. Each chart keeps one for
// the tool bar in its screen; one more, shared by the whole program, backs
// the floating tool window and is saved with the user settings.
#include <QPointF>
#include <QRectF>
#include "appearance/ColorCorvane.h"
#include "platform/KeyedArchive.h"

class SettingTrendLineToolBarView : public platform::ArchivedObject
{
    CVN_ARCHIVED(SettingTrendLineToolBarView)
public:
    // Tool numbers of trendLineOption.
    enum Tool : qint32 {
        ToolNone = -1,
        ToolStraightLine = 1,
        ToolFiboRetracement = 2,
        ToolFiboFan = 3,
        ToolSelection = 4,
        ToolCancel = 5,
        ToolHorizontalLine = 6,
        ToolVerticalLine = 7,
        ToolCopy = 8,
        ToolChangeType = 9,
        ToolClear = 10,
        ToolFiboExpansion = 11,
    };

    // The values after creation.
    SettingTrendLineToolBarView() = default;

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    // Starts from zero values; isOpen always reads off; the colour reads an
    // archived colour object (older form) or the colour code (black when
    // absent).
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // A copy made as this class, whatever the source's class.
    std::shared_ptr<SettingTrendLineToolBarView> copyValues() const;
    // Copies all fields of this record into the shared one (made first
    // when there is none), so the floating tool window starts from this
    // chart's tool state.
    void copyTrendLineSettingFromCombine2Separate() const;

    // --- the shared record of the floating tool window (main thread) -----
    // Made on the first request (and again after a load that found nothing)
    // with initAndLoadSettingsForTrendLineTool.
    static std::shared_ptr<SettingTrendLineToolBarView> getSettingTrendLineTool();
    // The record saved in the settings store, or a new one with the values
    // after creation.
    static std::shared_ptr<SettingTrendLineToolBarView> initAndLoadSettingsForTrendLineTool();
    // Hands the shared record to the settings store (which keeps a copy);
    // nothing when there is none.
    static void saveSettingForTrendLineTool();
    // The shared record becomes the store's saved copy, or none.
    static void loadSettingForTrendLineTool();
    // Tests only: forgets the shared record.
    static void resetSharedInstanceForTesting();

    // The colour the user chose for new lines: it becomes the colour and
    // is kept as chosen. A colour not chosen is the pane's to decide (the
    // stored white reads on a dark pane only).
    void chooseTrendLineColor(const QColor &color);
    // The chosen colour, or nothing while the user has chosen none.
    OptionalColor chosenTrendLineColor() const;
    // The colour a tool shows for new lines: the chosen one, or `unchosen`
    // (the pane's own) while none is chosen.
    QColor shownTrendLineColor(const QColor &unchosen) const;
    // What a tool writes back with every change of it: the colour it shows
    // becomes the chosen one, unless it is `unchosen` shown while nothing
    // was chosen (that colour keeps following the pane).
    void takeShownTrendLineColor(const QColor &shown, const QColor &unchosen);

    bool isOpen = false; // not archived
    bool isMagnet = false;
    qint32 trendLineOption = ToolCopy;
    qint32 lineWidth = 1;
    qint32 lineStyle = 0;
    OptionalColor trendLineColor = QColor::fromRgbF(1, 1, 1, 1);
    // Whether trendLineColor is the user's choice. Archives that predate
    // the flag hold the default white unless the user chose a colour, so
    // they read as chosen for any colour but opaque white.
    bool trendLineColorChosen = false;
    QPointF changeTrendTypeLastPosition;
    QRectF rect = QRectF(465, 630, 295, 55);

private:
    void copyFieldsFrom(const SettingTrendLineToolBarView &other);
};
CVN_REGISTER_ARCHIVED(SettingTrendLineToolBarView)

// The archived form of the trend-line tool dialog's record; it reads exactly
// as the tool-bar record, and its copies are tool-bar records.
class SettingTrendLineToolDlg : public SettingTrendLineToolBarView
{
public:
    static QString staticClassName() { return QStringLiteral("SettingTrendLineToolDlg"); }
    QString className() const override { return staticClassName(); }
};
CVN_REGISTER_ARCHIVED(SettingTrendLineToolDlg)
