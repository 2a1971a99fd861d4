#pragma once
// A list's filter pop-up: as wide as the choice it shows (its widest item
// would crowd the list's bar), its drop-down list as wide as its widest
// item. A longer choice widens it; the bar never squeezes it below its text.
#include <QComboBox>

class FilterPopup : public QComboBox
{
    Q_OBJECT
public:
    explicit FilterPopup(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showPopup() override;
};
