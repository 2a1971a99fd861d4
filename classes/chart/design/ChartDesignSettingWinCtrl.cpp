/*
 * Runs a dialog that shows one of four pages at a time and writes all of them on Done or Apply.
 * The list's current row drives the display: a change of current cell reaches selectViewAt, which
 * clears the container's layout and puts one page in it. The pages exist for as long as their
 * container, so edits survive a switch to another page. Both write buttons call getData before the
 * delegate, which therefore receives a settings object already holding the new values. A template
 * goes through the selected page's working copy and reaches the settings with the next Done or
 * Apply.
 */
#include "chart/design/ChartDesignSettingWinCtrl.h"

#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "chart/alerts/ChartDataWindows.h"
#include "chart/design/ChartDetailSettingViewCtrl.h"
#include "chart/design/ChartDisplayGenaralSettingViewCtrl.h"
#include "chart/design/ChartDisplaySettingViewCtrl.h"
#include "chart/design/ChartGenaralSettingViewCtrl.h"
#include "chart/settings/ChartSettingDelegate.h"
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/ChartRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/SettingsButtons.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

namespace {
// The order must match PageIndex and m_pages, because the list's row number is used directly as
// the page index: row 2 carries the third title and shows m_pages[2], the detail page.
const char *const kPageTitleKeys[ChartDesignSettingWinCtrl::kPageCount] = {"CSCD_General", "CSCD_GenDisplay",
                                                                           "CSCD_Design_Setting", "CSCD_DisplayTitle"};
} // namespace

// With a null pointer the window edits a fresh default object, which the caller can reach through
// chartSetting() or the delegate's applySetting.
ChartDesignSettingWinCtrl::ChartDesignSettingWinCtrl(std::shared_ptr<ChartSettings> settings, QWidget *parent)
    : QDialog(parent),
      m_chartSetting(settings ? std::move(settings) : ChartSettings::initDefautValueWithBlackBG())
{
    setObjectName(QStringLiteral("ChartDesignSettingWinCtrl"));
    windowDidLoad();
}

ChartDesignSettingWinCtrl::~ChartDesignSettingWinCtrl()
{
    // The observer's lambda holds a bare this, so it must be gone before the window is, or a later
    // notification would call into a destroyed object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void ChartDesignSettingWinCtrl::windowDidLoad()
{
    // The title bar shows the application's icon and nothing else.
    if (const QPixmap icon = bundleImageNamed(QStringLiteral("app_icon")); !icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(localizedString(QStringLiteral("CSCD_Design_Setting_Title")));

    QList<QString> titles;
    for (const char *key : kPageTitleKeys)
        titles.append(localizedString(QLatin1String(key)));
    m_leftMenuTable = SettingsButtons::makePageList(this, titles);
    m_leftMenuTable->setObjectName(QStringLiteral("leftMenuTable"));
    m_viewContainer = new QWidget(this);
    m_viewContainer->setObjectName(QStringLiteral("viewContainer"));
    auto *pages = new QVBoxLayout(m_viewContainer);
    pages->setContentsMargins(0, 0, 0, 0);

    m_btnDefault = new QPushButton(localizedString(QStringLiteral("CSCD_ApplyTemplateBtn")), this);
    m_btnDefault->setObjectName(QStringLiteral("btnDefault"));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Return could open the
    // template chooser.
    m_btnDefault->setAutoDefault(false);
    m_btnDefault->setEnabled(chartRequests().canUseTemplates());
    const SettingsButtons buttons(this, {"CSCD_DoneBtn", "CSCD_CancelBtn", "CSCD_ApplyBtn"});
    m_btnDone = buttons.done();
    m_btnCancel = buttons.cancel();
    m_btnApply = buttons.apply();
    buttons.layOut(this, m_leftMenuTable, m_viewContainer, {m_btnDefault});
    // The handlers go in as Done, Apply, Cancel, while the captions above are listed as Done,
    // Cancel, Apply.
    buttons.onClicked(
        this, [this] { actBtnDoneClicked(); }, [this] { actBtnApplyClicked(); }, [this] { actBtnCancelClicked(); });
    connect(m_btnDefault, &QPushButton::clicked, this, &ChartDesignSettingWinCtrl::actBtnDefaultClicked);

    setBackgroundColour(this, ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme()));
    ChartDataWindows::applyDisabledButtonText(this);
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();

    // Every page takes its working copy now, shown or not.
    m_pages = {new ChartGenaralSettingViewCtrl(m_chartSetting, m_viewContainer),
               new ChartDisplayGenaralSettingViewCtrl(m_chartSetting, m_viewContainer),
               new ChartDetailSettingViewCtrl(m_chartSetting, m_viewContainer),
               new ChartDisplaySettingViewCtrl(m_chartSetting, m_viewContainer)};
    // Room for the largest page, whichever is shown.
    QSize room;
    // expandedTo takes the larger width and the larger height separately: hints of 400x300 and
    // 350x380 give 400x380. The pages start hidden because none is in the layout yet.
    for (ChartDesignPage *p : m_pages) {
        room = room.expandedTo(p->view()->sizeHint());
        p->view()->hide();
    }
    m_viewContainer->setMinimumSize(room);

    // Connected only after m_pages is filled, since the handler indexes it. For row -1, selectRow
    // makes row 0 current, which emits the signal again and shows the general page on that second
    // pass.
    connect(m_leftMenuTable, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The page list is never left without a selection.
        if (row < 0)
            selectRow(GeneralPage);
        else
            selectViewAt(row);
    });
    ApplicationFont::applyAppFont(this);
    selectRow(GeneralPage);
    // Needed besides selectRow, which emits no signal if row 0 is already current; showing the
    // same page twice does no harm.
    selectViewAt(GeneralPage);
}

