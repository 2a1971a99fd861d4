#pragma once
// A row of the settle-several window: a position with its pair's display
// text, the pair's trade unit, the lot stepper (its value is the lot to
// settle; the window's table owns it) and the expected profit or loss of
// settling that lot (the position's valuation until first reckoned). Also
// the table both settle-several windows draw: the window's, which edits the
// lots, and the confirmation's, which shows them with the trade unit.
// GUI thread.
#include <QList>
#include <QPointer>
#include <QString>
#include "WebService/dto/PositionSearchDtos.h"

class QLabel;
class QTableWidget;
class QWidget;
class TextStepperView;

struct CloseOrderFromPositionGatherModel : PositionSearchDtos
{
    QString currencyText;
    QString tradeUnit;
    QString expectedProfitLoss;
    QPointer<TextStepperView> closeLot;

    // A row of a live position: its lot stepper proposes all of its free
    // lots (exitPossibleQty, also the row's remaining lot), its dealt time
    // as "yy/MM/dd HH:mm:ss", the expected figure its valuation.
    static CloseOrderFromPositionGatherModel fromPosition(const PositionSearchDtos &position);
    // The lot to settle: the stepper's text and number.
    QString closeLotText() const;
    int closeLotNum() const;
    // The live figures of the position into the row (its lot stays).
    void refreshFrom(const PositionSearchDtos &position);
    // The expected profit or loss of the lot again.
    void recomputeExpectedProfitLoss();
};

namespace gathertable {

// The columns of the window ("closeLotNum" edits the lot) or of the
// confirmation (the lot as text, and the trade unit).
enum class Kind { Window, Confirmation };
QStringList columnIdentifiers(Kind kind);
// A table with those columns, their headers and widths; its width.
int setUpTable(QTableWidget *table, Kind kind);
// The rows into the table (the window's steppers in their cells).
void fillTable(QTableWidget *table, Kind kind, const QList<CloseOrderFromPositionGatherModel> &rows);
// What both windows show: the positions' band ("CO_SpaceView1"), the table
// of the kind, the order's band ("CO_SpaceView2") and its execution
// condition ("CO_lblExcCondition": "ORD_Execution_Market"), in the theme.
struct Content
{
    QWidget *view = nullptr;
    QTableWidget *table = nullptr;
};
Content buildContent(QWidget *parent, Kind kind);

} // namespace gathertable
