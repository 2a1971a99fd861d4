// The login window on its own: its look from the configuration, the
// offscreen renders in both themes and languages, the error box and the
// banner, the progress texts, the login button and the first focus.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QSet>
#include <QTextBrowser>

#include "AppTestSupport.h"
#include "core/LocalizedText.h"
#include "session/LoginProgressView.h"
#include "session/LoginWinCtrlDelegate.h"
#include "support/LoopbackHttpServer.h"
#include "ui/kit/FocusRing.h"
#include "support/TestOutput.h"
#include "support/Wait.h"

using namespace apptest;

namespace {

// Opens the login window without a session around it. Tests write their settings to store first
// and then call open(), since the window takes theme, language and saved credentials from there.
// The window is kept in the fixture so that it can be replaced or dropped between cases.
class LoginWindowTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        store = SettingInfo::getSettingInfo();
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what the window was using, the
        // settings among them.
        window.reset();
        AppFixture::TearDown();
    }

    // Replaces any window opened before, so references and widget pointers taken from the earlier
    // one end here. The configuration is set before showWindow(); without one, the window keeps
    // its own.
    LoginWinCtrl &open(const std::optional<LoginConfig> &config = std::nullopt, bool initialize = false)
    {
        window = std::make_unique<LoginWinCtrl>(QStringLiteral("LoginWinCtrl"), initialize);
        // An empty address keeps the tests that are not about the banner from fetching one.
        window->setBannerUrl(QUrl());
        if (config)
            window->setLoginConfig(*config);
        window->showWindow();
        return *window;
    }

    // A configuration that differs between tests only in the two flags that show or hide the
    // pop-ups.
    static LoginConfig config(bool showTheme, bool showLanguage)
    {
        LoginConfig c;
        c.title = QStringLiteral("Corvane");
        c.arrThemeItems = {QStringLiteral("Blue"), QStringLiteral("White")};
        c.arrLangItems = {QStringLiteral("日本語"), QStringLiteral("English")};
        c.showSelectTheme = showTheme;
        c.showSelectLanguage = showLanguage;
        return c;
    }

    // Opens the window in each theme and language in turn and checks it.
    template <class Check>
    void inEveryThemeAndLanguage(Check check)
    {
        // Runs the check four times, for theme and language 0/0, 0/1, 1/0 and 1/1. The settings
        // are written before open() because the window picks them up as it is made. An ASSERT that
        // fails inside the check ends only that run, and the remaining combinations are still
        // tried.
        for (int theme : {0, 1}) {
            for (int language : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "theme " << theme << " language " << language);
                store->setThemeType(theme);
                store->setLanguageType(language);
                check(open(), theme, language);
                window.reset();
            }
        }
    }

    // Keeps a render in the test output folder, when there is one, as
    // login-<what>-<theme>[-<language>].png.
    static void keepRender(const QImage &image, const QString &what, int theme, std::optional<int> language)
    {
        const QString outDir = testsupport::testOutputDir();
        // For "error", theme 1 and language 0 the name becomes login-error-white-ja.png; for
        // "focus-2", theme 0 and no language it is login-focus-2-blue.png. Passing the three parts
        // in one arg() call means a "%" followed by a digit in the folder name is not taken for a
        // placeholder.
        QString file = QStringLiteral("%1/login-%2-%3").arg(outDir, what, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
        if (language)
            file += *language == 0 ? QStringLiteral("-ja") : QStringLiteral("-en");
        EXPECT_TRUE(image.save(file + QStringLiteral(".png")));
    }

    SettingInfo *store = nullptr;
    std::unique_ptr<LoginWinCtrl> window;
};

// Samples every third pixel in both directions, which keeps it quick: an image of 300 by 600 needs
// 20000 looks instead of 180000. The result can be lower than the true number of colours but never
// higher. A single-coloured image gives 1 and a null one 0.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace

