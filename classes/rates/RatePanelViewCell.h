#pragma once
// One cell of a rate panel: the pair and its spread in a header, a BID and
// an ASK price button side by side and, by the panel's display mode, a lot
// line (label, lot field with stepper, trade unit) and a line with the day's
// high, low and change.
//
// A left click on a price orders by the panel's order method
// (RateOrderMethod: a bid sells, an ask buys); a right click opens the
// context menu of order-window conditions, the quick-order window and a
// price alert. The cell keeps the lot the user types for its pair and tells
// its lot delegate (the panel) of every change.
//
// The layout pass (doSize, RatePanelViewCellLayout.cpp) places everything
// and picks every font from the cell's size; a rate update only changes the
// texts and starts the flashes. Rectangles are in layout coordinates
// (origin bottom-left, y up), fonts in points of 1 pixel.
//
// The cell's root view (view(), a RatePanelBackgroundView) is placed in its
// host frame, MyCellView. GUI thread.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

#include "platform/Types.h"
#include "ui/widgets/MyBevelView.h"

class KeyLoopDelegate;
class MyAnimateBevelView;
class QMenu;
class QAction;
class RatePanelBackgroundView;
class RatePanelColorTextField;
class RatePanelFlippedView;
class RatePanelHeaderView;
class RatePanelStepper;
class RatePanelThemeManager;
class RatePanelViewCtrSetting;
class TextStepperViewDelegate;
#include "ui/dialogs/AlertDlgCtrl.h"
class AlphaAnimation;
struct RatePanelViewCellModel;

class RatePanelViewCell : public QObject, public MyBevelViewDelegate
{
    Q_OBJECT
public:
    // The context-menu tags.
    enum MenuTag : int {
        MarketItem = 200,
        LimitItem = 201,
        StopLossItem = 202,
        TimeMarketItem = 203,
        TimeLimitItem = 204,
        TimeStopItem = 205,
        QuickItem = 206,
        TrailItem = 207,
        AddAlertItem = 208,
    };
    static constexpr int kMaxLot = 999999999;

    // The placeholder model (empty texts, lot "0") until setData.
    explicit RatePanelViewCell(const std::shared_ptr<RatePanelViewCellModel> &data = nullptr,
                               QObject *parent = nullptr);
    ~RatePanelViewCell() override;

    // The root view (owned by the cell until a host frame takes it as a child).
    RatePanelBackgroundView *view() const { return m_bgView; }

    // A new model rewrites every text; the same model object only restarts
    // the flashes.
    void setData(const std::shared_ptr<RatePanelViewCellModel> &data);
    const std::shared_ptr<RatePanelViewCellModel> &data() const { return m_data; }
    // The panel's setting record (shared by its cells); nothing is redrawn.
    void setSetting(const std::shared_ptr<RatePanelViewCtrSetting> &setting) { m_setting = setting; }
    const std::shared_ptr<RatePanelViewCtrSetting> &setting() const { return m_setting; }
    void setLotDelegate(TextStepperViewDelegate *delegate) { m_lotDelegate = delegate; }
    TextStepperViewDelegate *lotDelegate() const { return m_lotDelegate; }
    void setTabDelegate(KeyLoopDelegate *delegate) { m_tabDelegate = delegate; }
    KeyLoopDelegate *tabDelegate() const { return m_tabDelegate; }
    // The panel's container: the buttons ask it whether the panel is key.
    void setRootView(RatePanelFlippedView *root);
    RatePanelColorTextField *getLotView() const { return m_lotTextField; }

    void applyDesignSetting();
    void changeAnimationMethod() { prepareAnimation(); }
    void redrawHeaderViewWhenSpreadChanged();

    // ---- The layout pass (RatePanelViewCellLayout.cpp) ----
    void doSize();
    double getLotAndHighLowChangeHeight() const;
    void getFontsWithNoLot();
    void getFontsWithLot();
    void initDefaultDataWithFont1(const QFont &typeFont, const QFont &rateFont);
    QRectF bidViewFrame() const { return m_bidViewFrame; }
    QRectF askViewFrame() const { return m_askViewFrame; }
    QRectF lotTextFieldFrame() const { return m_lotTextFieldFrame; }
    QRectF lotStepperFrame() const { return m_lotStepperFrame; }
    QRectF headerViewFrame() const { return m_headerViewFrame; }
    // The sizes the last pass chose (points): pair, spread, side label,
    // pips, fraction, big figure.
    struct FontSizes
    {
        double symbol = 0, spread = 0, type = 0, rate1 = 0, rate2 = 0, rate3 = 0;
    };
    const FontSizes &fontSizes() const { return m_fontSizes; }
    double tempHeaderHeight() const { return m_tempHeaderHeight; }
    double headerRatio() const { return m_headerRatio; }
    double rateRatio() const { return m_rateRatio; }
    // The layout's integers of the last pass: bid width, ask width, the
    // buttons' height, the header height.
    int bidWidth() const { return m_bidWidth; }
    int askWidth() const { return m_askWidth; }

