#pragma once
// The root view of a rate panel cell: a bevelled face behind the price
// buttons and the lot field, on which it draws the lot label, the
// trade-unit text and the high/low/change line in the rectangles the cell's
// layout gives (origin bottom-left, y up; a zero rectangle hides its text).
// Each text is laid out once and kept until it changes (ui/kit/
// TextLineCache.h). GUI thread.
#include <QFont>
#include <QRectF>
#include <QWidget>
#include <optional>
#include "platform/Types.h"
#include "ui/kit/TextLineCache.h"

class RatePanelBackgroundView : public QWidget
{
    Q_OBJECT
public:
    explicit RatePanelBackgroundView(QWidget *parent = nullptr);

    // The text of "RatePanelViewCtr_Lot_Label", taken when the view is made.
    QString lotLabel() const { return m_lotLabel; }
    OptionalText lotUnit() const { return m_lotUnit; }
    void setLotUnit(const OptionalText &text) { m_lotUnit = text; }
    OptionalText highLowChangeText() const { return m_highLowChangeText; }
    void setHighLowChangeText(const OptionalText &text) { m_highLowChangeText = text; }
    // No font: no text is drawn.
    std::optional<QFont> textFont() const { return m_textFont; }
    void setTextFont(const std::optional<QFont> &font) { m_textFont = font; }
    QRectF lotLabelFrame() const { return m_lotLabelFrame; }
    void setLotLabelFrame(const QRectF &rect) { m_lotLabelFrame = rect; }
    QRectF lotUnitFrame() const { return m_lotUnitFrame; }
    void setLotUnitFrame(const QRectF &rect) { m_lotUnitFrame = rect; }
    QRectF highLowChangeFrame() const { return m_highLowChangeFrame; }
    void setHighLowChangeFrame(const QRectF &rect) { m_highLowChangeFrame = rect; }

    // Redraws the band of the high/low/change line alone (its line's height
    // across the face: a new text may be wider than the frame it was laid
    // out in); nothing while the line is hidden.
    void redrawHighLowChange();

    // How many texts the last drawing drew (tests).
    int drawnTextCount() const { return m_drawnTexts; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_lotLabel;
    OptionalText m_lotUnit;
    OptionalText m_highLowChangeText;
    std::optional<QFont> m_textFont;
    QRectF m_lotLabelFrame;
    QRectF m_lotUnitFrame;
    QRectF m_highLowChangeFrame;
    CachedTextLine m_lotLabelLine, m_lotUnitLine, m_highLowChangeLine;
    int m_drawnTexts = 0;
};
