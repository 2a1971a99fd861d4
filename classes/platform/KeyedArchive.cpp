/*
 * Turns trees of ArchivedObject records into an XML property list and back. On writing,
 * encodeRecord() gives a record a fresh archiver, lets the object fill it through
 * encodeWithCoder(), and recurses for nested objects with one shared EncodeContext that stops
 * cycles and excessive depth. On reading, the header is checked first, then decodeRecord() looks
 * up the class name in the ArchiveRegistry, creates the object and lets it read its own dictionary
 * through initWithCoder(). A class must therefore be registered before its records are read. Typed
 * decoders answer a missing or mistyped value with a default rather than an error.
 */
#include "platform/KeyedArchive.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtDebug>
#include <cmath>
#include <limits>
#include "platform/PropertyList.h"

// Archive layout (an XML property list):
//   { "$archiver": "CorvaneKeyedArchive", "$version": 1, "$top": <record> }
// A record is a dictionary { "$class": <class name>, <key>: <value>, ... }.
// Rectangles, points and sizes are small dictionaries marked by "$struct".
// Keys of records that begin with "$" are stored with one more "$" in front,
// so they can never be taken for the markers above.

namespace platform {

namespace {

// Both directions use this limit and count the root as level 0, so a depth that is written can be
// read again.
constexpr int kMaxObjectDepth = 100;
QString archiverName() { return QStringLiteral("CorvaneKeyedArchive"); }
// The reader demands exactly this number, so raising it makes archives with the old number
// unreadable.
constexpr qint64 kArchiveVersion = 1;

QString classKey() { return QStringLiteral("$class"); }
QString structKey() { return QStringLiteral("$struct"); }

QString storedKey(const QString &key)
{
    // "$class" becomes "$$class" and "name" stays as it is. Reading goes through the same
    // function, so callers use their own keys on both sides. Maps inside a variant are not
    // rewritten.
    return key.startsWith(u'$') ? QLatin1Char('$') + key : key;
}

// State shared by the archivers of one archive. active holds the path from the root to the current
// record, not every record seen, so an object referenced from two siblings is stored twice and
// comes back as two objects.
struct EncodeContext
{
    QSet<const ArchivedObject *> active; // records being encoded (cycle guard)
    int depth = 0;
};

// Bool is not listed, so a stored true reads as 0 through the integer decoders.
bool isIntegerType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isRealType(int typeId) { return typeId == QMetaType::Double || typeId == QMetaType::Float; }

// A number of either kind; booleans, texts and the rest are no numbers.
std::optional<double> realOf(const QVariant &v)
{
    if (isRealType(v.typeId()))
        return v.toDouble();
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong)
        return double(v.toULongLong());
    if (isIntegerType(v.typeId()))
        return double(v.toLongLong());
    return std::nullopt;
}

// Reals are cut toward zero, so 2.9 gives 2. Nullopt means that the value is no number or does not
// fit into qint64.
std::optional<qint64> integerOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) {
        const quint64 u = v.toULongLong();
        if (u > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    if (isIntegerType(v.typeId()))
        return v.toLongLong();
    if (isRealType(v.typeId())) {
        const double d = v.toDouble();
        // The upper literal rounds to 2^63, which no longer fits, hence >=; the lower one is
        // exactly -2^63, which does, hence <. Casting a value outside these bounds would be
        // undefined.
        if (!std::isfinite(d) || d >= 9223372036854775807.0 || d < -9223372036854775808.0)
            return std::nullopt;
        return qint64(d);
    }
    return std::nullopt;
}

// Out of range gives 0, not the nearest limit: 3000000000 read as int is 0.
template <class T> T integerInRange(const QVariant &v)
{
    const auto i = integerOf(v);
    if (!i || *i < std::numeric_limits<T>::min() || *i > std::numeric_limits<T>::max())
        return 0;
    return T(*i);
}

// The dictionary when it carries the given "$struct" marker, else an empty one. A match holds at
// least the marker, so callers can take an empty map as failure.
QVariantMap structOf(const QVariant &v, const QString &kind)
{
    if (v.typeId() != QMetaType::QVariantMap)
        return {};
    QVariantMap map = v.toMap();
    if (map.value(structKey()).toString() != kind || map.value(structKey()).typeId() != QMetaType::QString)
        return {};
    return map;
}

// A missing or non-numeric member counts as 0, without rejecting the rest of the structure.
double field(const QVariantMap &map, const char *name)
{
    const auto d = realOf(map.value(QLatin1String(name)));
    return d ? *d : 0.0;
}

} // namespace

// ---------------------------------------------------------------- registry

