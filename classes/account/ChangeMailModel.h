#pragma once
// A row of the notification-mail settings (ChangeMailCtrl): the label of a
// kind of notification and the codes chosen for the first and the second
// mail address (1 send, 2 do not send; for the execution range, kind 22:
// 1 all, 2 streaming orders left out, 0 none), with the conversions between
// the service's record and the rows and the choices of the table's cells.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "WebService/dto/MailSettingDto.h"

struct ChangeMailModel
{
    QString notificationMailName;
    int valueForMailAddress1 = 0;
    int valueForMailAddress2 = 0;
};

namespace changemail {

// The kinds shown, in the table's order (the execution row, kind 2, holds
// kind 22 too).
const QList<int> &arrMailKey();
// The label of kinds 1 to 16 (nothing for another).
OptionalText getNotificationMailName(int kind);

// The rows of a record by kind (1 to 11, 14, 15, 16 and 22); a code is the
// field's leading integer (0 when empty or missing). Nothing: no rows' codes.
QMap<int, ChangeMailModel> mailSettingDtoToTableData(const std::optional<MailSettingDto> &dto);
// A new record of the rows and the two addresses: each code as its decimal
// text; kind 22's 0 as "", kinds 12 and 13 always "2".
MailSettingDto tableDataToMailSettingDto(const QMap<int, ChangeMailModel> &rows, const OptionalText &mailAddress,
                                         const OptionalText &mobileMailAddress);
// The record with a new second address: every second-address code "1".
void addSecondAddress(MailSettingDto &dto, const QString &address);

// The choices of a row's cell and the index shown for its codes; address 1
// or 2.
QStringList choicesOf(int kind);
int choiceIndex(const QMap<int, ChangeMailModel> &rows, int kind, int address);
void choose(QMap<int, ChangeMailModel> &rows, int kind, int address, int index);

} // namespace changemail
