/*
 * Shows the rows of a per-pair table and edits them in place, one cell input at a time. The rows
 * classes turn a row and a column identifier into a pointer to the stored value, which the model
 * reads for display and the cell editors write to. A press in the table closes the previous input
 * and opens one for the cell under the mouse; its changes go through writeBack into the row, and
 * the model then announces the cell. Code that changes rows elsewhere has to call reload. The
 * remaining functions prepare the table view and fetch pair data from the session.
 */
#include "settings/PerPairTable.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <cmath>

#include "WebService/WebService.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/AppState.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/SessionServices.h"
#include "push/cache/DataProvider.h"
#include "settings/OrderSettingTableView.h"
#include "settings/SettingsPageKit.h"
#include "ui/design/DesignSettingData.h"
#include "ui/formatters/ValidateIntFrom0To999.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/TextStepperTrail.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

namespace {

constexpr int kRowHeight = 22;

// Declared without a body: each row type has its own specialization below, and a call with another
// type would fail to link. The result points into the row object, so writing through it edits the
// row, and it must not be kept longer than the row lives.
template <class Row>
WholeNumberStepperValue *wholeNumberOf(Row *row, const QString &id);

template <>
WholeNumberStepperValue *wholeNumberOf(OrderSettingTableData *row, const QString &id)
{
    // A null row and an unknown identifier give the same answer, null, which callers take as no
    // whole number in this cell.
    if (!row)
        return nullptr;
    if (id == QLatin1String("lotNum"))
        return &row->lotNum;
    if (id == QLatin1String("allowedSlip"))
        return &row->allowedSlip;
    if (id == QLatin1String("allowableSpread"))
        return &row->allowableSpread;
    if (id == QLatin1String("limitMargin"))
        return &row->limitMargin;
    if (id == QLatin1String("stoplossMargin"))
        return &row->stoplossMargin;
    if (id == QLatin1String("closeLimitMargin"))
        return &row->closeLimitMargin;
    if (id == QLatin1String("closeStoplossMargin"))
        return &row->closeStoplossMargin;
    return nullptr;
}

template <>
WholeNumberStepperValue *wholeNumberOf(PipOrderSettingTableData *row, const QString &id)
{
    // The trail is not listed here because it has a different value type and is found through
    // PipRows::trail.
    if (!row)
        return nullptr;
    if (id == QLatin1String("closePipLimit"))
        return &row->closePipLimit;
    if (id == QLatin1String("closePipStoploss"))
        return &row->closePipStoploss;
    return nullptr;
}

QString rangeMessage(const PerPairColumn &column, const TrailInput &trail)
{
    // A trail message names the allowed whole digits and decimals: for a pair with 3 decimals
    // these are 4 and 3. Other columns use only their maximum and ignore the trail argument.
    if (column.kind == PerPairColumn::Trail)
        return settingskit::text("ORD_STG_input_trail_range_message")
            .arg(trail.intDigit)
            .arg(trail.intDigit == 7 ? 0 : 7 - trail.intDigit);
    return settingskit::wholeNumberRangeMessage(column.maximum);
}

} // namespace

// ---------------------------------------------------------------------------

TrailInput TrailInput::forDecimals(int decimals)
{
    // Whole digits and decimals share seven places, so the decimals are first forced into 0 to 7.
    // For 3 decimals this gives 4 whole digits, the format "%4.3f" and a step of 0.001; for 0
    // decimals, 7 whole digits and a step of 1.
    const int d = qBound(0, decimals, 7);
    TrailInput input;
    input.intDigit = 7 - d;
    // The decimal part is optional and its digits may be missing, so half-typed text such as "12."
    // still matches. The three arg calls fill the markers in ascending order and must keep this
    // order.
    input.pattern = QStringLiteral("(^0[0-9]{0,%1}|[0-9]{0,%2})(|(\\.{1}[0-9]{0,%3}))")
                        .arg(input.intDigit)
                        .arg(input.intDigit)
                        .arg(d);
    input.format = QLatin1Char('%') + QString::number(input.intDigit) + QLatin1Char('.') + QString::number(d) +
                   QLatin1Char('f');
    input.step = std::pow(10.0, -d);
    return input;
}

