#pragma once
// How the application ends itself and starts again. The process form starts
// the relaunch helper installed beside the executable (program and
// arguments, no shell) and quits the event loops; tests install a recorder.
#include <QString>
#include <QStringList>

class Relauncher
{
public:
    virtual ~Relauncher() = default;
    // The pause before the helper starts (one second in the process form).
    virtual void waitBeforeRelaunch() = 0;
    // Starts the helper program with the arguments; answers whether it started.
    virtual bool startRelaunchProgram(const QString &program, const QStringList &arguments) = 0;
    // Ends the application (the event loops return; the entry point cleans up).
    virtual void terminateApplication() = 0;
};

class ProcessRelauncher : public Relauncher
{
public:
    void waitBeforeRelaunch() override;
    bool startRelaunchProgram(const QString &program, const QStringList &arguments) override;
    void terminateApplication() override;
};
