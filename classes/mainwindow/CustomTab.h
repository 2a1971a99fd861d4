#pragma once
// One of the eight tabs of the main window's tab strip (CustomSegmentedCtr),
// with the image and the name it shows and the small interfaces between a
// tab, its parts and the strip. A tab keeps its slot (0 to 7) for life; it
// is shown while it is in use. GUI thread only.
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QMenu;
class QMouseEvent;
class CustomTab;

// What the image and the name of a tab ask of their tab.
class CustomImageDelegate
{
public:
    virtual ~CustomImageDelegate() = default;
    // A right click (or a Control-click) on the image or the name: this tab
    // becomes the selected one.
    virtual void rightMouseDownFocus() = 0;
    // This tab's context menu, set up for the tab.
    virtual QMenu *getMenuFromCustomImage() = 0;
};

// What a tab asks of the strip.
class CustomTabDelegate
{
public:
    virtual ~CustomTabDelegate() = default;
    virtual void mouseDown(QMouseEvent *event, quint64 tabIndex) = 0;
    virtual void removeTabAtIndex(quint64 tabIndex) = 0;
    virtual void renameTabAtIndex(quint64 tabIndex) = 0;
    virtual void addTab() = 0;
    virtual void movementCopyTab() = 0;
    // Tabs in use.
    virtual int getNumberOfTab() = 0;
    // The context menu set up for this tab.
    virtual QMenu *menuForTab(CustomTab *tab) = 0;
};

// Dragging a tab along the strip; points in the strip's coordinates.
class CustomTabMovementDelegate
{
public:
    virtual ~CustomTabMovementDelegate() = default;
    virtual void movementInTab(CustomTab *tab, const QPoint &startPoint, const QPoint &currentPoint) = 0;
    virtual void endMovementInTab(CustomTab *tab, const QPoint &startPoint, const QPoint &currentPoint) = 0;
};

// A part of a tab (its image or its name) that opens the tab's menu on a
// right click or a Control-click and leaves the plain clicks to the tab.
class CustomTabPart : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    CustomImageDelegate *customImageDelegate = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The tab's background image (tag 1995).
class CustomImage : public CustomTabPart
{
    Q_OBJECT
public:
    static constexpr int kTag = 1995;
    explicit CustomImage(QWidget *parent = nullptr);
};

// The tab's name (tag 1996).
class CustomTextField : public CustomTabPart
{
    Q_OBJECT
public:
    static constexpr int kTag = 1996;
    explicit CustomTextField(QWidget *parent = nullptr);
};

class CustomTab : public QWidget, public CustomImageDelegate
{
    Q_OBJECT
public:
    // The look of a tab: 120 wide, the selected image 30 high, the normal 26.
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 34;
    static constexpr int kSelectedImageHeight = 30;
    static constexpr int kNormalImageHeight = 26;

    CustomTab(quint64 tabIndex, QWidget *parent = nullptr);

    quint64 tabIndex() const { return m_tabIndex; }
    void setTabIndex(quint64 index) { m_tabIndex = index; }
    bool isEnable() const { return m_isEnable; }
    // Hides the tab when false, shows it when true.
    void setIsEnable(bool enable);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // The name shown ("" without a label).
    QString getLabel() const;
    void setLabel(const QString &name);
    // Selected look: the selected image 30 high, the name in the selected
    // tab colour; normal look: 26 high, the normal image and colour.
    void setSeletedBackground();
    void setNormalBackground();
    // The theme's images again (after a theme change).
    void applyTheme();

    QPixmap imageNormal() const { return m_imageNormal; }
    QPixmap imageSelected() const { return m_imageSelected; }
    CustomImage *imageView() const { return m_imageView; }
    CustomTextField *label() const { return m_label; }
    QPoint startPoint() const { return m_startPoint; }
    bool isTabMoving() const { return m_isTabMoving; }

    CustomTabDelegate *delegate = nullptr;
    CustomTabMovementDelegate *movementDelegate = nullptr;

    // ---- CustomImageDelegate ----
    void rightMouseDownFocus() override;
    QMenu *getMenuFromCustomImage() override;

    // The menu's actions, passed to the strip.
    void addNewTab();
    void renameTab();
    void removeTab();
    void movementCopyTab();

    // Opens the tab's context menu at a point of the screen.
    void showMenuAt(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    quint64 m_tabIndex;
    bool m_isEnable = false;
    bool m_isSelected = false;
    QPixmap m_imageNormal;
    QPixmap m_imageSelected;
    CustomImage *m_imageView;
    CustomTextField *m_label;
    QPoint m_startPoint;
    bool m_isTabMoving = false;
};
