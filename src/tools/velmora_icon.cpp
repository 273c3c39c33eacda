// velmora-icon SIZE FILE: writes the application icon at SIZE pixels as PNG.
// A build tool for the icon theme; not installed.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <pictograms.h>

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: velmora-icon SIZE FILE.png (SIZE 16 to 1024)\n");
        return 2;
    }
    const velmora::Pictogram icon = velmora::MainIcon(size);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, icon.At(x, y));
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "velmora-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
