/*
 * Builds the trend line page and carries its values between the widgets and the order settings.
 * loadView makes the widgets and connections, awakeFromNib fills the style pop-ups and then loads
 * the stored values, and updateSettings writes them back; clicks in between change only widgets.
 * The three Fibonacci tools share one set of code driven by the tool number, so the tables, the
 * field lists and the arrays used for loading and saving must all keep the same tool and level
 * order.
 */
#include "settings/DeleteMenuSettingTrendLineViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingskit;

namespace {

// One row per tool, in tool order. The columns follow the order of defaultLevels and levelFields,
// because a level is known only by its index. Shorter rows end in null pointers, so loops must
// stop at kLevelCounts.
const char *const kLevelTexts[3][10] = {
    {"0.0", "23.6", "38.2", "50.0", "61.8", "78.6", "100.0", "161.8", "261.8", "423.6"},
    {"61.8", "100.0", "161.8"},
    {"23.6", "38.2", "50.0", "61.8", "78.6", "100.0"},
};
// Each count must equal the number of texts in its row and the number of fields levelFields
// returns for that tool: showLevels dereferences one field for each check box made from these
// counts.
const int kLevelCounts[3] = {10, 3, 6};
const char *const kToolNames[3] = {"FiboRetrace", "FiboExpan", "FiboFan"};
const char *const kToolTitles[3] = {"TB_TRENDLINE_FIBONACCI_RETRACEMENT", "TB_TRENDLINE_FIBONACCI_EXPANSION",
                                    "TB_TRENDLINE_FIBONACCI_FAN"};

// An interval group: all intervals, only the drawn one, it and the shorter.
RadioMatrix *makeIntervalGroup(QWidget *parent, const char *name)
{
    auto *m = new RadioMatrix(2, 2, parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setCell(0, 0, 0, text("TXT_ALL_ASHI"));
    m->setCell(0, 1, 1, text("TXT_ONLY_DRAWN"));
    m->setCell(1, 0, 2, text("TXT_ALL_UNDER_DRAWN"));
    // The fourth cell is only a filler for the 2 by 2 grid. Its negative tag lies outside the
    // stored values 0 to 2, and updateSettings ignores negative tags.
    m->setTagOfCell(m->cellAtRow(1, 1), -2);
    m->setCellTransparent(m->cellAtRow(1, 1), true);
    m->setTextColor(labelColour());
    return m;
}

// The tag of a cell is its position in the list, and that tag is what gets stored. In the
// horizontal price axis row, for example, the third key, TLS_HOR_RIGHT, stands for 2. Reordering
// the keys would change the meaning of settings already saved. A null key makes a cell without
// text.
RadioMatrix *choiceRow(QWidget *parent, const char *name, std::initializer_list<const char *> keys)
{
    auto *m = new RadioMatrix(1, int(keys.size()), parent);
    m->setObjectName(QString::fromLatin1(name));
    int tag = 0;
    for (const char *key : keys) {
        m->setCell(0, tag, tag, key ? text(key) : QString());
        ++tag;
    }
    m->setTextColor(labelColour());
    return m;
}

// The group's cell for a display type: 0 (0,0), 1 (0,1), 2 (1,0); other
// values select nothing.
void selectInterval(RadioMatrix *m, int value)
{
    // The range test also keeps a stored -2 from being looked up, since that is the filler cell's
    // tag.
    if (value >= 0 && value <= 2)
        m->selectCellWithTag(value);
    else
        clearSelection(m);
}

QCheckBox *checkBox(const char *key, const char *name, QWidget *parent)
{
    // The level boxes pass a null key, as their captions are separate labels that are recoloured
    // on their own.
    auto *c = new QCheckBox(key ? text(key) : QString(), parent);
    c->setObjectName(QString::fromLatin1(name));
    styleButton(c);
    return c;
}

} // namespace

DeleteMenuSettingTrendLineViewCtrl::DeleteMenuSettingTrendLineViewCtrl(
    const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : BaseOrderSettingViewCtrl(QStringLiteral("DeleteMenuSettingTrendLineViewCtrl"), orderSettings, parent)
{
}

QList<bool> DeleteMenuSettingTrendLineViewCtrl::defaultLevels(Tool tool)
{
    // The entries stand for the columns of kLevelTexts. For the retracement, the two false entries
    // at index 1 and 5 are 23.6 and 78.6; for the fan only 38.2, 50.0 and 61.8 are on.
    switch (tool) {
    case Retracement:
        return {true, false, true, true, true, false, true, true, true, true};
    case Expansion:
        return {true, true, true};
    case Fan:
        return {false, true, true, true, false, false};
    }
    return {};
}

void DeleteMenuSettingTrendLineViewCtrl::loadView()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // One column of groups: the page scrolls down, never sideways.
    auto *left = new QVBoxLayout;
    // Both names mean the same layout, so the Fibonacci boxes added to right follow the line
    // groups added to left. The order of the addWidget calls is the order on the page.
    QVBoxLayout *right = left;
    outer->addLayout(left);

    // Straight lines.
    QGroupBox *straight = groupBox("TB_TRENDLINE_LINE", this, "straightGroupBox");
    auto *sg = new QGridLayout(straight);
    sg->addWidget(label("TLS_START_POINT", straight, "lblStraightStartPoint"), 0, 0);
    m_cbStartExtend = checkBox("TLS_EXTEND_LINE", "cbStraightStartExtendLine", straight);
    sg->addWidget(m_cbStartExtend, 0, 1);
    sg->addWidget(label("CTT_Trend_Line_Type", straight, "lblStraightStartExtendLineType"), 0, 2);
    m_startStyle = popup(straight, "cbStraightStartExtendLineType");
    sg->addWidget(m_startStyle, 0, 3);
    sg->addWidget(label("TLS_END_POINT", straight, "lblStraightEndPoint"), 1, 0);
    m_cbEndExtend = checkBox("TLS_EXTEND_LINE", "cbStraightEndExtendLine", straight);
    sg->addWidget(m_cbEndExtend, 1, 1);
    sg->addWidget(label("CTT_Trend_Line_Type", straight, "lblStraightEndExtendLineType"), 1, 2);
    m_endStyle = popup(straight, "cbStraightEndExtendLineType");
    sg->addWidget(m_endStyle, 1, 3);
    sg->addWidget(label("TTF_DISPLAY", straight, "lblStraightDisplay"), 2, 0, Qt::AlignTop);
    m_straightDisplay = makeIntervalGroup(straight, "cbStraightDisplay");
    sg->addWidget(m_straightDisplay, 2, 1, 1, 3);
    // The empty column after the controls takes the spare width, which keeps the controls together
    // on the left.
    sg->setColumnStretch(4, 1);
    left->addWidget(straight);

    // Horizontal and vertical lines.
    QGroupBox *horizontal = groupBox("TB_TRENDLINE_HORIZONTAL_LINE", this, "horizontalGroupBox");
    auto *hg = new QGridLayout(horizontal);
    hg->addWidget(label("TLS_LABEL_DISPLAY_POSITION", horizontal, "lblLabelDisplayPosition"), 0, 0, 1, 2);
    hg->addWidget(label("TLS_HOR_PRICE_AXIS", horizontal, "lblHorPriceAxis"), 1, 0);
    m_horPriceAxis =
        choiceRow(horizontal, "radioHorPriceAxis", {"TLS_HOR_LEFT", "TLS_HOR_MIDDLE", "TLS_HOR_RIGHT", "TLS_HOR_NONE"});
    hg->addWidget(m_horPriceAxis, 1, 1);
    hg->addWidget(label("TTF_DISPLAY", horizontal, "lblHorDisplay"), 2, 0, Qt::AlignTop);
    m_horDisplay = makeIntervalGroup(horizontal, "cbHorDisplay");
    hg->addWidget(m_horDisplay, 2, 1);
    hg->setColumnStretch(2, 1);
    left->addWidget(horizontal);

    QGroupBox *vertical = groupBox("TB_TRENDLINE_VERTICAL_LINE", this, "verticalGroupBox");
    auto *vg = new QGridLayout(vertical);
    vg->addWidget(label("TLS_LABEL_DISPLAY_POSITION", vertical, "lblLabelDisplayPosition2"), 0, 0, 1, 2);
    vg->addWidget(label("TLS_VER_TIME_AXIS", vertical, "lblVerTimeAxis"), 1, 0);
    m_verTimeAxis =
        choiceRow(vertical, "radioVerTimeAxis", {"TLS_VER_UP", "TLS_HOR_MIDDLE", "TLS_VER_DOWN", "TLS_HOR_NONE"});
    vg->addWidget(m_verTimeAxis, 1, 1);
    vg->addWidget(label("TTF_DISPLAY", vertical, "lblVerDisplay"), 2, 0, Qt::AlignTop);
    m_verDisplay = makeIntervalGroup(vertical, "cbVerDisplay");
    vg->addWidget(m_verDisplay, 2, 1);
    vg->setColumnStretch(2, 1);
    left->addWidget(vertical);

    // The delete method.
    QGroupBox *deleteBox = groupBox("ORD_Delete_TrendLine_Box", this, "groupBox");
    auto *dg = new QVBoxLayout(deleteBox);
    // These tags run from 1 to 3, unlike the rows made by choiceRow, which start at 0. They are
    // the values of deleteMethod, and getDataFromSettings checks for the same range.
    m_radioOrder = new RadioMatrix(3, 1, deleteBox);
    m_radioOrder->setObjectName(QStringLiteral("radioOrder"));
    m_radioOrder->setCell(0, 0, 1, text("ORD_Delete_TrendLine_Past"));
    m_radioOrder->setCell(1, 0, 2, text("ORD_Delete_Trendline_Old"));
    m_radioOrder->setCell(2, 0, 3, text("ORD_Delete_TrendLine_Nothing"));
    m_radioOrder->setTextColor(labelColour());
    dg->addWidget(m_radioOrder);

    // The three Fibonacci tools.
    for (int t = 0; t < 3; ++t) {
        ToolControls &tool = m_tools[t];
        const QByteArray prefix = kToolNames[t];
        // The conversion to QByteArray makes one real array of the joined parts. It lasts until
        // the end of the statement, so the called helper may read the pointer but must not keep
        // it. The same holds for the other names built this way below.
        QGroupBox *box = groupBox(kToolTitles[t], this, QByteArray(prefix + "GroupBox").constData());
        auto *g = new QGridLayout(box);
        int row = 0;
        g->addWidget(label("TLS_FIBO_LEVEL_LABEL", box, QByteArray("lbl" + prefix + "Level").constData()), row, 0);
        tool.defaultBox =
            checkBox("TLS_FIBO_LEVEL_DEFAULT", QByteArray("cb" + prefix + "LevelDefault").constData(), box);
        g->addWidget(tool.defaultBox, row, 1, 1, 4);
        ++row;
        auto *levels = new QGridLayout;
        for (int i = 0; i < kLevelCounts[t]; ++i) {
            // The level text becomes part of the object names with the dot replaced: 23.6 gives
            // cbFiboRetraceLevel23_6 for the box and lblFiboRetraceLevel23_6 for its label.
            const QString name = QString::fromLatin1(kLevelTexts[t][i]).replace(QLatin1Char('.'), QLatin1Char('_'));
            QCheckBox *c = checkBox(nullptr, QByteArray("cb" + prefix + "Level" + name.toLatin1()).constData(), box);
            auto *l = new QLabel(QString::fromLatin1(kLevelTexts[t][i]) + QLatin1Char('%'), box);
            l->setObjectName(QStringLiteral("lbl%1Level%2").arg(QString::fromLatin1(prefix), name));
            setTextColour(l, labelColour());
            auto *cell = new QHBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(c);
            cell->addWidget(l);
            cell->addStretch(1);
            // Five levels to a row: index 6 of the retracement, 100.0, lands in row 1, column 1.
            levels->addLayout(cell, i / 5, i % 5);
            // The append order makes the list index equal the level index, which showLevels and
            // updateSettings rely on.
            tool.levels.append(c);
            tool.levelLabels.append(l);
        }
        g->addLayout(levels, row++, 0, 1, 5);
        g->addWidget(label(t == Fan ? "TLS_FIBO_LEVEL_DISPLAY_VALUE_FIBOFAN" : "TLS_FIBO_LEVEL_DISPLAY_VALUE", box,
                           QByteArray("lbl" + prefix + "LevelDisplay").constData()),
                     row, 0);
        tool.levelDisplay = choiceRow(box, QByteArray("radio" + prefix + "LevelDisplay").constData(),
                                      {"TLS_FIBO_LEVEL_DISPLAY_VALUE_YES", "TLS_FIBO_LEVEL_DISPLAY_VALUE_NO"});
        g->addWidget(tool.levelDisplay, row++, 1, 1, 4, Qt::AlignLeft);
        // The fan has no position row, so position is not set for it here. The code that loads
        // positions or enables them tests the pointer first.
        if (t != Fan) {
            g->addWidget(label("TLS_FIBO_LEVEL_DISPLAY_POSITION", box,
                               QByteArray("lbl" + prefix + "LevelDisplayPosition").constData()),
                         row, 0);
            tool.position = choiceRow(box, QByteArray("radio" + prefix + "LevelDisplayPosition").constData(),
                                      {nullptr, nullptr, nullptr});
            // The choices' captions stand in labels beside the cells.
            const char *const captions[] = {"TLS_HOR_LEFT", "TLS_HOR_RIGHT",
                                            "TLS_FIBO_LEVEL_DISPLAY_POSITION_OPPOSITE"};
            const char *const names[] = {"Left", "Right", "Opposite"};
            for (int c = 0; c < 3; ++c) {
                QLabel *caption = label(captions[c], tool.position,
                                        QByteArray("lbl" + prefix + "LevelPosition" + names[c]).constData());
                tool.position->gridLayout()->addWidget(caption, 0, c, Qt::AlignLeft | Qt::AlignVCenter);
                tool.position->cellAtRow(0, c)->setText(QString());
                // The caption shares its grid cell with the radio button, so the left margin moves
                // its text clear of the button's indicator.
                caption->setContentsMargins(22, 0, 0, 0);
                tool.positionLabels.append(caption);
            }
            g->addWidget(tool.position, row++, 1, 1, 4, Qt::AlignLeft);
            RadioMatrix *display = tool.levelDisplay;
            // The lambda holds just the matrix pointer, and doSelectionFiboLevelDisplay finds the
            // tool again by comparing it.
            connect(display, &RadioMatrix::activated, this, [this, display] { doSelectionFiboLevelDisplay(display); });
        }
        g->addWidget(label("TTF_DISPLAY", box, QByteArray("lbl" + prefix + "Display").constData()), row, 0,
                     Qt::AlignTop);
        tool.interval = makeIntervalGroup(box, QByteArray("cb" + prefix + "Display").constData());
        g->addWidget(tool.interval, row++, 1, 1, 4, Qt::AlignLeft);
        g->setColumnStretch(5, 1);
        right->addWidget(box);
        QCheckBox *defaultBox = tool.defaultBox;
        // It has to be clicked and not toggled: setChecked in getDataFromSettings emits toggled
        // when the state changes, and the handler would then replace the stored levels with the
        // default set while the page loads.
        connect(defaultBox, &QCheckBox::clicked, this,
                [this, defaultBox] { actCbFiboLevelDefaultChecked(defaultBox); });
    }
    // Made before the Fibonacci boxes but added after them, so the delete method stands last on
    // the page.
    right->addWidget(deleteBox);
    right->addStretch(1);
    connect(m_radioOrder, &RadioMatrix::activated, this, [this] { pushRadioGroupOrderMethod(); });
}

void DeleteMenuSettingTrendLineViewCtrl::awakeFromNib()
{
    const QStringList styles =
        texts({"CTT_Trend_Line_Type_NORMAL", "CTT_Trend_Line_Type_DOT", "CTT_Trend_Line_Type_DOTDASH"});
    for (QComboBox *p : {m_startStyle, m_endStyle}) {
        fillPopup(p, styles);
        // The items must be in place before an index can be chosen. Index 1 remains when the
        // stored style is outside 0 to 2: a stored 5 shows the second style, and updateSettings
        // then writes 1.
        p->setCurrentIndex(1);
    }
    getDataFromSettings();
}

QList<bool *> DeleteMenuSettingTrendLineViewCtrl::levelFields(Tool tool) const
{
    // The list points straight into the settings object and does not keep it alive, so callers use
    // it at once and don't hold on to it. Writing through an entry changes the setting itself.
    TrendlineSetting *s = orderSettings()->trendlineSetting().get();
    switch (tool) {
    case Retracement:
        return {&s->showFiboRetraceLevel00_0,  &s->showFiboRetraceLevel23_6,  &s->showFiboRetraceLevel38_2,
                &s->showFiboRetraceLevel50_0,  &s->showFiboRetraceLevel61_8,  &s->showFiboRetraceLevel78_6,
                &s->showFiboRetraceLevel100_0, &s->showFiboRetraceLevel161_8, &s->showFiboRetraceLevel261_8,
                &s->showFiboRetraceLevel423_6};
    case Expansion:
        return {&s->showFiboExpanLevel61_8, &s->showFiboExpanLevel100_0, &s->showFiboExpanLevel161_8};
    case Fan:
        return {&s->showFiboFanLevel23_6, &s->showFiboFanLevel38_2, &s->showFiboFanLevel50_0,
                &s->showFiboFanLevel61_8, &s->showFiboFanLevel78_6, &s->showFiboFanLevel100_0};
    }
    return {};
}

void DeleteMenuSettingTrendLineViewCtrl::showLevels(Tool tool, bool useDefault)
{
    const QList<bool> defaults = defaultLevels(tool);
    const QList<bool *> fields = levelFields(tool);
    // A default missing from the list would read as false, but a missing field would be a null
    // pointer, so the field list must cover each box. Only the check boxes change here, not the
    // settings.
    for (int i = 0; i < m_tools[tool].levels.size(); ++i)
        m_tools[tool].levels[i]->setChecked(useDefault ? defaults.value(i) : *fields.value(i));
}

void DeleteMenuSettingTrendLineViewCtrl::setPositionEnabled(Tool tool, bool enabled)
{
    ToolControls &t = m_tools[tool];
    if (!t.position)
        return;
    t.position->setEnabled(enabled);
    // The captions carry a colour of their own, so it is switched along with the enabled state.
    for (QLabel *l : std::as_const(t.positionLabels))
        setTextColour(l, enabled ? labelColour() : disabledLabelColour());
}

void DeleteMenuSettingTrendLineViewCtrl::getDataFromSettings()
{
    const auto s = orderSettings()->trendlineSetting();
    m_cbStartExtend->setChecked(s->showStartExtendLine);
    m_cbEndExtend->setChecked(s->showEndExtendLine);
    if (s->startExtendLineStyle >= 0 && s->startExtendLineStyle <= 2)
        m_startStyle->setCurrentIndex(s->startExtendLineStyle);
    if (s->endExtendLineStyle >= 0 && s->endExtendLineStyle <= 2)
        m_endStyle->setCurrentIndex(s->endExtendLineStyle);
    selectInterval(m_straightDisplay, s->straightDisplayType);
    selectInterval(m_horDisplay, s->horDisplayType);
    selectInterval(m_verDisplay, s->verDisplayType);
    // With no matching cell the group is emptied, so no earlier choice stays behind to be written
    // over the stored value.
    if (!m_horPriceAxis->selectCellWithTag(s->horizontalPriceAxis))
        clearSelection(m_horPriceAxis);
    if (!m_verTimeAxis->selectCellWithTag(s->verticalTimeAxis))
        clearSelection(m_verTimeAxis);

    // These arrays are indexed by tool number: retracement, expansion, fan. The 0 in the fan's
    // position slot only fills the place and is not read, because the fan has no position group.
    const bool defaults[3] = {s->showFiboRetraceLevelDefault, s->showFiboExpanLevelDefault, s->showFiboFanLevelDefault};
    const int display[3] = {s->fiboRetraceLevelDisplay, s->fiboExpanLevelDisplay, s->fiboFanLevelDisplay};
    const int position[3] = {s->fiboRetraceLevelDisplayPosition, s->fiboExpanLevelDisplayPosition, 0};
    const int interval[3] = {s->fiboRetraceDisplayType, s->fiboExpanDisplayType, s->fiboFanDisplayType};
    for (int t = 0; t < 3; ++t) {
        ToolControls &tool = m_tools[t];
        tool.defaultBox->setChecked(defaults[t]);
        // With the default flag on, the boxes show the default set and not the stored levels.
        // updateSettings saves what the boxes show, so the individual fields then take the default
        // values too.
        showLevels(Tool(t), defaults[t]);
        setFiboLevelCheckboxesEnabled(!defaults[t], tool.defaultBox);
        if (!tool.levelDisplay->selectCellWithTag(display[t]))
            clearSelection(tool.levelDisplay);
        if (tool.position) {
            if (!tool.position->selectCellWithTag(position[t]))
                clearSelection(tool.position);
            // Tag 0 is the first choice, the one that displays the level value; a position can be
            // picked only then.
            setPositionEnabled(Tool(t), display[t] == 0);
        }
        selectInterval(tool.interval, interval[t]);
    }
    const int method = orderSettings()->DeleteSetting()->deleteMethod;
    // A stored 0 or 4, for example, leaves the group without a selection, and updateSettings then
    // keeps that value.
    if (method < 1 || method > 3 || !m_radioOrder->selectCellWithTag(method))
        clearSelection(m_radioOrder);
}

int DeleteMenuSettingTrendLineViewCtrl::toolOf(const QCheckBox *defaultBox) const
{
    for (int t = 0; t < 3; ++t)
        if (m_tools[t].defaultBox == defaultBox)
            return t;
    // Callers must test for -1 before using the result as an index into m_tools.
    return -1;
}

void DeleteMenuSettingTrendLineViewCtrl::actCbFiboLevelDefaultChecked(QCheckBox *sender)
{
    const int t = toolOf(sender);
    if (t < 0)
        return;
    // The default set in both directions: levels chosen by hand before are
    // replaced.
    showLevels(Tool(t), true);
    // When clicked arrives, the box already has its new state. Ticking it locks the levels on the
    // default set; clearing it unlocks them with that set as the starting point for changes by
    // hand.
    setFiboLevelCheckboxesEnabled(!sender->isChecked(), sender);
}

void DeleteMenuSettingTrendLineViewCtrl::setFiboLevelCheckboxesEnabled(bool enabled, QCheckBox *sender)
{
    const int t = toolOf(sender);
    if (t < 0)
        return;
    for (QCheckBox *c : std::as_const(m_tools[t].levels))
        c->setEnabled(enabled);
    for (QLabel *l : std::as_const(m_tools[t].levelLabels))
        setTextColour(l, enabled ? labelColour() : disabledLabelColour());
}

void DeleteMenuSettingTrendLineViewCtrl::doSelectionFiboLevelDisplay(RadioMatrix *sender)
{
    // The fan is left out as it has no position to enable. Disabling a position group keeps its
    // selected cell, so switching the display back on brings the earlier choice back.
    for (int t : {Retracement, Expansion})
        if (m_tools[t].levelDisplay == sender)
            setPositionEnabled(Tool(t), sender->selectedTag() == 0);
}

void DeleteMenuSettingTrendLineViewCtrl::pushRadioGroupOrderMethod()
{
    // Only the focus moves here; the chosen method is read from the group in updateSettings.
    m_radioOrder->setFocus(Qt::OtherFocusReason);
}

void DeleteMenuSettingTrendLineViewCtrl::updateSettings()
{
    // Before loadView the controls don't exist. A page that was not opened therefore leaves its
    // settings untouched.
    if (!isViewLoaded())
        return;
    const auto s = orderSettings()->trendlineSetting();
    s->showStartExtendLine = m_cbStartExtend->isChecked();
    s->showEndExtendLine = m_cbEndExtend->isChecked();
    // A pop-up without a current item has index -1, which must not reach the stored style.
    if (m_startStyle->currentIndex() >= 0 && m_startStyle->currentIndex() <= 2)
        s->startExtendLineStyle = m_startStyle->currentIndex();
    if (m_endStyle->currentIndex() >= 0 && m_endStyle->currentIndex() <= 2)
        s->endExtendLineStyle = m_endStyle->currentIndex();
    // A group with no cell selected (a stored value none stands for) leaves
    // its field as it was.
    auto store = [](qint32 &field, const RadioMatrix *group) {
        // A tag of 0 is a real choice, so the test has to include it.
        if (group->selectedTag() >= 0)
            field = group->selectedTag();
    };
    store(s->straightDisplayType, m_straightDisplay);
    store(s->horizontalPriceAxis, m_horPriceAxis);
    store(s->horDisplayType, m_horDisplay);
    store(s->verticalTimeAxis, m_verTimeAxis);
    store(s->verDisplayType, m_verDisplay);

    bool *defaults[3] = {&s->showFiboRetraceLevelDefault, &s->showFiboExpanLevelDefault, &s->showFiboFanLevelDefault};
    qint32 *display[3] = {&s->fiboRetraceLevelDisplay, &s->fiboExpanLevelDisplay, &s->fiboFanLevelDisplay};
    // The null entry marks the fan, which has no position field; the loop tests it before storing.
    qint32 *position[3] = {&s->fiboRetraceLevelDisplayPosition, &s->fiboExpanLevelDisplayPosition, nullptr};
    qint32 *interval[3] = {&s->fiboRetraceDisplayType, &s->fiboExpanDisplayType, &s->fiboFanDisplayType};
    for (int t = 0; t < 3; ++t) {
        const ToolControls &tool = m_tools[t];
        *defaults[t] = tool.defaultBox->isChecked();
        const QList<bool *> fields = levelFields(Tool(t));
        // Levels are saved even while their boxes are disabled, since isChecked does not depend on
        // the enabled state.
        for (int i = 0; i < tool.levels.size() && i < fields.size(); ++i)
            *fields[i] = tool.levels[i]->isChecked();
        store(*display[t], tool.levelDisplay);
        if (position[t])
            store(*position[t], tool.position);
        store(*interval[t], tool.interval);
    }
    // The delete method belongs to a different settings object from the trend line fields above,
    // but the same rule applies: no selection, no write.
    store(orderSettings()->DeleteSetting()->deleteMethod, m_radioOrder);
}
