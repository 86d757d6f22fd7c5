/*
 * Passes the arguments and standard streams to RunProgram and returns its status.
 */
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) {
    return ma::cli::RunProgram(argc, argv, std::cout, std::cerr);
}
