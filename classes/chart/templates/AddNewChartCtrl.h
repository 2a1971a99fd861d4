#pragma once
// The new-chart window: every template (standard, user, the last-chart
// entry); the open button or a double click hands the selected template's
// settings (decoded for this window alone) to the opener, which adds a chart
// screen with them, and closes. Standard templates show their names in the
// current language and bring the default detail settings. The window only
// reads the template list.
//
// GUI thread.
#include <functional>
#include "chart/templates/TemplateOutlineWindow.h"

class AddNewChartCtrl : public TemplateOutlineWindow
{
    Q_OBJECT
public:
    using OpenHandler = std::function<void(const std::shared_ptr<ChartSettings> &settings)>;

    explicit AddNewChartCtrl(OpenHandler open, QWidget *parent = nullptr);

    // The open button's action (and the double click's).
    void openSeletedTemplate();

    QPushButton *btnOpen() const { return m_btnOpen; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void rowSelected(const Node &node) override;
    void rowActivated() override { openSeletedTemplate(); }

private:
    OpenHandler m_open;
    QPushButton *m_btnOpen = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
