#pragma once
// The keys of a pane's kept pictures: every input a picture was drawn from,
// appended as bytes, so that two keys are equal only when the inputs are
// byte for byte the same. Also which devices a kept picture stands in for.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPaintEngine>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <cstring>
#include <optional>
#include <type_traits>
#include <variant>
#include "chartmodel/common/ChartContext.h"
#include "appearance/ColorCorvane.h"

namespace chartlayerkey {

// The bytes of a value appended: the key grown (by steps that double, as
// an append grows it) and the value copied in, which costs a fraction of a
// general append for the thousands of small values of a pass's keys.
template <class T>
void put(QByteArray &key, const T &value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const qsizetype at = key.size();
    key.resize(at + qsizetype(sizeof value));
    std::memcpy(key.data() + at, &value, sizeof value);
}

inline void put(QByteArray &key, const QColor &color)
{
    put(key, color.isValid());
    put(key, int(color.spec()));
    put(key, color.rgba64());
}

inline void put(QByteArray &key, const QRectF &r)
{
    put(key, r.x());
    put(key, r.y());
    put(key, r.width());
    put(key, r.height());
}

inline void put(QByteArray &key, const QString &text)
{
    put(key, text.size());
    key.append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

inline void put(QByteArray &key, const QByteArray &bytes)
{
    put(key, bytes.size());
    key.append(bytes);
}

// What a font asks of the font database, field by field: QFont::key()
// writes the font's description out as a text, some thousands of
// instructions for each of the fonts a pass's keys hold.
inline void put(QByteArray &key, const QFont &font)
{
    const QStringList families = font.families();
    put(key, families.size());
    for (const QString &family : families)
        put(key, family);
    put(key, font.styleName());
    for (double value : {font.pointSizeF(), font.letterSpacing(), font.wordSpacing()})
        put(key, value);
    for (int value : {font.pixelSize(), int(font.weight()), int(font.style()), font.stretch(), int(font.styleHint()),
                      int(font.styleStrategy()), int(font.hintingPreference()), int(font.capitalization()),
                      int(font.letterSpacingType())})
        put(key, value);
    put(key,
        quint8(int(font.kerning()) | int(font.fixedPitch()) << 1 | int(font.underline()) << 2
               | int(font.overline()) << 3 | int(font.strikeOut()) << 4));
}

// Small values gathered on the stack and added to the key in one append
// when the buffer fills and at its end: the same bytes as a put() of each,
// without growing the key for each of the hundreds of fields of a record
// or a line.
class KeyBuffer
{
public:
    explicit KeyBuffer(QByteArray &key)
        : m_key(key)
    {
    }
    KeyBuffer(const KeyBuffer &) = delete;
    KeyBuffer &operator=(const KeyBuffer &) = delete;
    ~KeyBuffer() { flush(); }

    template <class T>
    [[gnu::always_inline]] void put(const T &value)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kSize);
        if (m_size + qsizetype(sizeof value) > kSize)
            flush();
        std::memcpy(m_bytes + m_size, &value, sizeof value);
        m_size += qsizetype(sizeof value);
    }
    // As put(QByteArray &, const QColor &).
    void put(const QColor &color)
    {
        put(color.isValid());
        put(int(color.spec()));
        put(color.rgba64());
    }
    void flush()
    {
        if (m_size > 0)
            m_key.append(m_bytes, m_size);
        m_size = 0;
    }

private:
    static constexpr qsizetype kSize = 512;
    QByteArray &m_key;
    char m_bytes[kSize];
    qsizetype m_size = 0;
};

// Every field of a settings record as its layout lists them.
template <class Record>
void putRecord(QByteArray &key, const Record *record)
{
    KeyBuffer buffer(key);
    buffer.put(record != nullptr);
    if (!record)
        return;
    for (const auto &field : Record::layout().fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record->*member)>;
                if constexpr (std::is_same_v<T, OptionalColor>) {
                    const OptionalColor &c = record->*member;
                    buffer.put(c.has_value());
                    if (c)
                        buffer.put(*c);
                } else {
                    buffer.put(record->*member);
                }
            },
            field.member);
    }
}

// Whether a picture drawn on an image of the device's format is what
// drawing on the device itself gives: no scaling or transform but a shift
// of whole pixels, plain painting over, 32-bit pixels.
inline std::optional<QImage::Format> layerFormatFor(const QPainter &painter)
{
    if (!ChartContext::shiftsByWholePixels(painter) || painter.opacity() < 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || !painter.device())
        return std::nullopt;
    // A widget is drawn into its window's backing image: a picture of the
    // same format is copied into it as it is, one of another format would
    // be converted pixel by pixel.
    QPaintDevice *device = painter.paintEngine() && painter.paintEngine()->paintDevice()
        ? painter.paintEngine()->paintDevice()
        : painter.device();
    if (device->devType() != QInternal::Image)
        return QImage::Format_ARGB32_Premultiplied;
    const QImage::Format format = static_cast<const QImage *>(device)->format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied)
        return format;
    return std::nullopt;
}

// Copies a kept picture (of the device's size and format, from the origin)
// onto the device within the painter's clip. A clip of many rectangles is
// copied one rectangle at a time: the painter copies the rows of a
// rectangle as they are, but fills a region of many through its span
// blending (and hands large ones to its worker threads).
inline void copyLayer(QPainter &painter, const QImage &layer)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRegion clip = painter.hasClipping() ? painter.clipRegion() : QRegion();
    if (clip.rectCount() <= 1) {
        painter.drawImage(QPoint(0, 0), layer);
    } else {
        for (const QRect &r : clip) {
            painter.setClipRect(r);
            painter.drawImage(QPoint(0, 0), layer);
        }
    }
    painter.restore();
}

} // namespace chartlayerkey
