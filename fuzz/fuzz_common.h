#pragma once
// What the fuzz targets share: a broken promise ends the run as a crash the fuzzer reports, and
// the targets that draw text get an offscreen GUI application before the first input.
#include <QGuiApplication>

#include <cstdlib>

namespace ostrilo::fuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

inline int startOffscreenApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);  // lives as long as the fuzzer
    return 0;
}

} // namespace ostrilo::fuzz

// The fuzzer's start hook of a target that needs the GUI application.
#define OSTRILO_FUZZ_WITH_OFFSCREEN_APPLICATION                                                              \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                           \
    {                                                                                                        \
        return ::ostrilo::fuzz::startOffscreenApplication(argc, argv);                                     \
    }
