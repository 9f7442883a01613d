/*
 * Hands the command line to GameApp::Main and returns its result.
 */
#include "GameApp.h"

int main(int argc, char** argv) {
    return fry::GameApp::Main(argc, argv);
}
