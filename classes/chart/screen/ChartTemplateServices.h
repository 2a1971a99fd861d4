#pragma once
// The chart templates as the windows that use a template see them: the
// template chooser, which answers its delegate with the chosen template's
// settings (actApplyTemplate) or, cancelled with its cancel button, with
// actRefreshScreen. The template store installs its answer; until then the
// null answer has no chooser to open.
//
// GUI thread.
#include <memory>

class ChartSettings;
class QWidget;

class TemplateApplyDelegate
{
public:
    virtual ~TemplateApplyDelegate() = default;
    // The chosen template's settings: the chooser's own copy, held by no one else.
    virtual void actApplyTemplate(const std::shared_ptr<ChartSettings> &settings) = 0;
    virtual void actRefreshScreen() {}
};

class ChartTemplateServices
{
public:
    virtual ~ChartTemplateServices() = default;
    // Whether there is a template chooser to open.
    virtual bool canApplyTemplates() const { return false; }
    // Runs the chooser modally above the parent; it answers the delegate
    // (not owned) and closes itself.
    virtual void showTemplateChooser(TemplateApplyDelegate *delegate, QWidget *parent) { (void)delegate, (void)parent; }
};

// The installed answer, or the null one; never null.
ChartTemplateServices &chartTemplateServices();
// Not owned; null restores the null answer.
void setChartTemplateServices(ChartTemplateServices *services);
