#pragma once
// The typed part of the indicator settings pages: each control is made
// bound to one field of the page's record class (Record, the class whose
// layout lists the fields), and the page shows, reads back and checks the
// record through those bindings alone. A number field's range is the one
// the record's layout declares for the field: the same range the chart
// settings bring an archived record into, so the page and the archive
// agree on what a chart may compute with.
//
// How each kind of control shows and reads its field:
// - check box: on for YES; read back YES unless off (mixed counts as on);
// - period field: "%i" ("%ld" for the 64-bit HL periods), read as the
//   leading whole number; the period formatter;
// - band and step fields: "%.2f" (Bollinger, envelope) or "%1.3f"
//   (parabolic), read as the leading decimal number; their formatters;
// - line-type pop-up: the six line styles, the item of the style selected
//   (a style outside 1 to 5 selects the first); read back as its style;
// - colour well: the colour with its opacity (black for none), read back
//   with the well's opacity; a translucent fill (the Ichimoku cloud, the
//   MACD bar fills) shows opaque and is read back at opacity 0.3.
//
// GUI thread.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <vector>
#include "chartmodel/records/ChartRecordLayout.h"
#include "chart/settings/ChartSettingPageView.h"
#include "ui/widgets/CustomColorWell.h"

namespace ChartSettingControls {

enum class NumberKind { Period, LongPeriod, Bollinger, Envelope, Parabolic };
enum class ColourKind { Plain, TranslucentFill };
inline constexpr double kTranslucentFillAlpha = 0.3;

QCheckBox *makeCheckBox(QWidget *parent, const char *objectName, const char *titleKey);
// With the kind's formatter attached.
QLineEdit *makeNumberField(QWidget *parent, const char *objectName, NumberKind kind);
QString numberText(NumberKind kind, double value);
double numberValue(NumberKind kind, const QString &text);
QComboBox *makeLineTypePopUp(QWidget *parent, const char *objectName);
void showLineType(QComboBox *popUp, qint32 lineType);
qint32 lineTypeOf(const QComboBox *popUp);
CustomColorWell *makeColorWell(QWidget *parent, const char *objectName);
void showColour(CustomColorWell *well, const OptionalColor &colour, ColourKind kind);
QColor colourOf(const CustomColorWell *well, ColourKind kind);

// The range the layout declares for the member; none when it declares none.
template <class O, class T>
std::optional<ChartValueRange> rangeOf(const ChartRecordLayout<O> &layout, T O::*member)
{
    for (const auto &field : layout.fields)
        if (const auto *m = std::get_if<T O::*>(&field.member); m && *m == member)
            return field.range;
    return std::nullopt;
}

} // namespace ChartSettingControls

template <class Record>
class ChartSettingPage : public ChartSettingPageView
{
public:
    using Layout = ChartRecordLayout<Record>;

    ChartSettingPage(const Layout &layout, const QString &objectName, const QString &boxName, const QString &titleKey,
                     QWidget *parent = nullptr)
        : ChartSettingPageView(objectName, boxName, titleKey, parent),
          m_layout(layout)
    {
    }

    void fillFrom(const platform::ArchivedObject &record) override
    {
        if (const auto *r = dynamic_cast<const Record *>(&record))
            for (const Binding &binding : m_bindings)
                binding.fill(*r);
    }

    void readInto(platform::ArchivedObject &record) const override
    {
        if (auto *r = dynamic_cast<Record *>(&record))
            for (const Binding &binding : m_bindings)
                binding.read(*r);
    }

    // The first in the table when several are outside.
    QLineEdit *fieldOutOfRange(QString *message) const override
    {
        const Bounded *first = nullptr;
        for (const Bounded &bounded : m_bounded) {
            const double value = ChartSettingControls::numberValue(bounded.kind, bounded.field->text());
            if (value >= bounded.range.low && value <= bounded.range.high)
                continue;
            if (!first || tablePosition(bounded.field) < tablePosition(first->field))
                first = &bounded;
        }
        if (first && message)
            *message = rangeMessage(first->range.low, first->range.high);
        return first ? first->field : nullptr;
    }

protected:
    QCheckBox *check(bool Record::*member, const char *objectName, const char *titleKey)
    {
        QCheckBox *box = ChartSettingControls::makeCheckBox(this, objectName, titleKey);
        registerCaption(box);
        m_bindings.push_back({[box, member](const Record &r) { box->setChecked(r.*member); },
                              [box, member](Record &r) { r.*member = box->checkState() != Qt::Unchecked; }});
        return box;
    }

    template <class T>
    QLineEdit *number(T Record::*member, const char *objectName, ChartSettingControls::NumberKind kind)
    {
        using namespace ChartSettingControls;
        QLineEdit *field = makeNumberField(this, objectName, kind);
        registerTextField(field, kind != NumberKind::Period && kind != NumberKind::LongPeriod);
        m_bindings.push_back(
            {[field, member, kind](const Record &r) { field->setText(numberText(kind, double(r.*member))); },
             [field, member, kind](Record &r) { r.*member = T(numberValue(kind, field->text())); }});
        if (const std::optional<ChartValueRange> range = rangeOf(m_layout, member))
            m_bounded.push_back({field, kind, *range});
        return field;
    }
    QLineEdit *period(qint32 Record::*member, const char *objectName)
    {
        return number(member, objectName, ChartSettingControls::NumberKind::Period);
    }
    QLineEdit *period(qint64 Record::*member, const char *objectName)
    {
        return number(member, objectName, ChartSettingControls::NumberKind::LongPeriod);
    }
    QLineEdit *factor(double Record::*member, const char *objectName, ChartSettingControls::NumberKind kind)
    {
        return number(member, objectName, kind);
    }

    QComboBox *lineType(qint32 Record::*member, const char *objectName)
    {
        using namespace ChartSettingControls;
        QComboBox *popUp = makeLineTypePopUp(this, objectName);
        m_bindings.push_back({[popUp, member](const Record &r) { showLineType(popUp, r.*member); },
                              [popUp, member](Record &r) { r.*member = lineTypeOf(popUp); }});
        return popUp;
    }

    CustomColorWell *colour(OptionalColor Record::*member, const char *objectName,
                            ChartSettingControls::ColourKind kind = ChartSettingControls::ColourKind::Plain)
    {
        using namespace ChartSettingControls;
        CustomColorWell *well = makeColorWell(this, objectName);
        m_bindings.push_back({[well, member, kind](const Record &r) { showColour(well, r.*member, kind); },
                              [well, member, kind](Record &r) { r.*member = colourOf(well, kind); }});
        return well;
    }

private:
    struct Binding
    {
        std::function<void(const Record &)> fill;
        std::function<void(Record &)> read;
    };
    struct Bounded
    {
        QLineEdit *field;
        ChartSettingControls::NumberKind kind;
        ChartValueRange range;
    };

    const Layout &m_layout;
    std::vector<Binding> m_bindings;
    std::vector<Bounded> m_bounded;
};
