#pragma once
// The indicator settings window of one chart, run modally above the chart
// screen that opened it. On the left an outline that is both the choice and
// the index of the pages: a check box for each overlay drawn over the
// price bars and, for each of the eight technical slots, a radio choice
// among "none" and the technical indicators. On the right the
// page of the selected row, below the buttons Done, Cancel and Apply, the
// template button and the check box that hides every technical pane.
//
// The window edits working copies, never the chart's records: a kind's page
// is built the first time a row of that kind is shown in a window, and its
// working copies (all eight slots of a technical kind) are made then, by an
// archive round trip of the chart's records. Leaving a page reads its
// controls back into the working copy of the page shown. Done and Apply
// collect the outline's choices and a fresh archive copy of the working
// copies of every kind built in this window into the chart's settings and
// hand them to the delegate (applySetting); Done then closes. Cancel and
// every other way of closing write nothing.
//
// A number outside the range its record declares (periods 1 to 1000, band
// widths 0 to 100 or 1000, parabolic steps 0 to 1) is refused on its page:
// the page stays, the message says the range and the field takes the
// focus; Done and Apply then hand the chart nothing. The records written
// back are in those ranges.
//
// The text-field rule: a period field never keeps an empty text or "0" once
// its editing ends; it gets back the last text the window accepted (one
// text for the whole process). The eight band and step fields keep a "0".
//
// Process-wide (one window exists at a time): the working copies, the row
// last shown (currentRow), the code of the page shown (pageCode), the
// template mark and the last accepted text.
//
// Flat rows number the outline as if every group were expanded: 0 the
// title row, 1 the overlay heading, then the overlays, then per slot k a
// heading, its "none" row and its technical indicators, all in the order
// of the indicator table (ChartSettingPageKind), which gives the titles,
// codes and counts. With the ten overlays and twelve technical kinds of
// today: 2 to 11 the overlays, 12 + 14(k - 1) the heading of slot k,
// 13 + 14(k - 1) its "none" row and 14 + 14(k - 1) + j its indicator j.
//
// GUI thread.
#include <QHash>
#include <QPersistentModelIndex>
#include <array>
#include <memory>
#include "chart/settings/ChartSettingCustomCellCtrl.h"
#include "chart/settings/ChartSettingOutlineDataSource.h"
#include "chart/settings/ChartSettingPageKinds.h"
#include "chart/settings/NSOutlineViewSignalSpaceEvent.h"
#include "mainwindow/api/SingleDialog.h"

