// The account windows as a user sees them, with the local trading
// service's figures: each window in both themes and both languages, and at
// the largest text size in both languages, every text whole, every caption
// readable on its background, every list showing all its columns with its
// cells and their controls whole, every chosen radio button or check box
// told from an unchosen one (the pictures go to the test output); and a walk
// over every enabled button of each window, each of which must do something
// (a request, a window, a message, a close).
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "account/AccountDialog.h"
#include "account/AccountListTable.h"
#include "account/ChangeMailCtrl.h"
#include "account/PasswordChangeWinCtrl.h"
#include "account/SwapPointTransferCtrl.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "account/PaymentDlgCtrl.h"
#include "account/RealTimePaymentConfirmDlgCtrl.h"
#include "account/RealTimePaymentInputDlg.h"
#include "account/TradeReportDlgCtrl.h"
#include "appearance/UiSettingsHooks.h"
#include "support/FontSizeChoice.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/TableHeaderCell.h"
#include "ui/widgets/CustomInputTextField.h"
#include "support/Wait.h"

using namespace accounttest;

namespace {

// Each list of the window shows all its columns side by side without a
// scroll; each cell's text fits its column in the column's font, each row
// is high enough for that font, and the controls in the cells fit them.
void expectListsWhole(QWidget *window, const QString &name)
{
    // The search goes through the whole child tree, so a list nested in a tab or panel is checked
    // too; a window without any list passes with nothing to check.
    for (AccountListTable *table : window->findChildren<AccountListTable *>()) {
        // Asks whether the list would show if its window did, so a list on a page not in front is
        // left out rather than measured before it is laid out.
        if (!table->isVisibleTo(window))
            continue;
        SCOPED_TRACE((name + u' ' + table->objectName()).toStdString());
        int columnsWidth = 0;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            columnsWidth += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        // The viewport is what is left inside the frame and any vertical scroll bar, so a scroll
        // bar that appears counts against the columns. Columns of 100, 80 and 60 need a viewport
        // of at least 240.
        EXPECT_LE(columnsWidth, table->viewport()->width()) << "columns beyond the list's right edge";
        if (auto *header = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader()))
            for (int c = 0; c < table->model()->columnCount(); ++c)
                if (const std::shared_ptr<TableHeaderCell> cell = header->headerCell(c);
                    cell && !cell->title.isEmpty()) {
                    // A header cell may carry its own font; the header's font stands in only when
                    // it has none, so the title is measured in the font set for it.
                    const QFontMetrics metrics(cell->font.value_or(header->font()));
                    EXPECT_GE(header->height(), metrics.height()) << "the title of column " << c;
                    EXPECT_LE(metrics.horizontalAdvance(cell->title), table->columnWidth(c))
                        << "the title of column " << c;
                }
        for (int r = 0; r < table->model()->rowCount(); ++r)
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                if (table->isColumnHidden(c))
                    continue;
                const QModelIndex index = table->model()->index(r, c);
                const QFontMetrics metrics(columnDataFont(table, c));
                // Two pixels are kept beyond the font's height: a font 17 high needs a row of at
                // least 19.
                EXPECT_GE(table->rowHeight(r), metrics.height() + 2) << "row " << r << " column " << c;
                const QString text = index.data().toString();
                if (!text.isEmpty()) {
                    // Six pixels are kept for the space beside the text: a text 40 wide passes in
                    // a column of 46 and fails in one of 45.
                    EXPECT_LE(metrics.horizontalAdvance(text) + 6, table->columnWidth(c))
                        << text.toStdString() << " in column " << c;
                }
                if (QWidget *control = table->indexWidget(index)) {
                    // Takes the larger of the hinted and the set minimum for width and height
                    // separately. A control without a hint reports -1 by -1, so its set minimum
                    // then decides.
                    const QSize needed = control->minimumSizeHint().expandedTo(control->minimumSize());
                    EXPECT_LE(needed.height(), table->rowHeight(r)) << "the control of row " << r << " column " << c;
                    EXPECT_LE(needed.width(), table->columnWidth(c)) << "the control of row " << r << " column " << c;
                }
            }
    }
}

