// wibbo_update.cpp -- (being written) the update pass.
#include "sim/wibbo_update.h"

void updateWibbos() {}
void walkerStep(int) {}
