// Milliseconds from starting a program until the screen first changes at its centre, read straight from the X
// server every fraction of a millisecond: the time to the program's first painted frame.
// Usage: kivora_first_frame PROGRAM [ARGS...] (on $DISPLAY, whose root at the centre must differ from the frame)
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pixel at the centre of the screen, as the server sends it.
std::uint32_t centrePixel(xcb_connection_t* c, const xcb_screen_t* screen) {
    const auto x = std::int16_t(screen->width_in_pixels / 2);
    const auto y = std::int16_t(screen->height_in_pixels / 2);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, x, y, 1, 1, ~0u), nullptr),
        &std::free);
    std::uint32_t pixel = 0;
    if (reply && xcb_get_image_data_length(reply.get()) >= 4)
        std::memcpy(&pixel, xcb_get_image_data(reply.get()), 4);
    return pixel & 0xffffff;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t before = centrePixel(c, screen);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const auto elapsedMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    int status = 0;
    while (centrePixel(c, screen) == before) {
        if (elapsedMs() > 20000 || waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "no frame from %s\n", argv[1]);
            return 1;
        }
    }
    std::printf("%.1f\n", elapsedMs());
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    return 0;
}