// How plainly a radio button's or check box's indicator tells chosen from
// unchosen: the largest contrast between a point of its chosen picture and
// the same point unchosen (its mark on its face).
double markContrast(QAbstractButton *button)
{
    // Kept so that the window gets its button back as it was; the caller still has other buttons
    // of the same window to measure.
    const bool wasChecked = button->isChecked();
    // Draws the button in the given state and cuts out its indicator. The state is set before the
    // option is filled and the picture grabbed, and only the indicator is kept, so a caption that
    // changes with the state cannot pass for a mark.
    const auto indicatorImage = [button](bool checked) {
        button->setChecked(checked);
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        const QRect rect = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        return button->grab().toImage().copy(rect);
    };
    // A radio button of a group is unchosen by choosing another one.
    QButtonGroup *group = button->group();
    // Qt refuses to uncheck the checked button of an exclusive group. Left exclusive, the group
    // would keep a chosen button chosen, both pictures would be the same and the contrast would
    // come out too low.
    const bool exclusive = group && group->exclusive();
    if (group)
        group->setExclusive(false);
    const QImage unchosen = indicatorImage(false);
    const QImage chosen = indicatorImage(true);
    // The state goes back before the group is exclusive again. The button is checked at this
    // point, and an exclusive group would refuse to uncheck it, leaving it chosen beside the one
    // chosen before.
    button->setChecked(wasChecked);
    if (group)
        group->setExclusive(exclusive);
    // The result is never under 1, and pictures without pixels give 1, which is below the 3.0 that
    // shoot() asks for.
    double best = 1;
    // The best single point decides, not an average: a thin mark covers few pixels of its face,
    // and an average would hide it.
    for (int y = 0; y < chosen.height(); ++y)
        for (int x = 0; x < chosen.width(); ++x)
            best = std::max(best, testsupport::contrastRatio(chosen.pixelColor(x, y), unchosen.pixelColor(x, y)));
    return best;
}

