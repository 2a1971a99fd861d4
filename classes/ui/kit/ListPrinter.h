#pragma once
// Printing what a list screen shows: the visible part of its table with the
// header, under caption lines and in a thin frame, scaled onto one landscape
// A4 page. GUI thread only (the print panel is modal).
//
// Rectangles are in the coordinates of the screen's view, y growing
// downward as in every widget.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>

class QPrinter;

// The rectangle to capture: from the header's left edge to the right edge of
// the last column and from the top of the header to the bottom of the last
// row, cut to what is visible. Callers pass the header's frame, the frame of
// the last cell (or the table's frame when it has no rows; a zero-size cell
// counts as the header) and the visible rectangle including the header.
QRectF printRectForTable(const QRectF &headerRect, const QRectF &lastCellRect, const QRectF &visibleRect);

// The captured image under its caption lines (first line on top) on white:
// 2 points wider than the capture and 2 + the captions' heights higher, each
// caption line taking its font height + 10. A 1-point black frame surrounds
// the image. A null image when the size would be zero.
QImage composeTableImage(const QImage &image, const QStringList &captionLines, const QRectF &captureRect,
                         const QFont &font);
// Composes with the application font at the menu's point size and prints,
// the document named after the first caption line (the list's title).
void printTableImage(const QImage &image, const QStringList &captionLines, const QRectF &captureRect);

// Where an image of that size lies on a page: scaled, keeping its
// proportions, to fill 95 % of the paper in one direction, and centred.
QRectF fittedImageRect(const QSizeF &imageSize, const QSizeF &paperSize);

// Runs the print panel (landscape A4 to start with, copies, page range,
// paper size, orientation and a preview) and prints the image fitted to one
// page, under the document name given (see printWithPanel when none).
// Cancelling prints nothing. Answers whether it printed.
bool printImageOnA4(const QImage &image, const QString &documentName = QString());

// Runs the same print panel for a printer the caller has set up and lets
// `paint` draw the pages (the panel may call it for a preview too). The
// document name is the name a print to a file proposes (<name>.pdf): a
// printer without one is given one in the user's language, and a "/" of it
// is left out (it would put the file in a folder of that name). Answers
// whether it printed.
bool printWithPanel(QPrinter &printer, const std::function<void(QPrinter &)> &paint);

// The print panel: shows the printer's settings to the user and answers
// whether to print; `paint` draws the page on a printer (the panel may call it
// for a preview too). Tests install one that prints to a file.
using PrintPanel = std::function<bool(QPrinter &printer, const std::function<void(QPrinter &)> &paint)>;
// nullptr restores the platform's panel.
void setPrintPanelForTesting(PrintPanel panel);
