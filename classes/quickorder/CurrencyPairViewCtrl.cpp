/*
 * Shows a grid of currency pair buttons in a popup and reports the chosen pair. The controller
 * lays the buttons out on a key-catching view, and the popover takes over both controller and
 * view. Arrow keys pressed on a button are sent to the view, which passes them to the controller
 * as a move of the focus index; the delegate is asked to do the actual focusing. A click, or
 * Return on a button, ends in the delegate's selection call.
 */
#include "quickorder/CurrencyPairViewCtrl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

#include "ui/kit/ModalWindow.h"

KeyDownView::KeyDownView(QWidget *parent)
    : QWidget(parent)
{
    // A plain QWidget takes no keyboard focus by default, and without focus no key press would
    // arrive here.
    setFocusPolicy(Qt::StrongFocus);
}

void KeyDownView::keyPressEvent(QKeyEvent *e)
{
    int code = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        code = Left;
        break;
    case Qt::Key_Right:
        code = Right;
        break;
    case Qt::Key_Down:
        code = Down;
        break;
    case Qt::Key_Up:
        code = Up;
        break;
    default:
        break;
    }
    // Zero means "not an arrow". Such keys, and arrows while no delegate is set, take QWidget's
    // default handling.
    if (code && m_keyDelegate) {
        m_keyDelegate->arrowPress(code);
        return;
    }
    QWidget::keyPressEvent(e);
}

// The grid's buttons pass the arrow keys to the grid.
namespace {

// QPushButton would otherwise handle the arrows itself, so they are diverted before the base class
// sees them.
class GridButton : public QPushButton
{
public:
    GridButton(const QString &title, KeyDownView *grid)
        : QPushButton(title, grid),
          m_grid(grid)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Delivered synchronously, so the event, which the caller owns, is still valid while
            // the grid handles it.
            QCoreApplication::sendEvent(m_grid, e);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            click();
            return;
        default:
            QPushButton::keyPressEvent(e);
        }
    }

private:
    KeyDownView *m_grid;
};

} // namespace

CurrencyPairViewCtrl::CurrencyPairViewCtrl(const QStringList &currencyPairList, QWidget *parent)
    : QObject(parent),
      m_arrCurrencyPair(currencyPairList)
{
    m_currencyPairView = new KeyDownView(parent);
    m_currencyPairView->setObjectName(QStringLiteral("currencyPairView"));
    // Rounded up to whole rows of three: 7 pairs give 3 rows and a height of 95. This size holds
    // until initViewWithScale fixes the final one.
    const int rows = int((currencyPairList.size() + 2) / 3);
    m_currencyPairView->resize(254, rows * 30 + 5);
}

CurrencyPairViewCtrl::~CurrencyPairViewCtrl()
{
    // A view with a parent is left for that parent to delete.
    if (m_currencyPairView && !m_currencyPairView->parent())
        delete m_currencyPairView;
}

