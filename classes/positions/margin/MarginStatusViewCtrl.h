#pragma once
// The margin status (screen type 5): the figures of the account's margin
// record in a grid of eight rows of two cells, each cell a title (with a
// one-line formula and a button that shows the figure's description under
// the grid) and a value. The push layer refreshes it every second and after
// each pushed margin event. The frame's display button switches between the
// standard display (formulas, buttons and description shown, titles three
// quarters of a cell) and the simple one (all three hidden, titles half a
// cell; a figure keeps the room it needs and a formula that does not fit
// even at the smallest size is left out); rows are the lists' row height.
// The gear menu prints the grid. The display and the description
// chosen are saved with the layout (a DealingHistorySetting record).
//
// GUI thread.
#include <QList>
#include "mainwindow/api/NSBaseViewController.h"
#include "ui/widgets/MainViewMarginStatusView.h"

class CustomColorsNSView;
class MyBevelView;
class QLabel;
class QPushButton;
struct AccountMarginInfoDto;

class MarginStatusViewCtrl : public NSBaseViewController, public MarginStatusViewCtrlDelegate
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::MarginStatus);
    static constexpr int kFigureCount = 15;
    static constexpr int kRowCount = 8;

    // One figure cell of the grid.
    struct Figure
    {
        int number = 0; // 1 to 15; 0 the blank cell
        QWidget *cell = nullptr;
        MyBevelView *titleBackground = nullptr;
        QWidget *titleArea = nullptr;
        QLabel *title = nullptr;
        QPushButton *descriptionButton = nullptr;
        QLabel *formula = nullptr;
        CustomColorsNSView *valueBackground = nullptr;
        QLabel *value = nullptr;
    };

    // The value texts of a record: grouped figures, the effective rate and
    // leverage as received, the signed ones by their integer values.
    static QString valueText(int number, const std::optional<AccountMarginInfoDto> &record);
    // The signed value of figures 4, 6, 14 and 15 (0 for the others).
    static qint64 signedValue(int number, const std::optional<AccountMarginInfoDto> &record);
    static bool isSigned(int number) { return number == 4 || number == 6 || number == 14 || number == 15; }

    explicit MarginStatusViewCtrl(QWidget *parent = nullptr);

    // ---- Screen hooks ----
    using NSBaseViewController::refreshUIWithData;
    void refreshUIWithData(const push::AccountFigures &account) override;
    void refreshUI() override;
    void saveLocalSetting() override;
    bool isSavedAfterClose() const override { return true; }
    void viewWillClose() override;

    // Fills every value from the record (nothing: the data cache's copy).
    void refreshUIBody(const std::optional<AccountMarginInfoDto> &record);
    // The frame's display button.
    Q_INVOKABLE void setDisplayStatus();
    void setDisplayAllBtnDes(bool hidden);
    void setDisplayAllLblDes(bool hidden);
    // A figure's description button.
    void showDescription(int number);

    // ---- Layout and print ----
    void mainViewResize() override;
    void changeFontSize();
    void balanceColumnWidth();
    // Sets a formula smaller while it does not fit its place.
    static void fitFormula(QLabel *formula, int fullSize);
    // Whether the formula fits its place at its font (one that does not,
    // even at the smallest size, is not shown).
    static bool formulaFits(const QLabel *formula);
    void changeDesignSetting();
    void changeTooltip();
    QRectF captureRect() const;
    QImage captureImage() const;
    void clickGearMenuItem1();

    int lastDisplayStatus() const { return m_lastDisplayStatus; }
    int lastDescriptionSelected() const { return m_lastDescriptionSelected; }
    const Figure &figure(int number) const;
    QLabel *descriptionLabel() const { return m_lblMarginStatusInquiryDes; }
    QAction *gearMenuItem1() const { return m_gearMenuItem1; }
    QWidget *contentView() const;
    const QList<CustomColorsNSView *> &rows() const { return m_rows; }

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViews();
    void loadSetting();
    void colourRows();

    MainViewMarginStatusView *m_rootView = nullptr;
    CustomColorsNSView *m_contentBackground = nullptr;
    QList<CustomColorsNSView *> m_rows;
    QList<Figure> m_figures; // in grid order, the blank cell included
    QLabel *m_lblMarginStatusInquiryDes = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
    int m_lastDisplayStatus = 0;
    int m_lastDescriptionSelected = 0;
    bool m_inLayout = false;
};
