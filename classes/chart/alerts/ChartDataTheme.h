#pragma once
// The theme of the alert and comment windows: the window's background and
// the text colour of its labels, check boxes and radio buttons. GUI thread.
#include <initializer_list>

class QWidget;

namespace ChartDataTheme {
// Background `colorTheme` on the window, text `colorString` on the labels.
void applyWindow(QWidget *window, std::initializer_list<QWidget *> labels);
} // namespace ChartDataTheme
