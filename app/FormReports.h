#pragma once
// The report sink of the main window: the shell's reporting functions, errors and final texts
// also kept by the running batch job. A null form gives a sink that reports nothing.
#include "platform/ReportSink.h"

class TMainForm;

ReportSink ReportsToForm(TMainForm* form);
