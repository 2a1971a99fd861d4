// Every radio button and check box is drawn one way on either theme: its
// face in the theme's field colour whether it is enabled or not, so that an
// unchosen cell never shows the style's bright disc beside a chosen one.
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "UiTestDoubles.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"

namespace {

// The colour at the middle of the ring of an unchosen radio button's
// indicator, away from the dot of a chosen one.
QColor faceOf(QRadioButton &cell)
{
    cell.resize(cell.sizeHint());
    QStyleOptionButton option;
    option.initFrom(&cell);
    const QRect indicator = cell.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &cell);
    const QImage image = cell.grab().toImage();
    return image.pixelColor(indicator.center());
}

} // namespace

TEST(RadioIndicator, EnabledOrNotAnUnchosenCellShowsTheThemesFace)
{
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        uitest::loadTheme(theme);
        const QColor face = *ColorDataBases::ratePanelTextFieldBackground();
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(enabled ? "enabled" : "disabled");
            QRadioButton cell(QStringLiteral("Right"));
            setIndicatorColours(&cell);
            cell.setEnabled(enabled);
            const QColor seen = faceOf(cell);
            EXPECT_LE(std::abs(seen.lightness() - face.lightness()), 24)
                << seen.name().toStdString() << " for the face " << face.name().toStdString();
        }
    }
}
