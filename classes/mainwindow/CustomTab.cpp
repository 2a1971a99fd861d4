/*
 * Shows one tab of the strip and turns mouse input on it into delegate calls. The image and name
 * labels cover most of the tab and get presses first; they handle menu clicks and ignore the rest,
 * which Qt passes up to the tab. The tab reports a plain press at once, then moves and release as
 * a drag. Either delegate may be null; its calls are then skipped.
 */
#include "mainwindow/CustomTab.h"

#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// A right click, or a left click with the Control key held.
bool isMenuClick(const QMouseEvent *event)
{
    return event->button() == Qt::RightButton
           || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier));
}

// The tab's background when the bundle has no image of that name: a tab with
// rounded upper corners, lighter when selected.
QPixmap drawnTabImage(bool selected, bool blue)
{
    const int h = selected ? CustomTab::kSelectedImageHeight : CustomTab::kNormalImageHeight;
    QPixmap pixmap(CustomTab::kWidth, h);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The rectangle is 6 taller than the pixmap, so its lower rounded corners fall outside: at h =
    // 26 it ends at 32.5 and the lower curves begin at 26.5. The visible part has straight sides
    // and no bottom line.
    const QRectF r(0.5, 0.5, CustomTab::kWidth - 1.0, h + 6.0);
    path.addRoundedRect(r, 6, 6);
    QLinearGradient fill(0, 0, 0, h);
    if (blue) {
        fill.setColorAt(0, selected ? QColor(0x3d, 0x6f, 0xa8) : QColor(0x2a, 0x3c, 0x55));
        fill.setColorAt(1, selected ? QColor(0x21, 0x45, 0x70) : QColor(0x1b, 0x27, 0x38));
    } else {
        fill.setColorAt(0, selected ? QColor(0xff, 0xff, 0xff) : QColor(0xe4, 0xe7, 0xeb));
        fill.setColorAt(1, selected ? QColor(0xee, 0xf1, 0xf5) : QColor(0xc9, 0xce, 0xd5));
    }
    painter.setClipRect(QRect(0, 0, CustomTab::kWidth, h));
    painter.fillPath(path, fill);
    painter.setPen(blue ? QColor(0x10, 0x18, 0x24) : QColor(0x9a, 0xa2, 0xad));
    painter.drawPath(path);
    return pixmap;
}

// A right click or a Control-click on a tab's image or name selects the tab
// and opens its menu; the tab itself takes the plain clicks.
void pressOnTabPart(CustomImageDelegate *tab, QMouseEvent *event)
{
    if (!tab || !isMenuClick(event)) {
        // Accepting a plain press here would keep it from the tab, which could then not be
        // selected by its image or name.
        event->ignore();
        return;
    }
    tab->rightMouseDownFocus();
    if (QMenu *menu = tab->getMenuFromCustomImage())
        menu->popup(event->globalPosition().toPoint());
    // Keeps the press from the tab, whose own handler would open the menu a second time.
    event->accept();
}

QPixmap tabImage(const QString &name, bool selected)
{
    QPixmap image = bundleImageNamed(name);
    return image.isNull() ? drawnTabImage(selected, isBlueTheme()) : image;
}

} // namespace

void CustomTabPart::mousePressEvent(QMouseEvent *event) { pressOnTabPart(customImageDelegate, event); }

CustomImage::CustomImage(QWidget *parent) : CustomTabPart(parent)
{
    setProperty("tag", kTag);
}


CustomTextField::CustomTextField(QWidget *parent) : CustomTabPart(parent)
{
    setProperty("tag", kTag);
    setAlignment(Qt::AlignCenter);
}


CustomTab::CustomTab(quint64 tabIndex, QWidget *parent)
    : QWidget(parent), m_tabIndex(tabIndex), m_imageView(new CustomImage(this)), m_label(new CustomTextField(this))
{
    setObjectName(QStringLiteral("CustomTab%1").arg(tabIndex));
    resize(kWidth, kHeight);
    m_imageView->customImageDelegate = this;
    m_imageView->setScaledContents(true);
    m_label->customImageDelegate = this;
    // Must come before setNormalBackground, which shows a pixmap loaded here.
    applyTheme();
    setNormalBackground();
    // Matches m_isEnable, which starts false; the explicit hide also keeps the tab hidden when its
    // parent is shown.
    hide();
}

