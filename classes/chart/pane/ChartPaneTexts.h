#pragma once
// How a pane draws a text: in a rectangle (pane coordinates, y up, the
// rectangle's y its lower edge), underlined or not, and at a point. The
// pane records each text while a test asks it to; its legend and its grid
// draw their texts through it.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class ChartContext;

class ChartPaneTexts
{
public:
    virtual ~ChartPaneTexts() = default;
    virtual void drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                             const QFont &font, const QColor &color, bool underline = false) const = 0;
    virtual void drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                              const QFont &font, const QColor &color) const = 0;
    // Whether the texts are recorded now (each text drawn is then handed
    // to the two calls above, wherever it lies).
    virtual bool recordsTexts() const { return false; }
};
