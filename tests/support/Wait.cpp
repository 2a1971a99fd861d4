/*
 * Gives tests two ways to wait, both answering a gtest assertion result whose failure text says
 * how long they tried. One hands a condition to Qt's event-serving wait; the other pumps events
 * until two snapshots of a widget tree's geometries agree.
 */
#include "support/Wait.h"

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QTest>
#include <QWidget>

namespace testsupport {

::testing::AssertionResult waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    if (QTest::qWaitFor(condition, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(the condition did not hold within " << timeoutMs << " ms)";
}

::testing::AssertionResult settleLayouts(QWidget *top)
{
    const auto geometries = [top] {
        QList<QRect> all{top->geometry()};
        for (const QWidget *child : top->findChildren<QWidget *>())
            all.append(child->geometry());
        return all;
    };
    QList<QRect> before = geometries();
    // A tree at rest succeeds in the first pass; the bound ends a layout that keeps moving.
    constexpr int kPasses = 32;
    for (int pass = 0; pass < kPasses; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QList<QRect> after = geometries();
        // The lists differ in length when a pass adds or removes a widget, so that counts as
        // movement too.
        if (after == before)
            return ::testing::AssertionSuccess();
        before = std::move(after);
    }
    return ::testing::AssertionFailure() << "(the layout still moved after " << kPasses << " passes)";
}

} // namespace testsupport
