#pragma once
// A page of the design settings window: a two-column table ("title" with the
// colour's name, "content" with its colour well) over the window's working
// copy of the design colours. The concrete pages name their rows; the page
// creates one colour row view per row, coloured from the working copy.
#include <QList>
#include <QWidget>
#include "platform/Types.h"
#include "appearance/ColorCorvane.h"

class DesignSettingData;
class DesignSettingViewCustom;
class QTableWidget;

// One row of a page: the key of its name and the colour it edits.
struct DesignSettingRow
{
    const char *textKey;
    int colorIndex; // position in DesignSettingData
};

class DesignSettingBase : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 24;

    ~DesignSettingBase() override;

    QTableWidget *table() const { return m_table; }
    const QList<DesignSettingViewCustom *> &arrData() const { return m_arrData; }
    DesignSettingData *tmpDesignSettingData() const { return m_tmpDesignSettingData; }

    // The rows of the page, in order.
    virtual QList<DesignSettingRow> rows() const = 0;

    int numberOfRowsInTableView() const { return int(rows().size()); }
    // The name of a row; nothing for a row out of range.
    OptionalText titleForRow(int row) const;
    // The row's colour in the working copy; nothing for a row out of range.
    OptionalColor getColor(int row) const;

    // Sets the page's colours in the set to the current theme's defaults and
    // shows them in the rows. A colour the theme has no default for stays.
    virtual void setDefaultValue(DesignSettingData *set);
    // Reloads the table and writes the colour of every row into the set.
    virtual void applyColor(DesignSettingData *set);
    // Redraws the table's texts and row colours.
    void reloadData();
    void viewDidResize();

protected:
    DesignSettingBase(DesignSettingData *designSettingData, QWidget *parent);
    // Builds the table and one row view per row (called by each page's constructor).
    void createRows();

private:
    QTableWidget *m_table = nullptr;
    QList<DesignSettingViewCustom *> m_arrData;
    DesignSettingData *m_tmpDesignSettingData = nullptr;
};
