#pragma once
// The encoding chooser under the file name of a CSV export's save dialog:
// "Shift-JIS" (the default), "Unicode", "UTF-8", "UTF-16". The exporter reads
// stringEncoding after the dialog has closed and writes the file with a
// platform::TextEncoding of that identifier.
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFileDialog;

class SavePanelEncodeVC : public QWidget
{
    Q_OBJECT
public:
    explicit SavePanelEncodeVC(QWidget *parent = nullptr);

    QComboBox *encodePopup() const { return m_encodePopup; }
    const QStringList &encodeTitles() const { return m_encodeTitles; }

    // The encoding identifier of the selected title (TextEncoding): 8
    // Shift-JIS, 10 for both "Unicode" and "UTF-16", 4 UTF-8; Shift-JIS for
    // anything else.
    unsigned long stringEncoding() const;
    static unsigned long stringEncodingForTitle(const QString &title);

    // Puts the chooser into a save dialog (the dialog's own, not the
    // desktop's, since only that one takes extra controls), below its fields.
    void installInFileDialog(QFileDialog *dialog);

public slots:
    void selectEncodePopup(int index);

private:
    QComboBox *m_encodePopup = nullptr;
    QStringList m_encodeTitles;
};