namespace {

// mutex guards factories, so classes may be registered and looked up from different threads.
struct Registry
{
    QMutex mutex;
    QHash<QString, ArchiveRegistry::Factory> factories;
};

Registry &registry()
{
    static Registry instance; // made on first use, also during static initialisation
    return instance;
}

} // namespace

// The first registration of a name stays; a second one is refused with false, as are an empty name
// and an empty factory.
bool ArchiveRegistry::add(const QString &className, Factory factory)
{
    if (className.isEmpty() || !factory)
        return false;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    if (r.factories.contains(className))
        return false;
    r.factories.insert(className, std::move(factory));
    return true;
}

ObjectPtr ArchiveRegistry::create(const QString &className)
{
    Factory factory;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        // The factory is copied under the lock and called after it is released. QMutex is not
        // recursive, so a factory that used the registry itself would otherwise deadlock. An
        // unknown name yields an empty factory and thus nullptr.
        factory = r.factories.value(className);
    }
    return factory ? factory() : nullptr;
}

// ---------------------------------------------------------------- archiver

class KeyedArchiverPrivate
{
public:
    QVariantMap entries;
    // An archiver made directly starts with its own context; encodeRecord() replaces it with the
    // shared one for nested records.
    std::shared_ptr<EncodeContext> context = std::make_shared<EncodeContext>();
};

class KeyedArchiverAccess
{
public:
    // The dictionary of one record; nullopt when the record is already being
    // encoded further up (a cycle) or the nesting is too deep.
    static std::optional<QVariantMap> encodeRecord(const ArchivedObject &object,
                                                   const std::shared_ptr<EncodeContext> &context)
    {
        if (context->active.contains(&object)) {
            qWarning("KeyedArchiver: record of class %s refers to itself; the reference is not stored",
                     qPrintable(object.className()));
            return std::nullopt;
        }
        if (context->depth >= kMaxObjectDepth) {
            qWarning("KeyedArchiver: records nested deeper than %d levels are not stored", kMaxObjectDepth);
            return std::nullopt;
        }
        KeyedArchiver child;
        child.d->context = context;
        // Entered before and left after encodeWithCoder(), so a reference back to this object is
        // caught during the call, while a later sibling may store it again.
        context->active.insert(&object);
        ++context->depth;
        object.encodeWithCoder(child);
        --context->depth;
        context->active.remove(&object);
        QVariantMap map = std::move(child.d->entries);
        // The object cannot have set this key itself, because storedKey() would have turned it
        // into "$$class".
        map.insert(classKey(), object.className());
        return map;
    }

    static const std::shared_ptr<EncodeContext> &context(const KeyedArchiver &coder) { return coder.d->context; }
};

KeyedArchiver::KeyedArchiver() : d(std::make_unique<KeyedArchiverPrivate>()) {}
KeyedArchiver::~KeyedArchiver() = default;

// These encoders write under storedKey(), and encoding a key again replaces the earlier value.
// Integers widen to qint64 and float to double, so the stored form does not depend on the original
// width.
void KeyedArchiver::encodeBool(bool value, const QString &key) { d->entries.insert(storedKey(key), value); }
void KeyedArchiver::encodeInt(int value, const QString &key) { d->entries.insert(storedKey(key), qint64(value)); }
void KeyedArchiver::encodeInt32(qint32 value, const QString &key) { d->entries.insert(storedKey(key), qint64(value)); }
void KeyedArchiver::encodeInt64(qint64 value, const QString &key) { d->entries.insert(storedKey(key), value); }
void KeyedArchiver::encodeInteger(qint64 value, const QString &key) { d->entries.insert(storedKey(key), value); }
void KeyedArchiver::encodeFloat(float value, const QString &key) { d->entries.insert(storedKey(key), double(value)); }
void KeyedArchiver::encodeDouble(double value, const QString &key) { d->entries.insert(storedKey(key), value); }

// An absent text removes the key, including a value set earlier; an empty text is still stored.
void KeyedArchiver::encodeString(const OptionalText &value, const QString &key)
{
    if (value)
        d->entries.insert(storedKey(key), *value);
    else
        d->entries.remove(storedKey(key));
}

void KeyedArchiver::encodeData(const std::optional<QByteArray> &value, const QString &key)
{
    if (value)
        d->entries.insert(storedKey(key), *value);
    else
        d->entries.remove(storedKey(key));
}

void KeyedArchiver::encodeDate(const std::optional<QDateTime> &value, const QString &key)
{
    // UTC fixes the instant regardless of the local time zone; an invalid date is treated as
    // absent.
    if (value && value->isValid())
        d->entries.insert(storedKey(key), value->toUTC());
    else
        d->entries.remove(storedKey(key));
}