QString PerPairRows::valueText(int row, const QString &identifier) const
{
    // Tries the whole numbers first and then the trail; an identifier belongs to at most one of
    // them. The pair column has neither and yields an empty text.
    if (const WholeNumberStepperValue *v = wholeNumber(row, identifier))
        return v->value;
    if (const TrailStepperValue *v = trail(row, identifier))
        return v->value;
    return QString();
}

QString OrderRows::pairCode(int row) const
{
    // A null row and a row without a code both give an empty string.
    const auto r = rowAt(row);
    return r ? r->currencyCode.value_or(QString()) : QString();
}

QString OrderRows::pairText(int row) const
{
    const auto r = rowAt(row);
    return r ? r->currencyText.value_or(QString()) : QString();
}

WholeNumberStepperValue *OrderRows::wholeNumber(int row, const QString &identifier) const
{
    // The temporary from rowAt is gone after this line; the pointer returned stays usable because
    // the table itself holds the row.
    return wholeNumberOf(rowAt(row).get(), identifier);
}

TrailStepperValue *OrderRows::trail(int row, const QString &identifier) const
{
    const auto r = rowAt(row);
    // The condition covers both tests, the row and the identifier: anything but an existing row's
    // trailMargin gives null.
    return r && identifier == QLatin1String("trailMargin") ? &r->trailMargin : nullptr;
}

QString PipRows::pairCode(int row) const
{
    const auto r = rowAt(row);
    return r ? r->currencyCode.value_or(QString()) : QString();
}

QString PipRows::pairText(int row) const
{
    const auto r = rowAt(row);
    return r ? r->currencyText.value_or(QString()) : QString();
}

WholeNumberStepperValue *PipRows::wholeNumber(int row, const QString &identifier) const
{
    // Resolves to the pip specialization through the row type, so identifiers of the currency-pair
    // table find nothing here.
    return wholeNumberOf(rowAt(row).get(), identifier);
}

TrailStepperValue *PipRows::trail(int row, const QString &identifier) const
{
    const auto r = rowAt(row);
    // The pip table's one trail column has its own identifier, so trailMargin gives null here.
    return r && identifier == QLatin1String("closePipTrail") ? &r->closePipTrail : nullptr;
}

// ---------------------------------------------------------------------------

PerPairTableModel::PerPairTableModel(QList<PerPairColumn> columns, const PerPairRows *rows, QObject *parent)
    : QAbstractTableModel(parent),
      m_columns(std::move(columns)),
      m_rows(rows),
      m_shownRows(rows->count())
{
}

int PerPairTableModel::rowCount(const QModelIndex &parent) const
{
    // Answers with the count last announced to the view, not the live one, because Qt requires row
    // count changes to be signalled; reload brings the two together. A valid parent has no
    // children in a flat table.
    return parent.isValid() ? 0 : m_shownRows;
}

int PerPairTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant PerPairTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shownRows || index.column() >= m_columns.size())
        return {};
    // The colours and the alignment depend on the column's kind, and the row is used only for the
    // text and the alternating background.
    const PerPairColumn &column = m_columns.at(index.column());
    const auto design = DesignSettingData::getDesignSettingData();
    switch (role) {
    case Qt::DisplayRole:
        return column.kind == PerPairColumn::Pair ? m_rows->pairText(index.row())
                                                  : m_rows->valueText(index.row(), column.identifier);
    case Qt::ForegroundRole: {
        // A colour that is not set gives an empty QVariant, which leaves the view to its own
        // palette.
        const OptionalColor c =
            column.kind == PerPairColumn::Pair ? design->list_currencyPairTextColor() : design->list_commonTextColor();
        return c ? QVariant(*c) : QVariant();
    }
    case Qt::BackgroundRole: {
        const OptionalColor c = ColorDataBases::colorRowOddEvenList(index.row() % 2 == 0);
        return c ? QVariant(*c) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return column.kind == PerPairColumn::Pair ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant PerPairTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal titles exist. The key is looked up on each call, so the title follows
    // whatever text the lookup returns at that time.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return {};
    return settingskit::text(m_columns.at(section).headerKey);
}

void PerPairTableModel::reload()
{
    // Two ways to refresh. A changed row count needs a full reset, with m_shownRows changed
    // between the begin and end calls; a reset also makes the view drop its cell widgets. With the
    // same count only the contents are announced, which leaves an open input and the scroll
    // position in place.
    const int rows = m_rows->count();
    if (rows != m_shownRows) {
        beginResetModel();
        m_shownRows = rows;
        endResetModel();
        return;
    }
    // An empty table is skipped, since the last row would be -1 and its index invalid.
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, int(m_columns.size()) - 1));
}

