// The PulseAudio client library, loaded at run time: a machine without it is silent, not broken.
#pragma once

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

namespace platform {

// The one list of the library's functions, expanded twice: in the struct below to declare a
// pointer for each name, and in pulseLibrary() to look each one up. To call another function, add
// it here and include the pulse header that declares it, since both expansions take its type from
// that declaration. Each entry is also a requirement: if the installed library lacks a single
// name, pulseLibrary() returns null and the sound thread plays nothing at all. Entries have no
// separator between them, so the macro passed as F must end its own statements.
#define KIVORA_PULSE_FUNCTIONS(F)                                                                                      \
    F(pa_mainloop_new)                                                                                                 \
    F(pa_mainloop_get_api)                                                                                             \
    F(pa_mainloop_prepare)                                                                                             \
    F(pa_mainloop_poll)                                                                                                \
    F(pa_mainloop_dispatch)                                                                                            \
    F(pa_mainloop_wakeup)                                                                                              \
    F(pa_mainloop_free)                                                                                                \
    F(pa_proplist_new)                                                                                                 \
    F(pa_proplist_sets)                                                                                                \
    F(pa_proplist_free)                                                                                                \
    F(pa_context_new_with_proplist)                                                                                    \
    F(pa_context_set_state_callback)                                                                                   \
    F(pa_context_connect)                                                                                              \
    F(pa_context_get_state)                                                                                            \
    F(pa_context_disconnect)                                                                                           \
    F(pa_context_unref)                                                                                                \
    F(pa_stream_new_with_proplist)                                                                                     \
    F(pa_stream_set_state_callback)                                                                                    \
    F(pa_stream_set_write_callback)                                                                                    \
    F(pa_stream_connect_playback)                                                                                      \
    F(pa_stream_get_state)                                                                                             \
    F(pa_stream_write)                                                                                                 \
    F(pa_stream_cork)                                                                                                  \
    F(pa_stream_flush)                                                                                                 \
    F(pa_stream_disconnect)                                                                                            \
    F(pa_stream_unref)                                                                                                 \
    F(pa_operation_unref)

// Each member bears the name of the function it points to, so a call reads like the plain C one
// with the table in front, as in pulse.pa_mainloop_new(). Callers test the table's address once
// and no pointer after that, because pulseLibrary() gives out a table only when every member is
// set.
struct PulseLibrary {
// For pa_mainloop_free this yields decltype(&::pa_mainloop_free) pa_mainloop_free = nullptr; and
// the leading :: picks the global function, not the member of the same name. decltype only reads
// the type, so the program needs no link to the library.
#define KIVORA_PULSE_MEMBER(name) decltype(&::name) name = nullptr;
    KIVORA_PULSE_FUNCTIONS(KIVORA_PULSE_MEMBER)
#undef KIVORA_PULSE_MEMBER
};

// Loads the library once; null when it is missing or lacks a function. Slow the first time (it maps the
// library): call it on the sound thread.
const PulseLibrary* pulseLibrary();

} // namespace platform
