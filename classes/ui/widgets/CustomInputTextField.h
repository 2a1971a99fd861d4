#pragma once
// An amount field that shows digit grouping only while it is not edited:
// taking the focus strips commas and surrounding blanks; leaving it writes
// the number back grouped, with at most three decimals.
#include <QLineEdit>

class CustomInputTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomInputTextField(QWidget *parent = nullptr);

    // "1,234,567.5" -> "1234567.5" (blank texts stay as they are).
    static QString bareNumber(const QString &text);
    // 1234567.8912 -> "1,234,567.891".
    static QString groupedNumber(double value);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
