#pragma once
// The process-wide notification centre. Observers are QObjects; an observer
// is removed automatically when it is destroyed. Delivery happens on the
// posting thread, in the order observers were added; an observer that needs
// the GUI thread moves there itself.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace platform {

struct Notification
{
    QString name;
    QVariant object;
    QVariantMap userInfo;
};

class NotificationCenter
{
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    void addObserver(QObject *observer, const QString &name, Handler handler);
    void removeObserver(QObject *observer);                      // every name
    void removeObserver(QObject *observer, const QString &name); // one name
    void postNotificationName(const QString &name, const QVariant &object = QVariant(),
                              const QVariantMap &userInfo = QVariantMap());

private:
    NotificationCenter();
    ~NotificationCenter();
    struct Private;
    Private *d;
};

} // namespace platform