class ChartSettingCustomCell;
class ChartSettingDelegate;
class ChartSettingOutlineModel;
class ChartSettingPageView;
class ChartSettings;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class ChartSettingRootWinCtrl : public SingleDialog,
                                public ChartSettingRadioBtnDelegate,
                                public ChartSettingOutlineDataSource,
                                public NSOutlineViewSignalSpaceEventDelegate
{
    Q_OBJECT
public:
    static constexpr qint32 kSMARow = 2;
    static constexpr double kRowHeight = 20.0;

    // Opens on the SMA page.
    explicit ChartSettingRootWinCtrl(std::shared_ptr<ChartSettings> settings, QWidget *parent = nullptr);
    // Opens on the page of the flat row.
    ChartSettingRootWinCtrl(std::shared_ptr<ChartSettings> settings, qint32 selectedChart, QWidget *parent = nullptr);
    ~ChartSettingRootWinCtrl() override;

    // Centres the window over the parent's window and runs it modally above
    // it until it closes (the settings replace those given at construction).
    int showModalDialog(const std::shared_ptr<ChartSettings> &settings, QWidget *parent);

    // The chart screen (not owned: it outlives its modal window).
    ChartSettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(ChartSettingDelegate *delegate) { m_delegate = delegate; }
    const std::shared_ptr<ChartSettings> &chartSettingData() const { return m_chartSettingData; }
    void setChartSettingData(const std::shared_ptr<ChartSettings> &settings) { m_chartSettingData = settings; }

    // --- the outline's tables ------------------------------------------------
    // Overlay index 0..9 to its stdType bit (else 0), and back (the bits
    // 2 to 512 give 1 to 9; every other value, the bit 1 too, gives 0).
    static qint32 index2StdChartType(qint32 index);
    static qint32 stdChartType2Index(qint32 type);
    // Radio index 1..12 to its technical type (else 0), and back (else 0).
    static qint32 index2TechChartType(qint32 index);
    static qint32 techChartType2Index(qint32 type);
    // The page a flat row shows; none for the title, heading and "none" rows.
    static std::optional<ChartSettingPages::Page> pageOfRow(qint32 flatRow);

    // --- the parts ---------------------------------------------------------------
    NSOutlineViewSignalSpaceEvent *outlineView() const { return m_outlineView; }
    const QList<std::shared_ptr<ChartSettingTreeNode>> &treeModel() const { return m_treeModel; }
    QWidget *rightView() const { return m_rightView; }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QPushButton *btnApply() const { return m_btnApply; }
    QPushButton *btnApplyExistTemplate() const { return m_btnApplyExistTemplate; }
    QCheckBox *cbIsHiddenAllTechnicalChart() const { return m_cbIsHiddenAllTechnicalChart; }
    // The line under the page that says why a value was refused.
    QLabel *rangeMessageLabel() const { return m_rangeMessage; }
    // The kind's page view; null until a row of the kind was shown in this window.
    ChartSettingPageView *pageView(ChartSettingPageKind kind) const { return m_pages[size_t(kind)]; }
    // The page view in the right view, or null.
    ChartSettingPageView *shownPage() const;
    // The row of the node as the outline shows it now (-1 for none).
    qint32 shownRowOf(const ChartSettingTreeNode *node) const;
    // The outline's selected row as it shows it (-1 for none).
    qint32 selectedRow() const;
    // The flat row of a row as shown (collapsed groups count their children).
    qint32 realRowWithoutExpanding(qint32 row) const;
    // The node of a flat row, or null.
    std::shared_ptr<ChartSettingTreeNode> nodeAtFlatRow(qint32 flatRow) const;
    // The row controller of the node (made when first asked for).
    ChartSettingCustomCellCtrl *cellViewController(const std::shared_ptr<ChartSettingTreeNode> &node);

    // --- process-wide state ----------------------------------------------------
    static qint32 currentRow();
    static qint32 pageCode();
    static bool isTemplateApplied();
    static QString lastValidText();
    // The working copy of the page (null until the kind's page was built in a window).
    static platform::ObjectPtr workingCopy(const ChartSettingPages::Page &page);
    static void resetSharedStateForTesting();

    // --- actions -------------------------------------------------------------------
    void pushBtnDone();
    void pushBtnApply();
    void pushBtnCancel();
    // A click on a row of the outline: on the selected row, the space key.
    void clickItem(const QModelIndex &clicked);
    // Re-applies the template button's tooltip by the view menu's switch.
    void changeToolTip();
    // Collects the outline and the working copies into the chart's settings;
    // false (nothing collected) when the page shown holds a refused value.
    bool getData();
    // Reads the page shown back into its working copy; false (nothing read)
    // when it holds a refused value.
    bool synchronizeData();
    // Shows the page of the flat row.
    void updateView(qint32 flatRow);
    void removeAllSubsView();
    void btnApplyExistTemplateClicked();

    // The template chooser's answers (the chart family's template chooser):
    // the chosen template's settings, or cancelled.
    void actApplyTemplate(const std::shared_ptr<ChartSettings> &settings);
    void actRefreshScreen();
    // ChartSettingRadioBtnDelegate
    void radioBtnClickedAt(qint32 index, qint32 group) override;
    void checkBoxClickedAt(qint32 index, qint32 group) override;
    // NSOutlineViewSignalSpaceEventDelegate
    void spaceDownOnOutlineView(NSOutlineViewSignalSpaceEvent *outlineView) override;
    // ChartSettingOutlineDataSource
    int numberOfChildrenOfItem(const ChartSettingTreeNode *item) const override;
    std::shared_ptr<ChartSettingTreeNode> childOfItem(int index, const ChartSettingTreeNode *item) const override;
    bool isItemExpandable(const ChartSettingTreeNode &item) const override;
    bool shouldSelectItem(const ChartSettingTreeNode &item) const override;
    double heightOfRowByItem(const ChartSettingTreeNode &item) const override;
    void willDisplayCell(ChartSettingCustomCell &cell, const std::shared_ptr<ChartSettingTreeNode> &item) override;

    // The field rule.
    void controlTextDidBeginEditing(QLineEdit *field, const QString &textBefore);
    void controlTextDidChange(QLineEdit *field);
    void controlTextDidEndEditing(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dialogWillClose() override;

private:
    void windowDidLoad();
    void buildOutline();
    void buildTree();
    void outlineViewSelectionDidChange();
    void outlineViewItemDidExpand(const QModelIndex &index);
    void outlineViewItemDidCollapse(const QModelIndex &index);
    // Selects the node's row; false when leaving the page shown was refused.
    bool selectNode(const ChartSettingTreeNode *node);
    // Shows the kind's page for the slot, building it and its working copies first.
    void initFrame(ChartSettingPageKind kind, int slot);
    void makeWorkingCopies(ChartSettingPageKind kind);
    void registerFields(ChartSettingPageView *page);
    // Ends the editing of the field being edited, then focuses the control.
    void makeFirstResponder(QWidget *control);
    void refuse(QLineEdit *field, const QString &message);
    QLineEdit *ruleField(QObject *object) const;
    bool isDecimalField(const QLineEdit *field) const;

    std::shared_ptr<ChartSettings> m_chartSettingData;
    ChartSettingDelegate *m_delegate = nullptr;
    QList<std::shared_ptr<ChartSettingTreeNode>> m_treeModel;
    QHash<quint64, std::shared_ptr<ChartSettingCustomCellCtrl>> m_cellViewControllers;
    std::array<ChartSettingPageView *, ChartSettingPages::kKindCount> m_pages{};

    NSOutlineViewSignalSpaceEvent *m_outlineView = nullptr;
    ChartSettingOutlineModel *m_model = nullptr;
    ChartSettingCustomCell *m_cell = nullptr;
    QWidget *m_rightView = nullptr;
    QLabel *m_rangeMessage = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnApply = nullptr;
    QPushButton *m_btnApplyExistTemplate = nullptr;
    QCheckBox *m_cbIsHiddenAllTechnicalChart = nullptr;

    // The selection the window last showed; a refused leave goes back to it.
    QPersistentModelIndex m_shownSelection;
    bool m_restoringSelection = false;
    bool m_leaveRefused = false;

    // The field rule: the field being edited, and each field's text before
    // and after its last change.
    QLineEdit *m_editingField = nullptr;
    QHash<const QLineEdit *, QString> m_knownText;
    QHash<const QLineEdit *, QString> m_previousText;
};