    // A theme font at a size in points of 1 pixel (fonts of the layout).
    static QFont fontAt(const QFont &base, double size);

    // ---- Clicks and menus ----
    void leftMouseClicked(QWidget *sender) override;
    void rightMouseClicked(QWidget *sender) override;
    void clickedOnItem(int tag);
    void addAlert();
    void clickQuickItem();
    QMenu *menu() const { return m_menu; }
    QAction *menuItem(int tag) const;
    int type() const { return m_type; }
    MyAnimateBevelView *bidView() const { return m_bidView; }
    MyAnimateBevelView *askView() const { return m_askView; }
    RatePanelHeaderView *headerView() const { return m_headerView; }
    RatePanelStepper *lotStepper() const { return m_lotStepper; }
    void setMenuTitles();
    void setMenuToolTips();

    // ---- The lot ----
    // Typing: the field's new text.
    void controlTextDidChange(const QString &text);
    // The arrow keys and Tab in the lot field: true when handled here
    // (up and down; Tab and Shift-Tab go on to the standard focus movement).
    bool doCommandBySelector(int key, Qt::KeyboardModifiers modifiers);
    void onStepperChanged();
    void mouseScrollWheelWithNumber(double delta);

    // The alert shown for an empty lot (null when none shows).
    AlertDlgCtrl *lotAlert() const { return m_lotAlert; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initCell();
    void initCellWithData();
    // The display mode shows the high/low/change line.
    bool showsHighLowChange() const;
    // The line of the pair's row in the data cache (nothing without a row),
    // in the labels last looked up.
    OptionalText highLowChangeText();
    void initColors();
    void prepareAnimation();
    void processAnimation();
    void setLot(const QString &lot, bool rewriteField);
    void orderWithCondition(int condition);

    std::shared_ptr<RatePanelViewCellModel> m_data;
    std::shared_ptr<RatePanelViewCtrSetting> m_setting;
    std::shared_ptr<const RatePanelThemeManager> m_theme;
    RatePanelBackgroundView *m_bgView = nullptr;
    RatePanelHeaderView *m_headerView = nullptr;
    MyAnimateBevelView *m_bidView = nullptr;
    MyAnimateBevelView *m_askView = nullptr;
    RatePanelColorTextField *m_lotTextField = nullptr;
    RatePanelStepper *m_lotStepper = nullptr;
    QMenu *m_menu = nullptr;
    std::shared_ptr<AlphaAnimation> m_bidAnime;
    std::shared_ptr<AlphaAnimation> m_askAnime;
    int m_type = 0;
    TextStepperViewDelegate *m_lotDelegate = nullptr;
    KeyLoopDelegate *m_tabDelegate = nullptr;
    QFont m_lotUnitFont;
    // The parts of the last lot unit and high/low/change texts, and the texts.
    struct LotUnitParts
    {
        OptionalText tradeUnit;
        QString label, text;
    } m_lotUnitParts;
    struct HighLowChangeParts
    {
        bool made = false;
        OptionalText high, low, change;
        QString labels[3];
        QString text;
    } m_highLowChangeParts;
    // The line the face holds is older than the last model (none is made
    // while the line is hidden).
    bool m_highLowChangeStale = false;
    // The labels of the lot unit and the high/low/change line in the
    // language they were looked up in.
    struct Labels
    {
        bool made = false;
        int language = 0;
        QString lotUnit;
        QString highLowChange[3];
    } m_labels;
    // The lot the field and the stepper were last given (or typed): a model
    // of the same lot leaves them as they are.
    std::optional<QString> m_shownLot;
    QPointer<AlertDlgCtrl> m_lotAlert;

    // The layout pass.
    double m_headerRatio = 0;
    double m_rateRatio = 0;
    double m_tempHeaderHeight = 0;
    double m_bidCERateX = 0;
    double m_askCERateX = 0;
    int m_bidWidth = 0;
    int m_askWidth = 0;
    int m_headerHeight = 0;
    double m_buttonHeight = 0;
    FontSizes m_fontSizes;
    QFont m_symbolFont, m_spreadFont, m_typeFont, m_rateFont1, m_rateFont2, m_rateFont3;
    QRectF m_headerViewFrame, m_symbolTextFrame, m_spreadTextFieldFrame;
    QRectF m_bidViewFrame, m_askViewFrame;
    QRectF m_bidStringTextFieldFrame, m_bidWRateTextFieldFrame, m_bidCRateTextFieldFrame, m_bidERateTextFieldFrame;
    QRectF m_askStringTextFieldFrame, m_askWRateTextFieldFrame, m_askCRateTextFieldFrame, m_askERateTextFieldFrame;
    QRectF m_arrowFrame;
    QRectF m_lotLabelFrame, m_unitLabelFrame, m_highLowChangeFrame;
    QRectF m_lotTextFieldFrame, m_lotStepperFrame;
};
