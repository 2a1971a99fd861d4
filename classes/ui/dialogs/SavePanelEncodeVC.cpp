/*
 * Offers a choice of text encodings inside a save dialog and turns the chosen title into an
 * encoding identifier. The combo box's current text is the only record of the choice, so
 * stringEncoding works it out afresh at each call. Once installed, the chooser belongs to the
 * dialog and is deleted with it, so the encoding must be read before the dialog is destroyed.
 */
#include "ui/dialogs/SavePanelEncodeVC.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>

#include "platform/TextEncoding.h"

SavePanelEncodeVC::SavePanelEncodeVC(QWidget *parent)
    : QWidget(parent),
      m_encodeTitles({QStringLiteral("Shift-JIS"), QStringLiteral("Unicode"), QStringLiteral("UTF-8"),
                      QStringLiteral("UTF-16")})
{
    setObjectName(QStringLiteral("SavePanelEncodeVC"));
    m_encodePopup = new QComboBox(this);
    m_encodePopup->setObjectName(QStringLiteral("encodePopup"));
    m_encodePopup->clear();
    m_encodePopup->addItems(m_encodeTitles);
    QFont font(QStringLiteral("Lucida Grande"));
    font.setPointSize(13);
    m_encodePopup->setFont(font);
    m_encodePopup->setCurrentIndex(0);
    connect(m_encodePopup, &QComboBox::activated, this, &SavePanelEncodeVC::selectEncodePopup);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_encodePopup);
    layout->addStretch(1);
}

void SavePanelEncodeVC::selectEncodePopup(int) {}

// Titles are compared exactly, case included: "UTF-8" gives the UTF-8 identifier, but "utf-8"
// falls through to Shift-JIS.
unsigned long SavePanelEncodeVC::stringEncodingForTitle(const QString &title)
{
    if (title == QLatin1String("Unicode") || title == QLatin1String("UTF-16"))
        return platform::TextEncoding::UnicodeStringEncoding;
    if (title == QLatin1String("UTF-8"))
        return platform::TextEncoding::UTF8StringEncoding;
    return platform::TextEncoding::ShiftJISStringEncoding;
}

unsigned long SavePanelEncodeVC::stringEncoding() const
{
    return stringEncodingForTitle(m_encodePopup->currentText());
}

void SavePanelEncodeVC::installInFileDialog(QFileDialog *dialog)
{
    if (!dialog)
        return;
    // Must come before layout() is read, since only Qt's own dialog has a widget layout to extend.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout())) {
        // rowCount() is one past the last row: in a grid of 4 rows and 3 columns the chooser goes
        // to row 4 and spans columns 0 to 2.
        grid->addWidget(this, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (dialog->layout()) {
        dialog->layout()->addWidget(this);
    } else {
        setParent(dialog);
    }
}
