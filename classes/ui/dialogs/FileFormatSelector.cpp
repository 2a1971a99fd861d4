/*
 * Builds a centred row with a caption and a drop-down, and refills the drop-down from the list
 * given to setItems.
 */
#include "ui/dialogs/FileFormatSelector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "core/LocalizedText.h"

FileFormatSelector::FileFormatSelector(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileFormatSelector"));
    m_txtLabel = new QLabel(localizedString(QStringLiteral("FFS_Label")), this);
    m_btnFileType = new QComboBox(this);
    m_btnFileType->setObjectName(QStringLiteral("btnFileType"));
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_txtLabel);
    layout->addWidget(m_btnFileType);
    layout->addStretch(1);
}

void FileFormatSelector::setItems(const QStringList &items)
{
    m_itemList = items;
    // addItems appends, so the old entries must go first; an empty list leaves the drop-down
    // empty.
    m_btnFileType->clear();
    m_btnFileType->addItems(items);
}
