#pragma once
// A price button of a rate panel cell (one BID, one ASK): a bevelled face
// with the side label and the price in three sizes (big figure, pips,
// fraction), a rollover frame while the pointer is over it, a pressed face
// while held, and a flash after a price change: a fading background
// (animation method 1) or a fading up/down arrow (2). Left and right clicks
// go to its delegate, the cell, which decides what they do; the cell also
// computes every rectangle and font (layout coordinates: origin bottom-left,
// y up).
//
// The button acts on clicks only while its panel is the key screen (the
// root view's isKeyView). A right press on a panel that is not key first
// activates the panel's frame through the main window.
//
// Flash timing: each frame of the animation's alpha sequence shows for one
// tick of 0.0625 s, then one tick of the plain face (12 frames: 0.75 s). The
// ticks run on the root view's flash clock, the panel's one pending tick
// (a button without a root view keeps a clock of its own). A new flash on a
// flashing button starts over; stopFlash ends it at once.
//
// Redrawing: a change of the prices alone (the face, its colours, the
// rectangles and fonts as the last paint drew them) redraws one rectangle
// around the changed texts' places (redrawChanges); anything else redraws
// the button.
// GUI thread.
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <memory>
#include <optional>

#include "rates/RateOrderMethod.h"
#include "ui/kit/TextLineCache.h"
#include "ui/theme/AlphaAnimation.h"

class MyBevelViewDelegate;
#include <QMenu>
class RateFlashClock;
#include "rates/RatePanelFlippedView.h"

