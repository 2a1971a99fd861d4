// The totals under a history list: the figures read on the white panel in
// the colours the screens give them, and every caption and figure has its
// room where the row is as wide as they need together.
#include <QLabel>
#include <gtest/gtest.h>

#include "history/HistoryTotalsBox.h"
#include "support/Wait.h"
#include "ui/theme/TextContrast.h"

namespace {

const QStringList kCaptions{
    QStringLiteral("DHW_LBL_TotalLotText"), QStringLiteral("DHW_LBL_TotalSellBuyProfitLossText"),
    QStringLiteral("DHW_LBL_TotalSwapProfitLossText"), QStringLiteral("DHW_LBL_TotalCloseProfitLossText"),
    QStringLiteral("DHW_LBL_TotalPipProfitLossText")};

TEST(HistoryTotalsBoxTest, AFigureReadsOnThePanelInAShadeOfItsColour)
{
    HistoryTotalsBox box(kCaptions);
    struct Case
    {
        QColor given;
        bool kept;
    };
    // The dealing history's sign colours of both themes, and black.
    const Case cases[] = {{QColor(0xff, 0x00, 0x48), false},
                          {QColor(0x4c, 0x7e, 0xff), false},
                          {QColor(0xff, 0x4c, 0x7e), false},
                          {QColor(Qt::black), true}};
    for (const Case &c : cases) {
        box.setValue(1, QStringLiteral("-457,150"), c.given);
        const QColor shown = box.valueLabel(1)->palette().color(QPalette::WindowText);
        SCOPED_TRACE(c.given.name().toStdString() + " shown as " + shown.name().toStdString());
        EXPECT_GE(contrastRatio(shown, Qt::white), kReadableContrast);
        if (c.kept) {
            EXPECT_EQ(shown, c.given);
        } else {
            // The same hue, darker.
            EXPECT_NEAR(shown.hslHue(), c.given.hslHue(), 3);
            EXPECT_LT(shown.lightness(), c.given.lightness());
        }
    }
}

TEST(HistoryTotalsBoxTest, EachBoxHasTheRoomItsCaptionAndFigureNeed)
{
    HistoryTotalsBox box(kCaptions);
    const QString figures[] = {QStringLiteral("731"), QStringLiteral("-457,150"), QStringLiteral("2,807"),
                               QStringLiteral("-454,343"), QStringLiteral("-494")};
    for (int i = 0; i < box.count(); ++i)
        box.setValue(i, figures[i], Qt::black);
    // Long captions beside short ones, the row just as wide as all need.
    box.resize(box.sizeHint().width(), box.sizeHint().height());
    box.show();
    ASSERT_TRUE(testsupport::settleLayouts(&box));
    for (int i = 0; i < box.count(); ++i) {
        SCOPED_TRACE(figures[i].toStdString());
        const QLabel *caption = box.captionLabel(i);
        const QLabel *value = box.valueLabel(i);
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
        EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text()));
        if (i + 1 < box.count()) {
            const QLabel *next = box.captionLabel(i + 1);
            EXPECT_LE(value->mapTo(&box, QPoint(value->width(), 0)).x(), next->mapTo(&box, QPoint(0, 0)).x());
        }
    }
}

} // namespace
