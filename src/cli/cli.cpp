#include "cli/commands.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <cstdio>

namespace ostrilo::cli {

namespace {

const Command kCommands[] = {
    {"print", "print codes on sheets of labels (a CUPS printer or the \"PDF file\" printer)", cmdPrint},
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

} // namespace

int runCommandLine(const QStringList& args)
{
    const QString first = args.value(0);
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

} // namespace ostrilo::cli
