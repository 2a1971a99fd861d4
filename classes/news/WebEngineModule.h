#pragma once
// The web engine's library (cvn_webengine, see engine/WebEngineParts.h),
// loaded when the first web window opens and kept loaded after: until then
// nothing of Qt WebEngine, Qt PDF or the OpenGL stack they bring is mapped
// into the client. The library is looked up where the client's helpers are
// (platform::Bundle::helperPath).
//
// Threads: GUI thread.
#include <QString>
#include <memory>
#include "news/engine/WebEngineParts.h"

namespace WebEngineModule {

// The library's file name.
QString fileName();
// The parts of one web window, or null (logged) when the library cannot be
// loaded.
std::unique_ptr<WebEngineParts> makeParts(QWidget *window, const WebEngineHooks &hooks);
bool isLoaded();
// Another file to load instead (a test program, whose folder is not the
// client's); set before the first window.
void setLibraryPath(const QString &path);

} // namespace WebEngineModule
