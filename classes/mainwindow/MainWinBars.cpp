/*
 * Builds the margin status bar, the toolbar and the news bar, stacks them under the menu bar and
 * gives the rest of the window to the tabs. buildBars makes the widgets and has to run first,
 * because the other methods work on what it leaves in the member lists; texts, images and colours
 * come later from initStringDisplay, initThemeDisplay, initOnLoad and setLoginInfo. Buttons, their
 * backgrounds, captions and figures sit in parallel lists, matched by index with the constant
 * tables here. A change of menu height or of a bar's visibility ends in layoutBars, which places
 * the stack and then the captions and figures of the margin bar.
 */
#include "mainwindow/MainWinBars.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include "BuildConfig.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/LocalizedText.h"
#include "core/SettingInfo.h"
#include "core/Utils.h"
#include "core/settings/MenuSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinNotices.h"
#include "mainwindow/MainWindowImages.h"
#include "mainwindow/MarginStatusBar.h"
#include "mainwindow/api/NewsRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/CustomColorsNSView.h"
#include "ui/widgets/CustomNotifyButton.h"

namespace {

// Heights of the three bars and of the tab strip.
constexpr int kMarginBarHeight = 26;
constexpr int kToolbarHeight = 64;
constexpr int kNewsHeight = 22;
constexpr int kToolbarButtonWidth = 60;
// The toolbar's 64 points less its margins of 2 above and below leave 60, so a button of 58 fits;
// raise these heights together.
constexpr int kToolbarButtonHeight = 58;
constexpr int kTabStripHeight = 35;

// One toolbar button. The title and tooltip are keys for localizedString, looked up when the texts
// are set; imageBase is both the button's object name and the stem of its image names, to which
// setButtonImages adds a suffix and the theme.
struct ToolbarButtonInfo
{
    const char *titleKey;
    const char *imageBase;
    const char *tooltipKey;
};
// In toolbar order: sell, buy, package order, rate panel, rate list, chart,
// order list, positions, margin status, position summary, quick order.
constexpr ToolbarButtonInfo kToolbarButtons[] = {
    {"MW_sellOrderBtn", "toolbar_sell", "MW_sellOrderBtnTooltip"},
    {"MW_buyOrderBtn", "toolbar_buy", "MW_buyOrderBtnTooltip"},
    {"NW_packageOrderBtn", "toolbar_packageOrder", "NW_packageOrderBtnTooltip"},
    {"MW_ratePanelBtn", "toolbar_ratepanel", "MW_ratePanelBtnTooltip"},
    {"MW_rateListBtn", "toolbar_ratelist", "MW_rateListBtnTooltip"},
    {"MW_chartBtn", "toolbar_chart", "MW_chartBtnTooltip"},
    {"MW_orderListBtn", "toolbar_orderlist", "MW_orderListBtnTooltip"},
    {"MW_positionListBtn", "toolbar_position", "MW_positionListBtnTooltip"},
    {"MW_marginStatusBtn", "toolbar_margin", "MW_marginStatusBtnTooltip"},
    {"MW_totalizePositionBtn", "toolbar_currency", "MW_totalizePositionBtnTooltip"},
    {"MW_historySearchBtn", "toolbar_quick", "MW_historySearchBtnTooltip"},
};
// Captions of the margin bar in display order, one figure beside each. The count of six is also
// built into marginStatusWidths, which divides by 6 and 12, and layoutMarginStatusBar reads the
// figure at index 4.
constexpr const char *kMarginLabelKeys[] = {"MW_depositMarginLabel",    "MW_effectiveMarginLabel",
                                            "MW_minMarginRequireLabel", "MW_orderMarginLabel",
                                            "MW_profitLossLabel",       "MW_effectiveRateLabel"};

// Sets the three text roles together, so that one helper serves labels (WindowText) and buttons
// (ButtonText) alike. Without a colour the widget keeps the palette it has.
void setTextColor(QWidget *widget, const OptionalColor &color)
{
    if (!widget || !color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, *color);
    palette.setColor(QPalette::ButtonText, *color);
    palette.setColor(QPalette::Text, *color);
    widget->setPalette(palette);
}

// Turns the tabbed text of loginInfoText into two lines. "A(1) \t X \tL : D" splits into "A(1)",
// "X" and "L : D" and gives "A(1)  X" above "L : D". The pattern takes the blanks around the tabs
// with them, so " \t\t " is one separator and leaves no empty part. A text without a tab comes
// back unchanged.
QString loginInfoLines(const QString &text)
{
    // The last run of tabs breaks the line (the login time goes below);
    // the others stand as two spaces.
    static const QRegularExpression tabs(QStringLiteral("\\s*\t[\t\\s]*"));
    QStringList parts = text.split(tabs);
    if (parts.size() < 2)
        return text;
    const QString last = parts.takeLast().trimmed();
    return parts.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n') + last;
}

} // namespace

