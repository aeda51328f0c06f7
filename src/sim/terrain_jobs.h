// terrain_jobs.h -- one step of each job that changes the terrain or stops
// the others: builder, blocker, tunneler, digger. Called by the update pass
// for an active Wibbo whose step is due; each takes its index in game.wibbos.
#pragma once

struct Wibbo;

// Lays one stair block and climbs onto it. True when its way was blocked:
// the builder is a walker again and the update pass must end at once.
bool builderStep(int index);
void blockerStep(int index);
// Clears the dig shape ahead and moves 3 columns on, or 3 rows down.
void tunnelerStep(int index);
void diggerStep(int index);

// Time between two steps of one Wibbo with this job, in ms; a negative
// period is a job number that has no step.
double stepPeriod(int job);

// The close of every step: flips the sprite image and stamps lastStep with
// the time the step was due, by the period of `job`, the job that made the
// step (the Wibbo may be a walker again by now).
void endStep(Wibbo& wibbo, int job);
