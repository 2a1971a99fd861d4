/*
 * Sends objects through the keyed archive and back. A class writes its fields under text keys in
 * encodeWithCoder and reads them by the same keys in initWithCoder; its registration lets the
 * unarchiver create it from the class name in the data. The tests call archivedDataWithRootObject
 * to get bytes and unarchive to get an object, or null if the bytes or the class do not fit. Where
 * a class of its own would be too much, readBack and Probe let a test pass its writing and reading
 * steps as lambdas.
 */
#include <gtest/gtest.h>
#include <QTimeZone>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>
#include "platform/KeyedArchive.h"
#include "platform/PropertyList.h"

using platform::ArchivedObject;
using platform::ArchiveRegistry;
using platform::KeyedArchiver;
using platform::KeyedUnarchiver;
using platform::ObjectPtr;

namespace archivetest {

// Small record with two flags. It serves as a root, as a nested object, and as a class unrelated
// to Shape when a read asks for the wrong type.
class QuitRecord : public ArchivedObject
{
    CVN_ARCHIVED(QuitRecord)
public:
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        coder.encodeBool(confirmQuit, QStringLiteral("confirmQuitKey"));
        coder.encodeBool(saveSetting, QStringLiteral("saveSettingKey"));
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        // The key has to match the one used for writing, letter for letter; a key that is not
        // found reads as false and reports nothing.
        confirmQuit = coder.decodeBoolForKey(QStringLiteral("confirmQuitKey"));
        saveSetting = coder.decodeBoolForKey(QStringLiteral("saveSettingKey"));
    }
    bool confirmQuit = false;
    bool saveSetting = false;
};
CVN_REGISTER_ARCHIVED(QuitRecord)

class Shape : public ArchivedObject
{
public:
    // Shape carries neither CVN_ARCHIVED nor a registration. Its part is to be the common type
    // under which arrays of different shapes are read back.
    QString label;
    void encodeWithCoder(KeyedArchiver &coder) const override { coder.encodeString(label, QStringLiteral("label")); }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        // A missing label becomes a null string, so after reading, "absent" and "stored as null"
        // are no longer told apart.
        label = coder.decodeStringForKey(QStringLiteral("label")).value_or(QString());
    }
};

class Circle : public Shape
{
    CVN_ARCHIVED(Circle)
public:
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        // The base writes into the same record through the same coder, so keys of the derived
        // class must differ from "label". Leaving this call out would lose the label without an
        // error.
        Shape::encodeWithCoder(coder);
        coder.encodeDouble(radius, QStringLiteral("radius"));
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        // Mirrors the writing side: the base part reads its own keys, then the derived class reads
        // its own.
        Shape::initWithCoder(coder);
        radius = coder.decodeDoubleForKey(QStringLiteral("radius"));
    }
    double radius = 0;
};
CVN_REGISTER_ARCHIVED(Circle)

class Square : public Shape
{
    CVN_ARCHIVED(Square)
public:
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        Shape::encodeWithCoder(coder);
        coder.encodeInt(side, QStringLiteral("side"));
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        Shape::initWithCoder(coder);
        side = coder.decodeIntForKey(QStringLiteral("side"));
    }
    int side = 0;
};
CVN_REGISTER_ARCHIVED(Square)

// Never registered: stands for a class an older or newer program wrote.
class Stranger : public Shape
{
    // It inherits Shape's coding, so writing works as for the other shapes. Reading fails because
    // no factory is known under its name.
    CVN_ARCHIVED(Stranger)
};