// ---------------------------------------------------------------------------
// Building and laying out

void MainWinBars::buildBars()
{
    m_marginStatusBar = new QWidget(&w);
    m_marginStatusBar->setObjectName(QStringLiteral("mMarginStatusBar"));
    m_marginStatusBar->setAutoFillBackground(true);
    for (const char *key : kMarginLabelKeys) {
        auto *label = new QLabel(m_marginStatusBar);
        label->setObjectName(QString::fromLatin1(key));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Clear of the figure before it and of its own figure after it.
        label->setContentsMargins(MarginStatusBar::kCaptionGap, 0, MarginStatusBar::kCaptionGap, 0);
        auto *value = new QLabel(m_marginStatusBar);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setText(QStringLiteral("-"));
        // Appended in pairs: label i and value i belong together in every later loop.
        m_marginStatusLabels.append(label);
        m_marginStatusValues.append(value);
    }
    MarginStatusBar::Dependencies bar;
    bar.dataProvider = w.dependencies().dataProvider;
    // Handed over as a function, so the bar asks the window for the menu setting when it needs it
    // and does not keep the one of this moment.
    bar.menuSetting = [window = &w] { return window->menuSetting(); };
    m_marginBar =
        new MarginStatusBar(m_marginStatusBar, m_marginStatusLabels, m_marginStatusValues, std::move(bar), &w);

    m_toolbar = new QWidget(&w);
    m_toolbar->setObjectName(QStringLiteral("mToolbar"));
    // Made before the other children, so it lies beneath them, and kept out of the layout:
    // layoutBars stretches it over the whole toolbar.
    auto *toolbarBackground = new QLabel(m_toolbar);
    toolbarBackground->setObjectName(QStringLiteral("firstToolbar"));
    toolbarBackground->setScaledContents(true);
    // Images in this list get their pixmap in initThemeDisplay, which picks it by object name;
    // renaming one of these widgets leaves it without an image.
    m_themedImages.append(toolbarBackground);
    auto *toolbarLayout = new QHBoxLayout(m_toolbar);
    toolbarLayout->setContentsMargins(6, 2, 6, 2);
    toolbarLayout->setSpacing(0);
    auto *logo = new QLabel(m_toolbar);
    logo->setObjectName(QStringLiteral("logoImg"));
    m_themedImages.append(logo);
    toolbarLayout->addWidget(logo);
    toolbarLayout->addSpacing(8);
    for (const ToolbarButtonInfo &info : kToolbarButtons) {
        auto *background = new QLabel(m_toolbar);
        background->setObjectName(QStringLiteral("bgFor_%1").arg(QString::fromLatin1(info.imageBase)));
        background->setScaledContents(true);
        background->setFixedSize(kToolbarButtonWidth, kToolbarButtonHeight);
        // The button is a child of its background and covers it fully. The layout places only the
        // background, and the button moves with it.
        auto *button = new HoverButton(background);
        button->setObjectName(QString::fromLatin1(info.imageBase));
        button->setImageBaseName(QString::fromLatin1(info.imageBase));
        button->setGeometry(0, 0, kToolbarButtonWidth, kToolbarButtonHeight);
        QFont labelFont = button->font();
        labelFont.setPixelSize(11);
        button->setFont(labelFont);
        // The button reports its look as a mode, and changeBgButton changes background and icon
        // together.
        button->setLookHandler([this](HoverButton *b, int mode) { changeBgButton(b, mode); });
        // Both lists grow in the same step, since changeBgButton finds the background by the
        // button's index.
        m_toolbarButtons.append(button);
        m_toolbarBackgrounds.append(background);
        toolbarLayout->addWidget(background);
    }
    auto *line = new QLabel(m_toolbar);
    line->setObjectName(QStringLiteral("bgVerticalLine"));
    line->setFixedWidth(1);
    line->setScaledContents(true);
    m_themedImages.append(line);
    toolbarLayout->addSpacing(6);
    toolbarLayout->addWidget(line);
    // The stretch takes the spare width, which pushes the margin image, the login text and the
    // right column to the right end.
    toolbarLayout->addStretch(1);
    m_marginImg = new QLabel(m_toolbar);
    m_marginImg->setObjectName(QStringLiteral("marginImg"));
    toolbarLayout->addWidget(m_marginImg);
    m_loginInfoLabel = new QLabel(m_toolbar);
    m_loginInfoLabel->setObjectName(QStringLiteral("loginInfoLabel"));
    // The name on the first line, the login time on the second: the line
    // fits beside the eleven buttons of a window of 1024 points.
    QFont loginFont = m_loginInfoLabel->font();
    loginFont.setPixelSize(11);
    m_loginInfoLabel->setFont(loginFont);
    m_loginInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    toolbarLayout->addSpacing(6);
    toolbarLayout->addWidget(m_loginInfoLabel);
    // The new-account button over the notice button, at the right end.
    auto *rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(2);
    auto *newAccount = new QPushButton(m_toolbar);
    newAccount->setObjectName(QStringLiteral("imgOpenNewAccount"));
    newAccount->setFlat(true);
    newAccount->setFixedSize(24, 24);
    QObject::connect(newAccount, &QPushButton::clicked, &w, [this] { onClickOpenNewAccount(); });
    m_imgOpenNewAccount = newAccount;
    rightColumn->addWidget(newAccount, 0, Qt::AlignHCenter);
    auto *notify = new CustomNotifyButton(QString(), m_toolbar);
    notify->setObjectName(QStringLiteral("notificationBtn"));
    notify->setFlat(true);
    notify->setFixedSize(30, 30);
    QObject::connect(notify, &QPushButton::clicked, &w, [this] { notificationBtnClick(); });
    m_notificationBtn = notify;
    MainWinNotices::Dependencies notices;
    notices.service = w.dependencies().service;
    // Asked at each call, so a later change of language is followed; while no settings store
    // exists the answer is 0.
    notices.languageType = [] {
        const SettingInfo *store = SettingInfo::existingSettingInfo();
        return store ? store->languageType() : 0;
    };
    notices.setStatusOfNotifyBtn = [window = &w](int status) { window->setStatusOfNotifyBtn(status); };
    m_notices = new MainWinNotices(notify, std::move(notices), &w);
    rightColumn->addWidget(notify, 0, Qt::AlignHCenter);
    toolbarLayout->addSpacing(4);
    toolbarLayout->addLayout(rightColumn);

    // Toolbar actions.
    using Action = void (MainWinAnswers::*)();
    // Entry i is the click of button i, so the order must match kToolbarButtons. The loop below
    // runs over the buttons without checking this array's length: a button added to the table
    // needs an action here too, or the loop reads past the end.
    const Action actions[] = {&MainWinAnswers::sellOrderClick,
                              &MainWinAnswers::buyOrderClick,
                              &MainWinAnswers::openPackageOrderScreen,
                              &MainWinAnswers::openRatePanelScreen,
                              &MainWinAnswers::openRateListScreen,
                              &MainWinAnswers::addChartNormal,
                              &MainWinAnswers::openOrderListScreen,
                              &MainWinAnswers::openPositionListScreen,
                              &MainWinAnswers::openMarginStatusReferenceScreen,
                              &MainWinAnswers::openTotalizePositionScreen,
                              &MainWinAnswers::historySearchClick};
    for (int i = 0; i < m_toolbarButtons.size(); ++i) {
        const Action action = actions[i];
        // The member pointer is captured by value because the array is gone once buildBars
        // returns. The window as context object ends the connection when the window is destroyed.
        QObject::connect(m_toolbarButtons[i], &HoverButton::action, &w, [this, action] { (w.answers().*action)(); });
    }
    // Needs the filled button list, so it comes after the loop that builds the buttons.
    followFamilies();

    auto *news = new CustomColorsNSView(&w);
    news->setObjectName(QStringLiteral("mNewsMarquee"));
    m_newsMarquee = news;
}

