/*
 * Hands meldar's description and body to toolMain, whose result becomes the exit code.
 */
#include "tools/meldar/meldar.h"

int main(int argc, char** argv) { return tools::toolMain(argc, argv, meldar::Meldar, meldar::run); }
