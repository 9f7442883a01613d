/*
 * Hands the arguments to SaveToolCli::Run and exits with its result.
 */
#include "SaveToolCli.h"

int main(int argc, char** argv) {
    return fry::SaveToolCli::Run(argc, argv);
}
