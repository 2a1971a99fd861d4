#pragma once
// The text-size cell of the detail page: a pop-up of the six sizes a chart's
// labels may take ("10", "11", "12", "14", "17" and "22" points), the first
// chosen at creation. Only these sizes can be chosen. The cell may hide its
// pop-up (rows without a size keep an empty cell). GUI thread.
#include <QStringList>
#include <QWidget>

class QComboBox;

class CustomComboBoxCellViewCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CustomComboBoxCellViewCtrl(QWidget *parent = nullptr);

    QComboBox *comboBoxFontSize() const { return m_comboBoxFontSize; }
    const QStringList &arrFontSize() const { return m_arrFontSize; }

    // Hides or shows the pop-up (the cell stays).
    void setHidden(bool hidden);
    // Chooses the entry of the size; a size that is not listed leaves the
    // choice as it is.
    void setDefaultFontSize(int size);
    int getFontSize() const;

private:
    QComboBox *m_comboBoxFontSize = nullptr;
    QStringList m_arrFontSize;
};
