#pragma once
// A fixed-width warning window with a text above, a text under and an OK
// button. Texts left as nothing take "ERR_BOX_TITLE" and "ERR_BUTTON_OK".
// However it closes, the delegate (if any) hears its one callback.
#include "platform/Types.h"
#include "ui/dialogs/DialogDelegates.h"
#include "ui/dialogs/WarningBoxBase.h"

class WarningMediumBox : public WarningBoxBase
{
    Q_OBJECT
public:
    static constexpr int kTextWidth = 400;

    WarningMediumBox(const OptionalText &textAbove, const OptionalText &textUnder,
                     const OptionalText &title = std::nullopt, const OptionalText &stringForBtnOk = std::nullopt);

    OptionalText warningAbove() const { return m_warningAbove; }
    void setWarningAbove(const OptionalText &t) { m_warningAbove = t; }
    OptionalText warningUnder() const { return m_warningUnder; }
    void setWarningUnder(const OptionalText &t) { m_warningUnder = t; }
    OptionalText stringForBtnOk() const { return m_stringForBtnOk; }
    void setStringForBtnOk(const OptionalText &t) { m_stringForBtnOk = t; }
    WarningMediumBoxDelegate *delegate() const { return m_delegate; }
    void setDelegate(WarningMediumBoxDelegate *d) { m_delegate = d; }

    QLabel *lbAboveMediumBox() const { return lblAlertMessage(); }
    QLabel *lbUnderMediumBox() const { return m_lbUnder; }
    QPushButton *btnOkMediumBox() const { return okButton(); }

public slots:
    void actBtnOkClick() { close(); }
    void actBtnCancelHiddenClick() { close(); }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { actBtnCancelHiddenClick(); }

private:
    OptionalText m_warningAbove;
    OptionalText m_warningUnder;
    OptionalText m_stringForBtnOk;
    WarningMediumBoxDelegate *m_delegate = nullptr;
    QLabel *m_lbUnder = nullptr;
};
