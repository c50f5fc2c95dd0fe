// Each sound uploaded once to the server's sample cache, then played by name: the asynchronous API on a threaded
// main loop, one context.
#pragma once

#include "bench/sound/Candidate.h"

#include <map>
#include <pulse/pulseaudio.h>
#include <string>

class SampleCache final : public Candidate {
public:
    SampleCache();
    ~SampleCache() override;
    bool ready() const override { return ready_; }
    void play(const QByteArray& wav) override;
    int delivered() const override { return delivered_; }

private:
    void upload(const std::string& name, const QByteArray& wav);

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_proplist* props_;
    std::map<QByteArray, std::string> names_; // on the calling thread
    std::atomic<bool> ready_ = false;
    std::atomic<int> delivered_ = 0;
};
