#pragma once
// What differs between the quick-order layouts, by name. The standard, the
// horizontal and the large window share one design (QuickOrderCore and the
// window base); each difference the layouts make is one field here, and the
// shared code asks the policy instead of the layout.
#include <QString>
#include <QtGlobal>

struct QuickOrderPolicy
{
    enum class Layout { Standard, Horizontal, Large };
    Layout layout = Layout::Standard;

    // The window class's name: the screen tags of its requests, its name.
    QString className;
    // The order-dialog record's kind (OrderDialogKind).
    qint32 dialogType = 0;
    // The text key of the layout's menu entry and window title.
    QString menuTitleKey;

    // Which tags of the stop-loss/trail choice mean a trail: the standard
    // window takes only tag 0 as trail (1 and 17 are stop losses); the
    // horizontal and the large window take every tag but the stop losses 1
    // and 17.
    bool trailIsEveryTagButStopLoss = false;
    bool isStopLossTag(int tag) const { return tag == 1 || tag == 17; }
    bool isTrailTag(int tag) const { return trailIsEveryTagButStopLoss ? !isStopLossTag(tag) : tag == 0; }

    // The window comes to the front after an accepted order with deal
    // acceptance off.
    bool frontAfterAcceptedOrder = true;
    // The window comes to the front again after its result box has closed
    // (when it was visible before).
    bool frontAfterResultBox = true;
    // The window comes to the front after a successful normal settle-all.
    bool frontAfterNormalSettlement = true;
    // The end of editing writes the trail margin with the pair's format.
    bool formatsTrailAtEndOfEditing = true;

    // The scale: the standard window's width over 334, the large one's over
    // 366 (baseWidth); the horizontal window's height over 176 (148 without
    // the allowable-spread row).
    bool scalesByHeight = false;
    double baseWidth = kStandardBaseWidth;
    static constexpr double kStandardBaseWidth = 334.0;
    static constexpr double kLargeBaseWidth = 366.0;
    static constexpr double kHorizontalBaseHeight = 176.0;
    static constexpr double kHorizontalBaseHeightWithoutSpread = 148.0;
    static constexpr double kHorizontalFullWidth = 1392.0;

    static const QuickOrderPolicy &standard();
    static const QuickOrderPolicy &horizontal();
    static const QuickOrderPolicy &large();
};
