/*
 * Shows a row of captioned figures, each in a framed box, with an optional note at the end. The
 * constructor fills parallel lists of boxes, bevels, captions and values, so one index means the
 * same figure in each, and leaves texts and colours to applyTheme. New figures and new captions
 * change what the boxes need, so both setValue and applyTheme divide the row's width again.
 */
#include "history/HistoryTotalsBox.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>

#include "core/LocalizedText.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/TextContrast.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/MyBevelView.h"

namespace {

// Keeps a lightened component within QColor's range: 230 + 51 = 281 becomes 255.
QColor clamped(int r, int g, int b)
{
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

} // namespace

HistoryTotalsBox::HistoryTotalsBox(const QStringList &captionKeys, const QString &noteKey, QWidget *parent)
    : CustomColorsNSView(parent),
      m_captionKeys(captionKeys),
      m_noteKey(noteKey)
{
    setObjectName(QStringLiteral("customViewBackground"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(6);
    for (qsizetype i = 0; i < captionKeys.size(); ++i) {
        auto *box = new CustomColorsNSView(this);
        auto *inner = new QHBoxLayout(box);
        inner->setContentsMargins(2, 2, 6, 2);
        inner->setSpacing(6);
        auto *bevel = new MyBevelView(box);
        auto *captionRow = new QHBoxLayout(bevel);
        captionRow->setContentsMargins(6, 2, 6, 2);
        auto *caption = new QLabel(bevel);
        captionRow->addWidget(caption);
        auto *value = new QLabel(box);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(20);
        inner->addWidget(bevel);
        inner->addWidget(value, 1);
        row->addWidget(box);
        m_boxes.append(box);
        m_bevels.append(bevel);
        m_captions.append(caption);
        m_values.append(value);
    }
    // Without a note key no label is made, so later code tests m_note before using it.
    if (!noteKey.isEmpty()) {
        m_note = new QLabel(this);
        m_note->setWordWrap(true);
        row->addWidget(m_note, 1);
    }
    applyTheme();
}

void HistoryTotalsBox::setValue(int index, const QString &text, const QColor &colour)
{
    // QList::value gives null for an index out of range, so such a call changes nothing.
    QLabel *value = m_values.value(index);
    if (!value)
        return;
    value->setText(text);
    // (a sign colour chosen for the theme's own background reads here too)
    setTextColour(value, readableShadeOf(fillColor, colour));
    shareWidth();
}

void HistoryTotalsBox::shareWidth()
{
    // Each box takes the row's width in proportion to what its caption and
    // figure need: where the row has that room, every box has its own.
    auto *row = qobject_cast<QBoxLayout *>(layout());
    if (!row)
        return;
    int sum = 0;
    for (CustomColorsNSView *box : std::as_const(m_boxes)) {
        // Example: two boxes needing 120 and 180 get these as stretch factors, and the note gets
        // 300 / 2 = 150. The lower bound of 1 keeps a factor from being 0, and the one on the box
        // count avoids dividing by zero when there are no boxes.
        const int need = std::max(1, box->sizeHint().width());
        row->setStretchFactor(box, need);
        sum += need;
    }
    // The note, which wraps, a share as large as a box's on the average.
    if (m_note)
        row->setStretchFactor(m_note, std::max(1, sum / std::max(1, int(m_boxes.size()))));
}

void HistoryTotalsBox::applyTheme()
{
    fillColor = Qt::white;
    rectStrokeColor = Qt::black;
    enabledFillColor = true;
    enabledRectStrokeColor = true;
    const QColor item = ColorDataBases::colorViewItem().value_or(QColor(0, 64, 116));
    // The fallback item colour (0, 64, 116) gives the highlight (51, 115, 167).
    const QColor highlight = clamped(item.red() + 51, item.green() + 51, item.blue() + 51);
    // The shadow's components less 100 (of 1.0) come to black.
    const QColor shadow = Qt::black;
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_bevels.at(i)->changeFillColor(item, highlight, shadow, std::nullopt);
        CustomColorsNSView *box = m_boxes.at(i);
        box->rectStrokeColor = shadow;
        box->enabledRectStrokeColor = true;
        box->defaultStrokeWidth = 2.0;
        box->update();
        m_captions.at(i)->setText(localizedString(m_captionKeys.at(i)));
        setTextColour(m_captions.at(i), ColorDataBases::colorString());
    }
    // Must follow the loop, since the captions set there decide the widths.
    shareWidth();
    if (m_note) {
        m_note->setText(localizedString(m_noteKey));
        setTextColour(m_note, QColor(Qt::black));
    }
    update();
}