// Holds a field for each kind of value the coder can store, so one round trip covers them all. Its
// two coder methods must be extended together when a kind is added.
class Everything : public ArchivedObject
{
    CVN_ARCHIVED(Everything)
public:
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        coder.encodeBool(flag, QStringLiteral("flag"));
        coder.encodeInt(number, QStringLiteral("number"));
        coder.encodeInt32(number32, QStringLiteral("number32"));
        coder.encodeInt64(number64, QStringLiteral("number64"));
        coder.encodeInteger(integer, QStringLiteral("integer"));
        coder.encodeFloat(single, QStringLiteral("single"));
        coder.encodeDouble(real, QStringLiteral("real"));
        coder.encodeString(text, QStringLiteral("text"));
        // The test leaves this one unset, to show that an absent text comes back absent and not as
        // an empty one.
        coder.encodeString(noText, QStringLiteral("noText"));
        coder.encodeData(data, QStringLiteral("data"));
        coder.encodeDate(date, QStringLiteral("date"));
        coder.encodeRect(rect, QStringLiteral("rect"));
        coder.encodePoint(point, QStringLiteral("point"));
        coder.encodeSize(size, QStringLiteral("size"));
        coder.encodeObject(quit, QStringLiteral("quit"));
        // Encoding a null object leaves the key out altogether; the reading side checks this with
        // containsValueForKey.
        coder.encodeObject(nullptr, QStringLiteral("nothing"));
        coder.encodeArray(shapes, QStringLiteral("shapes"));
        coder.encodeStringArray(names, QStringLiteral("names"));
        coder.encodeVariant(extra, QStringLiteral("extra"));
        // "$class" is also the entry under which a record stores its class name. The value written
        // here must come back as ordinary data without replacing that name; otherwise the
        // unarchiver would look for a class called "Evil" and return nothing.
        coder.encodeString(QStringLiteral("Evil"), QStringLiteral("$class"));
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        flag = coder.decodeBoolForKey(QStringLiteral("flag"));
        number = coder.decodeIntForKey(QStringLiteral("number"));
        number32 = coder.decodeInt32ForKey(QStringLiteral("number32"));
        number64 = coder.decodeInt64ForKey(QStringLiteral("number64"));
        integer = coder.decodeIntegerForKey(QStringLiteral("integer"));
        single = coder.decodeFloatForKey(QStringLiteral("single"));
        real = coder.decodeDoubleForKey(QStringLiteral("real"));
        text = coder.decodeStringForKey(QStringLiteral("text"));
        noText = coder.decodeStringForKey(QStringLiteral("noText"));
        data = coder.decodeDataForKey(QStringLiteral("data"));
        date = coder.decodeDateForKey(QStringLiteral("date"));
        rect = coder.decodeRectForKey(QStringLiteral("rect"));
        point = coder.decodePointForKey(QStringLiteral("point"));
        size = coder.decodeSizeForKey(QStringLiteral("size"));
        // The typed read gives null if the stored record is of another class.
        quit = coder.decodeObjectForKey<QuitRecord>(QStringLiteral("quit"));
        hadNothing = coder.containsValueForKey(QStringLiteral("nothing"));
        // Asks for the base type; the elements are still created as the class named in their own
        // record.
        shapes = coder.decodeArrayForKey<Shape>(QStringLiteral("shapes"));
        names = coder.decodeStringArrayForKey(QStringLiteral("names"));
        extra = coder.decodeVariantForKey(QStringLiteral("extra"));
        dollarClass = coder.decodeStringForKey(QStringLiteral("$class"));
    }

    bool flag = false;
    int number = 0;
    qint32 number32 = 0;
    qint64 number64 = 0;
    qint64 integer = 0;
    float single = 0;
    double real = 0;
    OptionalText text;
    // Stays without a value in the round-trip test, in contrast to text.
    OptionalText noText;
    std::optional<QByteArray> data;
    std::optional<QDateTime> date;
    QRectF rect;
    QPointF point;
    QSizeF size;
    std::shared_ptr<QuitRecord> quit;
    bool hadNothing = false;
    QList<std::shared_ptr<Shape>> shapes;
    QStringList names;
    QVariant extra;
    OptionalText dollarClass;
};
CVN_REGISTER_ARCHIVED(Everything)

