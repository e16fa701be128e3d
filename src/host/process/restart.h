#pragma once
// Process control: restart the application (after an update has replaced the executable).
#include <QString>

namespace pantrel::host {

// Quits the event loop and, once the application is shutting down, starts `program` again
// as a detached process. Services that must let go of shared resources first (the
// single-instance socket) do so on QCoreApplication::aboutToQuit, which runs before this.
void restartApplication(const QString& program);

} // namespace pantrel::host
