/*
 * Entry of the headless command line. runCommandLine hands the arguments to dispatch, which
 * answers --help and --version itself or runs the command named by the first argument with the
 * rest. The exit code then passes through checkedOutput, which turns a standard output that could
 * not be flushed into exit 1. Commands share writeOutput and writePng for their results,
 * reportWarnings for warnings on standard error and strictOption for their --strict row. All write
 * failures end in outputFailed, which reports the system's reason.
 */
#include "cli/commands.h"

#include "printing/file_output.h"
#include "support/errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ostrilo::cli {

namespace {

// printHelp lists the commands in this order, and dispatch matches each name exactly.
const Command kCommands[] = {
    {"print", "print codes on sheets of labels (a CUPS printer or the \"PDF file\" printer)", cmdPrint},
    {"preview", "write one page of a print job as a PNG image, as it would print", cmdPreview},
    {"templates", "list the label products (templates) to print onto [--search TEXT] [--json]", cmdTemplates},
    {"printers", "list the printers with their papers, trays, resolutions and geometry [--json]", cmdPrinters},
    {"generate", "run a generator script and print the codes it makes", cmdGenerate},
    {"pattern", "print the bar/space pattern of one barcode", cmdPattern},
    {"render-label", "draw one barcode into a PNG image", cmdRenderLabel},
    {"symbologies", "list the barcode types with their options [--json]", cmdSymbologies},
};

void printHelp()
{
    std::fputs("Usage: ostrilo               start the desktop program\n"
               "       ostrilo --reset-settings  start it with its defaults, forgetting the settings it kept\n"
               "       ostrilo COMMAND [OPTIONS]\n"
               "       ostrilo --help | --version\n\nCommands (run headless, no display needed):\n",
               stdout);
    for (const Command& c : kCommands)
        std::printf("  %-14s %s\n", c.name, c.synopsis);
    std::fputs("\n'ostrilo COMMAND --help' shows a command's options.\n", stdout);
}

[[noreturn]] void outputFailed(int error)
{
    // Clears the error flag, so a later ferror in checkedOutput does not report the same failure a
    // second time.
    std::clearerr(stdout);  // reported once, here
    throw Error(QStringLiteral("the output could not be written: %1")
                    .arg(QString::fromLocal8Bit(error ? std::strerror(error) : "write error")));
}

// What the commands wrote to standard output must have arrived: a full disk, a full device or a
// closed pipe fails the command with the system's reason instead of passing for success.
int checkedOutput(int exitCode)
{
    // Cleared so that a stale errno is not reported as the reason.
    errno = 0;
    // A nonzero exit code is returned as it is, even when the flush fails, because the command has
    // already reported its failure.
    if ((std::fflush(stdout) == 0 && !std::ferror(stdout)) || exitCode != 0)
        return exitCode;  // written; or the command failed and said why
    const int error = errno;
    // outputFailed always throws; the Error is caught here so it is printed in the usual form and
    // the exit code is 1.
    try {
        outputFailed(error);
    } catch (const Error& e) {
        std::fprintf(stderr, "ostrilo: %s\n", e.what());
    }
    return 1;
}

int dispatch(const QStringList& args)
{
    const QString first = args.value(0);
    // "-h" and "help" count only as the first argument; inside a command, --help is handled by
    // Args.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        printHelp();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        std::printf("ostrilo %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    for (const Command& c : kCommands) {
        if (first == QLatin1String(c.name)) {
            // Any exception from a command, Error included, becomes one line on standard error and
            // exit 1; an unknown command exits 2.
            try {
                return c.run(args.mid(1));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "ostrilo: %s\n", e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "ostrilo: unknown command '%s' (see 'ostrilo --help')\n", qPrintable(first));
    return 2;
}

} // namespace

Option strictOption()
{
    return {QStringLiteral("strict"), {},
            QStringLiteral("treat warnings (script lines left out, labels that may not scan) as errors:\n"
                           "exit 1 and do nothing")};
}

void reportWarnings(const QStringList& warnings, bool strict)
{
    for (const QString& w : warnings)
        std::fprintf(stderr, "ostrilo: warning: %s\n", qPrintable(w));
    std::fflush(stderr);
    // The warnings are all printed first, so they are seen even when --strict then fails: "3
    // warnings", "1 warning".
    if (strict && !warnings.isEmpty())
        throw Error(QStringLiteral("%1 warning%2 and --strict: nothing was done")
                        .arg(warnings.size())
                        .arg(warnings.size() == 1 ? QString() : QStringLiteral("s")));
}

void writeOutput(const QByteArray& bytes)
{
    errno = 0;
    // A short write or a failed flush both end in outputFailed with errno.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0)
        outputFailed(errno);
}

void writePng(const QImage& image, const QString& path)
{
    // Made in memory first: the image is written in one go, through the checked writer.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Error(QStringLiteral("cannot make the PNG image: %1").arg(writer.errorString()));
    buffer.close();
    // An encoding failure has already thrown above, before any FileOutput is made for the path.
    FileOutput out(path);
    out.write(png.constData(), size_t(png.size()));
    out.commit();
}

int runCommandLine(const QStringList& args)
{
    return checkedOutput(dispatch(args));
}

} // namespace ostrilo::cli
