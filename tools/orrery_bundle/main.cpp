/*
 * Hands the arguments after the program name to bundle_pack::run with both streams.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/orrery_bundle/pack.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return bundle_pack::run(args, std::cout, std::cerr);
}
