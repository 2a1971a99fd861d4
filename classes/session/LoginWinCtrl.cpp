#include "session/LoginWinCtrl.h"
#include "session/InitialLoadView.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cmath>

#include "BuildConfig.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/TransportError.h"
#include "WebService/SharedUrlSession.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "core/AppDelegateInterface.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "core/SettingInfo.h"
#include "platform/Format.h"
#include "platform/MainThread.h"
#include "platform/SessionWork.h"
#include "platform/SystemConsole.h"
#include "session/Configure.h"
#include "session/LoginProgressView.h"
#include "session/QtLanguage.h"
#include "session/LoginWinCtrlDelegate.h"
#include "session/VersionDisplayDlg.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/kit/FocusRing.h"
#include "ui/kit/ModalWindow.h"

namespace {

// Logged for an error without a text when no request of the thread failed.
const QString kNoCauseLogText = QStringLiteral("The reply gave no message.");

QString screenTag(const char *operation)
{
    return platform::format(QStringLiteral("%@\\%@"), QStringLiteral("LoginWinCtrl"), QString::fromLatin1(operation));
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QLabel *imageView(QWidget *parent, const QRect &frame)
{
    auto *label = new QLabel(parent);
    label->setGeometry(frame);
    label->setScaledContents(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Window layout (top-down). The pop-up rows sit in the control box; the
// error box takes the lower part of the banner while it is shown.
const QRect kLogoFrame(20, 16, 380, 60);
const QRect kBannerFrame(20, 86, 380, 120);
const QRect kComponentFrame(20, 214, 380, 180);
const int kRowPitch = 44;
const QRect kCheckBoxesFrame(20, 402, 380, 28);
const QRect kLoginButtonFrame(140, 440, 140, 34);
const QRect kCopyrightFrame(20, 486, 380, 20);

} // namespace

bool LoginInputs::writeToStore(SettingInfo &store) const
{
    store.setIsSaveUsername(isSaveUsername);
    store.setIsSavePassword(isSavePassword);
    store.setThemeType(themeType);
    store.setLanguageType(languageType);
    QtLanguage::followLanguage(languageType);
    // The user id and the temporary user id are stored; the password only
    // while "save password" is on (otherwise it stays in memory).
    store.rememberLoginCredentials(username, password);
    return store.saveSettingsToFile();
}

LoginWinCtrl::LoginWinCtrl(const QString &windowNibName, bool isInitializeLogin)
    : m_windowNibName(windowNibName),
      m_isInitializeLogin(isInitializeLogin),
      m_bannerUrl(QString::fromUtf8(BuildConfig::bannerUrl))
{
    setObjectName(windowNibName);
}

LoginWinCtrl::~LoginWinCtrl()
{
    waitForLoginThread();
}

void LoginWinCtrl::setLoginConfig(const LoginConfig &config)
{
    m_loginConfig = std::make_unique<LoginConfig>(config);
}

void LoginWinCtrl::showWindow()
{
    if (!m_loaded) {
        m_loaded = true;
        windowDidLoad();
    }
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------
// Building

void LoginWinCtrl::buildWindow()
{
    auto *content = new QWidget(this);
    content->setFixedSize(kWindowWidth, kWindowHeight);
    setCentralWidget(content);
    fitWindowToContent();

    imgBackGround = imageView(content, QRect(0, 0, kWindowWidth, kWindowHeight));
    imgBackGround->setObjectName(QStringLiteral("imgBackGround"));
    imgLogo = imageView(content, kLogoFrame);

    wvHTMLbanner = new QTextBrowser(content);
    wvHTMLbanner->setObjectName(QStringLiteral("wvHTMLbanner"));
    wvHTMLbanner->setGeometry(kBannerFrame);
    wvHTMLbanner->setOpenLinks(false);
    wvHTMLbanner->setOpenExternalLinks(false);
    wvHTMLbanner->setStyleSheet(QStringLiteral("QTextBrowser { border: 1px solid #d3d3d3; background: white; }"));
    wvHTMLbanner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wvHTMLbanner->setFocusPolicy(Qt::NoFocus);
    connect(wvHTMLbanner, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (decidePolicyForNavigation(url))
            wvHTMLbanner->setSource(url);
    });

    // The error box opens in the lower part of the banner's room, which the
    // banner gives up while it is shown: the window keeps its size. A short
    // message fits without a scroll bar; a long one scrolls in the text
    // view, never in the box around it.
    errorScrollview = new QScrollArea(content);
    errorScrollview->setObjectName(QStringLiteral("errorScrollview"));
    errorScrollview->setGeometry(kBannerFrame.x(), kBannerFrame.bottom() + 1 - kErrorBoxHeight + kErrorBoxGap,
                                 kBannerFrame.width(), kErrorBoxHeight - 2 * kErrorBoxGap);
    errorScrollview->setFrameShape(QFrame::NoFrame);
    errorScrollview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errorScrollview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errorScrollview->setFocusPolicy(Qt::NoFocus);
    errorScrollview->setWidgetResizable(true);
    errorTF = new QTextEdit;
    errorTF->setObjectName(QStringLiteral("errorTF"));
    errorTF->setTextColor(Qt::red);
    errorTF->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    errorTF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    errorTF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    errorTF->setLineWrapMode(QTextEdit::WidgetWidth);
    errorTF->setFocusPolicy(Qt::NoFocus);
    errorScrollview->setWidget(errorTF);
    errorScrollview->hide();

    bxComponent = new QFrame(content);
    bxComponent->setObjectName(QStringLiteral("bxComponent"));
    bxComponent->setGeometry(kComponentFrame);
    bxComponent->setFrameShape(QFrame::StyledPanel);
    auto row = [this](int index, QLabel *&caption, const QString &text) {
        caption = new QLabel(text, bxComponent);
        caption->setGeometry(10, 10 + index * kRowPitch, 120, 28);
    };
    row(0, lbUserName, localizedString(QStringLiteral("LGW_lbUserName")));
    row(1, lbPassWord, localizedString(QStringLiteral("LGW_lbPassWord")));
    row(2, lbTheme, localizedString(QStringLiteral("LGW_lbTheme")));
    row(3, lbLanguage, localizedString(QStringLiteral("LGW_lbLanguage")));
    usernameTF = new QLineEdit(bxComponent);
    usernameTF->setObjectName(QStringLiteral("usernameTF"));
    usernameTF->setGeometry(135, 10, 230, 28);
    passwordSTF = new QLineEdit(bxComponent);
    passwordSTF->setObjectName(QStringLiteral("passwordSTF"));
    passwordSTF->setEchoMode(QLineEdit::Password);
    passwordSTF->setGeometry(135, 10 + kRowPitch, 230, 28);
    themestyleCmb = new QComboBox(bxComponent);
    themestyleCmb->setObjectName(QStringLiteral("themestyleCmb"));
    themestyleCmb->setGeometry(135, 10 + 2 * kRowPitch, 230, 28);
    languageCmb = new QComboBox(bxComponent);
    languageCmb->setObjectName(QStringLiteral("languageCmb"));
    languageCmb->setGeometry(135, 10 + 3 * kRowPitch, 230, 28);

    saveUserPassContainerView = new QWidget(content);
    saveUserPassContainerView->setGeometry(kCheckBoxesFrame);
    isSaveUserBtn = new QCheckBox(localizedString(QStringLiteral("LGW_isSaveUserBtn")), saveUserPassContainerView);
    isSaveUserBtn->setGeometry(0, 0, 185, 28);
    isSavePassBtn = new QCheckBox(localizedString(QStringLiteral("LGW_isSavePassBtn")), saveUserPassContainerView);
    isSavePassBtn->setGeometry(195, 0, 185, 28);

    loginBtn = new QPushButton(localizedString(QStringLiteral("LGW_loginBtn")), content);
    loginBtn->setObjectName(QStringLiteral("loginBtn"));
    loginBtn->setGeometry(kLoginButtonFrame);
    loginBtn->setDefault(true);

    lblCopyright = new QLabel(content);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setGeometry(kCopyrightFrame);
    lblCopyright->setAlignment(Qt::AlignCenter);
    setTextColor(lblCopyright, QColor(0xC8, 0xD2, 0xDC));

    // The progress panel.
    progressView = new LoginProgressView(content);
    progressView->setObjectName(QStringLiteral("progressView"));
    progressView->setGeometry(0, 0, kWindowWidth, kWindowHeight);
    imgBgProgressView = imageView(progressView, QRect(0, 0, kWindowWidth, kWindowHeight));
    imgLogoProgressView = imageView(progressView, kLogoFrame);
    progressView->statusTF = new QLabel(progressView);
    progressView->statusTF->setGeometry(20, 260, 380, 24);
    progressView->statusTF->setAlignment(Qt::AlignCenter);
    progressView->progressBar = new QProgressBar(progressView);
    progressView->progressBar->setGeometry(40, 292, 340, 18);
    progressView->progressBar->setTextVisible(false);
    progressView->progressTF = new QLabel(progressView);
    progressView->progressTF->setGeometry(20, 318, 380, 24);
    progressView->progressTF->setAlignment(Qt::AlignCenter);
    progressView->hide();

    // The agreement panel.
    detailView = new LoginProgressView(content);
    detailView->setObjectName(QStringLiteral("detailView"));
    detailView->setGeometry(0, 0, kWindowWidth, kWindowHeight);
    imgBgDetailView = imageView(detailView, QRect(0, 0, kWindowWidth, kWindowHeight));
    imgLogoDetailView = imageView(detailView, kLogoFrame);
    boxInfo = new QFrame(detailView);
    boxInfo->setGeometry(20, 90, 380, 290);
    boxInfo->setFrameShape(QFrame::Box);
    lblInformation = new QLabel(boxInfo);
    lblInformation->setObjectName(QStringLiteral("lblInformation"));
    lblInformation->setGeometry(8, 8, 364, 274);
    lblInformation->setWordWrap(true);
    lblInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInformation->setAutoFillBackground(true);
    btnService = new QPushButton(detailView);
    btnService->setGeometry(20, 392, 380, 32);
    btnAgree = new QPushButton(detailView);
    btnAgree->setGeometry(20, 436, 185, 34);
    btnLaterButton = new QPushButton(detailView);
    btnLaterButton->setGeometry(215, 436, 185, 34);
    detailView->hide();

    focusRing = new FocusRing(content);

    connect(loginBtn, &QPushButton::clicked, this, &LoginWinCtrl::loginClick);
    connect(usernameTF, &QLineEdit::textChanged, this, &LoginWinCtrl::controlTextDidChange);
    connect(passwordSTF, &QLineEdit::textChanged, this, &LoginWinCtrl::controlTextDidChange);
    connect(usernameTF, &QLineEdit::returnPressed, this, [this] {
        if (loginBtn->isEnabled() && loginBtn->isVisible())
            loginClick();
    });
    connect(passwordSTF, &QLineEdit::returnPressed, this, [this] {
        if (loginBtn->isEnabled() && loginBtn->isVisible())
            loginClick();
    });
    connect(themestyleCmb, QOverload<int>::of(&QComboBox::activated), this, [this] { themestyleCmb->setFocus(); });
    connect(languageCmb, QOverload<int>::of(&QComboBox::activated), this, [this] { languageCmb->setFocus(); });
    connect(isSaveUserBtn, &QCheckBox::clicked, this, [this] { isSaveUserBtn->setFocus(); });
    connect(isSavePassBtn, &QCheckBox::clicked, this, [this] { isSavePassBtn->setFocus(); });
    connect(btnAgree, &QPushButton::clicked, this, &LoginWinCtrl::btnAgreeClick);
    connect(btnLaterButton, &QPushButton::clicked, this, &LoginWinCtrl::btnLater);
    connect(btnService, &QPushButton::clicked, this, &LoginWinCtrl::btnServiceClick);
}

void LoginWinCtrl::windowDidLoad()
{
    buildWindow();
    // No document path menu or icon dragging exist for this window.
    setWindowFilePath(QString());

    applyTheme();
    createLoginMenu();
    fillSavedCredentials();

    SettingInfo *store = SettingInfo::existingSettingInfo();
    const int theme = store ? store->themeType() : 0;
    themestyleCmb->setCurrentIndex(theme);
    m_oldThemeType = theme;
    languageCmb->setCurrentIndex(store ? store->languageType() : 0);

    controlTextDidChange();
    if (store)
        store->setIsSaveTmpUserPass(false);
    isSaveUserBtn->setChecked(store && store->isSaveUsername());
    isSavePassBtn->setChecked(store && store->isSavePassword());
    updateCloseWindowButtonAction();
    if (m_isInitializeLogin)
        loginClick();
    loadHTMLBanner();
    applyFirmNotice();
    setFocusLoginWinCtrl();
    ApplicationFont::applyAppFont(this);
}

void LoginWinCtrl::fillSavedCredentials()
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (!store)
        return;
    const QString tag = screenTag("windowDidLoad");
    auto decrypted = [&tag](const OptionalText &stored) -> OptionalText {
        if (!stored)
            return std::nullopt;
        auto plain = SettingInfo::decryptStoredText(*stored);
        if (!plain) {
            appDelegate()->showParseJsonError(platform::format(
                localizedString(QStringLiteral("ERR_PROCCESS_CONTENT")), localizedString(QStringLiteral("ERR_0003")),
                tag));
        }
        return plain;
    };
    if (store->isSaveTmpUserPass()) {
        // Credentials handed over by the last session for this relaunch;
        // the stored temporary password is emptied as it is read.
        if (const auto credentials = store->takeRelaunchCredentials()) {
            usernameTF->setText(credentials->userId);
            passwordSTF->setText(credentials->password);
        }
        return;
    }
    if (store->isSaveUsername() || m_isInitializeLogin) {
        if (const auto user = decrypted(store->username()))
            usernameTF->setText(*user);
    }
    if (store->isSavePassword() || m_isInitializeLogin) {
        OptionalText password = store->sessionPassword();
        if (!password || password->isEmpty())
            password = decrypted(store->password());
        if (password)
            passwordSTF->setText(*password);
    }
}

void LoginWinCtrl::applyTheme()
{
    const LoginConfig &config = m_loginConfig ? *m_loginConfig : Configure::sharedConfig().getLoginCofig();
    for (QWidget *w : {static_cast<QWidget *>(lbUserName), static_cast<QWidget *>(lbPassWord),
                       static_cast<QWidget *>(lbTheme), static_cast<QWidget *>(lbLanguage),
                       static_cast<QWidget *>(isSaveUserBtn), static_cast<QWidget *>(isSavePassBtn),
                       static_cast<QWidget *>(progressView->statusTF), static_cast<QWidget *>(progressView->progressTF)})
        setTextColor(w, config.textColor);
    setWindowTitle(config.title);
    for (QLabel *logo : {imgLogo, imgLogoProgressView, imgLogoDetailView})
        logo->setPixmap(config.logoImage);
    for (QLabel *bg : {imgBackGround, imgBgProgressView, imgBgDetailView})
        bg->setPixmap(config.background);

    // The items are string-table keys (a text that is no key shows as it is).
    const auto fill = [](QComboBox *popUp, const QStringList &items) {
        popUp->clear();
        for (const QString &item : items)
            popUp->addItem(localizedString(item));
    };
    fill(themestyleCmb, config.arrThemeItems);
    fill(languageCmb, config.arrLangItems);
    if (!config.showSelectTheme) {
        themestyleCmb->hide();
        lbTheme->hide();
    }
    if (!config.showSelectLanguage) {
        languageCmb->hide();
        lbLanguage->hide();
    }
    if ((!config.showSelectTheme || !config.showSelectLanguage) && !m_popUpsShifted) {
        m_popUpsShifted = true;
        // One row less, whether one or both pop-ups are hidden.
        if (!config.showSelectTheme && config.showSelectLanguage) {
            languageCmb->move(languageCmb->x(), themestyleCmb->y());
            lbLanguage->move(lbLanguage->x(), lbTheme->y());
        }
        bxComponent->resize(bxComponent->width(), bxComponent->height() - kHiddenPopUpsShift);
        hideErorTextBox();
        moveLowerPart({saveUserPassContainerView, loginBtn, lblCopyright}, -kHiddenPopUpsShift);
    }
}

void LoginWinCtrl::createLoginMenu()
{
    hidenDefaultMenu();
    auto *menu = new QMenu(this);
    menu->setTitle(localizedString(QStringLiteral("MenuSetting")));
    menu->setToolTipsVisible(true);
    auto *version = menu->addAction(QString());
    ApplicationFont::setTitleWithAppFont(version, localizedString(QStringLiteral("MenuVersion")));
    version->setToolTip(localizedString(QStringLiteral("MenuVersionTooltip")));
    connect(version, &QAction::triggered, this, &LoginWinCtrl::openVersionScreen);
    menu->addSeparator();
    auto *close = menu->addAction(QString());
    ApplicationFont::setTitleWithAppFont(close, localizedString(QStringLiteral("MenuClose")));
    close->setToolTip(localizedString(QStringLiteral("MenuCloseTooltip")));
    connect(close, &QAction::triggered, this, &LoginWinCtrl::closeApp);
    QAction *item = menu->menuAction();
    ApplicationFont::setTitleWithAppFont(item, localizedString(QStringLiteral("MenuSetting")));
    menuBar()->addAction(item);
    fitWindowToContent();
}

void LoginWinCtrl::moveLowerPart(const QList<QWidget *> &widgets, int dy)
{
    for (QWidget *w : widgets)
        w->move(w->pos() + QPoint(0, dy));
    QWidget *content = centralWidget();
    content->setFixedSize(content->width(), content->height() + dy);
    fitWindowToContent();
    imgBackGround->resize(imgBackGround->width(), imgBackGround->height() + dy);
    for (LoginProgressView *view : {progressView, detailView})
        view->resize(view->width(), view->height() + dy);
}

void LoginWinCtrl::fitWindowToContent()
{
    const QWidget *content = centralWidget();
    setFixedSize(content->width(), content->height() + menuBar()->sizeHint().height());
}

void LoginWinCtrl::hidenDefaultMenu()
{
    for (QAction *action : menuBar()->actions())
        action->setVisible(false);
}

void LoginWinCtrl::updateCloseWindowButtonAction()
{
    // The title bar's close button ends the application (closeEvent).
}

void LoginWinCtrl::closeLoginWindow()
{
    m_closingForHandOver = true;
    close();
}

void LoginWinCtrl::closeEvent(QCloseEvent *event)
{
    if (!isVisible() || m_closingForHandOver) {
        event->accept();
        return;
    }
    event->ignore();
    closeWindow();
}

void LoginWinCtrl::applyFirmNotice()
{
    if constexpr (BuildConfig::isMainBrokerBuild) {
        lblCopyright->setText(localizedString(QStringLiteral("LGW_COPYRIGHT_FERROW")));
    } else if constexpr (BuildConfig::isSecondBrokerBuild) {
        lblCopyright->setText(localizedString(QStringLiteral("LGW_COPYRIGHT_ZRM")));
        setTextColor(lblCopyright, Qt::white);
    } else if constexpr (BuildConfig::isThirdBrokerBuild) {
        lblCopyright->setText(localizedString(QStringLiteral("LGW_COPYRIGHT_PELLORY")));
    }
}

void LoginWinCtrl::setFocusLoginWinCtrl()
{
    QList<QWidget *> chain{usernameTF, passwordSTF};
    if (!themestyleCmb->isHidden())
        chain.append(themestyleCmb);
    if (!languageCmb->isHidden())
        chain.append(languageCmb);
    chain << isSaveUserBtn << isSavePassBtn << loginBtn;
    for (int i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i), chain.at(i + 1));
    // Every Tab stop shows the focus, the agreement view's buttons too.
    focusRing->setTargets(chain + QList<QWidget *>{btnService, btnAgree, btnLaterButton});
    m_firstFocusPending = true;
    QTimer::singleShot(100, this, &LoginWinCtrl::setFirstFocus);
}

void LoginWinCtrl::setFirstFocus()
{
    m_firstFocusPending = false;
    if (isSaveUserBtn->isChecked() && !isSavePassBtn->isChecked())
        passwordSTF->setFocus();
    else
        usernameTF->setFocus();
}

void LoginWinCtrl::controlTextDidChange()
{
    loginBtn->setEnabled(!usernameTF->text().isEmpty() && !passwordSTF->text().isEmpty());
}

void LoginWinCtrl::setFocusRingsShown(bool shown)
{
    for (QLineEdit *field : {usernameTF, passwordSTF}) {
        field->setProperty("showsFocusRing", shown);
        field->setAttribute(Qt::WA_MacShowFocusRect, shown);
        field->update();
    }
}

// ---------------------------------------------------------------------------
// Banner

void LoginWinCtrl::loadHTMLBanner()
{
    if (m_bannerUrl.isEmpty() || !m_bannerUrl.isValid())
        return;
    QNetworkRequest request(m_bannerUrl);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(QString::fromUtf8(BuildConfig::productTitle),
                                                  QString::fromUtf8(BuildConfig::shortVersionString)));
    request.setSslConfiguration(ConnectionUtils::sslConfigurationTrusting(QByteArray(BuildConfig::trustedCertificatePem)));
    const QUrl url = m_bannerUrl;
    SharedUrlSession::shared().get(request, kMaxBannerBytes, 30000, this, [this, url](const UrlSessionResponse &reply) {
        if (reply.error || !reply.data || !reply.hasResponse || reply.statusCode <= 0 || reply.statusCode >= 400)
            return; // the banner stays empty
        wvHTMLbanner->document()->setBaseUrl(url);
        wvHTMLbanner->setHtml(QString::fromUtf8(*reply.data));
    });
}

