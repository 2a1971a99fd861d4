// List printing: the capture rectangle, the composed image with its caption
// lines and frame, the fit onto the page, and a print to a PDF file under a
// name in the user's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include "core/LocalizedText.h"
#include "ui/kit/ListPrinter.h"
#include "support/TestOutput.h"

namespace {

TEST(ListPrinterTest, CaptureRectangleRunsFromHeaderToLastCellCutToTheVisibleArea)
{
    struct Case
    {
        const char *name;
        QRectF header, lastCell, visible, expected;
    };
    const QList<Case> cases = {
        // Everything visible: header top-left to the last cell's bottom-right.
        {"all visible", {0, 0, 300, 20}, {250, 100, 50, 20}, {0, 0, 400, 200}, {0, 0, 300, 120}},
        // Scrolled: cut to the visible part on every side.
        {"cut", {0, 0, 300, 20}, {250, 400, 50, 20}, {10, 5, 200, 150}, {10, 5, 200, 150}},
        // A table without rows passes its own frame as the last cell.
        {"no rows", {0, 0, 300, 20}, {0, 20, 280, 60}, {0, 0, 400, 300}, {0, 0, 280, 80}},
        // A zero-size last cell counts as the header.
        {"zero cell", {0, 0, 300, 20}, {0, 0, 0, 0}, {0, 0, 400, 300}, {0, 0, 300, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printRectForTable(c.header, c.lastCell, c.visible), c.expected);
    }
}

TEST(ListPrinterTest, ComposedImageHasCaptionsAboveAndAFrameAroundTheCapture)
{
    QFont font;
    font.setPointSize(12);
    const qreal lh = QFontMetricsF(font).height();
    const QRectF capture(0, 0, 120, 40);
    QImage capturedImage(120, 40, QImage::Format_ARGB32);
    capturedImage.fill(Qt::red);

    const QImage composed = composeTableImage(capturedImage, {QStringLiteral("Orders"), QStringLiteral("2024/01/05")},
                                              capture, font);
    ASSERT_FALSE(composed.isNull());
    EXPECT_EQ(composed.width(), 122);
    EXPECT_EQ(composed.height(), qRound(40 + 2 + 2 * (lh + 10)));
    const int imageTop = composed.height() - 41;
    // The capture inside, the frame around it, white above the captions.
    EXPECT_EQ(composed.pixelColor(60, imageTop + 20), QColor(Qt::red));
    EXPECT_EQ(composed.pixelColor(0, imageTop + 20), QColor(Qt::black));
    EXPECT_EQ(composed.pixelColor(121, imageTop + 20), QColor(Qt::black));
    EXPECT_EQ(composed.pixelColor(60, imageTop - 1), QColor(Qt::black));
    EXPECT_EQ(composed.pixelColor(60, 0), QColor(Qt::white));
    EXPECT_EQ(composed.pixelColor(3, imageTop - 5), QColor(Qt::white)) << "the captions start at x = 5";

    // Without captions the image is the capture and its frame only; no size, no image.
    EXPECT_EQ(composeTableImage(capturedImage, {}, capture, font).size(), QSize(122, 42));
    EXPECT_TRUE(composeTableImage(QImage(), {}, QRectF(0, 0, -2, -2), font).isNull());
}

TEST(ListPrinterTest, ImageIsFittedToNinetyFivePercentOfThePaperAndCentred)
{
    const QSizeF a4Landscape(842, 595);
    // Wide: full box width, centred vertically.
    const QRectF wide = fittedImageRect(QSizeF(1000, 100), a4Landscape);
    EXPECT_DOUBLE_EQ(wide.width(), 842 * 0.95);
    EXPECT_DOUBLE_EQ(wide.height(), 842 * 0.95 / 10);
    EXPECT_DOUBLE_EQ(wide.left(), (842 - wide.width()) / 2);
    EXPECT_DOUBLE_EQ(wide.top(), (595 - wide.height()) / 2);
    // Tall: full box height, centred horizontally; a small image is enlarged.
    const QRectF tall = fittedImageRect(QSizeF(50, 100), a4Landscape);
    EXPECT_DOUBLE_EQ(tall.height(), 595 * 0.95);
    EXPECT_DOUBLE_EQ(tall.width(), 595 * 0.95 / 2);
    EXPECT_DOUBLE_EQ(tall.left(), (842 - tall.width()) / 2);
    EXPECT_TRUE(fittedImageRect(QSizeF(), a4Landscape).isNull());
}

TEST(ListPrinterTest, PrintsOneLandscapeA4PageAndNothingWhenCancelled)
{
    const QString outDir = testsupport::testOutputDir();
    const QString pdf = QDir(outDir).filePath(QStringLiteral("list-print.pdf"));
    QFile::remove(pdf);

    QImage list(400, 120, QImage::Format_ARGB32);
    list.fill(Qt::blue);
    QPageLayout seenLayout;
    QString seenName;
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
        seenLayout = printer.pageLayout();
        seenName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paint(printer);
        return true;
    });
    EXPECT_TRUE(printImageOnA4(list));
    EXPECT_EQ(seenLayout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(seenLayout.pageSize().id(), QPageSize::A4);
    // The name a print to a file proposes is in the user's language, not
    // the print dialog's English "print".
    const QString key = QStringLiteral("PRINT_Default_Document_Name");
    EXPECT_EQ(seenName, localizedString(key));
    EXPECT_NE(seenName, key);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";
    file.close();

    // Cancelled: nothing painted, nothing written.
    const QString cancelled = QDir(outDir).filePath(QStringLiteral("list-print-cancelled.pdf"));
    QFile::remove(cancelled);
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(cancelled);
        return false;
    });
    EXPECT_FALSE(printImageOnA4(list));
    EXPECT_FALSE(QFile::exists(cancelled));
    // A list's print is named after its title, the first caption line.
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &) {
        seenName = printer.docName();
        return false;
    });
    printTableImage(list, {QStringLiteral("注文一覧"), QStringLiteral("通貨ペア")}, QRectF(0, 0, 400, 120));
    EXPECT_EQ(seenName, QStringLiteral("注文一覧"));
    setPrintPanelForTesting(nullptr);
}

} // namespace
