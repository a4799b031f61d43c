// Waiting on file descriptors: the one poll that a caught signal cannot cut short.
#pragma once

#include <cerrno>
#include <chrono>
#include <poll.h>

/// poll over the `n` descriptors at `p`, resumed after a signal's handler with what is left of
/// `ms` milliseconds (-1: for as long as it takes). The number ready, 0 once the time is up, -1
/// on any other error.
inline int cakaj_poll(pollfd* p, nfds_t n, int ms)
{
    using hodiny = std::chrono::steady_clock;
    const auto koniec = hodiny::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms);
    for (;;) {
        const int r = poll(p, n, ms);
        if (r >= 0 || errno != EINTR)
            return r;
        if (ms >= 0) {
            const auto zostava
                = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - hodiny::now());
            ms = zostava.count() > 0 ? static_cast<int>(zostava.count()) : 0;
        }
    }
}
