/*
 * Wraps a pop-up of fixed text sizes in a cell widget and converts between the chosen entry's text
 * and a number.
 */
#include "chart/design/CustomComboBoxCellViewCtrl.h"

#include <QComboBox>
#include <QHBoxLayout>

CustomComboBoxCellViewCtrl::CustomComboBoxCellViewCtrl(QWidget *parent)
    : QWidget(parent),
      m_arrFontSize{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                    QStringLiteral("14"), QStringLiteral("17"), QStringLiteral("22")}
{
    m_comboBoxFontSize = new QComboBox(this);
    m_comboBoxFontSize->setObjectName(QStringLiteral("comboBoxFontSize"));
    m_comboBoxFontSize->addItems(m_arrFontSize);
    m_comboBoxFontSize->setMaxVisibleItems(int(m_arrFontSize.size()));
    m_comboBoxFontSize->setCurrentIndex(0);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 1, 6, 1);
    layout->addWidget(m_comboBoxFontSize);
    layout->addStretch(1);
    // The pop-up starts hidden; a row that has a size must call setHidden(false).
    m_comboBoxFontSize->hide();
}

// Hides QWidget::setHidden, which is not virtual: a call through a QWidget pointer hides the whole
// cell instead.
void CustomComboBoxCellViewCtrl::setHidden(bool hidden)
{
    m_comboBoxFontSize->setHidden(hidden);
}

void CustomComboBoxCellViewCtrl::setDefaultFontSize(int size)
{
    // Looks the size up as text: 14 is found at index 3, while 13 gives -1 and changes nothing.
    const int index = int(m_arrFontSize.indexOf(QString::number(size)));
    if (index >= 0)
        m_comboBoxFontSize->setCurrentIndex(index);
}

int CustomComboBoxCellViewCtrl::getFontSize() const
{
    return m_comboBoxFontSize->currentText().toInt();
}
