#pragma once
// The answer to one request of the recipe image provider. The work runs on other threads and
// reports through an ImageJob, whose queued connection to the response disappears with it:
// a cancelled and deleted response is never touched.
#include <QImage>
#include <QQuickImageProvider>
#include <atomic>
#include <memory>

namespace pantrel::recipes {

// Carries a finished image (or an error text) back to its response.
class ImageJob : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> cancelled{false};
signals:
    void done(const QImage& image, const QString& error);
};

class RecipeImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    explicit RecipeImageResponse(std::shared_ptr<ImageJob> job) : m_job(std::move(job))
    {
        connect(m_job.get(), &ImageJob::done, this, &RecipeImageResponse::onDone,
                Qt::QueuedConnection);
    }
    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_error; }
    void cancel() override { m_job->cancelled = true; }

private:
    void onDone(const QImage& image, const QString& error)
    {
        m_image = image;
        m_error = error;
        emit finished();
    }

    std::shared_ptr<ImageJob> m_job;
    QImage m_image;
    QString m_error;
};

} // namespace pantrel::recipes
