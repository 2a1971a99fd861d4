#pragma once
// A scroll area that follows another one vertically (a frozen column beside a
// scrolling table) while keeping its own horizontal position.
#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>

class NSSynchronizingScrollView : public QScrollArea
{
    Q_OBJECT
public:
    explicit NSSynchronizingScrollView(QWidget *parent = nullptr);
    ~NSSynchronizingScrollView() override;

    // Stops any earlier following and follows the other area from now on.
    void setSynchronizedScrollView(QAbstractScrollArea *other);
    void stopSynchronizing();
    QAbstractScrollArea *synchronizedScrollView() const { return m_synchronizedScrollView; }

private:
    void synchronizedViewContentBoundsDidChange();

    QPointer<QAbstractScrollArea> m_synchronizedScrollView;
    QMetaObject::Connection m_connection;
};