// Enables the package-order button according to what the position family answers now. It can be
// called again whenever that answer may have changed, and does nothing while the buttons are not
// built.
void MainWinBars::followFamilies()
{
    // In toolbar order: the package-order button is the third.
    if (m_toolbarButtons.size() > 2)
        m_toolbarButtons[2]->setEnabled(positionRequests().canOpenPackageOrder());
}

// Moves the stack of bars down by the menu bar's height. An unchanged height costs no layout, and
// a negative one is kept as 0.
void MainWinBars::setMenuBarHeight(int height)
{
    if (height == m_menuBarHeight)
        return;
    m_menuBarHeight = qMax(0, height);
    layoutBars();
}

// Stacks the shown bars from the menu bar down and gives the content view what is left. With a
// menu height of 0 and all bars shown, the content starts at 26 + 64 + 22 = 112; with the toolbar
// hidden, at 48. In a window 700 high the first case leaves 588 for the content and 553 for the
// tab view under its strip.
void MainWinBars::layoutBars()
{
    const int width = w.width();
    int y = m_menuBarHeight;
    for (QWidget *bar : {m_marginStatusBar, m_toolbar, m_newsMarquee}) {
        const int h = bar == m_marginStatusBar ? kMarginBarHeight : bar == m_toolbar ? kToolbarHeight : kNewsHeight;
        // isHidden asks for the bar's own state. isVisible would also be false while the window
        // itself is not shown, and a layout made before that would drop all the bars.
        if (bar->isHidden())
            continue;
        bar->setGeometry(0, y, width, h);
        y += h;
    }
    // Held at 0 so that a window lower than its bars gives no negative height. The tab view below
    // reads the content view's new height, so this line has to come first.
    w.contentView()->setGeometry(0, y, width, qMax(0, w.height() - y));
    w.tabs().customSegment()->setGeometry(0, 0, width, kTabStripHeight);
    w.tabs().tabView()->setGeometry(0, kTabStripHeight, width, qMax(0, w.contentView()->height() - kTabStripHeight));
    if (QWidget *background = m_toolbar->findChild<QLabel *>(QStringLiteral("firstToolbar")))
        background->setGeometry(m_toolbar->rect());
    layoutMarginStatusBar();
}

