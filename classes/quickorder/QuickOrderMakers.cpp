#include "quickorder/QuickOrderMakers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include "core/LocalizedText.h"
#include "ui/widgets/ArrowStepper.h"

namespace quickorder {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

QLabel *makeLabel(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(objectName));
    l->setTextFormat(Qt::PlainText);
    if (textKey)
        l->setText(text(textKey));
    return l;
}

QPushButton *makeButton(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    if (textKey)
        b->setText(text(textKey));
    return b;
}

namespace {

// A step button draws its arrow itself rather than as a glyph of its title:
// the font's ▲ and ▼ sit high in their boxes and as wide as the button, so
// the pair looked uneven and the ▼'s broad top ran into the button's edges.
// Both arrows are the same triangle, one the other's mirror, centred in the
// button with room at its sides, in the title's colour.
class StepButton : public QPushButton
{
public:
    StepButton(bool up, QWidget *parent)
        : QPushButton(up ? QStringLiteral("▲") : QStringLiteral("▼"), parent),
          m_up(up)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        // Two fifths of the button wide, an odd number of points so the tip
        // is a whole point; about half as high, as many points short of the
        // button's height as leave the same room above and below it.
        int width = std::max(3, int(std::lround(this->width() * 0.4)));
        width |= 1;
        int height = std::max(2, std::min((width + 3) / 2, this->height() - 4));
        if ((this->height() - height) % 2 != 0)
            height += height < this->height() - 4 ? 1 : -1;
        const QRectF box((this->width() - width) / 2, (this->height() - height) / 2, width, height);
        ArrowStepper::drawArrow(
            painter, box, m_up,
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    }

private:
    bool m_up;
};

} // namespace

QPushButton *makeStepButton(QWidget *parent, bool up)
{
    auto *b = new StepButton(up, parent);
    b->setObjectName(up ? QStringLiteral("stepUp") : QStringLiteral("stepDown"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    QFont f = b->font();
    f.setPointSizeF(6);
    b->setFont(f);
    return b;
}

QLineEdit *makeField(QWidget *parent, const char *objectName)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(objectName));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

} // namespace quickorder
