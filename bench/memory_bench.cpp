// Memory over long use of the real windows (Qt, offscreen): the resident set
// once both windows have drawn (100 step changes and a first opening of the
// second window, whose picture is made then), and after 10,000 step changes
// and 200 openings in all. Prints both and their ratio.
#include <QApplication>
#include <QTimer>
#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The resident set in KiB, as the kernel counts it.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

void ChangeSteps(int changes) {
    for (int k = 0; k < changes; ++k) {
        velmora::Unit2::Form2->ScrollBar1->SetPosition(1 + k % 200);
        QCoreApplication::processEvents();
    }
}

void OpenSecondWindow(int times) {
    for (int k = 0; k < times; ++k) {
        QTimer::singleShot(0, [] {
            velmora::Unit3::Form3->ScrollBar1->SetPosition(50);
            velmora::Unit3::Form3->Close();
        });
        velmora::Unit3::Form3->ShowModal();
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle("Velmora");
    Application->CreateForm(Unit2::Form2);
    Application->CreateForm(Unit3::Form3);
    Unit2::Form2->ShowAndActivate();
    ChangeSteps(100);
    OpenSecondWindow(1);
    const long first = ResidentKiB();
    OpenSecondWindow(199);
    ChangeSteps(10000 - 100);
    const long last = ResidentKiB();
    std::printf("desktop resident set: %ld KiB with both windows drawn, %ld KiB after 10,000 step "
                "changes and 200 openings of the second window (%.3f)\n",
                first, last, static_cast<double>(last) / static_cast<double>(first));
    return 0;
}
