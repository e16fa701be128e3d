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
    explicit RecipeImageResponse(std::shared_ptr<ImageJob> job) : job_(std::move(job))
    {
        connect(job_.get(), &ImageJob::done, this, &RecipeImageResponse::onDone,
                Qt::QueuedConnection);
    }
    QQuickTextureFactory* textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }
    QString errorString() const override { return error_; }
    void cancel() override { job_->cancelled = true; }

private:
    void onDone(const QImage& image, const QString& error)
    {
        image_ = image;
        error_ = error;
        emit finished();
    }

    std::shared_ptr<ImageJob> job_;
    QImage image_;
    QString error_;
};

} // namespace pantrel::recipes