// ---------------------------------------------------------------------------

PerPairCellEditors::PerPairCellEditors(OrderSettingTableView *table, PerPairTableModel *model, const PerPairRows *rows,
                                       std::function<int(const QString &)> decimals, QObject *parent)
    : QObject(parent),
      m_table(table),
      m_model(model),
      m_rows(rows),
      m_decimals(std::move(decimals))
{
}

// Also rejects the -1 that stands for no cell, so callers can pass the remembered position without
// checking it first.
bool PerPairCellEditors::isCell(int row, int column) const
{
    return row >= 0 && row < m_model->rowCount() && column >= 0 && column < m_model->columnCount();
}

TextStepperViewForOrderSetting *PerPairCellEditors::wholeNumberInput() const
{
    // Null both when nothing is open and when the open input is a trail; writeBack relies on this
    // to tell the two kinds apart.
    return qobject_cast<TextStepperViewForOrderSetting *>(m_editor.data());
}

TextStepperTrail *PerPairCellEditors::trailInput() const
{
    return qobject_cast<TextStepperTrail *>(m_editor.data());
}

// The order matters: setTableToDefault closes the input at the remembered cell, so it has to run
// before that position is overwritten with the new one. A press outside the cells stores -1, -1;
// the old input is closed and none is opened.
void PerPairCellEditors::onMouseDownOnTableView(QMouseEvent *event)
{
    // The press is in the viewport's coordinates.
    setTableToDefault();
    const QModelIndex index = m_table->indexAt(event->position().toPoint());
    m_mouseOnRow = index.isValid() ? index.row() : -1;
    m_mouseOnCol = index.isValid() ? index.column() : -1;
    if (isCell(m_mouseOnRow, m_mouseOnCol))
        setHiddenViewOnRow(m_mouseOnRow, m_mouseOnCol, false);
}

void PerPairCellEditors::setTableToDefault()
{
    // The position is kept after closing, so a second call comes here again and ends in
    // setHiddenViewOnRow, which finds no open input.
    if (isCell(m_mouseOnRow, m_mouseOnCol))
        setHiddenViewOnRow(m_mouseOnRow, m_mouseOnCol, true);
}

void PerPairCellEditors::setHiddenViewOnRow(int row, int column, bool hidden)
{
    // The pair column is a fixed label and never gets an input.
    if (!isCell(row, column) || m_model->columns().at(column).kind == PerPairColumn::Pair)
        return;
    if (hidden) {
        // Closes only if the open input belongs to this very cell; a request for another cell
        // leaves it alone.
        if (m_editor && m_editorRow == row && m_editorCol == column)
            close();
        return;
    }
    open(row, column);
}

