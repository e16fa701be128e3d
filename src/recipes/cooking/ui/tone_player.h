#pragma once
// The timer bell: a generated sine wave (880 Hz, gain 0.3, half a second) played on the
// default audio output. Without an output, or when playing fails, it stays silent.
#include <QByteArray>
#include <memory>

class QAudioSink;
class QBuffer;

namespace pantrel::recipes {

// 16-bit signed mono PCM samples of the tone at `sampleRate`.
QByteArray toneSamples(int sampleRate, double frequency = 880, double gain = 0.3,
                       double seconds = 0.5);

class TonePlayer {
public:
    TonePlayer();
    ~TonePlayer();
    void play();

private:
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<QBuffer> m_buffer;
    QByteArray m_samples;
};

} // namespace pantrel::recipes
