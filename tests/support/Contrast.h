#pragma once
// How readable a text is on its background, as the ratio of their relative
// luminances (the usual measure for screen text: 1 for equal colours, 21 for
// black on white; 4.5 is the least for ordinary text), and that ratio read
// off a rendered picture.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QWidget;

namespace testsupport {

// The least contrast a text must keep on its background.
constexpr double kReadableContrast = 4.5;

double contrastRatio(const QColor &a, const QColor &b);

// The text and background colours inside a rectangle of a picture, read as
// a text is drawn: the background is the commonest colour; the text is the
// commonest of the colours far from it (full-strength glyph pixels, not the
// blended edges). No text colour (an invalid one) when nothing but the
// background and its near shades is there.
struct TextColours
{
    QColor text;
    QColor background;
    double contrast() const { return text.isValid() ? contrastRatio(text, background) : 0.0; }
};
TextColours textColoursIn(const QImage &image, const QRect &rect);

// A caption on what is behind it: a label's text, or a check box's or radio
// button's beside its indicator. The text's colour is the widget's own (its
// palette's foreground, as it draws it: thin glyphs leave too few
// full-strength pixels to read it off a picture); the background is read off
// the picture of root, which holds the widget.
struct CaptionColours
{
    QString text;
    QColor ink;
    QColor background;
    double contrast() const { return contrastRatio(ink, background); }
    std::string describe() const;
};
// Nothing for other widgets and captions without text.
std::optional<CaptionColours> captionColours(const QImage &rootPicture, const QWidget *root, const QWidget *widget);
// The captions under root (labels, check boxes, radio buttons) shown and
// enabled whose contrast on the picture of root is below kReadableContrast,
// one line each (object name, then the colours); empty when all read.
QStringList unreadableCaptions(const QImage &rootPicture, const QWidget *root);

// The text and background colours inside a rectangle whose background
// changes from row to row (a header's or a button's gradient): each row's
// background is what the rectangle's two side strips (a quarter of its
// width each, at most 6 points) hold in that row, the text the commonest
// colour far from every one of them; the background given is the one of
// the row that holds most of the text.
TextColours textColoursOnGradient(const QImage &image, const QRect &rect);

// The texts under root shown and enabled that read below kReadableContrast
// on the picture of root, one line each (the widget, then the colours);
// empty when all read: the cells of its tables (support/ItemCells.h) as far
// as they show, the titles of their headers, and the texts of its push and
// tool buttons.
QStringList unreadableCells(const QImage &rootPicture, const QWidget *root);
QStringList unreadableButtonTexts(const QImage &rootPicture, const QWidget *root);

} // namespace testsupport
