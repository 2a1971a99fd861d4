#pragma once
// The chart screen's bars. The top bar: the pair, pair-link, interval,
// interval-link and chart-type choosers, the date of a past search and its
// search button. The left bar: the tool buttons (cross line, trend lines,
// indicator settings, design, price axis, comments and alerts, display
// settings, print, CSV) with their glyphs, the price-axis slider with its
// two labels in the axis view, and the move-direction button, fitted into
// the frame's height.
//
// A choice becomes a call on the chart's container; a choice in a linked
// chooser is posted to the charts of its group instead
// ("NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK",
// "NOTIFICATION_CHANGE_INTERVAL_LINK"), the posting chart included. The
// buttons' commands are the chart screen's. It is the date picker's
// delegate. GUI thread.
#include <QDate>
#include <QObject>
#include <QSlider>
#include <functional>
#include <optional>
#include "platform/Types.h"
#include "ui/calendar/PopupDatePickerProtocol.h"

class ChartSettings;
class ChartViewCtr;
class PopupDatePicker;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWheelEvent;

// The price-axis slider: a double click on the thumb that did not move it
// resets the axis (onThumbDoubleClicked).
class SLSlider : public QSlider
{
    Q_OBJECT
public:
    explicit SLSlider(QWidget *parent = nullptr);
    int lastValue = 0;
    std::function<void()> onThumbDoubleClicked;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class ChartScreenToolbar : public QObject, public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    // The link groups of the two link choosers (item i is group i; 0 none).
    static constexpr int kLinkGroups = 5;
    // The interval tag of ticks.
    static constexpr int kTickTag = -1;
    // Which chooser an item belongs to.
    enum class Popup { CurrencyPair, CurrencyPairLink, Interval, IntervalLink, ChartType };

    // The bars' controls, named as the screen's outlets (made by the build).
    struct Controls
    {
        QWidget *topBar = nullptr;
        QWidget *leftBar = nullptr;
        QComboBox *pubCurrencyPair = nullptr;
        QComboBox *pubCurrencyPairLink = nullptr;
        QComboBox *pubInterval = nullptr;
        QComboBox *pubIntervalLink = nullptr;
        QComboBox *pubChartType = nullptr;
        PopupDatePicker *datePicker = nullptr;
        QPushButton *chartSearchBtn = nullptr;
        QToolButton *btnCrossline = nullptr;
        QToolButton *btnTrendline = nullptr;
        QToolButton *btnChangeDirection = nullptr;
        // Every tool button of the left bar, top first.
        QList<QToolButton *> toolButtons;
        SLSlider *sliderPriceAxis = nullptr;
        QWidget *customChangeAxisOriginView = nullptr;
        QLabel *lblS = nullptr;
        QLabel *lblL = nullptr;
    };

    explicit ChartScreenToolbar(ChartViewCtr &screen);
    ~ChartScreenToolbar() override;

    // ---- The bars ----
    // The top bar added to the screen's column, the left bar to its body.
    void buildTopBar(QVBoxLayout *root);
    void buildLeftBar(QHBoxLayout *body);
    const Controls &controls() const { return m_ui; }
    // The left bar's button of the object name; null when it has none.
    QToolButton *toolButton(const QString &name) const;
    void initButtonImages();
    void setCrosslineButtonImages(bool on);
    // The trend-line button on while the chart shows its tools.
    void setTrendlineButtonImages(bool on);
    void setIconForDirectionBtn();
    void resetToDefaultMoveDirection();
    // The buttons that open a window enabled as the window exists.
    void enableAvailableCommands();
    // The slider takes what the buttons leave of the screen's height (40 to
    // 135 points) below the top bars (topHeight); in a frame too low for
    // that the buttons' icons get smaller, down to 10 points (a low frame
    // with the trend-line bar in two rows).
    void fitLeftBar(int height, int topHeight);
    // The choosers' and buttons' tooltips set or cleared.
    void changeToolTip();

