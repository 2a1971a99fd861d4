#pragma once
// The template chooser: every template (standard, user, the last-chart
// entry), applied by the apply button or a double click on its row. The
// chosen template's settings, decoded for this chooser alone, go to the
// opener's apply handler and the chooser closes; the cancel button runs the
// opener's cancel handler first (closing the window any other way runs
// neither). Standard templates bring the default detail settings. The
// chooser only reads the template list.
//
// GUI thread.
#include <functional>
#include "chart/templates/TemplateOutlineWindow.h"

class TemplateApplyCtrl : public TemplateOutlineWindow
{
    Q_OBJECT
public:
    using ApplyHandler = std::function<void(const std::shared_ptr<ChartSettings> &settings)>;

    TemplateApplyCtrl(ApplyHandler apply, std::function<void()> cancelled, QWidget *parent = nullptr);

    // The apply button's action (and the double click's).
    void applySeletedTemplate();
    // The cancel button's action.
    void cancelDialog();

    QPushButton *btnApply() const { return m_btnApply; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void rowSelected(const Node &node) override;
    void rowActivated() override { applySeletedTemplate(); }

private:
    ApplyHandler m_apply;
    std::function<void()> m_cancelled;
    QPushButton *m_btnApply = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
