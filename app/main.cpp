// The program: Fitloom in a real window.
#include "app/Startup.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
    QtBackend backend(argc, argv);
    return RunFitloom(backend);
}
