/*
 * Edits the notification-mail settings in a table with one row per kind of mail and one column per
 * address, then sends them to the service. The working state is m_dicModel plus the two addresses;
 * currentRecord turns it back into a record, and m_mailSettingDto is a snapshot renewed after
 * changes. Clicking an address header chooses the column that Edit and Delete act on, and the
 * address editor returns its result through the delegate methods. Decide locks the window, sends
 * the record on a worker and closes the window when the reply arrives, leaving what follows to the
 * delegate.
 */
#include "account/ChangeMailCtrl.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "WebService/WebService.h"
#include "account/AccountListTable.h"
#include "account/AccountServiceCall.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "mainwindow/api/ShellRequests.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

namespace {

using accountservice::Outcome;

// Empty text counts as blank because the loop never runs; tabs count as blank too.
bool isBlankText(const QString &text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

} // namespace

// The kinds' rows: their labels, and the two addresses as the headers of
// the address columns (the pop-ups are hosted over the cells).
class ChangeMailCtrl::Rows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // The table is flat, so a valid parent has no children.
        return parent.isValid() ? 0 : int(changemail::arrMailKey().size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Columns 1 and 2 give no data, as combo boxes cover their cells.
        if (role != Qt::DisplayRole || index.column() != 0 || index.row() >= rowCount())
            return {};
        return changemail::getNotificationMailName(changemail::arrMailKey().at(index.row())).value_or(QString());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 1 ? first : section == 2 ? second : QString();
    }
    void setAddresses(const QString &a, const QString &b)
    {
        first = a;
        second = b;
        // Makes attached views read all three headers again.
        emit headerDataChanged(Qt::Horizontal, 0, 2);
    }

private:
    QString first;
    QString second;
};