TEST_F(LoginWindowTest, RendersInBothThemesAndLanguagesWithTheirTexts)
{
    inEveryThemeAndLanguage([](LoginWinCtrl &w, int theme, int language) {
        // The first focus arrives a moment after opening and draws a ring, so the render waits
        // until that is over.
        ASSERT_TRUE(waitFor([&] { return !w.isFirstFocusPending(); }, 2000));

        // No configuration was passed to open(), so this is the title the window brings itself.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Corvane"));
        EXPECT_EQ(w.themestyleCmb->currentIndex(), theme);
        EXPECT_EQ(w.languageCmb->currentIndex(), language);
        EXPECT_EQ(w.themestyleCmb->count(), 2);
        // The pop-up items come from the string tables.
        EXPECT_EQ(w.themestyleCmb->itemText(0), language == 0 ? QStringLiteral("ブルー") : QStringLiteral("Blue"));
        EXPECT_EQ(w.themestyleCmb->itemText(1), language == 0 ? QStringLiteral("ホワイト") : QStringLiteral("White"));
        EXPECT_EQ(w.languageCmb->itemText(0), language == 0 ? QStringLiteral("日本語") : QStringLiteral("Japanese"));
        EXPECT_EQ(w.languageCmb->itemText(1), QStringLiteral("English"));
        EXPECT_EQ(w.lbUserName->text(), language == 0 ? QStringLiteral("ユーザーID") : QStringLiteral("User ID"));
        EXPECT_EQ(w.lbPassWord->text(), language == 0 ? QStringLiteral("パスワード") : QStringLiteral("Password"));
        EXPECT_EQ(w.loginBtn->text(), language == 0 ? QStringLiteral("ログイン") : QStringLiteral("Log in"));
        EXPECT_EQ(w.lblCopyright->text(), localizedString(QStringLiteral("LGW_COPYRIGHT_FERROW")));
        EXPECT_FALSE(w.lblCopyright->text().isEmpty());
        // Guards against the key itself being shown in place of its text, which the comparison
        // with localizedString() above could not notice.
        EXPECT_NE(w.lblCopyright->text(), QStringLiteral("LGW_COPYRIGHT_FERROW"));

        const QImage image = w.grab().toImage();
        ASSERT_FALSE(image.isNull());
        // An empty or unpainted window would have one colour or very few; the limit only has to
        // tell that apart from a drawn one.
        EXPECT_GT(distinctColours(image), 8);
        keepRender(image, QStringLiteral("window"), theme, language);
    });
}

TEST_F(LoginWindowTest, HiddenPopUpsMakeTheWindowOneRowLower)
{
    struct Case
    {
        bool theme;
        bool language;
        int lowered;
    };
    // The reference height is measured with both pop-ups shown, and that window is closed again
    // before the cases open theirs.
    const int full = [&] {
        LoginWinCtrl &w = open(config(true, true));
        const int h = w.height();
        window.reset();
        return h;
    }();
    // Theme and language share one row, so the window shrinks by the same 44 whether one or both
    // are hidden. If it is 500 high with both, it is 456 in all three cases.
    for (const Case &c : {Case{false, false, 44}, Case{false, true, 44}, Case{true, false, 44}}) {
        SCOPED_TRACE(testing::Message() << c.theme << c.language);
        LoginWinCtrl &w = open(config(c.theme, c.language));
        EXPECT_EQ(w.height(), full - c.lowered);
        EXPECT_EQ(w.themestyleCmb->isVisible(), c.theme);
        EXPECT_EQ(w.lbTheme->isVisible(), c.theme);
        EXPECT_EQ(w.languageCmb->isVisible(), c.language);
        // The progress view covers the window and has to shrink with it.
        EXPECT_EQ(w.progressView->height(), LoginWinCtrl::kWindowHeight - c.lowered);
        // The controls must move up with the lost row, or the login button would be cut off at the
        // lower edge.
        EXPECT_LT(w.loginBtn->geometry().bottom(), w.centralWidget()->height());
        window.reset();
    }
}

