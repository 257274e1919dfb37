/*
 * Hands the command line on and exits with the code returned.
 */
#include "app/Application.h"

int main(int argc, char** argv) { return mh::app::run(argc, argv); }
