// Future Composer player on waveOut: plays an embedded "SMOD" (1.0-1.3) or
// "FC14" (1.4) module as 22050 Hz 16-bit stereo, refilling two buffers as the
// device finishes them. One tune at a time.
#pragma once

// Load the module, open the device paused and queue two rendered buffers.
void fc_start(const void* module, int size);
// Restart the paused device (only the first call acts).
void fc_resume();
// Stop the output when it is open, then silence the channels.
void fc_stop();
// The titles' music exit hook: the same as fc_stop.
void fc_stop_at_exit();
// Render the next 7680 bytes (1920 stereo frames at 22050 Hz) of the loaded tune.
void fc_render(void* buffer);
