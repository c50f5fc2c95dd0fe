// Plays WAV sounds through QAudioSink, one short-lived stream per sound.
#include "platform/movie/SoundStreams.h"

#include "platform/movie/Wav.h"

#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace platform {

namespace {
// Clicks and chimes last well under a second; more overlapping than this is noise, not feedback.
constexpr int MaxStreams = 8;
} // namespace

SoundStreams::~SoundStreams() {
    // The streams go with this object; their last state changes must not reach it any more.
    for (QObject* stream : children())
        stream->disconnect();
}

void SoundStreams::play(const QByteArray& wav, QDeadlineTimer moment) {
    if (!moment.hasExpired())
        start(wav);
    ++handled_;
}

void SoundStreams::start(const QByteArray& wav) {
    if (!device_)
        device_ = QMediaDevices::defaultAudioOutput();
    if (device_->isNull() || playing_ >= MaxStreams)
        return;
    const std::optional<movie::WavInfo> info = movie::parseWav(wav);
    if (!info || info->samples.isEmpty())
        return;
    QAudioFormat format;
    format.setSampleRate(info->sampleRate);
    format.setChannelCount(info->channels);
    format.setSampleFormat(info->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device_->isFormatSupported(format))
        return;
    auto* sink = new QAudioSink(*device_, format, this);
    auto* samples = new QBuffer(sink);
    samples->setData(info->samples.toByteArray());
    samples->open(QIODevice::ReadOnly);
    ++playing_;
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink](QAudio::State state) {
        if (state != QAudio::IdleState && state != QAudio::StoppedState)
            return;
        sink->disconnect();
        sink->stop();
        sink->deleteLater();
        --playing_;
    });
    sink->start(samples);
}

} // namespace platform
