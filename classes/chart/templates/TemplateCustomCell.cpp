/*
 * Draws template rows through their controllers and runs the in-place name field. The view calls
 * createEditor, then setEditorData to fill the field, and setModelData to pass its text to the
 * data source; the model itself is not written here. The open field is tracked in m_editor until
 * closeEditor is signalled, which lets commitEditor finish an edit from outside the view.
 */
#include "chart/templates/TemplateCustomCell.h"

#include <QLineEdit>
#include "chart/templates/TemplateCustomCellCtrl.h"
#include "chart/templates/TemplateNames.h"

namespace {

constexpr double kRowHeight = 17.0;

} // namespace

TemplateCustomCell::TemplateCustomCell(TemplateOutlineDataSource *dataSource, QObject *parent)
    : OutlineRowCell(parent),
      m_dataSource(dataSource)
{
    // The view may delete a closed field later, so the pointer is cleared at the signal; the
    // comparison keeps a late close of an old field from clearing a newer one.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget *editor) {
        if (editor == m_editor)
            m_editor = nullptr;
    });
}

void TemplateCustomCell::setController(TemplateCustomCellCtrl *controller)
{
    OutlineRowCell::setController(controller);
}

TemplateCustomCellCtrl *TemplateCustomCell::controller() const
{
    // Only this class sets the controller.
    return static_cast<TemplateCustomCellCtrl *>(OutlineRowCell::controller());
}

QLineEdit *TemplateCustomCell::editor() const
{
    return qobject_cast<QLineEdit *>(m_editor.data());
}

void TemplateCustomCell::prepareRow(const QModelIndex &index)
{
    if (m_dataSource)
        m_dataSource->willDisplayCell(*this, index);
}

double TemplateCustomCell::rowHeight(const QModelIndex &) const
{
    return kRowHeight;
}

QWidget *TemplateCustomCell::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    QLineEdit *field = TemplateNames::nameField(parent, QStringLiteral("txtTemplateName"));
    field->setFrame(false);
    m_editor = field;
    m_editedIndex = index;
    return field;
}

void TemplateCustomCell::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *field = qobject_cast<QLineEdit *>(editor); field && m_dataSource) {
        field->setText(m_dataSource->nameToEdit(index));
        // Typing then replaces the whole name.
        field->selectAll();
    }
}

void TemplateCustomCell::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    // The window takes the name; the outline's own texts are the window's.
    if (auto *field = qobject_cast<QLineEdit *>(editor); field && m_dataSource)
        m_dataSource->nameEdited(index, field->text());
}

void TemplateCustomCell::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    // Only templates are renamed.
    editor->setGeometry(TemplateCustomCellCtrl::titleRect(option.rect, TemplateCustomCellCtrl::RowView::Detail));
}

void TemplateCustomCell::commitEditor()
{
    QWidget *field = m_editor;
    if (!field)
        return;
    // The text must go out before the field closes: commitData leads the view to setModelData, and
    // NoHint keeps it from opening an editor on another row.
    emit commitData(field);
    emit closeEditor(field, QAbstractItemDelegate::NoHint);
}
