// brisa-cbr: writes, checks and shows .cbr menu files from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return brisa::cli::run(args, std::cout, std::cerr);
}