// Writes and reads through callbacks, for tables of keys and kinds.
class Probe : public ArchivedObject
{
    CVN_ARCHIVED(Probe)
public:
    // Static because the unarchiver creates the Probe itself through the registry, so a test has
    // no object to attach a reader to. All Probes share it, so two read-backs must not run at the
    // same time.
    static inline std::function<void(const KeyedUnarchiver &)> reader;
    // Belongs to the object, since the test builds the Probe it writes.
    std::function<void(KeyedArchiver &)> writer;
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        // Calling an empty std::function throws, and a Probe made by the registry has no writer.
        if (writer)
            writer(coder);
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        if (reader)
            reader(coder);
    }
};
CVN_REGISTER_ARCHIVED(Probe)

class Node : public ArchivedObject
{
    CVN_ARCHIVED(Node)
public:
    void encodeWithCoder(KeyedArchiver &coder) const override
    {
        coder.encodeInt(id, QStringLiteral("id"));
        // Encoding follows the pointer, so a chain is written as records nested inside one
        // another, and its length becomes the nesting depth of the archive. The test of cycles and
        // deep chains depends on this.
        coder.encodeObject(next, QStringLiteral("next"));
    }
    void initWithCoder(const KeyedUnarchiver &coder) override
    {
        id = coder.decodeIntForKey(QStringLiteral("id"));
        next = coder.decodeObjectForKey<Node>(QStringLiteral("next"));
    }
    int id = 0;
    // Owning pointer: nodes linked in a ring keep one another alive until a link is reset by hand.
    std::shared_ptr<Node> next;
};
CVN_REGISTER_ARCHIVED(Node)

} // namespace archivetest

using namespace archivetest;

namespace {

// Writes a Probe with the first callback, then unarchives the bytes and hands the coder to the
// second one. The reader runs inside the unarchive call, so its expectations are evaluated before
// this function returns.
void readBack(const std::function<void(KeyedArchiver &)> &write, const std::function<void(const KeyedUnarchiver &)> &read)
{
    Probe probe;
    probe.writer = write;
    const QByteArray bytes = KeyedArchiver::archivedDataWithRootObject(probe);
    // Without this flag a reader that was not run would let its expectations pass unseen.
    bool called = false;
    Probe::reader = [&](const KeyedUnarchiver &coder) {
        called = true;
        read(coder);
    };
    const auto back = KeyedUnarchiver::unarchive<Probe>(bytes);
    // The lambda refers to locals of this function, while the static member outlives them, so it
    // is cleared before the return.
    Probe::reader = nullptr;
    // An ASSERT here ends just this helper; the calling test carries on, though it is marked as
    // failed.
    ASSERT_TRUE(back);
    ASSERT_TRUE(called);
}

// Counts the nodes from the given one to the end of the chain, giving 0 for null. It does not stop
// on a ring, so it is for chains that end.
int depthOf(const std::shared_ptr<Node> &node)
{
    int depth = 0;
    for (auto n = node; n; n = n->next)
        ++depth;
    return depth;
}

} // namespace