void KeyedArchiver::encodeRect(const QRectF &value, const QString &key)
{
    // structOf() and field() look for exactly these names when the rectangle is read.
    d->entries.insert(storedKey(key), QVariantMap{{structKey(), QStringLiteral("rect")},
                                                  {QStringLiteral("x"), value.x()},
                                                  {QStringLiteral("y"), value.y()},
                                                  {QStringLiteral("width"), value.width()},
                                                  {QStringLiteral("height"), value.height()}});
}

void KeyedArchiver::encodePoint(const QPointF &value, const QString &key)
{
    d->entries.insert(storedKey(key), QVariantMap{{structKey(), QStringLiteral("point")},
                                                  {QStringLiteral("x"), value.x()},
                                                  {QStringLiteral("y"), value.y()}});
}

void KeyedArchiver::encodeSize(const QSizeF &value, const QString &key)
{
    d->entries.insert(storedKey(key), QVariantMap{{structKey(), QStringLiteral("size")},
                                                  {QStringLiteral("width"), value.width()},
                                                  {QStringLiteral("height"), value.height()}});
}

void KeyedArchiver::encodeObject(const ArchivedObject *value, const QString &key)
{
    const QString k = storedKey(key);
    // Removed first, so that a null or refused object does not leave an earlier value under the
    // key.
    d->entries.remove(k);
    if (!value)
        return;
    if (auto map = KeyedArchiverAccess::encodeRecord(*value, d->context))
        d->entries.insert(k, *map);
}

// Null and refused records are skipped, so the stored list can be shorter than values and
// positions may shift. An empty list still sets the key.
void KeyedArchiver::encodeObjectArray(const QList<const ArchivedObject *> &values, const QString &key)
{
    QVariantList list;
    list.reserve(values.size());
    for (const ArchivedObject *value : values) {
        if (!value)
            continue;
        if (auto map = KeyedArchiverAccess::encodeRecord(*value, d->context))
            list.append(*map);
    }
    d->entries.insert(storedKey(key), list);
}

void KeyedArchiver::encodeStringArray(const QStringList &values, const QString &key)
{
    QVariantList list;
    list.reserve(values.size());
    for (const QString &v : values)
        list.append(v);
    d->entries.insert(storedKey(key), list);
}

// Stored as it is, without conversion; an invalid variant removes the key.
void KeyedArchiver::encodeVariant(const QVariant &value, const QString &key)
{
    if (value.isValid())
        d->entries.insert(storedKey(key), value);
    else
        d->entries.remove(storedKey(key));
}

QByteArray KeyedArchiver::archivedDataWithRootObject(const ArchivedObject &root)
{
    auto context = std::make_shared<EncodeContext>();
    const auto top = KeyedArchiverAccess::encodeRecord(root, context);
    if (!top)
        return QByteArray();
    const QVariantMap archive{{QStringLiteral("$archiver"), archiverName()},
                              {QStringLiteral("$version"), kArchiveVersion},
                              {QStringLiteral("$top"), *top}};
    return PropertyList::write(archive);
}

// ---------------------------------------------------------------- unarchiver

class KeyedUnarchiverPrivate
{
public:
    QVariantMap entries;
    int depth = 0;

    // A missing key gives an invalid QVariant, which fails the type tests of the decoders and so
    // leads to their defaults.
    QVariant value(const QString &key) const { return entries.value(storedKey(key)); }
};

class KeyedUnarchiverAccess
{
public:
    // A record stored as a dictionary with its class name; nullptr when the
    // value is no record, its class is unknown or the nesting is too deep.
    static ObjectPtr decodeRecord(const QVariant &value, int depth)
    {
        // The depth test ends the recursion on deeply nested input, whatever produced it.
        if (value.typeId() != QMetaType::QVariantMap || depth >= kMaxObjectDepth)
            return nullptr;
        const QVariantMap map = value.toMap();
        const QVariant className = map.value(classKey());
        if (className.typeId() != QMetaType::QString)
            return nullptr;
        ObjectPtr object = ArchiveRegistry::create(className.toString());
        if (!object)
            return nullptr;
        KeyedUnarchiver child;
        child.d->entries = map;
        child.d->entries.remove(classKey());
        child.d->depth = depth + 1;
        // The child coder exists only for this call, so the object must take out what it needs in
        // initWithCoder(). Nested objects are decoded from inside that call, one level deeper.
        object->initWithCoder(child);
        return object;
    }
};

KeyedUnarchiver::KeyedUnarchiver() : d(std::make_unique<KeyedUnarchiverPrivate>()) {}
KeyedUnarchiver::~KeyedUnarchiver() = default;

// Tells a stored 0 or false from a missing key, which the decoders answer alike. The value's type
// is not checked.
bool KeyedUnarchiver::containsValueForKey(const QString &key) const
{
    return d->entries.contains(storedKey(key));
}

