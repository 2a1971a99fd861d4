#pragma once
// Keyed archives of settings records: one key per field, typed entries, and
// nested records stored with their class name so they come back as the class
// that was stored. Decoding starts from zero values: a key a record does not
// find is simply not read, and a key of the wrong type reads as the zero value.
// The container is a property list (see PropertyList.h).
//
// A record:
//   class QuitSetting : public platform::ArchivedObject {
//       CVN_ARCHIVED(QuitSetting)
//   public:
//       void encodeWithCoder(platform::KeyedArchiver &coder) const override;
//       void initWithCoder(const platform::KeyedUnarchiver &coder) override;
//       bool saveSetting = false;
//   };
//   CVN_REGISTER_ARCHIVED(QuitSetting)
//
// copy() uses the copy constructor, so a record's copy constructor defines how
// deep its copies are.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include "platform/Types.h"

namespace platform {

class KeyedArchiver;
class KeyedUnarchiver;

class ArchivedObject
{
public:
    virtual ~ArchivedObject() = default;
    virtual QString className() const = 0;
    virtual void encodeWithCoder(KeyedArchiver &coder) const = 0;
    virtual void initWithCoder(const KeyedUnarchiver &coder) = 0;
    virtual std::shared_ptr<ArchivedObject> copy() const = 0;
};
using ObjectPtr = std::shared_ptr<ArchivedObject>;

// Class name -> factory of a zero-valued instance.
class ArchiveRegistry
{
public:
    using Factory = std::function<ObjectPtr()>;
    static bool add(const QString &className, Factory factory);
    template <class T> static bool add()
    { return add(T::staticClassName(), [] { return std::make_shared<T>(); }); }
    static ObjectPtr create(const QString &className); // nullptr when unknown
};

class KeyedArchiver
{
public:
    KeyedArchiver();
    ~KeyedArchiver();

    void encodeBool(bool value, const QString &key);
    void encodeInt(int value, const QString &key);
    void encodeInt32(qint32 value, const QString &key);
    void encodeInt64(qint64 value, const QString &key);
    void encodeInteger(qint64 value, const QString &key);
    void encodeFloat(float value, const QString &key);
    void encodeDouble(double value, const QString &key);
    void encodeString(const OptionalText &value, const QString &key);   // absent: no entry
    void encodeData(const std::optional<QByteArray> &value, const QString &key);
    void encodeDate(const std::optional<QDateTime> &value, const QString &key);
    void encodeRect(const QRectF &value, const QString &key);
    void encodePoint(const QPointF &value, const QString &key);
    void encodeSize(const QSizeF &value, const QString &key);
    void encodeObject(const ArchivedObject *value, const QString &key); // null: no entry
    void encodeObject(const ObjectPtr &value, const QString &key) { encodeObject(value.get(), key); }
    template <class T>
    void encodeArray(const QList<std::shared_ptr<T>> &values, const QString &key)
    {
        QList<const ArchivedObject *> raw;
        for (const auto &v : values) raw.append(v.get());
        encodeObjectArray(raw, key);
    }
    void encodeObjectArray(const QList<const ArchivedObject *> &values, const QString &key);
    void encodeStringArray(const QStringList &values, const QString &key);
    // Any property-list value (numbers, texts, lists and dictionaries of them).
    void encodeVariant(const QVariant &value, const QString &key);

    // The archive of one root record.
    static QByteArray archivedDataWithRootObject(const ArchivedObject &root);

private:
    friend class KeyedArchiverAccess;
    std::unique_ptr<class KeyedArchiverPrivate> d;
};

class KeyedUnarchiver
{
public:
    ~KeyedUnarchiver();

    bool containsValueForKey(const QString &key) const;
    bool decodeBoolForKey(const QString &key) const;
    int decodeIntForKey(const QString &key) const;
    qint32 decodeInt32ForKey(const QString &key) const;
    qint64 decodeInt64ForKey(const QString &key) const;
    qint64 decodeIntegerForKey(const QString &key) const;
    float decodeFloatForKey(const QString &key) const;
    double decodeDoubleForKey(const QString &key) const;
    OptionalText decodeStringForKey(const QString &key) const;
    std::optional<QByteArray> decodeDataForKey(const QString &key) const;
    std::optional<QDateTime> decodeDateForKey(const QString &key) const;
    QRectF decodeRectForKey(const QString &key) const;
    QPointF decodePointForKey(const QString &key) const;
    QSizeF decodeSizeForKey(const QString &key) const;
    QStringList decodeStringArrayForKey(const QString &key) const;
    QVariant decodeVariantForKey(const QString &key) const;

    // The stored record as the class that was stored (nullptr when missing,
    // unknown or not a T).
    ObjectPtr decodeObjectForKey(const QString &key) const;
    template <class T> std::shared_ptr<T> decodeObjectForKey(const QString &key) const
    { return std::dynamic_pointer_cast<T>(decodeObjectForKey(key)); }
    // Elements of an unknown class (or not a T) are skipped; an empty list
    // when the key holds no list.
    QList<ObjectPtr> decodeObjectArrayForKey(const QString &key) const;
    template <class T> QList<std::shared_ptr<T>> decodeArrayForKey(const QString &key) const
    {
        QList<std::shared_ptr<T>> out;
        for (const auto &o : decodeObjectArrayForKey(key))
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.append(t);
        return out;
    }

    // The root record of an archive; nullptr when the bytes are not an
    // archive or its class is unknown.
    static ObjectPtr unarchiveObjectWithData(const QByteArray &data);
    template <class T> static std::shared_ptr<T> unarchive(const QByteArray &data)
    { return std::dynamic_pointer_cast<T>(unarchiveObjectWithData(data)); }

private:
    KeyedUnarchiver();
    friend class KeyedUnarchiverAccess;
    std::unique_ptr<class KeyedUnarchiverPrivate> d;
};

} // namespace platform

#define CVN_ARCHIVED(Type)                                                                   \
public:                                                                                      \
    static QString staticClassName() { return QStringLiteral(#Type); }                       \
    QString className() const override { return staticClassName(); }                         \
    std::shared_ptr<::platform::ArchivedObject> copy() const override                        \
    { return std::make_shared<Type>(*this); }                                                \
                                                                                             \
private:

#define CVN_REGISTER_ARCHIVED(Type) \
    inline const bool cvnArchiveRegistered_##Type = ::platform::ArchiveRegistry::add<Type>();