TEST(KeyedArchive, EveryKindComesBackAsStored)
{
    Everything in;
    in.flag = true;
    in.number = -123;
    // The smallest 32-bit and the largest 64-bit value show that no bits are lost at the ends of
    // the range.
    in.number32 = std::numeric_limits<qint32>::min();
    in.number64 = std::numeric_limits<qint64>::max();
    // Too large for 32 bits, so narrowing on the way would change it.
    in.integer = -5000000000LL;
    // Neither 0.1f nor 1.0 / 3.0 has an exact binary form. Comparing them for equality later
    // demands that the full precision is stored.
    in.single = 0.1f;
    in.real = 1.0 / 3.0;
    // Besides the non-ASCII characters, the CR LF pair must come back as it is and not as a single
    // line feed.
    in.text = QStringLiteral("\u65e5\u672c\u8a9e text\r\nnext line");
    // The length is given because the data starts with a zero byte; without it the array would end
    // there and be empty.
    in.data = QByteArray("\x00\xff\x10", 3);
    in.date = QDateTime(QDate(2023, 7, 1), QTime(12, 30, 45), Qt::UTC);
    in.rect = QRectF(1.5, -2, 300, 200.25);
    in.point = QPointF(-3, 4.5);
    in.size = QSizeF(640, 480);
    in.quit = std::make_shared<QuitRecord>();
    in.quit->confirmQuit = true;
    auto circle = std::make_shared<Circle>();
    circle->label = QStringLiteral("c");
    circle->radius = 2.5;
    auto square = std::make_shared<Square>();
    square->label = QStringLiteral("s");
    square->side = 4;
    // The same circle appears twice, so the test can see what becomes of shared objects.
    in.shapes = {circle, square, circle};
    // The null string in the middle must keep its place, or the entry after it would move up.
    in.names = {QStringLiteral("a"), QString(), QStringLiteral("\u5186")};
    // A map that holds a list that holds a number and bytes: nested values have to keep both their
    // structure and their types.
    in.extra = QVariantMap{{QStringLiteral("list"), QVariantList{qint64(1), QByteArray("b")}}};

    const QByteArray bytes = KeyedArchiver::archivedDataWithRootObject(in);
    ASSERT_FALSE(bytes.isEmpty());
    const auto out = KeyedUnarchiver::unarchive<Everything>(bytes);
    // Stops here on null, as the lines below dereference the result.
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->flag);
    EXPECT_EQ(out->number, in.number);
    EXPECT_EQ(out->number32, in.number32);
    EXPECT_EQ(out->number64, in.number64);
    EXPECT_EQ(out->integer, in.integer);
    EXPECT_EQ(out->single, in.single);
    EXPECT_EQ(out->real, in.real);
    EXPECT_EQ(out->text, in.text);
    // The field was written as an absent value; reading it gives no value rather than an empty
    // string.
    EXPECT_FALSE(out->noText.has_value());
    EXPECT_EQ(out->data, in.data);
    EXPECT_EQ(out->date, in.date);
    EXPECT_EQ(out->rect, in.rect);
    EXPECT_EQ(out->point, in.point);
    EXPECT_EQ(out->size, in.size);
    ASSERT_TRUE(out->quit);
    EXPECT_TRUE(out->quit->confirmQuit);
    EXPECT_FALSE(out->quit->saveSetting);
    EXPECT_FALSE(out->hadNothing);
    ASSERT_EQ(out->shapes.size(), 3);
    // The casts prove that the elements were created as their own classes, although the array was
    // read as a list of Shape.
    auto c0 = std::dynamic_pointer_cast<Circle>(out->shapes[0]);
    auto s1 = std::dynamic_pointer_cast<Square>(out->shapes[1]);
    ASSERT_TRUE(c0);
    ASSERT_TRUE(s1);
    EXPECT_EQ(c0->label, QStringLiteral("c"));
    EXPECT_EQ(c0->radius, 2.5);
    EXPECT_EQ(s1->label, QStringLiteral("s"));
    EXPECT_EQ(s1->side, 4);
    // The repeated element is stored in full a second time, so it comes back as a complete Circle.
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(out->shapes[2]));
    EXPECT_NE(out->shapes[0], out->shapes[2]); // decoded as separate copies
    EXPECT_EQ(out->names, in.names);
    EXPECT_EQ(out->extra, in.extra);
    EXPECT_EQ(out->dollarClass, OptionalText(QStringLiteral("Evil")));
}