    // ---- The choosers ----
    void initPopupButtons();
    void initPopupButtonCurrencyPair();
    // Whether the service lists the pair (enabled), as the pair chooser
    // offers it.
    static bool isListedPair(const QString &code);
    // The chart-type items of ticks (3 line types) or of bars.
    void toggleChartType(bool tick);
    void showHideMenuPopupButtons();
    // The link choosers as the link setting says (0: hidden, unlinked).
    void applyOrderOperationSettings();
    // The user's choice of an item: posts a link of a linked pair or
    // interval, else applies it.
    void actMenuPopupButtonsSelectedItem(Popup popup, int index);
    void menuPopupButtonsSelectedItem(Popup popup, int index);
    void selectItemCurrencyPair(int index);
    void selectItemInterval(int index);
    void selectItemChartType(int tag);
    void setCurrencyPairFromCode(const QString &code);
    void setCurrencyPairFromCodeText(const QString &text);
    void selectPopupButtonCurrencyPairFromCode(const QString &code);
    void setInterval(const QString &minutes);
    void selectPopupButtonsFromSettings(const ChartSettings &settings);
    // Whether a choice makes the container load again (off while the
    // choosers follow a settings record).
    void setCanResetData(bool canReset) { m_canResetData = canReset; }
    OptionalText getCurrencyPairSelected() const { return m_currencypairSelected; }
    // The pair codes of the pair chooser, item for item.
    const QStringList &arrCurrencyPair() const { return m_arrCurrencyPair; }
    // The frame's title: the chart's pair and interval.
    void setChartTitle();
    // The pair and the interval chosen ("USD/JPY 1 hour"): the print's name.
    QString pairAndInterval() const;

    // ---- Links ----
    void linkForceChangeCurrencyPair(const QVariant &object);
    void linkForceChangeInterval(const QVariant &object);
    // The pair chooser anew from the enabled pairs, the chart's pair chosen.
    void changeCurrencyPair();
    void postPairLink(int group, const QString &pairText) const;
    void postIntervalLink(int group, int index) const;
    // The link setting of the order operation settings (0 links nothing).
    static int linkSetting();

    // ---- The past search ----
    void actSearchDate();
    // The saved last search again where the interval allows one, then the
    // date the picker showed.
    void restoreDateSearch();
    // "yyyy/MM/dd" of the last search; nothing when none ran.
    OptionalText lastDateSearch() const { return m_lastDateSearch; }
    // The dates the picker offers: from 1998/01/01 to the day the screen
    // was made.
    static QDateTime earliestSearchDate();
    // The search button follows the picker's date: enabled while the picker
    // is enabled and holds one.
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;
    void dateChangedAtPopupDatePicker(PopupDatePicker *picker) override;

    // ---- Cross line, price axis, move direction ----
    void toggleCrossline();
    // The price-axis slider at the value, as no move of the user's.
    void setSlider(int value);
    void actChangePriceAxis(int value);
    void onThumbDoubleClicked();
    void actChangeDirection();
    // The wheel over the screen moves the price axis two steps a notch
    // while the axis view has the focus; false when it does not.
    bool scrollPriceAxis(QWheelEvent *event);

private:
    QComboBox *comboOf(Popup popup) const;
    int tagOf(Popup popup, int index) const;
    // The steps of a chooser's choice (menuPopupButtonsSelectedItem).
    void pairChosen(int index);
    void intervalChosen(int tag);
    void pairLinkChosen(int group);
    void intervalLinkChosen(int group);
    // The chart screens of the selected tab, this one included.
    static QList<ChartViewCtr *> chartsOfSelectedTab();

    ChartViewCtr &m_screen;
    Controls m_ui;
    // The tool buttons that open a window, with their menu command's tag.
    QList<std::pair<QToolButton *, int>> m_commandButtons;
    QStringList m_arrCurrencyPair;
    // The chart-type items: the tick ones (3 line types) or not.
    bool m_tickChartTypes = false;
    OptionalText m_currencypairSelected;
    std::optional<QDate> m_dateSearching;
    qint64 m_preTagOfDate = 0;
    bool m_canSearchDate = false;
    bool m_canResetData = true;
    OptionalText m_lastDateSearch;
};
