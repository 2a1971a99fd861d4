/*
 * Gives dialogs a common look, runs them modally and answers pair questions for them. Colours come
 * from ColorDataBases, with DialogThemeColors standing in where none is set or valid, and go into
 * the palettes of the widgets themselves. applyDisabledButtonText reads the window's background
 * from its palette, so it belongs after applyTheme. The pair lookups fall back to 0 or to the code
 * itself when a pair is not found.
 */
#include "chart/alerts/ChartDataWindows.h"

#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "appearance/ColorDataBases.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/TextContrast.h"

namespace {
QColor themeColour(const OptionalColor &colour, const QColor &fallback)
{
    return colour && colour->isValid() ? *colour : fallback;
}
} // namespace

void ChartDataWindows::applyTheme(QWidget *window, std::initializer_list<QWidget *> labels)
{
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, themeColour(ColorDataBases::colorTheme(), DialogThemeColors::colorTheme()));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    for (QWidget *label : labels) {
        if (!label)
            continue;
        QPalette p = label->palette();
        const QColor text = themeColour(ColorDataBases::colorString(), DialogThemeColors::colorString());
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::ButtonText, text);
        label->setPalette(p);
    }
}

void ChartDataWindows::applyDisabledButtonText(QWidget *window)
{
    const QColor background = window->palette().color(QPalette::Window);
    // findChildren also reaches buttons nested in inner widgets, but only those that exist now; a
    // button added later keeps its old colours.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QPalette p = button->palette();
        // The title on the face: a box's title colour (light in the blue
        // theme) is not inherited onto a light face.
        const QColor face = p.color(QPalette::Active, QPalette::Button);
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::ButtonText, readableTextColor(face, p.color(group, QPalette::ButtonText)));
        // Disabled, the face sinks halfway into the window's background and
        // the title is grey on it: it shows as unavailable and still reads.
        QColor sunk((face.red() + background.red()) / 2, (face.green() + background.green()) / 2,
                    (face.blue() + background.blue()) / 2);
        // A background as light as the face: a shade darker instead.
        if (contrastRatio(sunk, face) < 1.3)
            sunk = face.darker(125);
        p.setColor(QPalette::Disabled, QPalette::Button, sunk);
        // A grey 240 face over a grey 40 background sinks to (240 + 40) / 2 = 140; that is above
        // 127, so the title takes the dark grey.
        p.setColor(QPalette::Disabled, QPalette::ButtonText,
                   sunk.lightness() > 127 ? QColor(80, 80, 80) : QColor(200, 200, 200));
        button->setPalette(p);
    }
}

void ChartDataWindows::runModal(QDialog *dialog, QWidget *parent)
{
    // The size has to be settled first, because centring depends on it.
    dialog->adjustSize();
    if (parent)
        attachWindowAboveParent(dialog, parent);
    centerWindowOnWindow(dialog, parent);
    showModalWindowAboveParent(dialog, parent);
}

namespace {
int decimalDigitOf(const std::shared_ptr<const MarketConditionDtos> &pair)
{
    bool ok = false;
    // ok stays false when the pair or its digit text is absent, so those cases give 0 just as
    // unreadable text does; "3" gives 3 and "-2" is raised to 0.
    const int digits = pair && pair->decimalEffectiveDigit ? pair->decimalEffectiveDigit->toInt(&ok) : 0;
    return ok ? qMax(0, digits) : 0;
}
} // namespace

int ChartDataWindows::decimalDigitOfText(const QString &pairText)
{
    return decimalDigitOf(marketConditionLookup()->searchMarketConditionFromText(pairText));
}

int ChartDataWindows::decimalDigitOfCode(const OptionalText &code)
{
    return code ? decimalDigitOf(marketConditionLookup()->searchMarketConditionFromCode(*code)) : 0;
}

QString ChartDataWindows::pairTextOfCode(const OptionalText &code)
{
    const auto pair = code ? marketConditionLookup()->searchMarketConditionFromCode(*code) : nullptr;
    // A known pair without a display text is shown by its code too; with no code the result is an
    // empty string.
    return pair && pair->symbolText ? *pair->symbolText : code.value_or(QString());
}
