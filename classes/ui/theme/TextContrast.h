#pragma once
// How readable a text colour is on a background: the ratio of their relative
// luminances, 1 (the same colour) to 21 (black on white). Ordinary text reads
// from 4.5 on. Flashes blend their colours frame by frame, so a text colour
// chosen for the full-strength face can vanish on a faded one: the text
// colour of such a frame is picked here.
#include <QColor>

constexpr double kReadableContrast = 4.5;

double contrastRatio(const QColor &a, const QColor &b);

// The colour to draw a text in on the background: the preferred colour when
// it reads there, else the alternative when that reads, else black or white,
// whichever reads better (one of the two always does). An invalid
// alternative is not considered.
QColor readableTextColor(const QColor &background, const QColor &preferred, const QColor &alternative = QColor());
// The title colour of a disabled control on the background: the
// background's own shade taken toward black or white, whichever reads
// better, just far enough to read. It stays readable and still looks dimmed
// beside the black or white of an enabled title.
QColor dimmedReadableTextColor(const QColor &background);
// The colour when it reads on the background, else its own hue taken toward
// black or white just far enough to read (a figure's sign colour keeps its
// meaning on a background it was not chosen for).
QColor readableShadeOf(const QColor &background, const QColor &colour);
