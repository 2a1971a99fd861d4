// Window helpers: which addresses may go to the browser, the input lock of a
// window, and the side badge.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/kit/WindowHelpers.h"

namespace {

TEST(WindowHelpersTest, OnlyWebPagesGoToTheBrowserAndHttpBecomesHttps)
{
    struct Case
    {
        const char *in;
        const char *out;  // nullptr: refused
    };
    const QList<Case> cases = {
        {"https://example.com/deposit?t=1", "https://example.com/deposit?t=1"},
        {"http://example.com/page", "https://example.com/page"},
        {"HTTP://example.com/", "https://example.com/"},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.com/x", nullptr},
        {"example.com/no-scheme", nullptr},
        {"", nullptr},
    };
    QList<QUrl> opened;
    // Takes the place of the real browser and records each address as it arrives, after any
    // rewriting of the scheme.
    setBrowserOpenerForTesting([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        const bool handed = openURLInBrowserWithBounds(QString::fromLatin1(c.in), 0, 0, 880, 412);
        EXPECT_EQ(handed, c.out != nullptr);
        if (c.out) {
            // Ends the test here if nothing was recorded, since last() must not be called on an
            // empty list.
            ASSERT_FALSE(opened.isEmpty());
            EXPECT_EQ(opened.last().toString(), QString::fromLatin1(c.out));
        }
    }
    // Three of the eight inputs are accepted. A refused address that still reached the opener
    // would only show up in this count.
    EXPECT_EQ(opened.size(), 3);
    // The opener refers to the local list, so it has to go before the list does.
    setBrowserOpenerForTesting(nullptr);
}

TEST(WindowHelpersTest, ALockedWindowIgnoresClicksAndTheButtonLosesItsShortcut)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("OK"));
    auto *other = new QPushButton(QStringLiteral("Other"));
    layout->addWidget(button);
    layout->addWidget(other);
    window.show();
    // The spy sits on the other button because the lock is requested through one button but must
    // cover the whole window.
    QSignalSpy clicks(other, &QPushButton::clicked);

    lockWindowInput(button);
    EXPECT_TRUE(isWindowInputLocked(other));
    EXPECT_TRUE(button->shortcut().isEmpty());
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);

    unlockWindowInput(button);
    EXPECT_FALSE(isWindowInputLocked(other));
    // The button had no shortcut before the lock, so Escape is assigned by the unlocking and not
    // restored from an earlier state.
    EXPECT_EQ(button->shortcut(), QKeySequence(Qt::Key_Escape));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    lockWindowInput(nullptr);  // nothing happens
    unlockWindowInput(nullptr);
}

TEST(WindowHelpersTest, SideTwoIsTheSellBadgeAndEveryOtherSideTheBuyBadge)
{
    ImageSellBuyManager &badges = ImageSellBuyManager::sharedInstance();
    // Side and image type are numbered differently: side 2 takes type 0, while 1 and the unlisted
    // 0 both take type 1.
    EXPECT_EQ(sideBadgeImage(2), badges.imageWithType(0));
    EXPECT_EQ(sideBadgeImage(1), badges.imageWithType(1));
    EXPECT_EQ(sideBadgeImage(0), badges.imageWithType(1));
}

} // namespace
