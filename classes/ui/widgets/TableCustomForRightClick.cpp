#include "ui/widgets/TableCustomForRightClick.h"

#include <QMouseEvent>

namespace {
// The key that turns a click into a right click (Control on the Mac keyboard,
// which Qt reports as the Meta modifier there).
#ifdef Q_OS_MACOS
constexpr Qt::KeyboardModifier kContextClickModifier = Qt::MetaModifier;
#else
constexpr Qt::KeyboardModifier kContextClickModifier = Qt::ControlModifier;
#endif
} // namespace

TableCustomForRightClick::TableCustomForRightClick(QWidget *parent)
    : QTableView(parent)
{
    setMouseTracking(true);
}

void TableCustomForRightClick::setTagetContextMenu(QObject *target, ContextMenuAction action)
{
    m_targetClick = target;
    m_actionContextMenu = std::move(action);
}

bool TableCustomForRightClick::sendContextMenu(QMouseEvent *e)
{
    if (m_targetClick && m_actionContextMenu)
        m_actionContextMenu(e);
    e->accept();
    return true;
}

void TableCustomForRightClick::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        sendContextMenu(e);
        return;
    }
    if (e->button() == Qt::LeftButton && (e->modifiers() & kContextClickModifier)) {
        sendContextMenu(e);
        return;
    }
    if (columnAt(int(e->position().x())) < 0) {
        e->accept(); // beside the columns: neither selects nor deselects
        return;
    }
    QTableView::mousePressEvent(e);
}
