#pragma once
// The horizontal quick-order window: a wide, low window with seven areas
// side by side (the inputs, the rate panes, the position summary, the
// settle-all buttons, the reverse buttons, the evaluated profits and the
// close-order settings), of which the user shows any (at least one) through
// the area menu of its paint button; the shown areas stand edge to edge
// from the left. It scales with its height (176 points, 148 without the
// allowable-spread row, is scale 1.0) and keeps its aspect; with every area
// shown it is 1392 points wide at scale 1.0.
//
// It keeps its own working copy of the order settings (localOrderSettings):
// the confirmation of a reverse and the reverse area's flag are the
// window's own; the area choice is remembered with the window's record.
//
// GUI thread.
#include <QDialog>
#include <functional>
#include <optional>
#include "quickorder/QuickOrderWindow.h"

class QuickOrderHorizontalWinCtrl : public QuickOrderWindow
{
    Q_OBJECT
public:
    // The areas in their fixed order (the area list).
    enum Area { Area1, Area2, Area3, Area4, DotenArea, Area5, Area6, AreaCount };
    static constexpr double kAreaWidths[AreaCount] = {280, 270, 250, 130, 96, 152, 214};

    // ---- Opening (the registry is QuickOrderWinCtrl's) ----
    static QuickOrderHorizontalWinCtrl *showQuickOrder(QObject *sender);
    static QuickOrderHorizontalWinCtrl *showQuickOrder(QObject *sender, const QString &initialCurrencyPair,
                                                       bool isInitialLot, int initialLot);
    static QuickOrderHorizontalWinCtrl *showQuickOrderWithSetting(const std::shared_ptr<OrderParamSetting> &setting,
                                                                  QObject *target);

    QuickOrderHorizontalWinCtrl();
    ~QuickOrderHorizontalWinCtrl() override;

    QSizeF designSize() const override;
    void updateInfoLabel() override;
    void getOrderParamSetting() override;
    void loadOrderParamFromSetting() override;
    void changeToolTip() override;

    // ---- The areas ----
    // Shows and hides the areas and sets the window's width: a list of nine
    // (the area menu's: the seven areas, then the reverse and the settle-all
    // confirmations) or of the areas alone.
    void updateAreaWithSetting(const QList<bool> &list, double scale);
    // The paint menu: the area menu, modal; a confirmed choice applied.
    void processClickMenuButton();
    // A confirmed area menu (its nine entries): applied, the window kept on
    // the screen.
    void applyAreaMenuResult(const QList<bool> &entries);
    // A window wider than the room to the main screen's right edge (at
    // least 1392 points) is scaled down to it, its left and top edges kept.
    void keepWindowOnScreen();
    bool isAreaShown(Area area) const { return m_areaShown[area]; }
    QWidget *viewArea(Area area) const { return m_viewAreaArr[area]; }
    bool needConfrimAllClose() const { return m_needConfrimAllClose; }
    const std::optional<QList<bool>> &menuSettingArr() const { return m_menuSettingArr; }
    std::shared_ptr<OrderSettings> localOrderSettings() const { return m_localOrderSettings; }
    LeftMouseContextMenuButton *paintButton() const { return m_paintButton; }
    QPushButton *btnOrder() const { return m_btnOrder; }

protected:
    void buildLayout() override;
    void layOutDesign() override;
    void buildUIFirstLoad() override;
    void buildDataFirstLoad() override;
    void prepareToShow(bool restored) override;
    void setFocusOrderWinCtr() override;
    double scaleBaseHeight() const override;
    void updateGearPaintButtonFrame() override;
    void refreshTitleBar() override;

private:
    // The seven area flags a window shows with (Part of showing).
    QList<bool> areasToShow(bool restored) const;
    void setNeedConfrimAllClose(bool need);

    QWidget *m_viewAreaArr[AreaCount] = {};
    bool m_areaShown[AreaCount] = {true, true, true, true, false, true, true};
    bool m_needConfrimAllClose = true;
    std::optional<QList<bool>> m_menuSettingArr;
    LeftMouseContextMenuButton *m_paintButton = nullptr;
    QMenu *m_paintMenu = nullptr;
    QAction *m_paintMenuItem1 = nullptr;
    QPushButton *m_btnOrder = nullptr;
    QLabel *m_lblCloseLimit = nullptr;
    QLabel *m_lblCloseStopLossTrail = nullptr;
    QCheckBox *m_cbUsePipDiff = nullptr;
    QLabel *m_lblTotalSellEvaluateProfitLossTitle = nullptr;
    QLabel *m_lblTotalBuyEvaluateProfitLossTitle = nullptr;
};

// The area menu of a horizontal window: the seven areas and the two
// confirmations as check boxes, OK and Cancel; modal over its window. At
// least one area stays ticked; hiding the close-order area while the
// window's close conditions are ticked warns that they keep applying;
// showing the reverse area asks once.
class QuickOrderHorizontalMenuSetting : public QDialog
{
    Q_OBJECT
public:
    enum Result { NotClosed = 3, Ok = 1, Cancel = 2 };
    // The calling window's working copy itself.
    explicit QuickOrderHorizontalMenuSetting(const std::shared_ptr<OrderSettings> &localOrderSettings,
                                             QWidget *parent = nullptr);

    // The check boxes from the old choice (nine entries, or the older seven),
    // else the remembered numbers, else the working copy's settings.
    void fill(const std::optional<QList<bool>> &oldList, const std::optional<QVariantList> &currentList,
              bool closeLimitTicked, bool closeStoplossTrailTicked);
    // The rules after a click has changed check box `entry`.
    void itemCheck(int entry);
    QList<bool> getResultValue() const;
    int buttonResult() const { return m_buttonResult; }
    QCheckBox *item(int entry) const { return m_items.value(entry); }

    // Tests: the doten question and the boxes are answered by the function.
    using Answer = std::function<bool(const QString &title, const QString &message)>;
    static void setAnswerForTesting(Answer answer);

private:
    bool ask(const QString &title, const QString &message, bool question);

    std::shared_ptr<OrderSettings> m_localOrderSettings;
    QList<QCheckBox *> m_items;
    bool m_closeLimitTicked = false;
    bool m_closeStoplossTrailTicked = false;
    int m_buttonResult = NotClosed;
};
