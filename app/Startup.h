#pragma once
// The program's start: the application object over a backend, the eight forms, the message
// loop. The real program passes its window backend; tests pass the scripted headless one.
class TApplication;
class UiBackend;

// Returns 0, also when an exception ended start-up (it has been shown by then).
int RunFitloom(UiBackend& backend);

// The eight forms in their order of creation, each stored in its global pointer; the main
// window comes first. Tests use it to build the whole shell without running the loop.
void CreateFitloomForms(TApplication& application);
// Clears the eight pointers once the application has destroyed the forms.
void ForgetFitloomForms();
