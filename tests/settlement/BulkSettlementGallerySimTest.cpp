// The bulk settlement windows drawn in both themes and both languages to
// the tests' output folder: the package settlement on its normal (a limit
// with a date and time), OCO and streaming pages with its confirmation, the
// settle-several window with its confirmation, and the settle-all window.
// Every text fits its control, and every caption reads on what is behind it.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "SettlementSimSession.h"
#include "settlement/bulk/AllCloseOrderDlgCtrl.h"
#include "settlement/bulk/CloseOrderFromPostionGatherConfirmDlg.h"
#include "settlement/bulk/CloseOrderFromPostionGatherDlg.h"
#include "settlement/bulk/PackageCloseOrderConfirmCtrl.h"
#include "settlement/bulk/PackageCloseOrderDlg.h"
#include "settlement/common/SettlementUi.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableHeaderCell.h"
#include "ui/widgets/TrackingView.h"

using namespace settlementtest;

namespace {

class BulkSettlementGallerySimTest : public SettlementSimTest<BulkSettlementGallerySimTest>
{
protected:
    // Draws the window, and checks its texts fit and its captions read.
    void check(QWidget *w, const QString &name)
    {
        processMainEvents(20);
        const QImage picture = rendercheck::saveAndCheck(w, name);
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        for (QWidget *child : w->findChildren<QWidget *>()) {
            // The price panel of the side that does not settle is dead, and
            // dimmed on purpose.
            const auto *panel = qobject_cast<const TrackingView *>(child->parentWidget());
            if (!child->isVisibleTo(w) || !child->isEnabled() || (panel && panel->disable()))
                continue;
            if (const auto seen = testsupport::captionColours(picture, w, child)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << name.toStdString() << seen->describe();
            }
        }
        for (QTableWidget *t : w->findChildren<QTableWidget *>()) {
            const int margin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c) {
                    QTableWidgetItem *cell = t->item(r, c);
                    if (!cell || cell->text().isEmpty())
                        continue;
                    const QFontMetrics fm(columnDataFont(t, c));
                    EXPECT_LE(fm.horizontalAdvance(cell->text()) + margin, t->columnWidth(c))
                        << name.toStdString() << " column " << c << ": " << cell->text().toStdString();
                }
            // The headers show their titles, and the titles fit their columns
            // (the tick column has none).
            for (int c = 0; c < t->columnCount(); ++c) {
                // What the header draws: its cell's title.
                auto *header = qobject_cast<CVNTableHeaderView *>(t->horizontalHeader());
                const auto cell = header ? header->headerCell(c) : nullptr;
                const QString title = cell ? cell->title : t->model()->headerData(c, Qt::Horizontal).toString();
                if (t->objectName() != QLatin1String("checkboxTable")) {
                    EXPECT_FALSE(title.isEmpty() || title == QString::number(c + 1))
                        << name.toStdString() << " header " << c;
                }
                const QFontMetrics fm(t->horizontalHeader()->font());
                EXPECT_LE(fm.horizontalAdvance(title) + 8, t->columnWidth(c))
                    << name.toStdString() << " header " << title.toStdString();
            }
        }
    }
    // Draws the modal window of the class that the click brings up, then Back.
    template <class Window>
    void checkModal(QPushButton *order, const QString &name, const char *back)
    {
        bool drawn = false;
        QTimer draw;
        QObject::connect(&draw, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<Window *>(top); m && m->isVisible() && !drawn) {
                    drawn = true;
                    check(m, name);
                    if (auto *b = m->template findChild<QPushButton *>(QLatin1String(back)))
                        b->click();
                }
        });
        draw.start(20);
        order->click();
        EXPECT_TRUE(drawn) << name.toStdString();
    }
};

TEST_F(BulkSettlementGallerySimTest, TheBulkWindowsInBothThemesAndLanguages)
{
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    SettlementSimSession::setOperation([](OrderOperationSettings &o) {
        o.bidAskStopLoss = true;
        o.allowableSpread = true;
        o.confirmScreen = true;
        o.confirmAllClose = false;
        o.dealAcceptance = false;
    });
    const auto usdJpy = session.position(QStringLiteral("1"), QStringLiteral("1"));
    const auto eurUsd = session.position(QStringLiteral("9"), QStringLiteral("2"));
    ASSERT_TRUE(usdJpy && eurUsd);
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        // The package settlement: a limit with a date and time, OCO, streaming.
        for (const auto &[closeType, page] : {std::pair{2, "limit"}, std::pair{9, "oco"}, std::pair{5, "streaming"}}) {
            settlementRequests().showPackageCloseOrderDlg(QStringLiteral("1"), QStringLiteral("1"), {usdJpy},
                                                          session.cache.getRateBySymbolCode(QStringLiteral("1"), false),
                                                          closeType, &mainWindow, true);
            QPointer<PackageCloseOrderDlg> w =
                qobject_cast<PackageCloseOrderDlg *>(settlementRequests().packCloseOrderDlg());
            ASSERT_TRUE(w && w->isVisible());
            if (closeType == 2) {
                w->controls().popUpTimeLimit->setCurrentIndex(w->controls().popUpTimeLimit->findData(6));
                w->doChangePopUpTimeLimit(6);
                w->controls().limitCalendar->setDateValue(settlementui::serverDate().addDays(2));
                w->controls().txtHour->setText(QStringLiteral("9"));
                w->controls().txtMinute->setText(QStringLiteral("30"));
            }
            check(w, QStringLiteral("PackageCloseOrderDlg-%1-%2").arg(QLatin1String(page), name));
            if (closeType != 5)
                checkModal<PackageCloseOrderConfirmCtrl>(
                    w->controls().btnOrder,
                    QStringLiteral("PackageCloseOrderConfirm-%1-%2").arg(QLatin1String(page), name), "btnCancel");
            w->close();
            ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
        }
        // Settling several, and its confirmation.
        settlementRequests().showCloseOrderFromPosition({usdJpy, eurUsd}, &mainWindow, 1);
        QPointer<CloseOrderFromPostionGatherDlg> several =
            qobject_cast<CloseOrderFromPostionGatherDlg *>(settlementRequests().closeOrderFromPosDlg());
        ASSERT_TRUE(several && several->isVisible());
        several->cbDisplayConfirm()->setChecked(true);
        check(several, QStringLiteral("CloseOrderFromPostionGatherDlg-") + name);
        checkModal<CloseOrderFromPostionGatherConfirmDlg>(
            several->btnOrder(), QStringLiteral("CloseOrderFromPostionGatherConfirmDlg-") + name, "btnCancel");
        several->close();
        // Settling all.
        settlementRequests().showAllCloseOrderDlg(&mainWindow);
        QPointer<AllCloseOrderDlgCtrl> all =
            qobject_cast<AllCloseOrderDlgCtrl *>(settlementRequests().allCloseOrerDlgCtrl());
        ASSERT_TRUE(all && all->isVisible());
        check(all, QStringLiteral("AllCloseOrderDlgCtrl-") + name);
        all->close();
        ASSERT_TRUE(testsupport::waitFor([&] { return !several && !all; }));
    }
}

} // namespace