void PerPairCellEditors::open(int row, int column)
{
    // At most one input exists, since m_editor and its position describe a single cell.
    if (m_editor)
        close();
    const PerPairColumn &spec = m_model->columns().at(column);
    const QModelIndex index = m_model->index(row, column);
    m_editorRow = row;
    m_editorCol = column;
    if (spec.kind == PerPairColumn::Trail) {
        TrailStepperValue *value = m_rows->trail(row, spec.identifier);
        if (!value)
            return;
        // The pair's decimals decide the digits, the step and the pattern. Without a decimals
        // function the trail is treated as having none.
        const TrailInput input = TrailInput::forDecimals(m_decimals ? m_decimals(m_rows->pairCode(row)) : 0);
        auto *editor = new TextStepperTrail;
        editor->setStrFormat(input.format);
        editor->setIncrementValue(input.step);
        editor->setIntDigit(input.intDigit);
        editor->stepper()->setIncrement(input.step);
        editor->setIsInOrderSetting(true);
        editor->setDelegate(this);
        auto *formatter = new ValidateWithCustomeFormat(editor->textField());
        formatter->setNumberFormat(input.pattern);
        formatter->attachTo(editor->textField());
        settingskit::refuseOutOfRange(editor->textField(), rangeMessage(spec, input));
        // The text is set before textChanged is connected, so filling the input does not count as
        // an edit. After that every change of the text is written to the row at once.
        editor->setValue(value->value);
        connect(editor->textField(), &QLineEdit::textChanged, this, [this] { writeBack(); });
        connect(editor->stepper(), &ArrowStepper::clicked, this, [this] { writeBack(); });
        // Set only after the input is filled: writeBack returns while m_editor is null, so
        // notifications during set-up cannot write to the row.
        m_editor = editor;
        // The table takes ownership of the input here, and the focus is set afterwards, when the
        // input has its place in the table.
        m_table->setIndexWidget(index, editor);
        editor->textField()->setFocus(Qt::MouseFocusReason);
        return;
    }
    WholeNumberStepperValue *value = m_rows->wholeNumber(row, spec.identifier);
    if (!value)
        return;
    auto *editor = new TextStepperViewForOrderSetting;
    editor->setIsInOrderSetting(true);
    editor->setIsAllowableSpreadInput(spec.allowableSpread);
    editor->stepper()->setMaxValue(spec.maximum);
    editor->setDelegate(this);
    // The column's maximum picks the validator: 999 gets the three-digit one and any other value
    // the nine-digit one. A column with a new limit needs a branch of its own here.
    if (spec.maximum == 999) {
        auto *formatter = new ValidateIntFrom0To999(editor->textField());
        formatter->attachTo(editor->textField());
    } else {
        auto *formatter = new ValidateIntFrom0To999999999(editor->textField());
        formatter->attachTo(editor->textField());
    }
    settingskit::refuseOutOfRange(editor->textField(), rangeMessage(spec, TrailInput()));
    // "-1" is the mark for an empty field; a row without a value opens as an empty input, not as
    // 0.
    editor->setValue(value->value.isEmpty() ? OptionalText(QStringLiteral("-1")) : OptionalText(value->value));
    // Typed text reaches the row when editing ends, unlike the trail, which writes on each change;
    // changes the input reports through valueChange are written as they come.
    connect(editor->textField(), &TextFieldCatchScrollWheel::editingEnded, this, [this] { writeBack(); });
    m_editor = editor;
    m_table->setIndexWidget(index, editor);
    editor->textField()->setFocus(Qt::MouseFocusReason);
}

void PerPairCellEditors::writeBack()
{
    // Late signals can arrive when no input is open or after the table has become shorter, and are
    // ignored.
    if (!m_editor || m_editorRow < 0 || m_editorCol < 0 || m_editorRow >= m_rows->count())
        return;
    const PerPairColumn &spec = m_model->columns().at(m_editorCol);
    if (auto *trail = trailInput()) {
        if (TrailStepperValue *value = m_rows->trail(m_editorRow, spec.identifier))
            value->setValue(trail->textField()->text());
    } else if (auto *whole = wholeNumberInput()) {
        if (WholeNumberStepperValue *value = m_rows->wholeNumber(m_editorRow, spec.identifier)) {
            // An emptied whole number is stored through the "-1" mark. Close may turn it into 0
            // afterwards, depending on the column.
            if (whole->value().isEmpty())
                value->setValue(QStringLiteral("-1"));
            else
                value->setValue(whole->value());
        }
    }
    // The row was changed behind the model's back, so the cell is announced for repainting.
    const QModelIndex index = m_model->index(m_editorRow, m_editorCol);
    emit m_model->dataChanged(index, index);
}

// The steps depend on their order: the spread rule corrects the input, writeBack copies it to the
// row, and only then can the row be checked for an empty value. Example: an emptied slippage is
// written as "-1", which empties the row's value, and then becomes 0, while an emptied lot stays
// empty.
void PerPairCellEditors::close()
{
    if (!m_editor)
        return;
    // An allowable spread left at 0 becomes 1 when its editing ends.
    if (auto *whole = wholeNumberInput())
        if (whole->isAllowableSpreadInput() && whole->value() == QLatin1String("0"))
            whole->setValue(QStringLiteral("1"));
    writeBack();
    const PerPairColumn &spec = m_model->columns().at(m_editorCol);
    if (spec.zeroWhenClosedEmpty)
        if (WholeNumberStepperValue *value = m_rows->wholeNumber(m_editorRow, spec.identifier))
            if (value->value.isEmpty())
                value->setValueNum(0);
    const QModelIndex index = m_model->index(m_editorRow, m_editorCol);
    QWidget *editor = m_editor;
    // Cleared before the input is hidden, because hiding a focused field can end its editing and
    // call writeBack. With m_editor null that call does nothing; otherwise it could put the empty
    // text back over the 0 just stored.
    m_editor = nullptr;
    editor->hide();
    // Setting no widget makes the view delete the old one, so it is not deleted here.
    m_table->setIndexWidget(index, nullptr);
    m_editorRow = -1;
    m_editorCol = -1;
    // The cell is announced once more, as the 0 for an empty value was stored after writeBack had
    // sent its signal.
    emit m_model->dataChanged(index, index);
}

