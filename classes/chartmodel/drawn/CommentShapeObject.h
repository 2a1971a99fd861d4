#pragma once
// The marker of a chart comment: an icon hanging from the anchor, or the
// text in a balloon below it with a pointed tail up to the anchor.
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/drawn/ShapeObject.h"

class CommentShapeObject : public ShapeObject
{
public:
    using ShapeObject::draw;
    void draw(ChartContext &context, double x, double y, double xChart, double wChart) override;

    std::shared_ptr<ChartCommentData> commentData;

    // The icon of a display method: 1 smile, 2 cry, 3 heart, 4 star, any
    // other the sun.
    static QString iconName(qint32 displayMethod);
};
