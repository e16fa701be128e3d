/*
 * Builds the bell's samples once, keeps them, and plays them through a new sink and buffer each
 * time, cutting off a bell that is still sounding.
 */
#include "recipes/cooking/ui/tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace pantrel::recipes {

QByteArray toneSamples(int sampleRate, double frequency, double gain, double seconds)
{
    const int count = int(sampleRate * seconds);
    QByteArray bytes(count * int(sizeof(qint16)), Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < count; ++i) {
        // The gain must stay within 1 or the value leaves the 16-bit range; 0.3 gives a peak of
        // 9830.
        const double value = gain * std::sin(2 * std::numbers::pi * frequency * i / sampleRate);
        out[i] = qToLittleEndian(qint16(std::lround(value * 32767)));
    }
    return bytes;
}

TonePlayer::TonePlayer() = default;
TonePlayer::~TonePlayer()
{
    // Members die in reverse order, the buffer before the sink that reads from it, so the sink has
    // to stop first.
    if (m_sink)
        m_sink->stop();
}

void TonePlayer::play()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    if (m_sink)
        m_sink->stop();
    if (m_samples.isEmpty())
        m_samples = toneSamples(format.sampleRate());
    // Replacing the sink first means the old one is gone before its buffer is freed.
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(m_samples);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer.get());
}

} // namespace pantrel::recipes