void PerPairCellEditors::valueChange(const QString &, const QString &)
{
    // The arguments are ignored, as the value is read from the open input itself.
    writeBack();
}

void PerPairCellEditors::didEnterPressed()
{
    // The input hid itself; what it holds is in the row.
    writeBack();
    // Refreshes all cells; with an unchanged row count this does not reset the model.
    m_model->reload();
}

// ---------------------------------------------------------------------------

QString commonValue(const PerPairRows &rows, const QString &identifier)
{
    // The text all rows share, or an empty one. Rows holding 20, 20 and 20 give 20; 20, 20 and 30
    // give an empty text, as does a table without rows.
    if (rows.count() == 0)
        return QString();
    const QString seed = rows.valueText(0, identifier);
    // Compares texts, not numbers, and stops at the first difference; a single row skips the loop
    // and gives its own value.
    for (int row = 1; row < rows.count(); ++row)
        if (rows.valueText(row, identifier) != seed)
            return QString();
    return seed;
}

void setUpPerPairTable(OrderSettingTableView *table, PerPairTableModel *model, PerPairCellEditors *editors)
{
    // The model comes first, since the header has no columns to size before it is set.
    table->setModel(model);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Qt's own cell editing and selection are off, because inputs are opened by the press handler
    // instead.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::ClickFocus);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setShowGrid(false);
    if (const OptionalColor bg = ColorDataBases::colorTableBackground()) {
        QPalette p = table->palette();
        p.setColor(QPalette::Base, *bg);
        table->setPalette(p);
    }
    applyCustomHeaderCells(table);
    setupTableHeader(table);
    disableScrollElasticity(table);
    table->setTarget(editors);
    // The handler keeps a plain pointer, so the editors object has to live as long as the table
    // can receive presses.
    table->setMouseDownAction([editors](QMouseEvent *event) { editors->onMouseDownOnTableView(event); });
    // Each column is as wide as its title needs, but at least 90 for the first, 100 for a trail
    // and 86 for the others: a title needing 70 in a lot column gives 86, one needing 120 gives
    // 120.
    for (int column = 0; column < model->columnCount(); ++column)
        table->horizontalHeader()->resizeSection(
            column,
            qMax(table->horizontalHeader()->sectionSizeHint(column),
                 column == 0 ? 90 : (model->columns().at(column).kind == PerPairColumn::Trail ? 100 : 86)));
    // Connected after the initial widths are set, so that those do not trigger it. Passing editors
    // as the context ends the connection when that object is destroyed.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, editors, [editors, table] {
        // A column being resized closes the open input.
        editors->setTableToDefault();
        updateTableScrollers(table);
    });
}

QList<std::pair<QString, QString>> newPairsOfThisLogin()
{
    QList<std::pair<QString, QString>> out;
    // Without the flag the list is not consulted. An entry without a code is skipped, as the code
    // is what identifies a pair, while a missing name becomes an empty text.
    if (!AppState::getIsHadNewCurrencyPair())
        return out;
    for (const auto &pair : AppState::getArrNewCurrencyPairIsUpdated())
        if (pair && pair->symbolCode)
            out.append({*pair->symbolCode, pair->symbolText.value_or(QString())});
    return out;
}

QStringList serverPairCodes()
{
    QStringList codes;
    // Without a cache the list is empty. Null entries are skipped, and an entry without a code
    // adds an empty string.
    if (DataProvider *cache = dataProvider())
        for (const auto &pair : cache->getSoftArrMarketConditionServerForUpdatingUI())
            if (pair)
                codes.append(pair->symbolCode.value_or(QString()));
    return codes;
}

int decimalsOfPair(const QString &pairCode)
{
    WebService *service = sessionServices().service();
    // Without a service the answer is 0 decimals, which gives the trail input seven whole digits
    // and a step of 1.
    return service ? service->searchMarketConditionPipFromCode(pairCode) : 0;
}