TEST_F(LoginWindowTest, ErrorBoxOpensInTheBannersRoomOnceAndFitsAShortMessage)
{
    inEveryThemeAndLanguage([](LoginWinCtrl &w, int theme, int language) {
        // Taken before the box is first shown, as the reference for both the opened and the closed
        // state.
        const QRect banner = w.wvHTMLbanner->geometry();
        const QSize size = w.size();
        const QRect controls = w.bxComponent->geometry();

        // Shown twice, it opens once: the banner gives up the lower part of
        // its room to the box, and the window and the controls stay.
        w.showErrorTextBox();
        w.showErrorTextBox();
        // Only the bottom edge moves, up by the height of the box. A second opening that counted
        // again would move it by twice that.
        EXPECT_EQ(w.wvHTMLbanner->geometry(), banner.adjusted(0, 0, 0, -LoginWinCtrl::kErrorBoxHeight));
        EXPECT_EQ(w.size(), size);
        EXPECT_EQ(w.bxComponent->geometry(), controls);
        const QRect box = w.errorScrollview->geometry();
        // QRect::bottom() is the last row inside the rectangle, so the box has to begin strictly
        // below it. It may end on the same row as the full banner did.
        EXPECT_GT(box.top(), w.wvHTMLbanner->geometry().bottom());
        EXPECT_LE(box.bottom(), banner.bottom());
        // Hidden twice for the same reason as shown twice: the second call must not give the
        // banner the height again and make it larger than it was.
        w.hideErorTextBox();
        w.hideErorTextBox();
        EXPECT_EQ(w.size(), size);
        EXPECT_EQ(w.wvHTMLbanner->geometry(), banner);
        EXPECT_EQ(w.bxComponent->geometry(), controls);
        EXPECT_FALSE(w.errorScrollview->isVisible());

        // No text at all shows the connection error.
        w.showError(std::nullopt);
        EXPECT_EQ(w.errorTF->toPlainText(), localizedString(QStringLiteral("LGW_CONNECTION_ERROR")));
        EXPECT_TRUE(w.errorTF->isReadOnly());

        // The messages a login shows fit without a scroll bar.
        const QStringList messages{
            localizedString(QStringLiteral("LGW_CONNECTION_ERROR")),
            localizedString(QStringLiteral("ERR_SERVICE_CERTIFICATE_NOT_TRUSTED")),
            localizedString(QStringLiteral("LOGIN_VALIDATE_USERID")),
            localizedString(QStringLiteral("WCDA_COMMON_0003")),
            QStringLiteral("ログインIDまたはパスワードが正しくありません。"),
        };
        // The last message is the service's own Japanese text, which is shown unchanged in both
        // languages, so it has to fit in either.
        for (const QString &message : messages) {
            SCOPED_TRACE(message.toStdString());
            w.showError(message);
            // Scroll bars and document size are only right once the layouts have settled; measured
            // earlier, they would still belong to the message before.
            ASSERT_TRUE(testsupport::settleLayouts(&w));
            EXPECT_FALSE(w.errorScrollview->verticalScrollBar()->isVisible());
            EXPECT_FALSE(w.errorScrollview->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(w.errorTF->verticalScrollBar()->isVisible());
            EXPECT_FALSE(w.errorTF->horizontalScrollBar()->isVisible());
            // Checks the text itself as well, since a hidden scroll bar alone does not prove that
            // the message fits.
            EXPECT_LE(w.errorTF->document()->size().height(), w.errorTF->viewport()->height());
            EXPECT_EQ(w.errorTF->width(), w.errorScrollview->viewport()->width());
        }
        // The render shows the last message of the list.
        keepRender(w.grab().toImage(), QStringLiteral("error"), theme, language);
        // A long one scrolls inside the text view, not the box.
        w.showError(QStringList(12, QStringLiteral("line")).join(u'\n'));
        // The text is twelve lines, more than the box has room for. The scrolling must fall to the
        // text view, so that two scroll bars do not appear side by side.
        ASSERT_TRUE(testsupport::settleLayouts(&w));
        EXPECT_TRUE(w.errorTF->verticalScrollBar()->isVisible());
        EXPECT_FALSE(w.errorScrollview->verticalScrollBar()->isVisible());
    });
}

TEST_F(LoginWindowTest, EveryTabStopShowsItsFocus)
{
    for (int theme : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "theme " << theme);
        store->setThemeType(theme);
        LoginWinCtrl &w = open();
        w.usernameTF->setText(QStringLiteral("demo01"));
        w.passwordSTF->setText(QStringLiteral("demo-pass")); // the login button takes the focus only when enabled
        QApplication::setActiveWindow(&w);
        // The window gives the user id the focus a moment after it opens; a
        // walk begun before would be sent back to the user id midway.
        ASSERT_TRUE(waitFor([&] { return !w.isFirstFocusPending() && w.usernameTF->hasFocus(); }, 2000));
        // With no control focused the ring disappears, which gives the picture that the focused
        // renders are compared with.
        w.usernameTF->clearFocus();
        EXPECT_TRUE(waitFor([&] { return !w.focusRing->isVisible(); }));
        const QImage unfocused = w.grab().toImage();

        // The Tab key walks the stops in order and comes back to the user id.
        const QList<QWidget *> stops{w.usernameTF,    w.passwordSTF,   w.themestyleCmb, w.languageCmb,
                                     w.isSaveUserBtn, w.isSavePassBtn, w.loginBtn,      w.usernameTF};
        // Only the first stop gets its focus directly; from there each round presses Tab once on
        // whatever has the focus. The list ends with the user id again, so the eighth stop proves
        // that the walk comes round.
        w.usernameTF->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < stops.size(); ++i) {
            QWidget *stop = stops.at(i);
            SCOPED_TRACE(stop->objectName().isEmpty() ? std::to_string(i) : stop->objectName().toStdString());
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(waitFor([&] {
                return QApplication::focusWidget() == stop && w.focusRing->isVisible() && w.focusRing->target() == stop;
            }));
            // Fatal, unlike the wait above, because everything after it measures the stop and a
            // lost focus would only produce a run of further failures.
            ASSERT_EQ(QApplication::focusWidget(), stop);
            EXPECT_TRUE(w.focusRing->isVisible());
            EXPECT_EQ(w.focusRing->target(), stop);
            // Ring and control have different parents, so the control's rectangle is brought into
            // the central widget's coordinates, in which the ring's geometry is given.
            QRect frame(stop->mapTo(w.centralWidget(), QPoint(0, 0)), stop->size());
            // A check box may be stretched wider than its title, and the ring goes round only the
            // part that is drawn. The frame is therefore cut to the size hint when that is
            // narrower.
            if (qobject_cast<QCheckBox *>(stop)) // the box and its title
                frame.setWidth(std::min(frame.width(), stop->sizeHint().width()));
            const QRect ring = w.focusRing->geometry();
            EXPECT_TRUE(ring.contains(frame)) << "the ring encloses the control";
            // Together with the check above this makes the ring larger than the control; a ring of
            // exactly the same size would fail here.
            EXPECT_FALSE(frame.contains(ring));

            // The ring is drawn: the pixels just outside the control change.
            const QImage focused = w.grab().toImage();
            // grab() pictures the whole window, while the ring's geometry counts from the central
            // widget, so it is shifted by that widget's offset before pixels are read.
            const QPoint offset = w.centralWidget()->mapTo(&w, QPoint(0, 0));
            int changed = 0;
            const QRect outside = ring.translated(offset);
            for (int x = outside.left(); x <= outside.right(); ++x)
                for (int y : {outside.top() + 1, outside.bottom() - 1})
                    changed += focused.pixel(x, y) != unfocused.pixel(x, y);
            // Two rows are compared, one just inside the ring's top edge and one just inside its
            // bottom edge. For a ring 200 wide that is 400 pixels, of which more than 100 must
            // have changed, which leaves room for rounded corners and soft edges.
            EXPECT_GT(changed, outside.width() / 2);
            // The last stop is the user id again, so its picture would repeat the first; focus-0
            // to focus-6 are kept.
            if (i < stops.size() - 1)
                keepRender(focused, QStringLiteral("focus-%1").arg(i), theme, std::nullopt);
        }

        // The ring follows its control when the error box moves it down.
        w.showError(QStringLiteral("x"));
        ASSERT_TRUE(testsupport::settleLayouts(&w));
        // The walk ended on the user id, so that is the control the ring has to surround now.
        ASSERT_EQ(QApplication::focusWidget(), w.usernameTF);
        EXPECT_TRUE(w.focusRing->geometry().contains(
            QRect(w.usernameTF->mapTo(w.centralWidget(), QPoint(0, 0)), w.usernameTF->size())));
        window.reset();
    }
}

