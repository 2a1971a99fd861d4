#pragma once
// A label and a pop-up of file format names, for save dialogs that offer
// more than one format.
#include <QStringList>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;

class FileFormatSelector : public QWidget
{
    Q_OBJECT
public:
    explicit FileFormatSelector(QWidget *parent = nullptr);

    QLabel *txtLabel() const { return m_txtLabel; }
    QComboBox *btnFileType() const { return m_btnFileType; }
    const std::optional<QStringList> &itemList() const { return m_itemList; }

    // Keeps the titles and makes them the pop-up's items at once.
    void setItems(const QStringList &items);

private:
    QLabel *m_txtLabel = nullptr;
    QComboBox *m_btnFileType = nullptr;
    std::optional<QStringList> m_itemList;
};