// Fixture for both tests. SetUp() fetches the account's figures and mail settings and leaves one
// withdrawal request at the service; the tests then build their windows from info, mail and
// pending, and copy these before changing them.
class AccountGallerySimTest : public AccountSimTest<AccountGallerySimTest>
{
protected:
    // The same moment as pending's accept time, and the same day as the one given to the
    // trade-report windows; change them together.
    const char *pinnedClock() const override { return "2025.03.15.12.00.00"; }
    void SetUp() override
    {
        AccountSimTest::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so without this
        // check the steps below would use a session that never came up.
        if (HasFatalFailure())
            return;
        info = session.transferInfo();
        // One pending withdrawal request for the list to show.
        NSCustomResult r;
        const OptionalText id = runOnWorker([&] {
            return session.client->executeBondTransfer(QStringLiteral("123456"), QStringLiteral("4"), r,
                                                       QStringLiteral("test"));
        });
        // A fatal failure in SetUp() keeps the test body from running, so the tests can count on a
        // request that the service has accepted.
        ASSERT_TRUE(id.has_value());
        // The record is filled by hand, but with the id the service gave, so the cancel dialog
        // speaks of a request that exists there.
        pending.cashFlowId = id;
        pending.cashFlowDivision = QStringLiteral("2");
        pending.cashFlowStatus = QStringLiteral("1");
        pending.cashFlowAcceptDateTime = QStringLiteral("2025.03.15.12.00.00");
        pending.bookDepositAmount = QStringLiteral("123456");
        NSCustomResult m;
        const auto loaded =
            runOnWorker([&] { return session.client->getMailDeliverySetting(m, QStringLiteral("test")); });
        ASSERT_TRUE(loaded.has_value());
        mail = *loaded;
        // Only this copy gets the second address; nothing is sent to the service here. The mail
        // windows built from it then have two addresses to show.
        mail.mobileMailAddress = QStringLiteral("second.box@example.com");
    }
    // The swap-point transfer for demo01's open positions (it deletes
    // itself when closed).
    QPointer<SwapPointTransferCtrl> openSwap()
    {
        // No owner is kept here, because the window deletes itself on closing; the returned
        // QPointer turns null at that moment, so callers can test it.
        auto *w = new SwapPointTransferCtrl;
        w->setArrPosDtos(session.cache.getSoftArrPositionListForUpdatingUI());
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed show is only
        // recorded here and the test goes on to the caller's own check.
        EXPECT_TRUE(w->show(session.mainWindow.get(), 1));
        return w;
    }
    void TearDown() override
    {
        // Reset here and not at the end of the gallery, because a failed ASSERT can leave that
        // test in any of its looks, and its last look is not this one.
        useLook(0, 0);
        AccountSimTest::TearDown();
    }
    // Checks one window in the current look and saves its picture. A failed ASSERT leaves only
    // this function, so the caller goes on with its next window.
    void shoot(QWidget *window, const QString &name)
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
        // Sizes and positions are read only once the layouts have come to rest; earlier, texts
        // could look cut and columns too wide merely because the window was still being arranged.
        ASSERT_TRUE(testsupport::settleLayouts(window)) << name.toStdString();
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << name.toStdString() << ":\n"
                                       << testsupport::describeClippedTexts(clipped).toStdString();
        expectListsWhole(window, name);
        // One picture serves both the contrast check and the saved file, so a reported caption can
        // be looked up in exactly the image that was measured.
        const QImage picture = window->grab().toImage();
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window))
                continue;
            // Widgets for which no caption colours are found are passed over, so containers and
            // empty labels need no list of exceptions.
            if (const auto seen = testsupport::captionColours(picture, window, w)) {
                EXPECT_GE(seen->contrast(), testsupport::kReadableContrast)
                    << name.toStdString() << ": " << seen->describe();
            }
        }
        // Window name and look make up the file name, as in account-withdrawal-list-blue-ja.png.
        // Each name given to shoot() must differ within a look, or a later picture replaces an
        // earlier one.
        const QString path = testsupport::testOutputDir() + QStringLiteral("/account-") + name + QStringLiteral(".png");
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        // A chosen radio button or check box reads as chosen.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // Disabled buttons are left out: they may be drawn faint, and the 3.0 limit is meant
            // for those a user can work.
            if (!button->isVisibleTo(window) || !button->isEnabled()
                || !(qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button)))
                continue;
            // Done last, after the picture is taken: markContrast() flips the button, and the
            // toggled signals can make the window change what it shows.
            EXPECT_GE(markContrast(button), 3.0) << name.toStdString() << ": " << button->objectName().toStdString();
        }
        // Hidden, not closed: the swap-point window would delete itself on closing, and its rows
        // are still read after its picture.
        window->hide();
    }
    // Something happened since: a request, a window, a message, or the window closed.
    struct Activity
    {
        int requests = 0;
        int answered = 0;
        int boxes = 0;
    };
    // Takes the three counts at one moment. The walk compares two such readings, and a rise in any
    // count shows that a click had an effect.
    Activity activity()
    {
        const QJsonArray requests =
            sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        // The values are matched to the fields of Activity by position, so the order here must
        // follow the struct.
        return {int(requests.size()), answers.answered(), int(boxes.boxes().size())};
    }

    BondTransferDto info;
    MailSettingDto mail;
    CashFlowHistoryDtos pending;
};

} // namespace

