#include "app/forms/SettingsFormHelp.h"

#include "app/forms/HelpForm.h"
#include "app/forms/SettingsForm.h"

void BindSettingsHelpButtons(TSettingsForm& form) {
    for (TButton* button :
         {form.RuntimeHelpBtn, form.MatHelpBtn, form.OBJ_CR2HelpBtn, form.RegroupHelpBtn,
          form.InfHelpBtn, form.FasterHelpBtn, form.AdvancedHelpBtn})
        button->OnClick = SettingsHelpBtnClick;
}

void SettingsHelpBtnClick(TObject* Sender) {
    ShowHelpForButton(Sender);
}
