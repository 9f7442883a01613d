/*
 * Hands the arguments to ServicesCli::Run and exits with its result.
 */
#include "ServicesCli.h"

int main(int argc, char** argv) {
    return fry::ServicesCli::Run(argc, argv);
}