// Checks a full grid: twelve kinds of stored value, each read in sixteen ways. A read that does
// not fit the stored kind must give the zero value of the type asked for, with no conversion
// between texts, data and numbers.
TEST(KeyedArchive, WrongKindsReadAsZeroValues)
{
    const QDateTime when(QDate(2020, 5, 6), QTime(7, 8, 9), Qt::UTC);
    struct Writer
    {
        const char *kind;
        std::function<void(KeyedArchiver &)> write;
    };
    // One key serves all writers and readers; the lambdas capture it by reference, so it has to
    // outlive both tables.
    const QString k = QStringLiteral("k");
    // The stored values are non-zero and non-empty, so a successful read can be told from the zero
    // value of a refused one. The text "7" is there to show that it does not turn into the number
    // 7.
    const std::vector<Writer> writers = {
        {"bool", [&](KeyedArchiver &a) { a.encodeBool(true, k); }},
        {"number", [&](KeyedArchiver &a) { a.encodeInt(7, k); }},
        {"real", [&](KeyedArchiver &a) { a.encodeDouble(2.5, k); }},
        {"string", [&](KeyedArchiver &a) { a.encodeString(QStringLiteral("7"), k); }},
        {"data", [&](KeyedArchiver &a) { a.encodeData(QByteArray("7"), k); }},
        {"date", [&](KeyedArchiver &a) { a.encodeDate(when, k); }},
        {"rect", [&](KeyedArchiver &a) { a.encodeRect(QRectF(1, 2, 3, 4), k); }},
        {"point", [&](KeyedArchiver &a) { a.encodePoint(QPointF(1, 2), k); }},
        {"size", [&](KeyedArchiver &a) { a.encodeSize(QSizeF(3, 4), k); }},
        {"object", [&](KeyedArchiver &a) { QuitRecord q; a.encodeObject(&q, k); }},
        {"strings", [&](KeyedArchiver &a) { a.encodeStringArray({QStringLiteral("7")}, k); }},
        {"objects", [&](KeyedArchiver &a) {
             // The list needs a real element, because an empty array would look the same as a
             // refused read.
             QList<std::shared_ptr<QuitRecord>> list{std::make_shared<QuitRecord>()};
             a.encodeArray(list, k);
         }},
    };
    // Here accepts names the stored kinds this read must understand; for the other kinds
    // readsSomething must return false.
    struct Reader
    {
        const char *kind;
        std::function<bool(const KeyedUnarchiver &)> readsSomething;
        QStringList accepts;
    };
    // Whole numbers and reals may stand in for each other: the stored 2.5 reads as a non-zero
    // integer, and the stored 7 as a float. A stored bool is not among them.
    const QStringList numbers{QStringLiteral("number"), QStringLiteral("real")};
    const std::vector<Reader> readers = {
        {"bool", [&](const KeyedUnarchiver &u) { return u.decodeBoolForKey(k); }, {QStringLiteral("bool")}},
        {"int", [&](const KeyedUnarchiver &u) { return u.decodeIntForKey(k) != 0; }, numbers},
        {"int32", [&](const KeyedUnarchiver &u) { return u.decodeInt32ForKey(k) != 0; }, numbers},
        {"int64", [&](const KeyedUnarchiver &u) { return u.decodeInt64ForKey(k) != 0; }, numbers},
        {"integer", [&](const KeyedUnarchiver &u) { return u.decodeIntegerForKey(k) != 0; }, numbers},
        {"float", [&](const KeyedUnarchiver &u) { return u.decodeFloatForKey(k) != 0; }, numbers},
        {"double", [&](const KeyedUnarchiver &u) { return u.decodeDoubleForKey(k) != 0; }, numbers},
        {"string", [&](const KeyedUnarchiver &u) { return u.decodeStringForKey(k).has_value(); }, {QStringLiteral("string")}},
        {"data", [&](const KeyedUnarchiver &u) { return u.decodeDataForKey(k).has_value(); }, {QStringLiteral("data")}},
        {"date", [&](const KeyedUnarchiver &u) { return u.decodeDateForKey(k).has_value(); }, {QStringLiteral("date")}},
        {"rect", [&](const KeyedUnarchiver &u) { return !u.decodeRectForKey(k).isNull(); }, {QStringLiteral("rect")}},
        {"point", [&](const KeyedUnarchiver &u) { return !u.decodePointForKey(k).isNull(); }, {QStringLiteral("point")}},
        {"size", [&](const KeyedUnarchiver &u) { return !u.decodeSizeForKey(k).isNull(); }, {QStringLiteral("size")}},
        {"object", [&](const KeyedUnarchiver &u) { return u.decodeObjectForKey(k) != nullptr; }, {QStringLiteral("object")}},
        {"strings", [&](const KeyedUnarchiver &u) { return !u.decodeStringArrayForKey(k).isEmpty(); }, {QStringLiteral("strings")}},
        {"objects", [&](const KeyedUnarchiver &u) { return !u.decodeObjectArrayForKey(k).isEmpty(); }, {QStringLiteral("objects")}},
    };
    for (const auto &w : writers) {
        readBack(w.write, [&](const KeyedUnarchiver &u) {
            // Whether a key is present does not depend on the kind asked for, so a refused read
            // can still be told from a missing key.
            EXPECT_TRUE(u.containsValueForKey(k)) << w.kind;
            for (const auto &r : readers) {
                // The kind texts link the two tables, so renaming one in the writers means
                // changing the accept lists too.
                const bool expected = r.accepts.contains(QString::fromLatin1(w.kind));
                EXPECT_EQ(r.readsSomething(u), expected) << "stored " << w.kind << ", read as " << r.kind;
            }
        });
    }
}

