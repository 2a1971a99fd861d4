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
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QPalette p = button->palette();
        const QColor face = p.color(QPalette::Disabled, QPalette::Button);
        p.setColor(QPalette::Disabled, QPalette::ButtonText,
                   face.lightness() > 127 ? QColor(100, 100, 100) : QColor(185, 185, 185));
        button->setPalette(p);
    }
}

void ChartDataWindows::runModal(QDialog *dialog, QWidget *parent)
{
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
    return pair && pair->symbolText ? *pair->symbolText : code.value_or(QString());
}
