/*
 * Gives the three window layouts their fixed differences as data, so shared code can ask the
 * policy instead of the layout. Each function fills one policy at its first call and returns the
 * same object from then on. A field that is not set keeps the default from the class, so a new
 * field's default applies to every layout that does not name it.
 */
#include "quickorder/QuickOrderPolicy.h"

#include "core/OrderDialogsSetting.h"

const QuickOrderPolicy &QuickOrderPolicy::standard()
{
    static const QuickOrderPolicy policy = [] {
        QuickOrderPolicy p;
        p.layout = Layout::Standard;
        p.className = QStringLiteral("QuickOrderWinCtrl");
        p.dialogType = OrderDialogKind::QuickOrder;
        p.menuTitleKey = QStringLiteral("MW_quickOrderMediumBtn");
        return p;
    }();
    return policy;
}

const QuickOrderPolicy &QuickOrderPolicy::horizontal()
{
    static const QuickOrderPolicy policy = [] {
        QuickOrderPolicy p;
        p.layout = Layout::Horizontal;
        p.className = QStringLiteral("QuickOrderHorizontalWinCtrl");
        p.dialogType = OrderDialogKind::QuickOrderHorizontal;
        p.menuTitleKey = QStringLiteral("MW_quickOrderHorizontalBtn");
        p.trailIsEveryTagButStopLoss = true;
        p.frontAfterAcceptedOrder = false;
        p.frontAfterResultBox = false;
        p.frontAfterNormalSettlement = false;
        p.formatsTrailAtEndOfEditing = false;
        p.scalesByHeight = true;
        return p;
    }();
    return policy;
}

const QuickOrderPolicy &QuickOrderPolicy::large()
{
    static const QuickOrderPolicy policy = [] {
        QuickOrderPolicy p;
        p.layout = Layout::Large;
        p.className = QStringLiteral("QuickOrderLargeWinCtrl");
        p.dialogType = OrderDialogKind::QuickOrderLarge;
        p.menuTitleKey = QStringLiteral("MW_quickOrderLargeBtn");
        p.trailIsEveryTagButStopLoss = true;
        // Its trail field keeps the text as typed.
        p.formatsTrailAtEndOfEditing = false;
        // The same constant as the width in the large window's columnMetrics(); the two must
        // agree, or the window and its columns would be measured from different widths.
        p.baseWidth = kLargeBaseWidth;
        return p;
    }();
    return policy;
}
