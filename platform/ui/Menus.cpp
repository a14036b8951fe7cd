/*
 * Finds the menu item for a pressed shortcut and runs its click handler as a user action. The
 * search walks the item tree depth first, so the first enabled match in menu order wins.
 */
#include "platform/ui/Menus.h"

#include <cctype>

#include "platform/ui/UserAction.h"

namespace {

bool SameShortCut(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Hidden items count: a shortcut works whether or not its item is shown.
TMenuItem* FindIn(const std::vector<TMenuItem*>& items, const std::string& shortCut) {
    for (TMenuItem* item : items) {
        // Enabled is tested for this item alone; the items below a disabled one are still
        // searched.
        if (item->Enabled() && !item->ShortCut().empty() &&
            SameShortCut(item->ShortCut(), shortCut)) {
            return item;
        }
        if (TMenuItem* found = FindIn(item->Items(), shortCut))
            return found;
    }
    return nullptr;
}

}  // namespace

void TMenuItem::UserClick() {
    if (!enabled_)
        return;
    ui_detail::RunUserHandler(OnClick, this);
}

TMenuItem* TMainMenu::FindShortCut(const std::string& shortCut) const {
    if (shortCut.empty())
        return nullptr;
    return FindIn(items_, shortCut);
}

bool TMainMenu::UserShortCut(const std::string& shortCut) {
    TMenuItem* item = FindShortCut(shortCut);
    if (item == nullptr)
        return false;
    // The search returns only enabled items, so this click isn't dropped by the check in
    // UserClick.
    item->UserClick();
    return true;
}
