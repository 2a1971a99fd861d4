#pragma once
// What a chart container shows and the settings record it shows it by: the
// pair (code, display text, decimal digits), the interval (none for ticks),
// the price sides, the price display kind and overlay bits of the price
// pane, the technical type of each slot, the cross line, the price axis and
// the base date of a past search. The record is the one the container is
// given, not a copy; its sub-records go to the panes by reference.
//
// Each setter says whether the data must be loaded again (the chart screen
// passes false while it applies a template, which reloads once at the end).
// The loads read their own copy of the pair, interval, sides, search date and
// overlay bits from the load state, written here under the chart's lock. GUI
// thread; the entries of the chart screen assert it.
#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include "platform/Types.h"

class ChartLoadState;
class ChartSettings;
class ChartSettingsPriceAxisScale;
class ChartView;
class ChartViewContainer;

class ChartContainerSettings
{
public:
    ChartContainerSettings(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load);

    // The kinds, pair and panes from the settings the container was made
    // with; without, the dark-background defaults with four technical panes.
    void applyStartSettings(const std::shared_ptr<ChartSettings> &settings);
    std::shared_ptr<ChartSettings> settings() const { return m_settings; }

    // ---- What the chart shows ----
    QString code() const { return m_code; }
    QString codeText() const { return m_codeText; }
    OptionalText ashi() const { return m_ashi; }
    int decimalDigit() const { return m_decimalDigit; }
    int priType() const { return m_priType; }
    int stdType() const { return m_stdType; }
    bool bid() const { return m_bid; }
    bool ask() const { return m_ask; }
    std::optional<QDate> searchDate() const;

    // ---- Setters ----
    void setPriType(int value);
    void setStdType(int value);
    void setBidAsk(bool bid, bool ask, int chartType, bool needReset);
    void setCurrencyPair(const QString &code, bool needReset);
    // The pair's code, text and digits, handed to every pane.
    void setCode(const QString &code);
    // An interval in minutes as text; nothing: ticks.
    void setInterval(const OptionalText &interval, bool needReset);
    void changeSearchDate(const QDate &date);
    void setCrosslineEnabled(bool enabled, bool needRedraw);
    bool getCrosslineEnabled() const;
    void setSettingsAxisScale(const std::shared_ptr<ChartSettingsPriceAxisScale> &axis);
    // The price pane's range before the price-axis zoom.
    double getMinPriceCurrent() const;
    double getMaxPriceCurrent() const;
    // The technical type of slot 1 to 8 (the container's setTechType1 to
    // setTechType8); slot 8 builds the stack unless a saved layout waits.
    void setTechType(int slot, int type);
    // A record edited by the settings window (the same pair and interval).
    void applySetting(const std::shared_ptr<ChartSettings> &settings);
    // A whole new record (a template): everything from it, and a load.
    void setSettings(const std::shared_ptr<ChartSettings> &settings);

    // ---- The panes ----
    // Hands the chart's state and the settings' sub-records to the pane.
    void syncChart(ChartView *pane);
    // A pane's legend folded or unfolded: its flag in the settings.
    void saveInfoHiden(ChartView *pane);
    // The price axis back to automatic scaling.
    void resetChartScaleType();
    // A free-direction drag of deltaY points moves the shown prices (a fixed
    // price axis of the pair from then on).
    void dragVertical(double deltaY);
    // The shown start into the settings record.
    void saveAllLocalSetting();

private:
    // The sides and the interval for the loads, under the lock.
    void shareKinds();
    // The right margin of every shown pane from the price axis' font size.
    void applyMarginRight(ChartSettings &settings, bool redraw);

    ChartViewContainer &m_container;
    std::shared_ptr<ChartLoadState> m_load;
    std::shared_ptr<ChartSettings> m_settings;
    QString m_code;
    QString m_codeText;
    OptionalText m_ashi;
    int m_decimalDigit = 0;
    int m_dataType = 0;
    int m_priType = 0;
    int m_stdType = 0;
    bool m_bid = true;
    bool m_ask = false;
};
