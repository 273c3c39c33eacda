// The framework's contract (contract_cases.h) on the page in a browser: each
// row's verdict is a line on the console, which contract.test.mjs reads: ok,
// not ok or skip, the row's name, and after a tab what was wrong or why the
// row is not for a browser.
#include "contract_cases.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace velmora::contract;
    velmora::TApplication application(argc, argv);
    application.Initialize();
    int ran = 0;
    for (const Case& c : kCases) {
        if (!(c.backends & kWeb)) {
            std::printf("contract: skip %s\t%s\n", c.name, c.elsewhere);
            continue;
        }
        Findings findings;
        c.run(findings);
        ++ran;
        if (findings.Held()) {
            std::printf("contract: ok %s\n", c.name);
        } else {
            std::printf("contract: not ok %s\t%s\n", c.name, findings.Text().c_str());
        }
    }
    std::printf("contract: done, %d ran\n", ran);
    return 0;
}