bool LoginWinCtrl::decidePolicyForNavigation(const QUrl &url)
{
    const QUrl resolved = m_bannerUrl.resolved(url);
    if (resolved == m_bannerUrl)
        return true;
    BrowserUrl::openInBrowser(resolved, this);
    return false;
}

// ---------------------------------------------------------------------------
// Display operations

void LoginWinCtrl::showErrorTextBox()
{
    if (m_errorBoxShown)
        return;
    m_errorBoxShown = true;
    errorTF->setReadOnly(true);
    errorTF->setTextInteractionFlags(Qt::NoTextInteraction);
    errorTF->viewport()->setCursor(Qt::ArrowCursor);
    // The banner gives the box its lower part (and its page may scroll).
    wvHTMLbanner->resize(wvHTMLbanner->width(), wvHTMLbanner->height() - kErrorBoxHeight);
    wvHTMLbanner->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    errorScrollview->show();
}

void LoginWinCtrl::hideErorTextBox()
{
    if (!m_errorBoxShown) {
        errorScrollview->hide();
        return;
    }
    m_errorBoxShown = false;
    errorScrollview->hide();
    wvHTMLbanner->resize(wvHTMLbanner->width(), wvHTMLbanner->height() + kErrorBoxHeight);
    wvHTMLbanner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void LoginWinCtrl::showError(const OptionalText &text)
{
    // Read here: the failed request was sent by the calling thread.
    const OptionalText cause = ConnectionUtils::lastFailureOfThisThread();
    const std::optional<int> causeCode = ConnectionUtils::lastFailureCodeOfThisThread();
    platform::runOnMainAndWait([this] { showErrorTextBox(); });
    platform::runOnMainAndWait([this, text, cause, causeCode] { displayError(text, cause, causeCode); });
    platform::runOnMainAndWait([this] { progressView->hide(); });
}

void LoginWinCtrl::displayError(const OptionalText &text, const OptionalText &cause, std::optional<int> causeCode)
{
    setFocusRingsShown(true);
    const bool hasText = text && !text->isEmpty();
    const bool certificate = causeCode && TransportError::isCertificateFailure(*causeCode);
    errorTF->setPlainText(hasText           ? *text
                              : certificate ? localizedString(QStringLiteral("ERR_SERVICE_CERTIFICATE_NOT_TRUSTED"))
                                            : localizedString(QStringLiteral("LGW_CONNECTION_ERROR")));
    writeLog(QStringLiteral("Pull Exception: "), hasText ? *text : cause.value_or(kNoCauseLogText), true);
    loginBtn->show();
    wvHTMLbanner->show();
    usernameTF->setFocus();
}

QString LoginWinCtrl::progressStatusText(int value)
{
    return LoadProgress::statusText(value);
}

QString LoginWinCtrl::progressPercentText(int value)
{
    return LoadProgress::percentText(value);
}

void LoginWinCtrl::updateProgressBar()
{
    QProgressBar *bar = progressView->progressBar;
    // The indicator keeps its value within its range.
    const int value = std::clamp(bar->value() + 1, bar->minimum(), bar->maximum());
    bar->setValue(value);
    progressView->statusTF->setText(progressStatusText(value));
    progressView->progressTF->setText(progressPercentText(value));
}

bool LoginWinCtrl::validateUserID() const
{
    return usernameTF->text().length() <= kMaxUserIdLength;
}

void LoginWinCtrl::updateLoginWinSetting(bool save)
{
    SettingInfo *store = SettingInfo::existingSettingInfo();
    if (!save) {
        if (store) {
            store->setThemeType(m_oldThemeType);
            store->saveSettingsToFile();
        }
    } else if (themestyleCmb) {
        m_oldThemeType = themestyleCmb->currentIndex();
    }
}

// ---------------------------------------------------------------------------
// Menu and close

void LoginWinCtrl::openVersionScreen()
{
    if (!m_versionDisplayDlg)
        m_versionDisplayDlg = std::make_unique<VersionDisplayDlg>();
    m_versionDisplayDlg->setWindowModality(Qt::ApplicationModal);
    centerWindowOnWindow(m_versionDisplayDlg.get(), this);
    showModalWindowAboveParent(m_versionDisplayDlg.get(), this);
}

void LoginWinCtrl::closeApp()
{
    if (m_delegate)
        m_delegate->terminateApplication();
}

void LoginWinCtrl::closeWindow()
{
    closeApp();
}

void LoginWinCtrl::hiddenCancelClicked()
{
    closeApp();
}

// ---------------------------------------------------------------------------
// Login

void LoginWinCtrl::loginClick()
{
    if (!m_loaded || isLoginRunning())
        return;
    if (!validateUserID()) {
        showError(localizedString(QStringLiteral("LOGIN_VALIDATE_USERID")));
        return;
    }
    loginBtn->hide();
    wvHTMLbanner->hide();
    hideErorTextBox();

    progressView->progressTF->setText(progressPercentText(0));
    progressView->statusTF->setText(progressStatusText(0));
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    progressView->setBackground(palette().color(QPalette::Window));
    progressView->show();
    progressView->raise();
    progressView->progressBar->setRange(0, 10);
    progressView->progressBar->setValue(0);

    // The fields are read here, on the GUI thread; the login thread only
    // gets the values.
    setFocusRingsShown(false);
    const QString userId = usernameTF->text();
    const QString password = passwordSTF->text();
    startThread([this, userId, password] { loadUserInfo(userId, password); });
}

void LoginWinCtrl::startThread(std::function<void()> body)
{
    waitForLoginThread();
    ++m_loginAttempts;
    m_loginRunning = true;
    QThread *thread = QThread::create([this, body = std::move(body)] {
        // The session's work, which the session's end joins (waitForLoginThread).
        const platform::SessionWork::Scope work;
        body();
        m_loginRunning = false;
    });
    thread->setObjectName(QStringLiteral("Corvane.Login"));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_loginThread = thread;
    thread->start();
}

void LoginWinCtrl::waitForLoginThread()
{
    QThread *thread = m_loginThread;
    if (!thread)
        return;
    while (!thread->wait(QDeadlineTimer(10)))
        platform::runPendingMainThreadWork();
}

void LoginWinCtrl::loadUserInfo(const QString &userId, const QString &password)
{
    LoginWinCtrlDelegate *delegate = m_delegate;
    if (!delegate || !delegate->service()) {
        showError(std::nullopt);
        return;
    }
    WebService *service = delegate->service();
    const QString checkVersion = delegate->checkAppliVer();
    const QString appliVer = WebService::applicationVersionText(checkVersion);
    writePrivateLog(platform::format(QStringLiteral("%@, osVer: %@"), QStringLiteral("loadUserInfo"),
                                     appliVer.section(u' ', -1)));

    NSCustomResult errorMsg;
    const auto userInfo = service->loginWithUserId(userId, password, QStringLiteral("1"), QStringLiteral("12"),
                                                   appliVer, checkVersion, QString::fromUtf8(BuildConfig::apiKey),
                                                   QStringLiteral("1"), QStringLiteral("0"), errorMsg);
    const bool success = userInfo && errorMsg.result && *errorMsg.result == u"OK";
    if (!success) {
        OptionalText text = delegate->processPullError(errorMsg.result);
        if (!text)
            text = errorMsg.message;
        showError(text);
        return;
    }

    const AgreementDto agreement = userInfo->agreementDto.value_or(AgreementDto{});
    // A reply without a deadline flag has nothing to consent to.
    const QString deadlineFlag = agreement.deadlineFlag.value_or(QStringLiteral("0"));
    if (deadlineFlag == u"0") {
        platform::runOnMainAndWait([this] { prepareUserInfoToLogin(); });
        startLoad(true);
    } else {
        const UserInfoDto info = *userInfo;
        platform::runOnMainAndWait([this, info] { showAgreementView(info); });
    }
    platform::runOnMainAndWait([this] { hideErorTextBox(); });
}

void LoginWinCtrl::startLoad(bool waitForStartup)
{
    LoginWinCtrlDelegate *delegate = m_delegate;
    if (!delegate)
        return;
    // An automatic login may finish before the start-up has brought the
    // stored pairs and the user settings into memory; the load reads both.
    if (waitForStartup)
        delegate->waitUntilStartupComplete();
    if (InitialDataLoading *load = delegate->initialDataLoading())
        load->startInitialLoad(this, m_inputs);
}

void LoginWinCtrl::prepareUserInfoToLogin()
{
    m_inputs.username = usernameTF->text();
    m_inputs.usernameTmp = usernameTF->text();
    m_inputs.password = passwordSTF->text();
    m_inputs.passwordTmp = passwordSTF->text();
    m_inputs.themeType = themestyleCmb->currentIndex();
    m_inputs.languageType = languageCmb->currentIndex();
    m_inputs.isSaveUsername = isSaveUserBtn->isChecked();
    m_inputs.isSavePassword = isSavePassBtn->isChecked();
}

void LoginWinCtrl::showAgreementView(const UserInfoDto &userInfo)
{
    const AgreementDto agreement = userInfo.agreementDto.value_or(AgreementDto{});
    m_documentUrl = agreement.documentUrl;
    m_consentDocumentId = agreement.consentDocumentId;
    detailView->setBackground(palette().color(QPalette::Window));
    QPalette labelPalette = lblInformation->palette();
    labelPalette.setColor(QPalette::Window, Qt::white);
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    lblInformation->setPalette(labelPalette);
    btnAgree->setText(localizedString(QStringLiteral("LI_agree")));
    btnLaterButton->setText(localizedString(QStringLiteral("LI_later")));
    btnService->setText(localizedString(QStringLiteral("LI_service")));
    progressView->hide();
    hideErorTextBox();
    detailView->show();
    detailView->raise();
    btnAgree->setEnabled(false);
    if (agreement.canAgreementMsg)
        setAgreementText(*agreement.canAgreementMsg);
    bool isInt = false;
    const int flag = agreement.deadlineFlag.value_or(QString()).trimmed().toInt(&isInt);
    btnLaterButton->setEnabled(isInt && flag == 1);
}

void LoginWinCtrl::setAgreementText(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    const QString family = lblInformation->font().family();
    double size = lblInformation->font().pointSizeF() + 0.1;
    const double labelWidth = std::max(1, lblInformation->width());
    const double labelHeight = lblInformation->height();
    double required = 999999;
    while (required > labelHeight && size > 0.2) {
        size -= 0.1;
        QFont font(family);
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font);
        int count = 0;
        double tallest = 0;
        for (const QString &line : lines) {
            if (line.isEmpty()) {
                count += 1;
                continue;
            }
            const QRectF drawn = metrics.boundingRect(line);
            count += static_cast<int>(std::ceil(drawn.width() / labelWidth));
            tallest = std::max(tallest, drawn.height());
        }
        required = count * (tallest + 0.5);
    }
    QFont font(family);
    font.setPointSizeF(size);
    lblInformation->setFont(font);
    lblInformation->setText(text);
}