TEST_F(LoginWindowTest, LoginButtonNeedsBothFields)
{
    // Nothing has been saved in the store, so both fields start empty and the button starts
    // disabled.
    LoginWinCtrl &w = open();
    EXPECT_FALSE(w.loginBtn->isEnabled());
    w.usernameTF->setText(QStringLiteral("demo01"));
    EXPECT_FALSE(w.loginBtn->isEnabled());
    w.passwordSTF->setText(QStringLiteral("x"));
    EXPECT_TRUE(w.loginBtn->isEnabled());
    w.passwordSTF->clear();
    EXPECT_FALSE(w.loginBtn->isEnabled());
    // Typed instead of set, so that the button is shown to follow the keyboard as well as
    // setText().
    QTest::keyClicks(w.passwordSTF, QStringLiteral("y"));
    EXPECT_TRUE(w.loginBtn->isEnabled());
}

TEST_F(LoginWindowTest, SavedUserIdWithoutSavedPasswordFocusesThePassword)
{
    struct Case
    {
        bool saveUser;
        bool savePassword;
        bool passwordFocused;
    };
    // Only a saved user id with an unsaved password leaves the password as the one thing to enter.
    // With nothing saved the user id comes first, and with both saved the focus stays on the user
    // id too.
    for (const Case &c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.saveUser << c.savePassword);
        store->setIsSaveUsername(c.saveUser);
        store->setIsSavePassword(c.savePassword);
        // The same credentials are handed over in every case; the two flags alone decide which of
        // them the new window shows.
        store->rememberLoginCredentials(QStringLiteral("demo01"), QStringLiteral("demo-pass"));
        LoginWinCtrl &w = open();
        QApplication::setActiveWindow(&w);
        // Activation focuses the first control at once; the first focus is
        // given a moment later and moves it from wherever it is.
        if (w.isFirstFocusPending())
            w.themestyleCmb->setFocus();
        // The focus is moved away only while the first focus is still to come. Afterwards nothing
        // would bring it back, and the wait below would run out.
        QLineEdit *expected = c.passwordFocused ? w.passwordSTF : w.usernameTF;
        EXPECT_TRUE(waitFor([&] { return !w.isFirstFocusPending() && expected->hasFocus(); }, 2000));
        EXPECT_EQ(w.usernameTF->text(), c.saveUser ? QStringLiteral("demo01") : QString());
        EXPECT_EQ(w.passwordSTF->text(), c.savePassword ? QStringLiteral("demo-pass") : QString());
        EXPECT_EQ(w.isSaveUserBtn->isChecked(), c.saveUser);
        window.reset();
    }
}

