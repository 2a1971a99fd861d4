/*
 * Builds the design settings dialog and moves colours between its pages and the process-wide set.
 * All pages are created once over one working copy and stay alive while hidden; the row selected
 * in the left table decides which one sits in the display area. A selection change runs through
 * selectView(), which swaps the page and the box title. Apply and Done collect the colours of all
 * pages into the working copy before installing it, whereas Cancel only closes the dialog.
 */
#include "ui/design/DesignSettingWinCtrl.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ApplicationFont.h"
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/design/DesignSettingListScreenViewCtrl.h"
#include "ui/design/DesignSettingOrderScreenRateViewCtrl.h"
#include "ui/design/DesignSettingRatePanelViewCtrl.h"
#include "ui/design/DesignSettingStreammingOrderViewCtrl.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/SettingsButtons.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// The dialog theme's colour is used when the colour database has none.
QColor themeTextColour() { return ColorDataBases::colorString().value_or(DialogThemeColors::colorString()); }
QColor themeBackground() { return ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme()); }

// The order must match PageIndex and m_arrView, since one row number indexes all three: row 2 is
// StreammingOrderPage, the third title and the third page.
const char *const kPageTitleKeys[] = {"DSS_RATE_PANEL", "DSS_ORDER_SCREEN_RATE", "DSS_STREAMING_ORDER",
                                      "DSS_LIST_SCREEN"};

QString pageTitle(int row)
{
    // The table reports row -1 when nothing is current, which gives an empty title here.
    if (row < 0 || row >= int(std::size(kPageTitleKeys)))
        return QString();
    return localizedString(QLatin1String(kPageTitleKeys[row]));
}

// A widget's palette also passes to its children, so page text without its own window text colour
// takes this one too.
void setTitleColour(QGroupBox *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, colour);
    box->setPalette(p);
}

} // namespace

// Index 3 is kept, while -1 or 4 becomes 0, so m_initialIdx is a usable page number from here on.
DesignSettingWinCtrl::DesignSettingWinCtrl(int initialDesignSettingViewCtrlIdx, QWidget *parent)
    : QDialog(parent),
      m_initialIdx(initialDesignSettingViewCtrlIdx >= 0 && initialDesignSettingViewCtrlIdx <= ListScreenPage
                       ? initialDesignSettingViewCtrlIdx
                       : RatePanelPage)
{
    setObjectName(QStringLiteral("DesignSettingWinCtrl"));
    windowDidLoad();
}

DesignSettingWinCtrl::~DesignSettingWinCtrl()
{
    // The observer's callback captures this, so it must not outlive the window. This also covers a
    // window destroyed without passing through done(). The pages are deleted later still, by the
    // base destructor, when m_designData is already gone, so their destructors must not use the
    // working copy.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void DesignSettingWinCtrl::windowDidLoad()
{
    // The title bar shows the application's icon and nothing else.
    if (const QPixmap icon = bundleImageNamed(QStringLiteral("app_icon")); !icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(localizedString(QStringLiteral("DSS_TITLE")));

    QList<QString> titles;
    for (int i = 0; i < int(std::size(kPageTitleKeys)); ++i)
        titles.append(pageTitle(i));
    m_tableLeftPart = SettingsButtons::makePageList(this, titles);

    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("box"));
    m_viewDisplay = new QWidget(m_box);
    m_viewDisplay->setObjectName(QStringLiteral("viewDisplay"));
    auto *displayLayout = new QVBoxLayout(m_viewDisplay);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->addWidget(m_viewDisplay);

    m_btnDefault = new QPushButton(localizedString(QStringLiteral("DSS_BACK_TO_DEFAULT")), this);
    m_btnDefault->setObjectName(QStringLiteral("btnDefault"));
    // Keeps the Enter key from triggering a reset when this button has the focus, as dialog
    // buttons are auto-default otherwise.
    m_btnDefault->setAutoDefault(false);
    const SettingsButtons buttons(this, {"DSS_DONE", "DSS_CANCEL", "DSS_APPLY"});
    m_btnDone = buttons.done();
    m_btnCancel = buttons.cancel();
    m_btnApply = buttons.apply();
    buttons.layOut(this, m_tableLeftPart, m_box, {m_btnDefault});

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, themeBackground());
    setPalette(windowPalette);
    setAutoFillBackground(true);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    // The notification reports only later changes, so the current state is applied once here. This
    // needs m_btnDefault to exist already.
    changeToolTip();

    // The copy must exist before the pages, which are handed a pointer to it. Replacing the object
    // later would leave them with the old address.
    m_designData = std::make_unique<DesignSettingData>(*DesignSettingData::getDesignSettingData());
    m_arrView = {new DesignSettingRatePanelViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingOrderScreenRateViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingStreammingOrderViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingListScreenViewCtrl(m_designData.get(), m_viewDisplay)};
    // The pages share one parent and would show on top of each other; selectView() shows the
    // chosen one.
    for (DesignSettingBase *page : m_arrView)
        page->hide();

    m_box->setTitle(pageTitle(RatePanelPage));
    setTitleColour(m_box, themeTextColour());

    // With no current row, selectRow(0) changes the current cell and so brings this handler back
    // with row 0, which then shows the first page.
    connect(m_tableLeftPart, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // The page list is never left without a selection.
        if (row < 0)
            selectRow(0);
        else
            selectView();
    });
    connect(m_btnDefault, &QPushButton::clicked, this, &DesignSettingWinCtrl::btnDefaultAction);
    connect(m_btnApply, &QPushButton::clicked, this, &DesignSettingWinCtrl::btnApplyAction);
    connect(m_btnDone, &QPushButton::clicked, this, &DesignSettingWinCtrl::btnDoneAction);
    connect(m_btnCancel, &QPushButton::clicked, this, &DesignSettingWinCtrl::btnCancelAction);

    ApplicationFont::applyAppFont(this);
    resize(680, 480);
    selectRow(m_initialIdx);
    // Selecting a row that is already current emits no signal, so the page is shown explicitly. If
    // the signal did fire, the second call just puts the same page back.
    selectView();
}

