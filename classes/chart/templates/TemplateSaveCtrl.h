#pragma once
// The save dialog: stores the settings of one chart screen as a user
// template, under a new name (added at the end of the user folder) or over
// the user template of exactly that name after a confirmation (its place,
// name, default mark and identity stay). Only user templates count as
// taken names. Empty names and names of spaces only are refused with a
// message and the dialog stays open. When a template was saved, closing
// writes the new template list: the four fixed entries, the user templates
// with their settings archived now, and the last-chart entry.
//
// GUI thread.
#include "chart/templates/TemplateOutlineWindow.h"

class QLabel;
class QLineEdit;

class TemplateSaveCtrl : public TemplateOutlineWindow
{
    Q_OBJECT
public:
    // The chart container's live settings (held, not copied).
    explicit TemplateSaveCtrl(std::shared_ptr<ChartSettings> chartSettings, QWidget *parent = nullptr);

    // The save button's action.
    void saveTemplate();

    QLineEdit *txtChartName() const { return m_txtChartName; }
    QPushButton *btnSave() const { return m_btnSave; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    bool isSaved() const { return m_isSaved; }

protected:
    void rowSelected(const Node &node) override;
    void windowWillClose() override;
    // Asks before overwriting a template (the confirmation box); true to
    // overwrite.
    virtual bool confirmOverwrite();

private:
    std::shared_ptr<ChartSettings> m_chartSettings;
    ChartTemplateStore::Archives m_treeDataArr;
    Node m_savedTemplate;
    int m_savedTemplateIndex = -1;
    bool m_isSaved = false;
    QLabel *m_lblChartName = nullptr;
    QLineEdit *m_txtChartName = nullptr;
    QPushButton *m_btnSave = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
