#pragma once
// The login window: user id and password, theme and language pop-ups, the
// check boxes that keep the user id and the password, the banner, the error
// text box, the firm notice, and the two panels laid over the controls while
// a login runs (progress) or a document waits for consent (agreement). Its
// look comes from the bundle's "Configure". While it is up, its menu bar
// holds the small login menu.
//
// Window work runs on the GUI thread. The login request runs on a thread
// of its own, made for each attempt; it gets the user's input as values
// read on the GUI thread, and every change to the window goes back there.
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <memory>
#include "platform/Types.h"
#include "session/Configure.h"
#include "session/InitialDataLoading.h"

class AlertDlgCtrl;
class FocusRing;
class LoginConfig;
class LoginProgressView;
class LoginWinCtrlDelegate;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QTextEdit;
class QThread;
class VersionDisplayDlg;
struct UserInfoDto;

class LoginWinCtrl : public QMainWindow
{
    Q_OBJECT
public:
    // Geometry of the window as laid out (the pop-up rows and the error box
    // change it).
    static constexpr int kWindowWidth = 420;
    static constexpr int kWindowHeight = 516;
    static constexpr int kHiddenPopUpsShift = 44;
    // The error box with the gaps above and below it: the controls under
    // the banner move down by this while it is shown.
    static constexpr int kErrorBoxHeight = 56;
    static constexpr int kErrorBoxGap = 4;
    static constexpr int kMaxUserIdLength = 24;

    LoginWinCtrl(const QString &windowNibName, bool isInitializeLogin);
    ~LoginWinCtrl() override;

    LoginWinCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(LoginWinCtrlDelegate *delegate) { m_delegate = delegate; }
    // The banner page (the build's by default); an empty URL loads nothing.
    // It is fetched through the service client's session under its rule
    // (TLS, or plain HTTP on loopback only); a page over kMaxBannerBytes, or
    // any failure, leaves the banner empty.
    static constexpr qint64 kMaxBannerBytes = 1024 * 1024;
    void setBannerUrl(const QUrl &url) { m_bannerUrl = url; }
    QUrl bannerUrl() const { return m_bannerUrl; }
    // The look to apply instead of the shared configuration's (before showWindow).
    void setLoginConfig(const LoginConfig &config);

    // Builds the window on first call (windowDidLoad) and shows it.
    void showWindow();
    bool isWindowLoaded() const { return m_loaded; }

    // ---- Display operations used by the login and the initial load ----
    // Main thread only.
    void showErrorTextBox();
    void hideErorTextBox();
    void updateProgressBar();
    // The log gets the text, or without one the cause (what went wrong with
    // the request that brought no text).
    // Without a text: the connection error, or the untrusted certificate
    // when the failed request's code says so.
    void displayError(const OptionalText &text, const OptionalText &cause = std::nullopt,
                      std::optional<int> causeCode = std::nullopt);
    // Any thread; waits for the window work. Without a text the cause logged
    // is the failure of the last request of the calling thread.
    void showError(const OptionalText &text);
    // True when the user id has at most kMaxUserIdLength characters.
    bool validateUserID() const;
    void updateLoginWinSetting(bool save);
    // Closes the window at the hand-over to the main window (main thread);
    // unlike the user's close, the application goes on.
    void closeLoginWindow();

    // The status and percent lines of a progress value (0 to 10).
    static QString progressStatusText(int value);
    static QString progressPercentText(int value);

    // ---- Login and agreement ----
    void loginClick();
    void prepareUserInfoToLogin();
    void setAgreementText(const QString &text);
    void btnAgreeClick();
    void btnLater();
    void btnServiceClick();
    void webWinWillClose();
    // True once a login thread has been started and has not finished.
    bool isLoginRunning() const { return m_loginRunning.load(); }
    // True from the window's set-up until its delayed first focus has been given.
    bool isFirstFocusPending() const { return m_firstFocusPending; }
    // Waits (serving the main thread's hand-offs) until no login thread runs.
    void waitForLoginThread();

    // Navigation policy of the banner: answers whether the URL loads in the
    // banner itself; any other address is handed to the browser (web pages
    // only, http upgraded to https).
    bool decidePolicyForNavigation(const QUrl &url);