TEST_F(LoginWindowTest, ProgressAdvancesThroughItsTextsAndStopsAtTheEnd)
{
    struct Case
    {
        int language;
        QString login;
        QString master; // "%1" is the step, "1-1" to "2-5"
        QString connecting;
        QString percent; // "%1" is the percentage
    };
    const Case cases[] = {
        {0, QStringLiteral("ログイン"), QStringLiteral("マスタ取得中...(%1)"), QStringLiteral("サーバ接続中..."),
         QStringLiteral("%1％完了")},
        {1, QStringLiteral("Logging in"), QStringLiteral("Loading master data...(%1)"),
         QStringLiteral("Connecting to the server..."), QStringLiteral("%1% done")},
    };
    // These seven steps plus three connecting texts make the ten updates of the bar. Update 1
    // shows "1-1", update 7 shows "2-5", and updates 8 to 10 show the connecting text.
    const QStringList masterSteps{"1-1", "1-2", "2-1", "2-2", "2-3", "2-4", "2-5"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        store->setLanguageType(c.language);
        QStringList expected;
        for (const QString &step : masterSteps)
            expected.append(c.master.arg(step));
        expected << c.connecting << c.connecting << c.connecting;
        // Status 0 is the text before any progress. It is asked for without a window, so it
        // depends only on the language set above.
        EXPECT_EQ(LoginWinCtrl::progressStatusText(0), c.login);
        LoginWinCtrl &w = open();
        // With a range of 0 to 10 each update is worth ten percent, so the third one reads 30. The
        // value is set to 0 so that the first update leads to 1.
        w.progressView->progressBar->setRange(0, 10);
        w.progressView->progressBar->setValue(0);
        for (int n = 1; n <= 10; ++n) {
            w.updateProgressBar();
            // The list counts from 0 and the updates from 1.
            EXPECT_EQ(w.progressView->statusTF->text(), expected.at(n - 1)) << n;
            EXPECT_EQ(w.progressView->progressTF->text(), c.percent.arg(n * 10)) << n;
        }
        // Past the end it stays at the maximum.
        w.updateProgressBar();
        EXPECT_EQ(w.progressView->progressBar->value(), 10);
        EXPECT_EQ(w.progressView->progressTF->text(), c.percent.arg(100));
        window.reset();
    }
}