// The delegate and the selected pair must be set beforehand, since the first focus is worked out
// at the end.
void CurrencyPairViewCtrl::initViewWithScale(double scale, bool bold, int screenHeight)
{
    const double s = std::min(scale, 3.5);
    const int n = int(m_arrCurrencyPair.size());
    int c = 3;
    const auto rowsOf = [n](int columns) { return (n + columns - 1) / columns; };
    int r = rowsOf(c);
    double W = 80 * s * c + 2 * (c - 1);
    double H = (r - 1) + 25 * s * r;
    // Columns are added until the grid with its margins fits the height or one row is left. With
    // 10 pairs at scale 1, 3 columns need 4 rows and 113 pixels; for a height of 100, 4 columns
    // give 3 rows and 87 pixels.
    while (H + 10 > screenHeight && r > 1) {
        ++c;
        r = rowsOf(c);
        W = 80 * s * c + 2 * (c - 1);
        H = (r - 1) + 25 * s * r;
    }
    m_columns = c;
    for (int i = 0; i < n; ++i) {
        auto *button = new GridButton(m_arrCurrencyPair.at(i), m_currencyPairView);
        button->setObjectName(QStringLiteral("pairButton"));
        // At scale 1 with 3 columns, index 4 is column 1 of row 1, at x 87 and y 31.
        const double x = (i % c) * (80 * s + 2) + 5;
        const double y = (i / c) * (25 * s + 1) + 5;
        button->setGeometry(QRectF(x, y, 80 * s, 25 * s).toRect());
        QFont f = button->font();
        f.setPointSizeF(f.pointSizeF() * s);
        f.setBold(bold);
        button->setFont(f);
        connect(button, &QPushButton::clicked, this, [this, button] { selectCurrencyPair(button); });
        m_arrButton.append(button);
    }
    // Fixed: the popover's layout takes the grid at its own size (a view
    // without a layout of its own asks for none).
    m_currencyPairView->setFixedSize(int(std::ceil(W + 10)), int(std::ceil(H + 10)));
    m_currencyPairView->setKeyDelegate(this);
    setFirstFocus();
}

void CurrencyPairViewCtrl::selectCurrencyPair(QPushButton *button)
{
    if (m_delegate && button)
        m_delegate->actSelectCurrencyPair(button->text());
}

void CurrencyPairViewCtrl::setFirstFocus()
{
    // Index 0 stays when the selected pair is not in the list. The search runs backwards, so of
    // duplicates the last one wins.
    m_currentFocus = 0;
    for (int i = int(m_arrCurrencyPair.size()) - 1; i >= 0; --i)
        if (m_arrCurrencyPair.at(i) == m_selectedCPair) {
            m_currentFocus = i;
            break;
        }
    if (!m_arrButton.isEmpty() && m_delegate)
        m_delegate->actSetFirstResponder(m_arrButton.at(m_currentFocus));
}

void CurrencyPairViewCtrl::arrowPress(int keyCode)
{
    int step = 0;
    switch (keyCode) {
    case KeyDownView::Left:
        step = -1;
        break;
    case KeyDownView::Right:
        step = 1;
        break;
    case KeyDownView::Down:
        step = 3;
        break;
    case KeyDownView::Up:
        step = -3;
        break;
    default:
        break;
    }
    const int next = m_currentFocus + step;
    // A move past either end is ignored and the focus stays; there is no wrap-around.
    if (next < 0 || next >= m_arrButton.size())
        return;
    m_currentFocus = next;
    if (m_delegate)
        m_delegate->actSetFirstResponder(m_arrButton.at(next));
}

CurrencyPairPopover::CurrencyPairPopover(CurrencyPairViewCtrl *content, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_content(content)
{
    setObjectName(QStringLiteral("currencyPairPopover"));
    // Closing deletes the popover, and with it the controller and grid parented to it below, so
    // callers must not keep using them afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("#currencyPairPopover { background-color: rgba(240, 240, 240, 235);"
                                 " border: 1px solid rgba(255, 255, 255, 235); }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    content->setParent(this);
    content->currencyPairView()->setParent(this);
    layout->addWidget(content->currencyPairView());
}

void CurrencyPairPopover::showRelativeTo(QWidget *anchor, bool aboveAnchorWindow)
{
    // The size must be settled first, because the centring under the anchor uses width().
    adjustSize();
    const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    // Wholly on the screen, which the grid of a large window may not fit
    // below the button.
    setGeometry(QRect(originOnScreen(QRect(QPoint(below.x() - width() / 2, below.y()), size())), size()));
    if (aboveAnchorWindow)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Comes after the flag change, since changing a window flag hides the widget.
    show();
    raise();
    activateWindow();
}

void CurrencyPairPopover::hideEvent(QHideEvent *e)
{
    QFrame::hideEvent(e);
    // Sent on every hide, however the popup was dismissed.
    emit closed();
}
