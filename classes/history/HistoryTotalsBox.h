#pragma once
// The totals under a history list (the dealing history's five, the
// cash-flow history's three): a white panel of boxes, each a bevelled
// caption in the theme's item colour and the figure beside it, with an
// optional note after them. The screen sets the figures and their colours
// (a colour that would not read on the white panel is shaded until it
// does); the boxes share the width by what each caption and figure need.
//
// GUI thread.
#include <QList>
#include <QStringList>

#include "ui/widgets/CustomColorsNSView.h"

class MyBevelView;
class QLabel;

class HistoryTotalsBox : public CustomColorsNSView
{
    Q_OBJECT
public:
    // The captions' keys, and the note's (none: no note).
    explicit HistoryTotalsBox(const QStringList &captionKeys, const QString &noteKey = QString(),
                              QWidget *parent = nullptr);

    int count() const { return int(m_values.size()); }
    void setValue(int index, const QString &text, const QColor &colour);
    QLabel *captionLabel(int index) const { return m_captions.value(index); }
    QLabel *valueLabel(int index) const { return m_values.value(index); }
    QLabel *noteLabel() const { return m_note; }
    // The theme's colours and the texts of the language in force.
    void applyTheme();

private:
    void shareWidth();

    QStringList m_captionKeys;
    QString m_noteKey;
    QList<CustomColorsNSView *> m_boxes;
    QList<MyBevelView *> m_bevels;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QLabel *m_note = nullptr;
};
