// Writes the program's icon for the desktop's icon theme: ostrilo.svg and ostrilo-N.png for
// each size N given, into the folder given first. Run by the build; the design is the one the
// window shows (ui/app_icon.cpp).
#include "ui/app_icon.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    // Drawing into images needs no display and no application object.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 2) {
        std::fputs("usage: make_icons FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir dir(args[0]);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_icons: cannot make %s\n", qPrintable(args[0]));
        return 1;
    }
    QFile svg(dir.filePath(QStringLiteral("ostrilo.svg")));
    const QByteArray text = ostrilo::appIconSvg();
    if (!svg.open(QIODevice::WriteOnly) || svg.write(text) != text.size() || !svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s: %s\n", qPrintable(svg.fileName()),
                     qPrintable(svg.errorString()));
        return 1;
    }
    for (const QString& arg : args.mid(1)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        const QString path = dir.filePath(QStringLiteral("ostrilo-%1.png").arg(arg));
        if (!ok || size < 1 || size > 1024 || !ostrilo::appIconImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
