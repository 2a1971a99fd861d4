/*
 * Guards a block's name, titles and values with one mutex per object. Getters return copies made
 * under the lock, so a caller's list is unaffected by later setters. Separate getter calls can
 * straddle a change by another thread; copying the whole object takes all three under a single
 * lock.
 */
#include "chartmodel/series/CSVData.h"

CSVData::CSVData(const CSVData &other)
{
    QMutexLocker locker(&other.m_lock);
    m_name = other.m_name;
    m_arrInfo = other.m_arrInfo;
    m_arrPoints = other.m_arrPoints;
}

CSVData &CSVData::operator=(const CSVData &other)
{
    if (this != &other) {
        // The source is copied and its lock released before this object's lock is taken. As the
        // two are never held together, a = b on one thread and b = a on another can't deadlock.
        const CSVData copy(other);
        QMutexLocker locker(&m_lock);
        m_name = copy.m_name;
        m_arrInfo = copy.m_arrInfo;
        m_arrPoints = copy.m_arrPoints;
    }
    return *this;
}

QString CSVData::name() const
{
    QMutexLocker locker(&m_lock);
    return m_name;
}

void CSVData::setName(const QString &name)
{
    QMutexLocker locker(&m_lock);
    m_name = name;
}

QStringList CSVData::arrInfo() const
{
    QMutexLocker locker(&m_lock);
    return m_arrInfo;
}

void CSVData::setArrInfo(const QStringList &arrInfo)
{
    QMutexLocker locker(&m_lock);
    m_arrInfo = arrInfo;
}

QList<QVariantList> CSVData::arrPoints() const
{
    QMutexLocker locker(&m_lock);
    return m_arrPoints;
}

void CSVData::setArrPoints(const QList<QVariantList> &arrPoints)
{
    QMutexLocker locker(&m_lock);
    m_arrPoints = arrPoints;
}
