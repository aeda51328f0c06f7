// wibbo_update.h -- the update pass over all Wibbos: border, rescue, job
// step and bomb for each, in index order; and the walker's own step.
#pragma once

void updateWibbos();
void walkerStep(int index);
