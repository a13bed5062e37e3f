/*
 * Runs orrery's body through toolMain, whose result becomes the exit status.
 */
#include "tools/orrery/orrery.h"

int main(int argc, char** argv) { return tools::toolMain(argc, argv, orrery::Orrery, orrery::run); }
