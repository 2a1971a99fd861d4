/*
 * Asks which of four clearing options to apply to a currency's trend lines, two of them with a
 * count. The constructor builds the controls, the radio and text handlers keep the OK button in
 * step with the input, and OK checks the count once more before accepting. The answer stays in the
 * members for the caller to read after the modal run, with m_isOKPush telling whether it counts.
 */
#include "chart/tools/TrendlineLimitationDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "chart/alerts/ChartDataWindows.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "ui/formatters/ValidateIntFrom0To999.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

TrendlineLimitationDlg::TrendlineLimitationDlg(const QString &currency, QWidget *parent)
    : QDialog(parent),
      m_currencyStr(currency)
{
    setObjectName(QStringLiteral("TrendlineLimitationDlg"));
    windowDidLoad();
}

void TrendlineLimitationDlg::windowDidLoad()
{
    m_infoLbl = new QLabel(this);
    m_infoLbl->setObjectName(QStringLiteral("infoLbl"));
    m_infoLbl->setWordWrap(true);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_clearTypeRadioBtn = new RadioMatrix(4, 1, m_groupBox);
    m_clearTypeRadioBtn->setObjectName(QStringLiteral("clearTypeRadioBtn"));
    const char *options[] = {"TLLM_type_check_1", "TLLM_type_check_2", "TLLM_type_check_3", "TLLM_type_check_4"};
    // The row number doubles as the cell's tag, so tags 1 and 2 are the options with a count
    // field, and countFieldOf() relies on that.
    for (int row = 0; row < 4; ++row)
        m_clearTypeRadioBtn->setCell(row, 0, row, text(options[row]));
    const auto countField = [this](const char *name, int row) {
        auto *field = new QLineEdit(m_clearTypeRadioBtn);
        field->setObjectName(QString::fromLatin1(name));
        field->setFixedWidth(48);
        field->setAlignment(Qt::AlignRight);
        (new ValidateIntFrom0To999(field))->attachTo(field);
        setTextFieldColours(field);
        m_clearTypeRadioBtn->gridLayout()->addWidget(field, row, 1, Qt::AlignLeft);
        // textEdited fires for the user's typing but not for setText(), so the handler can rewrite
        // the field without calling itself.
        connect(field, &QLineEdit::textEdited, this, [this, field] { controlTextDidChange(field); });
        return field;
    };
    m_numClearFirstTF = countField("numClearFirstTF", 1);
    m_numClearLastTF = countField("numClearLastTF", 2);
    m_clearTypeRadioBtn->gridLayout()->setColumnStretch(2, 1);
    auto *group = new QVBoxLayout(m_groupBox);
    group->addWidget(m_clearTypeRadioBtn);
    m_OKBtn = new QPushButton(this);
    m_OKBtn->setObjectName(QStringLiteral("OKBtn"));
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_OKBtn);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_infoLbl);
    top->addWidget(m_groupBox);
    top->addLayout(buttons);
    m_infoLbl->setMinimumWidth(360);

    ChartDataWindows::applyTheme(this, {m_infoLbl});
    setWindowTitle(platform::format(QStringLiteral("%@%@"), m_currencyStr, text("TLLM_screen_title")));
    m_infoLbl->setText(text("TLLM_information_lable"));
    const QColor label = ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
    setTitleColor(m_groupBox, text("TLLM_groupbox_title"), label);
    m_clearTypeRadioBtn->setTextColor(label);
    // The fourth option is the chosen one at opening.
    m_clearTypeRadioBtn->selectCellWithTag(3);
    m_OKBtn->setText(text("TLLM_ok_button_title"));
    m_cancelBtn->setText(text("TLLM_cancel_button_title"));
    m_OKBtn->setDefault(true);
    // Both start disabled because the option selected above takes no count. The preset 1 means
    // that choosing a count option leaves OK enabled straight away.
    for (QLineEdit *field : {m_numClearFirstTF, m_numClearLastTF}) {
        field->setEnabled(false);
        field->setText(QStringLiteral("1"));
    }
    // Starting values only; pushOKButton() reads the selection again, so these do not mirror the
    // option shown.
    m_selectedRow = 0;
    m_clearNumber = 0;
    m_isOKPush = false;

    // Connected last, so the selection made during setup cannot run a handler on half-prepared
    // controls.
    connect(m_clearTypeRadioBtn, &RadioMatrix::activated, this, &TrendlineLimitationDlg::pushRadioGroupClearType);
    connect(m_OKBtn, &QPushButton::clicked, this, &TrendlineLimitationDlg::pushOKButton);
    connect(m_cancelBtn, &QPushButton::clicked, this, &TrendlineLimitationDlg::pushCancelButton);
}

void TrendlineLimitationDlg::showModalWindowWithParentWindow(QWidget *parent)
{
    ChartDataWindows::runModal(this, parent ? parent->window() : nullptr);
}

// Null means the option takes no count, which the callers treat as nothing to check.
QLineEdit *TrendlineLimitationDlg::countFieldOf(int option) const
{
    return option == 1 ? m_numClearFirstTF : option == 2 ? m_numClearLastTF : nullptr;
}

void TrendlineLimitationDlg::pushRadioGroupClearType()
{
    // Ends any edit of a count field first.
    m_clearTypeRadioBtn->setFocus(Qt::OtherFocusReason);
    const int option = m_clearTypeRadioBtn->selectedTag();
    m_numClearFirstTF->setEnabled(option == 1);
    m_numClearLastTF->setEnabled(option == 2);
    const QLineEdit *count = countFieldOf(option);
    // Only the chosen option's field matters. If the field of option 1 is emptied, OK goes off;
    // choosing option 3 turns it on again, and going back to option 1 turns it off.
    m_OKBtn->setEnabled(!count || !count->text().isEmpty());
}

void TrendlineLimitationDlg::controlTextDidChange(QLineEdit *field)
{
    if (!field)
        return;
    if (field->text().isEmpty()) {
        m_OKBtn->setEnabled(false);
        return;
    }
    m_OKBtn->setEnabled(true);
    // Typing is brought to the plain number within the limit: with a limit of at least 7, "007"
    // parses to 7 and becomes "7", while a larger number than kLinesPerPair becomes the limit. A 0
    // is let through here and handled on OK.
    const qint64 value = std::min<qint64>(field->text().toLongLong(), kLinesPerPair);
    const QString shown = platform::format(QStringLiteral("%i"), int(value));
    // Written only when different, since setText() moves the cursor to the end and clears the undo
    // history.
    if (field->text() != shown)
        field->setText(shown);
}

void TrendlineLimitationDlg::pushOKButton()
{
    // Stored before the count is checked, so a refused OK has already changed it; m_isOKPush is
    // set only once the input is accepted.
    m_selectedRow = m_clearTypeRadioBtn->selectedTag();
    if (QLineEdit *count = countFieldOf(int(m_selectedRow))) {
        m_clearNumber = count->text().toLongLong();
        // A count of 0 is taken back to 1; the dialog stays.
        if (m_clearNumber <= 0) {
            count->setText(QStringLiteral("1"));
            return;
        }
        // Capped here too, so the result keeps to the limit however the text got into the field.
        // Options without a count skip this block and leave m_clearNumber as it was.
        m_clearNumber = std::min(m_clearNumber, kLinesPerPair);
    }
    m_isOKPush = true;
    accept();
}

// Leaves the result members alone, so after a refused OK followed by Cancel m_selectedRow can hold
// a choice that was not confirmed.
void TrendlineLimitationDlg::pushCancelButton()
{
    reject();
}