// Shares the width among six captions and six figures. If the figures fit into half of it, all
// twelve get the same: 1200 wide with figures of 80 gives 100 each. Wider figures keep their width
// and the captions share the rest: figures of 120 leave (1200 - 720) / 6 = 80 per caption.
MainWinBars::MarginBarWidths MainWinBars::marginStatusWidths(double width, int widestValue, int ellipsis)
{
    const float w = float(width);
    const int v = widestValue;
    const int e = ellipsis;
    MarginBarWidths out;
    if (6.0 * v > 0.5 * w) {
        out.label = (w - 6.0 * v) / 6.0;
        out.value = v;
        // A caption must hold at least the ellipsis. At 1200 with figures of 190 and an ellipsis
        // of 25, the caption's share would be 10, so it gets 25 and the figure 200 - 25 = 175.
        if (e > out.label) {
            out.label = e;
            out.value = int(w / 6.0 - e);
            // In a very narrow bar the ellipsis would take as much as the figure or more, so the
            // even shares return: at 240 with figures of 38 and an ellipsis of 22, the figure
            // would be left with 18, and both get 20.
            if (e >= out.value) {
                out.label = w / 12.0;
                out.value = int(w / 12.0);
            }
        }
    } else {
        out.label = w / 12.0;
        out.value = int(w / 12.0);
    }
    return out;
}

