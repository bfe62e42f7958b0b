#pragma once
// Ctrl+C and termination while a headless command works: the signal only sets a flag, which the
// print run checks between sheets and every output that may wait (a named pipe without a reader,
// a full pipe on standard output) checks while it waits, so a command always ends within a
// second of the signal and cleans up what it started.
namespace ostrilo {

// True once SIGINT or SIGTERM arrived while an InterruptGuard was in place.
bool interruptRequested() noexcept;

// Catches SIGINT and SIGTERM for its lifetime (without restarting interrupted system calls) and
// gives back the previous handlers when it ends.
class InterruptGuard {
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    struct Saved;
    Saved* m_saved;
};

} // namespace ostrilo
