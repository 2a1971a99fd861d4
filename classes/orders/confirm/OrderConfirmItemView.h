#pragma once
// One row of the order confirmation dialog: a label and either a text value
// or an image value (the sell/buy mark). The data is set before the row's
// view is first asked for; loading the view applies it. A row given neither
// value shows its label alone.
#include <QPixmap>
#include <QWidget>
#include <optional>
#include "platform/Types.h"

class QLabel;

class OrderConfirmItemView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 22;
    static constexpr int kTitleWidth = 130;

    // The layout name is the class name; there is only the one layout.
    OrderConfirmItemView(const QString &nibName = QStringLiteral("OrderConfirmItemView"), QWidget *parent = nullptr);

    void setDataOrderConfirmItemView(const QString &title, const OptionalText &value);
    void setDataOrderConfirmItemView(const QString &title, const QString &value)
    {
        setDataOrderConfirmItemView(title, OptionalText(value));
    }
    void setDataOrderConfirmItemView(const QString &title, const QPixmap &image);

    // The row, loaded on the first request.
    QWidget *view();
    bool isViewLoaded() const { return m_loaded; }

    QString orderConfirmItemViewTitle() const { return m_title; }
    OptionalText value() const { return m_value; }
    std::optional<QPixmap> image() const { return m_image; }

    QLabel *itemViewTitle() const { return m_itemViewTitle; }
    QLabel *itemViewValue() const { return m_itemViewValue; }
    QLabel *itemViewImage() const { return m_itemViewImage; }

private:
    void awakeFromNib();

    bool m_loaded = false;
    QString m_title;
    OptionalText m_value;
    std::optional<QPixmap> m_image;
    QLabel *m_itemViewTitle = nullptr;
    QLabel *m_itemViewValue = nullptr;
    QLabel *m_itemViewImage = nullptr;
};
