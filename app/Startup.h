#pragma once
// The program's start: the application object over a backend, the eight forms, the message
// loop. The real program passes its window backend; tests pass the scripted headless one.
class UiBackend;

// Returns 0, also when an exception ended start-up (it has been shown by then).
int RunFitloom(UiBackend& backend);
