// Faults that the test controls arm for a service path: answer a given
// result code, send a body that is not JSON, send nothing, answer late,
// answer when the test releases the answer, or perform the operation and
// lose its answer.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct Fault {
    QString path;           // normalised service path, or "*" for every path
    QString mode;           // "result", "broken", "empty", "delay", "hold", "lost"
    QString result;         // mode "result": the result code
    QString message;        // mode "result": the message (optional)
    int delayMs = 0;        // mode "delay"
    int remaining = 1;      // requests left; -1 for every request until reset
    int skip = 0;           // requests of the path that pass untouched first
};

class FaultInjector
{
public:
    // Arms a fault from the control body; false with a reason on bad input.
    bool add(const QJsonObject &spec, QString *error);
    // The fault that applies to this request, counted down; none when none is armed.
    std::optional<Fault> take(const QString &requestPath);
    void clear() { m_faults.clear(); }
    QJsonArray list() const;

    // "/fx/a/b", "fx/a/b" and "a/b" all name the service path "a/b".
    static QString normalise(const QString &path);

private:
    QList<Fault> m_faults;
};
