// The bulk settlement windows drawn in both themes and both languages (and
// at the largest text size) to the tests' output folder: the package
// settlement on its normal (a limit with a date and time), OCO and streaming
// pages with its confirmation, the settle-several window with its
// confirmation, and the settle-all window. Every text and badge fits its
// control, every caption reads on what is behind it, and no two items of a
// pop-up read alike.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <tuple>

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
        ASSERT_TRUE(testsupport::settleLayouts(w));
        const QImage picture = rendercheck::saveAndCheck(w, name);
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
        expectPicturesFit(w);
        expectTableBackgrounds(picture, w);
        // A field (the lots' steppers in the tables among them) draws its text
        // on its base: the two read apart.
        for (const QLineEdit *field : w->findChildren<QLineEdit *>()) {
            if (!field->isVisibleTo(w) || !field->isEnabled())
                continue;
            const QPalette &p = field->palette();
            EXPECT_GE(testsupport::contrastRatio(p.color(QPalette::Text), p.color(QPalette::Base)),
                      testsupport::kReadableContrast)
                << name.toStdString() << " " << field->parentWidget()->objectName().toStdString() << "/"
                << field->objectName().toStdString() << ": " << p.color(QPalette::Text).name().toStdString() << " on "
                << p.color(QPalette::Base).name().toStdString();
        }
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
        // Each item of a pop-up names its choice apart from the others.
        for (QComboBox *popUp : w->findChildren<QComboBox *>()) {
            QStringList titles;
            for (int i = 0; i < popUp->count(); ++i) {
                EXPECT_FALSE(titles.contains(popUp->itemText(i)))
                    << name.toStdString() << " " << popUp->objectName().toStdString() << ": "
                    << popUp->itemText(i).toStdString();
                titles.append(popUp->itemText(i));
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
    // As in every confirmation, Back stands left of the order button.
    template <class Window>
    void checkModal(QPushButton *order, const QString &name, const char *confirm, const char *back)
    {
        bool drawn = false;
        QTimer draw;
        QObject::connect(&draw, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<Window *>(top); m && m->isVisible() && !drawn) {
                    drawn = true;
                    check(m, name);
                    auto *o = m->template findChild<QPushButton *>(QLatin1String(confirm));
                    auto *b = m->template findChild<QPushButton *>(QLatin1String(back));
                    EXPECT_TRUE(o && b) << name.toStdString();
                    if (o && b) {
                        EXPECT_LT(b->geometry().right(), o->x()) << name.toStdString();
                        EXPECT_EQ(b->y(), o->y()) << name.toStdString();
                    }
                    if (b)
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
    // Theme, language and the menu's text size (the largest in one theme).
    for (const auto &[theme, language, fontSize] : {std::tuple{0, 0, 1}, std::tuple{1, 0, 1}, std::tuple{0, 1, 1},
                                                    std::tuple{1, 1, 1}, std::tuple{0, 0, 4}, std::tuple{0, 1, 4}}) {
        ThemeScope scope(theme, fontSize);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        ImageSellBuyManager::applyColorForImageSellBuy(); // the badges' texts in the language
        const QString name = QStringLiteral("%1-%2%3").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en",
                                                           fontSize == 4 ? "-largest" : "");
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
                    QStringLiteral("PackageCloseOrderConfirm-%1-%2").arg(QLatin1String(page), name), "btnConfirm",
                    "btnCancel");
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
            several->btnOrder(), QStringLiteral("CloseOrderFromPostionGatherConfirmDlg-") + name, "btnOrder",
            "btnCancel");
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
