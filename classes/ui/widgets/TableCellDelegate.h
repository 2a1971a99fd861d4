#pragma once
// The common base of the list cells: an optional data font of its column
// and the will-display step in which a list sets the cell's fields before
// each drawing of a row.
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace TableCellRoles {
// The object a cell shows (the ButtonView of a ButtonCell), as a QObject pointer.
constexpr int ObjectValue = Qt::UserRole + 100;
} // namespace TableCellRoles

class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCellFont(const std::optional<QFont> &font) { m_font = font; }
    // The text colour of the cell's drawings (nothing: the palette's).
    std::optional<QColor> textColor;
    const std::optional<QFont> &cellFont() const { return m_font; }
    // The background of a list's cell: the selected row's colour, else the
    // even or odd row's (the theme's list colours).
    static void fillRowBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
    // Called before each drawing with the index being drawn.
    void setWillDisplayCell(std::function<void(TableCellDelegate *, const QModelIndex &)> step)
    { m_willDisplay = std::move(step); }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    void willDisplay(const QModelIndex &index) const
    {
        if (m_willDisplay)
            m_willDisplay(const_cast<TableCellDelegate *>(this), index);
    }

private:
    std::optional<QFont> m_font;
    std::function<void(TableCellDelegate *, const QModelIndex &)> m_willDisplay;
};
