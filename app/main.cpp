// The trainer's desktop program.
#include "Startup.h"

int main(int argc, char** argv) { return app::runTrainer(argc, argv); }