void CustomTab::setIsEnable(bool enable)
{
    m_isEnable = enable;
    setVisible(enable);
}

QString CustomTab::getLabel() const { return m_label ? m_label->text() : QString(); }

void CustomTab::setLabel(const QString &name)
{
    if (m_label)
        m_label->setText(name);
}

// Changes only the stored pixmaps. The image on screen and the name's colour stay as they were
// until one of the two background methods runs again.
void CustomTab::applyTheme()
{
    const bool blue = isBlueTheme();
    m_imageNormal = tabImage(blue ? QStringLiteral("tabButton_d_blue") : QStringLiteral("tabButton_d_white"), false);
    m_imageSelected = tabImage(blue ? QStringLiteral("tabButton_blue") : QStringLiteral("tabButton_white"), true);
}

// The image stands on the tab's bottom edge, so the selected tab rises above
// the others; the name is centred on it.
void CustomTab::setSeletedBackground()
{
    // The top edge is 34 - 30 = 4, against 34 - 26 = 8 in the normal look, so selecting raises the
    // image by 4 pixels.
    m_imageView->setGeometry(0, kHeight - kSelectedImageHeight, kWidth, kSelectedImageHeight);
    m_imageView->setPixmap(m_imageSelected);
    m_label->setGeometry(m_imageView->geometry());
    QPalette pal = m_label->palette();
    // The fallback is the tab's own palette, since the label's may still hold the colour of the
    // other look.
    pal.setColor(QPalette::WindowText, ColorDataBases::colorTabSelect().value_or(palette().color(QPalette::WindowText)));
    m_label->setPalette(pal);
}

void CustomTab::setNormalBackground()
{
    m_imageView->setGeometry(0, kHeight - kNormalImageHeight, kWidth, kNormalImageHeight);
    m_imageView->setPixmap(m_imageNormal);
    m_label->setGeometry(m_imageView->geometry());
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText,
                 ColorDataBases::colorTabForeGround().value_or(palette().color(QPalette::WindowText)));
    m_label->setPalette(pal);
}

void CustomTab::rightMouseDownFocus()
{
    // There is no event to pass on, so an implementation of mouseDown must accept null.
    if (delegate)
        delegate->mouseDown(nullptr, m_tabIndex);
}

QMenu *CustomTab::getMenuFromCustomImage() { return delegate ? delegate->menuForTab(this) : nullptr; }

void CustomTab::addNewTab()
{
    if (delegate)
        delegate->addTab();
}

void CustomTab::renameTab()
{
    if (delegate)
        delegate->renameTabAtIndex(m_tabIndex);
}

void CustomTab::removeTab()
{
    if (delegate)
        delegate->removeTabAtIndex(m_tabIndex);
}

void CustomTab::movementCopyTab()
{
    if (delegate)
        delegate->movementCopyTab();
}

void CustomTab::showMenuAt(const QPoint &globalPos)
{
    if (QMenu *menu = getMenuFromCustomImage())
        menu->popup(globalPos);
}

void CustomTab::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier))) {
        // Outside the image and the name: the menu, without selecting.
        showMenuAt(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (delegate)
        delegate->mouseDown(event, m_tabIndex);
    // This point is in the tab's coordinates, while the drag calls send the current point in the
    // parent's. Their difference is the tab's new left edge: grabbed at x = 40 with the pointer at
    // 200, it is 160.
    m_startPoint = event->position().toPoint();
    m_isTabMoving = false;
}

void CustomTab::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no button of its own, so the held buttons are tested. No minimum distance
    // applies: a single move makes the press a drag.
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget())
        return;
    m_isTabMoving = true;
    if (movementDelegate)
        movementDelegate->movementInTab(this, m_startPoint, mapToParent(event->position().toPoint()));
}

void CustomTab::mouseReleaseEvent(QMouseEvent *event)
{
    // Without a move this was a plain click, already reported on the press.
    if (event->button() != Qt::LeftButton || !m_isTabMoving)
        return;
    m_isTabMoving = false;
    if (movementDelegate && parentWidget())
        movementDelegate->endMovementInTab(this, m_startPoint, mapToParent(event->position().toPoint()));
}
