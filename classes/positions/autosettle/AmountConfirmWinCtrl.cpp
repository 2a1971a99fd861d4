/*
 * Shows a read-only summary of an automatic-settlement setting between the message and the buttons
 * of a confirmation dialog. The constructor just stores the texts it is given; windowDidLoad turns
 * them into labels in a grid and then fits the window to them. Nothing is read from the settings
 * or the service here, so the caller must pass values that match what it is going to send.
 */
#include "positions/autosettle/AmountConfirmWinCtrl.h"

#include <QGridLayout>
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "ui/theme/ColorDataBases.h"

AmountConfirmWinCtrl::AmountConfirmWinCtrl(const QString &flag, const QString &criterion, const QString &orderDelete,
                                           const QString &upperAmount, const QString &lowerAmount,
                                           const QString &timeFlg, const QString &specifiedDate,
                                           const QString &specifiedTime, const QString &timeDeleteFlg,
                                           const QString &lockPosition)
    : ConfirmDlgCtrl(
        localizedString(QStringLiteral("ACWC_Window_Title")), localizedString(QStringLiteral("ACWC_Confirm_Msg_Lbl")),
        localizedString(QStringLiteral("ACWC_Ok_Btn")), localizedString(QStringLiteral("ACWC_Cancel_Btn"))),
      m_flag(flag),
      m_criterion(criterion),
      m_orderDeleteFlag(orderDelete),
      m_upperAmountText(upperAmount),
      m_lowerAmountText(lowerAmount),
      m_timeFlg(timeFlg),
      m_specifiedDate(specifiedDate),
      m_specifiedTime(specifiedTime),
      m_timeDeleteFlg(timeDeleteFlg),
      m_lockPosition(lockPosition)
{
    setObjectName(QStringLiteral("AmountConfirmWinCtrl"));
}

void AmountConfirmWinCtrl::windowDidLoad()
{
    // The base class goes first, because the summary is placed under its message.
    ConfirmDlgCtrl::windowDidLoad();
    const QString notSet = localizedString(QStringLiteral("ACWC_Not_Set"));
    // Exactly "1" reads as on; "2", the empty text and anything else read as off.
    const auto onOff = [](const QString &flag) {
        return localizedString(flag == u"1" ? QStringLiteral("ACWC_OrderDelete_On_Text")
                                            : QStringLiteral("ACWC_OrderDelete_Off_Text"));
    };
    // A label with no text of its own, used as the parent of the grid and its labels.
    QLabel *host = addLabelUnderMessage(QString());
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    const auto label = [host](const QString &text) {
        auto *l = new QLabel(text, host);
        // Texts are shown literally, never interpreted as rich text.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    int row = 0;
    m_title = label(localizedString(leadingInt(m_criterion) == 2 ? QStringLiteral("APWC_Title_Enable_Margin")
                                                                 : QStringLiteral("APWC_Title_Evaluation_Income")));
    grid->addWidget(m_title, row++, 0, 1, 3);
    // Fills one line of three cells. The row number is raised with the last cell, so the first two
    // still use the old one. An empty amount shows the "not set" text and a blank unit: "50,000"
    // gets its yen label, "" does not.
    const auto amountLine = [&](const char *labelKey, const QString &amount, const char *yenKey, QLabel **value,
                                QLabel **yen) {
        grid->addWidget(label(localizedString(QLatin1String(labelKey))), row, 0);
        *value = label(amount.isEmpty() ? notSet : amount);
        *yen = label(amount.isEmpty() ? QString() : localizedString(QLatin1String(yenKey)));
        grid->addWidget(*value, row, 1, Qt::AlignRight);
        grid->addWidget(*yen, row++, 2);
    };
    amountLine("ACWC_Upper_Lbl", m_upperAmountText, "ACWC_Upper_Yen_Lbl", &m_upperAmount, &m_upperYen);
    amountLine("ACWC_Lower_Lbl", m_lowerAmountText, "ACWC_Lower_Yen_Lbl", &m_lowerAmount, &m_lowerYen);
    m_includeLock = label(localizedString(QStringLiteral("ACWC_IncludeLockPosition_Lbl")));
    grid->addWidget(m_includeLock, row++, 0, 1, 3);
    // The line of locked positions hidden: the lines under it move up.
    m_includeLock->setVisible(m_lockPosition != u"1");
    grid->addWidget(label(localizedString(QStringLiteral("ACWC_OrderDelete_Lbl"))), row, 0);
    m_orderDelete = label(onOff(m_orderDeleteFlag));
    grid->addWidget(m_orderDelete, row++, 1, 1, 2);
    grid->addWidget(label(localizedString(QStringLiteral("ACWC_TimeAutoSettlement_Lbl"))), row, 0);
    // The time flag alone is not enough: without both a date and a time the line says "not set"
    // instead of showing half a value.
    m_dateTimeValue = label(m_timeFlg == u"1" && !m_specifiedDate.isEmpty() && !m_specifiedTime.isEmpty()
                                ? m_specifiedDate + u' ' + m_specifiedTime
                                : notSet);
    grid->addWidget(m_dateTimeValue, row++, 1, 1, 2);
    grid->addWidget(label(localizedString(QStringLiteral("ACWC_TimeOrderDelete_Lbl"))), row, 0);
    m_timeOrderDelete = label(onOff(m_timeDeleteFlg));
    grid->addWidget(m_timeOrderDelete, row++, 1, 1, 2);
    QList<QWidget *> texts;
    for (QLabel *l : host->findChildren<QLabel *>())
        texts.append(l);
    paintThemeColors(texts);
    // A QLabel takes its size hint from its text, which is empty here, so the grid's size is given
    // as the minimum. This has to come after the last row and before the window is fitted, or the
    // summary would be cut off.
    host->setMinimumSize(grid->sizeHint());
    fitWindowToMessage();
}
