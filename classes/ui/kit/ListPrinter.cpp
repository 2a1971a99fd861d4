/*
 * Turns a captured table image and its caption lines into one framed picture and sends it through
 * a modal print panel. printTableImage is the whole path: composeTableImage builds the picture,
 * printImageOnA4 sets up the printer, and printWithPanel runs the panel, which calls back into
 * paintImage to draw. That callback can run several times, for previews too, so it works from the
 * same image each time. The installed panel is the one shared state; while it is empty the
 * platform's preview dialog is used.
 */
#include "ui/kit/ListPrinter.h"

#include <QFontMetricsF>
#include <QMutex>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include "appearance/UiSettingsHooks.h"
#include "core/LocalizedText.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/QtDialogs.h"
#include "ui/theme/ThemeUtils.h"

namespace {

QMutex g_panelMutex;
PrintPanel g_panel;

bool platformPrintPanel(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    // The preview dialog offers orientation and page setup (paper size); its
    // print button opens the print dialog with copies and page range. It
    // opens over the window whose menu asked for it.
    QPrintPreviewDialog dialog(&printer);
    // The dialog asks for the pages again whenever its preview is redrawn. `paint` can be held by
    // reference because the modal run ends before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *target) { paint(*target); });
    return QtDialogs::runModal(&dialog, windowUserWorksIn(nullptr)) == QDialog::Accepted;
}

void paintImage(QPrinter &printer, const QImage &image)
{
    // Puts the origin at the paper's corner instead of the margin's, so that a rectangle centred
    // on the full paper is drawn centred.
    printer.setFullPage(true);
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedImageRect(image.size(), paper.size()), image);
    painter.end();
}

} // namespace

QRectF printRectForTable(const QRectF &headerRect, const QRectF &lastCellRect, const QRectF &visibleRect)
{
    const QRectF lastCell = lastCellRect.width() == 0 && lastCellRect.height() == 0
                                ? headerRect
                                : lastCellRect;
    // For a header at (0, 0) of 300 x 20, a last cell at (250, 180) of 100 x 20 and a visible part
    // of 200 x 150 from the origin, right is min(350, 200) and bottom min(200, 150): the result is
    // 200 x 150.
    const qreal left = std::max(headerRect.left(), visibleRect.left());
    const qreal top = std::max(headerRect.top(), visibleRect.top());
    const qreal right = std::min(lastCell.right(), visibleRect.right());
    const qreal bottom = std::min(lastCell.bottom(), visibleRect.bottom());
    return QRectF(left, top, right - left, bottom - top);
}

QImage composeTableImage(const QImage &image, const QStringList &captionLines, const QRectF &captureRect,
                         const QFont &font)
{
    const QFontMetricsF metrics(font);
    QList<qreal> lineHeights;
    qreal captionHeight = 0;
    for (qsizetype i = 0; i < captionLines.size(); ++i) {
        const qreal h = metrics.height();
        lineHeights.append(h);
        captionHeight += h + 10;
    }
    // A 200 x 150 capture under two lines of font height 14 gives a caption height of 48 and so a
    // picture of 202 x 200, the image starting at y = 49.
    const int width = qRound(captureRect.width() + 2);
    const int height = qRound(captureRect.height() + 2 + captionHeight);
    if (width <= 0 || height <= 0)
        return QImage();

    QImage composed(width, height, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    // The image at the bottom, 1 point in from the frame's corner.
    const qreal imageTop = height - 1 - image.height();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPointF(1, imageTop), image);
    // Captions from the top: the first line 2 points below the edge, then
    // each line its own height + 10 further down; the last line ends 10
    // points above the image.
    painter.setFont(font);
    painter.setPen(Qt::black);
    qreal y = 2;
    for (qsizetype i = 0; i < captionLines.size(); ++i) {
        painter.drawText(QRectF(5, y, width - 5, lineHeights.at(i)), Qt::AlignLeft | Qt::AlignTop,
                         captionLines.at(i));
        y += lineHeights.at(i) + 10;
    }
    // The frame around the capture only.
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half points put the 1-point pen on whole pixels: for a capture 200 wide the frame runs
    // from 0.5 to 201.5 in a picture 202 wide.
    painter.drawRect(QRectF(0.5, height - captureRect.height() - 1.5, captureRect.width() + 1,
                            captureRect.height() + 1));
    painter.end();
    return composed;
}

void printTableImage(const QImage &image, const QStringList &captionLines, const QRectF &captureRect)
{
    const QImage composed =
        composeTableImage(image, captionLines, captureRect, UiSettings::appFontWithSize(menuFontPointSize()));
    if (composed.isNull())
        return;
    // Without captions value(0) is an empty string, and printWithPanel then puts in the default
    // document name.
    printImageOnA4(composed, captionLines.value(0));
}

QRectF fittedImageRect(const QSizeF &imageSize, const QSizeF &paperSize)
{
    if (imageSize.isEmpty() || paperSize.isEmpty())
        return QRectF();
    const QSizeF box(paperSize.width() * 0.95, paperSize.height() * 0.95);
    QSizeF fitted;
    // An image of 200 x 100 on paper of 1000 x 700 has a box of 950 x 665; 2 is more than 1.43, so
    // the width decides: 950 x 475, placed at (25, 112.5).
    if (imageSize.width() / imageSize.height() > box.width() / box.height())
        fitted = QSizeF(box.width(), imageSize.height() * box.width() / imageSize.width());
    else
        fitted = QSizeF(imageSize.width() * box.height() / imageSize.height(), box.height());
    return QRectF((paperSize.width() - fitted.width()) / 2, (paperSize.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

bool printImageOnA4(const QImage &image, const QString &documentName)
{
    if (image.isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    return printWithPanel(printer, [&image](QPrinter &target) { paintImage(target, image); });
}

bool printWithPanel(QPrinter &printer, const std::function<void(QPrinter &)> &paint)
{
    // What a print to a file is named at first, in the user's language.
    if (printer.docName().isEmpty())
        printer.setDocName(localizedString(QStringLiteral("PRINT_Default_Document_Name")));
    else if (printer.docName().contains(u'/'))
        printer.setDocName(QString(printer.docName()).remove(u'/'));
    PrintPanel panel;
    {
        // The panel is copied under the lock and run after it is released, so a modal panel never
        // blocks setPrintPanelForTesting.
        QMutexLocker l(&g_panelMutex);
        panel = g_panel;
    }
    bool painted = false;
    const auto draw = [&paint, &painted](QPrinter &target) {
        paint(target);
        painted = true;
    };
    const bool confirmed = panel ? panel(printer, draw) : platformPrintPanel(printer, draw);
    // Painting alone is not enough, since a preview paints as well and may then be cancelled.
    return confirmed && painted;
}

void setPrintPanelForTesting(PrintPanel panel)
{
    QMutexLocker l(&g_panelMutex);
    g_panel = std::move(panel);
}
