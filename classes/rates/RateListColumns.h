#pragma once
// The columns of the rate list: the column binding over the table's header
// (ui/kit/ColumnBinding.h) with the lists of the lot mode in force, the other
// mode's lists waiting beside it until the mode switches, the titles in the
// language in force, and the widths a column gets (as wide as its title and
// the widest text it shows, at least the layout's). One of the screen's
// collaborators (RateListViewCtr::columns()), made with it and living as
// long as it; it owns the binding's lists and the titles and reaches the
// screen through its public face. GUI thread.
#include <QHash>
#include <QStringList>
#include "core/settings/OrderListTableSettingModel.h"
#include "ui/kit/ColumnLayout.h"

class ColumnBinding;
class QHeaderView;
class QObject;
class RateListViewCtr;

class RateListColumns final
{
public:
    explicit RateListColumns(RateListViewCtr &screen)
        : m_screen(screen)
    {
    }
    RateListColumns(const RateListColumns &) = delete;
    RateListColumns &operator=(const RateListColumns &) = delete;

    // The binding over the table's header (once, when the views are made;
    // the binding is the screen's child).
    void bind(QHeaderView *header);
    ColumnBinding *columnBinding() const { return m_columns; }

    // ---- Titles ----
    // The titles in the language in force.
    void retitle();
    const QHash<QString, QString> &titles() const { return m_titleDict; }
    QString titleOfColumn(const QString &identifier) const { return m_titleDict.value(identifier); }

    // ---- Widths ----
    // The width a column needs for its title and the widest text it shows
    // in the fonts in force; a new column's width (at least the layout's),
    // and the width a mode switch gives a column the other mode did not show
    // (at least kFitColumnWidth).
    double contentWidth(const QString &identifier) const;
    double defaultColumnWidth(const QString &identifier) const;
    double fittingWidth(const QString &identifier) const;
    // After a switch by the menu: the widths the columns had, by identifier.
    void fitColumnWidth(const QHash<QString, int> &widths);

    // ---- The two lot modes ----
    // The identifiers of the table's shown columns, in their order.
    QStringList visibleColumnIdentifiers() const;
    bool isLotModeShown() const;
    // The lists of a mode: the binding's for the mode in force.
    const ColumnLayout &columnsOfMode(bool lotShown) const;
    const ColumnSettingList &arrayShowColumnModeLot() const { return columnsOfMode(true).shown; }
    const ColumnSettingList &arrayHideColumnModeLot() const { return columnsOfMode(true).hidden; }
    const ColumnSettingList &arrayShowColumnModeNoLot() const { return columnsOfMode(false).shown; }
    const ColumnSettingList &arrayHideColumnModeNoLot() const { return columnsOfMode(false).hidden; }
    // The shown columns, without the lot and unit columns when lotHidden.
    ColumnSettingList dataColumnsToModeLotIsHidden(bool lotHidden, bool needColumnCopying) const;
    // The menu's mode items (sender null: a mode from the saved setting,
    // the widths stay).
    void showLotColumn(QObject *sender);
    void hideLotColumn(QObject *sender);
    // The other mode's lists (the binding has the mode in force's).
    void setOtherModeColumns(const ColumnLayout &otherMode) { m_otherModeColumns = otherMode; }

private:
    void switchLotMode(bool lotShown, QObject *sender);

    RateListViewCtr &m_screen;
    ColumnBinding *m_columns = nullptr;
    ColumnLayout m_otherModeColumns;
    QHash<QString, QString> m_titleDict;
};
