#pragma once
// What the alert and comment windows share: their theme (the window's
// background and the text colour of its labels, check boxes and radio
// buttons), their modal run and the pair lookups they show. GUI thread.
#include <QString>
#include <initializer_list>
#include "platform/Types.h"

class QDialog;
class QWidget;

namespace ChartDataWindows {
// Background `colorTheme` on the window, text `colorString` on the labels.
void applyTheme(QWidget *window, std::initializer_list<QWidget *> labels);
// The window's push buttons write their titles in a colour that reads on
// their face; disabled, their face sinks towards the window's background and
// their titles are a grey that still reads on it (the theme's would fade).
void applyDisabledButtonText(QWidget *window);
// Sized to its contents, centred over the parent and run modally above it;
// returns when it has closed.
void runModal(QDialog *dialog, QWidget *parent);
// The decimal places of a pair by its display text (0 for a pair the
// service client does not know).
int decimalDigitOfText(const QString &pairText);
// The same by the pair's symbol code (0 for no code or an unknown pair).
int decimalDigitOfCode(const OptionalText &code);
// The display text of a pair by its symbol code (the code itself when the
// pair is unknown).
QString pairTextOfCode(const OptionalText &code);
} // namespace ChartDataWindows
