/*
 * RunModal and MessageBox log what was asked, then answer at once, so the caller carries on
 * without a person.
 */
#include "tools/figurekit/QuietBackend.h"

#include "platform/ui/Form.h"
#include "platform/ui/Types.h"

namespace figurekit {

void QuietBackend::RunModal(TForm& form) {
    modalForms.push_back(form.Name());
    form.SetModalResult(mrCancel);
}

int QuietBackend::MessageBox(const std::string& text, const std::string&, int) {
    messages.push_back(text);
    return IDNO;
}

}  // namespace figurekit
