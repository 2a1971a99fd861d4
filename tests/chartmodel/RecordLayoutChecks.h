#pragma once
// Checks shared by the tests of the chart records that list their fields in
// a record layout: the theme files' entries, records filled with values
// unlike their defaults, and field-by-field comparison.
#include <gtest/gtest.h>

#include <QVariantMap>
#include "chartmodel/records/ChartRecordLayout.h"
#include "platform/PropertyList.h"
#include "support/ArchiveFixture.h"
#include "appearance/ColorDataBases.h"

namespace chartrecords {

using testsupport::readFixture;
using testsupport::roundTrip;

inline QColor rgb(int code)
{
    return ColorCorvane::colorFromCodeValue(code);
}

inline void useTheme(const QString &name)
{
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(name);
}

// The "Chart.BaseSetting" dictionary of a theme file of the sources, read
// without the theme database.
inline QVariantMap chartSectionsOfFile(const QString &theme)
{
    const auto root = platform::PropertyList::readFile(QStringLiteral(CVN_SOURCE_DIR "/resources/") + theme + ".plist");
    return root ? root->toMap().value(QStringLiteral("Chart.BaseSetting")).toMap() : QVariantMap();
}

// The class that declares a record's fields (the base of a derived record).
template <class R>
using OwnerOf = typename std::remove_cvref_t<decltype(R::layout())>::Record;

template <class T>
constexpr bool isColor = std::is_same_v<std::remove_cv_t<T>, OptionalColor>;

// Every field of the record a value unlike its default; colours half transparent.
template <class Layout>
void fillDistinct(typename Layout::Record &r, const Layout &layout)
{
    int i = 0;
    for (const auto &f : layout.fields) {
        ++i;
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<T, bool>)
                    r.*m = f.defaultValue == 0;
                else if constexpr (std::is_same_v<T, qint32>)
                    r.*m = 1000 + i;
                else if constexpr (std::is_same_v<T, qint64>)
                    r.*m = (qint64(1) << 40) + i;
                else if constexpr (std::is_same_v<T, double>)
                    r.*m = 0.25 + i;
                else
                    r.*m = QColor(i * 7 % 256, i * 13 % 256, i * 29 % 256, 128);
            },
            f.member);
    }
}

// Colours compared as the archive keeps them (opaque) unless exact.
template <class Layout>
void expectSameFields(const typename Layout::Record &a, const typename Layout::Record &b, const Layout &layout,
                      bool exactColors)
{
    for (const auto &f : layout.fields) {
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(a.*m)>;
                if constexpr (isColor<T>) {
                    ASSERT_EQ(bool(a.*m), bool(b.*m)) << f.key.toStdString();
                    if (a.*m) {
                        if (exactColors)
                            EXPECT_EQ(*(a.*m), *(b.*m)) << f.key.toStdString();
                        else
                            EXPECT_EQ((a.*m)->rgb(), (b.*m)->rgb()) << f.key.toStdString();
                    }
                } else {
                    EXPECT_EQ(a.*m, b.*m) << f.key.toStdString();
                }
            },
            f.member);
    }
}

} // namespace chartrecords