    // ---- Menu and close ----
    void openVersionScreen();
    void closeApp();
    void hiddenCancelClicked();

    // ---- State ----
    bool isInitializeLogin() const { return m_isInitializeLogin; }
    LoginInputs loginInputs() const { return m_inputs; }
    OptionalText documentUrl() const { return m_documentUrl; }
    OptionalText consentDocumentId() const { return m_consentDocumentId; }
    int oldThemeType() const { return m_oldThemeType; }
    AlertDlgCtrl *errorBox() const { return m_errorBox.get(); }
    // How many times a login thread was started (tests, diagnostics).
    int loginAttempts() const { return m_loginAttempts; }

    // ---- Interface elements ----
    QLineEdit *usernameTF = nullptr;
    QLineEdit *passwordSTF = nullptr;
    QComboBox *themestyleCmb = nullptr;
    QComboBox *languageCmb = nullptr;
    QLabel *lbUserName = nullptr;
    QLabel *lbPassWord = nullptr;
    QLabel *lbTheme = nullptr;
    QLabel *lbLanguage = nullptr;
    QCheckBox *isSaveUserBtn = nullptr;
    QCheckBox *isSavePassBtn = nullptr;
    QWidget *saveUserPassContainerView = nullptr;
    QPushButton *loginBtn = nullptr;
    QTextEdit *errorTF = nullptr;
    QScrollArea *errorScrollview = nullptr;
    QTextBrowser *wvHTMLbanner = nullptr;
    QLabel *lblCopyright = nullptr;
    LoginProgressView *progressView = nullptr;
    LoginProgressView *detailView = nullptr;
    QLabel *lblInformation = nullptr;
    QFrame *boxInfo = nullptr;
    QPushButton *btnAgree = nullptr;
    QPushButton *btnLaterButton = nullptr;
    QPushButton *btnService = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *imgBackGround = nullptr;
    QLabel *imgLogoProgressView = nullptr;
    QLabel *imgBgProgressView = nullptr;
    QLabel *imgLogoDetailView = nullptr;
    QLabel *imgBgDetailView = nullptr;
    QFrame *bxComponent = nullptr;
    // Drawn around the control that has the focus.
    FocusRing *focusRing = nullptr;

public slots:
    // The login menu's and the window's close actions: end the application.
    void closeWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void windowDidLoad();
    void buildWindow();
    void applyTheme();
    void loadHTMLBanner();
    void createLoginMenu();
    void hidenDefaultMenu();
    void setFocusLoginWinCtrl();
    void setFirstFocus();
    void updateCloseWindowButtonAction();
    void fillSavedCredentials();
    void fitWindowToContent();
    // Moves the widgets by dy and makes the window dy taller (the
    // background and the two panels with it).
    void moveLowerPart(const QList<QWidget *> &widgets, int dy);
    void controlTextDidChange();
    void setFocusRingsShown(bool shown);
    void applyFirmNotice();

    // The login thread's body; userId and password were read on the GUI thread.
    void loadUserInfo(const QString &userId, const QString &password);
    void showAgreementView(const UserInfoDto &userInfo);
    void startLoad(bool waitForStartup);
    void startThread(std::function<void()> body);

    QString m_windowNibName;
    bool m_isInitializeLogin = false;
    bool m_loaded = false;
    bool m_errorBoxShown = false;
    bool m_popUpsShifted = false;
    bool m_closingForHandOver = false;
    bool m_firstFocusPending = false;
    LoginWinCtrlDelegate *m_delegate = nullptr;
    QUrl m_bannerUrl;
    std::unique_ptr<LoginConfig> m_loginConfig;

    LoginInputs m_inputs;
    OptionalText m_documentUrl;
    OptionalText m_consentDocumentId;
    int m_oldThemeType = 0;
    std::unique_ptr<VersionDisplayDlg> m_versionDisplayDlg;
    std::unique_ptr<AlertDlgCtrl> m_errorBox;

    std::atomic<bool> m_loginRunning{false};
    QPointer<QThread> m_loginThread;
    int m_loginAttempts = 0;
};
