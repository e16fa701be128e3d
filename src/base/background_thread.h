#pragma once
// Reading and preparing imports, or writing the catalogue's snapshot, is throughput work: on
// a busy machine it must not keep the GUI thread waiting for a core. Linux gives each thread
// a niceness of its own; Qt's thread priorities do nothing under the default scheduling
// policy.
#include <QtGlobal>
#ifdef Q_OS_LINUX
#include <malloc.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace pantrel::base {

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

// Hands memory freed by this process back to the system. glibc keeps what each thread frees
// for that thread's later use; after a thread has built and dropped tens of megabytes (a
// library's entries, an index), that would stay counted against the process for nothing.
inline void handBackFreedMemory()
{
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pantrel::base
