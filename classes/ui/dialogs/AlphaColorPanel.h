#pragma once
// The one colour picker of the process: a colour chooser with the accessory
// ColorPanelCtrl under it. A colour well opens it modally for itself
// (setTargetColorWell, showColorPicker), in front of the well's window; OK
// gives the well the new colour, Cancel, the close button and Escape leave
// the well as it was, and Reset goes back to the colour the well had when
// the picker opened.
// GUI thread only.
#include <QColor>
#include <QDialog>
#include <QPointer>
#include "ui/dialogs/ColorPanelCtrl.h"
#include "ui/widgets/CustomColorWell.h"

class QColorDialog;

class AlphaColorPanel : public QDialog, public ActionDelegate
{
    Q_OBJECT
public:
    // The picker, made on first use.
    static AlphaColorPanel *sharedColorPicker();

    void setTargetColorWell(CustomColorWell *well);
    CustomColorWell *customColorWell() const { return m_customColorWell; }
    // Shows the target's colour and runs the picker modally; returns when it
    // has closed. Does nothing without a target.
    void showColorPicker();
    // Ends the modal run and hides the picker.
    void closeColorPicker();
    // Shows a colour in the chooser and in the accessory.
    void setColor(const QColor &color);
    // Whether the chooser offers opacity.
    void setShowsAlpha(bool showsAlpha);
    bool showsAlpha() const;

    // A colour chosen in the chooser by the user.
    void colorPicked(const QColor &color);

    void actionOkClicked() override;
    void actionCancelClicked() override;
    void actionResetClicked() override;

    QColorDialog *colorPanel() const { return m_colorPanel; }
    ColorPanelCtrl *accessory() const { return m_accessory; }
    bool isRunning() const { return m_running; }

public slots:
    void reject() override;

private:
    AlphaColorPanel();
    void colourLabels(const QColor &color);

    QColorDialog *m_colorPanel = nullptr;
    ColorPanelCtrl *m_accessory = nullptr;
    QPointer<CustomColorWell> m_customColorWell;
    bool m_running = false;
};