// Places captions and figures side by side over the content view's width: measure the figures,
// take the shares of marginStatusWidths, widen captions that would be cut if there is room, then
// set the frames.
void MainWinBars::layoutMarginStatusBar()
{
    if (m_marginStatusValues.isEmpty())
        return;
    // The font of one figure stands for all six. The check above covers only the empty list, as
    // buildBars adds all the figures at once.
    const QFontMetricsF metrics(m_marginStatusValues[4]->font());
    QString widest;
    // The text with the most characters is the one measured; among equally long ones the first is
    // taken.
    for (QLabel *value : std::as_const(m_marginStatusValues))
        if (value->text().size() > widest.size())
            widest = value->text();
    const int v = int(metrics.horizontalAdvance(widest)) + 10;
    const int e = int(metrics.horizontalAdvance(QStringLiteral("..."))) + 10;
    const MarginBarWidths widths = marginStatusWidths(w.contentView()->width(), v, e);
    const qsizetype places = m_marginStatusLabels.size();
    QList<double> labelWidths(places, widths.label);
    double valueWidth = widths.value;
    // A label text cut even at its small size (a long English caption in
    // the even shares) gets the width it needs at that size; the room left
    // over goes evenly to every label and value, and no value gets less
    // than the widest value.
    QList<double> needs;
    double needed = 0;
    for (QLabel *label : std::as_const(m_marginStatusLabels)) {
        QFont small = label->font();
        small.setPointSizeF(MarginStatusBar::kSmallLabelPointSize);
        needs.append(MarginStatusBar::widthOfString(MarginStatusBar::captionOf(label), small) + 6
                     + 2 * MarginStatusBar::kCaptionGap);
        needed += needs.last();
    }
    const double width = w.contentView()->width();
    const bool cut = std::any_of(needs.cbegin(), needs.cend(), [&](double n) { return n > widths.label; });
    // Only when all needs and all figures fit; otherwise the shares above stay. Example: width
    // 1200, figures of 80, shares of 100, one caption needing 130 and five needing 90. That is 580
    // + 480 = 1060, so the spare is 140 / 12 = 11.67: the long caption gets 141.67, the others
    // 101.67 and each figure 91.67, again 1200 in total.
    if (cut && needed + places * v <= width) {
        const double spare = (width - needed - places * v) / (2.0 * places);
        for (qsizetype i = 0; i < places; ++i)
            labelWidths[i] = needs[i] + spare;
        valueWidth = v + spare;
    }
    const int h = m_marginStatusBar->height();
    double x = 0;
    bool moved = false;
    for (qsizetype i = 0; i < places; ++i) {
        QLabel *label = m_marginStatusLabels[i];
        // The width is the difference of the two truncated edges, not the truncated width, so
        // neighbours meet without gaps and the error does not add up. A caption of 141.67 spans 0
        // to 141, and a figure of 91.67 after it spans 141 to 233.
        const QRect frame(int(x), 0, int(x + labelWidths[i]) - int(x), h);
        if (frame != label->geometry()) {
            label->setGeometry(frame);
            moved = true;
        }
        x += labelWidths[i];
        m_marginStatusValues[i]->setGeometry(int(x), 0, int(x + valueWidth) - int(x), h);
        x += valueWidth;
    }
    // Captions are fitted again only if one of their frames changed; a figure's frame alone does
    // not affect their size.
    if (moved)
        MarginStatusBar::fitCaptions(m_marginStatusLabels); // the size for the new widths
}
// ---------------------------------------------------------------------------
// The chrome

