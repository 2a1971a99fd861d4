/*
 * Runs one shared picker for whichever colour well is its current target. showColorPicker loads
 * the well's colour into the chooser and the swatches, then blocks in a modal run. Meanwhile
 * colorPicked copies the user's choices into the selectedColor swatch, and the accessory's buttons
 * come back through the ActionDelegate methods. The well itself is written only on OK, from that
 * swatch, so the swatch and not the chooser holds the pending answer.
 */
#include "ui/dialogs/AlphaColorPanel.h"

#include <QColorDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/LocalizedText.h"
#include "ui/kit/QtDialogs.h"
#include "ui/widgets/CustomColorWell.h"

namespace {

constexpr int kPanelWidth = 400;
constexpr int kPanelHeight = 550;

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

AlphaColorPanel *AlphaColorPanel::sharedColorPicker()
{
    // The application deletes it with the other top-level windows at exit.
    static QPointer<AlphaColorPanel> picker;
    // The QPointer turns null when the picker is deleted, so a later call builds a new one instead
    // of returning a dangling pointer.
    if (!picker)
        picker = new AlphaColorPanel;
    return picker;
}

AlphaColorPanel::AlphaColorPanel()
{
    setObjectName(QStringLiteral("AlphaColorPanel"));
    setWindowTitle(localizedString(QStringLiteral("ColorPanel_title")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setModal(true);

    m_colorPanel = new QColorDialog(this);
    // A QColorDialog is a window of its own by default; the widget flag lets it sit in the layout.
    // The native dialog could not be embedded, and its own buttons would compete with the
    // accessory's.
    m_colorPanel->setWindowFlags(Qt::Widget);
    m_colorPanel->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    m_accessory = new ColorPanelCtrl(this);
    m_accessory->setDelegate(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_colorPanel);
    layout->addWidget(m_accessory);

    connect(m_colorPanel, &QColorDialog::currentColorChanged, this, &AlphaColorPanel::colorPicked);

    // Not resizable; at least the panel's own size.
    const QSize hint = sizeHint();
    // Taken once the layout is filled, so the hint covers both parts. A hint of 520 by 480 gives
    // 520 by 550.
    setFixedSize(std::max(kPanelWidth, hint.width()), std::max(kPanelHeight, hint.height()));
}

void AlphaColorPanel::setTargetColorWell(CustomColorWell *well) { m_customColorWell = well; }

void AlphaColorPanel::setShowsAlpha(bool showsAlpha)
{
    m_colorPanel->setOption(QColorDialog::ShowAlphaChannel, showsAlpha);
}

bool AlphaColorPanel::showsAlpha() const { return m_colorPanel->testOption(QColorDialog::ShowAlphaChannel); }

void AlphaColorPanel::colourLabels(const QColor &color)
{
    // Opacity is dropped for the samples, as text in a nearly transparent colour could not be
    // read.
    QColor opaque = color;
    opaque.setAlphaF(1.0);
    setTextColour(m_accessory->lbCurrentColor(), opaque);
    setTextColour(m_accessory->lbSelectedColor(), opaque);
    QPalette p = m_accessory->lbBetween()->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, opaque);
    m_accessory->lbBetween()->setPalette(p);
}

void AlphaColorPanel::setColor(const QColor &color)
{
    {
        // A colour set here is no choice of the user's.
        const QSignalBlocker blocker(m_colorPanel);
        m_colorPanel->setCurrentColor(color);
    }
    m_accessory->commonColor()->setVisible(false);
    m_accessory->currentColor()->setVisible(true);
    m_accessory->selectedColor()->setVisible(true);
    colourLabels(color);
    m_accessory->selectedColor()->setColor(color);
}

void AlphaColorPanel::colorPicked(const QColor &color)
{
    if (!m_running)
        return;
    m_accessory->commonColor()->setVisible(false);
    m_accessory->currentColor()->setVisible(true);
    m_accessory->selectedColor()->setVisible(true);
    colourLabels(color);
    m_accessory->selectedColor()->setColor(color);
}

void AlphaColorPanel::showColorPicker()
{
    // The running check keeps a second call from nesting another modal run of the same window.
    if (!m_customColorWell || m_running)
        return;
    const QColor colour = m_customColorWell->color();
    // Must come before the visibility changes below: setColor shows the two separate swatches, and
    // these lines go back to the single common one, since nothing new has been chosen yet.
    setColor(colour);
    m_accessory->currentColor()->setColor(colour);
    m_accessory->selectedColor()->setColor(colour);
    m_accessory->commonColor()->setColor(colour);
    m_accessory->currentColor()->setVisible(false);
    m_accessory->selectedColor()->setVisible(false);
    m_accessory->commonColor()->setVisible(true);
    m_running = true;
    // In front of the well's window, which may itself run modally (the
    // chart's design window).
    QtDialogs::runModal(this, m_customColorWell->window());
    m_running = false;
}

void AlphaColorPanel::closeColorPicker()
{
    m_running = false;
    // Calls done() and not reject(), because reject() is overridden to end up here and would
    // recurse. OK passes through here too, so the dialog's result code does not tell OK from
    // Cancel.
    done(QDialog::Rejected);
}

void AlphaColorPanel::actionOkClicked()
{
    // The well is held by a QPointer and may have been destroyed while the picker was open; the
    // choice is then dropped.
    if (m_customColorWell)
        m_customColorWell->setColor(m_accessory->selectedColor()->color());
    closeColorPicker();
}

void AlphaColorPanel::actionCancelClicked() { closeColorPicker(); }

void AlphaColorPanel::reject() { actionCancelClicked(); }

void AlphaColorPanel::actionResetClicked()
{
    // The currentColor swatch is filled in showColorPicker and left alone by setColor and
    // colorPicked, so it still holds the opening colour.
    const QColor original = m_accessory->currentColor()->color();
    setColor(original);
    m_accessory->commonColor()->setVisible(true);
    m_accessory->commonColor()->setColor(original);
    m_accessory->selectedColor()->setColor(original);
}
