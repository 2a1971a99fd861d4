#include "support/Contrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Channels apart by more than a third of the range in one of them at least.
bool farApart(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColours textColoursIn(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    TextColours out;
    if (counts.isEmpty())
        return out;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    out.background = QColor(background);
    int best = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (farApart(it.key(), background) && it.value() > best) {
            best = it.value();
            out.text = QColor(it.key());
        }
    return out;
}

std::string CaptionColours::describe() const
{
    return (text + QStringLiteral(": ") + ink.name() + QStringLiteral(" on ") + background.name()).toStdString();
}

std::optional<CaptionColours> captionColours(const QImage &rootPicture, const QWidget *root, const QWidget *widget)
{
    QRect caption;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        caption = label->contentsRect();
        text = label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
               button && (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement contents =
            qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        caption = button->style()->subElementRect(contents, &option, button);
        text = button->text();
    }
    if (text.isEmpty() || caption.isEmpty())
        return std::nullopt;
    CaptionColours out;
    out.text = text;
    out.ink =
        widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, widget->foregroundRole());
    out.background = textColoursIn(rootPicture, caption.translated(widget->mapTo(root, QPoint()))).background;
    return out;
}

QStringList unreadableCaptions(const QImage &rootPicture, const QWidget *root)
{
    QStringList out;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(root) || !widget->isEnabled())
            continue;
        const auto seen = captionColours(rootPicture, root, widget);
        if (seen && seen->contrast() < kReadableContrast)
            out.append(widget->objectName() + u' ' + QString::fromStdString(seen->describe()));
    }
    return out;
}

} // namespace testsupport
