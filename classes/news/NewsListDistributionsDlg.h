#pragma once
// The news sources dialog: all sources, or any non-empty choice of the four
// vendors. The first opening takes the screen's choice; later openings show
// the choice last confirmed with OK (a cancelled change is forgotten).
// Unticking the last ticked box is refused with an alert. OK hands the
// choice (vendor names in the fixed order) to the callback. GUI thread.
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class NewsListDistributionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit NewsListDistributionsDlg(QWidget *parent = nullptr);

    // The confirmed choice goes here (didSelectedDistributions).
    void setDelegate(std::function<void(const QStringList &)> didSelectedDistributions)
    {
        m_delegate = std::move(didSelectedDistributions);
    }
    // Prepares the first opening from the screen's choice.
    void valuesToCheckboxsState(const QStringList &names);
    // Prepares a later opening from the remembered state.
    void bindLastState();
    void setActiveSelectChildDistribution(bool active);
    // A click on a box (after its state changed).
    void distributionChange(QCheckBox *sender);
    QStringList distributionsFromUIs() const;
    void okButtonClicked();
    void cancelButtonClicked();

    // Slots: 0 ratewire, 1 Halvern, 2 Marlow Wire, 3 the Japanese vendor.
    QCheckBox *vendorBox(int slot) const { return m_boxes.at(size_t(slot)); }
    QCheckBox *buttonAll() const { return m_buttonAll; }
    // The alert of an empty choice (tests answer it).
    static void setRefusalAlertForTesting(std::function<void()> alert);

private:
    std::array<QCheckBox *, 4> m_boxes{};
    QCheckBox *m_buttonAll = nullptr;
    QLabel *m_textfieldHeader = nullptr;
    bool m_buttonAllEnable = false;
    std::array<bool, 4> m_states{};
    std::function<void(const QStringList &)> m_delegate;
};
