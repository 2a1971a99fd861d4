#pragma once
// What a chart screen opens that other parts of the client build: the
// comment editor and the comment and alert lists, the chart templates, the
// design, display and price-axis dialogs, and the main window's
// turning-point alert. The parts that build them install an implementation
// (setChartScreenDialogs). Until then the base opens nothing: each opening
// request has its query (canX()), which the chart screen's commands follow,
// and reaching the base's request is a fault (CVN_UNANSWERED). GUI thread.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include "mainwindow/api/RequestFamily.h"

class ChartSettings;
class ChartSettingsPriceAxisScale;
class QWidget;

class ChartScreenDialogs
{
public:
    using SettingsHandler = std::function<void(const std::shared_ptr<ChartSettings> &settings)>;

    virtual ~ChartScreenDialogs() = default;

    // The comment editor adding a comment of the pair (symbol code) on the
    // bar that starts at `barDate` (seconds since 1970), modal over parent.
    virtual void showCommentAsAddNew(const QString &symbolCode, double barDate, QWidget *parent)
    {
        Q_UNUSED(symbolCode);
        Q_UNUSED(barDate);
        Q_UNUSED(parent);
        CVN_UNANSWERED("showCommentAsAddNew");
    }
    // The comment (tab 0) or alert (tab 1) list with the row selected (-1
    // none), over parent.
    virtual void showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent)
    {
        Q_UNUSED(tabIndex);
        Q_UNUSED(selectedIndex);
        Q_UNUSED(parent);
        CVN_UNANSWERED("showOtherChartData");
    }
    // The comment editor and the comment and alert lists exist.
    virtual bool canShowComments() const { return false; }
    // The template chooser, modal over parent; `apply` gets the chosen
    // template's settings.
    virtual void showTemplateApply(QWidget *parent, const SettingsHandler &apply)
    {
        Q_UNUSED(parent);
        Q_UNUSED(apply);
        CVN_UNANSWERED("showTemplateApply");
    }
    // Saves the settings as a user template (modal over parent).
    virtual void showTemplateSave(const std::shared_ptr<ChartSettings> &settings, QWidget *parent)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
        CVN_UNANSWERED("showTemplateSave");
    }
    // The template chooser and the save dialog exist.
    virtual bool canUseTemplates() const { return false; }
    // Keeps the settings of a closing chart as the last-chart template.
    virtual void saveLastChartTemplate(const std::shared_ptr<ChartSettings> &settings) { Q_UNUSED(settings); }
    // The design window on the record; `apply` on Done and Apply.
    virtual void showChartDesignSetting(const std::shared_ptr<ChartSettings> &settings, QWidget *parent,
                                        const SettingsHandler &apply)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
        Q_UNUSED(apply);
        CVN_UNANSWERED("showChartDesignSetting");
    }
    virtual bool canShowChartDesignSetting() const { return false; }
    // The display settings dialog on the record; `decided` on Decide.
    virtual void showChartDisplaySetting(const std::shared_ptr<ChartSettings> &settings, QWidget *parent,
                                         const std::function<void()> &decided)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
        Q_UNUSED(decided);
        CVN_UNANSWERED("showChartDisplaySetting");
    }
    virtual bool canShowChartDisplaySetting() const { return false; }
    // The price-axis scale dialog on a copy of the record; `done` gets the
    // edited record.
    virtual void showPriceAxisScaleSetting(
        const std::shared_ptr<ChartSettingsPriceAxisScale> &axis, QWidget *parent,
        const std::function<void(const std::shared_ptr<ChartSettingsPriceAxisScale> &)> &done)
    {
        Q_UNUSED(axis);
        Q_UNUSED(parent);
        Q_UNUSED(done);
        CVN_UNANSWERED("showPriceAxisScaleSetting");
    }
    virtual bool canShowPriceAxisScaleSetting() const { return false; }
    // The main window's turning-point alert: true when it was shown.
    virtual bool showTurningPointAlert(const QString &message)
    {
        Q_UNUSED(message);
        return false;
    }
};

// The installed dialogs, or the base. Never null.
ChartScreenDialogs *chartScreenDialogs();
// nullptr restores the base. Not owned.
void setChartScreenDialogs(ChartScreenDialogs *dialogs);
