/*
 * Catches SIGINT and SIGTERM by setting a flag. The guard keeps the previous actions in a heap
 * block and restores them before it frees the block.
 */
#include "support/interrupt.h"

#include <csignal>
#include <signal.h>

namespace ostrilo {

namespace {
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int)
{
    g_interrupted = 1;
}
} // namespace

struct InterruptGuard::Saved {
    struct sigaction sigint {};
    struct sigaction sigterm {};
};

bool interruptRequested() noexcept
{
    return g_interrupted != 0;
}

InterruptGuard::InterruptGuard() : m_saved(new Saved)
{
    // Clears a flag left by an earlier guard, so a new command does not stop at once.
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call returns with EINTR
    sigaction(SIGINT, &action, &m_saved->sigint);
    sigaction(SIGTERM, &action, &m_saved->sigterm);
}

InterruptGuard::~InterruptGuard()
{
    sigaction(SIGINT, &m_saved->sigint, nullptr);
    sigaction(SIGTERM, &m_saved->sigterm, nullptr);
    delete m_saved;
}

} // namespace ostrilo
