#pragma once
// Page 7 of the order settings window: the quick-order defaults (the working
// copy's quickOrderSetting): the layout the quick-order commands open, how
// all positions of a pair are settled, the close-and-reverse buttons and
// their confirmation, and the initial look of the large, standard and
// horizontal windows.
//
// Rules: stop loss and trailing stop (sub-items 2 and 3) exclude each other
// in each layout; the horizontal window keeps at least one area (or the
// close-and-reverse buttons), else the alert shows and the clicked box is
// ticked again. Switching the close-and-reverse buttons on and the all-close
// method to streaming ask first; these two answers go into the working copy
// at once (a refusal puts the control back on the next turn of the event
// loop). Everything else waits for updateSettings.
#include <QList>
#include "settings/BaseOrderSettingViewCtrl.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class RadioMatrix;

class QuickOrderSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    explicit QuickOrderSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);

    const char *titleKey() const override { return "ORD_STG_menu_item_quick_order"; }
    void updateSettings() override;
    void viewIsAddedToSuperView() override { superViewDidResize(); }
    void superViewDidResize() override;

    void initValue();
    // Actions.
    void actSubItem2(QCheckBox *subItem2, QCheckBox *subItem3);
    void actSubItem3(QCheckBox *subItem2, QCheckBox *subItem3);
    void itemHorizontalCheck(QCheckBox *clicked);
    void onChangeShowingDotenButton();
    void onChangeAllCloseOrderMethod();

    QCheckBox *cbCommonItem() const { return m_cbCommonItem; }
    QComboBox *cbDefaultQuickOrderScreen() const { return m_cbDefaultQuickOrderScreen; }
    RadioMatrix *allCloseOderMethod() const { return m_allCloseOderMethod; }
    QCheckBox *cbDisplayDotenButton() const { return m_cbDisplayDotenButton; }
    QCheckBox *cbDisplayDotenConfirmScreen() const { return m_cbDisplayDotenConfirmScreen; }
    QCheckBox *cbLargeItem() const { return m_cbLargeItem; }
    QCheckBox *cbMediumItem() const { return m_cbMediumItem; }
    // Sub-items 1 to 3 of the large (0), standard (1) and horizontal (2) layouts.
    QCheckBox *subItem(int layout, int number) const { return m_subItems[layout * 3 + number - 1]; }
    const QList<QCheckBox *> &itemArr() const { return m_itemArr; }
    QWidget *containerView() const { return m_containerView; }
    QGroupBox *horizontalBox() const { return m_horizontalBox; }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    bool anyHorizontalArea() const;
    void showNoAreaAlert();

    QWidget *m_containerView = nullptr;
    QGroupBox *m_commonBox = nullptr;
    QGroupBox *m_largeBox = nullptr;
    QGroupBox *m_mediumBox = nullptr;
    QGroupBox *m_horizontalBox = nullptr;
    QCheckBox *m_cbCommonItem = nullptr;
    QLabel *m_lblDefaultQuickOrderScreen = nullptr;
    QComboBox *m_cbDefaultQuickOrderScreen = nullptr;
    QLabel *m_lbAllCloseOrderMethod = nullptr;
    RadioMatrix *m_allCloseOderMethod = nullptr;
    QCheckBox *m_cbDisplayDotenButton = nullptr;
    QCheckBox *m_cbDisplayDotenConfirmScreen = nullptr;
    QCheckBox *m_cbLargeItem = nullptr;
    QCheckBox *m_cbMediumItem = nullptr;
    QList<QCheckBox *> m_subItems; // large 1-3, medium 1-3, horizontal item 6's 1-3
    QList<QCheckBox *> m_itemArr;  // the six horizontal areas
};
