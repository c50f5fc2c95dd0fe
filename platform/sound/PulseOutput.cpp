// One context and one stream on a main loop of the sound thread's own, polled with timeouts only.
#include "platform/sound/PulseOutput.h"

#include "platform/sound/PulseLibrary.h"

#include <algorithm>

namespace platform {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t FrameBytes = SoundMixer::Channels * sizeof(std::int16_t);
constexpr std::uint32_t bytesFor(std::chrono::milliseconds ms) {
    return std::uint32_t(SoundMixer::Rate * ms.count() / 1000 * FrameBytes);
}
// A sound starts at most this long after the server took it: what lies in the server ahead of it.
constexpr auto Ahead = 20ms;
// How often the server asks for more while a sound plays.
constexpr auto Refill = 5ms;
// Silence written after the last sound before the stream pauses: its tail has played by then.
constexpr auto Tail = 300ms;
// A server that takes the connection but does not answer is left after this long and tried again later.
constexpr auto AnswerWithin = 5s;
// Reconnection after a failure: quickly at first, for a server that restarts, then every few seconds.
constexpr auto FirstRetry = 100ms;
constexpr auto LastRetry = 5s;

pa_proplist* identity(const PulseLibrary& pulse) {
    pa_proplist* p = pulse.pa_proplist_new();
    pulse.pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Kivora");
    pulse.pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "org.kivora.Kivora");
    pulse.pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "kivora");
    pulse.pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, "game");
    // The volume a player sets is the game's own, not shared with every other game.
    pulse.pa_proplist_sets(p, "module-stream-restore.id", "sink-input-by-application-id:org.kivora.Kivora");
    return p;
}

} // namespace

PulseOutput::PulseOutput(const PulseLibrary& pulse, SoundRequests& requests)
    : pulse_(pulse), requests_(requests), loop_(pulse.pa_mainloop_new()), backoff_(FirstRetry) {
    const std::lock_guard lock(requests_.mutex);
    requests_.loop = loop_;
}

PulseOutput::~PulseOutput() {
    drop(Clock::now());
    {
        const std::lock_guard lock(requests_.mutex);
        requests_.loop = nullptr;
    }
    pulse_.pa_mainloop_free(loop_);
}

void PulseOutput::run() {
    while (takeRequests()) {
        const Clock::time_point now = Clock::now();
        if (!context_ && now >= retryAt_)
            connect();
        else if (context_ && !ready_ && now >= giveUpAt_)
            drop(now);
        if (pulse_.pa_mainloop_prepare(loop_, pollTimeoutUs(Clock::now())) < 0 || pulse_.pa_mainloop_poll(loop_) < 0 ||
            pulse_.pa_mainloop_dispatch(loop_) < 0)
            break;
    }
}

// Moves the sounds asked for into the mixer; false once the game asks to end.
bool PulseOutput::takeRequests() {
    std::vector<SoundRequests::Request> taken;
    {
        const std::lock_guard lock(requests_.mutex);
        if (requests_.quit)
            return false;
        taken.swap(requests_.pending);
    }
    for (const SoundRequests::Request& r : taken)
        mixer_.add(r.wav, r.asked);
    if (!ready_)
        mixer_.dropEnded(Clock::now());
    else if (corked_ && !mixer_.idle())
        play();
    return true;
}

int PulseOutput::pollTimeoutUs(Clock::time_point now) const {
    Clock::time_point until = Clock::time_point::max();
    if (!context_)
        until = retryAt_;
    else if (!ready_)
        until = giveUpAt_;
    if (until == Clock::time_point::max())
        return -1;
    return int(std::chrono::duration_cast<std::chrono::microseconds>(std::max(until - now, Clock::duration{})).count());
}

void PulseOutput::connect() {
    pa_proplist* props = identity(pulse_);
    context_ = pulse_.pa_context_new_with_proplist(pulse_.pa_mainloop_get_api(loop_), "Kivora", props);
    pulse_.pa_proplist_free(props);
    giveUpAt_ = Clock::now() + AnswerWithin;
    if (!context_) {
        drop(Clock::now());
        return;
    }
    pulse_.pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        drop(Clock::now());
}

void PulseOutput::openStream() {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(SoundMixer::Rate), std::uint8_t(SoundMixer::Channels)};
    pa_proplist* props = identity(pulse_);
    stream_ = pulse_.pa_stream_new_with_proplist(context_, "Kivora", &spec, nullptr, props);
    pulse_.pa_proplist_free(props);
    if (!stream_) {
        drop(Clock::now());
        return;
    }
    pulse_.pa_stream_set_state_callback(stream_, &PulseOutput::streamChanged, this);
    pulse_.pa_stream_set_write_callback(stream_, &PulseOutput::writable, this);
    // No prebuffering: a sound plays as soon as it is in, and an underrun is only silence.
    const pa_buffer_attr buffer{std::uint32_t(-1), bytesFor(Ahead), 0, bytesFor(Refill), std::uint32_t(-1)};
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    corked_ = true;
    if (pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        drop(Clock::now());
}

// Lets go of the connection and plans the next attempt.
void PulseOutput::drop(Clock::time_point now) {
    if (stream_) {
        pulse_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_disconnect(stream_);
        pulse_.pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pulse_.pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
        context_ = nullptr;
    }
    ready_ = false;
    retryAt_ = now + backoff_;
    backoff_ = std::min<Clock::duration>(backoff_ * 2, LastRetry);
}

// Starts the paused stream afresh: the silence it holds goes, the new sound comes next.
void PulseOutput::play() {
    pulse_.pa_operation_unref(pulse_.pa_stream_flush(stream_, nullptr, nullptr));
    pulse_.pa_operation_unref(pulse_.pa_stream_cork(stream_, 0, nullptr, nullptr));
    corked_ = false;
    silentFrames_ = 0;
}

void PulseOutput::write(std::size_t bytes) {
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t) / SoundMixer::Channels * SoundMixer::Channels);
    if (samples.empty())
        return;
    mixer_.mix(samples, Clock::now());
    pulse_.pa_stream_write(stream_, samples.data(), samples.size() * sizeof(std::int16_t), nullptr, 0,
                           PA_SEEK_RELATIVE);
    requests_.started = mixer_.started();
    requests_.longestWaitUs = std::chrono::duration_cast<std::chrono::microseconds>(mixer_.longestWait()).count();
    silentFrames_ = mixer_.idle() ? silentFrames_ + samples.size() / SoundMixer::Channels : 0;
    if (!corked_ && silentFrames_ * FrameBytes >= bytesFor(Tail)) {
        pulse_.pa_operation_unref(pulse_.pa_stream_cork(stream_, 1, nullptr, nullptr));
        corked_ = true;
    }
}

void PulseOutput::contextChanged(pa_context* context, void* self) {
    auto& out = *static_cast<PulseOutput*>(self);
    switch (out.pulse_.pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        out.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        out.drop(Clock::now());
        break;
    default:
        break;
    }
}

void PulseOutput::streamChanged(pa_stream* stream, void* self) {
    auto& out = *static_cast<PulseOutput*>(self);
    switch (out.pulse_.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        out.ready_ = true;
        out.backoff_ = FirstRetry;
        ++out.requests_.connections;
        if (!out.mixer_.idle())
            out.play();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // A refused format or a server going away: the whole connection is tried again later.
        out.drop(Clock::now());
        break;
    default:
        break;
    }
}

void PulseOutput::writable(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseOutput*>(self)->write(bytes);
}

} // namespace platform
