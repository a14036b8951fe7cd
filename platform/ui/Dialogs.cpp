/*
 * Hands each dialog to the application's backend; without an application, Execute reports false.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"

bool TOpenDialog::Execute() {
    return Application != nullptr && Application->Backend().ExecuteOpenDialog(*this);
}

bool TSaveDialog::Execute() {
    return Application != nullptr && Application->Backend().ExecuteSaveDialog(*this);
}
