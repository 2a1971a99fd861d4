#pragma once
// A fixed-width warning window with one text and an OK button. Texts left as
// nothing take "ERR_BOX_TITLE" (title) and "ERR_BUTTON_OK" (caption). Callers
// show it themselves: centerWindowOnWindow, then showModalWindowAboveParent.
// However it closes, the delegate (if any) hears its one callback.
#include "platform/Types.h"
#include "ui/dialogs/DialogDelegates.h"
#include "ui/dialogs/WarningBoxBase.h"

class WarningSmallBox : public WarningBoxBase
{
    Q_OBJECT
public:
    static constexpr int kTextWidth = 320;

    explicit WarningSmallBox(const OptionalText &text, const OptionalText &title = std::nullopt,
                             const OptionalText &btnOk = std::nullopt);

    OptionalText warning() const { return m_warning; }
    void setWarning(const OptionalText &t) { m_warning = t; }
    OptionalText titleBtnOk() const { return m_titleBtnOk; }
    void setTitleBtnOk(const OptionalText &t) { m_titleBtnOk = t; }
    WarningSmallBoxDelegate *delegate() const { return m_delegate; }
    void setDelegate(WarningSmallBoxDelegate *d) { m_delegate = d; }

    QLabel *lbSmallBox() const { return lblAlertMessage(); }
    QPushButton *btnOkSmallBox() const { return okButton(); }

public slots:
    void actBtnOkClick() { close(); }
    void actBtnCancelHidden() { close(); }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { actBtnCancelHidden(); }

private:
    OptionalText m_warning;
    OptionalText m_titleBtnOk;
    WarningSmallBoxDelegate *m_delegate = nullptr;
};
