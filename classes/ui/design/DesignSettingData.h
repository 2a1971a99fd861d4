#pragma once
// The 41 colours of the trading screens that the user may change: rate
// panels, rate display of the order windows, streaming price buttons, list
// screens with the sell and buy badges, and the margin status bar. One
// process-wide set is in use; the user settings keep one stored set per theme.
//
// Archived as one integer colour code (0xRRGGBB) per colour.
#include <QColor>
#include <QString>
#include <array>
#include <memory>
#include "platform/KeyedArchive.h"
#include "appearance/ColorCorvane.h"

// Posted (no object) after a new process-wide set has been installed and the
// badges redrawn; observers read their colours again.
inline const QString NOTIFICATION_CHANGE_DESIGN_SETTING = QStringLiteral("NOTIFICATION_CHANGE_DESIGN_SETTING");

// index, getter, setter, archive key, defaults key ("" for the margin-bar colours)
#define CVN_DESIGN_COLORS(X)                                                                                              \
    X(0, rate_headerBgColor, setRate_headerBgColor, "RATE_HEADER_BG_KEY", "RatePanel.HeaderBackgroundColor")              \
    X(1, rate_headerTextColor, setRate_headerTextColor, "RATE_HEADER_TEXT_KEY", "RatePanel.HeaderTextColor")              \
    X(2, rate_generalBgColor, setRate_generalBgColor, "RATE_GENERAL_BG_KEY", "RatePanel.GeneralBackgroundColor")          \
    X(3, rate_generalTextColor, setRate_generalTextColor, "RATE_GENERAL_TEXT_KEY", "RatePanel.GeneralTextColor")          \
    X(4, rate_increaseValueBgColor, setRate_increaseValueBgColor, "RATE_INCREASE_VALUE_BG_KEY",                          \
      "RatePanel.IncreasedValueBackgroundColor")                                                                          \
    X(5, rate_increaseValueTextColor, setRate_increaseValueTextColor, "RATE_INCREASE_VALUE_TEXT_KEY",                    \
      "RatePanel.IncreasedValuedTextColor")                                                                               \
    X(6, rate_decreaseValueBgColor, setRate_decreaseValueBgColor, "RATE_DECREASE_VALUE_BG_KEY",                          \
      "RatePanel.DecreasedValueBackgroundColor")                                                                          \
    X(7, rate_decreaseValueTextColor, setRate_decreaseValueTextColor, "RATE_DECREASE_VALUE_TEXT_KEY",                    \
      "RatePanel.DecreasedValuedTextColor")                                                                               \
    X(8, order_generalBgColor, setOrder_generalBgColor, "ORDER_GENERAL_BG_KEY", "OrderRate.GeneralBackgroundColor")      \
    X(9, order_generalTextColor, setOrder_generalTextColor, "ORDER_GENERAL_TEXT_KEY", "OrderRate.GeneralTextColor")      \
    X(10, order_sellBuyArrowColor, setOrder_sellBuyArrowColor, "ORDER_SELLBUY_ARROW_KEY", "OrderRate.SellBuyArrowColor") \
    X(11, order_increaseValueArrowColor, setOrder_increaseValueArrowColor, "ORDER_INCREASE_VALUE_ARROW_KEY",             \
      "OrderRate.IncreasedValueArrowColor")                                                                               \
    X(12, order_decreaseValueArrowColor, setOrder_decreaseValueArrowColor, "ORDER_DECREASE_VALUE_ARROW_KEY",             \
      "OrderRate.DecreasedValueArrowColor")                                                                               \
    X(13, streamming_generalBgColor, setStreamming_generalBgColor, "STREAMMING_GENERAL_BG_KEY",                          \
      "StreamButton.GeneralBackgroundColor")                                                                              \
    X(14, streamming_generalTextColor, setStreamming_generalTextColor, "STREAMMING_GENERAL_TEXT_KEY",                    \
      "StreamButton.GeneralTextColor")                                                                                    \
    X(15, streamming_increaseValueBgColor, setStreamming_increaseValueBgColor, "STREAMMING_INCREASE_VALUE_BG_KEY",       \
      "StreamButton.IncreasedValueBackgroundColor")                                                                       \
    X(16, streamming_increaseValueTextColor, setStreamming_increaseValueTextColor, "STREAMMING_INCREASE_VALUE_TEXT_KEY", \
      "StreamButton.IncreasedValueTextColor")                                                                             \
    X(17, streamming_decreaseValueBgColor, setStreamming_decreaseValueBgColor, "STREAMMING_DECREASE_VALUE_BG_KEY",       \
      "StreamButton.DecreasedValueBackgroundColor")                                                                       \
    X(18, streamming_decreaseValueTextColor, setStreamming_decreaseValueTextColor, "STREAMMING_DECREASE_VALUE_TEXT_KEY", \
      "StreamButton.DecreasedValueTextColor")                                                                             \
    X(19, list_commonTextColor, setList_commonTextColor, "LIST_COMMON_TEXT_KEY", "List.CommonTextColor")                 \
    X(20, list_currencyPairTextColor, setList_currencyPairTextColor, "LIST_CURRENCY_PAIR_TEXT_KEY",                      \
      "List.CurrencyPairTextColor")                                                                                       \
    X(21, list_minusValueTextColor, setList_minusValueTextColor, "LIST_MINUS_VALUE_TEXT_KEY", "List.MinusValueTextColor") \
    X(22, list_zeroValueTextColor, setList_zeroValueTextColor, "LIST_ZERO_VALUE_TEXT_KEY", "List.ZeroValueTextColor")    \
    X(23, list_plusValueTextColor, setList_plusValueTextColor, "LIST_PLUS_VALUE_TEXT_KEY", "List.PlusValueTextColor")    \
    X(24, list_increaseValueBgColor, setList_increaseValueBgColor, "LIST_INCREASE_VALUE_BG_KEY",                         \
      "List.IncreasedValueBackgroundColor")                                                                               \
    X(25, list_increaseValueTextColor, setList_increaseValueTextColor, "LIST_INCREASE_VALUE_TEXT_KEY",                   \
      "List.IncreasedValueTextColor")                                                                                     \
    X(26, list_decreaseValueBgColor, setList_decreaseValueBgColor, "LIST_DECREASE_VALUE_BG_KEY",                         \
      "List.DecreasedValueBackgroundColor")                                                                               \
    X(27, list_decreaseValueTextColor, setList_decreaseValueTextColor, "LIST_DECREASE_VALUE_TEXT_KEY",                   \
      "List.DecreasedValueTextColor")                                                                                     \
    X(28, list_sellIconBgColor, setList_sellIconBgColor, "LIST_SELL_ICON_BG_KEY", "List.SellIconBackgroundColor")        \
    X(29, list_sellIconTextColor, setList_sellIconTextColor, "LIST_SELL_ICON_TEXT_KEY", "List.SellIconTextColor")        \
    X(30, list_sellIconBorderColor, setList_sellIconBorderColor, "LIST_SELL_ICON_BORDER_KEY", "List.SellIconBorderColor") \
    X(31, list_buyIconBgColor, setList_buyIconBgColor, "LIST_BUY_ICON_BG_KEY", "List.BuyIconBackgroundColor")            \
    X(32, list_buyIconTextColor, setList_buyIconTextColor, "LIST_BUY_ICON_TEXT_KEY", "List.BuyIconTextColor")            \
    X(33, list_buyIconBorderColor, setList_buyIconBorderColor, "LIST_BUY_ICON_BORDER_KEY", "List.BuyIconBorderColor")    \
    X(34, marginBar_basicTextcolor, setMarginBar_basicTextcolor, "MARGIN_BAR_BASIC_TEXT_KEY", "")                        \
    X(35, marginBar_minusValueTextcolor, setMarginBar_minusValueTextcolor, "MARGIN_BAR_MINUS_VALUE_TEXT_KEY", "")        \
    X(36, marginBar_zeroValueTextcolor, setMarginBar_zeroValueTextcolor, "MARGIN_BAR_ZERO_VALUE_TEXT_KEY", "")           \
    X(37, marginBar_plusValueTextcolor, setMarginBar_plusValueTextcolor, "MARGIN_BAR_PLUS_VALUE_TEXT_KEY", "")           \
    X(38, marginBar_below200ValueTextcolor, setMarginBar_below200ValueTextcolor, "MARGIN_BAR_BELOW_200_VALUE_TEXT_KEY", "") \
    X(39, marginBar_above200ValueTextcolor, setMarginBar_above200ValueTextcolor, "MARGIN_BAR_ABOVE_200_VALUE_TEXT_KEY", "") \
    X(40, marginBar_below200ValueBgcolor, setMarginBar_below200ValueBgcolor, "MARGIN_BAR_BELOW_200_VALUE_BG_KEY", "")

