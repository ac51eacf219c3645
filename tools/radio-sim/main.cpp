// radio-sim: a simulated radio on a pseudo-terminal, for the tests, the benchmarks and for
// trying the programs without a radio. `radio-sim --help` lists its options.
#include <iostream>

#include "app/core/base/ProgramVersion.h"
#include "tools/radio-sim/SimHost.h"

int main(int argc, char** argv) {
    zr::sim::SimOptions options;
    std::string error;
    if (!zr::sim::ParseSimOptions({argv + 1, argv + argc}, options, error)) {
        std::cerr << "radio-sim: " << error << "\nTry 'radio-sim --help'.\n";
        return 2;
    }
    if (options.ShowVersion) {
        std::cout << "radio-sim " << zr::ProgramVersion << '\n';
        return 0;
    }
    if (options.Help) {
        std::cout << zr::sim::SimUsage();
        return 0;
    }
    zr::sim::SimHost host(options);
    if (!host.Open(error)) {
        std::cerr << "radio-sim: " << error << '\n';
        return 1;
    }
    return host.Run();
}
