#pragma once
// What a chart screen opens that other parts of the client build: the
// comment editor and the comment and alert lists, the chart templates, the
// design, display and price-axis dialogs, the change-order dispatcher and the
// order-cancel confirmation, and the main window's turning-point alert. The
// areas that build them install an implementation (setChartScreenDialogs);
// until then the base opens nothing and answers "not shown", so every
// command of the chart screen is safe to choose. GUI thread.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class ChartSettings;
class ChartSettingsPriceAxisScale;
class QWidget;
struct OrderSearchDtos;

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
    }
    // The comment (tab 0) or alert (tab 1) list with the row selected (-1
    // none), over parent.
    virtual void showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent)
    {
        Q_UNUSED(tabIndex);
        Q_UNUSED(selectedIndex);
        Q_UNUSED(parent);
    }
    // The template chooser, modal over parent; `apply` gets the chosen
    // template's settings.
    virtual void showTemplateApply(QWidget *parent, const SettingsHandler &apply)
    {
        Q_UNUSED(parent);
        Q_UNUSED(apply);
    }
    // Saves the settings as a user template (modal over parent).
    virtual void showTemplateSave(const std::shared_ptr<ChartSettings> &settings, QWidget *parent)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
    }
    // Keeps the settings of a closing chart as the last-chart template.
    virtual void saveLastChartTemplate(const std::shared_ptr<ChartSettings> &settings) { Q_UNUSED(settings); }
    // The design window on the record; `apply` on Done and Apply.
    virtual void showChartDesignSetting(const std::shared_ptr<ChartSettings> &settings, QWidget *parent,
                                        const SettingsHandler &apply)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
        Q_UNUSED(apply);
    }
    // The display settings dialog on the record; `decided` on Decide.
    virtual void showChartDisplaySetting(const std::shared_ptr<ChartSettings> &settings, QWidget *parent,
                                         const std::function<void()> &decided)
    {
        Q_UNUSED(settings);
        Q_UNUSED(parent);
        Q_UNUSED(decided);
    }
    // The price-axis scale dialog on a copy of the record; `done` gets the
    // edited record.
    virtual void showPriceAxisScaleSetting(
        const std::shared_ptr<ChartSettingsPriceAxisScale> &axis, QWidget *parent,
        const std::function<void(const std::shared_ptr<ChartSettingsPriceAxisScale> &)> &done)
    {
        Q_UNUSED(axis);
        Q_UNUSED(parent);
        Q_UNUSED(done);
    }
    // The change window of the order (isPriceChanged: an icon was dragged to
    // a new price, which the order row carries).
    virtual void openChangeOrderDialog(const std::shared_ptr<OrderSearchDtos> &order, QWidget *owner,
                                       bool isPriceChanged)
    {
        Q_UNUSED(order);
        Q_UNUSED(owner);
        Q_UNUSED(isPriceChanged);
    }
    // The cancel confirmation of the order's rows (the data cache's rows
    // with that order id), over owner.
    virtual void showOrderCancelConfirm(const QList<std::shared_ptr<const OrderSearchDtos>> &rows, QWidget *owner)
    {
        Q_UNUSED(rows);
        Q_UNUSED(owner);
    }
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