void LoginWinCtrl::btnServiceClick()
{
    if (m_documentUrl)
        BrowserUrl::openInBrowser(*m_documentUrl, this);
    btnAgree->setEnabled(true);
}

void LoginWinCtrl::webWinWillClose()
{
    btnAgree->setEnabled(true);
}

void LoginWinCtrl::btnAgreeClick()
{
    progressView->show();
    progressView->stackUnder(detailView);
    btnService->setText(localizedString(QStringLiteral("LI_service_after_agree")));
    WebService *service = m_delegate ? m_delegate->service() : nullptr;
    if (!service)
        return;
    NSCustomResult errorMsg;
    // The consent runs here on the GUI thread; the window waits for it.
    const platform::SessionWork::SynchronousDialog request;
    const bool agreed =
        service->executeAllAgreement(m_consentDocumentId.value_or(QString()), errorMsg, screenTag("btnAgreeClick"));
    if (agreed) {
        detailView->hide();
        prepareUserInfoToLogin();
        startThread([this] { startLoad(true); });
        return;
    }
    if (errorMsg.message && !errorMsg.message->isEmpty()) {
        m_errorBox = std::make_unique<AlertDlgCtrl>(localizedString(QStringLiteral("CM_DLG_WD_Error_Title")),
                                                   errorMsg.message);
        m_errorBox->showAlertWindow(this);
    }
}

void LoginWinCtrl::btnLater()
{
    progressView->show();
    detailView->hide();
    prepareUserInfoToLogin();
    startThread([this] { startLoad(true); });
}
