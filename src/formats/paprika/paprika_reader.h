#pragma once
// The Paprika archive reader: one request in, progress reports and batches of recipes out.
// readPaprikaRequest does the work on the calling thread; PaprikaReaderThread runs it on a
// thread of its own and delivers the messages as queued signals.
#include "formats/paprika/reader_message.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace pantrel::import {

// Sends the messages in protocol order: zero or more "progress" and "batch", then
// "complete" or "error".
// A set `cancelled` flag ends the reading between entries without a final message.
void readPaprikaRequest(ReaderRequest request, const std::function<void(ReaderMessage)>& send,
                        const std::atomic_bool* cancelled = nullptr);

class PaprikaReaderThread : public QObject {
    Q_OBJECT
public:
    explicit PaprikaReaderThread(QObject* parent = nullptr);
    ~PaprikaReaderThread() override; // stops and joins the thread

    // Starts reading on the worker thread; the buffer moves to it. With a window, the worker
    // waits once that many sent recipes have not been released, so a receiver that inserts
    // more slowly than the archive is read does not end up holding the whole archive's photos.
    void start(ReaderRequest request, int window = 0);
    // The receiver is done with this many recipes.
    void release(int recipes);
    // Stops the worker; messages still queued for this object are dropped.
    void stop();

signals:
    void message(const pantrel::import::ReaderMessage& message);

private:
    struct Flow;
    QThread* m_thread = nullptr;
    std::shared_ptr<Flow> m_flow;
};

} // namespace pantrel::import