int DesignSettingWinCtrl::selectedRow() const { return m_tableLeftPart->currentRow(); }

void DesignSettingWinCtrl::selectRow(int row)
{
    if (row < 0 || row >= m_tableLeftPart->rowCount())
        row = 0;
    m_tableLeftPart->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// value() returns null for row -1 or a row past the last page, so callers check the result before
// using it.
DesignSettingBase *DesignSettingWinCtrl::currentView() const { return m_arrView.value(selectedRow()); }

// Taking a page out of the layout neither hides nor deletes it. It stays a child of m_viewDisplay,
// ready to be added again, and must be hidden separately.
void DesignSettingWinCtrl::removeAllSubsView()
{
    for (DesignSettingBase *page : m_arrView) {
        m_viewDisplay->layout()->removeWidget(page);
        page->hide();
    }
}

void DesignSettingWinCtrl::selectView()
{
    DesignSettingBase *page = currentView();
    // Returning before the removal leaves the present page in place when no row is current.
    if (!page)
        return;
    removeAllSubsView();
    m_viewDisplay->layout()->addWidget(page);
    page->show();
    // Lays the page out at once instead of at the next event loop pass, so it has its real size
    // when this method returns.
    m_viewDisplay->layout()->activate();
    m_box->setTitle(pageTitle(selectedRow()));
}

void DesignSettingWinCtrl::changeToolTip()
{
    m_btnDefault->setToolTip(TooltipSetting::isShowTooltip()
                                 ? localizedString(QStringLiteral("DSS_DEFAULT_BUTTON_TOOLTIP"))
                                 : QString());
}

void DesignSettingWinCtrl::btnDefaultAction()
{
    if (DesignSettingBase *page = currentView())
        page->setDefaultValue(m_designData.get());
}

// Hidden pages are included because each may hold edits made before the user switched away. The
// pages must write first, or the installed set would miss their latest colours.
void DesignSettingWinCtrl::applyData()
{
    for (DesignSettingBase *page : m_arrView)
        page->applyColor(m_designData.get());
    DesignSettingData::installDesignSettingData(*m_designData);
}

void DesignSettingWinCtrl::sendNotification()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(NOTIFICATION_CHANGE_DESIGN_SETTING);
}

void DesignSettingWinCtrl::btnApplyAction() { applyData(); }

void DesignSettingWinCtrl::btnDoneAction()
{
    applyData();
    accept();
}

// Nothing is rolled back here, so colours installed by an earlier Apply remain in force.
void DesignSettingWinCtrl::btnCancelAction() { reject(); }

void DesignSettingWinCtrl::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, then the shown page adjusts itself; hidden pages are
    // not told.
    QDialog::resizeEvent(event);
    if (DesignSettingBase *page = currentView())
        page->viewDidResize();
}

// Both accept() and reject() end here, so a closed window that has not been destroyed yet no
// longer reacts to tooltip changes.
void DesignSettingWinCtrl::done(int r)
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, TooltipSetting::kChangeTooltipNotification);
    QDialog::done(r);
}
