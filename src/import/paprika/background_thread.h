#pragma once
// Reading and preparing imports is throughput work: on a busy machine it must not keep the
// GUI thread waiting for a core. Linux gives each thread a niceness of its own; Qt's thread
// priorities do nothing under the default scheduling policy.
#include <QtGlobal>
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace pantrel::import {

inline constexpr int kBackgroundNiceness = 10;

// Lowers the calling thread's priority once; later calls on the same thread do nothing.
inline void yieldToTheInterface()
{
#ifdef Q_OS_LINUX
    thread_local bool lowered = false;
    if (!lowered) {
        lowered = true;
        setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), kBackgroundNiceness);
    }
#endif
}

} // namespace pantrel::import
