#pragma once
// The Convert Clothing run: the clothing chosen in the main window, made for its From figure,
// refitted to the To figure through the From figure's intermediate figure, written as a new
// .obj and .cr2 in the runtime's !Converted folders. Every step reports on the status line and
// in the debug log; a failure reports its error and ends the run.
class TMainForm;

void ConvertClothing(TMainForm* form);