TEST_F(LoginWindowTest, AgreementTextIsFittedToTheLabel)
{
    LoginWinCtrl &w = open();
    // The label's normal size, which a short text must keep and a long one must go below.
    const double before = w.lblInformation->font().pointSizeF();
    w.setAgreementText(QStringLiteral("短い説明"));
    EXPECT_NEAR(w.lblInformation->font().pointSizeF(), before, 0.05);

    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("取引約款が改定されました。内容をご確認のうえ同意してください。\n");
    w.setAgreementText(longText);
    const double reduced = w.lblInformation->font().pointSizeF();
    // Half a point is well beyond the tolerance of 0.05 used for the short text, so a rounding
    // difference cannot pass for a reduction.
    EXPECT_LT(reduced, before - 0.5);
    // Fitting changes only the font size; the text must not be shortened.
    EXPECT_EQ(w.lblInformation->text(), longText);
}

TEST_F(LoginWindowTest, BannerLinksGoToTheBrowserAsWebPagesOnly)
{
    LoginWinCtrl &w = open();
    w.setBannerUrl(QUrl(QStringLiteral("https://127.0.0.1:18443/free/banner")));
    // The banner's own address is let through and loads in place, so nothing is passed to the
    // browser.
    EXPECT_TRUE(w.decidePolicyForNavigation(QUrl(QStringLiteral("https://127.0.0.1:18443/free/banner"))));
    EXPECT_TRUE(m_opened.isEmpty());
    // Both links are refused inside the banner, but only the web page goes on to the browser, and
    // as https although the link says http. The file link is dropped, which is why one entry is
    // expected after two refusals.
    EXPECT_FALSE(w.decidePolicyForNavigation(QUrl(QStringLiteral("http://example.com/news"))));
    EXPECT_FALSE(w.decidePolicyForNavigation(QUrl(QStringLiteral("file:///etc/passwd"))));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl(QStringLiteral("https://example.com/news")));
}

// The banner comes through the service client's session under its rule (TLS,
// or plain HTTP to loopback only), and a page too large is not shown.
TEST_F(LoginWindowTest, BannerIsFetchedUnderTheServiceRuleAndBounded)
{
    // Any path ending in "/big" gets a page 4096 bytes over the limit, and every other path gets
    // the small one. The server also counts requests, which the checks below rely on.
    LoopbackHttpServer server(LoopbackHttpServer::Mode::plain, [](const LoopbackHttpServer::Request &r) {
        LoopbackHttpServer::Response page;
        page.headers = {{"Content-Type", "text/html"}};
        page.body = r.path.endsWith("/big") ? QByteArray(LoginWinCtrl::kMaxBannerBytes + 4096, 'x')
                                            : QByteArray("<p>Campaign</p>");
        return page;
    });
    ASSERT_TRUE(server.isListening());
    // Does what open() does but with a real banner address. The returned view belongs to the
    // window, so each call makes the pointer from the call before invalid.
    const auto bannerFrom = [&](const QUrl &url) {
        window = std::make_unique<LoginWinCtrl>(QStringLiteral("LoginWinCtrl"), false);
        window->setBannerUrl(url);
        window->showWindow();
        return window->wvHTMLbanner;
    };
    const auto shown = [](QTextBrowser *banner) { return banner->toPlainText().trimmed(); };

    QTextBrowser *banner = bannerFrom(server.url(QStringLiteral("/banner")));
    ASSERT_TRUE(waitFor([&] { return shown(banner) == QStringLiteral("Campaign"); }));

    banner = bannerFrom(server.url(QStringLiteral("/big")));
    // One request for the small page and one for the large page. Waiting for the second proves
    // that the large page was really asked for, and that an empty banner does not just mean
    // nothing was fetched.
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2; }));
    // There is no event for something not being shown, so the page gets a fixed time in which it
    // could wrongly appear.
    QTest::qWait(300);
    EXPECT_TRUE(shown(banner).isEmpty());

    // Plain HTTP to another host is refused before anything is sent, even
    // where a proxy would carry it.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server.port()));
    banner = bannerFrom(QUrl(QStringLiteral("http://banner.example/banner")));
    QTest::qWait(500);
    // The proxy applies to the whole process, so it is taken out before the checks and cannot
    // affect later tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(shown(banner).isEmpty());
}