bool KeyedUnarchiver::decodeBoolForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    return v.typeId() == QMetaType::Bool && v.toBool();
}

int KeyedUnarchiver::decodeIntForKey(const QString &key) const { return integerInRange<int>(d->value(key)); }
qint32 KeyedUnarchiver::decodeInt32ForKey(const QString &key) const { return integerInRange<qint32>(d->value(key)); }

qint64 KeyedUnarchiver::decodeInt64ForKey(const QString &key) const
{
    return integerOf(d->value(key)).value_or(0);
}

qint64 KeyedUnarchiver::decodeIntegerForKey(const QString &key) const
{
    return integerOf(d->value(key)).value_or(0);
}

float KeyedUnarchiver::decodeFloatForKey(const QString &key) const
{
    return float(realOf(d->value(key)).value_or(0.0));
}

// Integers are accepted too, so a stored 3 reads as 3.0; beyond 2^53 they may be rounded.
double KeyedUnarchiver::decodeDoubleForKey(const QString &key) const
{
    return realOf(d->value(key)).value_or(0.0);
}

// Numbers are not turned into text; a value of another type gives nullopt, as a missing key does.
OptionalText KeyedUnarchiver::decodeStringForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<QByteArray> KeyedUnarchiver::decodeDataForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    if (v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

std::optional<QDateTime> KeyedUnarchiver::decodeDateForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    if (v.typeId() != QMetaType::QDateTime || !v.toDateTime().isValid())
        return std::nullopt;
    return v.toDateTime();
}

QRectF KeyedUnarchiver::decodeRectForKey(const QString &key) const
{
    const QVariantMap m = structOf(d->value(key), QStringLiteral("rect"));
    if (m.isEmpty())
        return QRectF();
    return QRectF(field(m, "x"), field(m, "y"), field(m, "width"), field(m, "height"));
}

QPointF KeyedUnarchiver::decodePointForKey(const QString &key) const
{
    const QVariantMap m = structOf(d->value(key), QStringLiteral("point"));
    if (m.isEmpty())
        return QPointF();
    return QPointF(field(m, "x"), field(m, "y"));
}

QSizeF KeyedUnarchiver::decodeSizeForKey(const QString &key) const
{
    const QVariantMap m = structOf(d->value(key), QStringLiteral("size"));
    // A default QSizeF is -1 by -1, so the zero size is spelled out.
    if (m.isEmpty())
        return QSizeF(0, 0);
    return QSizeF(field(m, "width"), field(m, "height"));
}

QStringList KeyedUnarchiver::decodeStringArrayForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    // Both list types are accepted. In a variant list, items that are not texts are dropped, so
    // positions may shift.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    if (v.typeId() != QMetaType::QVariantList)
        return {};
    QStringList out;
    for (const QVariant &item : v.toList())
        if (item.typeId() == QMetaType::QString)
            out.append(item.toString());
    return out;
}

// Returned raw: a nested record comes back as a map with its markers, not as an object.
QVariant KeyedUnarchiver::decodeVariantForKey(const QString &key) const { return d->value(key); }

ObjectPtr KeyedUnarchiver::decodeObjectForKey(const QString &key) const
{
    return KeyedUnarchiverAccess::decodeRecord(d->value(key), d->depth);
}

// Items that are no record, are of an unregistered class or lie too deep are left out, so the
// result may be shorter than the stored list.
QList<ObjectPtr> KeyedUnarchiver::decodeObjectArrayForKey(const QString &key) const
{
    const QVariant v = d->value(key);
    if (v.typeId() != QMetaType::QVariantList)
        return {};
    QList<ObjectPtr> out;
    for (const QVariant &item : v.toList())
        if (ObjectPtr object = KeyedUnarchiverAccess::decodeRecord(item, d->depth))
            out.append(object);
    return out;
}

ObjectPtr KeyedUnarchiver::unarchiveObjectWithData(const QByteArray &data)
{
    if (data.isEmpty())
        return nullptr;
    const auto root = PropertyList::read(data);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return nullptr;
    const QVariantMap archive = root->toMap();
    const QVariant archiver = archive.value(QStringLiteral("$archiver"));
    const QVariant version = archive.value(QStringLiteral("$version"));
    if (archiver.typeId() != QMetaType::QString || archiver.toString() != archiverName())
        return nullptr;
    // integerOf() cuts reals, so 1.5 would pass as version 1; the type test rules that out.
    if (integerOf(version) != kArchiveVersion || isRealType(version.typeId()))
        return nullptr;
    return KeyedUnarchiverAccess::decodeRecord(archive.value(QStringLiteral("$top")), 0);
}

} // namespace platform
