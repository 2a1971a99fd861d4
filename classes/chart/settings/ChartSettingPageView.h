#pragma once
// The base of the pages of the indicator settings window, overlay and
// technical alike, and of the chart design window's pages of lines: a
// titled box holding the page's table of lines, one row per line of the
// indicator (its check box or caption, its number field, its line-type
// pop-up, its colour well), and the rows of the page's other parameters. A page shows one record at a time (fillFrom) and reads its
// controls back into a record (readInto); a number outside the range its
// record declares for it is refused before anything is read back
// (fieldOutOfRange). ChartSettingPage<Record> adds the typed controls; each
// indicator page only builds its rows.
//
// Controls carry the names of the window's outlets as object names
// ("cbStoK", "StoKValue", "comboStoK", "colorWellStoK").
//
// GUI thread.
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QLineEdit;
namespace platform {
class ArchivedObject;
}

class ChartSettingPageView : public QWidget
{
    Q_OBJECT
public:
    // objectName: the page view's outlet ("stoNib"); box: the frame box's
    // outlet and the key of its title.
    ChartSettingPageView(const QString &objectName, const QString &boxName, const QString &titleKey,
                         QWidget *parent = nullptr);

    // The controls from the record (the settings step of an overlay page, the
    // slot step of a technical page); a record of another class shows nothing.
    virtual void fillFrom(const platform::ArchivedObject &record) = 0;
    // Every control into the record.
    virtual void readInto(platform::ArchivedObject &record) const = 0;
    // The first number field whose value lies outside its range, and the
    // message that says the range; null when every value fits.
    virtual QLineEdit *fieldOutOfRange(QString *message) const = 0;

    // The control given the focus when the page is shown for the slot (0 for
    // an overlay page); null: the focus stays.
    virtual QWidget *focusControl(int slot) const;
    // The control made the focus before the page is read back, which ends
    // the editing of its fields; null: none (the fields are read as they are).
    QWidget *endEditingControl() const { return m_endEditingControl; }
    // The control the Tab key leaves for the template button.
    QWidget *lastControl() const { return m_lastControl; }

    QGroupBox *box() const { return m_box; }
    // Tab goes through the table row by row, left to right.
    void arrangeTabOrder();
    // The page's text fields, and those of them that take a decimal
    // number (the field rule lets these keep a typed "0").
    const QList<QLineEdit *> &textFields() const { return m_textFields; }
    bool isDecimalField(const QLineEdit *field) const { return m_decimalFields.contains(field); }

protected:
    enum Column { CaptionColumn = 0, FieldColumn = 1, LineTypeColumn = 2, ColorColumn = 3 };
    static constexpr int kMaxColumns = 8;
    // The titles of the field, line-type and colour columns over the rows.
    void addColumnTitles(bool field = true, bool lineType = true, bool colour = true);
    // One row of the table; null cells stay empty.
    void addRow(QWidget *caption, QWidget *field = nullptr, QWidget *lineType = nullptr, QWidget *colour = nullptr);
    // One row of cells from the first column on, for a table of other
    // columns (at most kMaxColumns); null cells stay empty.
    void addCells(const QList<QWidget *> &cells);
    // The table keeps its natural width, centred in the box, rather than
    // standing at its left.
    void centreTableInBox();
    // A caption in the theme's label colour.
    QWidget *label(const char *objectName, const char *key);
    void registerTextField(QLineEdit *field, bool decimal);
    void registerCaption(QWidget *caption);
    void setFocusControl(QWidget *control) { m_focusControl = control; }
    void setEndEditingControl(QWidget *control) { m_endEditingControl = control; }
    void setLastControl(QWidget *control) { m_lastControl = control; }
    // The message of a number outside [low, high].
    static QString rangeMessage(double low, double high);
    // The place of a control in the table, row by row (-1 when not in it).
    int tablePosition(const QWidget *control) const;

private:
    QGroupBox *m_box = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_rows = 0;
    QList<QLineEdit *> m_textFields;
    QSet<const QLineEdit *> m_decimalFields;
    QWidget *m_focusControl = nullptr;
    QWidget *m_endEditingControl = nullptr;
    QWidget *m_lastControl = nullptr;
};
