#include "platform/qt/QtBackend.h"

#include <clocale>

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "platform/DateTime.h"
#include "platform/Path.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtDrives.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"

namespace {

// About two frames of a common screen: the bar still moves smoothly.
constexpr double kDrawIntervalSeconds = 0.030;

}  // namespace

QtBackend::QtBackend(int& argc, char** argv) : app_(std::make_unique<QApplication>(argc, argv)) {
    // The model decides when the program ends: closing the main form terminates it.
    QApplication::setQuitOnLastWindowClosed(false);
    qtui::InstallFontSubstitutes();
    // QApplication adopts the user's locale for the C library; data files are read and written
    // in the "C" format, and the user's number format comes from our own number text service.
    std::setlocale(LC_NUMERIC, "C");
}

QtBackend::~QtBackend() = default;

QWidget& QtBackend::Realize(TForm& form) {
    qtui::QtFormPeer& peer = PeerOf(form);
    peer.SyncTree();
    return peer.Window();
}

qtui::QtFormPeer& QtBackend::PeerOf(TForm& form) {
    // A form not met before gets a null slot here, which the test below then fills.
    auto& slot = forms_[&form];
    // A peer the form does not know belongs to an earlier form that lived at this address.
    if (slot == nullptr || form.Peer() != slot.get())
        slot = std::make_unique<qtui::QtFormPeer>(*this, form);
    return *slot;
}

void QtBackend::DiscardWindows() {
    modalLoops_.clear();
    forms_.clear();
    // Without this reset, RunMessageLoop and RunModal would return at once after an earlier
    // Terminate.
    terminated_ = false;
}

// A control gives its own widget and a form its window. A component without a peer of either kind
// gives null, so callers have to allow for that.
QWidget* QtBackend::WidgetOf(const TComponent& component) const {
    if (auto* control = dynamic_cast<qtui::QtControlPeer*>(component.Peer()))
        return control->Widget();
    if (auto* form = dynamic_cast<qtui::QtFormPeer*>(component.Peer()))
        return &form->Window();
    return nullptr;
}

void QtBackend::RunUserAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // The model's actions show their handlers' exceptions themselves; this catches what
        // escapes the model, as an exception must never unwind through Qt's event loop.
        if (Application != nullptr) {
            Application->ShowException(error);
        } else {
            ShowException(error.what());
        }
    }
    // Reached after a caught exception too, since a handler may have set a modal result or hidden
    // a form before it threw.
    CheckModalLoops();
}

bool QtBackend::ModalDone(const TForm& form) const {
    return terminated_ || form.ModalResult() != mrNone || !form.Visible();
}

void QtBackend::CheckModalLoops() {
    // Outer loops are asked to exit as well as the innermost, but an outer one can return only
    // after those nested in it have. RunModal tests ModalDone again when its loop returns.
    for (const ModalLoop& modal : modalLoops_) {
        if (ModalDone(*modal.form))
            modal.loop->exit();
    }
}

void QtBackend::RunMessageLoop() {
    // quit() has no effect before the loop runs, so an earlier Terminate is remembered in
    // terminated_.
    if (!terminated_)
        QApplication::exec();
}

void QtBackend::Terminate() {
    // Set first, because ModalDone reads it when CheckModalLoops runs below.
    terminated_ = true;
    QCoreApplication::quit();
    CheckModalLoops();
}

void QtBackend::FormVisibilityChanged(TForm& form) {
    if (form.Visible()) {
        // Other forms are shown with the main form's window as owner; the main form itself gets
        // none.
        QWidget* owner = nullptr;
        if (Application != nullptr && Application->MainForm() != nullptr &&
            Application->MainForm() != &form)
            owner = WidgetOf(*Application->MainForm());
        PeerOf(form).Show(owner);
    } else if (auto found = forms_.find(&form);
               found != forms_.end() && found->second.get() == form.Peer()) {
        // Hiding does not create a peer; it touches only one that the form still points to.
        found->second->Hide();
    }
    CheckModalLoops();
}

void QtBackend::RunModal(TForm& form) {
    if (!form.Visible())
        FormVisibilityChanged(form);
    QEventLoop loop;
    // The entry points at a local loop, so it has to leave the list before this method returns.
    // ModalDone is tested before exec, so a form that is already done never enters the loop, and
    // one that is not done enters it again if exec returns early.
    modalLoops_.push_back({&form, &loop});
    while (!ModalDone(form)) loop.exec(QEventLoop::DialogExec);
    modalLoops_.erase(
        std::find_if(modalLoops_.begin(), modalLoops_.end(),
                     [&loop](const ModalLoop& modal) { return modal.loop == &loop; }));
}

// Prefers the innermost modal form, then a visible main form; with neither, the dialog has no
// parent.
QWidget* QtBackend::DialogParent() const {
    if (!modalLoops_.empty()) {
        if (QWidget* window = WidgetOf(*modalLoops_.back().form))
            return window;
    }
    if (Application != nullptr && Application->MainForm() != nullptr) {
        QWidget* window = WidgetOf(*Application->MainForm());
        if (window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

int QtBackend::MessageBox(const std::string& text, const std::string& caption, int flags) {
    return qtui::ShowMessageBox(DialogParent(), text, caption, flags);
}

bool QtBackend::ExecuteOpenDialog(TFileDialog& dialog) {
    return qtui::RunFileDialog(DialogParent(), dialog, false);
}

bool QtBackend::ExecuteSaveDialog(TFileDialog& dialog) {
    return qtui::RunFileDialog(DialogParent(), dialog, true);
}

// Draws the control's whole window, so that what a skipped repaint left is shown too; what the
// last skipped one left is drawn by the next drawing one or when the event loop runs again.
void QtBackend::Repaint(TControl& control) {
    const double now = platform::MonotonicSeconds();
    if (!newContent_ && now - lastDrawSeconds_ < kDrawIntervalSeconds)
        return;
    newContent_ = false;
    lastDrawSeconds_ = now;
    if (QWidget* widget = WidgetOf(control); widget != nullptr && widget->isVisible())
        widget->window()->repaint();
    // Pending paints and layout, but no clicks or keys: long work must not be interrupted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtBackend::BringToFront(TForm& form) {
    QWidget* window = WidgetOf(form);
    if (window == nullptr || !window->isVisible() || window->isActiveWindow())
        return;
    window->raise();
    window->activateWindow();
}

void QtBackend::SetFocus(TWinControl& control) {
    if (QWidget* widget = WidgetOf(control))
        widget->setFocus(Qt::OtherFocusReason);
}

bool QtBackend::Focused(const TWinControl& control) const {
    const QWidget* widget = WidgetOf(control);
    return widget != nullptr && widget->hasFocus();
}

bool QtBackend::ShellOpen(const std::string& path) {
    // The desktop would start a viewer for a missing file too, and report only on its console.
    if (!platform::FileExists(path))
        return false;
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(qtui::NativePathToQString(platform::ToNativePath(path))));
}

// RunUserAction also comes here when there is no Application, hence the test before the title is
// read.
void QtBackend::ShowException(const std::string& message) {
    const std::string title = Application != nullptr ? Application->Title() : std::string();
    qtui::ShowErrorMessage(DialogParent(), title, message);
}

std::vector<std::string> QtBackend::Drives() const {
    return qtui::MountedDrives();
}

TRect QtBackend::WorkAreaAt(int x, int y) const {
    const QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}
