#pragma once
// The indicator settings window on its own, as the chart screen will open
// it: a chart's settings, a receiver that records every applySetting, and
// the moves of a user (choosing a row, clicking it, typing into a field).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include "chartmodel/ChartPaneTestSupport.h"
#include "chart/settings/ChartSettingDelegate.h"
#include "chart/settings/ChartSettingOutlineModel.h"
#include "chart/settings/ChartSettingPageView.h"
#include "chart/settings/ChartSettingRootWinCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/widgets/CustomColorWell.h"

// The theme of a gallery's pictures (0 blue, 1 white): the theme setting
// the windows ask for, its colour tables and the user's design colours.
inline void useGalleryTheme(int theme)
{
    static int current = 0;
    current = theme;
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return current; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
}

// What the chart was handed, and a copy of it as it was at that moment.
class RecordingChart : public ChartSettingDelegate
{
public:
    struct Applied
    {
        std::shared_ptr<ChartSettings> settings;
        std::shared_ptr<ChartSettings> snapshot;
    };
    QList<Applied> applied;

    void applySetting(const std::shared_ptr<ChartSettings> &settings) override
    {
        applied.append({settings, settings ? settings->copyWithZone() : nullptr});
    }
};

// A template store whose chooser answers at once: with the template, or as
// if its cancel button was pressed.
// The chart family's template chooser: the answer's copy, or cancelled.
class FakeTemplates : public ChartRequests
{
public:
    FakeTemplates() { setChartRequests(this); }
    ~FakeTemplates() override { setChartRequests(nullptr); }
    std::shared_ptr<ChartSettings> answer;
    int choosers = 0;
    bool canUseTemplates() const override { return true; }
    void showTemplateApply(QWidget *, ObjectHandler apply, std::function<void()> cancelled) override
    {
        ++choosers;
        if (answer)
            apply(answer->copyWithZone());
        else if (cancelled)
            cancelled();
    }
};

class ChartSettingWindowTest : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        TooltipSetting::setSource({});
        chart = ChartSettings::initDefautValueWithBlackBG();
    }
    void TearDown() override
    {
        window.reset();
        TooltipSetting::setSource({});
        ChartSettingRootWinCtrl::resetSharedStateForTesting();
        ChartStoreTest::TearDown();
    }

    // The window on the chart, opened on the flat row, shown and active.
    ChartSettingRootWinCtrl *open(qint32 row = ChartSettingRootWinCtrl::kSMARow)
    {
        window.reset();
        window = std::make_unique<ChartSettingRootWinCtrl>(chart, row);
        window->setDelegate(&receiver);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window.get();
    }

    template <class T>
    T *control(const char *name) const
    {
        T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *field(const char *name) const { return control<QLineEdit>(name); }
    QCheckBox *box(const char *name) const { return control<QCheckBox>(name); }
    QComboBox *popUp(const char *name) const { return control<QComboBox>(name); }
    CustomColorWell *well(const char *name) const { return control<CustomColorWell>(name); }

    QModelIndex indexOfFlatRow(qint32 row) const
    {
        const auto node = window->nodeAtFlatRow(row);
        const auto *model = static_cast<const ChartSettingOutlineModel *>(window->outlineView()->model());
        return model->indexOf(node.get());
    }
    // Selects the row as the keys or a click on it select it (no check mark changes).
    void select(qint32 row) const
    {
        window->outlineView()->selectionModel()->setCurrentIndex(indexOfFlatRow(row),
                                                                 QItemSelectionModel::ClearAndSelect);
    }
    // A mouse click on the row, as the user makes it.
    void click(qint32 row) const
    {
        const QModelIndex index = indexOfFlatRow(row);
        window->outlineView()->scrollTo(index);
        const QPoint at = window->outlineView()->visualRect(index).center();
        QTest::mouseClick(window->outlineView()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void pressSpace() const { QTest::keyClick(window->outlineView(), Qt::Key_Space); }
    // Replaces the field's text as typed keys (through the field's formatter).
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    bool boolOfRow(qint32 row) const { return window->nodeAtFlatRow(row)->boolValue(); }

    template <class T>
    std::shared_ptr<T> copyOf(ChartSettingPageKind kind, int slot = 0) const
    {
        return std::dynamic_pointer_cast<T>(ChartSettingRootWinCtrl::workingCopy({kind, slot}));
    }

    // Rows of the outline: the title, the overlays' heading and the
    // overlays, then per slot its heading, "none" and the technical kinds
    // (12 + 14(slot - 1) the heading with the ten overlays and twelve
    // technical kinds of today).
    static qint32 overlayRow(int index) { return 2 + index; }
    static qint32 headingRow(int slot)
    {
        return 2 + ChartSettingPages::kOverlayKindCount + (2 + ChartSettingPages::kTechnicalKindCount) * (slot - 1);
    }
    static qint32 noneRow(int slot) { return headingRow(slot) + 1; }
    static qint32 technicalRow(int slot, int indicator) { return headingRow(slot) + 2 + indicator; }
    static qint32 rowOf(ChartSettingPageKind kind, int slot = 0)
    {
        return ChartSettingPages::isOverlay(kind)
            ? overlayRow(int(kind))
            : technicalRow(slot, int(kind) - ChartSettingPages::kOverlayKindCount);
    }

    std::shared_ptr<ChartSettings> chart;
    RecordingChart receiver;
    std::unique_ptr<ChartSettingRootWinCtrl> window;
};