namespace {

// Stands in for the session and only counts how often the window asks for the application to end.
// The other answers are null or empty, which is enough for a window that is closed without a
// login.
class TerminationRecorder : public LoginWinCtrlDelegate
{
public:
    WebService *service() override { return nullptr; }
    QString checkAppliVer() const override { return QString(); }
    OptionalText processPullError(const OptionalText &) override { return std::nullopt; }
    void waitUntilStartupComplete() override {}
    InitialDataLoading *initialDataLoading() override { return nullptr; }
    void terminateApplication() override { ++terminations; }
    int terminations = 0;
};

} // namespace

TEST_F(LoginWindowTest, ClosingByTheUserEndsTheApplicationButTheHandOverDoesNot)
{
    TerminationRecorder recorder;
    LoginWinCtrl &w = open();
    w.setDelegate(&recorder);
    // Closing by the user asks the delegate to end the application and leaves the window itself
    // open, so the same window can be used for the second way of closing.
    w.close();
    EXPECT_EQ(recorder.terminations, 1);
    EXPECT_TRUE(w.isVisible());
    w.closeWindow();
    EXPECT_EQ(recorder.terminations, 2);

    // The hand-over after a login closes the window for real, and the count has to stay at 2.
    w.closeLoginWindow();
    EXPECT_EQ(recorder.terminations, 2);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(LoginWindowTest, LoginInputsKeepThePasswordInTheFileOnlyWhenAskedTo)
{
    for (bool savePassword : {false, true}) {
        SCOPED_TRACE(savePassword);
        LoginInputs inputs;
        // The Tmp fields are filled as well, so that the empty passwordTmp found at the end is the
        // work of writeToStore() and not of missing input.
        inputs.username = inputs.usernameTmp = QStringLiteral("demo01");
        inputs.password = inputs.passwordTmp = QStringLiteral("demo-pass");
        inputs.themeType = 1;
        inputs.languageType = 1;
        inputs.isSaveUsername = true;
        inputs.isSavePassword = savePassword;
        ASSERT_TRUE(inputs.writeToStore(*store));
        // Within the running session the password is available in both rounds; the choice concerns
        // only the file.
        EXPECT_EQ(store->sessionPassword().value_or(QString()), QStringLiteral("demo-pass"));

        // Read back through a reopened store, since the instance just written to could answer from
        // memory.
        SettingInfo *reread = reopenStore();
        ASSERT_NE(reread, nullptr);
        EXPECT_EQ(reread->themeType(), 1);
        EXPECT_EQ(reread->languageType(), 1);
        EXPECT_TRUE(reread->isSaveUsername());
        // A value that is absent or cannot be decrypted turns into an empty string here and fails
        // the comparison.
        EXPECT_EQ(SettingInfo::decryptStoredText(reread->username().value_or(QString())).value_or(QString()),
                  QStringLiteral("demo01"));
        const QString storedPassword =
            SettingInfo::decryptStoredText(reread->password().value_or(QString())).value_or(QString());
        // In the first round an empty string is expected, in the second the password itself.
        EXPECT_EQ(storedPassword, savePassword ? QStringLiteral("demo-pass") : QString());
        const QString storedTmp =
            SettingInfo::decryptStoredText(reread->passwordTmp().value_or(QString())).value_or(QString());
        // The temporary copy must not reach the file in either round, even when saving the
        // password was chosen.
        EXPECT_TRUE(storedTmp.isEmpty());
        // Reopening replaced the instance, so the next round has to write through the new pointer.
        store = reread;
    }
}
