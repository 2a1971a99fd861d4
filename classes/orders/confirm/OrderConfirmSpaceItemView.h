#pragma once
// A titled separator row of the order confirmation dialog: the title on a
// band in the dark header colour.
#include <QWidget>

class QLabel;

class OrderConfirmSpaceItemView : public QWidget
{
    Q_OBJECT
public:
    explicit OrderConfirmSpaceItemView(QWidget *parent = nullptr);

    void setDataOrderConfirmSpaceItemView(const QString &title);
    QString orderConfirmSpaceItemViewTitle() const { return m_title; }

    // The row, loaded on the first request.
    QWidget *view();

    QLabel *spaceItemViewTitle() const { return m_spaceItemViewTitle; }
    QLabel *bgTitle() const { return m_bgTitle; }
    QLabel *spaceBackgroundItemViewTitle() const { return m_spaceBackgroundItemViewTitle; }

private:
    void awakeFromNib();

    bool m_loaded = false;
    QString m_title;
    QLabel *m_spaceItemViewTitle = nullptr;
    QLabel *m_bgTitle = nullptr;
    QLabel *m_spaceBackgroundItemViewTitle = nullptr;
};
