// The sample cache: upload on first use (the benchmark plays each sound once beforehand), play by name.
#include "bench/sound/SampleCache.h"

#include "platform/movie/Wav.h"

#include <thread>

namespace {

// The first play of a sound names it and uploads it to the server, and each play then asks for it
// by that name. The callbacks run on the main loop's thread, so once the loop runs, the caller's
// thread takes its lock to use the context or a stream, and the flags and the count the callbacks
// set are atomic. An Upload lives on the caller's stack while callbacks point to it, so upload()
// waits for the stream to end before it returns.
struct Upload {
    pa_stream* stream;
    QByteArray samples;
    std::atomic<bool> done = false;
};

} // namespace

SampleCache::SampleCache() : loop_(pa_threaded_mainloop_new()), props_(pa_proplist_new()) {
    pa_proplist_sets(props_, PA_PROP_APPLICATION_NAME, "Kivora");
    pa_proplist_sets(props_, PA_PROP_APPLICATION_ID, "org.kivora.Kivora");
    pa_proplist_sets(props_, PA_PROP_APPLICATION_ICON_NAME, "kivora");
    pa_proplist_sets(props_, PA_PROP_MEDIA_ROLE, "game");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Kivora", props_);
    pa_context_set_state_callback(
        context_,
        [](pa_context* c, void* self) {
            if (pa_context_get_state(c) == PA_CONTEXT_READY)
                static_cast<SampleCache*>(self)->ready_ = true;
        },
        this);
    // Connecting before the loop starts needs no lock. With autospawn off, no server is started
    // when none runs, and ready_ stays false.
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    pa_threaded_mainloop_start(loop_);
}

SampleCache::~SampleCache() {
    pa_threaded_mainloop_lock(loop_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    // Stopping waits for the loop's thread, so the lock must be released first or the two would
    // deadlock.
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    pa_proplist_free(props_);
}

void SampleCache::upload(const std::string& name, const QByteArray& wav) {
    const auto info = platform::movie::parseWav(wav);
    if (!info)
        return;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(info->sampleRate), std::uint8_t(info->channels)};
    Upload up{nullptr, info->samples.toByteArray()};
    pa_threaded_mainloop_lock(loop_);
    up.stream = pa_stream_new_with_proplist(context_, name.c_str(), &spec, nullptr, props_);
    pa_stream_set_state_callback(
        up.stream,
        [](pa_stream* s, void* u) {
            if (pa_stream_get_state(s) == PA_STREAM_TERMINATED || pa_stream_get_state(s) == PA_STREAM_FAILED)
                static_cast<Upload*>(u)->done = true;
        },
        &up);
    pa_stream_set_write_callback(
        up.stream,
        [](pa_stream* s, std::size_t, void* u) {
            auto& upload = *static_cast<Upload*>(u);
            // One write carries all the bytes announced to pa_stream_connect_upload. Finishing
            // then ends the stream, and its state callback sets done.
            pa_stream_write(s, upload.samples.constData(), std::size_t(upload.samples.size()), nullptr, 0,
                            PA_SEEK_RELATIVE);
            pa_stream_finish_upload(s);
        },
        &up);
    pa_stream_connect_upload(up.stream, std::size_t(up.samples.size()));
    pa_threaded_mainloop_unlock(loop_);
    // This waits without the lock, since the callback that sets done cannot run while this thread
    // holds it.
    while (!up.done)
        std::this_thread::yield();
    pa_threaded_mainloop_lock(loop_);
    pa_stream_unref(up.stream);
    pa_threaded_mainloop_unlock(loop_);
}

void SampleCache::play(const QByteArray& wav) {
    // Sounds are told apart by their bytes, so equal data share one name; the first is "kivora-0".
    auto found = names_.find(wav);
    if (found == names_.end()) {
        found = names_.emplace(wav, "kivora-" + std::to_string(names_.size())).first;
        upload(found->second, wav);
    }
    pa_threaded_mainloop_lock(loop_);
    // Dropping the reference does not cancel the request: the callback still comes with the
    // server's answer.
    pa_operation_unref(pa_context_play_sample_with_proplist(
        context_, found->second.c_str(), nullptr, PA_VOLUME_NORM, props_,
        [](pa_context*, std::uint32_t sinkInput, void* self) {
            if (sinkInput != PA_INVALID_INDEX)
                ++static_cast<SampleCache*>(self)->delivered_;
        },
        this));
    pa_threaded_mainloop_unlock(loop_);
}
