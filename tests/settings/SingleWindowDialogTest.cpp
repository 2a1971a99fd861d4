// The single-window order settings dialog, which no menu opens: built and
// tested on its own. Its guarded choices, its table without the allowable
// spread, its bulk change and reset, and what Done and Cancel leave.
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/OrderSettingDlgCtrl.h"
#include "settings/PackageChangeDlgCtrl.h"
#include "settings/PerPairTable.h"
#include "settings/SettingsPageKit.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

using namespace settingstest;

namespace {

class SingleWindowDialog : public SettingsTest
{
};

} // namespace

TEST_F(SingleWindowDialog, CrossOrdersAndOneClickAskWhenSwitchedOnAndTheMethodNoticeComesAtEveryChange)
{
    shared()->orderInitial()->crossOrder = 2;
    shared()->rateListSetting()->orderMethod = 4; // the quick order: no cell of this dialog
    OrderSettingDlgCtrl dialog;
    EXPECT_EQ(dialog.radioGroupOrderMethod()->selectedTag(), -1);
    ModalAnswerer answers;
    answers.cancel();
    dialog.comboCrossOrder()->setCurrentIndex(0);
    dialog.pushComboCrossOrder();
    EXPECT_EQ(dialog.comboCrossOrder()->currentIndex(), 1);
    answers.ok();
    dialog.comboOneClickClose()->setCurrentIndex(0);
    dialog.pushComboOneClickClose();
    EXPECT_EQ(dialog.comboOneClickClose()->currentIndex(), 0);
    // The method: a notice at a change, none for the chosen one.
    answers.ok();
    dialog.radioGroupOrderMethod()->clickCell(dialog.radioGroupOrderMethod()->cellAtRow(0, 1));
    dialog.radioGroupOrderMethod()->clickCell(dialog.radioGroupOrderMethod()->cellAtRow(0, 1));
    EXPECT_EQ(answers.seen().size(), 3);
    dialog.pushBtnDone();
    EXPECT_EQ(shared()->orderInitial()->crossOrder, 2);
    EXPECT_TRUE(shared()->orderOperation()->oneClick);
    EXPECT_EQ(shared()->rateListSetting()->orderMethod, RateSetting::StreamingWindow);
    // The selected tab's rate screens, then the one-click screens; no
    // notification, the login line refreshed.
    EXPECT_EQ(screens.types(), QList<int>({3, 4, 9, 1}));
    for (const auto &r : screens.relayouts)
        EXPECT_EQ(r.second, ScreenRequests::Tabs::Selected);
    EXPECT_EQ(shell.loginInfo, QList<bool>({false}));
}

TEST_F(SingleWindowDialog, AStoredQuickOrderMethodIsWrittenBackUnlessACellIsChosen)
{
    shared()->rateListSetting()->orderMethod = 4;
    OrderSettingDlgCtrl dialog;
    dialog.pushBtnDone();
    EXPECT_EQ(shared()->rateListSetting()->orderMethod, 4);
    EXPECT_EQ(screens.types(), QList<int>({3, 4}));
}

TEST_F(SingleWindowDialog, TheBulkChangeLeavesTheSpreadAndEmptyFieldsAndTheResetWaitsForDone)
{
    shared()->tableData().at(2)->lotNum.setValue(QStringLiteral("2"));
    shared()->tableData().at(0)->allowableSpread.setValue(QStringLiteral("4"));
    OrderSettingDlgCtrl dialog;
    ASSERT_EQ(dialog.model()->columnCount(), 8) << "no allowable spread here";
    ModalAnswerer answers;
    answers.then([](QDialog *d) {
        auto *bulk = qobject_cast<PackageChangeDlgCtrl *>(d);
        ASSERT_NE(bulk, nullptr);
        EXPECT_TRUE(bulk->strLotnum().isEmpty()) << "lots 1, 1, 2";
        EXPECT_FALSE(bulk->fieldOf(PackageChangeDlgCtrl::AllowableSpread)->isVisibleTo(bulk));
        bulk->setStrSlip(QStringLiteral("7"));
        bulk->pushBtnChange();
    });
    dialog.pushChangePackage();
    for (const auto &row : dialog.orderSettings()->tableData())
        EXPECT_EQ(row->allowedSlip.value, QStringLiteral("7"));
    EXPECT_EQ(dialog.orderSettings()->tableData().at(2)->lotNum.value, QStringLiteral("2"));
    EXPECT_EQ(dialog.orderSettings()->tableData().at(0)->allowableSpread.value, QStringLiteral("4"));

    answers.ok();
    dialog.pushBtnSetToDefault();
    EXPECT_EQ(dialog.orderSettings()->tableData().at(2)->lotNum.value, QStringLiteral("1"));
    dialog.pushBtnCancel();
    EXPECT_EQ(shared()->tableData().at(2)->lotNum.value, QStringLiteral("2")) << "Cancel left the shared rows";
    EXPECT_TRUE(screens.relayouts.isEmpty());
}
