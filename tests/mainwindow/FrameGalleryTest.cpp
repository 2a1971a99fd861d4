// Pictures of screen frames in each state, in both themes, under
// CVN_TEST_OUTPUT: active and inactive frames, minimised bars, a maximised
// frame and detached windows (kept in front and not).
#include "FrameTestSupport.h"

#include <QLabel>
#include <QVBoxLayout>
#include "ui/RenderCheck.h"

using namespace frametest;

namespace {

// A screen with something to show.
class GalleryScreen : public NSBaseViewController
{
public:
    explicit GalleryScreen(const QString &text)
        : NSBaseViewController(QStringLiteral("GalleryScreen"))
    {
        resize(360, 220);
        // Without this Qt would not paint the palette's Window colour behind the label.
        setAutoFillBackground(true);
        QPalette p = palette();
        // A theme that lacks one of these colours falls back to black text on white, so the
        // picture stays readable.
        p.setColor(QPalette::Window, ColorDataBases::colorTableBackground().value_or(Qt::white));
        p.setColor(QPalette::WindowText, ColorDataBases::colorString().value_or(Qt::black));
        setPalette(p);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(text, this), 0, Qt::AlignCenter);
    }
};

// The tab's list also holds the frame, so a caller may ignore the returned pointer and the frame
// stays in the picture.
MovableViewCtr::Ptr galleryFrame(FakeTab &tab, const QRectF &rect, const QString &title)
{
    MovableViewCtr::Ptr frame = tab.addFrame(rect, {}, new GalleryScreen(title));
    frame->setScreenTitle(title);
    frame->showMenuButton(false);
    frame->setFramesize(rect.size());
    return frame;
}

// The parameter is the theme's number. Its name becomes part of each picture's file name, so the
// run of one theme does not overwrite the pictures of the other.
class FrameGallery : public testing::TestWithParam<int>
{
protected:
    QString themeName() const { return GetParam() == 0 ? "blue" : "white"; }
};

void paintTab(FakeTab &tab)
{
    tab.setAutoFillBackground(true);
    QPalette p = tab.palette();
    p.setColor(QPalette::Window,
               ColorDataBases::colorForKey(QStringLiteral("General"), QStringLiteral("Color.DesktopBG"))
                   .value_or(Qt::darkGray));
    tab.setPalette(p);
}

} // namespace

// Each block builds its own tab and hooks, so no frame of one picture shows up in the next. The
// frames are let go while their tab still exists.
TEST_P(FrameGallery, FramesInEachState)
{
    ThemeScope theme(GetParam());
    {
        FakeTab tab(QSize(900, 560));
        HookScope hooks(&tab);
        paintTab(tab);
        galleryFrame(tab, QRectF(20, 20, 380, 250), QStringLiteral("Inactive frame"));
        MovableViewCtr::Ptr bar1 = galleryFrame(tab, QRectF(60, 300, 300, 200), QStringLiteral("Minimised"));
        bar1->minBtnClick();
        MovableViewCtr::Ptr bar2 = galleryFrame(tab, QRectF(90, 320, 300, 200), QStringLiteral("From maximised"));
        // The order matters: maximised first and minimised after, this bar comes from another
        // state than the one above.
        bar2->maxBtnClick();
        bar2->minBtnClick();
        MovableViewCtr::Ptr active = galleryFrame(tab, QRectF(300, 110, 440, 300), QStringLiteral("Active frame"));
        active->showDisplayButton(true);
        active->setDisplayButtonTitle(QStringLiteral("Display"));
        // Focus comes last, once all frames exist, so that this one alone has the active look.
        active->makeFocus();
        rendercheck::saveAndCheck(&tab, "Frames-" + themeName());
        tab.frames.clear();
    }
    {
        FakeTab tab(QSize(600, 380));
        HookScope hooks(&tab);
        paintTab(tab);
        galleryFrame(tab, QRectF(40, 40, 300, 200), QStringLiteral("Maximised"))->maxBtnClick();
        rendercheck::saveAndCheck(&tab, "Frame-maximised-" + themeName());
        tab.frames.clear();
    }
    {
        // The tab is not painted here, since the pictures show the detached frame's own window.
        FakeTab tab(QSize(600, 380));
        HookScope hooks(&tab);
        MovableViewCtr::Ptr frame = galleryFrame(tab, QRectF(40, 40, 420, 260), QStringLiteral("Detached"));
        frame->switcherBtnClick();
        rendercheck::saveAndCheck(frame->switcherWindow()->window(), "Frame-detached-" + themeName());
        // The same window is taken again after switching on that it is kept in front, which gives
        // the second detached state.
        frame->detacher().windowFloatingClick();
        rendercheck::saveAndCheck(frame->switcherWindow()->window(), "Frame-detached-in-front-" + themeName());
        tab.frames.clear();
    }
    // Runs the deferred deletions while the theme of this run is still set, so they do not reach
    // into the next run.
    flushDeletes();
}

INSTANTIATE_TEST_SUITE_P(Themes, FrameGallery, testing::Values(0, 1));
