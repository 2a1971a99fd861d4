/*
 * Hands the page's name, order type 0 and parent to OpeningOrderTypeViewCtrl.
 */
#include "orders/pages/NormalOrderTypeViewCtrl.h"

NormalOrderTypeViewCtrl::NormalOrderTypeViewCtrl(QWidget *parent)
    : OpeningOrderTypeViewCtrl(QStringLiteral("NormalOrderTypeViewCtrl"), 0, parent)
{
}

NormalOrderTypeViewCtrl::~NormalOrderTypeViewCtrl() = default;