// A missing record counts as a failed load even if the caller reports no error. After that only
// Cancel is usable: the other buttons are off and their handlers return at once.
ChangeMailCtrl::ChangeMailCtrl(const std::optional<MailSettingDto> &mailSetting, bool havingErrorWhenLoadingData,
                               const NSCustomResult &resultFromService, QWidget *parent)
    : AccountDialog(QStringLiteral("ChangeMailCtrl"), parent),
      m_mailSettingDto(mailSetting),
      m_havingErrorWhenLoadingData(havingErrorWhenLoadingData || !mailSetting),
      m_resultFromService(resultFromService)
{
    AccountWindowParts &p = parts();
    // Column 0 names the kind; columns 1 and 2 hold the first and second address. The column
    // number doubles as the address number in m_numOfMail, choiceOf and isAddressColumnShown, so
    // reordering columns would break them all.
    m_contentTable = new AccountListTable(ColumnCatalogue({{QStringLiteral("notificationMail"), QString(), 200},
                                                           {QStringLiteral("mailAddress1"), QString(), 230},
                                                           {QStringLiteral("mailAddress2"), QString(), 230}}),
                                          this);
    m_contentTable->setObjectName(QStringLiteral("contentTable"));
    m_contentTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_contentTable->setFocusPolicy(Qt::NoFocus);
    m_contentTable->setColumnHeadersClickable(true);
    m_rows = new Rows(this);
    // The model has to be in place before showChoices puts combo boxes on its indexes.
    m_contentTable->setModel(m_rows);
    m_btnAdd = p.newButton("btnAdd", "CM_btnAdd");
    m_btnEdit = p.newButton("btnEdit", "CM_btnEdit");
    m_btnDelete = p.newButton("btnDelete", "CM_btnDelete");
    m_btnDecide = p.newButton("btnDecide", "CM_btnDecide");
    m_btnCancel = p.newButton("btnCancel", "CM_btnCancel");
    p.addTooltip(m_btnAdd, "CM_btnAddToolTip");
    p.addTooltip(m_btnEdit, "CM_btnEditToolTip");
    p.addTooltip(m_btnDelete, "CM_btnDeleteToolTip");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnEdit);
    buttons->addWidget(m_btnDelete);
    buttons->addStretch(1);
    buttons->addWidget(m_btnDecide);
    buttons->addWidget(m_btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_contentTable, 1);
    layout->addLayout(buttons);
    resize(720, 346);
    connect(m_btnAdd, &QPushButton::clicked, this, [this] { actBtnAddClicked(); });
    connect(m_btnEdit, &QPushButton::clicked, this, [this] { actBtnEditClicked(); });
    connect(m_btnDelete, &QPushButton::clicked, this, [this] { actBtnDeleteClicked(); });
    connect(m_btnDecide, &QPushButton::clicked, this, [this] { actBtnDecideClicked(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { actBtnCancelClicked(); });
    connect(m_contentTable, &AccountListTable::columnHeaderClicked, this,
            [this](int column) { didClickTableColumn(column); });
}

ChangeMailCtrl::~ChangeMailCtrl()
{
    // The editor is made without a parent, so Qt does not free it with this window. It also holds
    // this object as its delegate and must not outlive it.
    delete m_addAndEditMailBox.data();
}

void ChangeMailCtrl::windowDidLoad()
{
    setWindowTitle(text("CM_windowTitle"));
    m_contentTable->setControlRowHeight(fixedRowHeight());
    m_contentTable->changeFontSize();
    // Fills the addresses and the choice model that deleteColumns reads, so it has to come first.
    mailSettingDtoToTableData(m_mailSettingDto);
    deleteColumns();
}

// ---------------------------------------------------------------------------
// Rows and columns

void ChangeMailCtrl::mailSettingDtoToTableData(const std::optional<MailSettingDto> &dto)
{
    // A missing address stays apart from an empty one here, because the Add button depends on that
    // difference.
    m_mailAddress = dto ? dto->mailAddress : std::nullopt;
    m_mobileMailAddress = dto ? dto->mobileMailAddress : std::nullopt;
    m_dicModel = changemail::mailSettingDtoToTableData(dto);
}

MailSettingDto ChangeMailCtrl::currentRecord() const
{
    // Reads the working state, not m_mailSettingDto, so a change has to reach the model or the
    // address fields to be sent.
    return changemail::tableDataToMailSettingDto(m_dicModel, m_mailAddress, m_mobileMailAddress);
}

bool ChangeMailCtrl::isAddressColumnShown(int address) const
{
    return !m_contentTable->isColumnHidden(address);
}

QComboBox *ChangeMailCtrl::choiceOf(int kind, int address) const
{
    // Null for an unknown kind, and also for a cell that has no combo box yet, which is how
    // showChoices knows to make one.
    const int row = int(changemail::arrMailKey().indexOf(kind));
    return row < 0 ? nullptr : qobject_cast<QComboBox *>(m_contentTable->indexWidget(m_rows->index(row, address)));
}

// Recomputes buttons, column visibility and choices from the current state; call it whenever an
// address is added or removed. With a loaded record, an empty second address enables Add and hides
// column 2, a filled one disables Add and shows the column, and a missing one does neither: Add is
// off and the column hidden.
void ChangeMailCtrl::deleteColumns()
{
    const bool loaded = !m_havingErrorWhenLoadingData;
    m_btnEdit->setEnabled(false);
    m_btnDelete->setEnabled(false);
    // Add only for an empty second address (not one missing altogether).
    m_btnAdd->setEnabled(loaded && m_mobileMailAddress && m_mobileMailAddress->isEmpty());
    m_btnDecide->setEnabled(loaded);
    // Reset before showChoices below, which would otherwise still highlight the old column.
    m_numOfMail = 0;
    const bool first = loaded && m_mailAddress.has_value();
    const bool second = loaded && m_mobileMailAddress && !isBlankText(*m_mobileMailAddress);
    m_contentTable->setColumnHidden(1, !first);
    m_contentTable->setColumnHidden(2, !second);
    showAddresses();
    showChoices();
    // An address column shown (a second address added) widens the list:
    // the window grows to show it, within the screen.
    m_contentTable->updateGeometry();
    parts().growToLayout();
}

void ChangeMailCtrl::showChoices()
{
    const QList<int> &kinds = changemail::arrMailKey();
    for (int row = 0; row < kinds.size(); ++row) {
        const int kind = kinds.at(row);
        for (int address : {1, 2}) {
            // Each combo box is made and connected once; later calls only renew its index and
            // colour, so this method can be run as often as needed.
            auto *combo = choiceOf(kind, address);
            if (!combo) {
                combo = new QComboBox;
                combo->setObjectName(QStringLiteral("choice%1_%2").arg(kind).arg(address));
                combo->addItems(changemail::choicesOf(kind));
                // The activated signal comes from the user's choice only, so setCurrentIndex below
                // does not run setChoice.
                connect(combo, &QComboBox::activated, this,
                        [this, kind, address](int index) { setChoice(kind, address, index); });
                // As large as the list's texts, the row high enough for it.
                combo->setFont(columnDataFont(m_contentTable, address));
                // The table takes ownership of the combo box, which was created without a parent.
                m_contentTable->setIndexWidget(m_rows->index(row, address), combo);
                m_contentTable->fitRowsToControl(combo);
            }
            combo->setCurrentIndex(changemail::choiceIndex(m_dicModel, kind, address));
            // The address column chosen by its header stands out.
            QPalette palette = combo->palette();
            const OptionalColor highlight = ColorDataBases::colorHightLightOddEvenList();
            // Falls back to the default palette's button colour, which also removes the highlight
            // from a column no longer chosen.
            palette.setColor(QPalette::Button,
                             m_numOfMail == address && highlight ? *highlight : QPalette().color(QPalette::Button));
            combo->setPalette(palette);
        }
    }
}

void ChangeMailCtrl::setChoice(int kind, int address, int index)
{
    // The model changes first, because currentRecord builds the snapshot from it.
    changemail::choose(m_dicModel, kind, address, index);
    m_mailSettingDto = currentRecord();
}

void ChangeMailCtrl::didClickTableColumn(int column)
{
    if (m_havingErrorWhenLoadingData || m_updating)
        return;
    // A click on the kind column gives 0, which clears the choice and turns Edit and Delete off.
    m_numOfMail = column == 1 || column == 2 ? column : 0;
    // True when exactly one of the two address columns is shown. With a first address and an empty
    // second one, a click on header 1 therefore enables Edit and Add and leaves Delete off.
    const bool twoColumns = isAddressColumnShown(1) != isAddressColumnShown(2);
    m_btnEdit->setEnabled(m_numOfMail != 0);
    m_btnDelete->setEnabled(m_numOfMail == 2);
    if (m_numOfMail == 1)
        m_btnAdd->setEnabled(twoColumns && m_mobileMailAddress && m_mobileMailAddress->isEmpty());
    else if (m_numOfMail == 2)
        m_btnAdd->setEnabled(false);
    showChoices();
}

// ---------------------------------------------------------------------------
// Add, Edit, Delete

void ChangeMailCtrl::openEditor(const OptionalText &address, int numOfMail, bool editing)
{
    // The editor gets the current record because an accepted Add hands back a whole record that
    // replaces this one; choices made in the table before the Add would be lost with an older one.
    auto *editor = new AddAndEditMailAddressCtrl(currentRecord(), address, numOfMail, editing);
    if (m_addAndEditMailBox)
        m_addAndEditMailBox->deleteLater();
    m_addAndEditMailBox = editor;
    editor->setDelegate(this);
    editor->setBelowWindow(this);
    centerWindowOnWindow(editor, this);
    showModalWindowAboveParent(editor, this);
}

void ChangeMailCtrl::actBtnAddClicked()
{
    if (m_havingErrorWhenLoadingData || m_updating)
        return;
    // No starting text, and number 2, since only the second address can be added.
    openEditor(std::nullopt, 2, false);
}

void ChangeMailCtrl::actBtnEditClicked()
{
    if (m_havingErrorWhenLoadingData || m_updating || m_numOfMail == 0)
        return;
    openEditor(m_numOfMail == 1 ? m_mailAddress : m_mobileMailAddress, m_numOfMail, true);
}

void ChangeMailCtrl::actBtnDeleteClicked()
{
    // The first address cannot be deleted, only edited.
    if (m_havingErrorWhenLoadingData || m_updating || m_numOfMail != 2)
        return;
    // The second address's codes stay as the table shows them.
    m_mobileMailAddress = QString();
    m_mailSettingDto = currentRecord();
    // The second address is now empty rather than missing, so this hides its column and enables
    // Add again.
    deleteColumns();
}

void ChangeMailCtrl::addMailDelegateWithMailSettingDto(const MailSettingDto &dto)
{
    m_mailSettingDto = dto;
    // Both addresses and the choice model are read again from the editor's record before the new
    // column is shown.
    mailSettingDtoToTableData(dto);
    deleteColumns();
}

void ChangeMailCtrl::editMailDelegate(const QString &address, bool isMailAddress)
{
    (isMailAddress ? m_mailAddress : m_mobileMailAddress) = address;
    // The editor refuses blank text, so an edit never changes which columns are shown and renewing
    // the titles is enough.
    m_mailSettingDto = currentRecord();
    showAddresses();
}

void ChangeMailCtrl::showAddresses()
{
    // The address texts go both to the model's headers and to the table's own column titles, which
    // have to agree; a missing address becomes empty text.
    m_rows->setAddresses(textOrEmpty(m_mailAddress), textOrEmpty(m_mobileMailAddress));
    m_contentTable->setColumnTitle(1, textOrEmpty(m_mailAddress));
    m_contentTable->setColumnTitle(2, textOrEmpty(m_mobileMailAddress));
}

void ChangeMailCtrl::actCancelClickOnAddAndEditMailAddressCtrl(bool cancelled)
{
    if (cancelled)
        return;
    // Arrives with false after an accepted edit too, so the column has to be chosen again before
    // the next Edit or Delete.
    m_numOfMail = 0;
    m_btnEdit->setEnabled(false);
    m_btnDelete->setEnabled(false);
    showChoices();
}

// ---------------------------------------------------------------------------
// Decide

void ChangeMailCtrl::actBtnDecideClicked()
{
    // Settings that were never loaded are not sent.
    if (m_havingErrorWhenLoadingData || m_updating)
        return;
    // Set before the call starts; until showUpdateResult clears it, the button handlers, header
    // clicks and closeEvent are all turned away.
    m_updating = true;
    lockWindowInput(this);
    for (QPushButton *button : {m_btnAdd, m_btnEdit, m_btnDelete, m_btnDecide, m_btnCancel})
        button->setEnabled(false);
    // Copied into both callbacks: the worker then reads nothing from the window, and a refused
    // update can give the delegate exactly the record that was sent.
    const MailSettingDto sent = currentRecord();
    m_mailSettingDto = sent;
    accountservice::call<NSCustomResult>(
        this, QStringLiteral("ChangeMailCtrl.Update"),
        [sent](WebService &service) {
            NSCustomResult result;
            service.updateMailDeliverySetting(
                sent, result, methodTag(QStringLiteral("ChangeMailCtrl"), QStringLiteral("updateNotificationMail")));
            return result;
        },
        [this, sent](const NSCustomResult &result) { showUpdateResult(sent, result); });
}

void ChangeMailCtrl::showUpdateResult(const MailSettingDto &sent, const NSCustomResult &result)
{
    // Cleared before closeWindow, because closeEvent ignores a close while it is set.
    m_updating = false;
    m_resultFromService = result;
    unlockWindowInput(this);
    closeWindow();
    // This window is closed by now, so the alerts go over the main window.
    QWidget *main = shellRequests().window();
    switch (accountservice::outcomeOf(result)) {
    case Outcome::Success: {
        AlertDlgCtrl alert(text("DecideMailAddr_titleWarning"), text("DecideMailAddr_textWarning"),
                           QStringLiteral("OK"));
        alert.setImageIcon(MessageDialogBase::informationIcon());
        alert.showAlertWindow(main);
        return;
    }
    case Outcome::Refused: {
        // The looked-up title has a placeholder, which the second localized text fills.
        AlertDlgCtrl alert(localizedString(QStringLiteral("CM_Update_Error_Title")).arg(text("CM_DLG_WD_Error_Title")),
                           textOrEmpty(result.message), QStringLiteral("OK"));
        alert.showAlertWindow(main);
        // Told only after the alert call has returned, so the reopened window follows the message.
        if (m_delegate)
            m_delegate->btnDecideOnChangeMailCtrlClicked(sent);
        return;
    }
    case Outcome::NoReply:
        // Not sent again: the settings as the service holds them.
        if (m_delegate)
            m_delegate->mailSettingUpdateLost();
        return;
    case Outcome::Handled:
        return;
    }
}

void ChangeMailCtrl::closeEvent(QCloseEvent *event)
{
    // Staying open keeps the window there for the reply, whose handler does the closing itself.
    if (m_updating) {
        event->ignore();
        return;
    }
    AccountDialog::closeEvent(event);
}