QString MainWinBars::loginInfoText(const QString &customerName, const QString &loginId,
                                   const OptionalText &loginDateTime, bool crossOrder)
{
    // Full-width digits in the name become plain ones: U+FF13 turns into '3'. Other characters
    // stay as they are.
    QString name = customerName;
    for (QChar &c : name)
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
    QString date;
    // Without a login time the date stays empty and the text ends after its colon.
    if (loginDateTime) {
        QString text = *loginDateTime;
        text.remove(QLatin1Char('.'));
        date = dateTextWithFormat(dateFromServerText(text), QStringLiteral("yy/MM/dd HH:mm:ss"));
    }
    const QString mister = localizedString(QStringLiteral("MW_mister"));
    const QString dateLabel = localizedString(QStringLiteral("MW_loginDateLabel"));
    // The tabs are separators for loginInfoLines: the last run of them must stand before the date
    // label, or the line breaks elsewhere. Passing all the texts to one arg call also keeps a "%1"
    // inside a name from being replaced in turn.
    if (crossOrder)
        return QStringLiteral("%1%2(%3) \t %4 \t%5 : %6")
            .arg(name, mister, loginId, localizedString(QStringLiteral("MW_cross_order")), dateLabel, date);
    return QStringLiteral("%1%2(%3) \t\t %4 : %5").arg(name, mister, loginId, dateLabel, date);
}

// Sets what depends on the account after login: the margin-call image shows only for an amount
// above zero.
void MainWinBars::initOnLoad(const push::AccountFigures &account)
{
    if (auto *button = qobject_cast<QPushButton *>(m_imgOpenNewAccount)) {
        const QPixmap image = mainWindowImage(QStringLiteral("top_shinkikouza"));
        button->setIcon(image);
        // Without this the icon would be scaled down to the style's default icon size.
        button->setIconSize(image.size());
    }
    const QString marginCall = account ? account->marginCallAmount.value_or(QString()) : QString();
    bool ok = false;
    const double amount = marginCall.trimmed().remove(QLatin1Char(',')).toDouble(&ok);
    if (ok && amount > 0) {
        m_marginImg->setPixmap(mainWindowImage(QStringLiteral("button_margincall")));
        m_marginImg->show();
    } else {
        m_marginImg->hide();
    }
}

void MainWinBars::refreshMarginStatusBar()
{
    if (m_marginBar)
        m_marginBar->changeMarginStatusBarDisplay(std::nullopt);
}

