#pragma once
// One test's application object over a scripted headless backend. Declare it first in a test
// (or fixture) so it outlives the forms' users; it ends with the test, failing the test for any
// scripted answer left unused.
#include "platform/ui/Application.h"
#include "tests/support/HeadlessBackend.h"

class HeadlessApp {
  public:
    HeadlessApp() : application_(backend_) { application_.Initialize(); }
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    HeadlessBackend& Backend() { return backend_; }
    TApplication& App() { return application_; }

  private:
    HeadlessBackend backend_;  // outlives the application and its forms
    TApplication application_;
};
