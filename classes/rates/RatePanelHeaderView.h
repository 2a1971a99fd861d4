#pragma once
// The header band of a rate panel cell: a bevelled band with the pair text
// at the left and the spread at the right. It draws what the cell gives it
// (texts, fonts, colour, rectangles); rectangles are in the cell's layout
// coordinates (origin bottom-left, y up). GUI thread.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>
#include "platform/Types.h"
#include "ui/kit/TextLineCache.h"

class RatePanelHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit RatePanelHeaderView(QWidget *parent = nullptr);

    // Nothing but the band is drawn while the pair text is absent.
    OptionalText cpText() const { return m_cpText; }
    void setCpText(const OptionalText &text) { m_cpText = text; }
    QString spreadRate() const { return m_spreadRate; }
    void setSpreadRate(const QString &text) { m_spreadRate = text; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    QFont cpFont() const { return m_cpFont; }
    void setCpFont(const QFont &font) { m_cpFont = font; }
    QFont spreadFont() const { return m_spreadFont; }
    void setSpreadFont(const QFont &font) { m_spreadFont = font; }
    QRectF cpRect() const { return m_cpRect; }
    void setCpRect(const QRectF &rect) { m_cpRect = rect; }
    // The zero rectangle: the pair's spread is hidden.
    QRectF spreadRect() const { return m_spreadRect; }
    void setSpreadRect(const QRectF &rect) { m_spreadRect = rect; }

    // What the last drawing drew (tests): the pair text, the spread text.
    bool drewPairText() const { return m_drewPair; }
    bool drewSpread() const { return m_drewSpread; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    OptionalText m_cpText;
    QString m_spreadRate;
    QColor m_textColor = Qt::white;
    QFont m_cpFont;
    QFont m_spreadFont;
    QRectF m_cpRect;
    QRectF m_spreadRect;
    CachedTextLine m_cpLine, m_spreadLine;
    bool m_drewPair = false;
    bool m_drewSpread = false;
};
