#pragma once
// A colour stored as an archived object: the form older chart archives used
// for their colours before they stored colour codes. The charts only read it
// (a record that finds one under its first colour key reads all its colours
// in this form); they always write colour codes.
#include <QColor>
#include "platform/KeyedArchive.h"

class ArchivedColor : public platform::ArchivedObject
{
    CVN_ARCHIVED(ArchivedColor)
public:
    ArchivedColor() = default;
    explicit ArchivedColor(const QColor &color);

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // The stored components (each kept within 0 to 1), alpha included.
    QColor color() const;

    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};
CVN_REGISTER_ARCHIVED(ArchivedColor)
