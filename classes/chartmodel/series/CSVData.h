#pragma once
// One block of columns of a chart's data export: a block name, the column
// titles, and one list of values per title in the same order. The chart pane
// fills one block per drawn indicator; the chart screen writes them out. Each
// of the three properties is read and replaced whole, from any thread.
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

class CSVData
{
public:
    CSVData() = default;
    CSVData(const CSVData &other);
    CSVData &operator=(const CSVData &other);

    QString name() const;
    void setName(const QString &name);
    QStringList arrInfo() const;
    void setArrInfo(const QStringList &arrInfo);
    QList<QVariantList> arrPoints() const;
    void setArrPoints(const QList<QVariantList> &arrPoints);

private:
    mutable QMutex m_lock;
    QString m_name;
    QStringList m_arrInfo;
    QList<QVariantList> m_arrPoints;
};