// Writing an absent value must look just like not writing the key at all, whichever way it is
// read.
TEST(KeyedArchive, MissingKeysAndAbsentValuesReadAsZeroValues)
{
    readBack(
        [](KeyedArchiver &a) {
            a.encodeString(std::nullopt, QStringLiteral("noText"));
            a.encodeData(std::nullopt, QStringLiteral("noData"));
            a.encodeDate(std::nullopt, QStringLiteral("noDate"));
            a.encodeObject(nullptr, QStringLiteral("noObject"));
            // First a real value, then an absent one under the same key: the second call has to
            // take the stored text away again, not merely do nothing.
            a.encodeString(QStringLiteral("x"), QStringLiteral("replaced"));
            a.encodeString(std::nullopt, QStringLiteral("replaced")); // the later absent value wins
        },
        [](const KeyedUnarchiver &u) {
            // The last key was not written by anyone and gives the yardstick for the others.
            for (const char *key : {"noText", "noData", "noDate", "noObject", "replaced", "never"}) {
                const QString k = QString::fromLatin1(key);
                SCOPED_TRACE(key);
                EXPECT_FALSE(u.containsValueForKey(k));
                EXPECT_FALSE(u.decodeBoolForKey(k));
                EXPECT_EQ(u.decodeIntForKey(k), 0);
                EXPECT_EQ(u.decodeDoubleForKey(k), 0.0);
                EXPECT_FALSE(u.decodeStringForKey(k));
                EXPECT_FALSE(u.decodeDataForKey(k));
                EXPECT_FALSE(u.decodeDateForKey(k));
                EXPECT_EQ(u.decodeRectForKey(k), QRectF());
                // Compared with an explicit (0, 0), because a default-constructed QSizeF is (-1,
                // -1), Qt's invalid size.
                EXPECT_EQ(u.decodeSizeForKey(k), QSizeF(0, 0));
                EXPECT_FALSE(u.decodeObjectForKey(k));
                EXPECT_TRUE(u.decodeObjectArrayForKey(k).isEmpty());
                EXPECT_TRUE(u.decodeStringArrayForKey(k).isEmpty());
                EXPECT_FALSE(u.decodeVariantForKey(k).isValid());
            }
        });
}

TEST(KeyedArchive, NumbersOutOfRangeOfTheReadKindReadAsZero)
{
    readBack(
        [](KeyedArchiver &a) {
            // 5000000000 lies above the 32-bit limit of 2147483647. The narrow reads must give 0,
            // not the lower 32 bits and not the nearest limit, while the 64-bit and double reads
            // return it exactly.
            a.encodeInt64(5000000000LL, QStringLiteral("big"));
            a.encodeDouble(-7.9, QStringLiteral("negativeReal"));
            a.encodeDouble(1e30, QStringLiteral("hugeReal"));
        },
        [](const KeyedUnarchiver &u) {
            EXPECT_EQ(u.decodeIntForKey(QStringLiteral("big")), 0);
            EXPECT_EQ(u.decodeInt32ForKey(QStringLiteral("big")), 0);
            EXPECT_EQ(u.decodeInt64ForKey(QStringLiteral("big")), 5000000000LL);
            EXPECT_EQ(u.decodeDoubleForKey(QStringLiteral("big")), 5e9);
            // The fraction is dropped towards zero, so -7.9 gives -7 and not -8.
            EXPECT_EQ(u.decodeIntForKey(QStringLiteral("negativeReal")), -7);
            // 1e30 is far beyond the largest 64-bit integer, about 9.2e18, so this too reads as 0.
            EXPECT_EQ(u.decodeInt64ForKey(QStringLiteral("hugeReal")), 0);
        });
}

