/*
 * Hands the command line to SimCli and returns its exit code.
 */
#include "SimCli.h"

int main(int argc, char** argv) {
    return fry::SimCli::Run(argc, argv);
}
