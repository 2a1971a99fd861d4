#pragma once
// The margin status bar at the top of the main window: six label/value
// pairs that show the account's money figures, the margin maintenance ratio
// with its warning colours and, if the customer chooses, figures of the
// day's profit and loss summary. Which figures appear, in which order, is
// the margin status bar setting of the order settings (its dataDisplay keys).
//
// The bar works only through the main window's label and value lists. It is
// refilled from the account record the push layer hands the main window
// (every second and on each pushed account change, on the GUI thread), and
// cleared when the service comes back from maintenance.
//
// A figure the record does not carry is shown as absent ("-"), never as 0,
// so that a missing figure cannot pass for an empty account.
//
// GUI thread only.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"

class DataProvider;
class MarginStatusBarSetting;
class MenuSetting;
class QFont;
class QLabel;
class QWidget;

class MarginStatusBar : public QObject
{
    Q_OBJECT
    static constexpr const char *kCaptionProperty = "marginStatusCaption";

public:
    // The text of a figure the record does not carry.
    static inline const QString kAbsent = QStringLiteral("-");
    // The order settings window's page of the margin status bar.
    static constexpr int kSettingPage = 12;

    enum class TextColor { Basic, Plus, Zero, Minus, Below200, Above200 };
    enum class Background { White, Red, Below200 };
    // What one slot shows for a key.
    struct Figure
    {
        QString text;
        TextColor color = TextColor::Basic;
        Background background = Background::White;
    };

    struct Dependencies
    {
        // The account copy for the screens and the day's profit and loss
        // summary (null: none).
        DataProvider *dataProvider = nullptr;
        // The View-menu state (the bar hidden takes no double click).
        std::function<std::shared_ptr<MenuSetting>()> menuSetting;
    };

    // The bar's view and its six labels and values in slot order (the main
    // window's; not owned).
    MarginStatusBar(QWidget *bar, QList<QLabel *> labels, QList<QLabel *> values, Dependencies dependencies,
                    QObject *parent = nullptr);

    // Fills the slots from the setting's keys with the account record, or
    // with the data cache's copy when none is given.
    void changeMarginStatusBarDisplay(const MarginStatusBarSetting &setting,
                                      const std::optional<AccountMarginInfoDto> &accountDetail);
    // The same with the order settings' current setting.
    void changeMarginStatusBarDisplay(const std::optional<AccountMarginInfoDto> &accountDetail);
    // Every value absent; labels, colours and visibility stay.
    void clearMarginInfo();
    // The width of the text drawn with the font.
    static double widthOfString(const QString &text, const QFont &font);
    // The label's caption, drawn as fitCaptions sizes it.
    static void setCaption(QLabel *label, const QString &text);
    // The captions of the labels not hidden, each in its face and a size of
    // its own: 12 points when it is as wide as its label's room at 12 (its
    // contents, inside its margins) or less, else 10 points; a caption wider
    // than its room at 10 ends with "…".
    static void fitCaptions(const QList<QLabel *> &labels);
    // The caption setCaption was given (the label's text without one).
    static QString captionOf(const QLabel *label);
    // The smallest size a label is drawn at.
    static constexpr double kSmallLabelPointSize = 10;
    // The room a caption keeps from the figure at its left and from its own
    // figure at its right.
    static constexpr int kCaptionGap = 4;

    // What a key shows for the account record and the day's summary.
    static Figure figureFor(const QString &key, const std::optional<AccountMarginInfoDto> &account,
                            const std::optional<ProfitLossSummaryResultDto> &summary);
    // The colour of a role: the design settings', else the design default
    // (white and red for those backgrounds).
    static QColor colorOf(TextColor color);
    static QColor colorOf(Background background);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFigure(QLabel *value, const Figure &figure);

    QPointer<QWidget> m_bar;
    QList<QPointer<QLabel>> m_labels;
    QList<QPointer<QLabel>> m_values;
    // The colours each value shows; a theme change of the window that
    // recolours the labels gets them back.
    QList<std::optional<Figure>> m_shown;
    Dependencies m_deps;
};