TEST(KeyedArchive, UnknownClassesComeBackAsNothing)
{
    auto circle = std::make_shared<Circle>();
    auto stranger = std::make_shared<Stranger>();
    auto square = std::make_shared<Square>();
    readBack(
        [&](KeyedArchiver &a) {
            // Writing a class without a registration works; the record is in the archive and its
            // key is present, yet no object can be made from it.
            a.encodeObject(stranger, QStringLiteral("one"));
            a.encodeArray(QList<std::shared_ptr<Shape>>{circle, stranger, square}, QStringLiteral("list"));
        },
        [](const KeyedUnarchiver &u) {
            EXPECT_TRUE(u.containsValueForKey(QStringLiteral("one")));
            EXPECT_FALSE(u.decodeObjectForKey(QStringLiteral("one")));
            const auto list = u.decodeArrayForKey<Shape>(QStringLiteral("list"));
            // The unknown element is left out and the list closes up: three were written, two come
            // back, in their old order and with no null between them.
            ASSERT_EQ(list.size(), 2);
            EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(list[0]));
            EXPECT_TRUE(std::dynamic_pointer_cast<Square>(list[1]));
            // Asked for a class the record is not: nothing.
            EXPECT_TRUE(u.decodeArrayForKey<QuitRecord>(QStringLiteral("list")).isEmpty());
        });
    // The same holds when the unknown class is the root of the archive.
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(KeyedArchiver::archivedDataWithRootObject(Stranger())));
    // Here the class is known and can be created, but it is not the one asked for, so the typed
    // call gives null.
    EXPECT_FALSE(KeyedUnarchiver::unarchive<Circle>(KeyedArchiver::archivedDataWithRootObject(Square())));
}

TEST(KeyedArchive, BytesThatAreNoArchiveGiveNothing)
{
    const QByteArray good = KeyedArchiver::archivedDataWithRootObject(QuitRecord());
    // Proves that the good bytes do read back, so the truncated case below fails because of the
    // cut and nothing else.
    ASSERT_TRUE(KeyedUnarchiver::unarchive<QuitRecord>(good));

    // Writes a plain property list, which lets a case set the header entries freely where the
    // archiver would write the right ones.
    auto archiveOf = [](const QVariantMap &top) { return platform::PropertyList::write(top); };
    // A valid root record, reused so that the wrong archiver name or version is the one thing that
    // differs in its case.
    const QVariantMap quitRecord{{QStringLiteral("$class"), QStringLiteral("QuitRecord")}};
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("\x01\x02garbage")},
        {"truncated", good.left(good.size() / 2)},
        {"plist of another kind", platform::PropertyList::write(QVariantList{quitRecord})},
        {"other archiver", archiveOf({{QStringLiteral("$archiver"), QStringLiteral("Other")},
                                      {QStringLiteral("$version"), qint64(1)},
                                      {QStringLiteral("$top"), quitRecord}})},
        {"newer version", archiveOf({{QStringLiteral("$archiver"), QStringLiteral("CorvaneKeyedArchive")},
                                     {QStringLiteral("$version"), qint64(2)},
                                     {QStringLiteral("$top"), quitRecord}})},
        {"no top", archiveOf({{QStringLiteral("$archiver"), QStringLiteral("CorvaneKeyedArchive")},
                              {QStringLiteral("$version"), qint64(1)}})},
        {"top without class", archiveOf({{QStringLiteral("$archiver"), QStringLiteral("CorvaneKeyedArchive")},
                                         {QStringLiteral("$version"), qint64(1)},
                                         {QStringLiteral("$top"), QVariantMap{}}})},
        {"class name not a text", archiveOf({{QStringLiteral("$archiver"), QStringLiteral("CorvaneKeyedArchive")},
                                             {QStringLiteral("$version"), qint64(1)},
                                             {QStringLiteral("$top"), QVariantMap{{QStringLiteral("$class"), qint64(3)}}}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Asks for any object at all; a null result then comes from the archive itself and not
        // from a mismatch of classes.
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(c.bytes));
    }
}