// Shows name, login id and login time; without a service or user these are empty and only the
// fixed words remain.
void MainWinBars::setLoginInfo(bool crossOrder)
{
    std::optional<UserInfoDto> user;
    if (w.dependencies().service)
        user = w.dependencies().service->mUserInfo();
    const QString text = loginInfoText(user ? user->customerName.value_or(QString()) : QString(),
                                       user ? user->loginId.value_or(QString()) : QString(),
                                       user ? user->loginDateTime : std::nullopt, crossOrder);
    const QString shown = loginInfoLines(text);
    const QFontMetricsF metrics(m_loginInfoLabel->font());
    qreal widest = 0;
    // Measured line by line, since the label shows two lines and the whole text in one row would
    // make it far too wide. The fixed width, rounded up with 10 to spare, keeps the layout from
    // squeezing the text.
    for (const QString &line : shown.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    m_loginInfoLabel->setFixedWidth(int(std::ceil(widest + 10)));
    m_loginInfoLabel->setText(shown);
}

// Sets the texts of buttons and captions in the current language, by index from the tables. The
// captions are then fitted to the widths their labels have at this moment; no frame is moved here.
void MainWinBars::initStringDisplay()
{
    for (int i = 0; i < m_toolbarButtons.size(); ++i)
        m_toolbarButtons[i]->setText(localizedString(QString::fromLatin1(kToolbarButtons[i].titleKey)));
    for (int i = 0; i < m_marginStatusLabels.size(); ++i)
        MarginStatusBar::setCaption(m_marginStatusLabels[i], localizedString(QString::fromLatin1(kMarginLabelKeys[i])));
    MarginStatusBar::fitCaptions(m_marginStatusLabels);
}

// Applies images and colours of the current theme. It only replaces what is set on existing
// widgets, so it can run again after each change of theme.
void MainWinBars::initThemeDisplay()
{
    const bool blue = isBlueTheme();
    const QString theme = blue ? QStringLiteral("blue") : QStringLiteral("white");
    for (QLabel *image : std::as_const(m_themedImages)) {
        const QString name = image->objectName();
        if (name == QLatin1String("logoImg"))
            image->setPixmap(mainWindowImage(QStringLiteral("tovra_logo_") + theme));
        else if (name == QLatin1String("bgVerticalLine"))
            image->setPixmap(mainWindowImage(theme + QStringLiteral("_vertical_line")));
        else if (name == QLatin1String("firstToolbar"))
            image->setPixmap(mainWindowImage(theme + QStringLiteral("_bg_first_toolbar")));
    }
    if (auto *notify = qobject_cast<QPushButton *>(m_notificationBtn)) {
        const QPixmap image = mainWindowImage(themePrefixedName(QStringLiteral("button_oshirase")));
        notify->setIcon(image);
        notify->setIconSize(image.size());
    }
    // Mode 1 is the normal look, so a button that was showing its hover or click look returns to
    // normal here.
    for (HoverButton *button : std::as_const(m_toolbarButtons))
        changeBgButton(button, 1);

    const OptionalColor theme0 = ColorDataBases::colorTheme();
    const OptionalColor text = ColorDataBases::colorString();
    setTextColor(m_loginInfoLabel, ColorDataBases::colorMainHeader());
    for (QLabel *label : std::as_const(m_marginStatusLabels))
        setTextColor(label, text);
    for (QLabel *value : std::as_const(m_marginStatusValues))
        setTextColor(value, text);
    for (HoverButton *button : std::as_const(m_toolbarButtons))
        setTextColor(button, text);
    if (auto *news = qobject_cast<CustomColorsNSView *>(m_newsMarquee)) {
        // The theme's own colour comes first; the fixed dark or light tone stands in only when
        // there is none. The window background below follows the same rule, so the news bar and
        // the window match.
        news->fillColor = theme0.value_or(blue ? QColor(0x16, 0x22, 0x34) : QColor(0xf2, 0xf4, 0xf7));
        news->enabledFillColor = true;
        news->update();
    }
    QPalette palette = w.palette();
    const QColor background = theme0.value_or(blue ? QColor(0x16, 0x22, 0x34) : QColor(0xf2, 0xf4, 0xf7));
    palette.setColor(QPalette::Window, background);
    m_marginStatusBar->setPalette(palette);
    w.setPalette(palette);
    // The palette alone paints nothing on a child widget, so filling is switched on here; the
    // margin bar got the same in buildBars.
    w.setAutoFillBackground(true);
}

// Where the buttons report their look. A button that is not in the list is ignored, as it has no
// background to change.
void MainWinBars::changeBgButton(HoverButton *button, int mode)
{
    const int index = m_toolbarButtons.indexOf(button);
    if (index < 0)
        return;
    setBgColorForButton(m_toolbarBackgrounds[index], mode);
    setButtonImages(button, mode);
}

// Modes 1 to 3 stand for normal, hover and click: "toolbar_sell" in mode 2 asks for
// "toolbar_sell_rollover" with the theme's prefix. Another mode keeps the present image.
void MainWinBars::setButtonImages(HoverButton *button, int mode)
{
    static const char *const suffixes[] = {"", "_rollover", "_click"};
    if (mode < 1 || mode > 3)
        return;
    button->setImage(
        mainWindowImage(themePrefixedName(button->imageBaseName() + QString::fromLatin1(suffixes[mode - 1]))));
}

void MainWinBars::setBgColorForButton(QLabel *background, int mode)
{
    if (!background)
        return;
    QLabel *left = background->findChild<QLabel *>(QStringLiteral("edge100"), Qt::FindDirectChildrenOnly);
    QLabel *right = background->findChild<QLabel *>(QStringLiteral("edge101"), Qt::FindDirectChildrenOnly);
    // The two edges are made on the first call and found by name afterwards, so repeated changes
    // of look add no widgets. Both are made together, which is why testing the left one is enough.
    if (!left) {
        left = new QLabel(background);
        left->setObjectName(QStringLiteral("edge100"));
        left->setGeometry(0, 0, 3, background->height());
        left->setScaledContents(true);
        right = new QLabel(background);
        right->setObjectName(QStringLiteral("edge101"));
        right->setGeometry(background->width() - 3, 0, 3, background->height());
        right->setScaledContents(true);
        // The edges are siblings of the button; lowered, they lie beneath it and neither cover its
        // icon nor take its mouse events.
        left->lower();
        right->lower();
    }
    switch (mode) {
    case 1:
        background->setPixmap(mainWindowImage(themePrefixedName(QStringLiteral("toolbar"))));
        // The normal look is a single image, so the edges left over from hover or click have to be
        // emptied.
        left->clear();
        right->clear();
        break;
    case 2:
    case 3: {
        const QString look = mode == 2 ? QStringLiteral("toolbar_hover") : QStringLiteral("toolbar_click");
        background->setPixmap(mainWindowImage(themePrefixedName(look)));
        left->setPixmap(mainWindowImage(themePrefixedName(look + QStringLiteral("_left"))));
        right->setPixmap(mainWindowImage(themePrefixedName(look + QStringLiteral("_right"))));
        break;
    }
    default:
        break;
    }
}

// Hides or shows one bar and closes or opens its gap. The state is set before the layout because
// layoutBars skips bars by that state; an unchanged state causes no layout.
void MainWinBars::applyBarVisibility(QWidget *bar, bool hide)
{
    if (bar->isHidden() == hide)
        return;
    bar->setHidden(hide);
    layoutBars();
}

void MainWinBars::hideMarginStatusBar(bool hide)
{
    applyBarVisibility(m_marginStatusBar, hide);
}

void MainWinBars::hideToolbar(bool hide)
{
    applyBarVisibility(m_toolbar, hide);
}

void MainWinBars::hideNewsMarquee(bool hide)
{
    applyBarVisibility(m_newsMarquee, hide);
}

// ---------------------------------------------------------------------------
// The buttons

void MainWinBars::showNotification()
{
    if (newsRequests().canShowNotification())
        newsRequests().showNotification();
}

void MainWinBars::notificationBtnClick()
{
    w.setStatusOfNotifyBtn(1);
    if (auto *notify = qobject_cast<CustomNotifyButton *>(m_notificationBtn))
        notify->stopAnimation();
    m_notices->stopTimerGetNotification();
    m_notices->restoreNormalImages();
    // Only the blinking stops: the poll goes on. While no notices window
    // answers, the notices are shown in a plain box.
    QTimer::singleShot(0, &w, [this] {
        if (newsRequests().canShowNotification())
            showNotification();
        else
            m_notices->showNoticesInBox(&w);
    });
}

void MainWinBars::onClickOpenNewAccount()
{
    BrowserUrl::openInBrowser(QString::fromUtf8(BuildConfig::newAccountUrl), &w);
}

void MainWinBars::changeTooltip()
{
    if (w.tabs().customSegmentCtr())
        w.tabs().customSegmentCtr()->changeTooltip();
    const std::shared_ptr<MenuSetting> menu = w.menuSetting();
    // Without a menu setting the tooltips are off.
    changeMainWinDisplayTooltip(menu && menu->isShowTooltip);
}

// An empty text is how Qt removes a tooltip, so switching off needs no separate path. The texts
// are looked up anew at each call and thus follow the language.
void MainWinBars::changeMainWinDisplayTooltip(bool show)
{
    m_notificationBtn->setToolTip(show ? localizedString(QStringLiteral("MW_notifyBtnTooltip")) : QString());
    for (int i = 0; i < m_toolbarButtons.size(); ++i)
        m_toolbarButtons[i]->setToolTip(show ? localizedString(QString::fromLatin1(kToolbarButtons[i].tooltipKey))
                                             : QString());
}