// Gives null outside 0 to 3, so the -1 of an empty selection can be passed straight in; callers
// test the result.
ChartDesignPage *ChartDesignSettingWinCtrl::page(int index) const
{
    return index >= 0 && index < kPageCount ? m_pages[size_t(index)] : nullptr;
}

int ChartDesignSettingWinCtrl::selectedRow() const
{
    return m_leftMenuTable->currentRow();
}

void ChartDesignSettingWinCtrl::selectRow(int row)
{
    if (row < 0 || row >= kPageCount)
        row = GeneralPage;
    m_leftMenuTable->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Taking a widget out of a layout neither deletes nor hides it, so each page is hidden as well;
// otherwise it would stay drawn at its old place. The pages remain children of the container and
// keep their controls' values.
void ChartDesignSettingWinCtrl::removeAllSubsView()
{
    for (ChartDesignPage *p : m_pages) {
        m_viewContainer->layout()->removeWidget(p->view());
        p->view()->hide();
    }
}

void ChartDesignSettingWinCtrl::selectViewAt(int index)
{
    removeAllSubsView();
    ChartDesignPage *shown = page(index);
    if (!shown)
        return;
    m_viewContainer->layout()->addWidget(shown->view());
    shown->view()->show();
    // Lays the page out now rather than at the next pass of the event loop, so it has its geometry
    // when this returns.
    m_viewContainer->layout()->activate();
}

void ChartDesignSettingWinCtrl::getData()
{
    for (ChartDesignPage *p : m_pages)
        p->getData();
}

void ChartDesignSettingWinCtrl::actBtnDoneClicked()
{
    CVN_ASSERT(platform::isMainThread(), return );
    getData();
    if (m_delegate)
        m_delegate->applySetting(m_chartSetting);
    accept();
}

void ChartDesignSettingWinCtrl::actBtnApplyClicked()
{
    CVN_ASSERT(platform::isMainThread(), return );
    getData();
    if (m_delegate)
        m_delegate->applySetting(m_chartSetting);
}

void ChartDesignSettingWinCtrl::actBtnCancelClicked()
{
    // Nothing has to be rolled back: until getData runs, edits live only in the controls and the
    // working copies.
    reject();
}

void ChartDesignSettingWinCtrl::actBtnDefaultClicked()
{
    // The window may be destroyed before the chooser answers; the QPointer then turns null and the
    // answer is dropped. An object that is not a ChartSettings becomes null in the cast and is
    // ignored by actApplyTemplate.
    QPointer<ChartDesignSettingWinCtrl> self(this);
    chartRequests().showTemplateApply(this, [self](const platform::ObjectPtr &chosen) {
        if (self)
            self->actApplyTemplate(std::dynamic_pointer_cast<ChartSettings>(chosen));
    });
}

void ChartDesignSettingWinCtrl::actApplyTemplate(const std::shared_ptr<ChartSettings> &settings)
{
    // A null passed on to a page would make takeFrom replace its working copy with an empty
    // record.
    if (!settings)
        return;
    if (ChartDesignPage *shown = page(selectedRow()))
        shown->setDefaultSetting(settings);
}

void ChartDesignSettingWinCtrl::changeToolTip()
{
    m_btnDefault->setToolTip(
        TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("CMWS_btnApplyTemplateTooltip")) : QString());
}

void ChartDesignSettingWinCtrl::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The display page stands for any row but the first three.
    const int row = selectedRow();
    if (ChartDesignPage *shown = page(row >= GeneralPage && row < DisplayPage ? row : DisplayPage))
        shown->viewDidResize();
}
