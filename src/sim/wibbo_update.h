// wibbo_update.h -- the update pass over all Wibbos: border, rescue, job
// step and bomb for each, in index order; and the walker's own step.
#pragma once

// Called by the main loop once per frame pass, after the frame is drawn.
void updateWibbos();
// The step of a Wibbo without a job (fall, float, land, walk, climb, turn);
// called by the pass when the walker's 100 ms have passed since lastStep.
void walkerStep(int index);