class DesignSettingData : public platform::ArchivedObject
{
    CVN_ARCHIVED(DesignSettingData)
public:
    static constexpr int kColorCount = 41;
    // Colours 1 to 34 take their defaults from the theme table; 35 to 41 are
    // the margin status bar's.
    static constexpr int kThemeColorCount = 34;

    // Every colour at its default for the theme table loaded now.
    DesignSettingData();
    DesignSettingData(const DesignSettingData &other);
    DesignSettingData &operator=(const DesignSettingData &other) = default;

    // A copy of the stored set of the current theme when there is one, else
    // the defaults.
    static std::shared_ptr<DesignSettingData> initAndLoadData();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    // The process-wide set: made on first request (initAndLoadData), and the
    // badges are then coloured from it.
    static std::shared_ptr<DesignSettingData> getDesignSettingData();
    // Makes the given set the process-wide one (pass a copy).
    static void setDesignSettingData(const std::shared_ptr<DesignSettingData> &set);
    // Forgets the process-wide set: the next request reads the stored set again.
    static void reset();
    // Stores a copy of the process-wide set in the current theme's slot of the
    // user settings; nothing when there is no process-wide set.
    static void save();
    // Every colour of the process-wide set (made first if needed) back to its
    // default; the badges are recoloured.
    static void sweepout();
    // Installs a copy of the given set as the process-wide one, recolours the
    // badges and posts NOTIFICATION_CHANGE_DESIGN_SETTING (the design settings
    // window's apply).
    static void installDesignSettingData(const DesignSettingData &set);

    // The colours by position (0 to 40) and their keys.
    const OptionalColor &colorAt(int index) const { return m_colors.at(size_t(index)); }
    void setColorAt(int index, const OptionalColor &color) { m_colors.at(size_t(index)) = color; }
    static QString archiveKeyAt(int index);
    // The defaults-table key of colours 0 to 33; empty for the margin-bar colours.
    static QString defaultsKeyAt(int index);

    // The default of one colour for the theme table loaded now.
    static OptionalColor defaultColorAt(int index);
    // Every colour back to its default.
    void setDefaults();

#define CVN_DESIGN_ACCESSORS(i, getter, setter, archiveKey, defaultsKey) \
    const OptionalColor &getter() const { return m_colors[i]; }            \
    void setter(const OptionalColor &color) { m_colors[i] = color; }
    CVN_DESIGN_COLORS(CVN_DESIGN_ACCESSORS)
#undef CVN_DESIGN_ACCESSORS

private:
    void fillMarginBarDefaultsWhereMissing();
    std::array<OptionalColor, kColorCount> m_colors;
};
CVN_REGISTER_ARCHIVED(DesignSettingData)