// An object graph can be a ring or very deep. The archiver must come to an end in both cases and
// keep the part it has written up to the cut.
TEST(KeyedArchive, CyclesAndDeepChainsAreCutInsteadOfHanging)
{
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->id = 1;
    b->id = 2;
    a->next = b;
    b->next = a; // cycle
    const auto back = KeyedUnarchiver::unarchive<Node>(KeyedArchiver::archivedDataWithRootObject(*a));
    // Opens the ring, which would otherwise keep both nodes alive for good. It comes before the
    // ASSERT lines because those may leave the test early.
    b->next.reset();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 1);
    ASSERT_TRUE(back->next);
    EXPECT_EQ(back->next->id, 2);
    // The archive holds a, then b; the link from b back to a was cut, so the copy ends after two
    // nodes.
    EXPECT_FALSE(back->next->next);

    auto head = std::make_shared<Node>();
    auto tail = head;
    // Adds 1000 nodes behind the head, 1001 in all. Appending at the tail keeps the building free
    // of recursion.
    for (int i = 0; i < 1000; ++i) {
        tail->next = std::make_shared<Node>();
        tail = tail->next;
    }
    const auto deep = KeyedUnarchiver::unarchive<Node>(KeyedArchiver::archivedDataWithRootObject(*head));
    ASSERT_TRUE(deep);
    // The exact depth limit is left open on purpose of these bounds: at least 50 levels must
    // survive, and the chain must come back shorter than it was.
    EXPECT_GE(depthOf(deep), 50);
    EXPECT_LT(depthOf(deep), 1000);
    // Dismantle iteratively: a chain this long must not overflow the stack on release.
    while (head) head = std::exchange(head->next, nullptr);
}

TEST(KeyedArchive, RegistryKeepsTheFirstFactoryAndIsSafeAcrossThreads)
{
    // Circle was registered when the program started, so this add is refused. The next line shows
    // that the first factory is still the one in use.
    EXPECT_FALSE(ArchiveRegistry::add(QStringLiteral("Circle"), [] { return std::make_shared<Square>(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(ArchiveRegistry::create(QStringLiteral("Circle"))));
    EXPECT_FALSE(ArchiveRegistry::create(QStringLiteral("NoSuchClass")));
    // An empty name and a null factory are refused with false, so create does not meet an entry it
    // cannot use.
    EXPECT_FALSE(ArchiveRegistry::add(QString(), [] { return std::make_shared<Square>(); }));
    EXPECT_FALSE(ArchiveRegistry::add(QStringLiteral("NullFactory"), nullptr));

    // Threads count their successes here, and the test compares the sum once all have joined. One
    // failed lookup or round trip makes the total too small.
    std::atomic<int> created{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &created] {
            for (int i = 0; i < 200; ++i) {
                // The thread number and the loop counter make each name unique, so these adds keep
                // changing the registry while other threads look up classes in it.
                ArchiveRegistry::add(QStringLiteral("Threaded_%1_%2").arg(t).arg(i),
                                     [] { return std::make_shared<Square>(); });
                if (ArchiveRegistry::create(QStringLiteral("Circle")))
                    ++created;
                // A whole round trip also needs the registry, as the unarchiver finds QuitRecord
                // there by name.
                if (KeyedUnarchiver::unarchive<QuitRecord>(KeyedArchiver::archivedDataWithRootObject(QuitRecord())))
                    ++created;
            }
        });
    }
    for (auto &th : threads)
        th.join();
    // 8 threads with 200 rounds and two successes a round make 3200.
    EXPECT_EQ(created.load(), 8 * 200 * 2);
    // The last name added by the last thread is there, so entries made on other threads remain
    // visible after the join.
    EXPECT_TRUE(ArchiveRegistry::create(QStringLiteral("Threaded_7_199")));
}
