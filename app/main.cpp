/*
 * Entry point: passes the arguments to Main and returns its exit status.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return ovra::Main(argc, argv); }
