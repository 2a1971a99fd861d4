/*
 * Resolves the web engine's factory function from its shared library and caches the outcome in one
 * state for the whole process. makeParts goes through load, while isLoaded only reads the cached
 * pointer and starts no load. A path given to setLibraryPath counts only if it is set before the
 * first makeParts.
 */
#include "news/WebEngineModule.h"

#include <QLibrary>
#include "core/Log.h"
#include "platform/Bundle.h"

namespace WebEngineModule {

namespace {

struct State
{
    QString path;
    // Never unloaded: the engine keeps threads and state to the process's end.
    QLibrary *library = nullptr;
    MakeWebEngineParts make = nullptr;
    bool failed = false;
};

State &state()
{
    static State s;
    return s;
}

MakeWebEngineParts load()
{
    State &s = state();
    // One attempt is final: after a failure later calls return null without trying or logging
    // again.
    if (s.make || s.failed)
        return s.make;
    const QString path = s.path.isEmpty() ? platform::Bundle::helperPath(fileName()) : s.path;
    s.library = new QLibrary(path);
    if (s.library->load())
        s.make = reinterpret_cast<MakeWebEngineParts>(s.library->resolve(CVN_MAKE_WEB_ENGINE_PARTS));
    // Reached when the file does not load and also when it loads but lacks the entry point.
    if (!s.make) {
        s.failed = true;
        writeLog(QStringLiteral("Corvane:Error----> "),
                 QStringLiteral("web window: cannot load %1: %2").arg(path, s.library->errorString()), false);
    }
    return s.make;
}

} // namespace

QString fileName()
{
    return QStringLiteral("libcvn_webengine.so");
}

std::unique_ptr<WebEngineParts> makeParts(QWidget *window, const WebEngineHooks &hooks)
{
    const MakeWebEngineParts make = load();
    return std::unique_ptr<WebEngineParts>(make ? make(window, hooks) : nullptr);
}

bool isLoaded()
{
    return state().make != nullptr;
}

void setLibraryPath(const QString &path)
{
    state().path = path;
}

} // namespace WebEngineModule
