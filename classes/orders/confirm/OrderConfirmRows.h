#pragma once
// The rows of an order confirmation as a page lists them.
#include <QImage>
#include <QList>
#include <QString>

#include "platform/Types.h"

// One row of the confirmation dialog: a label and a text value or an image
// (the sell/buy badge). A heading row has its text as the label and an empty
// value.
struct OrderConfirmItem
{
    QString label;
    OptionalText value;
    QImage image;

    static OrderConfirmItem withValue(const QString &label, const QString &value) { return {label, value, {}}; }
    static OrderConfirmItem withImage(const QString &label, const QImage &image)
    {
        return {label, std::nullopt, image};
    }
};

// The rows of a confirmation dialog as a page lists them: one column
// (viewList), or two when rightViews is not empty and leftView names the row
// of viewList beside which the right column begins.
struct OrderConfirmDlgRows
{
    QList<OrderConfirmItem> viewList;
    qsizetype leftView = -1;
    QList<OrderConfirmItem> rightViews;
};
