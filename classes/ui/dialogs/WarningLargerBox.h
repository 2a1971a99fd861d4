#pragma once
// A wide fixed-width warning window with one text and an OK button captioned
// "ERR_BUTTON_OK"; a title left as nothing takes "ERR_BOX_TITLE". However it
// closes, the delegate (if any) hears its one callback.
#include "platform/Types.h"
#include "ui/dialogs/DialogDelegates.h"
#include "ui/dialogs/WarningBoxBase.h"

class WarningLargerBox : public WarningBoxBase
{
    Q_OBJECT
public:
    static constexpr int kTextWidth = 520;

    explicit WarningLargerBox(const OptionalText &text, const OptionalText &title = std::nullopt);

    OptionalText warning() const { return m_warning; }
    void setWarning(const OptionalText &t) { m_warning = t; }
    WarningLargerBoxDelegate *delegate() const { return m_delegate; }
    void setDelegate(WarningLargerBoxDelegate *d) { m_delegate = d; }

    QLabel *lbLargerBox() const { return lblAlertMessage(); }
    QPushButton *btnLargerBox() const { return okButton(); }

public slots:
    void actBtnOkLargerBox() { close(); }
    void actBtnCancelHidden() { close(); }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { actBtnCancelHidden(); }

private:
    OptionalText m_warning;
    WarningLargerBoxDelegate *m_delegate = nullptr;
};
