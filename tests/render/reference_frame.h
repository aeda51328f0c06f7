// reference_frame.h -- the frame as the game drew it before its state calls
// were trimmed, kept as the probes' oracle: every state call of every step
// made as written, nothing skipped because it was already so.
#pragma once

// Draws one frame from the game state exactly as renderFrame once did (and
// clears a timed-out marker as it does). Uses the game's textures and font
// lists, so the game's rendering set-up must have run.
void referenceRenderFrame();
