#include "ui/design/DesignSettingWinCtrl.h"

#include <QGroupBox>
#include <QHBoxLayout>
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
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"

namespace {

QColor themeTextColour() { return ColorDataBases::colorString().value_or(DialogThemeColors::colorString()); }
QColor themeBackground() { return ColorDataBases::colorTheme().value_or(DialogThemeColors::colorTheme()); }

constexpr int kPageListRowHeight = 22;

const char *const kPageTitleKeys[] = {"DSS_RATE_PANEL", "DSS_ORDER_SCREEN_RATE", "DSS_STREAMING_ORDER",
                                      "DSS_LIST_SCREEN"};

QString pageTitle(int row)
{
    if (row < 0 || row >= int(std::size(kPageTitleKeys)))
        return QString();
    return localizedString(QLatin1String(kPageTitleKeys[row]));
}

void setTitleColour(QGroupBox *box, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, colour);
    box->setPalette(p);
}

} // namespace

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
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void DesignSettingWinCtrl::windowDidLoad()
{
    // The title bar shows the application's icon and nothing else.
    if (const QPixmap icon = bundleImageNamed(QStringLiteral("app_icon")); !icon.isNull())
        setWindowIcon(icon);
    setWindowTitle(localizedString(QStringLiteral("DSS_TITLE")));

    m_tableLeftPart = new QTableWidget(int(std::size(kPageTitleKeys)), 1, this);
    m_tableLeftPart->setObjectName(QStringLiteral("tableLeftPart"));
    m_tableLeftPart->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableLeftPart->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableLeftPart->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableLeftPart->setShowGrid(false);
    m_tableLeftPart->setFixedWidth(180);
    m_tableLeftPart->setHorizontalHeaderLabels({QString()});
    m_tableLeftPart->horizontalHeader()->setStretchLastSection(true);
    m_tableLeftPart->verticalHeader()->setVisible(false);
    m_tableLeftPart->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tableLeftPart->verticalHeader()->setDefaultSectionSize(kPageListRowHeight);
    for (int i = 0; i < int(std::size(kPageTitleKeys)); ++i) {
        auto *item = new QTableWidgetItem(pageTitle(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_tableLeftPart->setItem(i, 0, item);
    }
    disableScrollElasticity(m_tableLeftPart);
    applyCustomHeaderCells(m_tableLeftPart);
    {
        // Selected rows in the theme's highlight; others black on white.
        QPalette p = m_tableLeftPart->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(g, QPalette::Base, Qt::white);
            p.setColor(g, QPalette::Text, Qt::black);
            if (const OptionalColor hl = ColorDataBases::colorHightLightOddEvenList())
                p.setColor(g, QPalette::Highlight, *hl);
            p.setColor(g, QPalette::HighlightedText, themeTextColour());
        }
        m_tableLeftPart->setPalette(p);
    }

    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("box"));
    m_viewDisplay = new QWidget(m_box);
    m_viewDisplay->setObjectName(QStringLiteral("viewDisplay"));
    auto *displayLayout = new QVBoxLayout(m_viewDisplay);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    auto *boxLayout = new QVBoxLayout(m_box);
    boxLayout->addWidget(m_viewDisplay);

    m_btnDefault = new QPushButton(localizedString(QStringLiteral("DSS_BACK_TO_DEFAULT")), this);
    m_btnDone = new QPushButton(localizedString(QStringLiteral("DSS_DONE")), this);
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("DSS_CANCEL")), this);
    m_btnApply = new QPushButton(localizedString(QStringLiteral("DSS_APPLY")), this);
    m_btnDefault->setObjectName(QStringLiteral("btnDefault"));
    m_btnDone->setObjectName(QStringLiteral("btnDone"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnApply->setObjectName(QStringLiteral("btnApply"));
    for (QPushButton *b : {m_btnDefault, m_btnCancel, m_btnApply})
        b->setAutoDefault(false);
    m_btnDone->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(m_tableLeftPart);
    top->addWidget(m_box, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnDefault);
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnApply);
    buttons->addWidget(m_btnDone);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, themeBackground());
    setPalette(windowPalette);
    setAutoFillBackground(true);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();

    m_designData = std::make_unique<DesignSettingData>(*DesignSettingData::getDesignSettingData());
    m_arrView = {new DesignSettingRatePanelViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingOrderScreenRateViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingStreammingOrderViewCtrl(m_designData.get(), m_viewDisplay),
                 new DesignSettingListScreenViewCtrl(m_designData.get(), m_viewDisplay)};
    for (DesignSettingBase *page : m_arrView)
        page->hide();

    m_box->setTitle(pageTitle(RatePanelPage));
    setTitleColour(m_box, themeTextColour());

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
    selectView();
}

int DesignSettingWinCtrl::selectedRow() const { return m_tableLeftPart->currentRow(); }

void DesignSettingWinCtrl::selectRow(int row)
{
    if (row < 0 || row >= m_tableLeftPart->rowCount())
        row = 0;
    m_tableLeftPart->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

DesignSettingBase *DesignSettingWinCtrl::currentView() const { return m_arrView.value(selectedRow()); }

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
    if (!page)
        return;
    removeAllSubsView();
    m_viewDisplay->layout()->addWidget(page);
    page->show();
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

void DesignSettingWinCtrl::btnCancelAction() { reject(); }

void DesignSettingWinCtrl::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (DesignSettingBase *page = currentView())
        page->viewDidResize();
}

void DesignSettingWinCtrl::done(int r)
{
    platform::NotificationCenter::defaultCenter().removeObserver(this, TooltipSetting::kChangeTooltipNotification);
    QDialog::done(r);
}
