#pragma once
// A Qt object made with a parent belongs to that parent, which deletes it with itself. This is
// the one place that hands a new widget, action or shortcut over to its parent, which goes
// last among the constructor's arguments as Qt's constructors take it.
#include <memory>
#include <utility>

namespace qtui {

template <class T, class Parent, class... Args>
T* MakeChild(Parent* parent, Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)..., parent).release();
}

// An item of an item view (list, tree, table row), which the view takes over when it is added.
template <class T, class... Args>
T* MakeViewItem(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...).release();
}

}  // namespace qtui
