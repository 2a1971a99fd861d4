/*
 * Makes and colours the settle buttons and fits the window's button titles to what lies behind
 * them. Settle buttons take their three bezel colours through setColors, while plain titles are
 * set through palettes, first the window's and then each flat button's own. bevelShade stands
 * apart and only computes a colour.
 */
#include "quickorder/QuickOrderSettleButtons.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include "core/LocalizedText.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/TextContrast.h"
#include "ui/widgets/CustomColorButton.h"

namespace quickorder {

namespace {

// A null button or one of another class is passed over silently, so callers need no check of their
// own.
void setColors(QPushButton *button, const QColor &enable, const QColor &disable, const QColor &highlight)
{
    if (auto *colored = qobject_cast<CustomColorButton *>(button))
        colored->setBackgroundColorForEnable(enable, disable, highlight);
}

} // namespace

QPushButton *makeSettleButton(QWidget *parent, const char *objectName, const char *textKey)
{
    auto *b = new CustomColorButton(localizedString(QString::fromLatin1(textKey)), parent);
    b->setObjectName(QLatin1String(objectName));
    return b;
}

void colorSettleButtons(QPushButton *sellAllClose, QPushButton *buyAllClose, QPushButton *sellDoten,
                        QPushButton *buyDoten)
{
    setColors(buyAllClose, QColor(253, 151, 151), QColor(254, 182, 182), QColor(175, 105, 105));
    setColors(sellAllClose, QColor(67, 136, 180), QColor(97, 146, 200), QColor(17, 86, 130));
    colorLikeDoten(sellDoten);
    colorLikeDoten(buyDoten);
}

// Each of the three colours falls back to its own grey when the theme has none.
void colorLikeDoten(QPushButton *button)
{
    setColors(button, ColorDataBases::colorDotenButton().value_or(QColor(120, 120, 120)),
              ColorDataBases::colorDotenButtonDisable().value_or(QColor(160, 160, 160)),
              ColorDataBases::colorDotenButtonSelect().value_or(QColor(80, 80, 80)));
}

void readableButtonTitles(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     dimmedReadableTextColor(palette.color(QPalette::Disabled, QPalette::Button)));
    // Set before the loop, because children inherit from the window's palette and the copies taken
    // below should already hold the new disabled colour.
    window->setPalette(palette);
    // A flat button draws no face: its title lies on the window, like a label.
    const QColor behind = palette.color(QPalette::Window);
    const QColor label = readableTextColor(behind, ColorDataBases::colorString().value_or(QColor()));
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isFlat())
            continue;
        // Starting from the button's own palette keeps its other roles; only the title colours are
        // replaced.
        QPalette own = button->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            own.setColor(group, QPalette::ButtonText, label);
        own.setColor(QPalette::Disabled, QPalette::ButtonText, dimmedReadableTextColor(behind));
        button->setPalette(own);
    }
}

// Example: (0, 64, 116) is about (0, 0.25, 0.45). Moved by 0.2 it becomes (0.2, 0.45, 0.65), by
// -0.2 (0, 0.05, 0.25): red would fall to -0.2 and is held at 0.
QColor bevelShade(const QColor &c, double by)
{
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(float(clamp(c.redF() + by)), float(clamp(c.greenF() + by)), float(clamp(c.blueF() + by)),
                            1.0f);
}

} // namespace quickorder
