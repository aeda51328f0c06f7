// bombs.h -- the fuse test and the explosion of a Wibbo carrying a bomb.
#pragma once

// The last stage of each Wibbo's update in the pass, whether or not it made
// a step: an armed Wibbo explodes once 5000 ms have passed since fuseStart.
void bombCheck(int index);
