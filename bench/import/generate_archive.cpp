// paprika_archive_generator N OUT.paprikarecipes [WIDTH HEIGHT]: a benchmark archive.
#include "photo_archive.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// Exit codes are 2 for missing arguments and 1 when the output cannot be opened.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N OUT.paprikarecipes [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    // The size counts only as a pair: with WIDTH alone argc is 4, so both values fall back to 3024
    // by 2016.
    const int width = argc > 4 ? std::atoi(argv[3]) : 3024;
    const int height = argc > 4 ? std::atoi(argv[4]) : 2016;
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(pantrel::bench::photoArchive(std::atoi(argv[1]), width, height));
    return 0;
}