class MyAnimateBevelView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kBidTag = 2012;
    static constexpr qint64 kAskTag = 2013;
    // The pointer states.
    enum MouseStatus : int { Pressed = 0, Rollover = 1, Normal = 2 };

    explicit MyAnimateBevelView(QWidget *parent = nullptr);
    ~MyAnimateBevelView() override;

    void setSideString(const QString &text) { m_sideString = text; }
    void setWRate(const QString &text) { m_wRate = text; }
    void setCRate(const QString &text) { m_cRate = text; }
    void setERate(const QString &text) { m_eRate = text; }
    QString sideString() const { return m_sideString; }
    QString wRate() const { return m_wRate; }
    QString cRate() const { return m_cRate; }
    QString eRate() const { return m_eRate; }
    // The fonts and rectangles are set by the cell's layout pass; a change
    // makes the next redraw a whole one.
    void setSideFont(const QFont &font);
    void setWRateFont(const QFont &font);
    void setCRateFont(const QFont &font);
    void setERateFont(const QFont &font);
    QFont sideFont() const { return m_sideFont; }
    QFont wRateFont() const { return m_wRateFont; }
    QFont cRateFont() const { return m_cRateFont; }
    QFont eRateFont() const { return m_eRateFont; }
    void setSideRect(const QRectF &r) { setLayoutRect(m_sideRect, r); }
    void setWRateRect(const QRectF &r) { setLayoutRect(m_wRateRect, r); }
    void setCRateRect(const QRectF &r) { setLayoutRect(m_cRateRect, r); }
    void setERateRect(const QRectF &r) { setLayoutRect(m_eRateRect, r); }
    void setArrowRect(const QRectF &r) { setLayoutRect(m_arrowRect, r); }
    QRectF sideRect() const { return m_sideRect; }
    QRectF wRateRect() const { return m_wRateRect; }
    QRectF cRateRect() const { return m_cRateRect; }
    QRectF eRateRect() const { return m_eRateRect; }
    QRectF arrowRect() const { return m_arrowRect; }

    qint64 tagID() const { return m_tagID; }
    void setTagID(qint64 tag) { m_tagID = tag; }
    MyBevelViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(MyBevelViewDelegate *delegate) { m_delegate = delegate; }
    int animateMethod() const { return m_animateMethod; }
    void setAnimateMethod(int method);
    RatePanelFlippedView *rootView() const { return m_rootView; }
    void setRootView(RatePanelFlippedView *root);
    // The context menu a right click pops up (not owned).
    void setMenu(QMenu *menu) { m_menu = menu; }
    QMenu *menu() const { return m_menu; }

    // The animation replaces the current one; the status (1 rose, 2 fell,
    // 3 unchanged) is the direction drawn.
    void setAnimation(const std::shared_ptr<AlphaAnimation> &animation, int status);
    const std::shared_ptr<AlphaAnimation> &animation() const { return m_animation; }
    int upOrDown() const { return m_upOrDown; }
    void doFlash();
    void stopFlash();
    bool isFlashing() const { return m_animation && m_animation->isAnimating(); }
    // One tick of the flash: the next frame, redrawn when its alpha differs
    // from the frame before; false once it has ended.
    bool doAnimation();
    // Tells the delegate of a left click.
    void processLeftMouse();
    // Asks for the repaint of what changed since the last paint: the whole
    // button when its face did, else the rectangle around the places of the
    // texts that changed.
    void redrawChanges();
    // Between the two, redrawChanges waits for the end (a new rate sets a
    // new flash and new texts, which are compared with the last paint
    // together). They nest.
    void holdRedraws() { ++m_redrawsHeld; }
    void releaseRedraws();

    int mouseStatus() const { return m_mouseStatus; }
    bool mouseIsPressing() const { return m_mouseIsPressing; }
    // The timing of multiple clicks (tests set its interval).
    PriceClickTimer &clickTimer() { return m_clickTimer; }

    // The colours the face would be drawn with now: background, text.
    QColor currentFaceColor() const;
    QColor currentTextColor() const;
    // The arrow's fill now (the blend by the current frame's alpha).
    QColor currentArrowColor() const;
    // The arrow's polygon for a rectangle (layout coordinates).
    static QPolygonF arrowPolygon(const QRectF &rect, bool up);

    // The pictures of texts the buttons keep to copy instead of drawing
    // their glyphs again (shared by every button): forgotten, and counted
    // (how many were copied into a paint, how many are kept).
    static void forgetTextPictures();
    static int textPicturesDrawn();
    static int textPicturesKept();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isPanelKey() const;
    bool shouldHanldeMouseEvent(const QPointF &globalPos) const;
    void pressBegins(QMouseEvent *event, int clickCount);
    void setStatus(int status);
    QString flashKey() const;
    void drawArrow(QPainter &painter, const QRectF &rect);

    // The places of a line's texts: their characters' advances and how far
    // their glyphs reach.
    class TextEdges;
    // The design's rate colours, read once per face.
    struct RateColors;
    QColor faceColorOf(const RateColors &c) const;
    QColor textColorOf(const RateColors &c, const QColor &face) const;
    QColor arrowColorOf(const RateColors &c) const;
    // The flash's blend of the rise or fall colour over the plain face at
    // the current alpha; the last answer is kept (the update's comparison
    // and the paint after it ask for the same one).
    QColor flashBlendOf(const RateColors &c, double alpha) const;
    struct Blend
    {
        bool made = false;
        QColor top, bottom;
        double alpha = 0;
        QColor color;
    };
    mutable Blend m_lastBlend;
    // The last answers of the readable text colour, one a direction (a
    // price that turns shows the other direction's face of the tick
    // before).
    struct ReadableText
    {
        bool made = false;
        QColor face, preferred, alternative, text;
    };
    mutable ReadableText m_lastReadableText[2];

    // A layout rectangle set, the layout counted as changed when it differs
    // (exactly: the layout sets them, nothing moves them a little).
    void setLayoutRect(QRectF &rect, const QRectF &r);
    void setLineFont(QFont &lineFont, TextEdges &edges, const QFont &font);

    // Everything a paint draws but the texts; `layout` counts the changes of
    // the texts' rectangles and fonts and the arrow's rectangle.
    struct Face
    {
        QColor background, text, arrow;
        int mouseStatus = Normal;
        int animateMethod = 1;
        int upOrDown = 0;
        QSize size;
        quint64 layout = 0;
        bool operator==(const Face &) const = default;
    };
    Face currentFace() const;
    // The face the last paint drew is the one it would draw now.
    bool isFacePainted() const;
    // The pictures of texts the buttons copy instead of drawing glyphs.
    class TextPictures;
    // What a line drew last.
    struct DrawnText
    {
        QString text;
        QFont font;
    };
    // Where a text drawn from a layout rectangle's corner may leave ink
    // (widget coordinates), from its character at `from` on.
    QRect inkRect(const QRectF &layoutRect, const QFont &font, const QString &text, TextEdges &edges,
                  int from = 0) const;
    // Where a line's ink may differ between two texts: from the first
    // glyph that differs on (see TextEdges).
    QRect changedRect(const QRectF &layoutRect, const QFont &font, const QString &painted, const QString &now,
                      TextEdges &edges) const;

    int m_upOrDown = 0;
    int m_mouseStatus = Normal;
    bool m_mouseIsPressing = false;
    Qt::MouseButton m_pressButton = Qt::NoButton;
    int m_pressClickCount = 0;
    std::shared_ptr<AlphaAnimation> m_animation = std::make_shared<AlphaAnimation>();
    int m_animateMethod = 1;
    qint64 m_tagID = 0;
    MyBevelViewDelegate *m_delegate = nullptr;
    QPointer<RatePanelFlippedView> m_rootView;
    std::unique_ptr<RateFlashClock> m_ownClock;
    QPointer<QMenu> m_menu;
    PriceClickTimer m_clickTimer;
    // The key of its flash on the clock, made once (every rate uses it).
    const QString m_flashKey;

    QString m_sideString, m_wRate, m_cRate, m_eRate;
    QFont m_sideFont, m_wRateFont, m_cRateFont, m_eRateFont;
    QRectF m_sideRect, m_wRateRect, m_cRateRect, m_eRateRect, m_arrowRect;
    quint64 m_layout = 0;
    // A price walks over more texts than a line's default keeps.
    CachedTextLine m_sideLine, m_wRateLine{256}, m_cRateLine{256}, m_eRateLine{256};
    std::unique_ptr<TextEdges> m_sideEdges, m_wRateEdges, m_cRateEdges, m_eRateEdges;
    // What the last paint drew.
    std::optional<Face> m_paintedFace;
    int m_redrawsHeld = 0;
    bool m_redrawPending = false;
    QString m_paintedSide, m_paintedW, m_paintedC, m_paintedE;
    // Side, pips, big figure, fraction.
    DrawnText m_drawnTexts[4];
};