// Each look builds its windows afresh, one block per flow, so none carries over fonts, texts or
// state from the look before.
TEST_F(AccountGallerySimTest, EveryAccountWindowInBothThemesAndLanguagesAndAtTheLargestTextSize)
{
    struct Look
    {
        int theme;
        int language;
        int textSize; // the view menu's index
    };
    // All four pairs of theme and language at text size 1, then both languages at size 4 in the
    // first theme only, since the larger text changes the space needed and not the colours.
    const Look looks[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {0, 0, 4}, {0, 1, 4}};
    for (const auto [theme, language, textSize] : looks) {
        {
            useLook(theme, language);
            // Declared ahead of the windows and so destroyed after them: the chosen size holds for
            // as long as any of them lives.
            const testsupport::FontSizeChoice size(textSize);
            // {1, 0, 1} gives white-ja and {0, 1, 4} gives blue-en-largest.
            const QString look = QStringLiteral("%1-%2%3").arg(
                theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en", textSize == 4 ? "-largest" : "");
            SCOPED_TRACE(look.toStdString());
            {
                PaymentDlgCtrl list;
                list.show();
                ASSERT_TRUE(waitFor([&] { return list.searchesShown() == 1; }));
                // The one row is the request made in SetUp(); a second request made there would
                // fail here. The check also guards the row selected next.
                ASSERT_EQ(list.dataList().size(), 1);
                // The cancel button depends on a selected row, so the picture shows it ready for
                // use.
                list.contentTable()->selectRow(0);
                shoot(&list, QStringLiteral("withdrawal-list-") + look);
            }
            {
                PaymentInputDlgCtrl input(PaymentInputDlgModel::initWithDto(info), QStringLiteral("50000"));
                shoot(&input, QStringLiteral("withdrawal-input-") + look);
                BondTransferDto confirmed = info;
                confirmed.transferAmount = QStringLiteral("50000");
                PaymentInputConfirmDlgCtrl confirm(PaymentInputConfirmDlgModel::initWithDto(confirmed));
                shoot(&confirm, QStringLiteral("withdrawal-confirm-") + look);
                PaymentCancelConfirmDlgCtrl cancel(PaymentDlgModel::initWithDto(pending));
                shoot(&cancel, QStringLiteral("withdrawal-cancel-") + look);
            }
            {
                NSCustomResult ok;
                ok.result = QStringLiteral("OK");
                RealTimePaymentInputDlg realTime(ok, info);
                shoot(&realTime, QStringLiteral("real-time-transfer-") + look);
                BondTransferDto checked = info;
                checked.transferAmount = QStringLiteral("20000");
                RealTimePaymentConfirmDlgCtrl confirm(checked);
                shoot(&confirm, QStringLiteral("real-time-confirm-") + look);
            }
            {
                TradeReportDlgCtrl reports(QDate(2025, 3, 15));
                reports.show();
                ASSERT_TRUE(waitFor([&] { return reports.answersTaken() == 1; }));
                shoot(&reports, QStringLiteral("trade-reports-") + look);
            }
            {
                QPointer<SwapPointTransferCtrl> swap = openSwap();
                ASSERT_TRUE(swap);
                shoot(swap, QStringLiteral("swap-point-transfer-") + look);
                SwapPointTransferConfirmCtrl confirm;
                confirm.setDataList(swap->dataList());
                shoot(&confirm, QStringLiteral("swap-point-confirm-") + look);
                // Last use of swap: closing it deletes it, and the confirmation window has already
                // been given its rows.
                swap->close();
            }
            {
                PasswordChangeWinCtrl password;
                shoot(&password, QStringLiteral("password-change-") + look);
                NSCustomResult ok;
                ok.result = QStringLiteral("OK");
                ChangeMailCtrl mails(mail, false, ok);
                shoot(&mails, QStringLiteral("notification-mails-") + look);
                AddAndEditMailAddressCtrl editor(mail, mail.mailAddress, 1, true);
                shoot(&editor, QStringLiteral("mail-address-editor-") + look);
                // One address, and a second one added in the window (put at
                // the screen's right edge): its column comes in whole too,
                // the window still on the screen.
                MailSettingDto single = mail;
                single.mobileMailAddress = QString();
                ChangeMailCtrl adding(single, false, ok);
                adding.show();
                const QRect area = adding.screen()->availableGeometry();
                // right() is the last pixel inside the area, hence the 1 added. On a screen from 0
                // to 1919, a frame 600 wide is put at 1320 and ends on 1919.
                adding.move(area.right() + 1 - adding.frameGeometry().width(), area.top());
                // Set before the add button's action, which opens the editor and comes back only
                // when the editor has closed; an answer set afterwards would come too late.
                answers.on<AddAndEditMailAddressCtrl>(
                    [](AddAndEditMailAddressCtrl *d) {
                        // The zero timer lets the editor finish opening before it is filled in,
                        // and having d as context drops the call if the editor is gone by then.
                        QTimer::singleShot(0, d, [d] {
                            d->txtMailAddress()->setText(QStringLiteral("second.box@example.com"));
                            d->actBtnOkClick();
                        });
                    },
                    true);
                adding.actBtnAddClicked();
                // Taken back at once, so that no editor shown in a later look is filled in and
                // closed by this answer.
                answers.clear();
                ASSERT_TRUE(adding.isAddressColumnShown(2));
                // The window stood against the right edge, so the room for the new column has to
                // come from moving left. The frame is compared, which includes the title bar and
                // borders.
                EXPECT_TRUE(area.contains(adding.frameGeometry()))
                    << testing::PrintToString(adding.frameGeometry()) << " on " << testing::PrintToString(area);
                shoot(&adding, QStringLiteral("notification-mails-added-") + look);
                TargetMailSettingListWinCtrl targets;
                targets.show();
                ASSERT_TRUE(waitFor([&] { return targets.reloads() == 1; }));
                shoot(&targets, QStringLiteral("target-rate-mails-") + look);
                TargetMailSettingInputWinCtrl input;
                input.setArrayMailAddress({textOrEmpty(mail.mailAddress), textOrEmpty(mail.mobileMailAddress)});
                input.setDataListCount(QStringLiteral("0"));
                shoot(&input, QStringLiteral("target-rate-input-") + look);
            }
        }
    }
}

// Every enabled button of each window does something. The dialogs that
// come up are closed by their own Back or Cancel, the boxes by OK.
TEST_F(AccountGallerySimTest, EveryEnabledButtonOfEachWindowDoesSomething)
{
    // The dialogs a flow opens, modal; the windows the walk shows itself are not.
    answers.on<AccountDialog>([](AccountDialog *d) { QTimer::singleShot(0, d, [d] { d->closeWindow(); }); }, true);
    answers.on<ConfirmDlgCtrl>([](ConfirmDlgCtrl *d) { QTimer::singleShot(0, d, [d] { d->actCancel(); }); });
    // `state`: what the window shows that a button may change by itself.
    const auto walk = [this](QWidget *window, const char *name, const std::function<void()> &settle,
                             const std::function<QString()> &state = {}) {
        // The buttons are collected once, before the first click: the window must keep them
        // through the walk, and buttons it makes later are not tried.
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        for (QPushButton *button : buttons) {
            // The button before may have closed the window, which counts as doing something; it is
            // shown again so that the rest get their turn.
            if (!window->isVisible())
                window->show();
            // Comes before the check for enabled buttons, since a window still busy may have them
            // disabled and they would be skipped unnoticed.
            settle();
            if (!button->isVisibleTo(window) || !button->isEnabled())
                continue;
            SCOPED_TRACE(std::string(name) + " " + button->objectName().toStdString());
            // Read after settling, so that requests from the window's own loading are not credited
            // to the click.
            const Activity before = activity();
            const QString shownBefore = state ? state() : QString();
            button->click();
            // Polled, because a request or a box may come only after click() has returned. One
            // sign is enough, and a button with none fails when the wait runs out.
            const bool something = waitFor([&] {
                const Activity now = activity();
                return !window->isVisible() || now.requests > before.requests || now.answered > before.answered
                    || now.boxes > before.boxes || (state && state() != shownBefore);
            });
            EXPECT_TRUE(something) << "the button did nothing";
            settle();
        }
    };
    {
        PaymentDlgCtrl list;
        list.show();
        ASSERT_TRUE(waitFor([&] { return list.searchesShown() == 1; }));
        list.contentTable()->selectRow(0);
        walk(&list, "withdrawal list", [&] {
            ASSERT_TRUE(waitFor([&] { return !list.isBusy(); }));
            // A button that loads the list again can lose the selection and so disable the cancel
            // button; the row is selected again so that this button is walked too.
            if (list.isVisible() && !list.btnCancelTransfer()->isEnabled() && !list.dataList().isEmpty())
                list.contentTable()->selectRow(0);
        });
        list.close();
    }
    {
        NSCustomResult ok;
        ok.result = QStringLiteral("OK");
        RealTimePaymentInputDlg realTime(ok, info);
        realTime.show();
        realTime.txtTransferRequestAmount()->setText(QStringLiteral("100"));
        walk(&realTime, "real-time transfer", [&] {
            ASSERT_TRUE(waitFor([&] { return !realTime.isFlowRunning() && accountservice::activeCount() == 0; }));
            // A button may empty the field; the amount is put back so that those after it start
            // from the same input.
            if (realTime.txtTransferRequestAmount()->text().isEmpty())
                realTime.txtTransferRequestAmount()->setText(QStringLiteral("100"));
        });
        realTime.close();
    }
    {
        TradeReportDlgCtrl reports(QDate(2025, 3, 15));
        reports.show();
        ASSERT_TRUE(waitFor([&] { return reports.answersTaken() == 1; }));
        walk(&reports, "trade reports",
             [&] { ASSERT_TRUE(waitFor([&] { return accountservice::activeCount() == 0; })); });
        reports.close();
    }
    {
        // Kept when closed, so the walk can show it again.
        std::unique_ptr<SwapPointTransferCtrl> swap(openSwap().data());
        ASSERT_TRUE(swap);
        // The unique_ptr owns the window here; if it also deleted itself on closing, it would be
        // deleted twice.
        swap->setAttribute(Qt::WA_DeleteOnClose, false);
        walk(
            swap.get(), "swap-point transfer",
            [&] {
                ASSERT_TRUE(waitFor([&] { return accountservice::activeCount() == 0; }));
                // One row unticked: either selection button changes it.
                if (swap->dataList().size() == 2 && swap->dataList().at(0).check == swap->dataList().at(1).check)
                    swap->setChecked(0, !swap->dataList().at(0).check);
            },
            [&] { return swap->lblTransferPosition()->text(); });
        swap->close();
    }
    {
        TargetMailSettingListWinCtrl targets;
        targets.show();
        ASSERT_TRUE(waitFor([&] { return targets.reloads() == 1; }));
        walk(&targets, "target-rate mails", [&] { ASSERT_TRUE(waitFor([&] { return !targets.isBusy(); })); });
        targets.close();
    }
    NSCustomResult ok;
    ok.result = QStringLiteral("OK");
    // All eight are built before the first is walked; walk() shows each one itself.
    for (AccountDialog *dialog : std::initializer_list<AccountDialog *>{
             new PasswordChangeWinCtrl, new ChangeMailCtrl(mail, false, ok),
             new AddAndEditMailAddressCtrl(mail, std::nullopt, 2, false), new TargetMailSettingInputWinCtrl,
             new PaymentInputDlgCtrl(PaymentInputDlgModel::initWithDto(info), QString()),
             new PaymentInputConfirmDlgCtrl(PaymentInputConfirmDlgModel::initWithDto(info)),
             new PaymentCancelConfirmDlgCtrl(PaymentDlgModel::initWithDto(pending)),
             new RealTimePaymentConfirmDlgCtrl(info)}) {
        std::unique_ptr<AccountDialog> owned(dialog);
        // The temporary byte array behind the name lives until the whole walk() call has ended, so
        // the pointer stays valid throughout.
        walk(dialog, dialog->className().toLatin1().constData(), [] {});
        // These walks have an empty settle step, so requests and boxes still open are waited for
        // here, before the dialog is destroyed and the next one starts.
        ASSERT_TRUE(waitFor([] { return accountservice::activeCount() == 0 && !BoxWatcher::anyVisible(); }));
    }
}
